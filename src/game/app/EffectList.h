#pragma once
// The game's particle effect kinds, one row each. EffectManager makes its kinds and template paths
// from these rows ("Prefab/Effect/" + the kind in lower case), and content gives each kind its
// look. A row's place gives its kind's number: add at the end.
#define ARROWFALL_PARTICLE_KINDS(X) \
  X(ADD_OUEN_POWER)                 \
  X(USE_SPECIAL_POWER)              \
  X(CLEAR)                          \
  X(SHIELD_HIT)                     \
  X(FIRE_EXP)                       \
  X(KAMAE_SHOT_LIGHT)               \
  X(WIN_CONFETTI)                   \
  X(REFLEC_BLUE)                    \
  X(LIGHT_AIR)
