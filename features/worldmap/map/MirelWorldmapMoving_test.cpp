/*
 * Drives the mover through its public calls on a small scene built afresh for each test: a world
 * object with a scaled field root that holds three segments of four floors, and a tower object
 * beside it. Gestures go in through the touch methods, and results are read back from the root
 * height, the rotations, the segment numbers and the clip values of materials. The area data is
 * one shared object, so it is reset on both sides of each test, and a test that needs another area
 * sets it before the calls that depend on it. Dissolves run on simulated frames, so elapsed time
 * is the frame delta times the steps taken.
 */
#include "features/worldmap/map/MirelWorldmapMoving.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "features/worldmap/effects/WorldmapModelDissolveAnimation.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "features/worldmap/map/MirelWorldmapDetailInfo.h"

namespace {

// A tower of three segments of four placeholders, 20 units apart, under a
// field root at the scale of four units per floor.
class MirelWorldmapMovingTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CurrentAreaParamData::Current().Reset();
    area().areaType = MirelAreaType::Field;
    area().roofFloor = 100;
    area().towerKey = 101;
    world = engine::SceneObject::Create("worldmap");
    root = engine::SceneObject::Create("outside_model_root", world->transform());
    // Placeholders are 20 local units apart, so a scale of 0.2 puts floors 20 * 0.2 = 4 world
    // units apart, which is the mover's kFloorUnit. Changing one of these numbers alone would
    // break the heights expected below.
    root->transform()->SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
    tower = engine::SceneObject::Create("tower", world->transform());
    for (int s = 0; s < 3; ++s) segments.push_back(Segment(s));
    mover = std::make_unique<MirelWorldmapMoving>(world->transform(), root->transform(), tower->transform());
  }
  void TearDown() override {
    // The mover goes before the base teardown, so that it does not outlive the scene it holds
    // references to.
    mover.reset();
    CurrentAreaParamData::Current().Reset();
    EngineTest::TearDown();
  }
  static CurrentAreaParamData& area() { return CurrentAreaParamData::Current(); }
  // Builds one segment as a child of the field root. The segments all start at the same place with
  // no floor numbers; InitModel or the test itself numbers them later.
  MirelWorldmapDetailInfo* Segment(int s) {
    engine::SceneObject* object = engine::SceneObject::Create("segment", root->transform());
    auto* segment = object->AddComponent<MirelWorldmapDetailInfo>();
    for (int k = 0; k < MirelWorldmapDetailInfo::kFloorCount; ++k) {
      engine::SceneObject* placeholder = engine::SceneObject::Create("floor", object->transform());
      placeholder->transform()->SetLocalPosition(engine::Vector3(0, 20.0f * k, 0));
      segment->floorObjectArray[k] = placeholder;
    }
    segment->dummyObject = engine::SceneObject::Create("dummyObject", object->transform());
    // Comes after the placeholders and the dummy object are assigned, since those are the parts
    // the segment has to work with.
    segment->InitControl();
    (void)s;
    return segment;
  }
  // A dissolve of one second on the object, its clip running 0 to 1 (in)
  // or 1 to 0 (out).
  static WorldmapModelDissolveAnimation* AddDissolve(engine::SceneObject& object) {
    // With linear curves over one second, the clip value of an appearing model equals the seconds
    // elapsed, and that of a disappearing one is 1 minus that. The scale curves stay at 1, so the
    // clip value is what changes.
    auto* dissolve = object.AddComponent<WorldmapModelDissolveAnimation>();
    dissolve->_appearAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    dissolve->_disappearAlphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    dissolve->_appearScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    dissolve->_disappearScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    return dissolve;
  }
  // A model piece whose material carries the clip value.
  static engine::MeshRenderer* ClippedPiece(engine::SceneObject& parent) {
    engine::SceneObject* piece = engine::SceneObject::Create("piece", parent.transform());
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(nullptr, "clipped");
    // Starts at 1, fully shown, so that a later 0 proves that a dissolve has taken hold of the
    // piece.
    material->SetFloat(WorldmapModelDissolveAnimation::kClipControl, 1.0f);
    renderer->SetSharedMaterials({material});
    return renderer;
  }
  static float Clip(engine::MeshRenderer* renderer) {
    return renderer->materials()[0]->GetFloat(WorldmapModelDissolveAnimation::kClipControl);
  }
  // Starts a touch and makes one move, without lifting the finger, so a test can go on with
  // further moves of the same touch. The two positions decide whether the drag is long enough and
  // which way it points; dx and dy are the amounts to move by and need not match the positions.
  void Drag(engine::Vector3 from, engine::Vector3 to, float dx, float dy) {
    mover->TouchMoveBegin(from);
    mover->TouchMoveDown(dx, dy, to);
  }

  engine::SceneObject* world = nullptr;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* tower = nullptr;
  std::vector<MirelWorldmapDetailInfo*> segments;
  std::unique_ptr<MirelWorldmapMoving> mover;
};

