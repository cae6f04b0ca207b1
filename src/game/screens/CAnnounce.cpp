/*
 * Runs the announcement layer: two team lists, the centre texts, a banner and short flashing
 * lines. SetupNameList builds and sorts a team's entries, MatchListShow adds the own character's
 * point of view, and ShowNameList fills the fixed rows from both, sliding in the own team's when
 * points are shown. Fading the lists is a separate matter: SetView and ShowNameListAndFadeout
 * share the routine handle m_listShow, so showing the lists anew first stops a timed show still
 * running. Objects are held through references that are checked before use, and a missing one
 * skips its part.
 */
#include "game/screens/CAnnounce.h"

#include <cstdio>

#include "engine/core/Log.h"

#include "engine/render/ui/Label.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityGuard.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CSaveData.h"
#include "game/net/CNetConnectManager.h"

namespace game {
namespace {

engine::Ref<CAnnounce> s_instance;

constexpr glm::vec4 kFlashBlue{0.1254902f, 0.3889721f, 1.0f, 0.8431373f};
constexpr glm::vec4 kFlashRed{1.0f, 0.1273585f, 0.1273585f, 0.8431373f};
constexpr float kBounceSeconds = 0.2f, kBounceRate = 1.2f, kBounceFrom = 0.5f, kShrinkSeconds = 0.2f;
constexpr const char* kNameSlot = "{0}";
constexpr float kStreakBounce = 0.2f, kShimeVolume = 0.5f, kBannerVolume = 0.5f;
constexpr float kPercent = 100.0f;

void PlaySE(CAudioManager::ID_SE id, float volume) {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(id, 1.0f, volume);
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.TryGet()) l->SetText(text);
}
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* obj = o.TryGet()) obj->SetActive(shown);
}
engine::Object* ParentOf(const engine::Ref<engine::Label>& label) {
  return label ? label->GetObject().Parent() : nullptr;
}

}  // namespace

// Clears what the last fill switched on. ShowNameList then lights one medal at most, so without
// this an old medal could stay beside the new one.
void ViewNameSet::Init() {
  for (const auto& medal : m_noMarkArr) SetShown(medal, false);
  SetShown(m_myMark, false);
}

// Falls back on the layer controller while no layer has registered itself, and gives null when
// there is no controller either.
CAnnounce* CAnnounce::instance() {
  if (CAnnounce* made = s_instance.TryGet()) return made;
  CLayerController* layers = CLayerController::instance();
  return layers ? layers->GetLayer<CAnnounce>(CLayerController::LAYER_ID::ANOUNCE) : nullptr;
}

void CAnnounce::OnCreate() { s_instance = this; }

void CAnnounce::OnDestroy() {
  // Cleared only if it still points here, so a newer layer that has registered itself is kept.
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

void CAnnounce::OnDisable() {
  // Emptied on hiding, so an old line or total does not greet the next opening.
  if (engine::Label* text = m_announceText.TryGet()) text->SetText("");
  if (engine::Label* total = m_startNumText.TryGet()) total->SetText("");
}

void CAnnounce::Open() {
  CLayerBase::Open();
  if (engine::Label* total = m_startNumText.TryGet()) total->SetText("0");
  if (engine::Label* text = m_announceText.TryGet()) text->GetObject().SetActive(false);
}

std::string CAnnounce::Fill(int row, const std::string& name) {
  std::string text = CSaveData::s_textTable.GetTextData(row);
  // An empty name is replaced by the table's kNobodyRow text.
  const std::string who = name.empty() ? CSaveData::s_textTable.GetTextData(kNobodyRow) : name;
  // Only the first "{0}" is filled: "{0}!" with the name "Ann" gives "Ann!". A row without the
  // slot comes back unchanged.
  if (const size_t at = text.find(kNameSlot); at != std::string::npos) text.replace(at, std::string(kNameSlot).size(), who);
  return text;
}

std::string CAnnounce::Points(float points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(points));
  return text;
}

void CAnnounce::SetView(View mode) {
  // The centre is active in MATCH alone, so both other parts of the choice below start with it
  // switched off.
  if (engine::AlphaGroup* centre = m_centerObjParent.TryGet()) centre->GetObject().SetActive(mode == View::MATCH);
  engine::AlphaGroup* lists = m_resuleObjParent.TryGet();
  if (!lists) return;
  if (mode != View::RESULT) return lists->GetObject().SetActive(false);
  // A timed show still running would fade the result lists out again at its end, so it is stopped
  // before they appear.
  StopRoutine(m_listShow);
  lists->alpha = 0.0f;
  GameUtility::FadeInObj(m_resuleObjParent, kListFade);
}

void CAnnounce::ShowNameListAndFadeout() {
  StopRoutine(m_listShow);
  m_listShow = StartRoutine(NameListCol());
}

