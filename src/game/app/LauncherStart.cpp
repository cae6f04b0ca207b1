// The title's creation and its start-up routine: the player's figures, the sample character, the
// soldier choice with the shield's unlock, the lucky offer, the dance and the princess buttons.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Widget.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/AdsManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CharaAnimStates.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

constexpr float kParkedHeight = 9999.0f;  // out of every view until the start-up brings it in
// Facing the player, turned a little toward the buttons on the right.
constexpr float kSampleYaw = 180.0f - 16.3f;
// The sample character comes from below the left edge and lands at x = -6.
constexpr glm::vec2 kSampleFrom{-10.0f, -20.0f};  // x, and y below its place
constexpr float kSampleLandX = -6.0f;
constexpr float kSampleJumpHeight = 4.0f;
constexpr float kSampleJumpSeconds = 1.0f;
constexpr float kSampleJumpDelay = 1.0f;
constexpr int kGamesBeforeLucky = 2;  // the offer waits for the third game
constexpr float kLuckyScale = 0.65f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopRate = 1.2f;
// The shield's unlock: the lock pulses, turns away, then the button bounces in.
constexpr float kLockPulseScale = 1.2f;
constexpr float kLockPulseSeconds = 0.2f;
constexpr int kLockPulses = 5;
constexpr float kLockTurnDelay = 2.5f;
constexpr float kLockTurnSeconds = 0.5f;
constexpr float kShieldPopDelay = 0.8f;
constexpr float kShieldPopSeconds = 0.5f;
constexpr float kShieldPopRate = 2.2f;
// The dance: a step each second, now and then a whole turn.
constexpr float kDanceStepSeconds = 1.0f;
constexpr int kDancePatterns = 4;
constexpr int kSpinOneIn = 5;
constexpr float kSpinSeconds = 0.5f;

constexpr int kShieldUnlockRate = CRatingUtility::NEED_RATE[1];

engine::TweenSystem* TweensOf(engine::Scene& scene) { return scene.GetService<engine::TweenSystem>(); }

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

bool CLauncherScript::DrawLucky(int oneIn, engine::RandomStream& random) {
  // A range of one number (or none, from a master value of 0) always draws the winning 0.
  if (oneIn <= 1) return true;
  return random.Range(0, oneIn) == 0;
}

void CLauncherScript::OnCreate() {
  _instance = this;
  if (engine::Object* sample = m_sampleCharaObj.TryGet()) {
    DEFAULT_POS_SAMPLE_CHARA = sample->LocalPosition();
    sample->SetLocalPosition({DEFAULT_POS_SAMPLE_CHARA.x, kParkedHeight, DEFAULT_POS_SAMPLE_CHARA.z});
    m_charaCon = sample->Get<CCharaController>();
  }
  RefreshDebugTexts();
  if (engine::Slider* slider = m_playAreaSlider.TryGet()) {
    slider->SetValue(CGameManager::SavedPlayAreaSize());
    OnSliderChange();
  }
  SetShown(m_recordBtnParent, false);  // recording is never offered
  SetShown(m_himeTalkBtnObj, false);
  SetShown(m_himeRetryBtn, false);
}

void CLauncherScript::OnDestroy() {
  if (_instance.Unchecked() == this) _instance.Reset();
}

void CLauncherScript::OnEnable() { StartRoutine(InitCol()); }

void CLauncherScript::OnDisable() {
  SetShown(m_sampleCharaObj, false);
  m_danceSeq.Kill();
}

