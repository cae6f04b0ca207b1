#pragma once
// A match on one device for the battle's tests: the root with its pool, landing registry, received-action
// queues, the match's hooks and control buttons; plain arrows with a collider at the point; archers standing on a
// flat arena at scale 1, with a body collider each. Time runs in frames of 1/60 s.
#include "engine/contact/BoxCollider.h"
#include "engine/contact/ContactSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/MatchHooks.h"
#include "game/battle/BattleCalls.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/data/CSaveData.h"
#include "game/data/MasterData.h"
#include "game/net/CNetworkActionManager.h"
#include "game/support/AppTest.h"

namespace testsupport {

// The local loop-back, seen through calls a test can change.
class Forwarding : public game::BattleCalls {
 public:
  void SendStartAttack(const game::AttackInfo& info) override { local_.SendStartAttack(info); }
  void SendStartSuperAttack(const game::AttackInfo& info) override { local_.SendStartSuperAttack(info); }
  void SendDamaged(const game::DamagedInfo& info) override { local_.SendDamaged(info); }
  void SendStaminaOut(const game::StaminaOutInfo& info) override { local_.SendStaminaOut(info); }
  void SendYureiPower(const game::YureiPowerInfo& info) override { local_.SendYureiPower(info); }
  void SendArrowHold(int id) override { local_.SendArrowHold(id); }
  void SendOuen(const game::OuenInfo& info) override { local_.SendOuen(info); }
  void SendRebornYurei(int id) override { local_.SendRebornYurei(id); }
  void SendDestroyShield(int id) override { local_.SendDestroyShield(id); }
  void SendRenewShield(int id) override { local_.SendRenewShield(id); }
  void SendStartYureiAttack(const game::YureiAttackInfo& info) override { local_.SendStartYureiAttack(info); }

 private:
  game::LocalBattleCalls local_;
};

// A device in the room that is not its master.
class NotMaster final : public Forwarding {
 public:
  bool IsRoomMaster() const override { return false; }
};

class BattleTest : public AppTest {
 protected:
  using W = game::CWeaponInfoManager;
  using Chara = game::CCharaController;

  static constexpr float kArenaEnd = 8.89f;

  BattleTest() {
    game::CSaveData::s_masterData.assign(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end());
    // As the weapon table sets it from the master data.
    W::MAX_TIME_POWER_BOW = static_cast<float>(game::kMasterDataDefaults[static_cast<int>(game::MASTER_DATA_KEY::S2_TIME_MAX_TAME)]) / 100.0f;
    game::CGameManager::s_centerEndPosL = game::CGameManager::s_centerEndPosR = game::CGameManager::CENTER_END_POS;
    for (W::TYPE_WEAPON type : W::TYPE_ARROW_LIST) templates.Register(W::MissileModelPathOf(type), [] { return MakeArrow(); });
    manager.m_objPoolManager = &root.Add<game::CObjectPoolManager>();
    manager.m_arrowCalcManager = &root.Add<game::CArrowCalcManager>();
    queue = &root.Add<game::CNetworkActionManager>();
    root.Add<game::MatchHooks>();
    buttons = &root.Add<game::CCharaCtrlBtn>();
    manager.m_charaObjParent = &arena;
    manager.m_endPosBlick_playAreaL = &Marker("PlayAreaL", -kArenaEnd);
    manager.m_endPosBlick_playAreaR = &Marker("PlayAreaR", kArenaEnd);
    manager.m_pillerStart = &Marker("PillarStart", -kArenaEnd);
    manager.m_pillerEnd = &Marker("PillarEnd", kArenaEnd);
    manager.m_gameState = game::CGameManager::STATE_GAME::IN_GAME;
  }
  ~BattleTest() override { game::CSaveData::s_masterData.clear(); }

  static std::unique_ptr<engine::Object> MakeArrow() {
    auto arrow = engine::Object::MakeDetached("Arrow");
    arrow->SetTag(game::CArrow::kTag);
    arrow->Add<engine::BoxCollider>(glm::vec3(0.16f, 0.3f, 0.16f), glm::vec3(0, 0.4f, 0)).SetEnabled(false);
    arrow->CreateChild(game::CArrow::kTrailName);
    arrow->Add<game::CArrow>();
    return arrow;
  }

  engine::Object& Marker(const char* name, float x) {
    engine::Object& o = arena.CreateChild(name);
    o.SetLocalPosition({x, 0, 0});
    return o;
  }

  // An archer of the team at x; the own character unless it is a bot.
  Chara& MakeArcher(int team, float x, W::TYPE_WEAPON bow = W::ARROW_NORMAL, bool bot = false, int level = 5) {
    engine::Object& o = arena.CreateChild("Archer" + std::to_string(nextId));
    o.SetLocalPosition({x, 0, 0});
    auto& status = o.Add<game::CCharaStatus>();
    status.Reset();
    status.m_team = static_cast<uint8_t>(team);
    status.SetWeaponType(bow, level);
    auto& archer = o.Add<game::CCharaSoldier_archer>();
    Chara& chara = o.Add<Chara>();
    archer.Init();
    chara.SetStaminaRate();
    chara.m_myId = static_cast<short>(nextId++);
    chara.m_isAI = bot;
    chara.m_ctrlBtn = buttons;
    return Enlist(chara);
  }

  // Gives a character the body arrows hit, faces it at the other team and puts it on the match's list.
  Chara& Enlist(Chara& chara) {
    engine::Object& body = chara.GetObject().CreateChild("Body");
    body.Add<engine::BoxCollider>(glm::vec3(0.7f, 1.6f, 0.6f), glm::vec3(0, 0.8f, 0));
    body.Add<engine::ContactRelay>(engine::Ref<engine::ContactListener>(&chara));
    chara.TurnForEnemy();
    manager.m_charaObjList.push_back(&chara);
    return chara;
  }

  // Holds the control buttons as bits: 1 left, 2 right.
  void Hold(int bits) { buttons->m_btnInfo = bits; }
  static game::CArrow* ArrowOf(engine::Object* o) { return o ? o->Get<game::CArrow>() : nullptr; }

  engine::ContactSystem contacts{scene};
  engine::Object& arena = scene.CreateObject("Arena");
  game::CNetworkActionManager* queue = nullptr;
  game::CCharaCtrlBtn* buttons = nullptr;
  int nextId = 1;
};

}  // namespace testsupport
