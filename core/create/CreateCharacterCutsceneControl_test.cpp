/*
 * Tests the creation cut-scene control against a recording player, actor service and UI framework.
 * Most tests go through Start, which selects a race, finishes both model loads and steps one frame
 * so that the waiting routine can begin the play. The jumps are then read from the player's call
 * log, and weapon points are ended or skipped by hand to trigger their finish callbacks.
 */
#include "core/create/CreateCharacterCutsceneControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/UIModelController_New.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingUIFramework.h"

namespace {

// Adds nothing to Behaviour; Init only needs a component that can run its routine.
class RoutineHost : public engine::Behaviour {};

class CutsceneControlTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FaceSlot<InputCameraFace>::Provide(&player_);
    host_ = engine::SceneObject::Create("panel")->AddComponent<RoutineHost>();
    controller_ = engine::SceneObject::Create("model")->AddComponent<UIModelController_New>();
    cutScene_ = engine::SceneObject::Create("createCutScene");
    // Starts inactive so that a test can see the play activate it.
    cutScene_->SetActive(false);
    for (CreateCustumActorSlot& slot : slots_) slot.LoadModel(true);
    // The third track belongs to neither race and shows that muting leaves others alone.
    player_.trackMuted = {{"pc_humanm1_TrackControl", false}, {"pc_humanw1_TrackControl", false}, {"cam", false}};
    // The one weapon point is humanm_sword_skill, so any humanw weapon skill is a missing point.
    player_.timePoints = {"humanm_appear", "humanw_appear", "humanm_to_w", "humanw_to_m", "humanm_idle",
                          "humanw_idle", "humanm_sword_skill"};
  }
  void TearDown() override {
    // The control goes first, while the engine and the provided player still exist.
    control_.reset();
    EngineTest::TearDown();
    FaceSlot<InputCameraFace>::Provide(nullptr);
  }
  void Start(int selectedRace) {
    slots_[selectedRace]._isSelected = true;
    control_->Init(host_, &slots_, controller_, cutScene_, [this] { ++started_; });
    actors_.FinishLoading(slots_[0]._dummyActor);
    actors_.FinishLoading(slots_[1]._dummyActor);
    // The loads are complete, but the routine checks its condition only when a frame runs.
    frames.Step();
  }
  std::vector<std::string> Jumps() const {
    std::vector<std::string> out;
    for (const auto& c : player_.calls) {
      // The prefix has 14 characters and the closing bracket one more: GotoTimePoint(humanm_idle)
      // has 26, and 26 - 15 = 11 leaves humanm_idle.
      if (c.rfind("GotoTimePoint(", 0) == 0) out.push_back(c.substr(14, c.size() - 15));
    }
    return out;
  }

  RecordingActors actors_;
  // Declared after its recorder and so destroyed before it; the service slot does not outlive the
  // object it refers to.
  ScopedFace<ActorsFace> actorsFace_{&actors_};
  RecordingUIFramework popups_;
  ScopedFace<UIFrameworkFace> popupsFace_{&popups_};
  RecordingInputCamera player_;
  RoutineHost* host_ = nullptr;
  UIModelController_New* controller_ = nullptr;
  engine::SceneObject* cutScene_ = nullptr;
  CreateCharacterCutsceneControl::Slots slots_;
  std::unique_ptr<CreateCharacterCutsceneControl> control_ = std::make_unique<CreateCharacterCutsceneControl>();
  int started_ = 0;
};

TEST_F(CutsceneControlTest, StartWaitsForBothPreviewsThenPlaysTheSelectedRaceAppearing) {
  slots_[1]._isSelected = true;
  control_->Init(host_, &slots_, controller_, cutScene_, [this] { ++started_; });
  EXPECT_TRUE(popups_.Has("StartIndicator(true,true,true,30)"));
  actors_.FinishLoading(slots_[0]._dummyActor);
  // Several frames pass with one preview loaded, to show that the wait needs both.
  frames.Step(3);
  EXPECT_FALSE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  actors_.FinishLoading(slots_[1]._dummyActor);
  frames.Step();
  ASSERT_TRUE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  EXPECT_EQ(player_.boundActors, std::vector<std::int64_t>({slots_[0]._dummyActor, slots_[1]._dummyActor}));
  EXPECT_TRUE(cutScene_->activeSelf());
  EXPECT_EQ(started_, 1);
  EXPECT_TRUE(control_->HasTimeline());
  // No race has played before, so the first change takes the appear point and not a switching one.
  EXPECT_EQ(Jumps(), std::vector<std::string>({"humanw_appear"}));
  EXPECT_TRUE(player_.trackMuted["pc_humanm1_TrackControl"]);
  EXPECT_FALSE(player_.trackMuted["pc_humanw1_TrackControl"]);
  EXPECT_FALSE(player_.trackMuted["cam"]);
  EXPECT_TRUE(player_.Has("RebuildGraph()"));
  EXPECT_TRUE(popups_.Has("StopIndicator()"));
}

