#include "assets/MirelBundles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "assets/testing/AssetTestBed.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/LogCapture.h"

namespace assets_test {
namespace {

using engine::AssetKind;
using engine::Sprite;

constexpr const char* kIcon = "Assets/Bundles/MainResources/UI/icon.png";
constexpr const char* kNote = "Assets/Bundles/MainResources/Data/note.txt";
constexpr const char* kPanel = "Assets/Bundles/MainResources/GUI/Templates/T/Panel.template";

class MirelBundlesTest : public AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    // icons and notes both need "shared"; the scene bundle needs "icons".
    BundlePacker packer;
    packer.AddBundle("shared").Asset("Data/shared.txt", AssetKind::Text, "x");
    packer.AddBundle("icons")
        .DependsOn("shared")
        .Asset("UI/icon.png", AssetKind::Sprite, Png(2, 2))
        .Template("GUI/Templates/T/Panel.template", "Box", "Panel");
    packer.AddBundle("notes").DependsOn("shared").Asset("Data/note.txt", AssetKind::Text, "note");
    packer.AddBundle("field").DependsOn("icons").Scene("Field");
    Install(packer);
    engine::SceneManager::RegisterBuilder("Field", [](engine::Scene&) { engine::SceneObject::Create("Ground"); });
    bundles_ = MirelBundles::Instance();
  }

  MirelBundles* bundles_ = nullptr;
};

TEST_F(MirelBundlesTest, LastReleaseUnloadsTheClosure) {
  Sprite* a = bundles_->LoadAsset<Sprite>(kIcon);
  Sprite* b = bundles_->LoadAsset<Sprite>(kIcon);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(bundles_->AssetRefCount(kIcon), 2);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), 1);
  engine::Ref<Sprite> ref(a);
  bundles_->ReleaseAsset(a);
  EXPECT_TRUE(ref);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);
  bundles_->ReleaseAsset(a);
  EXPECT_FALSE(ref);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), -1);
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(MirelBundlesTest, SharedBundleStaysUntilBothRecordsGo) {
  auto* icon = bundles_->LoadAsset<Sprite>(kIcon);
  auto* note = bundles_->LoadAsset<engine::TextAsset>(kNote);
  ASSERT_TRUE(icon && note);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), 2);
  bundles_->ReleaseAsset(icon);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), 1);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);
  EXPECT_EQ(note->text(), "note");
  bundles_->ReleaseAsset(note);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), -1);
}

TEST_F(MirelBundlesTest, ClonesHoldTheirTemplate) {
  engine::SceneObject* first = bundles_->Instantiate(kPanel);
  engine::SceneObject* second = bundles_->Instantiate(kPanel);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), 2);
  bundles_->ReleaseInstantiate(first);
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), 1);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);
  bundles_->ReleaseInstantiate(second);
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), -1);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);

  // Not made here: only destroyed.
  engine::Ref<engine::SceneObject> stranger(engine::SceneObject::Create("stranger"));
  bundles_->ReleaseInstantiate(stranger.Get());
  frames.Step();
  EXPECT_FALSE(stranger);
}

TEST_F(MirelBundlesTest, UnknownAddressAndWrongType) {
  engine::testing::LogCapture log;
  EXPECT_EQ(bundles_->LoadAsset<Sprite>("Assets/Bundles/MainResources/none.png"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FOUND NOT ASSETBUNDLE"), 1);
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  int calls = 0;
  bundles_->LoadAssetAsync<Sprite>("Assets/Bundles/MainResources/none.png", [&](Sprite* s) {
    EXPECT_EQ(s, nullptr);
    ++calls;
  });
  EXPECT_EQ(calls, 1);

  // Not a template, yet the load counts until it is released.
  EXPECT_EQ(bundles_->LoadAsset<engine::Template>(kIcon), nullptr);
  EXPECT_EQ(bundles_->AssetRefCount(kIcon), 1);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);
}

TEST_F(MirelBundlesTest, AsyncLoadsCountOnceRecorded) {
  Sprite* got = nullptr;
  bundles_->LoadAssetAsync<Sprite>(kIcon, [&](Sprite* s) { got = s; });
  Sprite* second = nullptr;
  bundles_->LoadAssetAsync<Sprite>(kIcon, [&](Sprite* s) { second = s; });  // before the first completes
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 2);
  ASSERT_TRUE(frames.StepUntil([&] { return got && second; }, 10));
  EXPECT_EQ(bundles_->AssetRefCount(kIcon), 2);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);  // the record holds the bundle once
  bundles_->ReleaseAsset(got);
  bundles_->ReleaseAsset(second);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);

  engine::SceneObject* clone = nullptr;
  bundles_->InstantiateAsync(kPanel, [&](engine::SceneObject* o) { clone = o; });
  ASSERT_TRUE(frames.StepUntil([&] { return clone != nullptr; }, 10));
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), 1);
  bundles_->ReleaseInstantiate(clone);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);
}

TEST_F(MirelBundlesTest, SceneLoadedTwiceNeedsTwoReleases) {
  const char* address = "Assets/Scenes/Field.scene";
  engine::Scene* scene = bundles_->LoadScene(address, "Field", engine::LoadSceneMode::Additive);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(bundles_->LoadScene(address, "Field", engine::LoadSceneMode::Additive), scene);
  EXPECT_EQ(bundles_->SceneRefCount("Field"), 2);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);
  bundles_->ReleaseScene("Field");
  frames.Step();
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Field"));
  bundles_->ReleaseScene("Field");
  frames.Step();
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Field"));
  EXPECT_EQ(bundles_->BundleRefCount("field"), -1);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), -1);

  engine::Scene* async = nullptr;
  bundles_->LoadSceneAsync(address, "Field", engine::LoadSceneMode::Additive, [&](engine::Scene* s) { async = s; });
  ASSERT_TRUE(frames.StepUntil([&] { return async != nullptr; }, 10));
  EXPECT_EQ(bundles_->SceneRefCount("Field"), 1);
}

TEST_F(MirelBundlesTest, AsyncLoadNamesEachBundleItCouldNotRead) {
  std::filesystem::remove(install_ / "shared");
  engine::testing::LogCapture log;
  engine::TextAsset* note = nullptr;
  bundles_->LoadAssetAsync<engine::TextAsset>(kNote, [&](engine::TextAsset* a) { note = a; });
  ASSERT_TRUE(frames.StepUntil([&] { return note != nullptr; }, 10));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "ZERO ASSETBUNDLE : " + (install_ / "shared").string()), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FIALED LOAD ASSETBUNDLE: shared"), 1);
  EXPECT_EQ(bundles_->BundleRefCount("notes"), 1);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), -1);

  // A blocking load names only the bundle it could not read.
  bundles_->LoadAsset<Sprite>(kIcon);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FIALED LOAD ASSETBUNDLE: shared"), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "ZERO ASSETBUNDLE"), 1);
}

}  // namespace
}  // namespace assets_test
