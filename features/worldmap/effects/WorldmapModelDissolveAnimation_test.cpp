/*
 * Plays dissolves with straight-line curves and fixed frame steps, so the clip value and scale
 * expected after any number of frames can be worked out by hand. One test follows a disappearance
 * to its end and restoration, the other breaks off an appearance midway. The model with the
 * materials and the parent of the scaled pieces are separate objects, as the two arguments of
 * PlayDissolveEffect allow.
 */
#include "features/worldmap/effects/WorldmapModelDissolveAnimation.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"

namespace {

constexpr const char* kClip = WorldmapModelDissolveAnimation::kClipControl;

class WorldmapModelDissolveAnimationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    frames.SetFrameDelta(0.1);
    dissolve = engine::SceneObject::Create("dissolve")->AddComponent<WorldmapModelDissolveAnimation>();
    // The curves run over 0 to 1, matching the default dissolve time of 1: clip moves between 0
    // and 1, the scale factor between 0.5 and 1.
    dissolve->_appearAlphaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    dissolve->_disappearAlphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    dissolve->_appearScaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    dissolve->_disappearScaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    model = engine::SceneObject::Create("floorModel");
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    // Only the first of the two materials carries the clip property; the second shows that others
    // aren't given it.
    auto clipped = std::make_shared<engine::Material>(nullptr, "clipped");
    clipped->SetFloat(kClip, 1.0f);
    auto plain = std::make_shared<engine::Material>(nullptr, "plain");
    renderer->SetSharedMaterials({clipped, plain});
    parent = engine::SceneObject::Create("pieces");
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject* piece = engine::SceneObject::Create("piece");
      piece->transform()->SetParent(parent->transform(), false);
      piece->transform()->SetLocalScale({2, 2, 2});
    }
    frames.Step();
  }
  float Clip() { return model->GetComponent<engine::MeshRenderer>()->materials()[0]->GetFloat(kClip); }
  bool PlainTouched() { return model->GetComponent<engine::MeshRenderer>()->materials()[1]->HasProperty(kClip); }
  float PieceScale() { return parent->transform()->GetChild(0)->localScale().x; }

  WorldmapModelDissolveAnimation* dissolve = nullptr;
  engine::SceneObject* model = nullptr;
  engine::SceneObject* parent = nullptr;
};

TEST_F(WorldmapModelDissolveAnimationTest, ADisappearanceAtDoubleSpeedEndsAfterHalfASecondAndRestoresTheModel) {
  dissolve->_dissolveSpeed = 2.0f;
  int ended = 0;
  dissolve->PlayDissolveEffect(false, parent->transform(), model, [&] { ++ended; });
  EXPECT_FLOAT_EQ(Clip(), 1.0f);
  EXPECT_FLOAT_EQ(PieceScale(), 2.0f);
  // Two frames of 0.1 s at speed 2 make 0.4 elapsed: clip is 1 - 0.4 = 0.6, and the factor is 1 -
  // 0.4 * 0.5 = 0.8 on a base of 2.
  frames.Step(2);
  EXPECT_NEAR(Clip(), 0.6f, 1e-4f) << "0.2 s of frames at double speed";
  EXPECT_NEAR(PieceScale(), 2.0f * 0.8f, 1e-4f);
  // Four frames make 0.8, still below 1, so the end event waits for the fifth.
  frames.Step(2);
  EXPECT_EQ(ended, 0);
  frames.Step();
  EXPECT_EQ(ended, 1) << "ends on the frame that reaches half a second";
  EXPECT_FALSE(model->activeSelf());
  // The curve ended at 0; the value of 1 comes from the restoring after the end event.
  EXPECT_FLOAT_EQ(Clip(), 1.0f);
  EXPECT_FLOAT_EQ(PieceScale(), 2.0f) << "the pieces are back at their base scale";
  EXPECT_FALSE(PlainTouched()) << "a material without the clip value is left alone";
}

TEST_F(WorldmapModelDissolveAnimationTest, ADummyModelScalesFromTheMapsBaseAndAStopLeavesItHalfWay) {
  // The marker only has to occur somewhere in the name, so a prefix is allowed.
  model->SetName("floor_dummyObject");
  int ended = 0;
  dissolve->PlayDissolveEffect(true, parent->transform(), model, [&] { ++ended; });
  EXPECT_TRUE(model->activeSelf());
  // Starts from 15.085, half the fixed base, although the pieces were given a scale of 2.
  EXPECT_FLOAT_EQ(PieceScale(), WorldmapModelDissolveAnimation::kDummyScale * 0.5f);
  frames.Step(5);
  dissolve->StopDissolveEffect();
  const float half = Clip();
  // Ten more frames would take the dissolve well past its end, so an unchanged clip and no end
  // event show that it really stopped.
  frames.Step(10);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(Clip(), half);
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.7f);
}

}  // namespace
