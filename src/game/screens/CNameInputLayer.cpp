#include "game/screens/CNameInputLayer.h"

#include <array>

#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

using LAYER_ID = CLayerController::LAYER_ID;

// Words of death, killing, excrement and sex in the spellings that players write them, then the
// separators. The order matters: each entry is removed from what the ones before it left.
constexpr std::array<std::string_view, 31> kForbiddenWords = {
    "死", "しね", "殺", "コロス", "氏ね", "ころす", "うんこ", "ちんこ", "まんこ", "チン", "セックス", "アナル",
    "ケツ", "勃起", "精", "おっぱい", "ファック", "Fuck", "fuck", "FUCK", "SEX", "sex", "Sex", "sEx", "seX",
    "ちん", "\xEF\xBE\x81\xEF\xBE\x9D" /* half-width chi n */, " ", "\xE3\x80\x80" /* ideographic space */, "#", "/",
};

void RemoveAll(std::string& text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
}

}  // namespace

std::string CNameInputLayer::FilterName(std::string name) {
  for (std::string_view word : kForbiddenWords) RemoveAll(name, word);
  return name;
}

void CNameInputLayer::Open() {
  CLayerBase::Open();
  if (engine::TextInput* field = m_inputField.TryGet()) {
    field->maxLength = kNameMaxLength;
    field->SetText(CSaveData::s_name.value_or(""));
  }
}

void CNameInputLayer::OnChangeNameInputField(const std::string& text) {
  if (!text.empty()) CSaveData::s_name = text;
}

void CNameInputLayer::Close() {
  const bool wasOpen = IsOpen();
  CLayerBase::Close();
  if (!wasOpen) return;
  std::string name = FilterName(CSaveData::s_name.value_or(""));
  engine::TextInput* field = m_inputField.TryGet();
  // The field cuts the name to its length, as it would have cut the typing.
  if (field) {
    field->SetText(name);
    name = field->Text();
  }
  if (name.empty()) name = CSaveData::MakeDefaultName();
  if (field) field->SetText(name);
  CSaveData::s_name = name;
  SaveLoad::Save(SAVE_KEY::USER_NAME, name);
  // The avatar screen it was opened over shows the name as it is now.
  if (CLayerController* layers = CLayerController::instance())
    if (auto* avatar = layers->GetLayer<CAvatarChangeLayer>(LAYER_ID::AVATAR)) avatar->SetViewPlayerName();
}

void CNameInputLayer::OnClose() {
  CLayerController* layers = CLayerController::instance();
  if (!layers) return;
  layers->Close(LAYER_ID::INPUT_NAME);
  for (int i = 0; i < CLayerController::kLayerCount; ++i)
    if (layers->IsOpen(static_cast<LAYER_ID>(i))) return;
  layers->Open(LAYER_ID::OPENING, true);
}

}  // namespace game
