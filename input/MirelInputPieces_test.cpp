// The input's pieces on their own: the touch stick's dead zone and follow,
// the keyboard stick, the game block's expiry, the touch records of a frame
// and the hide registry.
#include <gtest/gtest.h>

#include "core/MirelClock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"
#include "input/MirelGameBlock.h"
#include "input/MirelInputCamera.h"
#include "input/MirelSceneObjectHideComponent.h"
#include "input/MirelSceneObjectHideControlManager.h"
#include "input/MirelTouchDpadKeyboard.h"
#include "input/MirelTouchDpadUI.h"
#include "input/PlayTouchControlData.h"
#include "input/PlayToucheControl.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingQuests.h"

namespace {

// Gives each test a fresh engine, a living control actor and a touch stick whose pad is centred at
// (200, 200). The hide registry and the default game block are static and outlive a test, so
// TearDown resets them.
class InputPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the objects are created, so they belong to the fresh engine.
    engine::Engine::Reset();
    actors.SetControlActor(1);
    root = engine::SceneObject::Create("JoyStickRoot");
    knob = engine::SceneObject::Create("JoyStickCenter", root->transform());
    root->transform()->SetPosition({200, 200, 0});
    stick.SetJoyStick(knob->transform());
    // Counts how often the stick reports a release; a press that never left the dead zone must not
    // add to it.
    stick.OnKeyboardUpEvent = [this] { ++releases; };
  }
  void TearDown() override {
    // Clear keeps entries added as persistent, so a test that adds one has to remove it itself.
    MirelSceneObjectHideControlManager::Clear();
    MirelGameBlock::ReleaseDefault();
    engine::Engine::Reset();
  }

  RecordingActors actors;
  // Each scoped face is declared after the recording it points to, so it's destroyed first and the
  // slot never refers to a dead object.
  ScopedFace<ActorsFace> actorsFace{&actors};
  // The stick going live closes the action menus.
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  engine::testing::FrameDriver frames;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* knob = nullptr;
  MirelTouchDpadUI stick;
  int releases = 0;
};

TEST_F(InputPieces, TheStickGoesLiveBeyondItsDeadZoneWithTheDisplacedRatio) {
  const engine::Rect area(0, 0, 600, 400);
  // The ratio is the displacement over 96, capped at 1, and isn't rescaled from the edge of the
  // dead zone. An offset of 9 stays dead with ratio 0, 11 gives about 0.115, 96 gives exactly 1
  // and 150 is held at 1.
  struct Case {
    float dy;
    bool live;
    float ratio;
  } cases[] = {{9, false, 0}, {11, true, 11.0f / 96.0f}, {96, true, 1.0f}, {150, true, 1.0f}};
  for (const Case& c : cases) {
    stick.BeginDrag({200, 200, 0}, area);
    EXPECT_EQ(stick.MoveDrag({200, 200 + c.dy, 0}), c.live) << c.dy;
    EXPECT_NEAR(stick.Context().MoveDir.y, c.ratio, 1e-5f) << c.dy;
    // Ending the drag puts the stick back to rest, so the next case starts from its own press.
    stick.EndDrag(MirelTouch{});
  }
  EXPECT_EQ(releases, 3);  // the live ones stop the player at their release
}

// The menus close on the step from dead to live, not on each move. Offset 5 is still dead, 40
// crosses over and closes them, and 60 finds the stick already live, so the count stays at 1.
TEST_F(InputPieces, TheStickGoingLiveClosesTheActionMenusOnce) {
  const engine::Rect area(0, 0, 600, 400);
  stick.BeginDrag({200, 200, 0}, area);
  stick.MoveDrag({200, 205, 0});
  EXPECT_EQ(quests.Count("CloseActionMenuPanels"), 0) << "still in the dead zone";
  stick.MoveDrag({200, 240, 0});
  stick.MoveDrag({200, 260, 0});
  EXPECT_EQ(quests.Count("CloseActionMenuPanels"), 1);
  stick.EndDrag(MirelTouch{});
}

