/*
 * Checks how skill rows become an actor's cached records and how such a record behaves in a cast.
 * The fixture's rows cover the special cases: a skill built from another's row, an act key without
 * a row, and a row with both emitter and line keys. The tests on texts and on MirelSkill itself
 * need no tables and use plain values.
 */
#include "actor/GameSkillManage.h"

#include <gtest/gtest.h>

#include "actor/MirelActor.h"
#include "actor/MirelControlActor.h"
#include "actor/testing/ActorTestFixture.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameSkillActData.h"
#include "data/rows/GameSkillData.h"

namespace {

// 100 has no act rows; 5 is built from row 7, a target cone with one act
// row that exists and one that does not, emitter and line keys.
constexpr int kImmediate = 100;

// Supplies the act and skill rows through the actor fixture, so the same tables serve both a bare
// GameSkillManage and the spawned actors.
class GameSkillManageTest : public actortest::ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameSkillActData", R"([{"key": 1001, "skillKey": 101, "skillFireRes": "attack01"}])")
        .Add("GameSkillData", R"([
          {"key": 100, "skillUseType": "direct_none", "skillActKey": "null", "skillRange": 500},
          {"key": 5, "originSkill": 7},
          {"key": 7, "skillUseType": "select_position", "skillDistanceType": "TargetCone", "distanceValue1": 60,
           "distanceValue2": 500, "skillActKey": "1001,9999", "skilEmitterKeyArray": [3],
           "skillLineKeyArray": [4]}])");
  }
};

// Key 5 has nothing but an origin, so the type, the angle of 60 and the range of 500 * 0.01 = 5
// must all come from row 7, while the record answers to 5.
TEST_F(GameSkillManageTest, AnOriginRowBuildsTheRecordUnderTheAskedKey) {
  GameSkillManage skills;
  const std::shared_ptr<MirelSkill> skill = skills.Get(5);
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->Key, 5);
  EXPECT_EQ(skill->SkillData->key, 7);
  EXPECT_EQ(skill->skillDistanceType, SkillDistanceType::TargetCone);
  EXPECT_FLOAT_EQ(skill->SkillDgree, 60.0f);
  EXPECT_FLOAT_EQ(skill->SkillRange, 5.0f);
  EXPECT_EQ(skills.Get(5), skill);  // cached
  // The origin's key gets no record of its own: one ask leaves one entry.
  EXPECT_EQ(skills.List().size(), 1u);
  EXPECT_FALSE(skills.Get(424242));
}

// Two actors asking for the same key must get different records, because a record carries the
// state of a cast and not just row data.
TEST_F(GameSkillManageTest, EveryActorHasItsOwnTableFromTheMomentItIsMade) {
  // A spawned actor and the local player each answer with their own table
  // before anything has asked for a skill.
  MirelActor* monster = SpawnOther(2, actortest::kMonsterKey, actortest::kMonsterType, {4, 0, 4});
  MirelControlActor* self = SpawnSelf({1, 0, 1});
  ASSERT_TRUE(monster);
  ASSERT_TRUE(self);
  EXPECT_TRUE(monster->SkillManage().List().empty());
  EXPECT_NE(&monster->SkillManage(), &self->SkillManage());
  const std::shared_ptr<MirelSkill> theirs = monster->SkillManage().Get(5);
  const std::shared_ptr<MirelSkill> own = self->SkillManage().Get(5);
  ASSERT_TRUE(theirs);
  ASSERT_TRUE(own);
  EXPECT_NE(theirs, own);
  // The record stays the actor's: the same one on every ask.
  EXPECT_EQ(monster->SkillManage().Get(5), theirs);
  EXPECT_EQ(monster->SkillManage().List().size(), 1u);
}

// The missing act row must keep its place as a null entry. Index 1 is that null entry and index 2
// is past the end; GetSkillActData answers null for both.
TEST_F(GameSkillManageTest, ActRowsKeepAMissingRowAsANullEntry) {
  GameSkillManage skills;
  const std::shared_ptr<MirelSkill> skill = skills.Get(5);
  ASSERT_EQ(skill->SkillActDatas.size(), 2u);
  ASSERT_TRUE(skill->GetSkillActData(0));
  EXPECT_EQ(skill->GetSkillActData(0)->key, 1001);
  EXPECT_EQ(skill->GetSkillActData(1), nullptr);
  EXPECT_EQ(skill->GetSkillActData(2), nullptr);
  EXPECT_EQ(skill->ActiveSkillActData.get(), skill->GetSkillActData(0));
  // Skill 100 has no act keys, so even index 0 gives null. It has no distance type either, so its
  // range comes from skillRange: 500 * 0.01 = 5.
  EXPECT_EQ(skills.Get(kImmediate)->GetSkillActData(0), nullptr);
  EXPECT_FLOAT_EQ(skills.Get(kImmediate)->SkillRange, 5.0f);
}

// Building the record looks at the emitter keys alone and gives Laser. SetSkillType judges again
// and prefers the line keys, so the same record turns into LinePull.
TEST_F(GameSkillManageTest, EmitterKeysMakeALaserAndLineKeysWinOnSetSkillType) {
  GameSkillManage skills;
  const std::shared_ptr<MirelSkill> skill = skills.Get(5);
  EXPECT_EQ(skill->skillType, SkillType::Laser);
  skill->SetSkillType();
  EXPECT_EQ(skill->skillType, SkillType::LinePull);
}

