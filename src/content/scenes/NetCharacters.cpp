/*
 * Puts network play on a root object and registers builders for the room's characters and the
 * ghosts. The login component holds the character template names, so it is added before anything
 * is registered. Each builder makes a fresh detached tree when it runs, and a match can later
 * register its fuller characters under the same names.
 */
#include "content/scenes/NetCharacters.h"

#include <string>

#include "content/models/GhostModels.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CCharaStatus.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/CNormalClientManager.h"

namespace content {
namespace {

// The tree a character starts as: its status, its soldier and its controller. The room entry
// dresses the own one from the save and sets its soldier and weapon.
std::unique_ptr<engine::Object> NetCharacter(const std::string& name, bool shield) {
  auto tree = engine::Object::MakeDetached(name);
  auto& status = tree->Add<game::CCharaStatus>();
  tree->Add<game::CCharaSoldier_archer>();
  // A shield character carries both soldier components, the archer one added first.
  if (shield) {
    status.m_charaType = game::CCharaStatus::SHIELDER;
    tree->Add<game::CCharaSoldier_shield>();
  }
  tree->Add<game::CCharaController>();
  return tree;
}

}  // namespace

bool IsShieldTemplate(const game::CLogin& login, const std::string& name) {
  return name == login.playerPrefab_Shield || name == login.playerPrefab_Shield_cpu;
}

void RegisterNetCharacters(engine::Templates& templates, const game::CLogin& login) {
  for (const std::string* name : {&login.playerPrefab, &login.playerPrefab_Shield, &login.playerPrefab_cpu,
                                  &login.playerPrefab_Shield_cpu})
    templates.Register(*name, [name = *name, shield = IsShieldTemplate(login, *name)] { return NetCharacter(name, shield); });
  models::RegisterGhosts(templates);
}

void AddNetPlay(engine::Object& root, engine::Templates* templates) {
  // A match's root already has this from AddFightManagers; the check avoids a second one.
  if (!root.Get<game::CNetworkActionManager>()) root.Add<game::CNetworkActionManager>();
  root.Add<game::CMasterClientManager>();
  root.Add<game::CNormalClientManager>();
  root.Add<game::CNetConnectManager>();
  auto& login = root.Add<game::CLogin>();
  // With null templates the managers are still added, but no character or ghost is registered.
  if (templates) RegisterNetCharacters(*templates, login);
}

}  // namespace content
