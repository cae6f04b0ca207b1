#pragma once
// The ghosts of a match: pairs each ghost object with its character, raises a ghost when its
// character has fallen (and again when its cheer gauge fills), steers the own ghost from the
// control buttons and the bots' ghosts at random on the room master, keeps every ghost's colour
// and starts the dives, which every device plays. Lives on the scene's root.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace game {

class CYurei;
class CCharaController;

// An animation state's hash from its full name (FNV-1a folded to an int); never 0, which is "none".
constexpr int StateHash(std::string_view fullName) {
  uint32_t h = 2166136261u;
  for (const char c : fullName) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(h | 1u);
}

class YureiManager : public engine::Component {
 public:
  // The ghost objects' templates: one a player, made by its device, and one a bot, the room's.
  static constexpr const char* kTemplate = "Yurei";
  static constexpr const char* kBotTemplate = "Yurei_cpu";
  static constexpr float BASE_Y = 1.6f;     // flight height
  static constexpr float kBaseX = 4.15f;    // the team's base point: team 0 at +x, team 1 at -x
  static constexpr float kBaseZ = 3.55f;
  static constexpr float kMovingFrom = 0.6f;  // below this height a ghost idles
  // The ghost models' two animation states.
  static constexpr const char* kAnimIdle = "Base Layer.Idle";
  static constexpr const char* kAnimMoving = "Base Layer.Moving";
  static constexpr int HASH_ANIM_IDLE = StateHash(kAnimIdle);
  static constexpr int HASH_ANIM_MOVING = StateHash(kAnimMoving);
  // A bot ghost's moves and their weights; each lasts 1 to 1.5 s.
  enum Move : int { kFall = 0, kRight = 1, kLeft = 2, kNoMove = -2, kByButtons = -1 };
  static constexpr std::array<int, 3> kBotMoveWeights{40, 30, 30};
  static constexpr float kBotMoveMin = 1.0f, kBotMoveMax = 1.5f;

  float SPEED = 2.0f;      // a blue ghost's steering speed, units a second
  float SPEED_RED = 4.0f;  // a red one's
  int m_yureiGetRed = 50;  // super gauge a red touch gives
  bool m_firstPush = false;  // the own ghost has been steered since it last rose

  static YureiManager* instance();

  // A new match: no ghosts, speeds and the red touch's gift from the master data.
  void Init();
  // Pairs the ghost objects with the characters: bots' ghosts by creation order with the bots by
  // id, the others with the character of the same owner.
  void InitAllYureiId(const std::vector<CYurei*>& ghosts);
  // The living ghost of that character; none when it has none or it is gone.
  CYurei* FindYurei(int id);
  CYurei* MyYurei();
  // The end of a death flight: the ghost grows out of the body.
  void AddYurei(int playerId);
  // The ghost rises from the body and flies to its team's base point.
  void StartYurei(int playerId);
  // The dive, on every device: to x, then down through the arena.
  void StartYureiFallReal(int yureiId, float posX);
  void UpdateYureiMove(CYurei& yurei, int forceAction);
  void StartYureiFall(CYurei& yurei);
  void CheckColor(CYurei& yurei);
  // Starts the state on the shown model unless it is the one last started.
  void PlayAnim(int hash, CYurei& yurei);

  // The own ghost's move from the buttons: kRight, kLeft, kFall once let go after a first press,
  // or kNoMove. A press sets firstPush.
  static int MoveFromButtons(bool right, bool left, bool& firstPush);
  // Where a steered ghost goes: clamped to the arena's ends first, then moved.
  static float SteeredX(float x, float leftEnd, float rightEnd, float step) { return std::clamp(x, leftEnd, rightEnd) + step; }

  const std::vector<engine::Ref<CYurei>>& Ghosts() const { return m_yureiList; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFixedStep() override;

 private:
  void Steer(CYurei& yurei, bool right);
  void StepBotGhost(CYurei& yurei);
  void DropGone();

  std::vector<engine::Ref<CYurei>> m_yureiList;
  engine::Ref<CYurei> m_myYurei;
};

}  // namespace game
