// The name input: the forbidden-word filter's one pass, the made-up name, the field's limit, and
// the filter on every way the screen closes.
#include <gtest/gtest.h>

#include <regex>

#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CNameInputLayer.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "MainSceneRun.h"

namespace {

using game::CNameInputLayer;
using game::CSaveData;
using game::SAVE_KEY;
using game::SaveLoad;
using Id = game::CLayerController::LAYER_ID;

// Each word goes in the list's order, once over what the words before it left.
TEST(NameFilterTest, EachWordIsRemovedOnceInTheListsOrder) {
  const std::pair<std::string, std::string> cases[] = {
      {"Aoi", "Aoi"},
      {"ちんこ太郎", "太郎"},          // the whole word goes before チン and ちん are looked for
      {"Fu ck", "Fuck"},              // the space goes after the English words were looked for
      {"し ね", "しね"},              // so does a space inside a Japanese one
      {"SeX", "SeX"},                 // only the listed spellings: no case folding
      {"sexy sEx", "y"},
      {"a#b/c\xE3\x80\x80" "d", "abcd"},  // the separators, the ideographic space among them
      {"\xEF\xBE\x81\xEF\xBE\x9D" "ちゃん", "ちゃん"},  // half-width katakana
      {"死神の殺し屋", "神のし屋"},
  };
  for (const auto& [name, filtered] : cases) EXPECT_EQ(CNameInputLayer::FilterName(name), filtered) << name;
}

class NameInputTest : public ::testing::Test {
 protected:
  void Start(const std::string& savedName) {
    run = std::make_unique<testsupport::MainSceneRun>(testsupport::SavedState{});
    SaveLoad::Save(SAVE_KEY::USER_NAME, savedName);
    CSaveData::s_name = savedName;
    layers = game::CLayerController::instance();
    layers->Open(Id::INPUT_NAME, true);
    run->scene.RunFrames(2);
    screen = layers->GetLayer<CNameInputLayer>(Id::INPUT_NAME);
  }
  engine::TextInput& Field() { return *screen->m_inputField; }
  // Taps the field, clears it with backspaces and types `text` as the keyboard would.
  void Type(const std::string& text) {
    run->Tap(Field().GetObject());
    for (int i = 0; i < 24; ++i) {
      run->scene.GetInput().PressKey(engine::Key::Backspace);
      run->scene.RunFrame();
      run->scene.GetInput().ReleaseKey(engine::Key::Backspace);
      run->scene.RunFrame();
    }
    if (!text.empty()) run->scene.GetInput().TypeText(text);
    run->scene.RunFrames(2);
  }
  void TapOk() { run->Tap(testsupport::MainSceneRun::Find(screen->GetObject(), "Card/OK")); }

  std::unique_ptr<testsupport::MainSceneRun> run;
  game::CLayerController* layers = nullptr;
  CNameInputLayer* screen = nullptr;
};

TEST_F(NameInputTest, ANameOfOnlySeparatorsBecomesAMadeUpOne) {
  Start("Aoi");
  Type("  # #");
  TapOk();
  EXPECT_TRUE(std::regex_match(*CSaveData::s_name, std::regex("Archer[0-9]{4}"))) << *CSaveData::s_name;
  EXPECT_EQ(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME), *CSaveData::s_name);
  EXPECT_EQ(Field().Text(), *CSaveData::s_name);
  EXPECT_TRUE(layers->IsOpen(Id::OPENING)) << "nothing lay beneath: the title";
}

// An empty field is not taken: the name before it stays and is saved again. (A keyboard that
// clears the whole line hands the field its empty text at once.)
TEST_F(NameInputTest, ClearingTheFieldKeepsThePreviousName) {
  Start("Aoi");
  Field().SetText("");
  Field().onChange.Invoke("");
  TapOk();
  EXPECT_EQ(CSaveData::s_name, "Aoi");
  EXPECT_EQ(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME), "Aoi");
}

// The field holds as many characters as the room service passes on, so every peer sees what the
// player typed; a longer name saved before shows cut the same way.
TEST_F(NameInputTest, TheNameIsNoLongerThanPeersAreShown) {
  Start("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(Field().Text(), "abcdefghijklmnop") << "cut as it shows";
  Type("弓の名手ながいながいなまえのひとだ");  // 17 characters
  EXPECT_EQ(CSaveData::s_name, "弓の名手ながいながいなまえのひと");
  TapOk();
  EXPECT_EQ(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME), "弓の名手ながいながいなまえのひと");
}

// Opened over the avatar screen, the name typed shows there once the screen closes.
TEST_F(NameInputTest, TheAvatarScreenBeneathShowsTheNewName) {
  Start("Aoi");
  layers->OpenAvatarChangeLayer(game::CAvatarChangeLayer::kIntoBattle);
  layers->Open(Id::INPUT_NAME, false);
  run->scene.RunFrames(2);
  Type("Ren");
  TapOk();
  const auto* avatar = layers->GetLayer<game::CAvatarChangeLayer>(Id::AVATAR);
  EXPECT_TRUE(layers->IsOpen(Id::AVATAR));
  EXPECT_EQ(avatar->m_view.m_userNameText->Text(), "Ren");
}

// Whatever closes the screen (here the back key's way home to the title), the name that stays in
// memory and goes to every peer is the filtered one.
TEST_F(NameInputTest, EveryWayOutFiltersTheName) {
  Start("Aoi");
  Type("fuck Ren");
  ASSERT_EQ(CSaveData::s_name, "fuck Ren");
  layers->Open(Id::OPENING, true);
  EXPECT_EQ(CSaveData::s_name, "Ren");
  EXPECT_EQ(SaveLoad::Load<std::string>(SAVE_KEY::USER_NAME), "Ren");
}

}  // namespace
