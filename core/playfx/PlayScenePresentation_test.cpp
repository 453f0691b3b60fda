/*
 * Drives the play scene's presentation code and compares what recording doubles saw: camera
 * shakes, ground ranges and HUD panel calls. The Presentation fixture supplies the scene and the
 * doubles, whose public fields stand for game state such as the local player, party members or
 * open panels, so a test sets them before it calls the scene. Camera shakes also need a data table
 * opened before the scene reads it, which a derived fixture does in SetUp. Visibility and panel
 * switching run as parameter tables, while the debug-line and camera-view tests read the scene's
 * own members.
 */
#include "core/playfx/PlayScenePresentation.h"

#include <gtest/gtest.h>

#include "core/MirelMainScene.h"
#include "core/playfx/testing/PlayFxTest.h"
#include "core/playfx/testing/PresentationTest.h"
#include "data/tables/GameCameraShakeData.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_commands.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingSettings.h"

namespace {

using playfx_test::Presentation;

constexpr std::int64_t kPlayScenePresentationTestMe = 7;
constexpr std::int64_t kOther = 20;

// ---- camera shakes ----

class CameraShakes : public Presentation {
 protected:
  void SetUp() override {
    Presentation::SetUp();
    // Raises the threshold so that messages below Fatal stay out of the test output. It is a
    // global setting, so TearDown has to put the old level back.
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    // Each row has its own minimum magnitude (0.5, 3 and 4), so a recorded shake can be told by
    // that value. Key 3 has the view name "party", which matches neither of the other rows' views
    // and feeds the fallback check.
    tables
        .Add("GameCameraShakeData", R"([
          {"key": 1, "positionInfleunceX": 0.1, "positionInfleunceY": 0.2, "positionInfleunceZ": 0.3,
           "rotationnfleunceX": 1, "rotationnfleunceY": 2, "rotationnfleunceZ": 3,
           "magnitue_min": 0.5, "magnitue_max": 1.5, "roughness_min": 2, "roughness_max": 4,
           "fadeIn": 0.1, "fadeOut_min": 0.2, "fadeOut_max": 0.6, "shakeView": "me"},
          {"key": 2, "magnitue_min": 3, "shakeView": "all"},
          {"key": 3, "magnitue_min": 4, "shakeView": "party"}])")
        .Open();
    // Has to follow Open, because the shake map is filled from the table's rows at this point.
    scene.InitCameraShaker();
  }
  void TearDown() override {
    engine::Log::SetLevel(level_);
    Presentation::TearDown();
  }
  // Read while the fixture is constructed, before SetUp changes the level, so it holds the value
  // to restore.
  engine::LogLevel level_ = engine::Log::Level();
  tablebuilder::FixtureTables tables;
};

TEST_F(CameraShakes, TheTableIsBuiltFromEveryRow) {
  ASSERT_EQ(scene.dicCameraShaker.size(), 3u);
  const CameraShakeInstance& s = scene.dicCameraShaker.at(1);
  EXPECT_FLOAT_EQ(s.magnitudeMin, 0.5f);
  EXPECT_FLOAT_EQ(s.magnitudeMax, 1.5f);
  EXPECT_FLOAT_EQ(s.roughnessMin, 2.0f);
  EXPECT_FLOAT_EQ(s.roughnessMax, 4.0f);
  EXPECT_FLOAT_EQ(s.fadeIn, 0.1f);
  EXPECT_FLOAT_EQ(s.fadeOutMin, 0.2f);
  EXPECT_FLOAT_EQ(s.fadeOutMax, 0.6f);
  // Index 2 is the Z column and index 1 below is the Y column. The row uses different numbers per
  // axis, so a swapped axis would fail here.
  EXPECT_FLOAT_EQ(s.positionInfluence[2], 0.3f);
  EXPECT_FLOAT_EQ(s.rotationInfluence[1], 2.0f);
  EXPECT_EQ(s.viewType, CameraShakeInstance::ViewType::me);
  EXPECT_EQ(scene.dicCameraShaker.at(2).viewType, CameraShakeInstance::ViewType::all);
  // The view "party" leaves the instance at its default, so the expectation is taken from a
  // default-constructed CameraShakeInstance and follows that default if it changes.
  EXPECT_EQ(scene.dicCameraShaker.at(3).viewType, CameraShakeInstance{}.viewType);
}

