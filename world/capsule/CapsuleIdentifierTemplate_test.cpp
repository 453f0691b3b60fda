/*
 * Checks the template reader through the capsule builder instead of calling Read directly, so the
 * tests also cover the path from builder to identifier. Build makes a fresh scene object for each
 * case and returns the identifier found on it. The cases cover untouched defaults, one accepted
 * value of each kind, and values that must be refused. The last test is separate and covers what
 * Clear resets on a stage identifier.
 */
#include "world/capsule/CapsuleIdentifierTemplate.h"

#include <gtest/gtest.h>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "world/capsule/CapsuleTemplates.h"
#include "world/capsule/MirelCapsule.h"
#include "world/capsule/MirelCapsuleIdentifier.h"
#include "world/capsule/MirelStageIdentifier.h"

namespace {

class CapsuleIdentifierTemplateTest : public engine::testing::EngineTest {
 protected:
  // A capsule built by the capsule builder from these values.
  MirelCapsuleIdentifier* Build(const engine::TemplateParams& params) {
    // Comes before the lookup below, whose result is called at once without a check.
    CapsuleTemplates::Register();
    engine::SceneObject* root = engine::SceneObject::Create("capsule");
    engine::TemplateRegistry::Find(CapsuleTemplates::kCapsuleBuilder)(*root, params);
    // The identifier belongs to the scene object; the tests assert it is not null before reading
    // it.
    return root->GetComponent<MirelCapsuleIdentifier>();
  }
};

// With no parameters nothing is parsed, so these are the defaults that a refused value must also
// leave in place.
TEST_F(CapsuleIdentifierTemplateTest, AnIdentifierStartsWithSixUsersAndEmptyLists) {
  MirelCapsuleIdentifier* ident = Build({});
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->maxUsers, 6);
  EXPECT_TRUE(ident->structure_name.empty());
  EXPECT_TRUE(ident->spawn_stringkey.empty());
  EXPECT_TRUE(ident->cutScene.empty());
  EXPECT_TRUE(ident->waveGroup.empty());
  EXPECT_TRUE(ident->events.empty());
  EXPECT_EQ(ident->alram_broadcasting, AlramBroadCasting::NONE);
  EXPECT_EQ(ident->contentStageKey, ContentStageKey::NONE);
  EXPECT_EQ(QXEventInfo{}.actionRepeatCount, 1);
}

TEST_F(CapsuleIdentifierTemplateTest, TheTemplatesValuesReachTheIdentifier) {
  // Flags are given both as "1" and as "true" to cover the two accepted spellings, and enums as
  // their numbers.
  MirelCapsuleIdentifier* ident = Build({
      {"skyboxid", "sky_night"}, {"skybox_daynight", "2"}, {"skybox_weatherVolume", "0.5"}, {"maxUsers", "30"},
      {"maxUserPartyLimit", "1"}, {"onlyGuild", "true"}, {"onlyBattlegroup", "1"}, {"noShowWorldmap", "1"},
      {"fieldboss_actor", "9001"}, {"alram_broadcasting", "1"}, {"kill_stringkey", "boss_kill"},
      {"routeType", "1"}, {"capsuleGroup", "3"}, {"contentStageKey", "6"}, {"use_sight", "1"}, {"sight", "12"},
      {"forceSetFloor", "4"}, {"CapsuleNavMeshAssetInstanceId", "123456789012"},
      {"cutScene", R"([{"triggerType": "OnEnter", "isRepeat": true, "waittime": 1.5, "eventName": "cut_a"}])"},
      {"waveGroup", R"([{"waveGroupId": "g1", "lifeTime": 60, "waves": [{"repeatCount": 3, "delayTime": 10,
          "conditions": [{"waveConditionType": 3, "conditionParam": "g0"}]}]}])"},
      {"events", R"([{"eventId": "e1", "conditions": [{"conditionType": 2, "param": ["a", "b"]}],
          "actions": [{"actionType": 5, "param": ["c"]}]}])"},
  });
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->skyboxid, "sky_night");
  EXPECT_EQ(ident->skybox_daynight, 2);
  EXPECT_FLOAT_EQ(ident->skybox_weatherVolume, 0.5f);
  EXPECT_EQ(ident->maxUsers, 30);
  EXPECT_TRUE(ident->maxUserPartyLimit);
  EXPECT_TRUE(ident->onlyGuild);
  // Not given above, though its neighbours in the flag table are; a row tied to the wrong member
  // would show up here.
  EXPECT_FALSE(ident->onlyParty);
  EXPECT_TRUE(ident->onlyBattlegroup);
  EXPECT_TRUE(ident->noShowWorldmap);
  EXPECT_EQ(ident->fieldboss_actor, 9001);
  EXPECT_EQ(ident->alram_broadcasting, AlramBroadCasting::SERVER);
  EXPECT_EQ(ident->kill_stringkey, "boss_kill");
  EXPECT_EQ(ident->routeType, RouteType::MANY_PLAYER);
  EXPECT_EQ(ident->capsuleGroup, CapsuleGroup::GROUP_3);
  EXPECT_EQ(ident->contentStageKey, ContentStageKey::HOUSING);
  EXPECT_TRUE(ident->use_sight);
  EXPECT_EQ(ident->sight, 12);
  EXPECT_EQ(ident->forceSetFloor, 4);
  // Above 2147483647, so this fails if the id is ever narrowed to 32 bits.
  EXPECT_EQ(ident->CapsuleNavMeshAssetInstanceId, 123456789012);

  // The size checks are fatal assertions because the lines after them index into the list.
  ASSERT_EQ(ident->cutScene.size(), 1u);
  EXPECT_EQ(ident->cutScene[0].triggerType, "OnEnter");
  EXPECT_TRUE(ident->cutScene[0].isRepeat);
  EXPECT_FLOAT_EQ(ident->cutScene[0].waittime, 1.5f);
  EXPECT_EQ(ident->cutScene[0].eventName, "cut_a");
  ASSERT_EQ(ident->waveGroup.size(), 1u);
  ASSERT_EQ(ident->waveGroup[0].waves.size(), 1u);
  EXPECT_EQ(ident->waveGroup[0].waves[0].repeatCount, 3);
  ASSERT_EQ(ident->waveGroup[0].waves[0].conditions.size(), 1u);
  // The JSON holds 3, which is GROUP_KILL in WaveConditionType.
  EXPECT_EQ(ident->waveGroup[0].waves[0].conditions[0].waveConditionType, WaveConditionType::GROUP_KILL);
  EXPECT_EQ(ident->waveGroup[0].waves[0].conditions[0].conditionParam, "g0");
  ASSERT_EQ(ident->events.size(), 1u);
  EXPECT_EQ(ident->events[0].conditions[0].param, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ident->events[0].actions[0].actionType, 5);
  EXPECT_EQ(ident->events[0].actionRepeatCount, 1);  // not given: its default
}

