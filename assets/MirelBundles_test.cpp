/*
 * Runs MirelBundles against small bundles packed and installed for each test, and checks its
 * reference counting. A loaded asset or scene has a record, and the record holds one count on each
 * bundle of its closure, however often the asset is loaded. Giving back the last reference drops
 * the record and the closure with it. The count queries return -1 where nothing is held, which is
 * not the same as 0. Asynchronous loads that find their bundle finish while the test steps frames,
 * so those tests step until the result arrives.
 */
#include "assets/MirelBundles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/testing/AssetTestBed.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleRequest.h"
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

// The closures that follow from the packing are field, icons, shared for "field"; icons, shared
// for "icons"; and notes, shared for "notes". The bundle counts expected in the tests come from
// these.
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

// Two loads make one record: the asset count rises to 2, yet each bundle of the closure is counted
// once. The first release lowers the record to 1 and leaves the bundles alone. The second removes
// the record, which takes icons and shared from 1 to 0 and unloads them.
TEST_F(MirelBundlesTest, LastReleaseUnloadsTheClosure) {
  Sprite* a = bundles_->LoadAsset<Sprite>(kIcon);
  Sprite* b = bundles_->LoadAsset<Sprite>(kIcon);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(bundles_->AssetRefCount(kIcon), 2);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);
  EXPECT_EQ(bundles_->BundleRefCount("shared"), 1);
  // Watches the sprite without keeping it alive, so it can show that the sprite was destroyed; the
  // raw pointer could not.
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

// The bundle "shared" is counted once for the icon's record and once for the note's, 2 in all.
// Releasing the icon unloads icons but only lowers shared to 1, because the note's record still
// holds it.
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

// Clones are counted apart from plain loads and are given back through ReleaseInstantiate. The
// last one, from 1 to 0, removes the template's record and with it the hold on icons.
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

// An address that no bundle packs gives null and one error, and loads nothing. A wrong type is
// different: the bundle and the asset are found, so a record is made even though the caller gets
// null.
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
  // No frame has been stepped, so the callback for an unknown address has run inside the call
  // itself.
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
  // Each pending load holds the closure for itself, so two make 2. When both finish they share one
  // record and the extra hold is given back, so 2 becomes 1.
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

// A repeated load returns the same scene and raises its count to 2, so the first release leaves 1
// and the scene stays. The second unloads it and frees the chain field, icons, shared.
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

// With the file of shared gone, the note still loads from its own bundle: notes is counted, while
// shared was never loaded and reads -1.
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
  // The same capture is still counting: this message goes from 1 to 2, while the ZERO line stays
  // at 1 because the blocking load does not write it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FIALED LOAD ASSETBUNDLE: shared"), 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "ZERO ASSETBUNDLE"), 1);
}

TEST_F(MirelBundlesTest, ClosureListsTheBundleFirstAndIsCachedAsACopy) {
  // Names already in the list are kept and not compared with the new ones, so icons ends up in it
  // twice.
  std::vector<std::string> list{"kept", "icons"};
  bundles_->GetAllAssetBundleNames("field", list);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "icons", "field", "icons", "shared"}));
  // Asked again, the cached closure is appended as it is: whole, and without
  // the names the first caller's list held.
  std::vector<std::string> again;
  bundles_->GetAllAssetBundleNames("field", again);
  bundles_->GetAllAssetBundleNames("field", again);
  EXPECT_EQ(again, (std::vector<std::string>{"field", "icons", "shared", "field", "icons", "shared"}));

  std::vector<std::string> need;
  // The answer is false while a bundle of the list is not loaded, and need receives the missing
  // ones in the order asked.
  EXPECT_FALSE(bundles_->CheckAssetBundles({"icons", "shared"}, need));
  EXPECT_EQ(need, (std::vector<std::string>{"icons", "shared"}));
  // The empty name is passed over. Loading alone adds no reference, so 0 means loaded but not
  // held, unlike -1 for not loaded.
  bundles_->LoadAssetBundles({"", "shared"});
  EXPECT_EQ(bundles_->BundleRefCount("shared"), 0);  // a new bundle starts at 0
  need.clear();
  EXPECT_FALSE(bundles_->CheckAssetBundles({"icons", "shared"}, need));
  EXPECT_EQ(need, (std::vector<std::string>{"icons"}));
  bundles_->ModifiyAssetBundleReferenceCount({"shared", "icons"}, false);  // from 0: unloaded; icons skipped
  EXPECT_EQ(bundles_->BundleRefCount("shared"), -1);
}

