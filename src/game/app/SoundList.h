#pragma once
// The game's sounds, one row each. CAudioManager makes its ids and clip names from these rows, so
// a new sound is one line here. A row's place gives its id's number: add at the end.
//
// Effects: X(ID) plays "Sound/SE/" + the id in lower case.
#define ARROWFALL_SOUND_EFFECTS(X)                                                                              \
  X(YEAH) X(SPEED_UP) X(BUSYU) X(GON) X(SHU_ARROW) X(HORAGAI) X(UOOOO) X(GAN) X(ZUN) X(DESTROY)                 \
  X(FLYPAN) X(SPECIAL) X(PI) X(DURURU) X(SEND_POWER) X(ADDGEM) X(TUTORIAL_DON) X(FON) X(ZUZUZU) X(SWING1)       \
  X(JYAN) X(REJI) X(KIRA) X(SHINBARU) X(PAFUPAFU) X(ROLL_SHIME) X(DRAM_ROLL) X(SHIPPAI) X(JYAJYAN) X(PIPIPIN)   \
  X(KAKA) X(OUEN_FAIL) X(OUEN_GREAT) X(OU) X(PON) X(PYONYU) X(PYUI) X(WIN)                                      \
  X(KAKEGOE_JUMP_1) X(KAKEGOE_JUMP_2) X(KAKEGOE_JUMP_3) X(KAKEGOE_JUMP_4)                                       \
  X(KAKEGOE_DEATH_1) X(KAKEGOE_DEATH_2) X(KAKEGOE_DEATH_3) X(KAKEGOE_DEATH_4)                                   \
  X(DAMAGE) X(TIRIN) X(GUSHA) X(PAAN) X(CHURIN) X(DOSUN) X(BISHI) X(POWER_UP) X(BUN4) X(BUN3)                   \
  X(BUN2) X(BUN1) X(MAGIC_GUARD) X(ROCKET) X(PIN) X(KAKIIIN) X(SHU_ROLL) X(ELEC) X(DODON) X(IKAZUTI)            \
  X(POYON) X(YUREI_FALL) X(BOBOBO)

// Music: X(ID, track) plays "Sound/BGM/" + track.
#define ARROWFALL_MUSIC(X)                                                                                       \
  X(OPENING, "BGM_opening")                                                                                      \
  X(INGAME001, "BGM_battle")                                                                                     \
  X(HIME_GAME, "BGM_cheer")                                                                                      \
  X(TOKKUN2, "BGM_training")                                                                                     \
  X(INGAME002, "BGM_skirmish")                                                                                   \
  X(HIMITSU, "BGM_shizuka")                                                                                      \
  X(WIN_JINGLE, "win")                                                                                           \
  X(LOSE_JINGLE, "lose")                                                                                         \
  X(INGAME003_URAGIRI, "BGM_turncoat")
