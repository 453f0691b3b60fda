/*
 * Exercises the static state of MirelPlayer: money, held items, per-item observers, dungeon time,
 * death shadows, identity and friends. Since that state belongs to the process and not to an
 * object, the fixture resets MirelPlayer and MirelHelper both before and after a test, so that no
 * value leaks into the next one. The tests write through setters or straight into static fields,
 * then read back through getters, fields and observers.
 */
#include "core/MirelClock.h"
#include "core/MirelPlayer.h"

#include <gtest/gtest.h>

#include "core/MirelHelper.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingItems.h"
#include "util/MirelPlayerState.h"

namespace {

class MirelPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MirelPlayer::ResetForTests();
    MirelHelper::ResetForTests();
  }
  void TearDown() override {
    MirelPlayer::ResetForTests();
    MirelHelper::ResetForTests();
  }
  // Declared before provided_, which takes its address: members are destroyed in reverse order, so
  // the scoped face ends while the recorder still exists.
  RecordingItems items_;
  ScopedFace<ItemsFace> provided_{&items_};
};

TEST_F(MirelPlayerTest, MoneyByType) {
  MirelPlayer::SetCach(77);
  MirelPlayer::SetGold(500);
  MirelPlayer::guardStampPiece = 4;
  EXPECT_EQ(MirelPlayer::GetMoney(MoneyType::Cash), 77);
  EXPECT_EQ(MirelPlayer::GetMoney(MoneyType::Gold), 500);
  EXPECT_EQ(MirelPlayer::gold, 500);
  EXPECT_EQ(MirelPlayer::GetMoney(MoneyType::GuardStampPiece), 4);
  // The answer for FreeCash is -1, which a caller can tell from an empty balance of 0.
  EXPECT_EQ(MirelPlayer::GetMoney(MoneyType::FreeCash), -1);
}

TEST_F(MirelPlayerTest, CommonItemsAddReplaceAndRemove) {
  // A zero count for a key that is not held must not create an entry.
  MirelPlayer::UpdateHaveCommonItems(6002, 0);
  EXPECT_TRUE(MirelPlayer::GetHaveCommonItemKeys().empty());
  MirelPlayer::UpdateHaveCommonItems(6002, 3);
  // An update replaces the count and does not add to it: 3 followed by 5 reads back as 5, not 8.
  MirelPlayer::UpdateHaveCommonItems(6002, 5);
  // Written under the number 6002 and read through the enumerator: both must reach the same entry.
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(MoneyType::InstantDungeonTicket_1p), 5);
  // Zero removes the key itself, and reading a key that is gone gives 0.
  MirelPlayer::UpdateHaveCommonItems(6002, 0);
  EXPECT_EQ(MirelPlayer::GetHaveCommonItem(6002), 0);
  EXPECT_TRUE(MirelPlayer::GetHaveCommonItemKeys().empty());
}

TEST_F(MirelPlayerTest, ItemObserversLiveWhileSubscribed) {
  items_.itemCounts[7] = 70;
  std::vector<std::int64_t> seen;
  auto token = MirelPlayer::SubscribeItem(7, [&](const std::int64_t& v) { seen.push_back(v); });
  EXPECT_EQ(seen, std::vector<std::int64_t>{70});  // the inventory's total, at once
  MirelPlayer::SetObserverItemCount(7, 3);
  EXPECT_EQ(seen.back(), 3);
  // The only listener leaves, so the observer for item 7 must go with it.
  MirelPlayer::UnsubscribeItem(7, token);
  EXPECT_FALSE(MirelPlayer::HasObserverItem(7));
  // Setting a count that nobody listens to must not bring the observer back.
  MirelPlayer::SetObserverItemCount(7, 9);
  EXPECT_FALSE(MirelPlayer::HasObserverItem(7));
}

