/*
 * Runs the gold gain, the speech popup, canvas-bound creation and the winner's dance in a scene
 * stepped frame by frame, and checks the save and the objects on screen at chosen moments. The
 * fixture gives the game manager a canvas; the floating texts' originals are added only by a test
 * that calls RegisterFloatingTexts first. Time moves only through Play and RunFrame, so each check
 * sees a known frame.
 */
#include <string>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/resource/Templates.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityCount.h"
#include "game/app/GameUtilityDance.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilitySpeech.h"
#include "game/app/decor/FuwaFuwaShun.h"
#include "game/data/CSaveData.h"
#include "game/support/PlayerDataTest.h"

using namespace game;

namespace {

constexpr float kCoinTextSize = 50.0f;

// A saved player under a main canvas, with the floating texts' templates when asked for.
class GoldAndSpeechTest : public testsupport::PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    scene.SetService(&templates);
    manager.m_mainCanvas = &canvas.Add<engine::Canvas>();
  }
  // The coin label is an inactive original reached through m_coinText, while the icon and the
  // popup come from factories that build a fresh detached object at each call.
  void RegisterFloatingTexts() {
    engine::Object& coin = scene.CreateObject("Hidden").CreateChild("CoinText");
    coin.Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, {300.0f, 90.0f}));
    manager.m_coinText = &coin.Add<engine::Label>("0", engine::TextStyle{.size = kCoinTextSize});
    coin.SetActive(false);
    templates.Register(GameUtility::kGoldIconPath, [] { return engine::Object::MakeDetached("IconGold"); });
    templates.Register(GameUtility::kTextPopupTemplate, [] {
      auto popup = engine::Object::MakeDetached("TextPopup");
      popup->Add<FuwaFuwaShun>().deleteEnd = true;
      popup->CreateChild("Text").Add<engine::Label>();
      popup->SetActive(false);
      return popup;
    });
  }
  // Floating texts and icons hang straight under the canvas.
  int Named(const std::string& name) const {
    int n = 0;
    for (size_t i = 0; i < canvas.ChildCount(); ++i) n += canvas.Child(i).Name() == name;
    return n;
  }
  // The added half rounds to the nearest frame: 0.35 s gives 21.5, cut to 21. Without it a product
  // a hair under 21 would play only 20 frames.
  void Play(float seconds) { scene.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::TweenSystem tweens{scene};
  engine::Templates templates{scene};
  engine::Object& canvas = scene.CreateObject("Canvas");
  CGameManager& manager = scene.CreateObject("GameRoot").Add<CGameManager>();
};

TEST_F(GoldAndSpeechTest, GoldIsAddedAndSavedEvenWhereItCannotBeShown) {
  struct Case {
    const char* name;
    bool templates;
    int coins;
    bool realAdd;
    int icons;
    int goldAfter;
  } cases[] = {
      {"no templates", false, 100, true, 0, 100},
      {"100 gold", true, 100, true, 4, 100},
      {"1000 gold: eight icons at most", true, 1000, true, 8, 1000},
      {"shown only", true, 100, false, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Registered at the first row that asks and kept from then on, so the row without templates
    // has to come first.
    if (c.templates && !manager.m_coinText) RegisterFloatingTexts();
    // The count in memory and the saved one both go back to zero; otherwise the first row's 100
    // would make the second end at 200.
    CSaveData::s_coin = 0;
    SaveLoad::Save(SAVE_KEY::COIN, 0);
    const glm::vec3 at{2.0f, 1.0f, 0.0f};
    GameUtility::AddAndShowCoinText(c.coins, at, 0, c.realAdd);
    EXPECT_EQ(CSaveData::s_coin, c.goldAfter);
    EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::COIN), c.goldAfter) << "saved at once";
    manager.m_mainCanvas->Layout();
    if (const engine::Object* coin = canvas.Find("CoinText")) {
      const glm::vec2 p = GameUtility::GetScreenPos(at, *manager.m_mainCanvas);
      EXPECT_EQ(glm::vec2(coin->LocalPosition()), p) << "floats where the point shows, laid out or not";
      EXPECT_EQ(coin->Get<engine::Label>()->Style().size, kCoinTextSize) << "looks as the root's text does";
      EXPECT_EQ(coin->Get<engine::Label>()->Text(), std::to_string(c.coins));
    }
    // Icons are counted after 21 frames. After 90 more, icons and text must be gone, which also
    // leaves the canvas free of them for the next row.
    Play(0.35f);
    EXPECT_EQ(Named("IconGold"), c.icons);
    Play(1.5f);
    EXPECT_EQ(Named("IconGold") + Named("CoinText"), 0) << "everything made has gone by itself";
  }
}

