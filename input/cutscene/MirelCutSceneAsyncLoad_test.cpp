// The heavy parts of a large cut-scene template: the placeholders' own
// templates and the full materials arrive after the template and are let
// go with it.
#include "input/cutscene/MirelCutSceneAsyncLoad.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/MaterialAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "input/cutscene/CutSceneTemplates.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingClientCore.h"

namespace {

// Loads that arrive when the test says so.
struct HeldAssets : RecordingAssets {
  // Path and callback of each request, in order; a test runs a callback itself to stand for the
  // arrival, with null for a failed load.
  std::vector<std::pair<std::string, std::function<void(engine::SceneObject*)>>> objects;
  std::vector<std::pair<std::string, std::function<void(engine::Object*)>>> loads;
  void InstantiateAsync(int /*instanceId*/, std::string_view assetPath,
                        std::function<void(engine::SceneObject*)> onResult) override {
    objects.emplace_back(std::string(assetPath), std::move(onResult));
  }
  void LoadAssetAsync(int /*instanceId*/, std::string_view assetPath,
                      std::function<void(engine::Object*)> onResult) override {
    loads.emplace_back(std::string(assetPath), std::move(onResult));
  }
};

// Runs the component against recording services: core decides whether the main scene is there,
// assets holds the requests, and frames advances the engine by hand.
class CutSceneAsyncLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // Several cases provoke warnings on purpose; the level keeps them out of the test output.
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    // Start loads nothing without a main scene, so it is on by default and a test turns it off.
    core.mainScene = true;
  }
  void TearDown() override { engine::Engine::Reset(); }

  // A cut scene with the placeholders the template's texts name.
  engine::SceneObject* Template(const std::string& placeholders) {
    engine::SceneObject* root = engine::SceneObject::Create("cut_async");
    CutSceneTemplates::Build(*root, {{"duration", "2"}, {"asyncObjects", placeholders}});
    return root;
  }
  // The low material is named after its object, such as "floor_low", so a test can tell it from
  // the full one.
  static engine::MeshRenderer* Renderer(const std::string& name, bool withMaterial) {
    auto* renderer = engine::SceneObject::Create(name)->AddComponent<engine::MeshRenderer>();
    if (withMaterial) renderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, name + "_low"));
    return renderer;
  }

  // Each fake is declared before the ScopedFace that points at it and so outlives it, as members
  // are destroyed in reverse order.
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  HeldAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::testing::FrameDriver frames;
};

TEST_F(CutSceneAsyncLoadTest, EachPlaceholderTakesItsTemplateWhenItArrives) {
  engine::SceneObject* root = Template("tower,crowd");
  // The step lets Start run, which makes the requests.
  frames.Step();
  ASSERT_EQ(assets.objects.size(), 2u);
  EXPECT_EQ(assets.objects[0].first, "Events/asyncLoadTemplate/tower.template");
  EXPECT_EQ(assets.objects[1].first, "Events/asyncLoadTemplate/crowd.template");
  engine::SceneObject* tower = engine::SceneObject::Create("tower(Clone)");
  // A position and a scale other than the expected ones, so the checks below prove that the pose
  // is reset.
  tower->transform()->SetPosition(engine::Vector3(5, 5, 5));
  tower->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
  assets.objects[0].second(tower);
  engine::Transform* placeholder = root->transform()->Find("AsyncObjects")->Find("tower");
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(tower->transform()->parent(), placeholder);
  EXPECT_EQ(tower->transform()->localPosition(), engine::Vector3());
  EXPECT_EQ(tower->transform()->localScale(), engine::Vector3(1, 1, 1));
  assets.objects[1].second(nullptr);  // a template that does not load leaves its placeholder empty
  EXPECT_EQ(root->transform()->Find("AsyncObjects")->Find("crowd")->childCount(), 0);

  // What arrives after the cut scene went is let go.
  engine::SceneObject* again = Template("tower");
  // The request has to be out before the cut scene is destroyed, or there would be no callback to
  // run late.
  frames.Step();
  engine::Object::Destroy(again);
  frames.Step();
  // The Ref turns empty when its object is destroyed, which the last check reads.
  const engine::Ref<engine::SceneObject> late(engine::SceneObject::Create("late"));
  assets.objects.back().second(late.Get());
  frames.Step();
  EXPECT_FALSE(late);
}

TEST_F(CutSceneAsyncLoadTest, TheFullMaterialsReplaceTheLowOnesAndGoBackWithTheCutScene) {
  engine::SceneObject* holder = engine::SceneObject::Create("holder");
  auto* load = holder->AddComponent<MirelCutSceneAsyncLoad>();
  load->isAsyncLoad = true;
  engine::MeshRenderer* wall = Renderer("wall", true);
  engine::MeshRenderer* bare = Renderer("bare", false);
  engine::MeshRenderer* floor = Renderer("floor", true);
  // Four slots but two paths: only wall and floor take one, so floor must get the second path
  // rather than be matched by its slot number.
  load->lowMaterialRenderers = {engine::Ref<engine::Renderer>(wall), engine::Ref<engine::Renderer>(),
                                engine::Ref<engine::Renderer>(bare), engine::Ref<engine::Renderer>(floor)};
  load->originTexturePath = {"Materials/wall.mat", "Materials/floor.mat"};
  frames.Step();
  // An empty slot and a renderer without a material are passed over.
  ASSERT_EQ(assets.loads.size(), 2u);
  EXPECT_EQ(assets.loads[0].first, "Materials/wall.mat");
  EXPECT_EQ(assets.loads[1].first, "Materials/floor.mat");
  // The test keeps ownership and lends the raw pointer to the callback; the release at the end is
  // seen by name.
  std::unique_ptr<engine::MaterialAsset> full = engine::MaterialAsset::Parse("wall_full", R"({"shader": "Lit"})", nullptr);
  ASSERT_NE(full, nullptr);
  assets.loads[0].second(full.get());
  EXPECT_EQ(wall->sharedMaterial(), full->material());
  assets.loads[1].second(nullptr);  // not found: the low material stays
  EXPECT_EQ(floor->sharedMaterial()->name(), "floor_low");

  engine::Object::Destroy(holder);
  frames.Step();
  // One release only, as the floor load brought no asset to give back.
  ASSERT_EQ(assets.released.size(), 1u);
  EXPECT_EQ(assets.released[0], "wall_full");
}

TEST_F(CutSceneAsyncLoadTest, NothingLoadsOutsideTheMainSceneOrWhenSwitchedOff) {
  // This template does ask for an async object, so the main scene is all that is missing.
  core.mainScene = false;
  Template("tower");
  frames.Step();
  core.mainScene = true;
  engine::SceneObject* holder = engine::SceneObject::Create("holder");
  auto* load = holder->AddComponent<MirelCutSceneAsyncLoad>();
  // isAsyncLoad keeps its default of false here, with the main scene back on, so the switch alone
  // holds the load off.
  load->asyncLoadObjets = {engine::Ref<engine::SceneObject>(engine::SceneObject::Create("tower", holder->transform()))};
  frames.Step();
  EXPECT_TRUE(assets.objects.empty());
  // A placeholder name that is no plain asset name loads nothing either.
  Template("../secret");
  // The main scene is on and Build switches loading on, so the refused name alone stops this
  // request.
  frames.Step();
  EXPECT_TRUE(assets.objects.empty());
}

}  // namespace
