#pragma once
// The looks a body can be dressed in: the archers' outfits, five for each gender and dyed by a
// colour, and the one-of-a-kind costumes of the special grants.
#include <string_view>

#include "content/models/BodyKit.h"

namespace content::models {

inline constexpr int kArcherStyles = 5;  // for each gender
inline constexpr int kSpecialCostumes = 15;

// The starting clothes: the plain body's vest and shorts.
void DressPlain(BodyDraft& d);

// Dresses `d` in archer style `style` (1 to kArcherStyles) of the draft's gender, its main cloth
// in `dye`. False for a style there is none of.
bool DressArcher(BodyDraft& d, int style, const vec4& dye);

// A one-of-a-kind costume and the body it is made for.
struct SpecialCostume {
  bool female;
  std::string_view skin;  // a skin word, as the archers' names have them
  void (*dress)(BodyDraft&);
};

// Costume `index` (1 to kSpecialCostumes); nullptr for any other index.
const SpecialCostume* FindSpecial(int index);

}  // namespace content::models