// Key 99 has no row and must be ignored, which leaves two shakes from three calls. The reset
// counts of 1 and then 2 show that the same stored instance is reset before each play, and that
// the double keeps a copy per call.
TEST_F(CameraShakes, AShakePlaysResetByItsKey) {
  scene.CameraShaking(2);
  scene.CameraShaking(2);
  scene.CameraShaking(99);
  ASSERT_EQ(camera.shakes.size(), 2u);
  EXPECT_FLOAT_EQ(camera.shakes[0].magnitudeMin, 3.0f);
  EXPECT_EQ(camera.shakes[0].resetCount, 1);
  EXPECT_EQ(camera.shakes[1].resetCount, 2);
}

TEST_F(CameraShakes, NothingShakesWhenTheSettingIsOff) {
  settings.isShowCameraShake = false;
  // Mixes the three keys of the table with the unknown 99, so the setting has to win for known
  // shakes and a missing key must still do no harm.
  for (int key : {1, 2, 3, 99}) scene.CameraShaking(key);
  EXPECT_TRUE(camera.shakes.empty());
}

// ---- area effects ----

struct VisibilityCase {
  const char* name;
  int viewrange;
  // The owner: none, the local player, another player, a party member, or
  // a stone monster owned by the local player.
  enum Owner { Missing, Me, Other, PartyMember, MyStoneMonster } owner;
  // Either this flag or skillTool alone makes an effect visible that its view range would hide.
  bool allianceMap;
  bool skillTool;
  bool shown;
};

class AreaEffectVisibility : public Presentation, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(AreaEffectVisibility, FollowsTheViewRange) {
  const VisibilityCase& c = GetParam();
  AddActor(kPlayScenePresentationTestMe);
  actors.controlActorId = kPlayScenePresentationTestMe;
  // Stays an id without an actor in the Missing case. The other cases either replace it with the
  // local player or register an actor under it.
  std::int64_t owner = 500;
  switch (c.owner) {
    case VisibilityCase::Missing: break;
    case VisibilityCase::Me: owner = kPlayScenePresentationTestMe; break;
    case VisibilityCase::Other: AddActor(owner); break;
    case VisibilityCase::PartyMember:
      AddActor(owner);
      party.partyMembers.insert(owner);
      break;
    case VisibilityCase::MyStoneMonster:
      // The monster is linked to the local player by owner_instanceId alone and is not put in the
      // party, so a visible range can only come from that link.
      AddActor(owner, ActorsFace::STONE_MONSTER).owner_instanceId = kPlayScenePresentationTestMe;
      break;
  }
  pvp.isAllianceMap = c.allianceMap;
  // This is static state that outlives the scene, so every case assigns it, including those that
  // need false.
  MirelMainScene::IsSkillToolMode = c.skillTool;
  KVNF::AreaEffect ae;
  ae.set_type(2);
  // Must not be zero, since a zero duration hides the owner's range instead of showing one.
  ae.set_duration(1000);
  ae.set_viewrange(c.viewrange);
  scene.ShowAreaEffect(&ae, owner);
  EXPECT_EQ(combat.ranges.size(), c.shown ? 1u : 0u) << c.name;
}

// The rows spell out the rule by range: 0 shows to nobody, not even the owner; 1 to the owner; 2
// also to the owner's party and for the player's own stone monster; 3 to everyone, even when the
// owner has no actor. The alliance map and skill-tool rows reuse range 0, so only the override can
// explain the result.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaEffectVisibility,
    ::testing::Values(VisibilityCase{"range 0", 0, VisibilityCase::Me, false, false, false},
                      VisibilityCase{"range 0 on an alliance map", 0, VisibilityCase::Me, true, false, true},
                      VisibilityCase{"range 0 in skill-tool mode", 0, VisibilityCase::Other, false, true, true},
                      VisibilityCase{"range 1 mine", 1, VisibilityCase::Me, false, false, true},
                      VisibilityCase{"range 1 other", 1, VisibilityCase::Other, false, false, false},
                      VisibilityCase{"range 1 party", 1, VisibilityCase::PartyMember, false, false, false},
                      VisibilityCase{"range 1 missing owner", 1, VisibilityCase::Missing, false, false, false},
                      VisibilityCase{"range 2 mine", 2, VisibilityCase::Me, false, false, true},
                      VisibilityCase{"range 2 party", 2, VisibilityCase::PartyMember, false, false, true},
                      VisibilityCase{"range 2 my stone monster", 2, VisibilityCase::MyStoneMonster, false, false,
                                     true},
                      VisibilityCase{"range 2 other", 2, VisibilityCase::Other, false, false, false},
                      VisibilityCase{"range 2 missing owner", 2, VisibilityCase::Missing, false, false, false},
                      VisibilityCase{"range 3 missing owner", 3, VisibilityCase::Missing, false, false, true}));

