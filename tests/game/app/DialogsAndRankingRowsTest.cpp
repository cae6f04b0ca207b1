// The kit's dialogs that no screen of the game opens: the button-less notes, the name dialog, the
// dialog of several fields, and the ranking list's rows.
#include <memory>

#include "engine/render/Screen.h"
#include "engine/ui/Panel.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/popup/CInputTextField.h"
#include "game/app/ui/CInfScrollController.h"
#include "game/support/AppTest.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

class DialogsAndRankingRowsTest : public testsupport::AppTest {
 protected:
  // Supplies what the popups look up when shown: the screen service, the main canvas and a
  // template under each popup's name. The templates also wire the widget pointers, because the
  // dialogs write to m_text, m_title and m_inputField directly.
  DialogsAndRankingRowsTest() {
    scene.SetService<engine::Screen>(&screen);
    manager.m_mainCanvas = canvas.GetObject().Get<engine::Canvas>();
    // Each factory keeps its own copy of the name pointer, so every note is named after its
    // template and a test can tell which colour was chosen.
    for (const char* name : GameUtility::kPopupNoneBtn)
      templates.Register(name, [this, name] {
        auto root = engine::Object::MakeDetached(name);
        root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, {400, 120}));
        root->Add<Popup>().m_text = &engine::Panel(*root, scene).Text("Message", "", {}).widget;
        return root;
      });
    templates.Register(GameUtility::kInputTextDialog, [this] {
      auto root = engine::Object::MakeDetached("Input");
      root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, {600, 300}));
      engine::Panel panel(*root, scene);
      auto& dialog = root->Add<InputText>();
      dialog.m_title = panel.Text("Title", "", {});
      dialog.m_inputField = panel.TextInput("Field", {});
      dialog.m_closeButton = panel.Button("OK", "OK", {});
      return root;
    });
  }

  engine::Screen screen;
  engine::Panel canvas = engine::Panel::Screen(scene, "MainCanvas");
};

TEST_F(DialogsAndRankingRowsTest, AButtonLessNoteComesFromItsColoursTemplateAndClosesItself) {
  for (int colour = 0; colour < static_cast<int>(GameUtility::kPopupNoneBtn.size()); ++colour) {
    Popup* note = GameUtility::ShowPopupNoneBtn("Saved", {0, 100, 0}, 1.0f, 0.5f, 7, colour);
    ASSERT_TRUE(note) << colour;
    EXPECT_EQ(note->GetObject().Name(), GameUtility::kPopupNoneBtn[static_cast<size_t>(colour)]);
    EXPECT_EQ(note->m_text->Text(), "Saved");
    EXPECT_EQ(note->m_posID, 7);
    // The Ref turns false when the object is destroyed, so the closing can be checked without
    // touching `note`, which dangles by then.
    const engine::Ref<engine::Object> shown(note->GetObject());
    // The note stays for time + offset = 1.0 + 0.5 s, so it must still be there at 1.4 s and be
    // gone at 1.8 s.
    Play(1.4f);
    EXPECT_TRUE(shown) << "closed before time + offset";
    Play(0.4f);  // past 1.5 s, and the close's shrink
    EXPECT_FALSE(shown) << colour;
  }
  testsupport::LogCapture log;
  for (int colour : {-1, 5}) EXPECT_EQ(GameUtility::ShowPopupNoneBtn("x", {}, 1.0f, 0.0f, -1, colour), nullptr);
  EXPECT_TRUE(log.Saw("ボタン無しポップアップ"));
  // Neither the closed notes nor the refused colours may leave anything on the canvas.
  EXPECT_EQ(canvas.GetObject().ChildCount(), 0u);
}

TEST_F(DialogsAndRankingRowsTest, TheNameDialogFillsAnEmptyFieldAndStaysThenHandsOverTheTextOnce) {
  std::vector<std::string> given;
  InputText* dialog = GameUtility::ShowInputTextDialog("Name?", "", "", [&](const std::string& t) { given.push_back(t); });
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->m_title->Text(), "Name?");
  const engine::Ref<engine::Object> shown(dialog->GetObject());
  Play(0.5f);

  dialog->m_closeButton->onClick.Invoke();
  const std::string filled = dialog->m_inputField->Text();
  // rfind with position 0 tests for a prefix, so whatever follows "Archer" in the filled name is
  // left open.
  EXPECT_EQ(filled.rfind("Archer", 0), 0u) << filled;
  EXPECT_TRUE(given.empty());
  // Long enough for a wrongly started close to show itself, by hiding, shrinking or destroying the
  // dialog.
  Play(1.0f);
  EXPECT_TRUE(shown && shown->ActiveSelf());
  EXPECT_GT(shown->LocalScale().x, 0.0f);

  dialog->m_inputField->SetText("Robin");
  dialog->m_closeButton->onClick.Invoke();
  // The dialog still exists while it closes, so its button can fire again; the callback must not
  // get the text twice.
  dialog->m_closeButton->onClick.Invoke();  // a double tap
  EXPECT_EQ(given, std::vector<std::string>{"Robin"});
  Play(InputText::kCloseSeconds + 0.05f);
  EXPECT_FALSE(shown);
}