TEST_F(MirelWorldmapMovingTest, TheDragDirectionPicksRotationOrScroll) {
  struct Case {
    float angle;
    bool horizontal;
  };
  // The diagonals matter here: 45 counts as horizontal, while 135 and 315 count as vertical, so a
  // drag exactly between two directions still gets one definite mode.
  for (const Case& c : {Case{100, true}, Case{180, false}, Case{240, true}, Case{10, false}, Case{45, true},
                        Case{135, false}, Case{315, false}})
    EXPECT_EQ(MirelWorldmapMoving::IsHorizontalDrag(c.angle), c.horizontal) << c.angle;
  // Up is 0 degrees, to the left 90.
  EXPECT_NEAR(MirelWorldmapMoving::DragAngle({0, 0, 0}, {-30, 0, 0}), 90.0f, 0.01f);
  EXPECT_NEAR(MirelWorldmapMoving::DragAngle({0, 0, 0}, {0, -30, 0}), 180.0f, 0.01f);
}

TEST_F(MirelWorldmapMovingTest, AShortDragMovesNothingAndTheFirstLongerOneKeepsItsMode) {
  // Floor 10 of 100, far enough from both ends that the elastic stretch does not affect the
  // expected height.
  mover->SetTowerPosition(-40);
  // Ten pixels are below the threshold of 20, so the move is dropped although its dy is not zero.
  Drag({100, 100, 0}, {110, 100, 0}, 0, 0.01f);
  EXPECT_EQ(mover->CurrentControlType(), MirelWorldmapMoving::ControlType::None);
  EXPECT_FLOAT_EQ(mover->RootHeight(), -40);
  // The distance is measured from the touch's start: (100, 100) to (100, 140) is 40 pixels
  // straight up, which passes the threshold and picks the scroll.
  mover->TouchMoveDown(0, 0.01f, {100, 140, 0});
  EXPECT_EQ(mover->CurrentControlType(), MirelWorldmapMoving::ControlType::FieldVerticalMove);
  // 0.01 * 150 * 0.2 = 0.3, so the root rises from -40 to -39.7. The 0.2 equals the root's scale
  // from SetUp.
  EXPECT_NEAR(mover->RootHeight(), -40 + 0.01f * 150 * 0.2f, 1e-4);
  // A sideways drag of the same touch still scrolls.
  mover->TouchMoveDown(5, 0, {160, 140, 0});
  // Seen from the start point the drag now leans right at about 304 degrees, which alone would
  // count as horizontal. The mode picked by the first long move is kept, so a wavering finger does
  // not switch from scrolling to turning.
  EXPECT_EQ(mover->CurrentControlType(), MirelWorldmapMoving::ControlType::FieldVerticalMove);
}

TEST_F(MirelWorldmapMovingTest, InTheUnionAVerticalDragMovesNothing) {
  area().areaType = MirelAreaType::Union;
  mover->SetTowerPosition(-40);
  Drag({100, 100, 0}, {100, 160, 0}, 0, 0.1f);
  EXPECT_EQ(mover->CurrentControlType(), MirelWorldmapMoving::ControlType::None);
  EXPECT_FLOAT_EQ(mover->RootHeight(), -40);
  Drag({100, 100, 0}, {160, 100, 0}, 10, 0);
  EXPECT_EQ(mover->CurrentControlType(), MirelWorldmapMoving::ControlType::UnionRotate);
  // A dx of 10 turns the union by 7.5 degrees from its starting yaw of 0, that is 0.75 degrees per
  // unit.
  EXPECT_FLOAT_EQ(mover->UnionRotation(), 7.5f);
}