// One message is sent four times with only its type changed, so the differences between the
// recorded ranges come from how each type reads the four values. Type 9 is unknown and must add
// nothing, hence three ranges.
TEST_F(Presentation, AreaEffectShapesTakeTheirValues) {
  AddActor(kOther);
  KVNF::AreaEffect ae;
  ae.set_target_id(77);
  ae.mutable_target_pos()->set_x(5);
  ae.mutable_target_pos()->set_z(2);
  ae.set_start_delay(250);
  ae.set_duration(1500);
  ae.set_total_duration(3000);
  ae.set_fadeout(true);
  ae.set_viewtype(4);
  ae.set_viewrange(3);
  ae.set_value1(30);
  ae.set_value2(2.5f);
  ae.set_value3(6);
  ae.set_value4(2.7f);

  ae.set_type(3);
  scene.ShowAreaEffect(&ae, kOther);
  ae.set_type(2);
  scene.ShowAreaEffect(&ae, kOther);
  ae.set_type(1);
  scene.ShowAreaEffect(&ae, kOther);
  ae.set_type(9);
  scene.ShowAreaEffect(&ae, kOther);
  ASSERT_EQ(combat.ranges.size(), 3u);

  const SkillUIRange& rect = combat.ranges[0];
  EXPECT_EQ(rect.type, SkillUIRangeType::Rectangle);
  EXPECT_EQ(rect.owner, kOther);
  EXPECT_EQ(rect.target, 77);
  // For a rectangle, value3 is the length (6), value2 the width (2.5) and value1 the rotation
  // (30). The sub-type is value4 cut to an integer, so 2.7 gives 2.
  EXPECT_FLOAT_EQ(rect.scale, 6.0f);
  EXPECT_FLOAT_EQ(rect.width, 2.5f);
  EXPECT_FLOAT_EQ(rect.rotation, 30.0f);
  EXPECT_FLOAT_EQ(rect.angle, 0.0f);
  EXPECT_EQ(rect.subType, 2);
  // The server's x of 5 plus the capsule's offset of 100.
  EXPECT_FLOAT_EQ(rect.position.x, 105.0f);  // client coordinates of the capsule played
  // Message times are in milliseconds and range times in seconds: 250 becomes 0.25, 1500 becomes
  // 1.5 and 3000 becomes 3.
  EXPECT_FLOAT_EQ(rect.startDelay, 0.25f);
  EXPECT_FLOAT_EQ(rect.remainTime, 1.5f);
  EXPECT_FLOAT_EQ(rect.totalTime, 3.0f);
  EXPECT_TRUE(rect.fadeOut);
  EXPECT_EQ(rect.viewType, 4);
  EXPECT_EQ(rect.color, SkillUIRangeColorType::Ally);

  const SkillUIRange& cone = combat.ranges[1];
  EXPECT_EQ(cone.type, SkillUIRangeType::Angle);
  EXPECT_FLOAT_EQ(cone.scale, 6.0f);
  // The cone reads the same value2 as the rectangle, but as its angle, so width stays at 0.
  EXPECT_FLOAT_EQ(cone.angle, 2.5f);
  EXPECT_FLOAT_EQ(cone.rotation, 30.0f);
  EXPECT_FLOAT_EQ(cone.width, 0.0f);
  EXPECT_EQ(cone.subType, 0);

  const SkillUIRange& circle = combat.ranges[2];
  EXPECT_EQ(circle.type, SkillUIRangeType::Circle);
  // A circle takes its scale from value1, the number that the other two shapes use as rotation,
  // and its own rotation stays 0.
  EXPECT_FLOAT_EQ(circle.scale, 30.0f);
  EXPECT_FLOAT_EQ(circle.rotation, 0.0f);
  // No walkable ground under it: the point stays where the server put it.
  EXPECT_FLOAT_EQ(circle.position.x, 105.0f);
  EXPECT_EQ(combat.Count("Hide("), 0);
}

// Type 7 draws no shape, yet a zero duration still hides the owner's range, so the end is handled
// before the type is looked at. The null effect must do nothing, which leaves exactly one call.
TEST_F(Presentation, AnEndedAreaEffectHidesTheOwnersRangeWhateverItsType) {
  AddActor(kOther);
  KVNF::AreaEffect ae;
  ae.set_type(7);
  ae.set_duration(0);
  ae.set_viewrange(3);
  scene.ShowAreaEffect(&ae, kOther);
  scene.ShowAreaEffect(nullptr, kOther);
  EXPECT_EQ(combat.calls, std::vector<std::string>{"Hide(20)"});
}