engine::Routine CLauncherScript::InitCol() {
  engine::log::Info("チェック：セーブロード開始");
  CSaveData::Load(true);
  while (!CSaveData::s_isLoadedSave) co_await engine::NextFrame();
  engine::log::Info("チェック：セーブロード終了");

  if (m_rateRankText) m_rateRankText->SetText(CRatingUtility::GetRankStr(CSaveData::s_rate));
  if (m_rateText) m_rateText->SetText(std::to_string(CSaveData::s_rate));
  UpdateCoinText();

  if (engine::Object* sample = m_sampleCharaObj.TryGet()) {
    const glm::vec3 home = DEFAULT_POS_SAMPLE_CHARA;
    sample->SetLocalPosition({kSampleFrom.x, home.y + kSampleFrom.y, home.z});
    sample->SetActive(true);
    if (engine::TweenSystem* tweens = TweensOf(GetScene()))
      tweens->JumpLocal(m_sampleCharaObj, {kSampleLandX, home.y, home.z}, kSampleJumpHeight, 1, kSampleJumpSeconds)
          .SetEase(engine::Ease::Linear)
          .SetDelay(kSampleJumpDelay);
  }
  // The shield opens before the choice is shown again: a player the avatar screen let pick the
  // shield on reaching its rating comes back to it without the lock's note. A choice the lock
  // still holds falls back to the archer.
  const bool shieldOpen = SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD);
  if (CSaveData::s_rate >= kShieldUnlockRate && !shieldOpen) {
    StartOpenSoldierAnim();
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD, true);
  } else {
    SetShown(m_notOpenMark_shield, !shieldOpen);
  }
  if (s_selectingType == CCharaStatus::SHIELD && SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD)) OnClick_Shield();
  else OnClick_Archer();

  const int games = SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME);
  if (!AdsManager::s_rewardVideo) {
    engine::log::Info("動画広告nullだったよ");
  } else if (games > kGamesBeforeLucky && !SaveLoad::Load<bool>(SAVE_KEY::IS_DONE_LOT_LUCKY_CM)) {
    SaveLoad::Save(SAVE_KEY::IS_DONE_LOT_LUCKY_CM, true);
    const bool ownsCaps = !CSaveData::s_haveItemList_cap.empty();
    const int oneIn = CSaveData::GetMasterData(ownsCaps ? MASTER_DATA_KEY::AD_REWARD_TIMES_2 : MASTER_DATA_KEY::AD_REWARD_TIMES_1);
    if (DrawLucky(oneIn, CGameManager::LookRandom()))
      GameUtility::Boyon(m_cmBtn, kPopSeconds, kPopRate, 0.0f, 0.0f, kLuckyScale);
  }

  DoDanceRandom();
  SetShown(m_selectModePlate, false);
  SetShown(m_createRoomPlate, false);
  SetShown(m_selectMenuCloseBtn, false);
  ShowHimeBtn();
  PlaceSecretTalkBtn();
  SetShown(m_secretTalkBtn, games > kSecretTalkAfterGames);
}

void CLauncherScript::PlaceSecretTalkBtn() {
  engine::Object* button = m_secretTalkBtn.TryGet();
  if (!button) return;
  const CGameManager* root = CGameManager::instance;
  const float rate = root && root->m_canvasSwitch ? root->m_canvasSwitch->GetScreenRate() : 1.0f;
  // A widget lays its object out from its offset, so the height goes there; x and z stay.
  if (auto* widget = button->Get<engine::Widget>()) widget->SetOffset({widget->GetPlace().offset.x, m_secretTalkBtnY / rate});
}

void CLauncherScript::UpdateCoinText() {
  if (m_coinText) m_coinText->SetText(std::to_string(CSaveData::s_coin));
}

// The slider sets the play-area size: the left end marker moves and the field follows. (Before
// the field is built there is nothing to move; the field takes the saved size when it is.)
void CLauncherScript::OnSliderChange() {
  const engine::Slider* slider = m_playAreaSlider.TryGet();
  if (CGameManager* root = CGameManager::instance; root && slider) root->SetPlayAreaSize(slider->Value());
}

// ---- the soldier choice

void CLauncherScript::CheckSelectMark() {
  for (size_t i = 0; i < m_selectMark.size(); ++i) SetShown(m_selectMark[i], static_cast<int>(i) == s_selectingType);
}

void CLauncherScript::DressSample() {
  engine::Object* sample = m_sampleCharaObj.TryGet();
  CCharaController* chara = m_charaCon.TryGet();
  CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
  if (!sample || !status) return;
  status->SetSoldierTypeAndWeaponTypeFromSave();
  status->SetWeaponType(CWeaponInfoManager::GetEquipedWeaponType(s_selectingType == CCharaStatus::SHIELD), 0);
  CSaveData::LoadAvatarFromSave(nullptr, *sample, kSampleYaw, chara);
  if (m_onSampleDressed) m_onSampleDressed(*chara);
}

void CLauncherScript::OnClick_Archer() {
  s_selectingType = CCharaStatus::ARCHER;
  CheckSelectMark();
  DressSample();
  DoDanceRandom();
}

void CLauncherScript::OnClick_Shield() {
  if (!SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD)) {
    GameUtility::Boyon(m_notOpenPopUp_shield, kPopSeconds, kPopRate, 0.0f, 0.0f, 1.0f);
    return;
  }
  s_selectingType = CCharaStatus::SHIELD;
  CheckSelectMark();
  DressSample();
  DoDanceRandom();
}