TEST_F(InputPieces, AFingerFarAwayDragsThePadAlong) {
  stick.BeginDrag({200, 200, 0}, engine::Rect(0, 0, 600, 400));
  EXPECT_TRUE(stick.MoveDrag({500, 200, 0}));
  // The pad's centre trails the finger by at most 246. A finger at x 500 pulls it from 200 to 500
  // - 246 = 254, and the knob sits at its own limit of 96 from there, at 350.
  EXPECT_NEAR(stick.BeginTouchPos().x, 500.0f - 246.0f, 1e-3f);
  EXPECT_NEAR(knob->transform()->position().x, stick.BeginTouchPos().x + 96.0f, 1e-3f);
  EXPECT_NEAR(stick.Context().MoveDir.x, 1.0f, 1e-5f);
}

TEST_F(InputPieces, ADeadOrGroggyPlayerCannotPressThePad) {
  actors.controlActorDeadOrGroggy = true;
  stick.BeginDrag({200, 200, 0}, engine::Rect(0, 0, 600, 400));
  // The press itself is refused, so the later move has nothing to continue. Its offset of 60 would
  // otherwise make the stick live.
  EXPECT_FALSE(stick.Context().IsBeginTouch);
  EXPECT_FALSE(stick.MoveDrag({200, 260, 0}));
}