TEST_F(MirelWorldmapMovingTest, DraggingAboveTheFirstFloorStretchesLessThanOneUnitAndSnapsBack) {
  // The height of floor 1, the top end of the scroll.
  mover->SetTowerPosition(-4);
  Drag({100, 100, 0}, {100, 160, 0}, 0, 1.0f);
  // Without the elastic end, a dy of 1 would lift the root by 1 * 150 * 0.2 = 30 units; past the
  // end it stays under one.
  EXPECT_GT(mover->RootHeight(), -4.0f);
  EXPECT_LT(mover->RootHeight(), -3.0f);
  mover->TouchMoveUp({100, 160, 0}, 0, 0, engine::Ray());
  // Lifting the finger only starts the snap. The root gets back to -4 over later updates, so the
  // target is checked here and not the height.
  EXPECT_TRUE(mover->IsSetFitPos());
  EXPECT_FLOAT_EQ(mover->GetTargetScrollPos().y, -4.0f);
}

TEST_F(MirelWorldmapMovingTest, FloorsFollowTheRootHeight) {
  struct Case {
    float height;
    int physical;
  };
  // The physical floor is the height divided by -4 with the fraction dropped, and at least 1:
  // -7.99 gives 1.99 and so floor 1, while -8 gives floor 2.
  for (const Case& c : {Case{0, 1}, Case{-7.99f, 1}, Case{-8, 2}, Case{-11.99f, 2}, Case{-40, 10}}) {
    mover->SetTowerPosition(c.height);
    EXPECT_EQ(mover->GetPhysicalFloor(), c.physical) << c.height;
  }
  // The snap target rounds to the nearest floor instead of dropping the fraction: -10.5 is 2.625
  // floors and snaps to floor 3 at -12, though its physical floor is still 2. -9.9 is 2.475 floors
  // and goes back to floor 2.
  mover->SetTowerPosition(-10.5f);
  EXPECT_FLOAT_EQ(mover->GetTargetScrollPos().y, -12.0f);
  mover->SetTowerPosition(-9.9f);
  EXPECT_FLOAT_EQ(mover->GetTargetScrollPos().y, -8.0f);
  area().areaType = MirelAreaType::Union;
  // The union has no floors, so the answer is 0 whatever the root height is.
  EXPECT_EQ(mover->GetPhysicalFloor(), 0);
}

TEST_F(MirelWorldmapMovingTest, GoingToAFloorStaysWithinTheTower) {
  // Floor 0 is raised to floor 1 at -4, and 500 is lowered to the roof floor 100 at -400. Without
  // animation the root jumps there at once.
  mover->GoToFloor(0, false);
  EXPECT_FLOAT_EQ(mover->RootHeight(), -4.0f);
  mover->GoToFloor(500, false);
  EXPECT_FLOAT_EQ(mover->RootHeight(), -400.0f);
  // With animation the call just sets up the glide; the root stays at -400 until the updates move
  // it.
  mover->GoToFloor(3, true);
  EXPECT_TRUE(mover->IsDirectGoToFloor());
  // Touches are ignored during the glide.
  mover->TouchMoveBegin({0, 0, 0});
  mover->TouchMoveDown(0, 1, {0, 100, 0});
  EXPECT_FLOAT_EQ(mover->RootHeight(), -400.0f);
}

