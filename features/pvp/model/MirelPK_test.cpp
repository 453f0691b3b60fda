// The PK areas and the PK target's rules against real actors.
#include "features/pvp/model/MirelPK.h"

#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

using namespace actortest;
using T = MirelPK::PKType;

// Each row gives one type and its expected answer from all five predicates. Types overlap:
// DementionTogglePK is both a toggle and a dimension area. The rows -1 and 10 lie just outside the
// named range 0 to 9, where no predicate may hold.
TEST(MirelPKAreas, EachTypeFallsInItsSetsAndTheRestInNone) {
  struct Case {
    int type;
    bool peace, force, toggle, dimension, alliance;
  };
  const Case cases[] = {
      {T::Peace, true, false, false, false, false},          {T::FreePK, false, true, false, false, false},
      {T::TogglePK, false, false, true, false, false},       {T::GuildPK, false, true, false, false, false},
      {T::WaitingRoom, false, true, false, false, false},    {T::DementionFreePK, false, true, false, true, false},
      {T::DementionTogglePK, false, false, true, true, false}, {T::AllianceFreePK, false, true, false, false, true},
      {T::AllianceTogglePK, false, false, true, false, true}, {T::onlyBattlegroup, false, false, false, false, false},
      {-1, false, false, false, false, false},               {10, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MirelPK::IsPeaceArea(c.type), c.peace) << c.type;
    EXPECT_EQ(MirelPK::IsForcePKArea(c.type), c.force) << c.type;
    EXPECT_EQ(MirelPK::IsTogglePKArea(c.type), c.toggle) << c.type;
    EXPECT_EQ(MirelPK::IsDimentionPKArea(c.type), c.dimension) << c.type;
    EXPECT_EQ(MirelPK::IsAlliancePKArea(c.type), c.alliance) << c.type;
  }
}

TEST(MirelPKTargetEffect, SwitchingPKOnAndOffReachesTheSkillHudsTargetEffect) {
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  MirelPK::OnPKEnable();
  MirelPK::OnPKDisable();
  EXPECT_EQ(combat.calls, (std::vector<std::string>{"SetActivePKTargetEffect(true)", "SetActivePKTargetEffect(false)"}));
}

// The PK target is static and outlives a test, so it is forgotten before the actors are spawned
// and again before the base fixture tears them down. Each test starts with a local player in a
// FreePK capsule who sees 10 units far.
class MirelPKTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    MirelPK::Reset();
    self = SpawnSelf();
    self->SetCapsulePKType(T::FreePK);
    self->SetBattleSight(10.0f);
  }
  void TearDown() override {
    MirelPK::Reset();
    ActorTest::TearDown();
  }
  RecordingUIFramework framework;
  // Declared after the recorder it points to, so it is destroyed first and the face is not left on
  // a dead object.
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  MirelControlActor* self = nullptr;
};

TEST_F(MirelPKTest, ATargetIsKeptOnlyWhileAttackable) {
  MirelActor* other = SpawnOther(2, kPlayerKey, kPlayerType, {3, 0, 0});
  MirelPK::SetPKTarget(other);
  EXPECT_EQ(MirelPK::PKTarget(), other);
  EXPECT_TRUE(MirelPK::IsPKTarget());
  MirelActor* third = SpawnOther(3, kPlayerKey, kPlayerType, {4, 0, 0});
  // The capsule turns peaceful only after the first target is set, so the same rule is seen twice:
  // refusing a new target and then dropping the old one.
  self->SetCapsulePKType(T::Peace);
  MirelPK::SetPKTarget(third);  // not attackable here: the old target stays
  EXPECT_EQ(MirelPK::PKTarget(), other);
  MirelPK::ManualUpdate();  // within sight but no longer attackable
  EXPECT_EQ(MirelPK::PKTarget(), nullptr);
  EXPECT_FALSE(MirelPK::IsPKTarget());
}

// The limit itself is out of sight: with a sight of 10, a target at 9.99 survives the update and
// one at 10.0 does not.
TEST_F(MirelPKTest, ATargetAtBattleSightIsDroppedAndOneJustInsideStays) {
  MirelActor* near = SpawnOther(2, kPlayerKey, kPlayerType, {9.99f, 0, 0});
  MirelPK::SetPKTarget(near);
  MirelPK::ManualUpdate();
  EXPECT_EQ(MirelPK::PKTarget(), near);
  MirelActor* edge = SpawnOther(3, kPlayerKey, kPlayerType, {10.0f, 0, 0});
  MirelPK::SetPKTarget(edge);
  // Setting a target does not test the distance; only the per-frame check does, so the edge actor
  // is accepted first.
  EXPECT_EQ(MirelPK::PKTarget(), edge);
  MirelPK::ManualUpdate();
  EXPECT_EQ(MirelPK::PKTarget(), nullptr);
}

TEST_F(MirelPKTest, ARemovedTargetReadsAsNoneAndIsClearedByTheCheck) {
  MirelActor* other = SpawnOther(2, kPlayerKey, kPlayerType, {3, 0, 0});
  MirelPK::SetPKTarget(other);
  MirelActorManager::RemoveActor(2, 0.0f, TemporaryActorType::None, 0);
  Frame(2);
  // PKTarget() looks for the live actor while IsPKTarget() returns the stored flag, so the two
  // disagree until ManualUpdate() clears the flag.
  EXPECT_EQ(MirelPK::PKTarget(), nullptr);
  EXPECT_TRUE(MirelPK::IsPKTarget());  // formally set until the check
  MirelPK::ManualUpdate();
  EXPECT_FALSE(MirelPK::IsPKTarget());
}

}  // namespace
