// The switched-off ranking and the developer talk.
#include <gtest/gtest.h>

#include "game/app/GameUtilityPopup.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/screens/CRankingLayer.h"
#include "game/screens/CSecretTalkLayer.h"
#include "MainSceneRun.h"

namespace {

using game::CSecretTalkLayer;
using Id = game::CLayerController::LAYER_ID;
using testsupport::MainSceneRun;

// Works on the UTF-8 bytes: continuation bytes (10xxxxxx) are skipped, and a lead byte of 0xF0 or
// more starts a four-byte character, which takes a surrogate pair. So "あ", three bytes, counts 1
// and the smile, four bytes, counts 2. The text must be valid UTF-8.
size_t Utf16Units(const std::string& s) {
  size_t units = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Where char is signed, a lead byte would be negative without this cast and never reach 0xF0,
    // so pairs would count as one.
    const auto c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(SecretTalkPiecesTest, PartsAreCutIntoPiecesOfTheLanguagesSizeNeverInsideACharacter) {
  const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    std::string text;
    size_t units;
    std::vector<size_t> pieces;  // in UTF-16 units
  };
  // A stop ends a piece even when there is room left: the fourth text's two parts of 3 units would
  // fit in 55 together, yet stay apart. In the third, 54 + 2 passes 55, so the pair moves on and
  // makes 2 + 1 = 3. In the last, two smiles need 4 of the 3 units allowed, so each stands alone.
  const Case cases[] = {
      {Repeat("あ", 120), CSecretTalkLayer::kPieceUnitsJa, {55, 55, 10}},
      {Repeat("a", 120), CSecretTalkLayer::kPieceUnitsOther, {100, 20}},
      {Repeat("あ", 54) + smile + "い", 55, {54, 3}},  // the pair would straddle the cut: it starts the next piece
      {"。。一つめ。二つめ", 55, {3, 3}},            // the stops go, and an empty part gives nothing
      {Repeat(smile, 3), 3, {2, 2, 2}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> pieces = CSecretTalkLayer::CutPieces(c.text, c.units);
    std::vector<size_t> sizes;
    for (const std::string& p : pieces) sizes.push_back(Utf16Units(p));
    EXPECT_EQ(sizes, c.pieces) << c.text;
    // The three bytes searched for are "。" in UTF-8. Joining first also catches a stop whose bytes
    // were split between two pieces.
    std::string joined;
    for (const std::string& p : pieces) joined += p;
    EXPECT_EQ(joined.find("\xE3\x80\x82"), std::string::npos);
  }
}

class TalkAndRankingTest : public ::testing::Test {
 protected:
  // Each test gets its own scene, and the controller is looked up only once that scene is built.
  // The pointer is borrowed, not owned.
  void SetUp() override {
    run = std::make_unique<MainSceneRun>(testsupport::SavedState{});
    layers = game::CLayerController::instance();
  }
  int Popups() { return static_cast<int>(game::GameUtility::OpenPopups().size()); }
  // Counts 60 frames to a second, so the default runs 30 frames. With no popup open it simply lets
  // time pass.
  void ClosePopupsAndWait(float seconds = 0.5f) {
    for (game::Popup* p : game::GameUtility::OpenPopups()) p->CloseDestroy();
    run->scene.RunFrames(static_cast<int>(seconds * 60.0f));
  }

  std::unique_ptr<MainSceneRun> run;
  game::CLayerController* layers = nullptr;
};

TEST_F(TalkAndRankingTest, TheRankingOnlySaysItIsPausedOncePerTabChange) {
  layers->Open(Id::RANKING, true);
  run->scene.RunFrames(MainSceneRun::kSettleFrames);
  auto* ranking = layers->GetLayer<game::CRankingLayer>(Id::RANKING);
  EXPECT_EQ(Popups(), 1);
  for (const auto& medal : ranking->m_view.m_myRankOneLine.m_topRankMedalArr) EXPECT_FALSE(medal->ActiveSelf());
  EXPECT_TRUE(ranking->m_view.m_selectMarkArr[0]->ActiveSelf());
  EXPECT_FALSE(ranking->m_view.m_selectMarkArr[1]->ActiveSelf());
  ClosePopupsAndWait();

  engine::Object& layer = ranking->GetObject();
  run->Tap(MainSceneRun::Find(layer, "Tab0"));
  EXPECT_EQ(Popups(), 0) << "the chosen tab again";
  run->Tap(MainSceneRun::Find(layer, "Tab1"));
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(ranking->m_nowRankType, 1);
  EXPECT_TRUE(ranking->m_view.m_selectMarkArr[1]->ActiveSelf());
  EXPECT_FALSE(ranking->m_view.m_selectMarkArr[0]->ActiveSelf());
  // Half a second keeps the next tap inside the two-second wait.
  ClosePopupsAndWait();
  run->Tap(MainSceneRun::Find(layer, "Tab0"));
  EXPECT_EQ(Popups(), 0) << "within two seconds of the last change";
  EXPECT_EQ(ranking->m_nowRankType, 1);
  // Nothing is open here; the call is for its 120 frames, which with the earlier 30 carry the
  // clock past the wait.
  ClosePopupsAndWait(2.0f);
  run->Tap(MainSceneRun::Find(layer, "Tab0"));
  EXPECT_EQ(Popups(), 1);
}

// The talk's texts are made when it first opens: the name put in is the loaded one, not the
// one of the moment the scene was built.
TEST_F(TalkAndRankingTest, TheTalkGreetsThePlayerByTheNameOfItsFirstOpening) {
  // Set after SetUp has built the scene and before the talk opens, so finding it in the text
  // proves when the text was made.
  game::CSaveData::s_name = "Ren";
  layers->Open(Id::SECRET_TALK, true);
  run->scene.RunFrames(2);
  auto* talk = layers->GetLayer<CSecretTalkLayer>(Id::SECRET_TALK);
  ASSERT_EQ(talk->m_msgOriginList.size(), 2u);
  EXPECT_NE(talk->m_msgOriginList[0].find("Ren"), std::string::npos);
  EXPECT_EQ(talk->m_msgOriginList[0].find(CSecretTalkLayer::kNamePlaceholder), std::string::npos);
  EXPECT_EQ(talk->m_nowId, 1) << "the newer monologue shows first";
}

// A tap a piece; past the last one the mark says it is done, every time, and the text stays.
// Next goes back a monologue and wraps round.
TEST_F(TalkAndRankingTest, TapsShowThePiecesInTurnAndNextWrapsRound) {
  layers->Open(Id::SECRET_TALK, true);
  run->scene.RunFrames(2);
  auto* talk = layers->GetLayer<CSecretTalkLayer>(Id::SECRET_TALK);
  engine::Object& tap = MainSceneRun::Find(talk->GetObject(), "Bubble/Tap");
  // A copy, so the loop's expected pieces cannot change with the layer's own list.
  const std::vector<std::string> pieces = talk->m_msgList;
  // With a single piece the loop below would check nothing.
  ASSERT_GT(pieces.size(), 1u);
  EXPECT_EQ(talk->m_text->Text(), pieces[0]);
  // Opening already shows piece 0. The last piece still counts as typing; only the tap after it
  // brings the done mark.
  for (size_t i = 1; i < pieces.size(); ++i) {
    run->Tap(tap);
    EXPECT_EQ(talk->m_text->Text(), pieces[i]);
    EXPECT_EQ(talk->m_katakataText->Text(), CSecretTalkLayer::kTyping);
  }
  // The second tap checks that staying on the last piece repeats.
  for (int i = 0; i < 2; ++i) {
    run->Tap(tap);
    EXPECT_EQ(talk->m_text->Text(), pieces.back());
    EXPECT_EQ(talk->m_katakataText->Text(), CSecretTalkLayer::kDone);
  }
  run->Tap(MainSceneRun::Find(talk->GetObject(), "Next"));
  EXPECT_EQ(talk->m_nowId, 0);
  EXPECT_EQ(talk->m_text->Text(), talk->m_msgList[0]);
  run->Tap(MainSceneRun::Find(talk->GetObject(), "Next"));
  EXPECT_EQ(talk->m_nowId, 1) << "next on the first wraps to the second";

  // The back key closes the talk, and its shaking mark stops with it.
  run->scene.GetInput().PressKey(engine::Key::Back);
  // Press and release are kept frames apart, so the scene runs with the key down.
  run->scene.RunFrames(2);
  run->scene.GetInput().ReleaseKey(engine::Key::Back);
  run->scene.RunFrames(2);
  EXPECT_FALSE(layers->IsOpen(Id::SECRET_TALK));
}

}  // namespace