TEST_F(MirelWorldmapMovingTest, TheScrollAsksAheadForTheNextFloors) {
  using Range = std::array<int, 2>;
  // A positive speed scrolls towards lower floors and a negative one towards higher floors. From
  // 30 downwards the request is for 1 to 15; from 15 upwards it skips the fifteen floors 16 to 30
  // and asks for 31 to 45.
  EXPECT_EQ(MirelWorldmapMoving::PrefetchRange(30, 5, 100), (Range{1, 15}));
  EXPECT_EQ(MirelWorldmapMoving::PrefetchRange(15, -5, 100), (Range{31, 45}));
  // From 90 the range would begin at 106, above the roof of 100, so nothing is asked for.
  EXPECT_EQ(MirelWorldmapMoving::PrefetchRange(90, -5, 100), (Range{0, 0}));
  // One floor past 15 asks for nothing, which keeps a steady scroll from repeating the request on
  // each floor.
  EXPECT_EQ(MirelWorldmapMoving::PrefetchRange(16, -5, 100), (Range{0, 0}));
  // Below the lowest fifteen floors there is nothing left to load.
  EXPECT_EQ(MirelWorldmapMoving::PrefetchRange(15, 5, 100), (Range{0, 0}));
  EXPECT_EQ(MirelWorldmapMoving::PrefetchRange(30, 0, 100), (Range{0, 0}));
}

TEST_F(MirelWorldmapMovingTest, TheTowerIsLaidOutAroundThePlayersFloorAndRecycledAsItScrolls) {
  MirelWorldmapMoving::Hooks hooks;
  // Has to be set before InitModel, which takes the starting floor from it: floor 25 puts the root
  // at 25 * -4 = -100.
  hooks.stageFloor = [] { return 25; };
  mover->SetHooks(hooks);
  // No floor has this number, so a later 25 can only come from the callback.
  int active = -1;
  mover->SetOnActiveCurrentFloor([&](int floor) { active = floor; });
  mover->InitModel(root, nullptr);
  ASSERT_EQ(mover->Segments().size(), 3u);
  EXPECT_EQ(mover->RootHeight(), -100.0f);
  // Laid out at 260, 340 and 420 (floors 12, 16 and 20), the two lower
  // segments fall below the view and go on top of the highest one.
  std::vector<int> firsts;
  for (MirelWorldmapDetailInfo* s : mover->Segments()) firsts.push_back(s->FloorNumber(0));
  EXPECT_EQ(firsts, (std::vector<int>{20, 24, 28}));
  // A segment's local height is 20 * (first floor + 1), so the one that starts at floor 28 lies at
  // 20 * 29 = 580.
  EXPECT_FLOAT_EQ(mover->Segments()[2]->sceneObject()->transform()->localPosition().y, 580.0f);
  EXPECT_NE(mover->GetCurrentFloorFieldModelParent(true), nullptr);
  // Settling on the floor makes it current.
  mover->GoToFloor(25, false);
  EXPECT_EQ(mover->CurFloor(), 25);
  EXPECT_EQ(active, 25);
}

TEST_F(MirelWorldmapMovingTest, InATowerAFloorSwitchDissolvesTheWholeTowerModelIn) {
  area().areaType = MirelAreaType::Tower;
  area().towerRoofFloor = 100;
  // The dissolve is put on the tower before the mover is built again, because the mover from SetUp
  // was made when the tower had none.
  AddDissolve(*tower);
  engine::MeshRenderer* piece = ClippedPiece(*tower);
  mover = std::make_unique<MirelWorldmapMoving>(world->transform(), root->transform(), tower->transform());
  MirelWorldmapMoving::Hooks hooks;
  hooks.stageFloor = [] { return 25; };
  mover->SetHooks(hooks);
  mover->InitModel(root, nullptr);
  frames.SetFrameDelta(0.25);
  // InitModel starts at the player's floor 25, so going to 26 is a real floor switch.
  mover->GoToFloor(26, false);
  ASSERT_EQ(mover->CurFloor(), 26);
  EXPECT_FLOAT_EQ(Clip(piece), 0.0f) << "the tower starts dissolved";
  // Two steps of 0.25 are half of the one-second dissolve. The three after them run past its end,
  // to show that the clip value stops at 1.
  frames.Step(2);
  EXPECT_NEAR(Clip(piece), 0.5f, 1e-4f);
  frames.Step(3);
  EXPECT_FLOAT_EQ(Clip(piece), 1.0f);
  EXPECT_TRUE(tower->activeSelf());
}

