#include "game/app/ui/CInfScrollController.h"

#include "engine/core/Log.h"
#include "engine/ui/Panel.h"

namespace game {
namespace {

constexpr float kRankWidth = 0.14f, kLetterWidth = 0.1f, kNameWidth = 0.5f, kRateWidth = 0.26f;  // of the row
constexpr float kTextShare = 0.5f;    // of the row's height
constexpr float kMinTextShare = 0.5f;  // a long name shrinks this far to fit
constexpr const char* kMedalMark = "●";

// A medal type off the table shows the place's number, as no medal does.
bool HasMedal(int medalType) { return medalType >= 0 && medalType < CInfScrollController::kMedals; }

// A text that fills its share of the row from `left` (fractions of the row's width).
engine::Label& Column(engine::Panel& row, const char* name, float left, float width, engine::HAlign align) {
  engine::Label& label = row.Text(name, "", {.anchor = {0.0f, 0.5f}}).widget;
  engine::Widget::Place place;
  place.anchorMin = {left, 0.0f};
  place.anchorMax = {left + width, 1.0f};
  place.sizeDelta = {0.0f, 0.0f};
  label.GetObject().Get<engine::Widget>()->SetPlace(place);
  engine::TextStyle style = label.Style();
  style.hAlign = align;
  style.wrap = false;
  label.SetStyle(style);
  return label;
}

}  // namespace

void CInfScrollController::OnCreate() {
  engine::ScrollList* list = GetObject().Get<engine::ScrollList>();
  if (!list) {
    engine::log::Error("CInfScrollController: ScrollList が無い");
    return;
  }
  list_ = engine::Ref<engine::ScrollList>(*list);
  const engine::Ref<CInfScrollController> self(*this);
  list->SetSource({.count = [self] { return self ? static_cast<int>(self->rows_.size()) : 0; },
                   .make = [self](engine::Object& cell) { if (self) self->Make(cell); },
                   .bind = [self](engine::Object& cell, int index) { if (self) self->Bind(cell, index); },
                   .height = [self](int index) { return self ? self->RowHeight(index) : 0.0f; }});
}

void CInfScrollController::UpdateList(std::vector<Data> rows) {
  rows_ = std::move(rows);
  if (!list_) return;
  // Counted again before it scrolls: a scroll binds rows, and the old count may pass the new end.
  list_->Reload();
  list_->SetScrollPosition(0.0f);
}

void CInfScrollController::OnUpdate() {
  if (m_pullHint && list_) m_pullHint->SetActive(list_->PullDistance() > pullDownThreshold);
}

void CInfScrollController::Make(engine::Object& cell) {
  engine::Panel row(cell);
  row.Card("Back", {.size = {0, 0}});
  cell.Find("Back")->Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  // The medal sits where the number would: a row shows one or the other.
  Column(row, "Rank", 0.0f, kRankWidth, engine::HAlign::Centre);
  Column(row, "Medal", 0.0f, kRankWidth, engine::HAlign::Centre);
  Column(row, "Letter", kRankWidth, kLetterWidth, engine::HAlign::Centre);
  Column(row, "Name", kRankWidth + kLetterWidth, kNameWidth, engine::HAlign::Left);
  Column(row, "Rate", 1.0f - kRateWidth, kRateWidth, engine::HAlign::Right);
}

void CInfScrollController::Bind(engine::Object& cell, int index) {
  const Data& data = rows_[static_cast<size_t>(index)];
  cell.SetName("Cell " + std::to_string(index));
  const float textSize = RowHeight(index) * kTextShare;
  auto show = [&](const char* part, std::string_view text) {
    engine::Label* label = cell.Find(part)->Get<engine::Label>();
    engine::TextStyle style = label->Style();
    style.size = textSize;
    style.minSize = textSize * kMinTextShare;
    label->SetStyle(style);
    label->SetText(text);
    return label;
  };
  show("Letter", data.rankStr);
  show("Name", data.playerName);
  show("Rate", std::to_string(data.rateNum));
  const bool medal = HasMedal(data.medalType);
  show("Rank", std::to_string(data.rankNum + 1))->GetObject().SetActive(!medal);
  engine::Label* mark = show("Medal", kMedalMark);
  mark->GetObject().SetActive(medal);
  if (medal) mark->SetColour(medalColours[static_cast<size_t>(data.medalType)]);
}

}  // namespace game
