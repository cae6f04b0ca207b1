/*
 * Holds the constant table of remote calls, with a value range for the numbers they carry, and
 * answers which row fits a call and who owns a character. The codec's CheckCall finds the row
 * through FindCall and then checks each argument against that row's rules. The range arrays are
 * positional, so their order is the order of the numbers on the wire. Sender, target and queued
 * are only recorded here; nothing in these functions enforces them.
 */
#include "rooms/protocol/Calls.h"

#include <algorithm>

namespace rooms::protocol {
namespace {

using T = ArgType;

// Value ranges of the game's wire numbers.
constexpr ValueRange kCharacterId{.lo = 1, .hi = kMaxActor, .lo2 = kFirstBotId, .hi2 = 6999};
// Two spans, so -1 passes and 0 does not. The top follows from the bot id formula: level 5 gives
// 1000 x (5 + 1) = 6000 plus a name index, which ends at 6999. Unlike kCharacterId, this range has
// no gap between 255 and 1000.
constexpr ValueRange kGhostOrNone{.lo = -1, .hi = -1, .lo2 = 1, .hi2 = 6999};
// Human actor numbers only; bot ids start at 1000 and fall outside.
constexpr ValueRange kActor{.lo = 1, .hi = kMaxActor};
constexpr ValueRange kFlag{.lo = 0, .hi = 1};
constexpr ValueRange kTeam{.lo = 0, .hi = 1};
constexpr ValueRange kTeamOrDraw{.lo = -1, .hi = 1};
constexpr ValueRange kGameMode{.lo = 0, .hi = 3};
constexpr ValueRange kPercent{.lo = 0, .hi = 100};
constexpr ValueRange kWinRate{.lo = -1, .hi = 100};
constexpr ValueRange kCount{.lo = 0, .hi = 64};
// Names only the lower bound, leaving the upper one to ValueRange's default.
constexpr ValueRange kNonNegative{.lo = 0};
// Stops one short of the largest int32, so 2147483647 is refused.
constexpr ValueRange kUniqueId{.lo = 0, .hi = 2147483646};
// In local units this is -1000 to 1000; an x of 12.5 travels as 12500.
constexpr ValueRange kPosition{.lo = -1000000, .hi = 1000000};  // local x times 1000
constexpr ValueRange kFlightTenths{.lo = 0, .hi = 255};
constexpr ValueRange kWeaponType{.lo = 0, .hi = 6};              // four bows, three shields
constexpr ValueRange kWeaponLevel{.lo = 0, .hi = 10};
constexpr ValueRange kAdditional{.lo = 0, .hi = 9999};           // charge, 777, 9998, 9999
constexpr ValueRange kLastAttackId{.lo = 0, .hi = 9999};
constexpr ValueRange kDamage{.lo = 0, .hi = 100};
constexpr ValueRange kHitPoints{.lo = 0, .hi = 100};
constexpr ValueRange kSoldierType{.lo = 0, .hi = 1};
constexpr ValueRange kAiLevel{.lo = -1, .hi = 5};                // -1 for a human
constexpr ValueRange kBody{.lo = 0, .hi = 236};
constexpr ValueRange kHead{.lo = 0, .hi = 256};
constexpr ValueRange kAccessory{.lo = -1, .hi = 178};
// Two spans with a hole between them: 79 and 1000 pass, while 80 to 999 are refused.
constexpr ValueRange kCap{.lo = -1, .hi = 79, .lo2 = 1000, .hi2 = 1053};
constexpr ValueRange kMessageId{.lo = 0, .hi = 999};

constexpr uint16_t kMaxTeamList = 32;
constexpr uint16_t kMaxScoreRows = 20;
constexpr uint16_t kMaxScoreNames = 32;
constexpr uint8_t kNameChars = 16;

// One range per array position: {2, 50, 1, 0, 1} fits, while 101 in the second place is out of
// range.
constexpr ValueRange kRoomSettings[] = {kGameMode, kPercent, kFlag, kFlag, kFlag};
constexpr ValueRange kPlayerNum[] = {kCount, kCount};
constexpr ValueRange kEndGame[] = {kTeamOrDraw};
// Four numbers make one scoreboard row, so two rows travel as eight numbers with the unique ids at
// positions 0 and 4.
constexpr ValueRange kScoreRow[] = {kUniqueId, kNonNegative, kNonNegative, kWinRate};
// Thirteen numbers. The empty braces at positions 2 and 8 keep ValueRange's defaults, and removing
// one would shift every later range onto the wrong number.
constexpr ValueRange kStatus[] = {kCharacterId, kSoldierType, {},        kAiLevel,     kBody,
                                  kHead,        kAccessory,   kCap,      {},           kUniqueId,
                                  kNonNegative, kWeaponType,  kWeaponLevel};
constexpr ValueRange kAttack[] = {kCharacterId, kFlightTenths, kPosition,    kFlag,
                                  kWeaponType,  kAdditional,   kWeaponLevel, kFlag};
// Position comes before flight here, the reverse of kAttack and kLastAttack. With the two swapped,
// an x of 12500 would be tested against 0 to 255 and refused.
constexpr ValueRange kSuperAttack[] = {kCharacterId, kPosition, kFlightTenths, kWeaponType, kAdditional, kWeaponLevel};
constexpr ValueRange kLastAttack[] = {kCharacterId, kFlightTenths, kPosition, kLastAttackId, kWeaponLevel};
// The hit character leads and the attacker comes last, so the default owner reference names the
// one who was hit. Shorts are wide enough, since ids end at 6999.
constexpr ValueRange kDamaged[] = {kCharacterId, kDamage, kHitPoints, kCharacterId};
constexpr ValueRange kStaminaOut[] = {kCharacterId, kGhostOrNone};
constexpr ValueRange kGhostPower[] = {kCharacterId, kCharacterId};
// The team comes first, which is why the cheer's row points its owner at element 1.
constexpr ValueRange kCheer[] = {kTeam, kCharacterId, kFlag};
// Needs an int array, because a position of up to 1000000 does not fit a short.
constexpr ValueRange kGhostDive[] = {kCharacterId, kPosition};
constexpr ValueRange kTextMsg[] = {kCharacterId, kMessageId};

// A row that leaves fields out takes CallEntry's defaults: target All, not queued, and the owner
// in the first value of the first argument. Name and argument types together must be unique, since
// FindCall returns the first match.
constexpr CallEntry kCalls[] = {
    // The room master's match control.
    {.name = "ReceiveTimeData", .args = {Scalar(T::Byte)}, .sender = Sender::Master,
     .about = "remaining match time in whole seconds"},
    {.name = "ReceiveRoomPlayerNumOK", .args = {Fixed(T::IntArray, kRoomSettings)}, .sender = Sender::Master,
     .about = "room settings: mode, chance-battle rate, ghosts, classic rule, no-helmet rule"},
    {.name = "ReceiveRoomPlayerNumOK", .args = {}, .sender = Sender::Master, .about = "room settings received"},
    {.name = "ReceivePlayerNum", .args = {Fixed(T::ByteArray, kPlayerNum)}, .sender = Sender::Master,
     .target = Target::Others, .about = "players and bots of the match"},
    {.name = "ReceiveTeamMemberIdList", .args = {List(T::IntArray, kCharacterId, kMaxTeamList)},
     .sender = Sender::Master, .about = "character ids in team order"},
    {.name = "ReceiveStartGame", .args = {}, .sender = Sender::Master, .about = "the match starts"},
    {.name = "ReceiveEndGame", .args = {Fixed(T::IntArray, kEndGame)}, .sender = Sender::Master,
     .about = "winning team, or -1 for a draw"},
    {.name = "ReceiveFriendBattlePlayerInfo", .args = {Rows(T::IntArray, kScoreRow, kMaxScoreRows)},
     .sender = Sender::Master, .target = Target::Others,
     .about = "scoreboard rows: unique id, wins, losses, win percentage or -1"},
    {.name = "ReceiveFriendBattlePlayerName", .args = {Texts(kMaxScoreNames, kNameChars)},
     .sender = Sender::Master, .target = Target::Others, .about = "scoreboard names in scoreboard order"},
    // Any client, for its own character; the master also for the bots.
    {.name = "ReceiveStatusData", .args = {Fixed(T::IntArray, kStatus)}, .sender = Sender::Owner,
     .about = "a character's status: id, soldier, 200, AI level, body, head, accessory, cap, rating, "
              "unique id, streak, weapon, level"},
    {.name = "ReceiveStartAttack", .args = {Fixed(T::IntArray, kAttack)}, .sender = Sender::Owner, .queued = true,
     .about = "a shot: id, flight, x, hold, weapon, additional value, level, to the right"},
    {.name = "ReceiveStartSuperAttack", .args = {Fixed(T::IntArray, kSuperAttack)}, .sender = Sender::Owner,
     .queued = true, .about = "a super attack: id, x, flight, weapon, additional value, level"},
    {.name = "ReceiveStartLastAttack", .args = {Fixed(T::IntArray, kLastAttack)}, .sender = Sender::Owner,
     .queued = true, .about = "a last attack: id, flight, x, last-attack id, level"},
    {.name = "ReceiveArrowHold", .args = {Scalar(T::Short, kCharacterId)}, .sender = Sender::Owner, .queued = true,
     .about = "the character holds to aim"},
    {.name = "ReceiveDamaged", .args = {Fixed(T::ShortArray, kDamaged)}, .sender = Sender::Owner, .queued = true,
     .about = "a hit, sent by the owner of the hit character: id, damage, remaining HP, attacker"},
    {.name = "ReceiveStaminaOut", .args = {Fixed(T::ShortArray, kStaminaOut)}, .sender = Sender::Owner,
     .queued = true, .about = "the character is tired: id, ghost that caused it or -1"},
    {.name = "ReceiveYureiPower", .args = {Fixed(T::ShortArray, kGhostPower)}, .sender = Sender::Owner,
     .queued = true, .about = "a red ghost gave the character power: id, the ghost's id"},
    {.name = "ReceiveDestroyShield", .args = {Scalar(T::Short, kCharacterId)}, .sender = Sender::Owner,
     .queued = true, .about = "the shield broke"},
    {.name = "ReceiveRenewShield", .args = {Scalar(T::Short, kCharacterId)}, .sender = Sender::Owner,
     .queued = true, .about = "the shield is repaired"},
    {.name = "ReceiveSendOuen", .args = {Fixed(T::ShortArray, kCheer)}, .sender = Sender::Owner,
     .owner = {.arg = 0, .element = 1}, .queued = true, .about = "a cheer: team, sender, sender is a bot"},
    {.name = "ReceiveStartYureiAttack", .args = {Fixed(T::IntArray, kGhostDive)}, .sender = Sender::Owner,
     .queued = true, .about = "a ghost's dive: ghost id, x"},
    {.name = "ReceiveRebornYurei", .args = {Scalar(T::Short, kCharacterId)}, .sender = Sender::Owner,
     .about = "the character's ghost comes back"},
    {.name = "ReceiveTextMsg", .args = {Fixed(T::ShortArray, kTextMsg)}, .sender = Sender::Owner,
     .about = "a quick message: sender, message id"},
    {.name = "ReceiveUniqId", .args = {Scalar(T::Int, kActor), Scalar(T::Int, kUniqueId)}, .sender = Sender::Owner,
     .about = "the sender's actor number and unique id"},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole program.
std::span<const CallEntry> CallTable() { return kCalls; }

// A name match with other types does not end the search, because a later row may share the name.
// ReceiveRoomPlayerNumOK with one int array finds its first row and with no arguments its second;
// with a single int it returns null and nameKnown is true.
const CallEntry* FindCall(std::string_view name, std::span<const ArgType> types, bool* nameKnown) {
  if (nameKnown) *nameKnown = false;
  for (const CallEntry& call : kCalls) {
    if (call.name != name) continue;
    if (nameKnown) *nameKnown = true;
    const auto args = call.args.View();
    // This form of std::equal also compares the lengths, so a call with too few or too many
    // arguments never matches.
    if (std::equal(args.begin(), args.end(), types.begin(), types.end(),
                   [](const ArgRule& arg, ArgType type) { return arg.type == type; }))
      return &call;
  }
  return nullptr;
}

// Bots belong to whoever is master, so id 2003 needs only that flag. A human id must equal the low
// byte of the sender's actor number: actor 7 owns character 7, and being master gives no claim to
// another human's character. Ids from 256 to 999 belong to nobody, and the test above zero stops
// an actor number with a zero low byte from owning character 0.
bool OwnsCharacter(int32_t characterId, int32_t senderActor, bool senderIsMaster) {
  if (characterId >= kFirstBotId) return senderIsMaster;
  return characterId > 0 && characterId == (senderActor & 0xFF);
}

}  // namespace rooms::protocol
