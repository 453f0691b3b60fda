/*
 * Tests the decal and its shared material cache against a recording asset service that holds each
 * load request until the test answers it. Arrive decides which owner states' materials come in and
 * when, so a choice can be made before or after its material exists. Decal builds a scene object
 * with a renderer and leaves that renderer in the fixture, where the tests read the material that
 * was applied. The engine is reset around each test.
 */
#include "combat/range/MirelRangeDecal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/MaterialAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/FrameDriver.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingAssets.h"

namespace {

class MirelRangeDecalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    for (const char* path : MirelRangeDecal::kMaterialPaths) {
      // The assets are parsed in the order of kMaterialPaths, so an owner state indexes both lists
      // alike.
      materials.push_back(engine::MaterialAsset::Parse(path, R"({"shader": "Decal"})", nullptr));
    }
  }
  void TearDown() override { engine::Engine::Reset(); }

  // Answers the cache's loads of the given owner states.
  void Arrive(const std::vector<int>& states) {
    // The waiting list is moved out and emptied before a callback runs, so a request made from
    // inside onAsset would join the fresh list and not disturb this loop.
    std::vector<RecordingAssets::Request> waiting = std::move(assets.pending);
    assets.pending.clear();
    for (RecordingAssets::Request& r : waiting) {
      bool answered = false;
      for (int state : states) {
        if (r.path != MirelRangeDecal::kMaterialPaths[static_cast<std::size_t>(state)]) continue;
        r.onAsset(materials[static_cast<std::size_t>(state)].get());
        answered = true;
      }
      // Requests that were not asked for go back to waiting: after Arrive({0}), those of states 1
      // and 2 can still be answered later.
      if (!answered) assets.pending.push_back(std::move(r));
    }
  }

  // The renderer is added before the decal, so it is already on the object when the decal prepares
  // itself.
  MirelRangeDecal* Decal() {
    engine::SceneObject* obj = engine::SceneObject::Create("circle");
    renderer = obj->AddComponent<engine::MeshRenderer>();
    return obj->AddComponent<MirelRangeDecal>();
  }

  engine::testing::FrameDriver driver;
  RecordingAssets assets;
  // Declared after assets, so it is destroyed first and does not outlast the object it points to.
  ScopedFace<AssetsFace> assetsFace{&assets};
  std::vector<std::unique_ptr<engine::MaterialAsset>> materials;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(MirelRangeDecalTest, TheCacheLoadsItsThreeMaterialsOnce) {
  MirelRangeDecal::Initialize();
  MirelRangeDecal::Initialize();
  // Still three requests and not six: the second Initialize asks for nothing.
  EXPECT_EQ(assets.pending.size(), 3u);
  Arrive({0, 1, 2});
  EXPECT_TRUE(MirelRangeDecal::IsInitialize());
  EXPECT_NE(MirelRangeDecal::CachedMaterial(MirelRangeDecal::Enemy), nullptr);
}

TEST_F(MirelRangeDecalTest, ADecalTakesAPrivateCopyOfTheOwnersMaterial) {
  MirelRangeDecal::Initialize();
  Arrive({0, 1, 2});
  MirelRangeDecal* decal = Decal();
  decal->Show();
  decal->ChangeBottomCircleMaterial(MirelRangeDecal::Enemy);
  ASSERT_NE(renderer->sharedMaterial(), nullptr);
  EXPECT_NE(renderer->sharedMaterial(), MirelRangeDecal::CachedMaterial(MirelRangeDecal::Enemy));
  EXPECT_EQ(renderer->sharedMaterial()->name(),
            MirelRangeDecal::CachedMaterial(MirelRangeDecal::Enemy)->name() + " (Instance)");
}

TEST_F(MirelRangeDecalTest, AChoiceWaitingForItsMaterialIsAppliedWhenItArrives) {
  MirelRangeDecal::Initialize();
  Arrive({0});
  MirelRangeDecal* decal = Decal();
  decal->Show();
  decal->ChangeBottomCircleMaterial(MirelRangeDecal::OtherCommon);
  EXPECT_EQ(decal->PendingMaterial(), MirelRangeDecal::OtherCommon);
  // Material 2 has not arrived, so the choice is only remembered and the renderer stays without a
  // material until the frame stepped below.
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  Arrive({1, 2});
  driver.Step();
  EXPECT_EQ(decal->PendingMaterial(), -1);
  ASSERT_NE(renderer->sharedMaterial(), nullptr);
  EXPECT_EQ(renderer->sharedMaterial()->name(),
            MirelRangeDecal::CachedMaterial(MirelRangeDecal::OtherCommon)->name() + " (Instance)");
}

TEST_F(MirelRangeDecalTest, AnUnpreparedDecalIgnoresAMaterialChoice) {
  engine::SceneObject* obj = engine::SceneObject::Create("circle");
  // Made inactive before the decal is added, so Start does not prepare it. The choice is then
  // dropped and not kept as pending, which leaves -1.
  obj->SetActive(false);
  renderer = obj->AddComponent<engine::MeshRenderer>();
  MirelRangeDecal* decal = obj->AddComponent<MirelRangeDecal>();
  decal->ChangeBottomCircleMaterial(MirelRangeDecal::Enemy);
  EXPECT_EQ(decal->PendingMaterial(), -1);
}

TEST_F(MirelRangeDecalTest, SizesAreDoubledAndAlphaKeepsTheRemapsSecondValue) {
  MirelRangeDecal* decal = Decal();
  decal->SetSize(2.0f, false);
  EXPECT_EQ(decal->transform()->localScale(), engine::Vector3(4, 4, 4));
  decal->SetSize(1.0f, 2.0f, 3.0f, false);
  EXPECT_EQ(decal->transform()->localScale(), engine::Vector3(2, 4, 6));
  engine::MaterialPropertyBlock block;
  block.SetVector("_AlphaRemap", engine::Vector4(1.0f, 0.25f, 0.0f, 0.0f));
  renderer->SetPropertyBlock(block);
  engine::SceneObject* other = engine::SceneObject::Create("other");
  // The block is on the renderer before the decal exists; SetAlpha then replaces only x, taking
  // (1, 0.25) to (0.5, 0.25).
  other->AddComponent<engine::MeshRenderer>()->SetPropertyBlock(block);
  MirelRangeDecal* fresh = other->AddComponent<MirelRangeDecal>();
  fresh->SetAlpha(0.5f);
  EXPECT_EQ(fresh->Block().GetVector("_AlphaRemap"), engine::Vector4(0.5f, 0.25f, 0.0f, 0.0f));
}

}  // namespace
