#pragma once
// A message of the game's own that is not a row of the text table, in both languages; it reads in
// the language the player chose.
#include "game/data/CSaveData.h"

namespace game {

struct FixedWords {
  const char* ja;
  const char* en;

  static bool Japanese() { return CSaveData::s_settedLang == 0; }
  const char* Say() const { return Japanese() ? ja : en; }
};

}  // namespace game
