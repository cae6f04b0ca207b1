#pragma once
// Games on one in-process room service: each its own scene, root and session, all stepped a
// frame at a time on one fake clock. The match is stood in for by hooks that write down what
// the net layer hands over.
#include <memory>
#include <string>
#include <vector>

#include "engine/resource/Templates.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/net/CLogin.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/CNormalClientManager.h"
#include "game/net/NetAccess.h"
#include "game/net/NetBattleHooks.h"
#include "rooms/client/InProcessService.h"
#include "game/support/PlayerDataTest.h"

namespace testsupport {

// Writes down what reaches the match, as short words.
struct HeardHooks : game::NetBattleHooks {
  std::vector<std::string> heard;
  void Say(const std::string& what, int id) { heard.push_back(what + " " + std::to_string(id)); }
  void Attack(game::CCharaController& c, const game::AttackInfo&) override { Say("attack", c.m_myId); }
  void ReflectArrow(game::CCharaController& c, const game::AttackInfo&) override { Say("reflect", c.m_myId); }
  void SuperAttack(game::CCharaController& c, const game::AttackInfo&) override { Say("super", c.m_myId); }
  void LastAttack(game::CCharaController& c, const game::LastAttackInfo&) override { Say("last", c.m_myId); }
  void Damaged(game::CCharaController& c, const game::DamagedInfo& d) override { Say("damage", c.m_myId); }
  void StaminaOut(game::CCharaController& c, int ghost) override { Say("tired", c.m_myId); }
  void DestroyShield(game::CCharaController& c) override { Say("shield broke", c.m_myId); }
  void RenewShield(game::CCharaController& c) override { Say("shield renewed", c.m_myId); }
  void ArrowHold(game::CCharaController& c) override { Say("hold", c.m_myId); }
  void CheerReceived(const game::OuenInfo& o) override { Say("cheer from", o.id); }
  void EndGame(int winTeam) override { Say("end", winTeam); }
  void GhostReborn(int id) override { Say("reborn", id); }
  void FriendRoomMessage(const std::string& name, int textId) override { heard.push_back(name + " " + std::to_string(textId)); }
  bool QuickMessagesShown() const override { return true; }
  void QuickMessageReceived(int senderId, int messageId) override { Say("stamp " + std::to_string(messageId) + " from", senderId); }
  void MatchInit(game::CGameManager&) override {}  // the tests drive the match's states by hand
};

struct Game {
  explicit Game(rooms::client::InProcessService& service) : service(service) {
    for (const char* name : {"Player", "Player_Shield"})
      templates.Register(name, [name] {
        auto tree = engine::Object::MakeDetached(name);
        tree->Add<game::CCharaStatus>();
        tree->Add<game::CCharaController>();
        tree->Add<game::CCharaSoldier_archer>();
        return tree;
      });
    // Ghosts as bare objects: the room makes one a player and one a bot when the match has them.
    for (const char* name : {game::YureiManager::kTemplate, game::YureiManager::kBotTemplate})
      templates.Register(name, [name] {
        auto tree = engine::Object::MakeDetached(name);
        tree->Add<game::CYurei>();
        if (std::string_view(name) == game::YureiManager::kBotTemplate) tree->Add<game::CYurei_CPU>();
        return tree;
      });
  }
  ~Game() { game::CGameManager::instance = nullptr; }

  bool Wire() {
    scene.SetService(&templates);
    scene.SetService(&session);
    scene.SetService<game::NetBattleHooks>(&hooks);
    opener.open = [this](int64_t now) { return service.Connect(now); };
    scene.SetService(&opener);
    return true;
  }

  // A character of the match on this device.
  game::CCharaController& AddChara(short id, uint8_t team, bool mine, bool bot = false) {
    engine::Object& obj = scene.CreateObject("Chara" + std::to_string(id));
    auto& status = obj.Add<game::CCharaStatus>();
    status.m_team = team;
    auto& chara = obj.Add<game::CCharaController>();
    chara.m_myId = id;
    chara.m_isMine = mine;
    chara.m_isAI = bot;
    manager.m_charaObjList.push_back(chara);
    return chara;
  }

  engine::Scene scene{3};
  engine::TweenSystem tweens{scene};
  engine::Templates templates{scene};
  HeardHooks hooks;
  game::NetLinkOpener opener;
  rooms::replica::RoomSession session{{.scene = &scene, .templates = &templates}};
  rooms::client::InProcessService& service;
  // The services go in before the root's components are made, which look for them.
  bool wired = Wire();
  engine::Object& root = scene.CreateObject("GameRoot");
  game::CGameManager& manager = root.Add<game::CGameManager>();
  game::CNetworkActionManager& actions = root.Add<game::CNetworkActionManager>();
  game::CMasterClientManager& master = root.Add<game::CMasterClientManager>();
  game::CNormalClientManager& normal = root.Add<game::CNormalClientManager>();
  game::CNetConnectManager& connect = root.Add<game::CNetConnectManager>();
  game::CLogin& login = root.Add<game::CLogin>();
};

class NetPlayTest : public PlayerDataTest {
 protected:
  void TearDown() override {
    games.clear();
    PlayerDataTest::TearDown();
  }

  Game& AddGame() {
    games.push_back(std::make_unique<Game>(service));
    return *games.back();
  }
  // Frames of 1/60 s everywhere: the network step, then the scene's frame.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      now += 1000.0 / 60.0;
      for (auto& g : games) {
        g->session.Dispatch(static_cast<int64_t>(now));
        g->scene.RunFrame();
      }
    }
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Games in one friend room by name, the first its master; each still in the waiting state.
  void RoomOf(size_t count, const std::string& name = "hall") {
    for (size_t i = 0; i < count; ++i) {
      Game& g = AddGame();
      g.session.Connect(service.Connect(static_cast<int64_t>(now)));
      Step();
      if (i == 0) g.session.CreateRoom({.name = name});
      else g.session.JoinRoom(name);
      Step(2);
    }
  }
  Game& G(size_t i) { return *games.at(i); }

  rooms::client::InProcessService service;
  std::vector<std::unique_ptr<Game>> games;
  double now = 0;
};

}  // namespace testsupport
