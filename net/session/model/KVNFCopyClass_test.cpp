/*
 * Checks the copy classes by filling each from a hand-made record and reading the result back.
 * Keyed classes run through one shared template that checks the id and the comparison; classes
 * without a key are checked field by field. Some tests copy the same source twice, which would
 * show a list that grows instead of being refilled. Others fix which fields are left out, and how
 * values derived from a copy behave when their source data is absent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyClassItemChange.h"
#include "net/session/model/KVNFCopyClassItemIdAmountParam.h"
#include "net/session/model/KVNFCopyClassLoginPCSlot.h"
#include "net/session/model/KVNFCopyClassPCControlBattlePower.h"
#include "net/session/model/KVNFCopyClassPCControlSmBattlePower.h"
#include "net/session/model/KVNFCopyClassPCStatInfo.h"
#include "net/session/model/KVNFCopyClassPCTtowerGauge.h"
#include "net/session/model/KVNFCopyClassPCTtowerGauge_RewardSimpleInfo.h"
#include "net/session/model/KVNFCopyClassParam.h"
#include "net/session/model/KVNFCopyClassPartyBoardInfo.h"
#include "net/session/model/KVNFCopyClassPartyMember.h"
#include "net/session/model/KVNFCopyClassRewardByRank.h"
#include "net/session/model/KVNFCopyClassSkill.h"

namespace {

// Copy and Record are named by the caller, while Key is deduced from both a and b, so the two
// arguments must have the same type: 1LL << 33 needs 5LL beside it, not 5. The keys must also
// differ, or the EqualsEx check against the other record would fail.
template <class Copy, class Record, class Key, class SetKey>
void CheckKeyed(SetKey setKey, Key a, Key b) {
  Record first;
  setKey(first, a);
  Record other;
  setKey(other, b);
  Copy copy;
  copy.CopyEx(first);
  EXPECT_EQ(copy.GetID(), a);
  EXPECT_TRUE(copy.EqualsEx(first));
  EXPECT_FALSE(copy.EqualsEx(other));
  // Refilling a copy that is already in use shows that the new key replaces the old one.
  copy.CopyEx(other);
  EXPECT_EQ(copy.GetID(), b) << "the key is among the copied fields";
}

TEST(CopyClasses, KeyedCopiesAnswerTheirKey) {
  CheckKeyed<KVNFCopyClass::Param, KVNF::Param>([](KVNF::Param& r, std::int32_t k) { r.set_id(k); }, 3, 4);
  CheckKeyed<KVNFCopyClass::Skill, KVNF::Skill>([](KVNF::Skill& r, std::int32_t k) { r.set_key(k); }, 3, 4);
  CheckKeyed<KVNFCopyClass::LoginPCSlot, KVNF::LoginPCSlot>(
      [](KVNF::LoginPCSlot& r, std::int32_t k) {
        r.set_char_id(k);
        // Both nested records are made, though left empty, because the LoginPCSlot copy throws
        // when either is absent.
        r.mutable_create_data();
        r.mutable_data();
      },
      3, 4);
  // The 64-bit keys lie above the 32-bit range on purpose: 1LL << 33 cut to 32 bits would be 0, so
  // a narrowed key fails the GetID check.
  CheckKeyed<KVNFCopyClass::PartyMember, KVNF::PartyMember>(
      [](KVNF::PartyMember& r, std::int64_t k) { r.set_id(k); }, 1LL << 33, 5LL);
  CheckKeyed<KVNFCopyClass::ItemChange, KVNF::ItemChange>([](KVNF::ItemChange& r, std::int32_t k) { r.set_key(k); },
                                                          3, 4);
  CheckKeyed<KVNFCopyClass::ItemIdAmountParam, KVNF::ItemIdAmountParam>(
      [](KVNF::ItemIdAmountParam& r, std::int64_t k) { r.set_itemids(k); }, 1LL << 35, 2LL);
  CheckKeyed<KVNFCopyClass::PartyBoardInfo, KVNF::PartyBoardInfo>(
      [](KVNF::PartyBoardInfo& r, std::int64_t k) { r.set_party_id(k); }, 1LL << 36, 2LL);
  // This key sits in the nested item, so the check passes only if the nested record is copied too.
  CheckKeyed<KVNFCopyClass::InvenItem, KVNF::InvenItem>(
      [](KVNF::InvenItem& r, std::int64_t k) { r.mutable_item()->set_id(k); }, 1LL << 37, 2LL);
}

TEST(CopyClasses, ABoardEntryKeepsWhetherThePlayerMayNotJoin) {
  KVNF::PartyBoardInfo entry;
  entry.set_party_id(8);
  entry.set_not_allow(true);
  entry.set_dimension(3);
  KVNFCopyClass::PartyBoardInfo copy;
  copy.CopyEx(entry);
  EXPECT_TRUE(copy->not_allow());
  EXPECT_FALSE(copy->has_dimension());
}

TEST(CopyClasses, PlainCopiesFillFromTheirRecord) {
  KVNF::PCStatInfo stat;
  stat.set_ap(12);
  stat.add_detail_stat()->set_value("crit");
  KVNFCopyClass::PCStatInfo statCopy;
  statCopy.CopyEx(stat);
  // The second copy must leave one detail_stat, not two.
  statCopy.CopyEx(stat);
  EXPECT_EQ(statCopy->ap(), 12);
  EXPECT_EQ(statCopy->detail_stat_size(), 1);

  KVNF::PCControlBattlePower power;
  power.set_battle_power(9000);
  KVNFCopyClass::PCControlBattlePower powerCopy;
  powerCopy.CopyEx(power);
  // Binding to a const record reference checks that a copy can be used where the plain record is
  // expected, besides access through the arrow.
  const KVNF::PCControlBattlePower& asRecord = powerCopy;
  EXPECT_EQ(asRecord.battle_power(), 9000);

  KVNF::PCControlSmBattlePower sm;
  sm.set_actor_nickname("pup");
  KVNFCopyClass::PCControlSmBattlePower smCopy;
  smCopy.CopyEx(sm);
  EXPECT_EQ(smCopy->actor_nickname(), "pup");

  KVNF::PCTtowerGauge gauge;
  gauge.mutable_reward_simpleinfo()->set_parts_count(3);
  KVNFCopyClass::PCTtowerGauge gaugeCopy;
  gaugeCopy.CopyEx(gauge);
  EXPECT_EQ(gaugeCopy->reward_simpleinfo().parts_count(), 3);

  KVNFCopyClass::PCTtowerGauge_RewardSimpleInfo simpleCopy;
  simpleCopy.CopyEx(gauge.reward_simpleinfo());
  EXPECT_EQ(simpleCopy->parts_count(), 3);

  KVNF::RewardByRank reward;
  reward.add_rewardkeys(7);
  KVNFCopyClass::RewardByRank rewardCopy;
  rewardCopy.CopyEx(reward);
  rewardCopy.CopyEx(reward);
  EXPECT_EQ(rewardCopy->rewardkeys_size(), 1);
}

TEST(CopyClasses, NewSkillCopyKeepsTheDefaultAttributeRank) {
  KVNF::Skill skill;
  skill.set_key(100);
  skill.set_attributerank(3);
  KVNFCopyClass::Skill copy;
  copy.CopyEx(skill);
  // The source has rank 3, but the Skill copy does not write attributerank, so a new copy still
  // shows the field's default of 1.
  EXPECT_EQ(copy->attributerank(), 1);
  EXPECT_EQ(copy->key(), 100);
}

TEST(CopyClasses, PartyMemberClientPositionSumsLocalAndWorld) {
  KVNF::PartyMember member;
  member.mutable_pos()->set_x(1.0f);
  member.mutable_pos()->set_y(2.0f);
  member.mutable_pos()->set_z(3.0f);
  member.mutable_local_pos()->set_x(0.5f);
  // The y of local_pos stays unset and counts as 0, giving 0.5 + 1 = 1.5, 0 + 2 = 2 and -1 + 3 =
  // 2.
  member.mutable_local_pos()->set_z(-1.0f);
  KVNFCopyClass::PartyMember copy;
  copy.CopyEx(member);
  const engine::Vector3 p = copy.GetClientPos();
  EXPECT_FLOAT_EQ(p.x, 1.5f);
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(p.z, 2.0f);

  KVNFCopyClass::PartyMember noPos;
  const engine::Vector3 zero = noPos.GetClientPos();
  EXPECT_EQ(zero.x, 0.0f);
  EXPECT_EQ(zero.y, 0.0f);
  EXPECT_EQ(zero.z, 0.0f);
}

TEST(CopyClasses, InventoryItemReadsItsStaticRow) {
  ItemRowTables rows(R"([{"Key": 500, "equipItemSortType": 1}])");
  KVNF::InvenItem item;
  item.mutable_item()->set_key(500);
  KVNFCopyClass::InvenItem copy;
  copy.CopyEx(item);
  ASSERT_NE(copy.itemData(), nullptr);
  EXPECT_TRUE(copy.itemData()->IsWeaponSort());
  // Only key 500 has a row, so after the change to 501 the copy must answer null instead of
  // keeping the row it found before.
  item.mutable_item()->set_key(501);
  copy.CopyEx(item);
  EXPECT_EQ(copy.itemData(), nullptr);
  EXPECT_EQ(KVNFCopyClass::InvenItem().itemData(), nullptr);
}

}  // namespace
