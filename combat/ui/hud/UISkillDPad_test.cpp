/*
 * Checks the skill stick on a real canvas over the combat field, from drag offset to direction to
 * aimed ground point. The pad is built by its own template function, and touches are fed straight
 * to its methods instead of through the input system. The camera is not turned, so screen right is
 * +x and screen up is +z, which keeps the expected numbers simple.
 */
#include "combat/ui/hud/UISkillDPad.h"

#include <gtest/gtest.h>

#include "actor/ActorCodes.h"
#include "actor/MirelControlActor.h"
#include "combat/testing/CombatTestFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vector3;

// The pad on an overlay canvas over the combat field, a main camera looking
// along +z from above the player.
class UISkillDPadTest : public combattest::CombatTest {
 protected:
  // The pad's root is off while the template is built and turned on once its references are set.
  // The closing Tick gives camera and canvas a frame before a test reads positions.
  void SetUp() override {
    CombatTest::SetUp();
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({1, 10, -5});
    engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Canvas");
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UISkillDPad", canvas->transform());
    root->SetActive(false);
    UISkillDPad::BuildTemplate(*root);
    pad = root->GetComponent<UISkillDPad>();
    root->SetActive(true);
    Tick();
  }

  UISkillDPad* pad = nullptr;
  const Vector3 centre{400, 300, 0};
};

TEST_F(UISkillDPadTest, TheKnobStopsAtTheRimAndTheDirectionFollowsTheFlattenedCameraRight) {
  pad->Set(centre);
  EXPECT_TRUE(pad->IsShow());
  EXPECT_FLOAT_EQ(pad->MoveDir().Magnitude(), 0.0f) << "the knob starts at the centre";
  // Twice the radius, so the knob has to stop at 64 while the strength stays at 1.
  pad->ToucheMoved(centre + Vector3(128, 0, 0));
  EXPECT_NEAR(pad->_knob->position().x, centre.x + 64.0f, 1e-3f);
  EXPECT_NEAR(pad->MoveDir().x, 1.0f, 1e-5f);
  EXPECT_NEAR(pad->MoveDir().y, 0.0f, 1e-5f);
  EXPECT_NEAR(pad->TotalMoveDir().Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(pad->TotalMoveDir().x, 1.0f, 1e-4f) << "the camera's right is +x";
  EXPECT_FLOAT_EQ(pad->TotalMoveDir().y, 0.0f);
}

TEST_F(UISkillDPadTest, AShortDragGivesAWeakerDirection) {
  pad->Set(centre);
  pad->ToucheMoved(centre + Vector3(0, 32, 0));
  // 32 of 64 pixels is half strength, and the world direction carries the same length.
  EXPECT_NEAR(pad->TotalMoveDir().Magnitude(), 0.5f, 1e-4f);
  EXPECT_GT(pad->TotalMoveDir().z, 0.49f) << "up the screen is ahead of the camera";
}

TEST_F(UISkillDPadTest, TheAimedPointIsThePlayerPlusTheDirectionTimesTheRange) {
  pad->Set(centre);
  // A starting value far from the player shows that the call really writes the point.
  Vector3 hit{9, 9, 9};
  pad->GetSkillDPadRatioPosition(5.0f, hit);
  EXPECT_NEAR((hit - self->Position()).Magnitude(), 0.0f, 1e-4f) << "a centred stick aims at the player";
  pad->ToucheMoved(centre + Vector3(64, 0, 0));
  pad->GetSkillDPadRatioPosition(5.0f, hit);
  // Full strength times a range of 5 is 5 units along +x.
  EXPECT_NEAR(hit.x, self->Position().x + 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(hit.y, self->Position().y) << "off the mesh the player's height stays";
  // The height is taken only once this flag is set and the mesh accepts the point, so the earlier
  // check saw the player's own height.
  self->Context().IsValidationCapsule = true;
  world.navMeshHeights[self->CurCUID()] = 2.5f;
  pad->GetSkillDPadRatioPosition(5.0f, hit);
  EXPECT_FLOAT_EQ(hit.y, 2.5f) << "on the mesh the mesh's height";
}

// A point the mesh does not accept, or a capsule the player has not
// entered yet, keeps the player's height even where a mesh height exists.
TEST_F(UISkillDPadTest, TheAimedPointTakesTheMeshHeightOnlyWhereTheEnteredCapsulesMeshAcceptsIt) {
  world.navMeshHeights[self->CurCUID()] = 2.5f;
  pad->Set(centre);
  pad->ToucheMoved(centre + Vector3(64, 0, 0));
  struct Case {
    bool validCapsule;
    bool offMesh;
    float height;
  };
  // In order: capsule not entered, point off the mesh, and both conditions met; only the last
  // takes the mesh's 2.5.
  const Case cases[] = {{false, false, self->Position().y}, {true, true, self->Position().y}, {true, false, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.validCapsule << " " << c.offMesh);
    self->Context().IsValidationCapsule = c.validCapsule;
    world.offMesh = c.offMesh;
    Vector3 hit;
    pad->GetSkillDPadRatioPosition(5.0f, hit);
    EXPECT_FLOAT_EQ(hit.y, c.height);
  }
}

TEST_F(UISkillDPadTest, TheEndOfTheTouchHidesThePadAndTheCancelAreaIsItsRectangle) {
  pad->Set(centre);
  const auto c = pad->_cancelArea->GetWorldCorners();
  // The middle of two opposite corners is inside the area whatever the canvas scale; the pad's own
  // centre lies below it.
  EXPECT_TRUE(pad->IsCancelArea({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0}));
  EXPECT_FALSE(pad->IsCancelArea(centre));
  pad->ToucheMoved(centre + Vector3(20, 0, 0));
  // The end of the touch doesn't move the stick: the position passed here is the centre, yet the
  // direction of the 20-pixel drag remains.
  pad->ToucheEnded(centre);
  EXPECT_FALSE(pad->IsShow());
  EXPECT_FLOAT_EQ(pad->MoveDir().Magnitude(), 0.0f);
  EXPECT_GT(pad->TotalMoveDir().Magnitude(), 0.0f) << "the last direction is kept for the states";
}

TEST_F(UISkillDPadTest, ADownedPlayerHidesThePadAndAimsNothing) {
  pad->Set(centre);
  self->PlayerData().SetServerActorState(ServerActorState::Groggy);
  // The player check comes before the drag is applied, so this full drag is dropped and the zero
  // direction from Set remains.
  pad->ToucheMoved(centre + Vector3(64, 0, 0));
  EXPECT_FALSE(pad->IsShow());
  EXPECT_FLOAT_EQ(pad->TotalMoveDir().Magnitude(), 0.0f);
}

}  // namespace
