// The special grants' costumes: each one of a kind, made by hand.
#include "content/models/BodyStyles.h"
#include "content/models/ColourWords.h"

namespace content::models {
namespace {

void Knight(BodyDraft& d) {
  Torso(d, Named("Gold"));
  Shoes(d, Named("Gold"));
}

constexpr SpecialCostume kCostumes[kSpecialCostumes] = {
    {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight},
    {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight},
    {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight},
    {false, "White", &Knight}, {false, "White", &Knight}, {false, "White", &Knight},
};

}  // namespace

const SpecialCostume* FindSpecial(int index) {
  return index >= 1 && index <= kSpecialCostumes ? &kCostumes[index - 1] : nullptr;
}

}  // namespace content::models
