// A bot of the match set-up: it wears the look its record carries, holds its bow and keeps the
// match's motions on the new model.
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/battle/BattleTest.h"
#include "game/battle/CharaAnimStates.h"
#include "game/net/NetActionRecords.h"

namespace {

using engine::Object;
using Helper = game::CAvatarChangeHelper;
using Catalogue = game::AvatarPartCatalogue;

// Registers two bodies, each with the base and the head and hand props that the helper finds by
// name, plus one hair and one bow.
class BotLooksTest : public testsupport::BattleTest {
 protected:
  BotLooksTest() {
    for (int body = 0; body < 2; ++body) {
      const std::string name = Catalogue::NAME_PARTS_BODY[static_cast<size_t>(body)];
      // The name is captured by copy because the factory runs after this loop's local has gone.
      templates.Register(Helper::kBodyFolder + name, [name] {
        auto root = Object::MakeDetached(name);
        root->CreateChild(Helper::kBaseName);
        root->CreateChild("Head").CreateChild(Helper::kHeadPropName);
        root->CreateChild("ArmL").CreateChild(Helper::kLeftPropName);
        root->CreateChild("ArmR").CreateChild(Helper::kRightPropName);
        root->Add<engine::Animator>();
        return root;
      });
    }
    templates.Register(Helper::kHeadFolder + Catalogue::NAME_PARTS_HEAD[0], [] { return Object::MakeDetached("Hair"); });
    templates.Register(W::GetFixedWeaponInfo(W::ARROW_NORMAL)->weaponModelpath, [] { return Object::MakeDetached("Bow"); });
  }
};

TEST_F(BotLooksTest, ABotWearsItsRecordsLookAndKeepsTheMatchsMotions) {
  Chara& bot = MakeArcher(0, 3.0f, W::ARROW_NORMAL, true);
  // The motions are set before the record is applied, so the change of body has to carry them over
  // to the new model's animator.
  bot.UseMatchMotions();
  manager.m_receiveCharaStatusList = {
      game::NetCharaStatus{.id = 1000, .AILevel = 0, .avatarIdList = {1, 0, -1, -1}, .equipWeapon = W::ARROW_NORMAL}};
  manager.ApplyBotRecords({engine::Ref<Chara>(bot)});

  // The base sits directly under the model's root, so its parent's name tells which body is worn;
  // the record's first id, 1, asks for the second one.
  const Object* base = Helper::FindChildFromAll(bot.GetObject(), Helper::kBaseName);
  ASSERT_TRUE(base && base->Parent());
  EXPECT_EQ(base->Parent()->Name(), Catalogue::NAME_PARTS_BODY[1]);
  const Object* fist = Helper::FindChildFromAll(*base->Parent(), Helper::kLeftPropName);
  // Exactly one child means the bow was put in the hand once, not added a second time.
  ASSERT_TRUE(fist && fist->ChildCount() == 1);
  EXPECT_EQ(fist->Child(0).Name(), "Bow");
  ASSERT_TRUE(bot.GetAnimator());
  // Compares addresses: the new animator must use the shared match controller itself.
  EXPECT_EQ(bot.GetAnimator()->Controller(), game::chara_anim::Controller().get());
}

}  // namespace