TEST_F(MirelWorldmapMovingTest, InAFieldTheOldFloorsModelDissolvesOutAndTheNewOneIn) {
  MirelWorldmapMoving::Hooks hooks;
  hooks.stageFloor = [] { return 25; };
  mover->SetHooks(hooks);
  mover->InitModel(root, nullptr);
  // The segments have to be given their dissolves after InitModel, which fills Segments(), and
  // before the floor switch that plays them.
  for (MirelWorldmapDetailInfo* segment : mover->Segments()) segment->_dissolveAnimation = AddDissolve(*segment->sceneObject());
  // Makes 25 the current floor, so that the move to 26 has an old model to dissolve out.
  mover->GoToFloor(25, false);
  // Floors 24 to 27 share a segment, so the model going out and the one coming in belong to the
  // same owner and one dissolve component has to run both at once.
  MirelWorldmapDetailInfo* owner = nullptr;
  for (MirelWorldmapDetailInfo* segment : mover->Segments())
    if (segment->GetModelObjectByFloor(26)) owner = segment;
  ASSERT_NE(owner, nullptr);
  engine::MeshRenderer* oldPiece = ClippedPiece(*owner->GetModelObjectByFloor(25));
  engine::MeshRenderer* newPiece = ClippedPiece(*owner->GetModelObjectByFloor(26));
  frames.SetFrameDelta(0.25);
  mover->GoToFloor(26, false);
  EXPECT_FLOAT_EQ(Clip(oldPiece), 1.0f);
  EXPECT_FLOAT_EQ(Clip(newPiece), 0.0f);
  frames.Step(2);
  EXPECT_NEAR(Clip(oldPiece), 0.5f, 1e-4f);
  EXPECT_NEAR(Clip(newPiece), 0.5f, 1e-4f);
  frames.Step(3);
  EXPECT_FALSE(owner->GetModelObjectByFloor(25)->activeSelf()) << "the old floor's model ends hidden";
  EXPECT_FLOAT_EQ(Clip(oldPiece), 1.0f) << "and restored for its next appearance";
  EXPECT_TRUE(owner->GetModelObjectByFloor(26)->activeSelf());
  EXPECT_FLOAT_EQ(Clip(newPiece), 1.0f);
}

TEST_F(MirelWorldmapMovingTest, ASegmentShowsItsFloorsAndFindsThemByHeight) {
  MirelWorldmapDetailInfo& s = *segments[0];
  // Floor 0 does not exist in the tower, and giving it to a placeholder hides that placeholder.
  // This is how a segment that reaches below floor 1 shows fewer than four floors.
  for (int k = 0; k < 4; ++k) s.SetFloorText(k, k == 0 ? 0 : k);
  EXPECT_FALSE(s.floorObjectArray[0]->activeSelf());
  EXPECT_TRUE(s.floorObjectArray[1]->activeSelf());
  const float h1 = s.floorObjectArray[1]->transform()->position().y;
  // The lookup wants the height of a placeholder: half a unit off, with floors 4 units apart,
  // already gives -1.
  EXPECT_EQ(s.GetCurrentFloor(h1), 1);
  EXPECT_EQ(s.GetCurrentFloor(h1 + 0.5f), -1);
  ASSERT_NE(s.SetActiveFloorMat(h1), nullptr);
  EXPECT_EQ(s.ActiveFloorIndex(), 1);
  // Hides the dummy of the floor passed in, where the real model stands, and leaves the other
  // floors' dummies visible.
  s.UpdateDummyState(2);
  EXPECT_FALSE(s.GetDummyObjectByFloor(2)->activeSelf());
  EXPECT_TRUE(s.GetDummyObjectByFloor(1)->activeSelf());
  ASSERT_NE(s.GetModelObjectByFloor(3), nullptr);
  EXPECT_EQ(s.GetModelObjectByFloor(3)->name(), "modelObject");
  // The dissolve of an inactive segment does nothing.
  bool ended = false;
  s.sceneObject()->SetActive(false);
  s.SetDissolveEffect(false, s.GetModelObjectByFloor(3), [&] { ended = true; });
  // The end callback is not run either, so a caller must not wait for it when the segment is
  // inactive.
  EXPECT_FALSE(ended);
}

