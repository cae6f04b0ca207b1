// The bots' names and weapons. Names come in three tables by level, each opening with a block in
// Japanese script that is left out at night; a name's key is unique across the tables.
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/app/HostAccess.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CCpuAI.h"
#include "game/net/CNetConnectManager.h"

namespace game {
namespace {

using W = CWeaponInfoManager;

// Index 5 has key 5 in the first table, 105 in the second and 1005 in the third. Keys stay unique
// only while the first table has at most 100 names and the second at most 900.
constexpr int kKeyA = 100, kKeyS = 1000;  // added to an index to make a key unique
constexpr int kMaxNameDraws = 20;
constexpr int kNightFromHour = 1, kNightToHour = 8;  // 01:00 to 08:59: Latin names only
constexpr int kTopLevel = 4;                          // the level of the second table
constexpr int kFriendRoomCreated = 2, kFriendRoomJoined = 3;
constexpr int kSpecialLevelsTo = 5;  // up to here a special weapon's level is twice the bot's
constexpr int kWeaponLevelPerBotLevel = 2;
constexpr int kWeaponLevelAbove = 1;

// A table by level, its Latin block's start and its key offset.
struct NameTable {
  const char* const* names;
  int count;
  int latinFrom;
  int keyOffset;
};

// Levels above 4 use the third table, 4 itself the second, and everything lower, negative levels
// included, the first.
NameTable TableFor(int aiLevel) {
  if (aiLevel > kTopLevel) return {CCpuAI::NAME_AI_ARR_S.data(), CCpuAI::kNameCountS, CCpuAI::kLatinFromS, kKeyS};
  if (aiLevel == kTopLevel) return {CCpuAI::NAME_AI_ARR_A.data(), CCpuAI::kNameCountA, CCpuAI::kLatinFromA, kKeyA};
  return {CCpuAI::NAME_AI_ARR.data(), CCpuAI::kNameCount, CCpuAI::kLatinFrom, 0};
}

bool IsFriendRoom() {
  const int mode = CNetConnectManager::s_selectGameMode;
  return mode == kFriendRoomCreated || mode == kFriendRoomJoined;
}

}  // namespace

// The list has to fill kNameCount exactly: with fewer strings it still compiles, but the last
// entries are null pointers. A name added to the Japanese block also moves kLatinFrom.
const std::array<const char*, CCpuAI::kNameCount> CCpuAI::NAME_AI_ARR = {
    // Japanese script
    "たろすけ", "ゆずぽん", "みかんの木", "こてつ", "ぴよまる", "しらたま", "くろねこ", "あおぞら", "もちこ", "ハヤテ",
    "ソラマメ", "ぽんず", "きなこ", "ツバメ", "かざぐるま", "ねぎま", "ユキノシタ", "こむぎ", "トビウオ", "わかば",
    "まめだいふく", "ヤマネ", "おにぎり", "ひなた", "カワセミ", "すずらん", "ちくわ", "ホタル", "もみじ", "サクラエビ",
    "つくし", "のりたま", "ミズキ", "かぼす", "イナズマ", "うさぎ", "ドングリ", "はるまき", "コマチ",
    // Latin letters; the last six share one handle
    "Pebble", "Wren", "Tofu_Kid", "Nimbus", "quill", "Maple7", "Sparrow", "Juniper", "Bolt", "Kettle", "Marlo", "Fennel",
    "Rook", "Tansy", "Pipkin", "Orbit", "Cobble", "lazyfox", "Drizzle", "Bramble", "Hopper", "Nettle", "Saffron",
    "Tumble", "Gusty", "Mossy", "Pinecone", "Ripple", "Clover", "Fidget", "Biscuit", "Puddle", "Hazel", "Sprocket",
    "Thistle", "Arrowkid1", "Arrowkid2", "Arrowkid3", "Arrowkid4", "Arrowkid5", "Arrowkid6",
};

const std::array<const char*, CCpuAI::kNameCountA> CCpuAI::NAME_AI_ARR_A = {
    "はやぶさ", "ゆみとり", "イカヅチ", "つむじかぜ", "オオワシ", "みなもと", "カゲロウ", "しののめ",
    "Falconer", "Stormbow", "Kestrel", "Ironwing", "Sharpeye", "Vantage", "Tempest", "Longshot",
};

const std::array<const char*, CCpuAI::kNameCountS> CCpuAI::NAME_AI_ARR_S = {
    "てんかむそう", "ライジン", "ひゃっぱつ", "オウカ", "ほしよみ", "ムラクモ",
    "Zenith", "Starfall", "Apex_Archer", "Nightbow", "Meteor", "Sovereign", "Skyreach",
};

// Without a clock the hour is 0, which counts as day, so the whole table is open. Before there is
// a root scene the draws come from a static stream that carries on from call to call.
std::string CCpuAI::GetAIName(int aiLevel, int& idx) {
  static engine::RandomStream beforeTheRoot;
  engine::Scene* scene = CGameManager::RootScene();
  engine::Clock* clock = scene ? HostAccess::ClockOf(*scene) : nullptr;
  const int hour = clock ? clock->Now().hour : 0;
  return GetAINameAt(aiLevel, idx, hour, scene ? scene->MatchRandom() : beforeTheRoot);
}

// Reserves the drawn name in s_useNameList and returns its index through idx. The index is drawn
// and reserved in friend rooms too, although the text there is made from the level.
std::string CCpuAI::GetAINameAt(int aiLevel, int& idx, int localHour, engine::RandomStream& random) {
  const NameTable table = TableFor(aiLevel);
  const bool night = localHour >= kNightFromHour && localHour <= kNightToHour;
  const int from = night ? table.latinFrom : 0;
  // insert reports false for a key already in use, which leads to another draw. After 20 draws the
  // last index stands even if taken, so the loop ends when a table is used up, at the price of a
  // repeated name.
  for (int draw = 1; draw <= kMaxNameDraws; ++draw) {
    idx = random.Range(from, table.count);
    if (s_useNameList.insert(idx + table.keyOffset).second) break;
    engine::log::Info("bot name taken, drawing again: " + std::string(table.names[idx]));
  }
  return GetAINameByIdx(aiLevel, idx);
}

std::string CCpuAI::GetAINameByIdx(int aiLevel, int idx) {
  // This comes before the range check, so in a friend room idx plays no part: level 2 gives
  // "Bot_Lv.3" whatever the index.
  if (IsFriendRoom()) return "Bot_Lv." + std::to_string(aiLevel + 1);
  const NameTable table = TableFor(aiLevel);
  if (idx < 0 || idx >= table.count) {
    engine::log::Error("no bot name at " + std::to_string(idx) + " for level " + std::to_string(aiLevel));
    return {};
  }
  return table.names[idx];
}

int CCpuAI::NameCount(int aiLevel) { return TableFor(aiLevel).count; }

// A bot of level 0 or below gets the normal weapon at level 0 and uses up no random number.
std::pair<W::TYPE_WEAPON, int> CCpuAI::GetWeaponTypeAndLevelRandom(int soldierType, int aiLevel, engine::RandomStream& random) {
  const bool shield = soldierType == CCharaStatus::SHIELD;
  if (aiLevel <= 0) return {shield ? W::SHIELD_NORMAL : W::ARROW_NORMAL, 0};
  // Range leaves out its upper bound, hence the + 1 to include the last type. The draw covers
  // every enum value between the two ends, so a type inserted there can be handed to bots.
  const auto type = shield ? static_cast<W::TYPE_WEAPON>(random.Range(W::SHIELD_HIGH_GURD_SHIELD, W::SHIELD_REFLECTION_SHIELD + 1))
                           : static_cast<W::TYPE_WEAPON>(random.Range(W::ARROW_BIG_BOW, W::ARROW_STEP_BOW + 1));
  // Bot level 3 gives weapon level 6 and 5 gives 10; from 6 on it is 1.
  const int level = aiLevel <= kSpecialLevelsTo ? kWeaponLevelPerBotLevel * aiLevel : kWeaponLevelAbove;
  return {type, level};
}

}  // namespace game
