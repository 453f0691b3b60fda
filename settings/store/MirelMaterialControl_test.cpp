/*
 * Runs the component on a renderer with a shared material and checks that the slider and the
 * toggle change the renderer's copy and leave the shared one as it was.
 */
#include "settings/store/MirelMaterialControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "settings/testing/SettingsTestBed.h"

namespace {

class MirelMaterialControlTest : public settings_test::SettingsTestBed {};

TEST_F(MirelMaterialControlTest, TheSliderAndTheToggleChangeOnlyTheMeshsOwnCopy) {
  engine::SceneObject* object = engine::SceneObject::Create("Cliff");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  // The test keeps its own pointer to the shared material, so it can compare it with the copy
  // later.
  auto shared = std::make_shared<engine::Material>(nullptr, "cliff");
  renderer->SetSharedMaterial(shared);
  auto* control = object->AddComponent<MirelMaterialControl>();
  control->_slidervalue = engine::Ref<engine::Slider>(engine::SceneObject::Create("Slider")->AddComponent<engine::Slider>());
  auto* toggle = engine::SceneObject::Create("Toggle")->AddComponent<engine::Toggle>();
  // Start runs in this frame step; before it the renderer has no own copy and the handlers would
  // find no renderer.
  frames.Step();
  ASSERT_TRUE(renderer->HasOwnMaterials());
  control->_slidervalue->SetValue(0.75f);
  control->UVSpeed1x();
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_UVSpeed1x"), 0.75f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_UVSpeed1x"), 0.0f);
  toggle->SetIsOn(true);
  control->ToggleClick(toggle);
  EXPECT_TRUE(renderer->material()->IsKeywordEnabled("USEALPHAPANNING"));
  EXPECT_FALSE(shared->IsKeywordEnabled("USEALPHAPANNING"));
  toggle->SetIsOn(false);
  control->ToggleClick(toggle);
  EXPECT_FALSE(renderer->material()->IsKeywordEnabled("USEALPHAPANNING"));
  // Destroys the component alone, so the renderer survives to show its emptied material list.
  engine::Object::DestroyImmediate(control);
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
}

}  // namespace