// The routine answers at once with a result object. A failed one has neither flag nor request, a
// pending one has a request and gets its asset later, and a cached one already has its clone and
// no request. For a pending load successed is true before the outcome is known, and it can still
// turn false.
TEST_F(MirelBundlesTest, TheInstantiateRoutineReportsCachedPendingAndFailedLoads) {
  const engine::Vector3 at{1.0f, 2.0f, 3.0f};
  auto unknown = bundles_->InstantiateAsync_Routine("Assets/Bundles/MainResources/none.template", at,
                                                    engine::Quaternion::Identity(), nullptr);
  EXPECT_FALSE(unknown->successed);
  EXPECT_FALSE(unknown->cached);
  EXPECT_FALSE(unknown->req);

  auto pending = bundles_->InstantiateAsync_Routine(kPanel, at, engine::Quaternion::Identity(), nullptr);
  EXPECT_TRUE(pending->successed);
  EXPECT_FALSE(pending->cached);
  ASSERT_TRUE(pending->req);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 1);  // the pending load holds the closure
  ASSERT_TRUE(frames.StepUntil([&] { return pending->asset.Get() != nullptr; }, 10));
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), 1);
  EXPECT_EQ(pending->asset->transform()->position().y, 2.0f);

  engine::SceneObject* parent = engine::SceneObject::Create("Parent");
  auto cached = bundles_->InstantiateAsync_Routine(kPanel, at, engine::Quaternion::Identity(), parent->transform());
  EXPECT_TRUE(cached->successed);
  EXPECT_TRUE(cached->cached);
  EXPECT_FALSE(cached->req);
  ASSERT_NE(cached->asset.Get(), nullptr);
  EXPECT_EQ(cached->asset->transform()->parent(), parent->transform());
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), 2);

  bundles_->ReleaseInstantiate(pending->asset.Get());
  bundles_->ReleaseInstantiate(cached->asset.Get());
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), -1);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);

  // A parent destroyed while the load runs gets no copy, and the load holds
  // nothing afterwards.
  engine::SceneObject* gone = engine::SceneObject::Create("Gone");
  auto orphan = bundles_->InstantiateAsync_Routine(kPanel, at, engine::Quaternion::Identity(), gone->transform());
  ASSERT_TRUE(orphan->req);
  engine::Object::DestroyImmediate(gone);
  ASSERT_TRUE(frames.StepUntil([&] { return orphan->req->isDone(); }, 10));
  frames.Step();
  EXPECT_FALSE(orphan->successed);
  EXPECT_EQ(orphan->asset.Get(), nullptr);
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), -1);
  EXPECT_EQ(bundles_->BundleRefCount("icons"), -1);
}

// Sprite and template each have a record on the same closure, so icons and shared both stand at 2.
// The pair in brackets is loads, then clones: [1 / 0] for the sprite, [0 / 1] for the template.
TEST_F(MirelBundlesTest, TheCaptureListsBundlesAssetsAndCopiesAndTheTestClearKeepsTheRecords) {
  ASSERT_NE(bundles_->LoadAsset<Sprite>(kIcon), nullptr);
  engine::SceneObject* copy = bundles_->Instantiate(kPanel);
  ASSERT_NE(copy, nullptr);
  {
    engine::testing::LogCapture log;
    bundles_->CaptureLoadedAssets();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, std::string(81, '*')), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AssetBundle : icons / RefCount : 2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AssetBundle : shared / RefCount : 2"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AssetName: [1 / 0] "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "AssetName: [0 / 1] "), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Instantiate: ["), 1);
  }

  // The bundles are unloaded without touching the records: the counts stay as they were but the
  // assets are gone, so the second capture reports both records, sprite and template, as null.
  bundles_->ClearMemoryForTest();
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_EQ(bundles_->BundleRefCount("icons"), 2);
  EXPECT_EQ(bundles_->AssetRefCount(kIcon), 1);
  EXPECT_EQ(bundles_->AssetInstanceCount(kPanel), 1);
  engine::testing::LogCapture log;
  bundles_->CaptureLoadedAssets();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Asset NULLLLLLLLLLLLLLLLLLLLLLL"), 2);
}

}  // namespace
}  // namespace assets_test