TEST_F(InputPieces, TheKeyboardStickIsAUnitDirectionAndReleasesOnce) {
  MirelTouchDpadKeyboard keys;
  int up = 0;
  keys.OnKeyboardUpEvent = [&up] { ++up; };
  frames.Step();
  // Two keys at once give (1, 1), whose length is about 1.414. It's normalised to about 0.707 on
  // each axis, so a diagonal isn't faster than a straight direction.
  keys.UpdateKeyBoardDown({1, 1});
  EXPECT_NEAR(keys.Context().MoveDir.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(keys.Context().MoveDir.x, keys.Context().MoveDir.y, 1e-5f);
  EXPECT_TRUE(keys.Context().IsBeginTouchFlag);
  keys.ManualLateUpdate();
  EXPECT_EQ(up, 0);  // still held
  keys.UpdateKeyBoardDown({0, 0});
  // The release is raised in the late update, once the direction has gone to zero. The second late
  // update proves that it isn't raised again while the keys stay up.
  keys.ManualLateUpdate();
  keys.ManualLateUpdate();
  EXPECT_EQ(up, 1);
  EXPECT_FALSE(keys.Context().IsMovedTouch);
}

TEST_F(InputPieces, TheGameBlockExpiresTenSecondsAfterItWasSet) {
  // The test sets the clock by hand, so the expiry is checked without waiting. Set at 100, the
  // block still holds at 109.9 and is gone at exactly 110, so the tenth second itself counts as
  // expired.
  MirelClock::SetRealtimeSinceStartup(100.0f);
  MirelGameBlock& block = *MirelGameBlock::getDefault();
  block.SetBlockImage(true);
  MirelClock::SetRealtimeSinceStartup(109.9f);
  EXPECT_TRUE(block.BlockImage());
  MirelClock::SetRealtimeSinceStartup(110.0f);
  EXPECT_FALSE(block.BlockImage());
  block.SetBlockImage(true);
  // An explicit false lifts the block at once, with no wait for the expiry.
  block.SetBlockImage(false);
  EXPECT_FALSE(block.BlockImage());
}

// Either condition alone is enough to stop world touches, so each is raised and lowered by itself,
// and touching is possible again once both are down.
TEST_F(InputPieces, WorldTouchesRestWhileTheBossReadyCutSceneOrTheGameBlockIsUp) {
  RecordingInputCamera cutScene;
  ScopedFace<InputCameraFace> cutSceneFace{&cutScene};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  EXPECT_TRUE(Mirel::PlayToucheControl::IsCanTouch());
  dungeons.isBossReadyCutScenePlayed = true;
  EXPECT_FALSE(Mirel::PlayToucheControl::IsCanTouch());
  dungeons.isBossReadyCutScenePlayed = false;
  MirelGameBlock::getDefault()->SetBlockImage(true);
  EXPECT_FALSE(Mirel::PlayToucheControl::IsCanTouch());
  MirelGameBlock::getDefault()->SetBlockImage(false);
  EXPECT_TRUE(Mirel::PlayToucheControl::IsCanTouch());
}

TEST_F(InputPieces, MoreThanTwoTouchesEmptyTheFrameAndMarksFollowTheirFinger) {
  Mirel::PlayTouchControlData data;
  // Stands in for the real UI hit test: positions with x below 100 count as UI.
  auto overUi = [](const engine::Vector3& p) { return p.x < 100.0f; };
  std::vector<MirelTouch> two(2);
  two[0].fingerId = 3, two[0].position = {50, 50, 0};    // on UI
  two[1].fingerId = 4, two[1].position = {500, 50, 0};   // on the field
  data.SetTouches(two, overUi);
  EXPECT_TRUE(data.Touches()[0].isUITouched);
  EXPECT_FALSE(data.Touches()[1].isUITouched);
  // The first finger lifts; the second keeps its own mark at position 0.
  std::vector<MirelTouch> one(1);
  // Finger 4 moves from index 1 to index 0 when finger 3 lifts. Marks kept by index would give it
  // finger 3's UI mark; kept by finger id, it remains a field touch.
  one[0].fingerId = 4, one[0].phase = engine::TouchPhase::Moved, one[0].position = {510, 50, 0};
  data.SetTouches(one, overUi);
  EXPECT_FALSE(data.Touches()[0].isUITouched);
  std::vector<MirelTouch> three(3);
  // Three touches drop the whole frame instead of keeping the first two, so even finger 4, known a
  // moment ago, is no longer found and the output stays zero.
  data.SetTouches(three, overUi);
  EXPECT_TRUE(data.Touches().empty());
  MirelTouch found;
  EXPECT_FALSE(data.FindByFingerId(4, found));
  EXPECT_TRUE(found.IsZero());
}

TEST_F(InputPieces, HiddenObjectsComeBackWhenAllTheirSituationsEnd) {
  engine::SceneObject* all = engine::SceneObject::Create("all");
  engine::SceneObject* cut = engine::SceneObject::Create("cut");
  engine::SceneObject* never = engine::SceneObject::Create("never");
  MirelSceneObjectHideControlManager::Add(all, SceneObjectShowStatusFlag::ALL, false);
  MirelSceneObjectHideControlManager::Add(cut, SceneObjectShowStatusFlag::CUTSCENE, false);
  // A flag of 0 matches no status, so this object is counted in the registry but never hidden.
  MirelSceneObjectHideControlManager::Add(never, 0, false);
  // A second Add for the same object changes nothing. Had it replaced the flag with 0, the checks
  // below would find this object still shown.
  MirelSceneObjectHideControlManager::Add(all, 0, false);  // the first flag stays
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, true);
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::NPCTALK, true);
  EXPECT_FALSE(all->activeSelf());
  EXPECT_FALSE(cut->activeSelf());
  EXPECT_TRUE(never->activeSelf());
  // Status flags combine, and an object returns only when none of its own remain on. With CUTSCENE
  // off and NPCTALK still on, the CUTSCENE object comes back while the ALL object stays hidden
  // until NPCTALK ends too.
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, false);
  EXPECT_FALSE(all->activeSelf());
  EXPECT_TRUE(cut->activeSelf());
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::NPCTALK, false);
  EXPECT_TRUE(all->activeSelf());
  // Destroying an object without calling Remove must not break the next status change. Its entry
  // no longer counts afterwards, which leaves 2 of the 3.
  engine::Object::DestroyImmediate(cut);
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, true);
  EXPECT_EQ(MirelSceneObjectHideControlManager::Count(), 2u);
}