void CLauncherScript::StartOpenSoldierAnim() {
  engine::TweenSystem* tweens = TweensOf(GetScene());
  engine::Object* button = m_shieldBtn.TryGet();
  if (!tweens || !button) return;
  button->SetLocalScale(0.0f);
  if (engine::Object* lock = m_notOpenMark_shield.TryGet()) {
    lock->SetActive(true);
    lock->SetLocalScale(1.0f);
    tweens->NewSequence(m_notOpenMark_shield)
        .Append(tweens->Scale(m_notOpenMark_shield, kLockPulseScale, kLockPulseSeconds))
        .Append(tweens->Scale(m_notOpenMark_shield, 1.0f, kLockPulseSeconds))
        .SetLoops(kLockPulses);
    tweens->NewSequence(m_notOpenMark_shield)
        .AppendInterval(kLockTurnDelay)
        .Append(tweens->RotateBy(m_notOpenMark_shield, {0, 0, 360.0f}, kLockTurnSeconds))
        .Join(tweens->Scale(m_notOpenMark_shield, 0.0f, kLockTurnSeconds))
        .AppendCallback([lock = m_notOpenMark_shield] { if (lock) lock->SetActive(false); })
        .AppendInterval(kShieldPopDelay)
        .AppendCallback([shield = m_shieldBtn] { GameUtility::Boyon(shield, kShieldPopSeconds, kShieldPopRate, 0.0f, 0.0f, 1.0f); });
  } else {
    GameUtility::Boyon(m_shieldBtn, kShieldPopSeconds, kShieldPopRate, 0.0f, kLockTurnDelay + kLockTurnSeconds + kShieldPopDelay, 1.0f);
  }
}

// ---- the dance

void CLauncherScript::DoDanceRandom() {
  m_danceSeq.Kill();
  CCharaController* chara = m_charaCon.TryGet();
  engine::Animator* animator = chara ? chara->GetAnimator() : nullptr;
  engine::TweenSystem* tweens = TweensOf(GetScene());
  if (!animator || !tweens) return;
  const engine::Ref<engine::Animator> anim(*animator);
  const engine::Ref<CCharaController> owner = m_charaCon;
  m_danceSeq = tweens->NewSequence(m_sampleCharaObj);
  m_danceSeq
      .AppendCallback([anim] {
        if (!anim) return;
        for (const char* motion : chara_anim::kBools) anim->SetBool(motion, false);
        anim->SetBool(chara_anim::kDanceMode, true);
      })
      .AppendInterval(kDanceStepSeconds)
      .AppendCallback([anim, owner, tweens, self = engine::Ref<CLauncherScript>(*this)] {
        if (!anim || !owner) {
          if (self) self->m_danceSeq.Kill();
          return;
        }
        engine::RandomStream& random = CGameManager::LookRandom();
        anim->SetInteger(chara_anim::kDancePattern, random.Range(0, kDancePatterns));
        if (random.Range(0, kSpinOneIn) == 0 && owner->m_inModel)
          tweens->RotateBy(owner->m_inModel, {0, 360.0f, 0}, kSpinSeconds);
      })
      .SetLoops(engine::kInfiniteLoops);
}

// ---- the princess buttons

void CLauncherScript::ShowHimeBtn() {
  if (!SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::BOW_TUTORIAL_DONE)) {
    SetShown(m_himeTalkBtnObj, false);
    SetShown(m_himeRetryBtn, false);
    return;
  }
  if (SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::HIME_TALK_DONE) || CSaveData::GetMasterData(MASTER_DATA_KEY::SHOW_HIME_TOKKUN) != 1) {
    SetShown(m_himeTalkBtnObj, false);
    if (CGameManager* root = CGameManager::instance) root->StartRoutine(ShowCMBtnCol());
    return;
  }
  SetShown(m_himeTalkBtnObj, true);
  SetShown(m_himeRetryBtn, false);
}

engine::Routine CLauncherScript::ShowCMBtnCol() {
  const engine::Ref<CLauncherScript> self(*this);
  while (!AdsManager::s_rewardVideo) co_await engine::NextFrame();
  if (self && self->GetObject().ActiveInHierarchy()) SetShown(self->m_himeRetryBtn, true);
}

}  // namespace game
