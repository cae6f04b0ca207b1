#pragma once
// The game's screen layers, one row each: X(ID, number). CLayerController makes its ids and their
// names from these rows. Scene buttons carry the numbers, and the controller holds its layers in
// an array by number, so the numbers run from 0 without a gap in the rows' order: add at the end.
#define ARROWFALL_LAYERS(X) \
  X(PLAYER_WAITING, 0)      \
  X(RESULT, 1)              \
  X(INGAME, 2)              \
  X(OPENING, 3)             \
  X(AVATAR, 4)              \
  X(TUTORIAL, 5)            \
  X(GACHA, 6)               \
  X(ANOUNCE, 7)             \
  X(SETTING, 8)             \
  X(RANKING, 9)             \
  X(INPUT_NAME, 10)         \
  X(SUPER_OUEN, 11)         \
  X(HIME_TALK, 12)          \
  X(SEND_MSG, 13)           \
  X(GOLD, 14)               \
  X(HIMETOKKUN2, 15)        \
  X(SECRET_TALK, 16)
