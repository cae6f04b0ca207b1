#pragma once
// The game's own checks of a received call, on top of the protocol's: who may have sent it, and
// whether its values name things this game has. The protocol's ranges are wide and fixed; these
// follow the game's tables, so a value that would index past one is refused where it arrives.
#include <cstdint>
#include <span>

namespace rooms::replica {
class RoomSession;
struct ReceivedCall;
}  // namespace rooms::replica

namespace game {

class CGameManager;

namespace NetReceiveRules {

// Additional values with a meaning of their own beside a power bow's charge.
inline constexpr int kSuperVolley = 777;
inline constexpr int kReflectedShield = 9998;
inline constexpr int kReflectedArrow = 9999;
// A power bow's charge in hundredths of a second, far above any hold the master data allows.
inline constexpr int kMaxCharge = 999;
inline constexpr int kNoPart = -1;
inline constexpr int kHumanAiLevel = -1;
inline constexpr int kMaxBotLevel = 5;

// ---- who sent it
// From the room's master as this device knows it.
bool FromMaster(const rooms::replica::ReceivedCall& call, const rooms::replica::RoomSession& session);
// The sender controls that character: the owner of its network object when this device has it,
// else by the id's own rule (a human's id is its actor's, bots belong to the master).
bool SenderOwns(const rooms::replica::ReceivedCall& call, int charaId, const rooms::replica::RoomSession& session,
                const CGameManager* root);

// ---- what it says
bool WeaponOk(int weaponType, int level);
bool AdditionalValueOk(int value);
// body, head, accessory, cap: each a part of the catalogue (accessory and cap may be none).
bool AvatarOk(std::span<const int32_t, 4> ids);
// A human's record says -1; a bot's its level, which its id carries too, with the index of a
// name of that level's table.
bool AiLevelOk(int charaId, int aiLevel);
// The weapon is one of the soldier's own: a bow for an archer, a shield for a shield soldier.
bool WeaponFitsSoldier(int soldierType, int weaponType);
// A status record's soldier is one the game has; its rating and streak are never negative.
bool StatusNumbersOk(int soldierType, int rate, int streak);
// A team order names each character once, and no more of them than the room holds.
bool TeamListOk(std::span<const int> ids, int roomSize);
// Damage never heals, and what it leaves is never more than a full character.
bool DamageOk(int damage, int remainHp);
// The cheer's bot flag agrees with the sender's id.
bool CheerSenderOk(int senderId, bool isBot);

}  // namespace NetReceiveRules
}  // namespace game
