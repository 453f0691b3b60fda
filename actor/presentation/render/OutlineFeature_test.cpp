/*
 * These tests run the outline feature through a renderer and check the recorded command lines, the
 * passes and targets, and the registries of features and outlined objects. The fixture builds one
 * renderer for each feature it makes, and renders by camera name at a fixed size. The switch, the
 * colour and the outline system are shared by the whole process, so each test relies on the
 * teardown to put them back. Objects are built with their children before the outlining component
 * is added.
 */
#include "actor/presentation/render/OutlineFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "actor/presentation/render/Outlined.h"
#include "actor/presentation/render/OutlineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/testing/EngineTest.h"

namespace {

class OutlineFeatureTest : public engine::testing::EngineTest {
 protected:
  // The switch and the colour are static and the outline system is a single instance, so without
  // this reset one test's values would leak into the next.
  void TearDown() override {
    OutlineSystem::instance().Clear();
    OutlineFeature::EnableOutlineFeatures(false);
    OutlineFeature::_OutlineColor = engine::Color(0, 1, 0, 1);
    renderers.clear();
    engine::testing::EngineTest::TearDown();
  }

  std::shared_ptr<OutlineFeature> MakeFeature(const std::string& name = "OutlineFeature") {
    auto feature = std::make_shared<OutlineFeature>();
    // The name comes before the feature is added, because adding it builds it, and building
    // registers it under the name it has then.
    feature->SetName(name);
    renderers.push_back(std::make_unique<engine::ScriptableRenderer>());
    renderers.back()->AddFeature(feature);
    return feature;
  }

  static engine::SceneObject* Mesh(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    o->AddComponent<engine::MeshRenderer>();
    return o;
  }

  // The camera object is left unset, so the feature compares the camera name given here. The odd
  // height of 2341 makes the rounding of half-size targets visible.
  std::vector<std::string> Render(engine::ScriptableRenderer& renderer, const std::string& camera = "Main Camera") {
    engine::RenderingData data;
    data.cameraName = camera;
    data.cameraTargetDescriptor.width = 1080;
    data.cameraTargetDescriptor.height = 2341;
    renderer.RenderCamera(data);
    return renderer.context().executed();
  }

  // Reads the renderers kept from the last run of the outline pass, in draw order. The references
  // are followed without a null check, so call it before any drawn object is destroyed, or after a
  // new render.
  static std::vector<std::string> DrawnNames(const OutlineFeature& feature) {
    std::vector<std::string> names;
    for (const auto& r : feature.outlinePass()->drawn()) names.push_back(r.Get()->sceneObject()->name());
    return names;
  }