// The two lookups differ on purpose here: "Direct_Enemy" misses the use types because of its
// capitals, while "TARGETCONE" is found among the distance types. Both have a fallback for unknown
// text, Direct_None and SelfCircle.
TEST(GameSkillManageTexts, UseTypesMatchExactlyAndDistanceTypesInAnyCase) {
  struct UseCase {
    const char* text;
    SkillUseType type;
  };
  for (const UseCase& c : {UseCase{"direct_enemy", SkillUseType::Direct_Enemy},
                           UseCase{"Direct_Enemy", SkillUseType::Direct_None},
                           UseCase{"direct_enemy_rangeCheck", SkillUseType::Direct_Enemy_RangeCheck},
                           UseCase{"select_mySummon", SkillUseType::Groggy_Resurrection},
                           UseCase{"onoff", SkillUseType::OnOff}, UseCase{"summonskill", SkillUseType::Direct_None},
                           UseCase{"", SkillUseType::Direct_None}}) {
    EXPECT_EQ(GameSkillManage::GetUseType(c.text), c.type) << c.text;
  }
  struct DistanceCase {
    const char* text;
    SkillDistanceType type;
  };
  for (const DistanceCase& c : {DistanceCase{"TARGETCONE", SkillDistanceType::TargetCone},
                                DistanceCase{"selfRectangle", SkillDistanceType::SelfRectangle},
                                DistanceCase{"Solo", SkillDistanceType::Solo},
                                DistanceCase{"SelfCircle", SkillDistanceType::SelfCircle},
                                DistanceCase{"anything", SkillDistanceType::SelfCircle}}) {
    EXPECT_EQ(GameSkillManage::GetDistanceType(c.text), c.type) << c.text;
  }
}

// The speed that was set and the speed the animation plays at are separate: after 0 is set,
// AttackSpeed still reports 0 while AnimationSpeed is 1, so the animation does not stand still.
TEST(MirelSkillTest, AttackSpeedBelowOrAtZeroPlaysAtNormalSpeedAndResetClearsTheCast) {
  MirelSkill skill;
  skill.SetAttackSpeed(1.5f);
  EXPECT_FLOAT_EQ(skill.AnimationSpeed, 1.5f);
  skill.SetAttackSpeed(0.0f);
  EXPECT_FLOAT_EQ(skill.AnimationSpeed, 1.0f);
  EXPECT_FLOAT_EQ(skill.AttackSpeed(), 0.0f);
  // Fields of one cast are given values so that Reset has something to clear; ClickTime goes to 1
  // and not to 0.
  skill.SpawnActorKey = 3;
  skill.EmitterInfoDatas.resize(2);
  skill.Reset();
  EXPECT_EQ(skill.SpawnActorKey, 0);
  EXPECT_TRUE(skill.EmitterInfoDatas.empty());
  EXPECT_FLOAT_EQ(skill.ClickTime, 1.0f);
}

// Without emitter entries the command's own target becomes the single projectile. Once the command
// has entries, they replace that one: two added entries give a list of two, not three.
TEST(MirelSkillTest, ACommandWithoutEmittersAimsOneProjectileAtItsTarget) {
  MirelSkill skill;
  MirelActorEvent command;
  command.targetInstanceId = 77;
  command.targetLocation.clientCoord = engine::Vector3(3, 0, 4);
  skill.SetEmitterData(command);
  ASSERT_EQ(skill.EmitterInfoDatas.size(), 1u);
  EXPECT_EQ(skill.EmitterInfoDatas[0].target_id, 77);
  EXPECT_FLOAT_EQ(skill.EmitterInfoDatas[0].target_pos.z, 4.0f);
  command.AddEmitterInfoData(MirelEmitterInfoDataType::MULTI_TARGET_SAME_TIME, 8, {}, 2, 0.5f);
  command.AddEmitterInfoData(MirelEmitterInfoDataType::DEFAULT, 9, {}, 2, 0.5f);
  skill.SetEmitterData(command);
  ASSERT_EQ(skill.EmitterInfoDatas.size(), 2u);
  EXPECT_EQ(skill.EmitterInfoDatas[1].target_id, 9);
}

// For a position skill the shape follows the distance type. The last check keeps the cone but
// changes the use type to an enemy skill, and the shape falls back to the circle around the
// caster.
TEST(MirelSkillTest, OnlyPartyAndPositionSkillsAimWithTheirShape) {
  MirelSkill skill;
  skill.skillUseType = SkillUseType::Select_Position;
  struct Case {
    SkillDistanceType distance;
    SkillUIRangeType shape;
  };
  for (const Case& c : {Case{SkillDistanceType::SelfCircle, SkillUIRangeType::TargetCircle},
                        Case{SkillDistanceType::TargetCone, SkillUIRangeType::Angle},
                        Case{SkillDistanceType::SelfRectangle, SkillUIRangeType::Rectangle},
                        Case{SkillDistanceType::Solo, SkillUIRangeType::SelfCircle}}) {
    skill.skillDistanceType = c.distance;
    EXPECT_EQ(skill.GetSkillSelectRangeUIType(), c.shape);
  }
  skill.skillUseType = SkillUseType::Select_Enemy;
  skill.skillDistanceType = SkillDistanceType::TargetCone;
  EXPECT_EQ(skill.GetSkillSelectRangeUIType(), SkillUIRangeType::SelfCircle);
}

}  // namespace
