/*
 * Tests the composite with real child decals under one root, checking what it does to their active
 * state, rotation, position and scale. Each test fills only the slots it needs, so the empty ones
 * are exercised as well. Expected scales are twice the sizes passed in, since each decal doubles
 * its size. Cast growth is driven by stepping frames of a fixed length.
 */
#include "combat/range/MirelRangeMultipleDecal.h"

#include <gtest/gtest.h>

#include "combat/range/MirelRangeDecal.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"

namespace {

class MirelRangeMultipleDecalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    root = engine::SceneObject::Create("multiple");
    multiple = root->AddComponent<MirelRangeMultipleDecal>();
  }
  void TearDown() override { engine::Engine::Reset(); }

  MirelRangeDecal* Child(const char* name) {
    engine::SceneObject* o = engine::SceneObject::Create(name, root->transform());
    o->AddComponent<engine::MeshRenderer>();
    // Children start inactive, so a decal counts as shown only if the composite switched it on.
    o->SetActive(false);
    return o->AddComponent<MirelRangeDecal>();
  }
  // Reads the object's own flag and not that of its parents, so hiding the root alone would not
  // make a child count as hidden.
  static bool Shown(const MirelRangeDecal* d) { return d->sceneObject()->activeSelf(); }

  engine::testing::FrameDriver driver;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = nullptr;
  MirelRangeMultipleDecal* multiple = nullptr;
};

TEST_F(MirelRangeMultipleDecalTest, ASectorShowsItsBordersTurnedByHalfTheAngle) {
  multiple->_type = MirelRangeMultipleDecal::DecalPackageType::ANGLE;
  MirelRangeDecal* sector = Child("sector");
  MirelRangeDecal* left = Child("left");
  MirelRangeDecal* right = Child("right");
  multiple->_angleDecal = sector;
  multiple->_angleBorderLeftDecal = left;
  multiple->_angleBorderRightDecal = right;
  multiple->Show();
  EXPECT_TRUE(Shown(sector) && Shown(left) && Shown(right));
  multiple->SetDegree(90.0f);
  EXPECT_NEAR(right->transform()->localEulerAngles().y, 45.0f, 0.01f);
  // The left border is turned to -45, which reads back as 315.
  EXPECT_NEAR(left->transform()->localEulerAngles().y, 315.0f, 0.01f);
  multiple->SetSize(4.0f, 0.0f);
  EXPECT_FLOAT_EQ(sector->transform()->localScale().x, 8.0f) << "a range decal doubles its size";
}

TEST_F(MirelRangeMultipleDecalTest, ARectanglePlacesItsEdgesAndTheCastGrowsInLengthOnly) {
  multiple->_type = MirelRangeMultipleDecal::DecalPackageType::RECTANGLE;
  MirelRangeDecal* cast = Child("cast");
  MirelRangeDecal* leftEdge = Child("left");
  MirelRangeDecal* rightEdge = Child("right");
  MirelRangeDecal* top = Child("top");
  multiple->_castDecal = cast;
  multiple->_rectangleLeftDecal = leftEdge;
  multiple->_rectangleRightDecal = rightEdge;
  multiple->_rectangleTopDecal = top;
  multiple->Show();
  multiple->SetSize(10.0f, 4.0f);
  EXPECT_FLOAT_EQ(leftEdge->transform()->localPosition().x, -2.0f);
  EXPECT_FLOAT_EQ(leftEdge->transform()->localPosition().y, 5.0f);
  EXPECT_FLOAT_EQ(rightEdge->transform()->localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(top->transform()->localPosition().y, 10.0f);
  EXPECT_FLOAT_EQ(multiple->CurScale().x, 2.0f);
  EXPECT_FLOAT_EQ(multiple->CurScale().y, 10.0f);
  // One of two seconds is left, so the clock starts at 1.
  multiple->PlayCastAnimation(1.0f, 2.0f, false);
  EXPECT_TRUE(Shown(cast));
  driver.SetFrameDelta(0.25);
  // Two steps of 0.25 bring the clock to 1.5 of 2, which is 0.75 of the length: 7.5, doubled to
  // 15.
  driver.Step(2);
  EXPECT_NEAR(cast->transform()->localScale().y, 15.0f, 0.01f) << "three quarters of 2 x 10";
  EXPECT_NEAR(cast->transform()->localScale().x, 4.0f, 0.01f) << "the width stays";
  // The second of these steps reaches 2.0 and ends the cast at full size; the third finds no cast
  // running and changes nothing.
  driver.Step(3);
  EXPECT_NEAR(cast->transform()->localScale().y, 20.0f, 0.01f);
  EXPECT_FALSE(multiple->IsCastAnimation()) << "a cast that does not loop ends";
  multiple->Hide();
  EXPECT_FALSE(Shown(cast));
  EXPECT_FALSE(root->activeSelf());
}

// The type stays at its default, CIRCLE, so SetSize records 3 on each axis. The clock at 0 is not
// below a length of 0, so the first update goes straight to full size, doubled to 6.
TEST_F(MirelRangeMultipleDecalTest, ACastOfNoLengthTakesTheFullSizeAtOnce) {
  MirelRangeDecal* cast = Child("cast");
  multiple->_castDecal = cast;
  multiple->_circleDecal = Child("circle");
  multiple->SetSize(3.0f, 0.0f);
  multiple->PlayCastAnimation(0.0f, 0.0f, false);
  driver.Step();
  EXPECT_NEAR(cast->transform()->localScale().x, 6.0f, 0.01f);
  EXPECT_FALSE(multiple->IsCastAnimation());
}

}  // namespace