  std::vector<std::unique_ptr<engine::ScriptableRenderer>> renderers;
};

TEST_F(OutlineFeatureTest, TheSwitchTurnsEveryFeatureAndFeaturesMadeLaterStartInItsState) {
  auto first = MakeFeature("first");
  // The switch is off at the start, and building the feature applied that state to it.
  EXPECT_FALSE(first->isActive());
  OutlineFeature::EnableOutlineFeatures(true);
  EXPECT_TRUE(first->isActive());
  auto second = MakeFeature("second");
  EXPECT_TRUE(second->isActive());
  OutlineFeature::EnableOutlineFeatures(false);
  EXPECT_FALSE(first->isActive());
  EXPECT_FALSE(second->isActive());
  // A feature that is switched off adds no passes, so nothing at all is executed.
  EXPECT_TRUE(Render(*renderers[0]).empty());
}

TEST_F(OutlineFeatureTest, ADisposedFeatureStaysInTheRegistryAndADestroyedOneLeavesIt) {
  auto feature = MakeFeature("kept");
  ASSERT_EQ(OutlineFeature::OutlineFeatures().count("kept"), 1u);
  feature->Dispose();
  EXPECT_EQ(OutlineFeature::OutlineFeatures().count("kept"), 1u);
  // Disposing drops the materials although the feature object lives on.
  EXPECT_FALSE(feature->materials().UnlitMaterial);
  OutlineFeature::EnableOutlineFeatures(true);
  EXPECT_TRUE(feature->isActive());
  // Built again, it keeps its place and its state.
  OutlineFeature::isEnableOutline = false;
  // The flag was set directly, so the feature is still active while the switch reads off. Had
  // building applied the switch again, the feature would now turn inactive; it does not, because
  // its name is already registered.
  feature->Create();
  EXPECT_TRUE(feature->isActive());
  EXPECT_TRUE(feature->materials().UnlitMaterial);
  OutlineFeature::EnableOutlineFeatures(false);
  {
    // No renderer owns this one, so the end of the block destroys it, and its destructor must
    // remove the entry.
    auto other = std::make_shared<OutlineFeature>();
    other->SetName("short");
    other->Create();
    EXPECT_EQ(OutlineFeature::OutlineFeatures().count("short"), 1u);
  }
  EXPECT_EQ(OutlineFeature::OutlineFeatures().count("short"), 0u);
  // The switch no longer reaches them.
  OutlineFeature::EnableOutlineFeatures(true);
}

TEST_F(OutlineFeatureTest, OnlyTheMainCameraGetsTheTwoPassesWithHalfSizeTargets) {
  auto feature = MakeFeature();
  OutlineFeature::EnableOutlineFeatures(true);
  // The feature is active here, so it is the camera's name alone that keeps the passes out.
  EXPECT_TRUE(Render(*renderers[0], "UI Camera").empty());
  Render(*renderers[0]);
  const auto& ran = renderers[0]->activePasses();
  ASSERT_EQ(ran.size(), 2u);
  // The outline pass has to run first, since the merge pass reads the image it composes.
  EXPECT_EQ(ran[0], feature->outlinePass());
  EXPECT_EQ(ran[1], feature->mergePass());
  EXPECT_EQ(feature->outlinePass()->renderPassEvent, 250);
  EXPECT_EQ(feature->mergePass()->renderPassEvent, 550);
  const engine::RenderTexture* basis = feature->outlinePass()->BasisTextureHandle()->rt();
  const engine::RenderTexture* inflated = feature->outlinePass()->InflatedTextureHandle()->rt();
  const engine::RenderTexture* copy = feature->outlinePass()->ScreenCopyTextureHandle()->rt();
  EXPECT_EQ(basis->width(), 1080);
  EXPECT_EQ(basis->height(), 2341);
  EXPECT_EQ(inflated->width(), 540);
  // Integer division drops the half: 2341 / 2 = 1170.
  EXPECT_EQ(inflated->height(), 1170);
  EXPECT_EQ(copy->width(), 540);
  EXPECT_EQ(copy->height(), 1170);
}

TEST_F(OutlineFeatureTest, RegisteredEnabledRenderersAreDrawnButNotThoseUnderParticlesOrDestroyedOrDisabled) {
  auto feature = MakeFeature();
  OutlineFeature::EnableOutlineFeatures(true);
  engine::SceneObject* piece = Mesh("piece");
  Mesh("leg", piece->transform());
  engine::SceneObject* sparks = Mesh("sparks", piece->transform());
  sparks->AddComponent<engine::ParticleSystem>();
  // Of the five meshes under the piece, itself included, the sparks and their child drop out,
  // which leaves three.
  Mesh("spark child", sparks->transform());
  engine::SceneObject* lamp = Mesh("lamp", piece->transform());
  auto* outlined = piece->AddComponent<Outlined>();
  ASSERT_EQ(outlined->renderers().size(), 3u);  // piece, leg, lamp
  // Under a particle system higher up, nothing of an object is outlined.
  engine::SceneObject* burst = engine::SceneObject::Create("burst");
  burst->AddComponent<engine::ParticleSystem>();
  engine::SceneObject* inBurst = Mesh("in burst", burst->transform());
  Mesh("in burst child", inBurst->transform());
  EXPECT_TRUE(inBurst->AddComponent<Outlined>()->renderers().empty());
  // A second add keeps one entry.
  OutlineSystem::instance().Add(*outlined);
  // The count of one also shows that the component inside the burst, having no renderers, made no
  // entry.
  EXPECT_EQ(OutlineSystem::instance().list().size(), 1u);

  // The lamp is disabled after it was registered, so it stays in its entry and is skipped only
  // when drawing.
  lamp->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  const std::vector<std::string> lines = Render(*renderers[0]);
  EXPECT_EQ(DrawnNames(*feature), (std::vector<std::string>{"piece", "leg"}));
  const auto has = [&](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("Outline Feature: DrawRenderer piece Outline/Flat Unlit 0"));
  EXPECT_TRUE(has("Outline Feature: Blit _OutlineInflated -> _Temp Outline/Inflate"));
  EXPECT_TRUE(has("Merge Feature: SetGlobalTexture _OutlineInflated _ScreenCopyTex"));
  // The name of the camera's colour target is left open, as the pass takes it from the renderer.
  EXPECT_TRUE(has("Merge Feature: Blit _Temp -> "));

  engine::Object::Destroy(piece->transform()->Find("leg")->sceneObject());
  // The frame step lets the destruction take effect. The entry still lists the leg, but its
  // reference no longer yields a renderer to draw.
  frames.Step();
  Render(*renderers[0]);
  EXPECT_EQ(DrawnNames(*feature), (std::vector<std::string>{"piece"}));
}

TEST_F(OutlineFeatureTest, TheSharedColourReachesTheOutlineMaterialAndTheSwitchOffKeepsTheRegistry) {
  auto feature = MakeFeature();
  engine::SceneObject* piece = Mesh("piece");
  piece->AddComponent<Outlined>();
  Render(*renderers[0]);
  // The switch is still off, so the pass never ran and kept nothing, yet the object stays
  // registered and is drawn once the switch goes on.
  EXPECT_TRUE(feature->outlinePass()->drawn().empty());
  EXPECT_EQ(OutlineSystem::instance().list().size(), 1u);
  OutlineFeature::_OutlineColor = engine::Color(1, 0, 0, 0.5f);
  OutlineFeature::EnableOutlineFeatures(true);
  Render(*renderers[0]);
  EXPECT_EQ(DrawnNames(*feature), (std::vector<std::string>{"piece"}));
  // The pass copies the shared colour to the material on each run, so a change shows at the next
  // render.
  EXPECT_EQ(feature->materials().OutlineMaterial->GetColor("_Color"), engine::Color(1, 0, 0, 0.5f));
}

TEST_F(OutlineFeatureTest, DisablingOrDestroyingTheComponentUnregistersItAndClearForgetsAll) {
  engine::SceneObject* a = Mesh("a");
  auto* outlined = a->AddComponent<Outlined>();
  engine::SceneObject* b = Mesh("b");
  b->AddComponent<Outlined>();
  engine::SceneObject* empty = engine::SceneObject::Create("empty");
  empty->AddComponent<Outlined>();
  // Three components were added, but the object without a renderer is not registered.
  EXPECT_EQ(OutlineSystem::instance().list().size(), 2u);
  outlined->SetEnabled(false);
  EXPECT_EQ(OutlineSystem::instance().list().size(), 1u);
  outlined->Remove();  // not registered: nothing
  engine::Object::Destroy(b);
  frames.Step();
  EXPECT_TRUE(OutlineSystem::instance().list().empty());
  outlined->SetEnabled(true);
  OutlineSystem::instance().Clear();
  EXPECT_TRUE(OutlineSystem::instance().list().empty());
}

TEST_F(OutlineFeatureTest, AComponentAddedTwiceKeepsOneEntryWithItsRenderers) {
  engine::SceneObject* a = Mesh("a");
  auto* outlined = a->AddComponent<Outlined>();
  ASSERT_EQ(OutlineSystem::instance().list().size(), 1u);
  OutlineSystem::instance().Add(*outlined);
  ASSERT_EQ(OutlineSystem::instance().list().size(), 1u);
  // A second add must replace the renderers of the entry, not append them, or the count here would
  // double.
  EXPECT_EQ(OutlineSystem::instance().list()[0].second.size(), outlined->renderers().size());
}

}  // namespace