TEST_F(GoldAndSpeechTest, TheSpeechTextFollowsItsParentAndLeavesByItself) {
  RegisterFloatingTexts();
  engine::Object& speaker = canvas.CreateChild("Speaker");
  engine::Object* popup = GameUtility::ShowTextPopup("Go!", glm::vec3(0.0f), {0.0f, 80.0f, 0.0f}, &speaker, 1.5f);
  ASSERT_NE(popup, nullptr);
  // The Ref turns false once its object is destroyed. The raw pointer cannot tell, so it is not
  // used after the last Play.
  const engine::Ref<engine::Object> shown(*popup);
  EXPECT_EQ(popup->Parent(), &speaker);
  EXPECT_EQ(popup->LocalPosition(), glm::vec3(0.0f, 80.0f, 0.0f));
  EXPECT_EQ(popup->GetInChildren<engine::Label>(true)->Text(), "Go!");
  EXPECT_TRUE(popup->Get<FuwaFuwaShun>()->m_doing);
  EXPECT_EQ(popup->Get<FuwaFuwaShun>()->m_scale, 1.5f);
  Play(3.0f);
  EXPECT_FALSE(shown) << "destroyed at the end of its show";
}

TEST_F(GoldAndSpeechTest, AnObjectForTheCanvasIsNotLeftBehindWithoutOne) {
  RegisterFloatingTexts();
  manager.m_mainCanvas.Reset();
  EXPECT_EQ(GameUtility::CreateUIObj(GameUtility::kGoldIconPath, glm::vec3(0.0f)), nullptr);
  scene.RunFrame();
  EXPECT_EQ(scene.Find("IconGold"), nullptr);
}

TEST_F(GoldAndSpeechTest, AWinnerDancesInRoundsUntilItsModelGoes) {
  auto moves = std::make_shared<engine::AnimatorController>();
  moves->AddParameter({"DANCE_MODE", engine::ParameterType::Bool});
  // Starts at -1, outside the patterns 0 to 3, so the test can tell whether one has been chosen
  // yet.
  moves->AddParameter({"DANCE_PATTERN", engine::ParameterType::Int, -1});
  moves->AddState({"IDLE"});
  moves->AddState({"RUN"});
  engine::Object& chara = scene.CreateObject("Winner");
  auto& animator = chara.Add<engine::Animator>(moves);
  engine::Object& model = chara.CreateChild("Model");
  const engine::Sequence dance = GameUtility::DoDanceRandom({&chara, &animator, &model});

  // The round is sampled at frames 1, 10, 22 and 82: RUN at once, IDLE with the mode still off,
  // the mode on with no pattern yet, and last a chosen pattern with RUN begun again.
  scene.RunFrame();
  EXPECT_TRUE(animator.IsInState("RUN"));
  Play(0.15f);
  EXPECT_TRUE(animator.IsInState("IDLE"));
  EXPECT_FALSE(animator.GetBool("DANCE_MODE"));
  Play(0.2f);
  EXPECT_TRUE(animator.GetBool("DANCE_MODE"));
  EXPECT_EQ(animator.GetInteger("DANCE_PATTERN"), -1);
  Play(1.0f);
  const int pattern = animator.GetInteger("DANCE_PATTERN");
  EXPECT_TRUE(pattern >= 0 && pattern < 4) << pattern;
  EXPECT_TRUE(animator.IsInState("RUN")) << "the next round has begun";

  scene.Destroy(model);
  Play(1.3f);
  EXPECT_FALSE(dance.IsActive()) << "a dancer without its model stops";
}

}  // namespace
