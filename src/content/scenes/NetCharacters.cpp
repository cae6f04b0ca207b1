#include "content/scenes/NetCharacters.h"

#include <string>

#include "content/models/GhostModels.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CCharaStatus.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/CNormalClientManager.h"

namespace content {
namespace {

// The tree a character starts as: its status, its soldier and its controller. The room entry
// dresses the own one from the save and sets its soldier and weapon.
std::unique_ptr<engine::Object> NetCharacter(const std::string& name) {
  auto tree = engine::Object::MakeDetached(name);
  tree->Add<game::CCharaStatus>();
  tree->Add<game::CCharaSoldier_archer>();
  tree->Add<game::CCharaController>();
  return tree;
}

}  // namespace

void RegisterNetCharacters(engine::Templates& templates, const game::CLogin& login) {
  for (const std::string* name : {&login.playerPrefab, &login.playerPrefab_Shield, &login.playerPrefab_cpu,
                                  &login.playerPrefab_Shield_cpu})
    templates.Register(*name, [name = *name] { return NetCharacter(name); });
  models::RegisterGhosts(templates);
}

void AddNetPlay(engine::Object& root, engine::Templates* templates) {
  if (!root.Get<game::CNetworkActionManager>()) root.Add<game::CNetworkActionManager>();
  root.Add<game::CMasterClientManager>();
  root.Add<game::CNormalClientManager>();
  root.Add<game::CNetConnectManager>();
  auto& login = root.Add<game::CLogin>();
  if (templates) RegisterNetCharacters(*templates, login);
}

}  // namespace content