engine::Routine CAnnounce::NameListCol() {
  if (engine::AlphaGroup* lists = m_resuleObjParent.TryGet()) {
    lists->alpha = 0.0f;
    lists->GetObject().SetActive(true);
  }
  // Only the alpha is lowered, so the centre object itself is not deactivated here.
  if (engine::AlphaGroup* centre = m_centerObjParent.TryGet()) centre->alpha = 0.0f;
  GameUtility::FadeInObj(m_resuleObjParent, kListFade);
  // The first kListFade covers the fade-in, which leaves the full lists standing for kListHold.
  co_await engine::Seconds(kListFade + kListHold);
  GameUtility::FadeInObj(m_centerObjParent, kListFade);
  // The centre needs kListFade to return; after that both stay in view together for kListOverlap
  // before the lists start to leave.
  co_await engine::Seconds(kListFade + kListOverlap);
  GameUtility::FadeOutObj(m_resuleObjParent, kListFade);
}

CAnnounce::ListShow CAnnounce::MatchListShow(bool showContri, int winTeamId) {
  // Modes numbered above TWO_ON_TWO count as friend rooms, so this depends on the order of the
  // enum.
  ListShow how{.showContri = showContri, .winTeamId = winTeamId,
               .friendRoom = CNetConnectManager::s_selectGameMode > CNetConnectManager::TWO_ON_TWO};
  const CGameManager* root = CGameManager::instance;
  if (const CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr) {
    how.ownId = own->m_myId;
    // A character without a status gets team -1, which keeps either side from being taken for its
    // own.
    how.ownTeam = own->m_status ? own->m_status->m_team : -1;
  }
  return how;
}

std::vector<announce::Info> CAnnounce::SetupNameList(int teamId, bool showContri, int winTeamId) {
  const CGameManager* root = CGameManager::instance;
  // Without a root the rows are left as they were and the result is empty; otherwise the caller
  // gets the same sorted list that was drawn.
  if (!root) return {};
  std::vector<announce::Info> list = announce::TeamList(*root, teamId, showContri);
  for (const announce::Info& entry : list) engine::log::Info("announce " + entry.name + " " + std::to_string(teamId));
  ShowNameList(teamId, list, MatchListShow(showContri, winTeamId));
  return list;
}

void CAnnounce::ShowNameList(int teamId, const std::vector<announce::Info>& list, const ListShow& how) {
  // Team 1 fills the left side and any other id the right.
  std::vector<ViewNameSet>& rows = teamId == 1 ? m_nameSetArrLeft : m_nameSetArrRight;
  // The limit is the number of rows this side really has, not the default of ten. Looks therefore
  // never outnumber the rows or the entries, and one index serves all three below.
  const std::vector<announce::RowLook> looks =
      announce::Rows(list, how.showContri, how.winTeamId, teamId, how.ownId, how.friendRoom, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    ViewNameSet& row = rows[i];
    row.Init();
    // With 4 entries and 10 rows, rows 4 to 9 are hidden here. The block button has its own
    // reference and is switched along with the row each time.
    if (i >= looks.size()) {
      SetShown(row.m_cheatBtn, false);
      SetShown(row.row, false);
      continue;
    }
    const announce::RowLook& look = looks[i];
    // A medal is 0, 1 or 2 when set, so the row needs three medal objects.
    if (look.medal >= 0) SetShown(row.m_noMarkArr[static_cast<size_t>(look.medal)], true);
    SetText(row.m_num, look.place);
    SetText(row.m_name, list[i].name);
    SetText(row.m_contri, look.contri);
    SetText(row.m_rank, look.rank);
    SetText(row.m_weaponLevel, look.weaponLevel);
    if (row.m_showWeapon) row.m_showWeapon(list[i].weaponType);
    SetText(row.m_winNum, std::to_string(look.streak));
    // The number's parent is switched, not the label alone, so whatever sits beside the number
    // comes and goes with it. It is turned off first, which also clears a streak left by the last
    // fill.
    if (engine::Object* streak = ParentOf(row.m_winNum)) {
      streak->SetActive(false);
      if (look.streakShown)
        GameUtility::Boyon(engine::Ref<engine::Object>(streak), kStreakBounce, kBounceRate, 0.0f, kStreakDelay, 1.0f);
    }
    SetShown(row.row, true);
    SetShown(row.m_myMark, look.ownMark);
    SetShown(row.m_cheatBtn, look.blockButton);
  }
  if (how.showContri && teamId == how.ownTeam) SlideIn(teamId, looks.size());
}

