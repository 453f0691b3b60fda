/*
 * Checks two projector components side by side: the control, which must write into a private copy
 * of the material, and the animated projector, which writes into the shared one. Both get their
 * projector from the same helper, so the shared material shows whether a write reached it.
 */
#include "combat/range/MirelProjectorControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "combat/range/AnimatedProjector.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/testing/EngineTest.h"

namespace {

class ProjectorsTest : public engine::testing::EngineTest {
 protected:
  // The object stays inactive so that a test can add and set up its component before activation
  // starts it.
  engine::Projector* MakeProjector(const char* name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetActive(false);
    auto* p = o->AddComponent<engine::Projector>();
    p->SetMaterial(shared);
    return p;
  }
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>(nullptr, "projector");
};

TEST_F(ProjectorsTest, TheControlWritesAlphaAndColourIntoAMaterialOfItsOwn) {
  engine::Projector* p = MakeProjector("control");
  auto* control = p->sceneObject()->AddComponent<MirelProjectorControl>();
  p->sceneObject()->SetActive(true);
  frames.Step();
  ASSERT_NE(p->material(), shared) << "a private copy";
  EXPECT_EQ(p->material(), control->OwnMaterial());
  // Alpha and colour are applied in physics steps, so the test runs a stretch of time rather than
  // a single frame.
  frames.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(p->material()->GetFloat("_Alpha"), 1.0f) << "the first step applies";
  control->alpha = 0.25f;
  control->color = {1.0f, 0.0f, 0.0f, 1.0f};
  frames.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(p->material()->GetFloat("_Alpha"), 0.25f);
  EXPECT_FLOAT_EQ(p->material()->GetColor("_Color").r, 1.0f);
  // The shared material never received an alpha, so it still reads 0.
  EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 0.0f) << "the shared material is untouched";
  engine::SceneObject::Destroy(p->sceneObject());
  frames.Step();
}

TEST_F(ProjectorsTest, TheAnimatedProjectorSpinsAndWritesItsColourIntoTheSharedMaterial) {
  engine::Projector* p = MakeProjector("animated");
  auto* animated = p->sceneObject()->AddComponent<AnimatedProjector>();
  auto texture = std::make_shared<engine::Texture2D>("shadow", 1, 1);
  animated->texture = texture.get();
  animated->color = {0.0f, 1.0f, 0.0f, 1.0f};
  animated->rotate = true;
  animated->rotationSpeed = 0.5f;
  p->sceneObject()->SetActive(true);
  // No frame has run yet: texture and colour must be in place as soon as the object is activated.
  EXPECT_EQ(animated->Texture(), texture.get());
  EXPECT_FLOAT_EQ(shared->GetColor("_Color").g, 1.0f);
  animated->SetAlpha(0.5f);
  // The spin is about the local z axis; the later SetRotateY check reads y, a separate angle.
  const float before = p->transform()->localEulerAngles().z;
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(shared->GetColor("_Color").a, 0.5f);
  EXPECT_GT(std::fabs(p->transform()->localEulerAngles().z - before), 1.0f) << "it turned";
  animated->Initialize();
  animated->SetSize(3.0f);
  animated->SetInnerDgree(45.0f);
  EXPECT_TRUE(p->orthographic);
  EXPECT_FLOAT_EQ(p->orthographicSize, 3.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_ConeDgree"), 45.0f);
  animated->SetRotateY(90.0f);
  EXPECT_NEAR(p->transform()->localEulerAngles().y, 90.0f, 0.01f);
  // A position given while hidden is dropped, not kept for later, so the test sends it again after
  // Show.
  animated->Hide();
  animated->SetPosition({5, 0, 0});
  EXPECT_FLOAT_EQ(p->transform()->localPosition().x, 0.0f) << "no move while hidden";
  animated->Show();
  animated->SetPosition({5, 0, 0});
  EXPECT_FLOAT_EQ(p->transform()->localPosition().x, 5.0f);
  engine::SceneObject::Destroy(p->sceneObject());
  frames.Step();
}

}  // namespace