TEST_F(CapsuleIdentifierTemplateTest, AValueThatDoesNotReadIsLoggedAndKeepsTheDefault) {
  // Created before Build so that it is listening when the refusals are logged.
  engine::testing::LogCapture log;
  // Each value fails in its own way: "many" is no number, "yes" is no accepted flag, "12 13" has
  // text left after the number, the cutScene text is valid JSON but an object, and the events text
  // breaks off in mid-record.
  MirelCapsuleIdentifier* ident = Build({{"maxUsers", "many"}, {"onlyParty", "yes"}, {"sight", "12 13"},
                                         {"cutScene", "{\"eventName\": \"x\"}"}, {"events", "[{"}});
  ASSERT_NE(ident, nullptr);
  EXPECT_EQ(ident->maxUsers, 6);
  EXPECT_FALSE(ident->onlyParty);
  // 0 and not 12: the part that did parse must not be stored.
  EXPECT_EQ(ident->sight, 0);
  EXPECT_TRUE(ident->cutScene.empty());
  EXPECT_TRUE(ident->events.empty());
  // Matches the end of Refuse's message, so rewording that format breaks these three checks.
  EXPECT_TRUE(log.Contains("maxUsers that does not read: many"));
  EXPECT_TRUE(log.Contains("cutScene that does not read"));
  EXPECT_TRUE(log.Contains("events that does not read"));
}

// Uses plain TEST, as the stage identifier is built on the stack and needs no scene object.
TEST(MirelStageIdentifierTest, ClearForgetsTheIdsKindAndSounds) {
  MirelStageIdentifier stage;
  EXPECT_FLOAT_EQ(stage.lightIntensity, 1.0f);
  EXPECT_EQ(stage.lightColor, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(MirelStageIdentifier::MAX_SUB_AMBIENCE, 3);
  stage.suid = "s1";
  stage.tagId = "t";
  stage.restartTagId = "r";
  stage.stageNameId = "n";
  // Differs from FIELD, the value expected after Clear, so the reset can be seen.
  stage.stageType = StageType::DUNGEON;
  stage.mainBGM = std::string("bgm");
  stage.mainSE = std::string("");
  stage.worldMapId = "w";
  stage.Clear();
  EXPECT_TRUE(stage.suid.empty());
  EXPECT_TRUE(stage.tagId.empty());
  EXPECT_TRUE(stage.restartTagId.empty());
  EXPECT_TRUE(stage.stageNameId.empty());
  EXPECT_EQ(stage.stageType, StageType::FIELD);
  EXPECT_TRUE(stage.mainBGM.IsNull());
  EXPECT_TRUE(stage.mainSE.IsNull());
  // Guards against Clear being widened to a full reset of the object.
  EXPECT_EQ(stage.worldMapId, "w");  // not a part of what Clear forgets
}

}  // namespace