TEST_F(InputPieces, AnObjectAddedDuringACutSceneStaysShownAndClearKeepsOnlyThePersistentEntries) {
  // The status is already on when the objects are added. Add doesn't apply the current status, so
  // they stay shown until a later SetStatus(…, true) covers them.
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, true);
  engine::SceneObject* late = engine::SceneObject::Create("late");
  engine::SceneObject* kept = engine::SceneObject::Create("kept");
  MirelSceneObjectHideControlManager::Add(late, SceneObjectShowStatusFlag::ALL, false);
  MirelSceneObjectHideControlManager::Add(kept, SceneObjectShowStatusFlag::CUTSCENE, true);
  EXPECT_TRUE(late->activeSelf());
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, false);
  EXPECT_TRUE(late->activeSelf());
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::NPCTALK, true);
  EXPECT_FALSE(late->activeSelf());
  // Clear resets the status to 0 and drops the entry for "late" without showing it again, so an
  // object hidden at that moment stays hidden. The entry for "kept" survives because it was added
  // as persistent.
  MirelSceneObjectHideControlManager::Clear();
  EXPECT_EQ(MirelSceneObjectHideControlManager::CurStatus(), 0);
  EXPECT_FALSE(late->activeSelf()) << "Clear leaves the objects as they are";
  EXPECT_EQ(MirelSceneObjectHideControlManager::Count(), 1u);
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, true);
  EXPECT_FALSE(kept->activeSelf());
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::CUTSCENE, false);
  // This entry would survive the Clear in TearDown and leak into the next test, so it's removed
  // here.
  MirelSceneObjectHideControlManager::Remove(kept);
  EXPECT_EQ(MirelSceneObjectHideControlManager::Count(), 0u);
}

// The NPC interaction menu turns NPC talk on and off through the face.
TEST_F(InputPieces, TheFacesNpcTalkStatusHidesOnlyWhatIsRegisteredForIt) {
  engine::SceneObject* all = engine::SceneObject::Create("all");
  engine::SceneObject* cut = engine::SceneObject::Create("cut");
  MirelSceneObjectHideControlManager::Add(all, SceneObjectShowStatusFlag::ALL, false);
  MirelSceneObjectHideControlManager::Add(cut, SceneObjectShowStatusFlag::CUTSCENE, false);
  MirelInputCamera face;
  // The face's own constant must lead to the registry's NPCTALK flag, which the status check below
  // confirms. No play scene is needed for this call.
  face.SetSceneObjectHideStatus(InputCameraFace::kHideStatusNpcTalk, true);
  EXPECT_EQ(MirelSceneObjectHideControlManager::CurStatus(), SceneObjectShowStatusFlag::NPCTALK);
  EXPECT_FALSE(all->activeSelf());
  EXPECT_TRUE(cut->activeSelf());
  face.SetSceneObjectHideStatus(InputCameraFace::kHideStatusNpcTalk, false);
  EXPECT_EQ(MirelSceneObjectHideControlManager::CurStatus(), 0);
  EXPECT_TRUE(all->activeSelf());
}

TEST_F(InputPieces, AHideComponentRegistersItsObjectWhenItStartsAndLeavesWhenDestroyed) {
  engine::SceneObject* decoration = engine::SceneObject::Create("decoration");
  // The flag is set before the first frame, because the component registers its object when it
  // starts and not when it's added.
  decoration->AddComponent<MirelSceneObjectHideComponent>()->_hideFlag = SceneObjectShowStatusFlag::NPCTALK;
  frames.Step();  // it starts
  EXPECT_EQ(MirelSceneObjectHideControlManager::Count(), 1u);
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::NPCTALK, true);
  EXPECT_FALSE(decoration->activeSelf());
  MirelSceneObjectHideControlManager::SetStatus(SceneObjectShowStatusFlag::NPCTALK, false);
  EXPECT_TRUE(decoration->activeSelf());
  // The component takes its entry out on destruction, so the count drops to 0 without a further
  // status change.
  engine::Object::DestroyImmediate(decoration);
  EXPECT_EQ(MirelSceneObjectHideControlManager::Count(), 0u);
}

}  // namespace
