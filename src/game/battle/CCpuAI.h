#pragma once
// The bot brain: the component of a bot character that plays it. Each fixed step on the room
// master it may dodge an arrow about to land on it, keeps off the limits of its half, and at
// intervals set by its level applies its next action and draws the one after by weighted chance.
// It writes the same input field the control buttons write for a player, so the controller
// treats bots and players alike. A dead bot cheers for its team.
//
// The bots' names, weapons and the memory of their ratings and streaks are here too, as statics
// (BotRoster.cpp); the step, the dodge and the limits are in CCpuAI.cpp.
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/data/CWeaponInfoManager.h"

namespace game {

class CCharaController;

class CCpuAI : public engine::Component {
 public:
  enum AI_ACTION : int { MOVE_RIGHT = 0, MOVE_LEFT = 1, STOP_ATTACK = 2, SUPER_ATTACK = 3, HOLD = 4, NUM = 5 };

  static constexpr float kArrowCheckSeconds = 0.1f;  // between two looks at the landing registry
  static constexpr float kDodgeLookAhead = 0.6f;     // arrows landing within this many seconds
  static constexpr float kDodgeReach = 0.95f;        // and within this x of the bot
  static constexpr float kDodgeSeconds = 0.6f;       // no decision while a dodge runs
  static constexpr float kCheerSeconds = 1.0f;
  static constexpr int kCheerPower = 20;
  static constexpr int kSuperFlight = 20;  // tenths of a second, as the super button sends it
  static constexpr float kDecideAtOnce = 999.0f;

  // A bot's rating and win streak, remembered by display name while the app runs.
  struct Cpu_info {
    int m_rate = 0;
    int m_streakWinNum = 0;
  };

  static constexpr int kNameCount = 80, kNameCountA = 16, kNameCountS = 13;
  // Where each table's Latin-letter names start: the entries before are in Japanese script.
  static constexpr int kLatinFrom = 39, kLatinFromA = 8, kLatinFromS = 6;
  static const std::array<const char*, kNameCount> NAME_AI_ARR;      // levels 0 to 3
  static const std::array<const char*, kNameCountA> NAME_AI_ARR_A;   // level 4
  static const std::array<const char*, kNameCountS> NAME_AI_ARR_S;   // level 5 and above
  static inline std::set<int> s_useNameList;                          // name keys taken this match
  static inline std::map<std::string, Cpu_info> s_cpuInfoDic;
  static inline bool debug_ai_notMove = false;  // a developer switch: bots stand still

  // ---- names, weapons
  // Draws a name not yet taken this match for a new bot of the level, from the match stream and
  // at the device's hour; gives the index in its table.
  static std::string GetAIName(int aiLevel, int& idx);
  static std::string GetAINameAt(int aiLevel, int& idx, int localHour, engine::RandomStream& random);
  // The display name of a table entry; "Bot_Lv." and level + 1 in the friend rooms.
  static std::string GetAINameByIdx(int aiLevel, int idx);
  // How many names the table of that level holds.
  static int NameCount(int aiLevel);
  static void ResetUseNameList() { s_useNameList.clear(); }
  // {weapon type, weapon level} for a new bot.
  static std::pair<CWeaponInfoManager::TYPE_WEAPON, int> GetWeaponTypeAndLevelRandom(int soldierType, int aiLevel,
                                                                                      engine::RandomStream& random);

  // ---- the brain
  void SetLevel(int level);
  int GetLevel() const { return m_aiLevel; }
  AI_ACTION GetAIAction() const { return m_aiAction; }
  // Sends the super attack when it can fire; true when it sent.
  bool SuperAttackIf();
  // Turns the bot away from a limit of its half it stands at; true when it set an action.
  bool MoveFromWall();
  // The bot stands at a limit and the action it is carrying out runs further into it.
  bool IsTouchWall() const;
  // Looks for an arrow about to land on the bot and picks a way out; true when it dodges.
  bool CheckArrowAndOverrideAction();
  void TestMove() { debug_ai_canMove = !debug_ai_canMove; }

  engine::Ref<CCharaController> m_charaCon;
  int m_aiLevel = -1;
  AI_ACTION m_aiAction = NUM;     // applied at the next decision, or at once by a dodge
  AI_ACTION m_oldAiAction = NUM;  // the one applied last: what the character is doing
  float m_cnt = 0.0f;
  float m_timeMargine = 0.0f;
  int m_avoidProv = 0;
  float m_avoidTime = 0.0f;
  float m_avoidTimeCnt = 0.0f;
  float m_ouenTimeCnt = 0.0f;
  bool debug_ai_canMove = false;
  // A super attack went out and its echo has not yet emptied the gauge.
  bool m_superSent = false;

 protected:
  void OnCreate() override;
  void OnFixedStep() override;

 private:
  engine::RandomStream& Random();
  void SetLevelTuning(int level);
  void CheerStep(float dt);
  // Puts m_aiAction on the character; gives the action applied.
  AI_ACTION ApplyAction();
  void DrawNextAction(AI_ACTION applied);
  AI_ACTION RandomRun();

  std::vector<CArrowCalcManager::ArrowInfo> m_arrowsComing;  // the last look's, kept for its storage
};

}  // namespace game
