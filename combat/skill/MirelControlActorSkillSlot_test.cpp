/*
 * Exercises the slot list through its static interface, partly with hand-made slots and partly
 * through the two UpdateSlot overloads. Hand-made slots go straight to InsertSlot and need no
 * player, while UpdateSlot needs a local player who knows the fixture's skill keys. The exact slot
 * counts hold only if each test starts with an empty list.
 */
#include "combat/skill/MirelControlActorSkillSlot.h"

#include <gtest/gtest.h>

#include "combat/testing/CombatTestFixture.h"
#include "actor/MirelActorManager.h"

namespace {

using namespace combattest;
using Slots = MirelControlActorSkillSlot;

class ControlActorSkillSlotTest : public CombatTest {};

TEST_F(ControlActorSkillSlotTest, OneSkillMaySitOnTwoWeaponsButNotTwiceOnOne) {
  auto slot = [](int key, int weapon) {
    auto s = std::make_shared<GameSkillSlot>();
    s->skillKey = key;
    s->weaponType = weapon;
    return s;
  };
  Slots::InsertSlot(slot(300, kSword));
  Slots::InsertSlot(slot(300, kBow));
  // Repeats the key and weapon of the first insert and is dropped, which leaves two slots.
  Slots::InsertSlot(slot(300, kSword));
  EXPECT_EQ(Slots::SlotCount(), 2);
  // The count itself is one past the last valid index.
  EXPECT_EQ(Slots::GetSlotByArraIndex(Slots::SlotCount()), nullptr);
  EXPECT_TRUE(Slots::IsTalentSkill(0, 300));
}

TEST_F(ControlActorSkillSlotTest, TheLastInsertedActiveSlotOfAPlaceWins) {
  auto first = std::make_shared<GameSkillSlot>();
  first->skillKey = 1;
  first->weaponType = kSword;
  first->slotIndex = 2;
  first->slotType = SkillSlotType::Active;
  // Copies everything but the key, so both slots claim sword place 2 and still pass the duplicate
  // check.
  auto second = std::make_shared<GameSkillSlot>(*first);
  second->skillKey = 2;
  Slots::InsertSlot(first);
  Slots::InsertSlot(second);
  // The same place gives two answers: this lookup scans from the back, the next one from the
  // front.
  EXPECT_EQ(Slots::GetActiveSlotByWeaponType(kSword, 2), second);
  EXPECT_EQ(Slots::GetSlotByWeaponTypeSlotIndex(kSword, 2, SkillSlotType::Active), first);
  EXPECT_EQ(Slots::GetSlotNorKey(1, 2, kSword, SkillSlotType::Active), second);
}

TEST_F(ControlActorSkillSlotTest, ClickStatusOfAKeyWithoutSlotIsNone) {
  // No slot holds key 55, so the status is not remembered anywhere.
  Slots::SetUseStatus(55, SkillSlotClickStatus::ReserveServer);
  EXPECT_EQ(Slots::GetUseStatus(55), SkillSlotClickStatus::None);
  Slots::UpdateSlot(kDirectNone, 1, kSword, SkillSlotType::Active);
  Slots::SetUseStatus(kDirectNone, SkillSlotClickStatus::ReserveServer);
  EXPECT_EQ(Slots::GetUseStatus(kDirectNone), SkillSlotClickStatus::ReserveServer);
  Slots::ResetSkillClickStatus();
  EXPECT_EQ(Slots::GetUseStatus(kDirectNone), SkillSlotClickStatus::None);
}

TEST_F(ControlActorSkillSlotTest, PlacingAKnownSkillMovesItsSlotWithoutChangingItsKind) {
  const Slots::Slot placed = Slots::UpdateSlot(kDirectNone, 1, kSword, SkillSlotType::WeaponSkill);
  ASSERT_TRUE(placed);
  ASSERT_TRUE(placed->gameSkill);
  EXPECT_EQ(placed->gameSkill->Key, kDirectNone);
  // Index, weapon and kind all differ from the first call, but only the index is taken over.
  const Slots::Slot moved = Slots::UpdateSlot(kDirectNone, 2, kBow, SkillSlotType::Active);
  EXPECT_EQ(moved, placed);
  EXPECT_EQ(moved->slotIndex, 2);
  EXPECT_EQ(moved->slotType, SkillSlotType::WeaponSkill);
  EXPECT_EQ(moved->weaponType, kSword);
  EXPECT_EQ(Slots::SlotCount(), 1);
}

TEST_F(ControlActorSkillSlotTest, AServerRecordFillsTheSlotAndAnUnknownSkillMakesNone) {
  KVNF::Skill record = SkillRecord(kDirectEnemy, 2, 4000);
  record.mutable_active()->set_max_duration(5000);
  record.mutable_active()->set_count(-3);
  const Slots::Slot slot = Slots::UpdateSlot(record, kSword, SkillSlotType::Active, nullptr);
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->state, 2);
  // The server's number is stored as it comes, 4000 as 4000.0f, without a change of unit.
  EXPECT_FLOAT_EQ(slot->duration, 4000.0f);
  EXPECT_FLOAT_EQ(slot->max_duration, 5000.0f);
  EXPECT_EQ(slot->count, 0);  // a negative count from the server reads as 0
  // This overload receives no index, so a new slot stays at the default 0.
  EXPECT_EQ(slot->slotIndex, 0);
  EXPECT_EQ(slot->gameSkill->Level, 1);
  // The refused record fails before insertion, so the count below still sees only the first slot.
  EXPECT_FALSE(Slots::UpdateSlot(SkillRecord(424242, 0), kSword, SkillSlotType::Active, nullptr));
  EXPECT_EQ(Slots::SlotCount(), 1);
}

TEST_F(ControlActorSkillSlotTest, ASummonSpawnSlotUsesItsSkillWithoutTargetAndTakesTheMonster) {
  KVNF::ThumbnailMonster monster;
  monster.set_actor_key(777);
  monster.set_level(4);
  const Slots::Slot slot = Slots::UpdateSlot(SkillRecord(kDirectEnemy, 0), kSword, SkillSlotType::SummonSpawnSkill,
                                             &monster);
  ASSERT_TRUE(slot);
  // The record names an enemy-directed skill, yet the slot's skill needs no target: the
  // summon-spawn kind decides the use type.
  EXPECT_EQ(slot->gameSkill->skillUseType, SkillUseType::Direct_None);
  EXPECT_EQ(slot->actor_key, 777);
  // The lookup works because the monster's actor key was copied into the slot.
  EXPECT_EQ(Slots::GetSummonSlotByActorKey(777), slot);
}

TEST_F(ControlActorSkillSlotTest, WithoutALocalPlayerNothingIsPlaced) {
  // Removes the local player along with the other actors, so both overloads return before they
  // touch the list.
  MirelActorManager::Clear(true);
  EXPECT_FALSE(Slots::UpdateSlot(kDirectNone, 1, kSword, SkillSlotType::Active));
  EXPECT_FALSE(Slots::UpdateSlot(SkillRecord(kDirectNone, 0), kSword, SkillSlotType::Active, nullptr));
  EXPECT_EQ(Slots::SlotCount(), 0);
}

}  // namespace