// The rows under the medals come in one after another from the bottom; the medal rows follow
// together, and the roll ends with a flourish.
void CAnnounce::SlideIn(int teamId, size_t count) {
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  std::vector<ViewNameSet>& rows = teamId == 1 ? m_nameSetArrLeft : m_nameSetArrRight;
  if (!tweens) return;
  // Each side starts from its own outer edge: the left one is moved towards negative x, the right
  // one towards positive x.
  const float outward = teamId == 1 ? -kSlideDistance : kSlideDistance;
  const float medalsAt = kSlideStep * static_cast<float>(count);
  for (size_t i = 0; i < count && i < rows.size(); ++i) {
    engine::Object* slide = rows[i].slide.TryGet();
    if (!slide) continue;
    // The resting place has to be read before the row is moved out, since the tween brings it back
    // to exactly this position.
    const glm::vec3 home = GameUtility::GetLocalPos(*slide);
    slide->SetLocalPosition(home + glm::vec3(outward, 0, 0));
    const bool medal = i < static_cast<size_t>(announce::kMedals);
    // With 5 entries, row 4 starts at once, row 3 after one step, and the medal rows 0 to 2
    // together after five. Since i stays below count, the unsigned subtraction cannot wrap.
    const float delay = medal ? medalsAt : kSlideStep * static_cast<float>(count - 1 - i);
    tweens->MoveLocal(rows[i].slide, home, medal ? kTopSlideSeconds : kSlideSeconds)
        .SetEase(medal ? engine::Ease::OutBack : engine::Ease::OutQuad)
        .SetDelay(delay)
        .SetUnscaled();
  }
  tweens->DelayedCall(medalsAt, [] {
    if (CAudioManager* audio = CAudioManager::instance()) {
      // Stopping comes first, or it would cut off the flourish as well.
      audio->StopSE();
      audio->PlaySE(CAudioManager::ID_SE::ROLL_SHIME, 1.0f, kShimeVolume);
    }
  }, engine::Ref<CAnnounce>(this));
}

void CAnnounce::ShowChanceBattleLayer(int ratePercent) {
  engine::Object* banner = m_chanceBattleObj.TryGet();
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  if (!banner || !tweens) return;
  // The rate arrives in hundredths: 150 is shown as "1.5".
  SetText(m_chanceBattleRate, Points(static_cast<float>(ratePercent) / kPercent));
  engine::Ref<engine::Object> rate(m_chanceBattleRate ? &m_chanceBattleRate->GetObject() : nullptr);
  if (rate) rate->SetActive(false);
  // An earlier banner may still be running; it is ended before the new one sets the same object's
  // scale.
  m_banner.Kill();
  banner->SetActive(true);
  // Only the width is squeezed to 0. The same vector is also where the closing tween ends, so the
  // banner finishes with no width but is not deactivated here.
  const glm::vec3 narrow{0.0f, banner->LocalScale().y, banner->LocalScale().z};
  banner->SetLocalScale(narrow);
  PlaySE(CAudioManager::ID_SE::DODON, kBannerVolume);
  const engine::Ref<engine::Object> target(banner);
  m_banner = tweens->NewSequence(target);
  // kBannerRateAfter counts from the start of the widening, so the pause is what remains of it:
  // with 0.5 and 0.2 seconds it would be 0.3. It must therefore not be less than kBannerWiden.
  m_banner.Append(tweens->Scale(target, glm::vec3(1.0f, narrow.y, narrow.z), kBannerWiden).SetEase(engine::Ease::OutBack))
      .AppendInterval(kBannerRateAfter - kBannerWiden)
      .AppendCallback([rate] {
        // The rate's object can disappear while the sequence runs, so it is checked again when the
        // callback fires.
        if (!rate) return;
        GameUtility::Boyon(rate, kBounceSeconds, kBounceRate, 0.0f, 0.0f, 0.0f);
        PlaySE(CAudioManager::ID_SE::KAKA, kBannerVolume);
      }, target)
      .AppendInterval(kBannerHold)
      .Append(tweens->Scale(target, narrow, kBannerNarrow).SetEase(engine::Ease::Linear));
}

void CAnnounce::SetOuenText() { Flash(CSaveData::s_textTable.GetTextData(kCheerRow), false); }

void CAnnounce::YureiSuccessText(bool isYureiRed) {
  // While the key is locked, a further ghost text is dropped, not queued.
  if (!GameUtility::CanPushBtn(kGhostKey)) return;
  // The lock's routine is started on the root, so it is not tied to this layer. Without a root no
  // lock is set, and the text still shows.
  if (CGameManager* root = CGameManager::instance) root->StartRoutine(GameUtility::BtnGardCol(kGhostKey, kGhostLockSeconds));
  Flash(CSaveData::s_textTable.GetTextData(isYureiRed ? kGhostOwnHalfRow : kGhostOtherHalfRow), false);
}

void CAnnounce::SetStartNumText(float starNum) {
  engine::Label* total = m_startNumText.TryGet();
  if (!total) return;
  // The total has one decimal like the other points, so 12 is shown as "12.0".
  total->SetText(Points(starNum));
  GameUtility::Boyon(&total->GetObject(), kBounceSeconds, kBounceRate, kBounceFrom, 0.0f, 1.0f);
}

// Each new text bounces in again and schedules its own shrink, so quick texts overlap.
void CAnnounce::Flash(const std::string& line, bool damaged) {
  engine::Label* text = m_announceText.TryGet();
  if (!text) return;
  // Colour and text are set before the bounce starts, so it does not begin with the previous line.
  text->SetColour(damaged ? kFlashRed : kFlashBlue);
  text->SetText(line);
  engine::Ref<engine::Object> o(&text->GetObject());
  GameUtility::Boyon(o, kBounceSeconds, kBounceRate, kBounceFrom, 0.0f, 1.0f);
  GameUtility::Shun(o, kShrinkSeconds, 0.0f, true, kStay);
}

}  // namespace game
