/*
 * Builds a small tree with three kinds of material and follows its alpha through the immediate
 * path, both fades and the release at the end. Alpha is read from the renderers' own material
 * copies, since those are what the component changes. The last test feeds a one-row stage table
 * and a recorded player to the placement by floor height.
 */
#include "world/environment/MirelEnvironmentObject.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "services/testing/RecordingActors.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "world/environment/testing/EnvironmentTestBed.h"

namespace environment_test {
namespace {

class EnvironmentObject : public EnvironmentTestBed {
 protected:
  // A far object: a mesh with "_Color", particles with "_BaseColor" and a
  // mesh whose material has neither.
  MirelEnvironmentObject* Make() {
    root = engine::SceneObject::Create("far");
    mesh = AddMesh("mesh", "_Color");
    plain = AddMesh("plain", nullptr);
    auto* fx = engine::SceneObject::Create("fx", root->transform());
    fx->AddComponent<engine::ParticleSystem>();
    auto* fxRenderer = fx->AddComponent<engine::Renderer>();
    auto material = std::make_shared<engine::Material>(nullptr, "fx");
    material->SetColor("_BaseColor", {1, 1, 1, 1});
    fxRenderer->SetSharedMaterial(material);
    particles = fxRenderer;
    // Added last, because Awake runs as the component is added and collects only the renderers
    // that exist by then.
    return root->AddComponent<MirelEnvironmentObject>();
  }
  engine::Renderer* AddMesh(const char* name, const char* property) {
    auto* r = engine::SceneObject::Create(name, root->transform())->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(nullptr, name);
    // A null property leaves the material without a colour, for the case that a fade has to skip.
    if (property) material->SetColor(property, {0.5f, 0.6f, 0.7f, 1.0f});
    r->SetSharedMaterial(material);
    return r;
  }
  float MeshAlpha() { return mesh->material()->GetColor("_Color").a; }
  float ParticleAlpha() { return particles->material()->GetColor("_BaseColor").a; }

  engine::SceneObject* root = nullptr;
  engine::Renderer* mesh = nullptr;
  engine::Renderer* plain = nullptr;
  engine::Renderer* particles = nullptr;
};

TEST_F(EnvironmentObject, IsCreatedInvisibleAndShownAtOnce) {
  MirelEnvironmentObject* env = Make();
  EXPECT_EQ(MeshAlpha(), 0.0f);
  EXPECT_EQ(ParticleAlpha(), 0.0f);
  EXPECT_EQ(mesh->material()->GetColor("_Color").r, 0.5f);  // colour kept
  EXPECT_FALSE(plain->material()->HasProperty("_Color"));
  env->Enable(true);
  EXPECT_EQ(MeshAlpha(), 1.0f);
  EXPECT_EQ(ParticleAlpha(), 1.0f);
  EXPECT_FALSE(plain->material()->HasProperty("_Color"));
  EXPECT_FALSE(plain->material()->HasProperty("_BaseColor"));
}

TEST_F(EnvironmentObject, FadesInOnceAndOutOnceThenReleasesItself) {
  MirelEnvironmentObject* env = Make();
  env->Enable(false);
  env->Enable(false);
  EXPECT_TRUE(env->updatingEnable);
  frames.StepSeconds(1.0);
  // One of two seconds has passed, so alpha is about 1 - 1 / 2 = 0.5. At 2.2 seconds the fade is
  // over, and its last step was taken with a little time left, hence a value just below 1.
  EXPECT_NEAR(MeshAlpha(), 0.5f, 0.05f);
  frames.StepSeconds(1.2);
  EXPECT_GT(MeshAlpha(), 0.95f);
  EXPECT_LT(MeshAlpha(), 1.0f);

  engine::Ref<engine::SceneObject> alive(root);
  env->Disable();
  env->Disable();
  EXPECT_FALSE(env->updatingEnable);
  // The first step of the fade-out runs inside Disable with the full time left, 2 / 2 = 1.
  EXPECT_EQ(MeshAlpha(), 1.0f);
  frames.StepSeconds(1.0);
  EXPECT_NEAR(MeshAlpha(), 0.5f, 0.05f);
  frames.StepSeconds(1.0);
  // At about two seconds the object still exists, almost transparent; the release follows once the
  // time left drops below zero.
  EXPECT_TRUE(alive);
  EXPECT_LT(MeshAlpha(), 0.05f);
  frames.Step(2);
  EXPECT_FALSE(alive);
}

TEST_F(EnvironmentObject, StandsOnThePlayersTowerFloorOrAtTheOrigin) {
  tablebuilder::FixtureTables tables;
  tables.Add("GameTowerStageData", R"([{"key": 3, "floor": 2, "computedHeight": 42.5}])").Open();
  MirelEnvironmentObject* env = Make();
  // Starts away from the origin so that the first check proves the position was written.
  root->transform()->SetPosition({5, 5, 5});
  env->SetPositionByFloorHeight();
  EXPECT_EQ(root->transform()->position(), engine::Vector3(0, 0, 0));  // no player

  actors.SetControlActor(1);
  actors.towerFloor = MirelTowerFloor{3, 2};
  env->SetPositionByFloorHeight();
  EXPECT_EQ(root->transform()->position(), engine::Vector3(0, 42.5f, 0));
  actors.towerFloor = MirelTowerFloor{3, 9};  // a floor without a row
  env->SetPositionByFloorHeight();
  EXPECT_EQ(root->transform()->position(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace environment_test