TEST_F(MirelWorldmapMovingTest, ASegmentsTextAndMaterialHooksLeaveItsFloorsAsTheyAre) {
  MirelWorldmapDetailInfo& s = *segments[0];
  // The placeholders now show floors 1 to 4, so index 1 stands for floor 2.
  for (int k = 0; k < 4; ++k) s.SetFloorText(k, k + 1);
  const float h2 = s.floorObjectArray[1]->transform()->position().y;
  s.SetActiveFloorMat(h2);
  s.UpdateDummyState(2);
  s.OnVerticalMoveEnd();
  s.SetTextIdentityRot();
  s.SetMeshMaterail();
  s.UpdateDragFloorTextHighlight();
  s.SetDeActiveFloorMat();
  // Still 1 even after SetDeActiveFloorMat: the active index outlives the call.
  EXPECT_EQ(s.ActiveFloorIndex(), 1);
  EXPECT_EQ(s.GetCurrentFloor(h2), 2);
  EXPECT_FALSE(s.GetDummyObjectByFloor(2)->activeSelf());
  for (int floor : {1, 3, 4}) EXPECT_TRUE(s.GetDummyObjectByFloor(floor)->activeSelf()) << floor;
}

TEST_F(MirelWorldmapMovingTest, AFrameWithoutTimeGivesTheDragNoEndlessSpeed) {
  mover->SetTowerPosition(-40);
  Drag({100, 100, 0}, {100, 160, 0}, 0, 0.05f);
  // A speed taken as distance over frame time would be infinite or NaN here, and the inertia would
  // carry that into the root height.
  frames.SetFrameDelta(0.0);
  frames.Step();
  mover->ManualLateUpdate();
  EXPECT_TRUE(std::isfinite(mover->Velocity().y));
}

TEST_F(MirelWorldmapMovingTest, InAFieldThePlayersSideOfTheTowerTurnsTowardsTheCamera) {
  struct Case {
    engine::Vector3 capsule;
    float yaw;
  };
  const engine::Vector3 centre(100, 0, 200);
  // Height plays no part: the first capsule is 5 units straight above the centre, so it has no
  // horizontal direction and gives 0. The others lie at -z, +x, +z and -x and need 0, 90, 180 and
  // 270 degrees.
  for (const Case& c : {Case{{100, 5, 200}, 0}, Case{{100, 0, 150}, 0}, Case{{150, 0, 200}, 90},
                        Case{{100, 0, 260}, 180}, Case{{40, 0, 200}, 270}}) {
    EXPECT_NEAR(MirelWorldmapMoving::YawTowardsPlayer(centre, c.capsule), c.yaw, 0.01f)
        << c.capsule.x << "," << c.capsule.z;
  }
  std::optional<MirelWorldmapMoving::PlayerPlace> place;
  MirelWorldmapMoving::Hooks hooks;
  // The lambda captures by reference, so assigning to place later changes what the mover is told
  // without setting the hooks again.
  hooks.playerPlace = [&] { return place; };
  mover->SetHooks(hooks);
  // Without a controlled actor in a valid capsule nothing turns.
  mover->SetRotationMyPosition();
  EXPECT_FLOAT_EQ(mover->TowerRotation(), 180.0f);
  place = MirelWorldmapMoving::PlayerPlace{true, centre, {150, 0, 200}};
  mover->SetRotationMyPosition();
  // The yaws returned to are 0 for the tower and -180 for the union, not the 180 and 0 that a new
  // mover holds.
  EXPECT_FLOAT_EQ(mover->TowerRotation(), 0.0f);
  EXPECT_FLOAT_EQ(mover->UnionRotation(), -180.0f);
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 0.01f);
  // The player's side then faces the camera: the turned direction points to -z.
  const engine::Vector3 turned = root->transform()->rotation() * engine::Vector3(1, 0, 0);
  EXPECT_NEAR(turned.z, -1.0f, 0.001f);
  // Outside a field only the cameras turn back.
  place = MirelWorldmapMoving::PlayerPlace{false, centre, {100, 0, 260}};
  mover->SetRotationMyPosition();
  // In a field this capsule at +z would have turned the root to 180; it keeps the 90 from before.
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 0.01f);
}

}  // namespace