TEST_F(CutsceneControlTest, ClassChangesPlaySwitchingPointsAndTheSameRaceItsAppearance) {
  // This call returns before it stores the race, so the later start still counts as the first
  // play.
  control_->DoChangeClass(1, true);  // before the start: no timeline yet
  EXPECT_TRUE(Jumps().empty());
  Start(0);
  control_->DoChangeClass(1, true);
  control_->DoChangeClass(0, true);
  control_->DoChangeClass(0, false);
  // The steps are: first play of 0, 0 to 1, 1 to 0, then 0 again, which repeats the appearance.
  // The last call skips the muting but still jumps.
  EXPECT_EQ(Jumps(), std::vector<std::string>({"humanm_appear", "humanm_to_w", "humanw_to_m", "humanm_appear"}));
  EXPECT_EQ(control_->CurPlaySelectedRace(), 0);
}

TEST_F(CutsceneControlTest, WeaponPointEndsOrIsSkippedIntoIdleWithTheControllerBack) {
  Start(0);
  int finished = 0;
  control_->DoChangeWeapon(0, "humanm_sword_skill", [&] { ++finished; });
  // The controller stays off for as long as the skill point plays.
  EXPECT_FALSE(controller_->IsActive());
  EXPECT_EQ(finished, 0);
  player_.FinishCurrentPoint();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(controller_->IsActive());
  EXPECT_EQ(Jumps().back(), "humanm_idle");
  // Skipping runs the same finish, once.
  control_->DoChangeWeapon(0, "humanm_sword_skill", [&] { ++finished; });
  player_.StopCurrentGoToTimePoint();
  // The finish has already jumped to the idle point, which carries no callback, so a second skip
  // adds nothing. The count of 2 is one natural end plus one skip.
  player_.StopCurrentGoToTimePoint();
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(controller_->IsActive());
}

TEST_F(CutsceneControlTest, MissingWeaponPointFinishesAtOnce) {
  Start(1);
  int finished = 0;
  control_->DoChangeWeapon(1, "humanw_cball_skill", [&] { ++finished; });
  EXPECT_EQ(finished, 1);
  // Holds only because the controller is switched off before the jump; the immediate finish then
  // switches it on again.
  EXPECT_TRUE(controller_->IsActive());
  EXPECT_EQ(Jumps().back(), "humanw_idle");
  // Without any loaded cut-scene as well.
  player_.Stop();
  control_->DoChangeWeapon(1, "humanw_bow_skill", [&] { ++finished; });
  EXPECT_EQ(finished, 2);
}

TEST_F(CutsceneControlTest, StartAfterClearIsIgnoredAndClearStopsOnlyTheCreationPlay) {
  // Another cut-scene is playing, so Clear must leave the player alone.
  player_.currentMode = CutSceneMode::LOGIN;
  control_->Clear();
  EXPECT_FALSE(player_.Has("Stop()"));
  // A fresh Init clears the flag; clearing while waiting drops the start.
  slots_[0]._isSelected = true;
  control_->Init(host_, &slots_, controller_, cutScene_, [this] { ++started_; });
  control_->Clear();
  actors_.FinishLoading(slots_[0]._dummyActor);
  actors_.FinishLoading(slots_[1]._dummyActor);
  // The control still exists, so the routine goes on to start the play, but the start callback
  // sees the cleared flag and returns before onFinish or any jump.
  frames.Step();
  EXPECT_EQ(started_, 0);
  EXPECT_TRUE(Jumps().empty());
  EXPECT_EQ(control_->CurPlaySelectedRace(), -1);
  // The player is now in creation mode, so this time Clear does stop it.
  control_->Clear();
  EXPECT_TRUE(player_.Has("Stop()"));
}

TEST_F(CutsceneControlTest, ControlGoneWhileWaitingPlaysNothing) {
  slots_[0]._isSelected = true;
  control_->Init(host_, &slots_, controller_, cutScene_, [this] { ++started_; });
  // Destroying the control expires its token, and the routine ends after the wait without asking
  // the player for anything.
  control_.reset();
  actors_.FinishLoading(slots_[0]._dummyActor);
  actors_.FinishLoading(slots_[1]._dummyActor);
  frames.Step();
  EXPECT_FALSE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  EXPECT_EQ(started_, 0);
}

}  // namespace