TEST_F(DialogsAndRankingRowsTest, FieldsDialogReadsItsFieldsAndIsKeptHiddenAfterOk) {
  engine::Panel panel = canvas.Card("Fields", {});
  auto& dialog = panel.GetObject().Add<CInputTextField>();
  for (const char* name : {"A", "B"}) dialog.m_inputFields.push_back(panel.TextInput(name, {}));
  dialog.m_inputFields[1]->SetText("second");
  dialog.m_okButton = panel.Button("OK", "OK", {});
  int oks = 0;
  dialog.Init([&] { ++oks; });

  testsupport::LogCapture log;
  EXPECT_EQ(dialog.GetInputText(1), "second");
  EXPECT_EQ(dialog.GetInputText(0), "");
  // An empty field and a bad index both return "", so the log is the only thing that tells them
  // apart: no warning for the first, one for each of the second.
  EXPECT_TRUE(log.warnings.empty());
  for (int idx : {-1, 2}) EXPECT_EQ(dialog.GetInputText(idx), "") << idx;
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_TRUE(log.Saw("インデックス超え"));

  dialog.m_okButton->onClick.Invoke();
  EXPECT_EQ(oks, 1);
  // Unlike the name dialog, which is destroyed after its close, this one is only deactivated and
  // keeps its component.
  Play(CInputTextField::kCloseSeconds + 0.05f);
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
  EXPECT_TRUE(panel.GetObject().Get<CInputTextField>()) << "kept to be shown again";
}

TEST_F(DialogsAndRankingRowsTest, RankingRowsTakeTurnsInHeightAreNamedByIndexAndReloadOnUpdate) {
  engine::ScrollList& list = canvas.ScrollList("Ranking", {.cell = {600, 100}, .spacing = {0, 0}}, {.size = {600, 400}}).widget;
  auto& ranking = list.GetObject().Add<CInfScrollController>();
  // Heights repeat by row index, so even rows are 30 high and odd rows 100, in place of the cell's
  // own 100.
  ranking.rowHeights = {30.0f, 100.0f};
  ranking.medalColours[0] = {1, 0.8f, 0, 1};
  std::vector<CInfScrollController::Data> rows(40);
  for (int i = 0; i < 40; ++i) rows[static_cast<size_t>(i)] = {.rankNum = i + 1, .playerName = "P" + std::to_string(i)};
  ranking.UpdateList(rows);
  // 40 rows make 20 pairs of 130, or 2600; less the 400 in view, 2200 is left to scroll.
  EXPECT_FLOAT_EQ(list.MaxScroll(), 20 * (30.0f + 100.0f) - 400.0f);

  list.SetScrollPosition(1000.0f);  // rows 15 (at 975) and on
  const engine::Object& content = *list.GetObject().Find("Content");
  // Cells are named after the row they show, not after the view, so a recycled view is found under
  // its new index.
  const engine::Object* cell = content.Find("Cell 16");
  ASSERT_TRUE(cell);
  EXPECT_FLOAT_EQ(cell->Get<engine::Widget>()->GetPlace().sizeDelta.y, 30.0f);
  EXPECT_EQ(cell->Find("Name")->Get<engine::Label>()->Text(), "P16");
  EXPECT_FLOAT_EQ(content.Find("Cell 15")->Get<engine::Widget>()->GetPlace().sizeDelta.y, 100.0f);
  EXPECT_FALSE(content.Find("Cell 0")) << "the views were bound again to the rows in sight";

  // Three rows need only 30 + 100 + 30 = 160 of the 400 in view, so the old scroll of 1000 must
  // fall back to 0.
  rows.resize(3);
  rows[0] = {.rankNum = 0, .rankStr = "S", .medalType = 0};
  // kMedals is one past the last medal index, the smallest value that must be treated as no medal.
  rows[2].medalType = CInfScrollController::kMedals;  // off the medal table: the number shows
  ranking.UpdateList(rows);
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f);
  const engine::Object& first = *content.Find("Cell 0");
  EXPECT_EQ(first.Find("Letter")->Get<engine::Label>()->Text(), "S");
  EXPECT_TRUE(first.Find("Medal")->ActiveSelf());
  EXPECT_EQ(first.Find("Medal")->Get<engine::Label>()->Style().colour, ranking.medalColours[0]);
  EXPECT_FALSE(first.Find("Rank")->ActiveSelf()) << "a medal takes the number's place";
  for (const char* name : {"Cell 1", "Cell 2"}) {
    const engine::Object& row = *content.Find(name);
    EXPECT_FALSE(row.Find("Medal")->ActiveSelf()) << name;
    EXPECT_TRUE(row.Find("Rank")->ActiveSelf()) << name;
  }
  // This row still has rankNum 2 from the first fill, and the label shows rankNum + 1.
  EXPECT_EQ(content.Find("Cell 1")->Find("Rank")->Get<engine::Label>()->Text(), "3") << "places count from 0";
  EXPECT_FALSE(content.Find("Cell 3"));
}

}  // namespace
