// The field entry context: sequence numbers, pending flags, capsule ids,
// stage ids, jump destinations and the reset.
#include <gtest/gtest.h>

#include "net/session/MirelEnterPacketContext.h"
#include "net/session/MirelPacketPCControl.h"
#include "net/session/MirelPacketRelayStart.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingPvp.h"

namespace {

// The context is reached through a shared default instance. The first test expects the initial
// zeros, so it needs a context that no earlier test has torn down.
class EnterContextTest : public SessionTestFixture {
 protected:
  void SetUp() override {
    SessionTestFixture::SetUp();
    c_ = MirelEnterPacketContext::getDefault();
  }
  MirelEnterPacketContext* c_ = nullptr;
};

TEST_F(EnterContextTest, StartsEmptyAndResetsToItsPlaySceneValues) {
  // These zeros are the constructed values. The teardown below must turn them into -1, which tells
  // a fresh context from a reset one.
  EXPECT_EQ(c_->SendedRelayStartSeq(), 0);
  EXPECT_EQ(c_->SendedPlayStartSeq(), 0);
  c_->SetAccumulateSeq(9);
  c_->SetSeq(9);
  c_->SetCapusleCUID("cap");
  c_->SetcurrentLoadCapsuleGUID("ttower_1_30_12");
  c_->SetIsSendedInitSubscribe(true);
  c_->IsWaitEcoSystemSound = true;
  c_->recallTagId = "tag";
  c_->SetcurrentSUID(std::string("s1"));
  c_->SetIsReqPlayStart(true);
  // Changes state held by another control, so that the prologue check after the teardown proves
  // that the context passed the event on.
  MirelPacketPCControl::getDefault()->DoChangePrologueUI(true, 2);
  c_->OnDestroyPlayScene();
  EXPECT_EQ(c_->AccumulateSeq(), 0);
  EXPECT_EQ(c_->Seq(), 0);
  EXPECT_EQ(c_->SendedRelayStartSeq(), -1);
  EXPECT_EQ(c_->SendedPlayStartSeq(), -1);
  EXPECT_TRUE(c_->CapusleCUID().empty());
  EXPECT_TRUE(c_->currentLoadCapsuleGUID().empty());
  EXPECT_EQ(c_->currentTowerKey(), 0);
  EXPECT_FALSE(c_->IsSendedInitSubscribe());
  EXPECT_FALSE(c_->IsWaitEcoSystemSound);
  EXPECT_FALSE(c_->IsReqPlayStart());
  EXPECT_FALSE(MirelPacketPCControl::getDefault()->isChangedProllogueUI());
  // What survives a reset.
  EXPECT_EQ(c_->recallTagId, "tag");
  EXPECT_EQ(c_->currentSUID(), std::optional<std::string>("s1"));
}

TEST_F(EnterContextTest, SequenceNumbersNeverGoBack) {
  c_->OnDestroyPlayScene();
  // The teardown sets the floor to 0, so any positive seq passes.
  EXPECT_TRUE(c_->IsCheckSequance(5));
  c_->SetAccumulateSeq(5);
  // With the floor at 5, seq 4 is stale, 0 is exempt from the check, and 5 itself is accepted
  // because the floor is inclusive.
  EXPECT_FALSE(c_->IsCheckSequance(4));
  EXPECT_TRUE(c_->IsCheckSequance(0));
  EXPECT_TRUE(c_->IsCheckSequance(5));
  // Writing 0 is ignored, so an answer without a seq cannot lower the floor from 5.
  c_->SetAccumulateSeq(0);
  EXPECT_EQ(c_->AccumulateSeq(), 5);
}

TEST_F(EnterContextTest, PendingFlagsExpireOnTheSharedClock) {
  services.core.realtime = 10.0f;
  c_->SetIsReqChannelEnter(true);
  c_->SetIsReqPlayStart(true);
  // 0.5 seconds have passed, which is inside both limits of 0.6 and 1.0.
  services.core.realtime = 10.5f;
  EXPECT_TRUE(c_->IsReqChannelEnter());
  EXPECT_TRUE(c_->IsRequesting());
  // At 0.7 seconds the channel-enter flag is past its 0.6 limit, while the play-start flag still
  // has 0.3 seconds left. The flags expire independently.
  services.core.realtime = 10.7f;
  EXPECT_FALSE(c_->IsReqChannelEnter());
  EXPECT_TRUE(c_->IsReqPlayStart());
  services.core.realtime = 10.0f;  // the cleared flag stays cleared
  EXPECT_FALSE(c_->IsReqChannelEnter());
  // 1.1 seconds after the stamp the play-start flag is past its limit of 1.0 too, so neither flag
  // is left to make IsRequesting true.
  services.core.realtime = 11.1f;
  EXPECT_FALSE(c_->IsRequesting());
}

TEST_F(EnterContextTest, TowerKeyAndFloorComeFromTheCapsuleId) {
  struct Case {
    const char* id;
    int key, floor;
  };
  // The cases are a complete id, a wrong prefix, a missing floor part, a key that is not a number,
  // and an empty id. A missing part zeroes both numbers, but a bad key leaves the floor of 12
  // intact.
  for (const Case& t : {Case{"ttower_1_30_12", 30, 12}, Case{"field_1_30_12", 0, 0}, Case{"ttower_1_30", 0, 0},
                        Case{"ttower_1_x_12", 0, 12}, Case{"", 0, 0}}) {
    c_->SetcurrentLoadCapsuleGUID(t.id);
    EXPECT_EQ(c_->currentTowerKey(), t.key) << t.id;
    EXPECT_EQ(c_->currentFloor(), t.floor) << t.id;
  }
}

TEST_F(EnterContextTest, StageIdChangesAndJumpDestinations) {
  c_->SetcurrentSUID(std::string("a"));
  // The second write is needed for the comparison: it makes the previous and the current id both
  // "a".
  c_->SetcurrentSUID(std::string("a"));
  EXPECT_FALSE(c_->IsChangedSUID());
  c_->SetcurrentSUID(std::string("b"));
  EXPECT_TRUE(c_->IsChangedSUID());
  // The two writes leave an empty string as the previous id and no value as the current one, which
  // std::optional compares as different.
  c_->SetcurrentSUID(std::string());
  c_->SetcurrentSUID(std::nullopt);
  EXPECT_TRUE(c_->IsChangedSUID());  // an empty and an absent id differ

  // Without a capsule manager both triples take the coordinate.
  c_->SetJumpDestLocation(engine::Vector3(1, 2, 3), MirelLocation::CoordType::Server);
  EXPECT_EQ(c_->GetJumpDestLocation(MirelLocation::CoordType::Server).z, 3.0f);
  // Both triples hold the same coordinate here, so this check shows that a cast type value still
  // yields a stored destination, not which triple was picked.
  EXPECT_EQ(c_->GetJumpDestLocation(static_cast<MirelLocation::CoordType>(7)).x, 1.0f);
}

TEST_F(EnterContextTest, UncommonCapsules) {
  EXPECT_FALSE(c_->IsUnCommonCapsule());  // nothing recorded yet
  c_->curCapsuleIdent = MirelCapsuleIdent{CapsuleExType::BOSS, "s"};
  EXPECT_TRUE(c_->IsUnCommonCapsule());
  // The identity stays recorded and only its type changes, so the false result comes from the
  // default branch of the switch.
  c_->curCapsuleIdent->capsuleExType = CapsuleExType::TOWER_IN;
  EXPECT_FALSE(c_->IsUnCommonCapsule());
  // The capsule type is still TOWER_IN, so only the PvP map can make the answer true.
  services.pvp.hasPvpManager = true;
  services.pvp.isPvpMap = true;
  EXPECT_TRUE(c_->IsUnCommonCapsule());
  // Switching the PvP map off leaves the instant-dungeon area as the sole reason for the last
  // true.
  services.pvp.isPvpMap = false;
  services.dungeons.hasInstantDungeonManager = true;
  services.dungeons.isAreaInstantDungeon = true;
  EXPECT_TRUE(c_->IsUnCommonCapsule());
}

TEST_F(EnterContextTest, RelayStartEventReachesItsMembers) {
  int raised = 0;
  // Raising the event with no members must be harmless. Of the three calls only the middle one has
  // a member, hence the count of 1.
  c_->OnRelayStartRes();
  const auto token = c_->OnRelayStartResEvent.Add([&] { ++raised; });
  c_->OnRelayStartRes();
  c_->OnRelayStartResEvent.Remove(token);
  c_->OnRelayStartRes();
  EXPECT_EQ(raised, 1);
}

}  // namespace
