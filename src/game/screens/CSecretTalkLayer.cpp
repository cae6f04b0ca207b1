/*
 * Cuts fixed monologues into pieces that fit a speech bubble and steps through them, one per tap.
 * The first Open places the bubble, builds the texts and calls Load, which cuts one monologue and
 * shows its first piece through OnClick_text. From then on m_nowId holds the monologue and now the
 * next piece. Both outlast Close, so a later Open only restarts the music and the shaking mark.
 * Load leaves now alone, so it counts on now being 0 already.
 */
#include "game/screens/CSecretTalkLayer.h"

#include <utf8.h>

#include "engine/render/ui/Widget.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/data/CSaveData.h"

namespace game {
namespace {

constexpr std::string_view kFullStop = "\xE3\x80\x82";  // U+3002
constexpr float kMusicFade = 0.7f;
constexpr float kMusicVolume = 0.5f;
constexpr float kShakeRest = 1.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr engine::ShakeSettings kShake{.strength = 20.0f, .vibrato = 10.0f, .randomness = 90.0f, .fadeOut = true};
constexpr float kDoneScale = 2.0f;
constexpr float kDoneGrowSeconds = 0.3f;
constexpr float kDoneSettleSeconds = 0.1f;

// The newer monologue is kept last, and so is the first one shown.
constexpr std::string_view kMonologues[] = {
    "[ver.1.0]<NAME>さん、ここまで遊んでくれて本当にありがとう。"
    "この画面を見つけたということは、もう100回以上もバトルしてくれたんですね。"
    "矢がふってくるだけのシンプルなゲームを、こんなに遊んでもらえるとは思っていませんでした。"
    "盾で仲間を守る人、遠くから一発をねらう人、いろんな戦い方が見られてうれしいです。"
    "これからも少しずつ良くしていくので、よかったらまた遊びに来てください。",
    "[ver.2.0]ひさしぶりのアップデートになりました。"
    "しばらく手をつけられずにいましたが、そのあいだも遊び続けてくれた人がいて、とても励まされました。"
    "今回は新しい弓と盾、それにフレンドバトルを用意しました。"
    "友だちと同じ部屋の名前を入れると、いっしょに戦えます。"
    "感想やアイデアがあれば、ぜひストアのレビューで教えてください。"
    "それでは、よい矢の雨を！",
};

// Characters from U+10000 up take a surrogate pair in UTF-16 and count as two; kana and common
// kanji count as one.
size_t Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Counts in UTF-16 units while the pieces stay UTF-8. With maxUnits 55 and 54 units gathered, a
// two-unit character would make 56, so the piece closes at 54 and the character opens the next
// one. utf8::next throws on malformed bytes, so the part has to be valid UTF-8.
void CutPart(std::string_view part, size_t maxUnits, std::vector<std::string>& out) {
  std::string piece;
  size_t units = 0;
  for (auto it = part.begin(); it != part.end();) {
    const auto start = it;
    const char32_t c = utf8::next(it, part.end());
    const size_t width = Utf16Units(c);
    // A character that does not fit starts the next piece whole.
    if (units + width > maxUnits && !piece.empty()) {
      out.push_back(std::move(piece));
      piece.clear();
      units = 0;
    }
    piece.append(start, it);
    units += width;
  }
  if (!piece.empty()) out.push_back(std::move(piece));
}

}  // namespace

std::vector<std::string> CSecretTalkLayer::CutPieces(std::string_view monologue, size_t maxUnits) {
  std::vector<std::string> pieces;
  while (!monologue.empty()) {
    const size_t stop = monologue.find(kFullStop);
    CutPart(monologue.substr(0, stop), maxUnits, pieces);
    if (stop == std::string_view::npos) break;
    monologue.remove_prefix(stop + kFullStop.size());
  }
  return pieces;
}

std::vector<std::string> CSecretTalkLayer::Monologues(const std::string& playerName) {
  std::vector<std::string> out;
  for (std::string_view text : kMonologues) {
    std::string made(text);
    // A name from an old save may hold bytes that are no text: they must not stop the cutting.
    std::string name = utf8::replace_invalid(playerName);
    const std::string_view placeholder = kNamePlaceholder;
    // The search goes on behind the inserted name, so a name that itself contains the placeholder
    // cannot keep the loop running.
    for (size_t at = made.find(placeholder); at != std::string::npos; at = made.find(placeholder, at + name.size()))
      made.replace(at, placeholder.size(), name);
    out.push_back(std::move(made));
  }
  return out;
}

void CSecretTalkLayer::Open() {
  CLayerBase::Open();
  if (CAudioManager* audio = CAudioManager::instance())
    audio->PlayBGMwithFadeOut(CAudioManager::ID_BGM::HIMITSU, kMusicFade, kMusicVolume);
  if (!made_) {
    // Made now rather than when the scene is built, so that the loaded name is the one put in.
    made_ = true;
    if (engine::Object* bubble = m_fukidasiset.TryGet(); bubble && CGameManager::instance) {
      const CCanvasMatchSwitch* fit = CGameManager::instance->m_canvasSwitch.TryGet();
      const float rate = fit ? fit->GetScreenRate() : 1.0f;
      if (auto* widget = bubble->Get<engine::Widget>()) widget->SetOffset({widget->GetPlace().offset.x, kBubbleY / rate});
    }
    if (m_text) m_text->SetText("");
    m_msgOriginList = Monologues(CSaveData::s_name.value_or(""));
    // Starts at index 1 of the two texts; OnClick_next counts down to 0 and then wraps back to 1.
    m_nowId = static_cast<int>(m_msgOriginList.size()) - 1;
    Load(m_nowId);
  }
  StartShake();
}

void CSecretTalkLayer::Close() {
  CLayerBase::Close();
  m_kataSeq.Kill();
}

void CSecretTalkLayer::StartShake() {
  // Ends an earlier sequence first, so that reopening does not leave two loops turning the mark.
  // One round is 1.0 s of rest and 0.5 s of shaking, repeated until Close kills it.
  m_kataSeq.Kill();
  engine::TweenSystem* tweens = GetScene().GetService<engine::TweenSystem>();
  engine::Object* mark = m_katakataText ? &m_katakataText->GetObject() : nullptr;
  if (!tweens || !mark) return;
  const engine::Ref<engine::Object> target(*mark);
  m_kataSeq = tweens->NewSequence(target)
                  .AppendInterval(kShakeRest)
                  .Append(tweens->ShakeRotation(target, kShakeSeconds, kShake))
                  .SetLoops(engine::kInfiniteLoops);
}

void CSecretTalkLayer::Load(int idx) {
  m_msgList.clear();
  if (idx < 0 || static_cast<size_t>(idx) >= m_msgOriginList.size()) return;
  const size_t units = CSaveData::s_settedLang == 0 ? kPieceUnitsJa : kPieceUnitsOther;
  m_msgList = CutPieces(m_msgOriginList[static_cast<size_t>(idx)], units);
  OnClick_text();
}

void CSecretTalkLayer::OnClick_text() {
  engine::Object* mark = m_katakataText ? &m_katakataText->GetObject() : nullptr;
  // With three pieces, Load shows the first and leaves now at 1, and two taps show the others.
  // Each further tap leaves the last piece standing and makes the mark grow to twice its size and
  // shrink back.
  if (now < static_cast<int>(m_msgList.size())) {
    if (m_text) m_text->SetText(m_msgList[static_cast<size_t>(now)]);
    ++now;
    if (mark) mark->SetLocalScale(1.0f);
    if (m_katakataText) m_katakataText->SetText(kTyping);
    return;
  }
  if (m_katakataText) m_katakataText->SetText(kDone);
  engine::TweenSystem* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!mark || !tweens) return;
  const engine::Ref<engine::Object> target(*mark);
  tweens->NewSequence(target)
      .Append(tweens->Scale(target, kDoneScale, kDoneGrowSeconds))
      .Append(tweens->Scale(target, 1.0f, kDoneSettleSeconds));
}

void CSecretTalkLayer::OnClick_next() {
  if (m_text) m_text->SetText("");
  --m_nowId;
  if (m_nowId < 0) m_nowId = static_cast<int>(m_msgOriginList.size()) - 1;
  // Set before Load, which shows a piece at once and would otherwise begin at the old monologue's
  // position.
  now = 0;
  Load(m_nowId);
}

}  // namespace game