// The owner is marked hostile from the start. The first range is still Ally because there is no
// control actor to be hostile to; the same message turns Enemy once one exists.
TEST_F(Presentation, AHostileOwnersRangeIsEnemyColouredOnlyWithALocalPlayer) {
  AddActor(kOther);
  actors.enemySkillRangeActors.insert(kOther);
  KVNF::AreaEffect ae;
  ae.set_type(2);
  ae.set_duration(100);
  ae.set_viewrange(3);
  scene.ShowAreaEffect(&ae, kOther);
  AddActor(kPlayScenePresentationTestMe);
  actors.controlActorId = kPlayScenePresentationTestMe;
  scene.ShowAreaEffect(&ae, kOther);
  ASSERT_EQ(combat.ranges.size(), 2u);
  EXPECT_EQ(combat.ranges[0].color, SkillUIRangeColorType::Ally);
  EXPECT_EQ(combat.ranges[1].color, SkillUIRangeColorType::Enemy);
}

// ---- HUD groups ----

struct OnOffCase {
  UIOnOffType type;
  bool show;
  // The exact calls expected, in order; an empty list means that the face must not be called.
  std::vector<std::string> combat;
  std::vector<std::string> hud;
};

class HudGroups : public Presentation, public ::testing::WithParamInterface<OnOffCase> {};

TEST_P(HudGroups, SwitchTheirPanels) {
  const OnOffCase& c = GetParam();
  // Marks the panels as present, because absent ones are skipped and would leave the call lists
  // empty.
  combat.skillHud = true;
  hud.hasHudMenu = hud.hasHudQuickMenu = hud.hasExpSystemHud = true;
  scene.UIOnOff(c.type, c.show);
  EXPECT_EQ(combat.calls, c.combat);
  EXPECT_EQ(hud.calls, c.hud);
}

// SkillUI is 128 + 256 + 512 + 1024 + 2048 = 3968. Showing the full group records
// ShowSkillHud(true) twice, once for the group and once for showing any skill flag, while a single
// flag such as SkillPotionUI gets only the second. The mask is passed on whole: SystemMenu |
// SkillCommonUI gives 16 + 512 = 528, menu bit included.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudGroups,
    ::testing::Values(
        OnOffCase{UIOnOffType::SkillUI, false, {"ShowSkillHud(false)", "SetSkillHudActiveUI(3968)"}, {}},
        OnOffCase{UIOnOffType::SkillUI, true,
                  {"ShowSkillHud(true)", "ShowSkillHud(true)", "SetSkillHudActiveUI(3968)"}, {}},
        OnOffCase{UIOnOffType::SkillPotionUI, false, {"SetSkillHudActiveUI(2048)"}, {}},
        OnOffCase{UIOnOffType::SkillPotionUI, true, {"ShowSkillHud(true)", "SetSkillHudActiveUI(2048)"}, {}},
        OnOffCase{UIOnOffType::SystemMenu, false, {}, {"SetHudMenuActive(false)"}},
        OnOffCase{UIOnOffType::ContentsMenu, true, {}, {"SetHudQuickMenuActive(true)", "ShowExpSystemHud(true)"}},
        OnOffCase{UIOnOffType::DPad | UIOnOffType::Quest, false, {}, {}},
        OnOffCase{UIOnOffType::SystemMenu | UIOnOffType::SkillCommonUI, false, {"SetSkillHudActiveUI(528)"},
                  {"SetHudMenuActive(false)"}}));

// All sets every group's bit, so the empty call lists come from the panels being absent, not from
// a flag that was missed.
TEST_F(Presentation, ClosedPanelsAreLeftAlone) {
  scene.UIOnOff(UIOnOffType::All, false);
  EXPECT_TRUE(combat.calls.empty());
  EXPECT_TRUE(hud.calls.empty());
}

// ---- debug lines, camera view ----

TEST_F(Presentation, DebugLinesGatherPerActorUntilCleared) {
  scene.AddDebugInfo(1, "a");
  scene.AddDebugInfo(2, "x");
  scene.AddDebugInfo(1, "b");
  EXPECT_EQ(scene.dicDebugInfo.at(1), (std::vector<std::string>{"a", "b"}));
  scene.ClearDebugInfo(1);
  // Clearing an id that never had lines is allowed and must leave the other actors' lines in
  // place.
  scene.ClearDebugInfo(3);
  EXPECT_EQ(scene.dicDebugInfo.count(1), 0u);
  EXPECT_EQ(scene.dicDebugInfo.at(2).size(), 1u);
}

TEST_F(Presentation, TheCameraSwitchTogglesFirstPerson) {
  EXPECT_FALSE(scene.b1stPerson);
  scene.Change1stCamera();
  EXPECT_TRUE(scene.b1stPerson);
  scene.Change1stCamera();
  EXPECT_FALSE(scene.b1stPerson);
}

}  // namespace