TEST_F(MirelPlayerTest, ClearVariablesResetsEveryCharacterValue) {
  MirelPlayer::SetMoveItem(4);
  MirelPlayer::SetGameMachineCoin(8);
  MirelPlayer::SetConstellationCoin(2);
  MirelPlayer::instant_dungeon_ticket = 3;
  MirelPlayer::_freeCountWorld = 5;
  MirelPlayer::SetDungeonPlayRemainTime(1, 1000);
  std::vector<std::int64_t> coins;
  // Attaching reports the current value at once, which is why the list of seen values starts with
  // 8.
  auto token = MirelPlayer::GameMachineCoinObserver.Attach([&](const std::int64_t& v) { coins.push_back(v); });
  int gold = 0;
  // The count becomes 1 through the attach itself. SetGold after the clear must leave it there.
  MirelPlayer::GoldObserver.Attach([&](const std::int64_t&) { ++gold; });
  MirelPlayerState::SetInstanceId(42);
  MirelPlayer::ClearVariables();
  EXPECT_EQ(MirelPlayer::moveItem, 0);
  EXPECT_EQ(MirelPlayer::GameMachineCoin, 0);
  EXPECT_EQ(MirelPlayer::instant_dungeon_ticket, 0);
  EXPECT_EQ(MirelPlayer::_freeCountWorld, 0);
  EXPECT_EQ(MirelPlayer::ConstellationCoinObserver.Value(), 0);
  EXPECT_TRUE(MirelPlayer::dicDungeonTimeLimitData.empty());
  MirelPlayer::SetGold(1);
  EXPECT_EQ(gold, 1);  // the old listener went with the old observer
  // The machine-coin observer is kept: its listener saw the reset and keeps
  // its token, which still detaches it.
  MirelPlayer::SetGameMachineCoin(1);
  EXPECT_EQ(coins, (std::vector<std::int64_t>{8, 0, 1}));
  EXPECT_TRUE(MirelPlayer::GameMachineCoinObserver.Detach(token));
  EXPECT_EQ(MirelPlayer::instanceId, -1);
  EXPECT_EQ(MirelPlayerState::instanceId(), -1);  // the shared mirror follows
}

TEST_F(MirelPlayerTest, DungeonRemainTimeInWholeSeconds) {
  MirelClock::SetRealtimeSinceStartup(100.0f);
  // The current floor selects which stored time the getter reads.
  MirelPlayer::currentFloor = 3;
  // The time is given in milliseconds and read in seconds: 60000 stored at 100.0 leaves 60 - 10.5
  // = 49.5 at 110.5.
  MirelPlayer::SetDungeonPlayRemainTime(3, 60000);
  MirelClock::SetRealtimeSinceStartup(110.5f);
  EXPECT_FLOAT_EQ(MirelPlayer::GetDungeonPlayRemainTime(), 49.5f);
  // 999 ms is cut down to 0 whole seconds, so nothing remains.
  MirelPlayer::SetDungeonPlayRemainTime(3, 999);
  EXPECT_FLOAT_EQ(MirelPlayer::GetDungeonPlayRemainTime(), 0.0f);
  // Floor 4 has no stored time, which reads as 0.
  MirelPlayer::currentFloor = 4;
  EXPECT_FLOAT_EQ(MirelPlayer::GetDungeonPlayRemainTime(), 0.0f);
}

TEST_F(MirelPlayerTest, DeathShadowsFollowTheServerList) {
  KVNF::TTower_DeathShadowInfo a, b, c;
  a.set_samsaraidx(1);
  b.set_samsaraidx(2);
  b.set_floor(7);
  c.set_samsaraidx(3);
  MirelPlayer::SetTowerDeathShadowInfo({&a, &b});
  ASSERT_EQ(MirelPlayer::lstDeathShadowInfo.size(), 2u);
  // Against the first list, index 1 is gone, 2 stays and 3 is new. Two entries must remain, in the
  // server's order, with 2 present just once.
  MirelPlayer::SetTowerDeathShadowInfo({&b, &c});
  ASSERT_EQ(MirelPlayer::lstDeathShadowInfo.size(), 2u);
  EXPECT_EQ(MirelPlayer::lstDeathShadowInfo[0].samsaraidx, 2);
  EXPECT_EQ(MirelPlayer::lstDeathShadowInfo[0].floor, 7);
  EXPECT_EQ(MirelPlayer::lstDeathShadowInfo[1].samsaraidx, 3);
}

TEST_F(MirelPlayerTest, IdentityAndFriends) {
  KVNF::User user;
  user.set_id(42);
  user.set_culture_country("KR");
  EXPECT_EQ(MirelPlayer::instanceId, -1);
  MirelPlayer::SetData(&user);
  EXPECT_EQ(MirelPlayer::instanceId, 42);
  EXPECT_EQ(MirelPlayer::country, "KR");
  int refreshed = 0;
  MirelPlayer::OnFriendAdded = [&] { ++refreshed; };
  MirelPlayer::AddHaveFriend("g1");
  // Adding the same id again must not grow the list.
  MirelPlayer::AddHaveFriend("g1");
  EXPECT_EQ(MirelPlayer::haveFriendList.size(), 1u);
  EXPECT_TRUE(MirelPlayer::IsFriend("g1"));
  MirelPlayer::RemoveHaveFriend("g1");
  EXPECT_FALSE(MirelPlayer::IsFriend("g1"));
  // Three calls changed or tried to change the list, but only two notifications are expected.
  EXPECT_EQ(refreshed, 2);
}

}  // namespace
