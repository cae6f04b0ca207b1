/*
 * Builds the main scene on a throwaway save, then adds one object whose component opens the sample
 * dialogs when it starts. The popup's wording comes from the game's text table, the bubbles' from
 * the arrays here.
 */
#include "content/scenes/PopupScene.h"

#include <array>

#include <fmt/format.h>

#include "content/scenes/MainScene.h"
#include "engine/scene/Component.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CSaveData.h"

namespace content {
namespace {

using game::CGameManager;

// Points of the canvas the bubbles aim at, one in each quarter.
constexpr std::array<glm::vec3, 4> kAims = {glm::vec3{-620, 340, 0}, glm::vec3{-620, -340, 0}, glm::vec3{620, 340, 0},
                                            glm::vec3{620, -340, 0}};
// Both word lists run parallel to kAims: index 0 aims at the upper left, index 1 at the lower
// left. Reorder all three together.
constexpr std::array<const char*, 4> kBubbleWordsJa = {"ここから！", "下にもあるよ", "こっちだよ！", "タップしてね"};
constexpr std::array<const char*, 4> kBubbleWordsEn = {"Up here!", "Down here!", "Over here!", "Tap me!"};
constexpr float kBubbleStays = 3600.0f;  // for as long as anyone looks
constexpr int kSampleGold = 300;
constexpr const char* kSampleWeapon = "Longbow";
constexpr int kChoiceText = 229, kChoiceTitle = 294, kGoldChoice = 292, kVideoChoice = 293;

class PopupShowcase : public engine::Component {
 protected:
  // A text's {0} becomes 300 and {1} becomes Longbow. The pattern is known only at run time, so a
  // malformed one, or one asking for a third value, throws here instead of failing the build.
  void OnStart() override {
    PutConsentAside();
    const game::LoadCSVEx& texts = game::CSaveData::s_textTable;
    // The table's texts number their blanks as the formatter does.
    auto filled = [](int id) { return fmt::format(fmt::runtime(game::CSaveData::s_textTable.GetTextData(id)), kSampleGold, kSampleWeapon); };
    // The handlers are empty, so the sample's choices carry out no action of their own.
    game::GameUtility::ShowPopupByName(game::GameUtility::kPopupThreeChoices,
                                       {.str = filled(kChoiceText),
                                        .title = texts.GetTextData(kChoiceTitle),
                                        .eventA = [] {},
                                        .eventB = [] {},
                                        .ok2Event = [] {},
                                        .btnTextArr = {"CANCEL", filled(kGoldChoice), texts.GetTextData(kVideoChoice)}},
                                       CGameManager::ID_BLOCK_BG::BLACK_MOST_HIGH);
    // Language 0 picks the Japanese words; every other value falls to English.
    const bool ja = game::CSaveData::s_settedLang == 0;
    for (size_t i = 0; i < kAims.size(); ++i)
      game::GameUtility::ShowGeneralPopup(ja ? kBubbleWordsJa[i] : kBubbleWordsEn[i], kAims[i], kBubbleStays);
  }
};

}  // namespace

void BuildPopupScene(engine::Scene& scene) {
  BuildMainScene(scene, PlayerSave::Throwaway);
  scene.CreateObject("PopupShowcase").Add<PopupShowcase>();
}

}  // namespace content
