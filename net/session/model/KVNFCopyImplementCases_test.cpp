/*
 * Spells out by hand the record copies whose result depends on what the target already holds or on
 * what the source lacks. Each test builds a source and a target, often seeds the target with
 * values that should vanish or survive, calls an overload of Copy and reads the target back. The
 * overloads differ by argument types: two records copy, while an item with plain numbers is reset
 * around its nested item. The tests share no state; MinimalSlot supplies the smallest login slot
 * that the copy accepts.
 */
#include "net/session/model/KVNFCopyImplement.h"

#include <gtest/gtest.h>

#include <string>

#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/shared_texts.pb.h"

namespace {

TEST(RecordCopies, ListsAreRefilledNotAppended) {
  KVNF::PartyMember source;
  source.add_groggy_time(5);
  source.add_groggy_time(6);
  KVNF::PartyMember target;
  target.add_groggy_time(1);
  KVNFCopyImplement::Copy(target, source);
  // The second copy catches a list that is cleared once but appended to later: plain appending
  // would leave 1, 5, 6, 5, 6 instead of 5, 6.
  KVNFCopyImplement::Copy(target, source);
  ASSERT_EQ(target.groggy_time_size(), 2);
  EXPECT_EQ(target.groggy_time(0), 5);
  EXPECT_EQ(target.groggy_time(1), 6);
}

TEST(RecordCopies, SkillFillsItsActiveInPlaceOrDropsIt) {
  KVNF::Skill source;
  source.mutable_active()->set_state(3);
  KVNF::Skill target;
  target.mutable_active()->set_can_cancel(true);
  // The address is taken before the copy, so the later comparison tells a refill of the same
  // nested object from a replacement with equal values.
  const KVNF::Skill_Active* before = &target.active();
  KVNFCopyImplement::Copy(target, source);
  EXPECT_EQ(&target.active(), before);
  EXPECT_EQ(target.active().state(), 3);
  // can_cancel is not among the copied members, so the target's true survives even though the
  // source never set it.
  EXPECT_TRUE(target.active().can_cancel());

  source.clear_active();
  KVNFCopyImplement::Copy(target, source);
  EXPECT_FALSE(target.has_active());
}

TEST(RecordCopies, SkillLeavesAttributeRankAtItsDefault) {
  KVNF::Skill source;
  source.set_attributerank(3);
  KVNF::Skill target;
  KVNFCopyImplement::Copy(target, source);
  // The source's 3 is not carried over; the 1 read here is what an unset attributerank returns.
  EXPECT_EQ(target.attributerank(), 1);
}

TEST(RecordCopies, CopyOwnsItsNestedRecords) {
  KVNF::PartyMember source;
  source.mutable_pos()->set_x(1.0f);
  KVNF::PartyMember target;
  KVNFCopyImplement::Copy(target, source);
  // Changing the source after the copy would show through as 9 if the two records shared the
  // nested position.
  source.mutable_pos()->set_x(9.0f);
  EXPECT_EQ(target.pos().x(), 1.0f);

  KVNF::InvenItem item;
  item.add_property()->set_value("old");
  KVNF::InvenItem itemCopy;
  KVNFCopyImplement::Copy(itemCopy, item);
  item.mutable_property(0)->set_value("new");
  EXPECT_EQ(itemCopy.property(0).value(), "old");
}

TEST(RecordCopies, TowerGaugeAlwaysTakesANewSimpleInfo) {
  KVNF::PCTtowerGauge source;
  source.mutable_reward_simpleinfo()->set_parts_count(2);
  KVNF::PCTtowerGauge target;
  target.mutable_reward_simpleinfo()->set_parts_count(7);
  // This entry has no counterpart in the source, so a merge into the old record would leave one
  // reward, while a new record has none.
  target.mutable_reward_simpleinfo()->add_base_rewards();
  KVNFCopyImplement::Copy(target, source);
  EXPECT_EQ(target.reward_simpleinfo().parts_count(), 2);
  EXPECT_EQ(target.reward_simpleinfo().base_rewards_size(), 0);
  source.clear_reward_simpleinfo();
  KVNFCopyImplement::Copy(target, source);
  EXPECT_FALSE(target.has_reward_simpleinfo());
}

TEST(RecordCopies, AbsentSimpleInfoSourceLeavesTheTarget) {
  KVNF::PCTtowerGauge_RewardSimpleInfo target;
  target.set_parts_count(4);
  // The cast gives the null a record pointer type, which selects the overload taking a pointer.
  KVNFCopyImplement::Copy(target, static_cast<const KVNF::PCTtowerGauge_RewardSimpleInfo*>(nullptr));
  EXPECT_EQ(target.parts_count(), 4);
}

// Sets create_data and data because the slot copy throws without either. Extra, culture and pcstat
// stay unset so that tests can watch how their absence is handled.
KVNF::LoginPCSlot MinimalSlot() {
  KVNF::LoginPCSlot slot;
  slot.mutable_create_data()->set_pc_name("hero");
  slot.mutable_data()->set_level(12);
  return slot;
}

TEST(LoginSlotCopy, AbsentCultureMakesTheTargetsCultureEmpty) {
  KVNF::LoginPCSlot target;
  target.mutable_data()->mutable_culture()->set_continent("asia");
  target.mutable_data()->mutable_culture()->set_language("ko");
  KVNFCopyImplement::Copy(target, MinimalSlot());
  // The culture record itself stays present; what goes is its content, so presence is checked on
  // the record and on its two fields separately.
  ASSERT_TRUE(target.data().has_culture());
  EXPECT_FALSE(target.data().culture().has_continent());
  EXPECT_FALSE(target.data().culture().has_language());
}

TEST(LoginSlotCopy, AbsentExtraAndStatKeepTheTargets) {
  KVNF::LoginPCSlot target;
  target.mutable_extra()->set_friend_status(3);
  target.mutable_data()->mutable_pcstat()->set_ap(40);
  KVNFCopyImplement::Copy(target, MinimalSlot());
  // An absent extra is not treated like an absent culture: the target's 3 stays, as does the ap of
  // 40 below.
  EXPECT_EQ(target.extra().friend_status(), 3);
  EXPECT_EQ(target.data().pcstat().ap(), 40);

  KVNF::LoginPCSlot fresh;
  KVNFCopyImplement::Copy(fresh, MinimalSlot());
  // With nothing to keep, the copy still leaves an extra and a pcstat in the target, so readers
  // find both present after copying a slot that had neither.
  EXPECT_TRUE(fresh.has_extra());
  EXPECT_TRUE(fresh.data().has_pcstat());
  EXPECT_EQ(fresh.create_data().pc_name(), "hero");
  EXPECT_EQ(fresh.data().level(), 12);
}

TEST(LoginSlotCopy, SourceWithoutCreateDataOrDataIsRefusedUntouched) {
  KVNF::LoginPCSlot target;
  target.set_slot_index(2);
  KVNF::LoginPCSlot noCreate = MinimalSlot();
  noCreate.clear_create_data();
  // The 9 differs from the target's 2, so a copy that wrote plain fields before checking the
  // nested records would be caught by the slot_index check at the end.
  noCreate.set_slot_index(9);
  EXPECT_THROW(KVNFCopyImplement::Copy(target, noCreate), std::invalid_argument);
  KVNF::LoginPCSlot noData = MinimalSlot();
  noData.clear_data();
  noData.set_slot_index(9);
  EXPECT_THROW(KVNFCopyImplement::Copy(target, noData), std::invalid_argument);
  EXPECT_EQ(target.slot_index(), 2);
  EXPECT_FALSE(target.has_create_data());
}

TEST(InvenItemReset, BareItemWithIdKeyAndCount) {
  KVNF::InvenItem item;
  item.add_enable(6);
  item.add_icon_badge(2);
  item.set_equipped(true);
  item.set_owner_actorkey(5);
  item.set_price(100);
  item.set_slot(3);
  item.set_filter(8);
  item.mutable_item()->add_color(0xff00ff00u);
  // The numbers are id, key and count in that order. The call returns the item it was given, not a
  // new one.
  KVNF::InvenItem& same = KVNFCopyImplement::Copy(item, 77, 1200, 4);
  EXPECT_EQ(&same, &item);
  EXPECT_EQ(item.enable_size(), 0);
  EXPECT_EQ(item.icon_badge_size(), 0);
  EXPECT_FALSE(item.equipped());
  EXPECT_EQ(item.owner_actorkey(), 0);
  EXPECT_EQ(item.price(), 0);
  EXPECT_EQ(item.slot(), 0);
  EXPECT_EQ(item.filter(), 8) << "other fields keep their values";
  EXPECT_EQ(item.item().id(), 77);
  EXPECT_EQ(item.item().key(), 1200);
  EXPECT_EQ(item.item().count(), 4);
  // The surviving colour shows that the nested item is written in place: id, key and count change
  // and its other members stay.
  EXPECT_EQ(item.item().color_size(), 1);
}

TEST(InvenItemReset, KeyOnlyKeepsIdAndCount) {
  KVNF::InvenItem fresh;
  // With one number the call sets the key alone. A nested item made by the call reads id 0 and
  // count 1, while one already present keeps its 9 and 30.
  KVNFCopyImplement::Copy(fresh, 55);
  EXPECT_EQ(fresh.item().key(), 55);
  EXPECT_EQ(fresh.item().id(), 0);
  EXPECT_EQ(fresh.item().count(), 1);

  KVNF::InvenItem held;
  held.mutable_item()->set_id(9);
  held.mutable_item()->set_count(30);
  KVNFCopyImplement::Copy(held, 56);
  EXPECT_EQ(held.item().id(), 9);
  EXPECT_EQ(held.item().count(), 30);
  EXPECT_EQ(held.item().key(), 56);
}

TEST(InvenItemRarity, FirstRarityEntryTruncated) {
  KVNF::InvenItem item;
  EXPECT_EQ(KVNFCopyImplement::GetRarity(item), 0);
  item.add_property()->set_id(3);
  EXPECT_EQ(KVNFCopyImplement::GetRarity(item), 0);
  KVNF::TextItem* rarity = item.add_property();
  rarity->set_id(10);
  rarity->set_fvalue(3.9);
  KVNF::TextItem* later = item.add_property();
  later->set_id(10);
  later->set_fvalue(5.0);
  EXPECT_EQ(KVNFCopyImplement::GetRarity(item), 3);
  rarity->set_fvalue(-2.7);
  EXPECT_EQ(KVNFCopyImplement::GetRarity(item), -2);
}

TEST(CopyList, EmptiesThenCopiesEachElement) {
  google::protobuf::RepeatedPtrField<KVNF::Buff> target;
  // An old element with id 1 that must be gone afterwards, or the size would be 3.
  target.Add()->set_id(1);
  google::protobuf::RepeatedPtrField<KVNF::Buff> source;
  KVNF::Buff* b = source.Add();
  b->set_id(8);
  b->set_timeout(30);
  source.Add()->set_id(9);
  KVNFCopyImplement::CopyList(target, source,
                              [](KVNF::Buff& o, const KVNF::Buff& t) { KVNFCopyImplement::Copy(o, t); });
  ASSERT_EQ(target.size(), 2);
  EXPECT_EQ(target.Get(0).id(), 8);
  // The Buff copy leaves timeout out, so the source's 30 does not arrive, and a new element has no
  // older value to keep.
  EXPECT_EQ(target.Get(0).timeout(), 0) << "new default elements filled by the element copy";
  EXPECT_EQ(target.Get(1).id(), 9);
}

}  // namespace
