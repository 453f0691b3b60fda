/*
 * Drives the asset facade, and later a loader on its own, over small bundles packed in SetUp, with
 * frames stepped by the tests themselves. Requests are made by address and their callbacks
 * counted, so a test can check the state before a step and again after it. One fixture runs the
 * facade in launcher mode, where its own pump delivers results, and another leaves that mode off.
 * The last one pumps a separate loader and calls UpdateCompletedQueue by hand, which lets the
 * queues and running counts be read between stages. The packed addresses, image sizes and object
 * names are repeated in the expectations, so change them together.
 */
#include "assets/MirelAddressables.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "assets/AssetLoaderImpl.h"
#include "assets/testing/AssetTestBed.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "assets/MirelAddressablesServiceImpl.h"

namespace assets_test {
namespace {

using engine::AssetKind;
using engine::SceneObject;
using engine::Sprite;
using engine::Template;
using engine::testing::LogCapture;

constexpr const char* kMirelAddressablesTestPanel = "GUI/Templates/Test/UIPanel.template";
constexpr const char* kIcon = "UI/icon.png";
constexpr const char* kDressed = "GUI/Templates/Test/Dressed.template";

class MirelAddressablesTest : public AssetTestBed {
 protected:
  // The order matters: bundles are installed and builders registered before the facade is first
  // touched, and launcher mode is set before that too, because the facade's start depends on it.
  void SetUp() override {
    AssetTestBed::SetUp();
    BundlePacker packer;
    packer.AddBundle("base").Asset("Data/base.txt", AssetKind::Text, "base");
    auto& ui = packer.AddBundle("ui").DependsOn("base");
    ui.Template(kMirelAddressablesTestPanel, "Box", "UIPanel", {{"child", "Frame"}});
    ui.Asset(kIcon, AssetKind::Sprite, Png(32, 16));
    for (int i = 0; i < 3; ++i) ui.Asset("UI/s" + std::to_string(i) + ".png", AssetKind::Sprite, Png(4, 4));
    ui.Template("GUI/Templates/Test/Other.template", "Box", "Other");
    ui.Template("GUI/Templates/Test/Third.template", "Box", "Third");
    // The three sprite lines cover three cases: Icon has an image and a sprite, Plain names a real
    // sprite but its object gets no image, and Mark has an image but its sprite is not packed.
    ui.Template(kDressed, "Pic", "Dressed", {{"sprites", "Icon: UI/icon.png\nPlain: UI/icon.png\nMark: UI/none.png"}});
    packer.AddBundle("scenes").Scene("Root").DependsOn("ui");
    packer.AddBundle("lost").Asset("Lost/x.txt", AssetKind::Text, "x");
    Install(packer);
    // Taken away only after Install, so Lost/x.txt is an address that was packed but whose bundle
    // file is gone, a different failure from an address nobody packed.
    std::filesystem::remove(install_ / "lost");
    // Builds the children that the sprite lines of kDressed name. Plain is made apart from the
    // loop because it must stay without an Image.
    engine::TemplateRegistry::Register("Pic", [](SceneObject& root, const engine::TemplateParams&) {
      for (const char* name : {"Icon", "Mark"}) {
        SceneObject::CreateWith<engine::RectTransform>(name, root.transform())->AddComponent<engine::Image>();
      }
      SceneObject::CreateWith<engine::RectTransform>("Plain", root.transform());
    });
    // RootObject is the visible trace of the scene: finding it shows that the builder ran, not
    // just that a scene of that name is listed.
    engine::SceneManager::RegisterBuilder("Root", [](engine::Scene&) { SceneObject::Create("RootObject"); });
    core_.launcherMode = true;
    MirelAddressables::Instance();
    frames.Step();  // the facade starts its pump
  }

  // Steps until the callback count reaches n (or the cap).
  bool StepUntilCount(const int& count, int n, int cap = 60) {
    // Passes on count >= n, so an extra callback does not fail here. A test that needs the exact
    // number compares it afterwards.
    return frames.StepUntil([&] { return count >= n; }, cap);
  }
};

TEST_F(MirelAddressablesTest, BlockingCallsResolveAddressToBundleToAsset) {
  auto* icon = MirelAddressables::LoadAsset<Sprite>(kIcon);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 32);
  EXPECT_EQ(icon->name(), "Assets/Bundles/MainResources/UI/icon.png");
  // The same pointer, not just an equal sprite: a repeated load hands out the asset already
  // loaded.
  EXPECT_EQ(MirelAddressables::LoadAsset<Sprite>(kIcon), icon);

  SceneObject* parent = SceneObject::Create("Canvas");
  SceneObject* panel = MirelAddressables::Instantiate(kMirelAddressablesTestPanel, parent->transform());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "UIPanel(Clone)");
  EXPECT_EQ(panel->transform()->parent(), parent->transform());
  EXPECT_NE(panel->transform()->Find("Frame"), nullptr);
  // A blocking clone keeps the template's own root placement.
  EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 7.0f);
  // An address holding a sprite gives no scene object.
  EXPECT_EQ(MirelAddressables::Instantiate(kIcon), nullptr);
  // Nothing was packed under this address; the blocking call answers it with null.
  EXPECT_EQ(MirelAddressables::LoadAsset<Sprite>("UI/none.png"), nullptr);
}

// Two rounds of two requests for one address: the Template requests must yield one shared object,
// the SceneObject requests two separate trees.
TEST_F(MirelAddressablesTest, AssetRequestsShareTheAssetAndCloneRequestsCopyIt) {
  std::vector<Template*> shared;
  std::vector<SceneObject*> clones;
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    MirelAddressables::LoadAssetAsync<Template>(0, kMirelAddressablesTestPanel, [&](Template* t) {
      shared.push_back(t);
      ++calls;
    });
    MirelAddressables::LoadAssetAsync<SceneObject>(0, kMirelAddressablesTestPanel, std::any(i), [&](const std::any& ret, SceneObject* o) {
      // Runs before the push, so the size is the number of clones delivered so far. The first
      // callback must carry 0 and the second 1, which checks both that the value is passed through
      // and that the requests finish in order.
      EXPECT_EQ(std::any_cast<int>(ret), static_cast<int>(clones.size()));
      clones.push_back(o);
      ++calls;
    });
  }
  EXPECT_EQ(calls, 0);  // never inside the call
  ASSERT_TRUE(StepUntilCount(calls, 4));
  // The counter mixes both kinds of request, so the split into two and two is checked separately.
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_NE(shared[0], nullptr);
  EXPECT_EQ(shared[0], shared[1]);
  ASSERT_EQ(clones.size(), 2u);
  ASSERT_TRUE(clones[0] && clones[1]);
  EXPECT_NE(clones[0], clones[1]);
  // Request clones sit at the origin at the scene root, not at the
  // template's own placement.
  EXPECT_EQ(clones[0]->transform()->parent(), nullptr);
  EXPECT_FLOAT_EQ(clones[0]->transform()->position().y, 0.0f);
}

TEST_F(MirelAddressablesTest, PlacedCloneRequestUsesPositionAndParent) {
  SceneObject* parent = SceneObject::Create("Holder");
  SceneObject* got = nullptr;
  // The parent doubles as the requester: its instance id ties the request to it, and its transform
  // receives the clone.
  MirelAddressables::InstantiateAsync(parent->GetInstanceID(), kMirelAddressablesTestPanel, parent->transform(),
                                      engine::Vector3{1.0f, 2.0f, 3.0f}, engine::Quaternion::Identity(), std::any(),
                                      [&](const std::any&, SceneObject* o) { got = o; });
  ASSERT_TRUE(frames.StepUntil([&] { return got != nullptr; }, 60));
  EXPECT_EQ(got->transform()->parent(), parent->transform());
  EXPECT_FLOAT_EQ(got->transform()->position().z, 3.0f);
}

TEST_F(MirelAddressablesTest, UnknownAddressCompletesEmptyOnAFrameAndLogsOnce) {
  LogCapture log;
  int calls = 0;
  bool sawValue = false;
  // Asks twice for the same missing address so that the warning count at the end can tell one
  // message per address from one per request.
  for (int i = 0; i < 2; ++i) {
    MirelAddressables::LoadAssetAsync<Sprite>(0, "UI/missing.png", [&](Sprite* s) {
      ++calls;
      sawValue |= s != nullptr;
      EXPECT_TRUE(engine::MainThread::IsMainThread());
    });
  }
  // Starts as a non-null marker that is never dereferenced. Only a callback that really delivers
  // null can make the later comparison with nullptr pass.
  SceneObject* clone = reinterpret_cast<SceneObject*>(1);
  MirelAddressables::InstantiateAsync(0, "GUI/Templates/Test/Missing.template", [&](SceneObject* o) {
    clone = o;
    ++calls;
  });
  // An empty scene is the expected result as well as the start value, so it proves nothing by
  // itself; sceneDone records that the callback ran.
  SceneInstance scene{};
  bool sceneDone = false;
  MirelAddressables::LoadSceneAsync("NoSuchScene", engine::LoadSceneMode::Additive, [&](SceneInstance s) {
    scene = s;
    sceneDone = true;
  });
  EXPECT_EQ(calls, 0);
  // Three callbacks are due: two for the sprite and one for the template. The scene request has
  // its own flag and is awaited next.
  ASSERT_TRUE(StepUntilCount(calls, 3));
  ASSERT_TRUE(frames.StepUntil([&] { return sceneDone; }, 30));
  EXPECT_FALSE(sawValue);
  EXPECT_EQ(clone, nullptr);
  EXPECT_TRUE(scene.IsEmpty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "UI/missing.png"), 1);
}

// Both addresses were packed, so these requests fail later than an unknown address does: one at
// the bundle file, the other at the type of the asset. Each must still call back, with null.
TEST_F(MirelAddressablesTest, MissingBundleFileAndMissingAssetCompleteEmpty) {
  int calls = 0;
  // As with the clone marker above, a non-null start value shows that null came from the callback.
  engine::Object* lost = reinterpret_cast<engine::Object*>(1);
  MirelAddressables::LoadAssetAsync<engine::TextAsset>(0, "Lost/x.txt", [&](engine::TextAsset* t) {
    lost = t;
    ++calls;
  });
  Sprite* wrongType = reinterpret_cast<Sprite*>(1);
  // In an opened bundle, but a template is no sprite.
  MirelAddressables::LoadAssetAsync<Sprite>(0, kMirelAddressablesTestPanel, [&](Sprite* s) {
    wrongType = s;
    ++calls;
  });
  ASSERT_TRUE(StepUntilCount(calls, 2));
  EXPECT_EQ(lost, nullptr);
  EXPECT_EQ(wrongType, nullptr);
}

TEST_F(MirelAddressablesTest, RemovedRequesterIsNeverCalledBack) {
  SceneObject* requester = SceneObject::Create("Requester");
  const int id = requester->GetInstanceID();
  int calls = 0;
  MirelAddressables::InstantiateAsync(id, kMirelAddressablesTestPanel, [&](SceneObject*) { ++calls; });
  // Removal comes before any frame is stepped, so the request is dropped while still waiting.
  MirelAddressables::OnDestroySceneObject(requester);
  MirelAddressables::OnDestroySceneObject(0);  // ignored
  int others = 0;
  // Queued after the dropped request under requester 0, this load serves as a marker: once it is
  // answered the pump has demonstrably been working, and ten more frames give a late callback its
  // chance to show up.
  MirelAddressables::LoadAssetAsync<Sprite>(0, kIcon, [&](Sprite*) { ++others; });
  ASSERT_TRUE(StepUntilCount(others, 1));
  frames.Step(10);
  EXPECT_EQ(calls, 0);
  // A silent callback is not enough; the dropped request must not leave a clone in the scene
  // either.
  EXPECT_EQ(SceneObject::Find("UIPanel(Clone)"), nullptr);

  // A later request makes the id active again.
  MirelAddressables::InstantiateAsync(id, kMirelAddressablesTestPanel, [&](SceneObject* o) { calls += o ? 1 : 100; });
  // A null result would add 100 rather than 1. The wait would end just the same, but the
  // comparison with 1 would then fail, so passing means exactly one real clone.
  ASSERT_TRUE(StepUntilCount(calls, 1));
  EXPECT_EQ(calls, 1);
}

TEST_F(MirelAddressablesTest, ScenesLoadFromTheirBundleAndUnload) {
  SceneInstance loaded;
  MirelAddressables::LoadSceneAsync("Root", engine::LoadSceneMode::Additive, [&](SceneInstance s) { loaded = s; });
  ASSERT_TRUE(frames.StepUntil([&] { return !loaded.IsEmpty(); }, 60));
  EXPECT_EQ(loaded.Scene->name(), "Root");
  EXPECT_NE(SceneObject::Find("RootObject"), nullptr);
  // An empty instance is accepted and must not disturb the loaded scene, which the next call
  // unloads.
  MirelAddressables::UnloadScene(SceneInstance{});
  MirelAddressables::UnloadScene(loaded);
  // The unload is given frames to finish before the scene is expected to be gone.
  frames.Step(2);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Root"));

  SceneInstance blocking = MirelAddressables::LoadScene("Root", engine::LoadSceneMode::Additive);
  EXPECT_FALSE(blocking.IsEmpty());
  LogCapture log;
  EXPECT_TRUE(MirelAddressables::LoadScene("Elsewhere", engine::LoadSceneMode::Additive).IsEmpty());
  // The blocking scene load reports an unknown name as an error, while the request for a missing
  // sprite above logs a warning.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, " / SCENE: Elsewhere"), 1);
}

TEST_F(MirelAddressablesTest, UtilitiesReachTheFacadeThroughItsFace) {
  // Declared before the scope that provides it, so it is destroyed after that scope has ended.
  MirelAddressablesServiceImpl impl;
  ScopedFace<AssetsFace> provided(&impl);
  AssetsFace* service = &AssetsFace::Get();
  // The face loads without a type and the facade with one, yet both must return the same object.
  EXPECT_EQ(service->LoadAsset(kIcon), MirelAddressables::LoadAsset<Sprite>(kIcon));
  EXPECT_NE(service->Instantiate(kMirelAddressablesTestPanel), nullptr);
  SceneObject* later = nullptr;
  service->InstantiateAsync(0, kMirelAddressablesTestPanel, [&](SceneObject* o) { later = o; });
  EXPECT_TRUE(frames.StepUntil([&] { return later != nullptr; }, 30));
}

TEST_F(MirelAddressablesTest, ReleaseInstanceDestroysAtTheEndOfTheFrame) {
  SceneObject* panel = MirelAddressables::Instantiate(kMirelAddressablesTestPanel);
  // The Ref turns false once its object is destroyed, so it can be tested where the raw pointer
  // could no longer be used.
  engine::Ref<SceneObject> ref(panel);
  auto* icon = MirelAddressables::LoadAsset<Sprite>(kIcon);
  MirelAddressables::ReleaseAsset(icon);
  MirelAddressables::ReleaseInstance(panel);
  MirelAddressables::ReleaseInstance(nullptr);
  // Still true right after ReleaseInstance: code later in the same frame can finish with the
  // object. The step that follows is what destroys it.
  EXPECT_TRUE(ref);
  frames.Step();
  EXPECT_FALSE(ref);
  // Releasing the asset does not end its life here: the next load gives the same pointer, and its
  // width can still be read.
  EXPECT_EQ(MirelAddressables::LoadAsset<Sprite>(kIcon), icon);
  EXPECT_EQ(icon->width(), 32);
}

TEST_F(MirelAddressablesTest, EveryTreeOfALoadedTemplateWearsItsSprites) {
  // Capture starts before the template is first loaded, so a warning given at load time is counted
  // as well as any from the copies.
  LogCapture log;
  auto* icon = MirelAddressables::LoadAsset<Sprite>(kIcon);
  auto* dressed = MirelAddressables::LoadAsset<Template>(kDressed);
  ASSERT_NE(dressed, nullptr);
  // A pool copies the template itself, without the loader: its copies wear the sprites all the same.
  for (SceneObject* tree : {MirelAddressables::Instantiate(kDressed), dressed->Instantiate(nullptr),
                            dressed->Instantiate(nullptr)}) {
    ASSERT_NE(tree, nullptr);
    // Compared with the pointer loaded above, so each tree shares the one sprite rather than
    // wearing a copy.
    EXPECT_EQ(tree->transform()->Find("Icon")->sceneObject()->GetComponent<engine::Image>()->sprite(), icon);
    EXPECT_EQ(tree->transform()->Find("Mark")->sceneObject()->GetComponent<engine::Image>()->sprite(), nullptr);
  }
  // A sprite that is not there is told once, not on every copy; an object without an image is passed over.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no sprite for \"Mark: UI/none.png\""), 1);
}

// Outside launcher mode the facade's start makes the loader but runs no pump.
class AddressablesWithoutLauncherTest : public AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    BundlePacker packer;
    packer.AddBundle("ui").Asset(kIcon, AssetKind::Sprite, Png(8, 8));
    Install(packer);
    // Set before the facade is first touched, the counterpart of the launcher-mode fixture; the
    // step then lets the start run.
    core_.launcherMode = false;
    MirelAddressables::Instance();
    frames.Step();
  }
};

TEST_F(AddressablesWithoutLauncherTest, BlockingCallsWorkAndRequestsStayQueued) {
  ASSERT_NE(MirelAddressables::AssetLoader(), nullptr);
  EXPECT_NE(MirelAddressables::LoadAsset<Sprite>(kIcon), nullptr);
  int calls = 0;
  MirelAddressables::LoadAssetAsync<Sprite>(0, kIcon, [&](Sprite*) { ++calls; });
  // Twenty frames are ample for a pump to answer, so zero calls means that none is running.
  frames.Step(20);
  EXPECT_EQ(calls, 0);
  auto* loader = dynamic_cast<AssetLoaderImpl*>(MirelAddressables::AssetLoader());
  ASSERT_NE(loader, nullptr);
  // The request was not lost: it waits in the bundle queue, the first stage, since nothing moves
  // it on.
  EXPECT_EQ(loader->bundleQueueCount(), 1u);
}

// The loader alone, its pump on a test host, so the stages can be watched.
class AssetLoaderTest : public MirelAddressablesTest {
 protected:
  void SetUp() override {
    MirelAddressablesTest::SetUp();
    // Switches off the facade's object so that its pump does not work alongside the one started on
    // the next line.
    engine::SceneManager::FindObjectOfType<MirelAddressables>()->sceneObject()->SetActive(false);
    Host()->StartRoutine(loader_.UpdateAssetLoader());
  }
  // Stops the loader before the base tears down what it works with; the member itself is destroyed
  // only after TearDown.
  void TearDown() override {
    loader_.Stop();
    MirelAddressablesTest::TearDown();
  }
  AssetLoaderImpl loader_;
};

TEST_F(AssetLoaderTest, NormalHeadHoldsBackSpritesBehindIt) {
  std::vector<std::string> order;
  auto note = [&](const char* what) { return [&order, what](engine::Object*) { order.push_back(what); }; };
  // Open the bundle first so that all requests reach the asset stage together.
  ASSERT_NE(loader_.LoadAsset(kIcon, engine::AssetType::Sprite), nullptr);
  loader_.InstantiateAsync(0, kMirelAddressablesTestPanel, engine::AssetType::Template, note("T1"));
  loader_.InstantiateAsync(0, "GUI/Templates/Test/Other.template", engine::AssetType::Template, note("T2"));
  loader_.LoadAssetAsync(0, "UI/s0.png", engine::AssetType::Sprite, note("S0"));
  loader_.LoadAssetAsync(0, "UI/s1.png", engine::AssetType::Sprite, note("S1"));
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.runningNormalCount() == 1; }, 10));
  // T1 runs; T2 waits at the head with both sprites behind it.
  EXPECT_EQ(loader_.runningHighCount(), 0);
  // The three are T2, S0 and S1. S0 and S1 could run beside T1, but they may not overtake T2.
  EXPECT_EQ(loader_.assetQueueCount(), 3u);
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.completedCount() == 4; }, 30));
  // Two passes, because one pass may deliver just part of a burst.
  for (int i = 0; i < 2; ++i) loader_.UpdateCompletedQueue();
  EXPECT_EQ(order, (std::vector<std::string>{"T1", "T2", "S0", "S1"}));
}

// The reverse of the test before: with sprites in front, nothing holds them back and the template
// behind still finds the normal slot free.
TEST_F(AssetLoaderTest, SpritesAtTheHeadStartTogether) {
  int done = 0;
  ASSERT_NE(loader_.LoadAsset(kIcon, engine::AssetType::Sprite), nullptr);
  for (int i = 0; i < 3; ++i) {
    loader_.LoadAssetAsync(0, "UI/s" + std::to_string(i) + ".png", engine::AssetType::Sprite,
                           [&](engine::Object* o) { done += o ? 1 : 0; });
  }
  loader_.InstantiateAsync(0, kMirelAddressablesTestPanel, engine::AssetType::Template, [&](engine::Object* o) { done += o ? 1 : 0; });
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.runningHighCount() > 0; }, 10));
  EXPECT_EQ(loader_.runningHighCount(), 3);
  EXPECT_EQ(loader_.runningNormalCount(), 1);  // the template right behind, same pass
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.completedCount() == 4; }, 30));
  loader_.UpdateCompletedQueue();
  EXPECT_EQ(done, 4);
}

TEST_F(AssetLoaderTest, SpriteBeyondTheHighLimitStartsThroughTheNormalSlot) {
  int done = 0;
  ASSERT_NE(loader_.LoadAsset(kIcon, engine::AssetType::Sprite), nullptr);
  // Two over the limit, one to take the normal slot and one to be left in the queue, so both
  // outcomes show in a single pass.
  const int requests = AssetLoaderImpl::MAX_HIGH_PENDING + 2;
  for (int i = 0; i < requests; ++i) {
    loader_.LoadAssetAsync(0, kIcon, engine::AssetType::Sprite, [&](engine::Object* o) { done += o ? 1 : 0; });
  }
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.runningHighCount() > 0; }, 10));
  // Fifty run side by side, the next sprite at the head takes the free normal slot, the last one waits.
  EXPECT_EQ(loader_.runningHighCount(), AssetLoaderImpl::MAX_HIGH_PENDING);
  EXPECT_EQ(loader_.runningNormalCount(), 1);
  EXPECT_EQ(loader_.assetQueueCount(), 1u);
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.completedCount() == static_cast<std::size_t>(requests); }, 30));
  while (loader_.completedCount() > 0) loader_.UpdateCompletedQueue();
  EXPECT_EQ(done, requests);
  // Every slot, high and normal, must be given back, or later requests would wait for good.
  EXPECT_EQ(loader_.runningHighCount() + loader_.runningNormalCount(), 0);
}

TEST_F(AssetLoaderTest, CompletionBudgetSpreadsABurstOverFrames) {
  // The number delivered per pass is checked for this frame length, so the length is fixed first
  // and confirmed before the first pass.
  frames.SetFrameDelta(1.0 / 60.0);
  int calls = 0;
  ASSERT_NE(loader_.LoadAsset(kIcon, engine::AssetType::Sprite), nullptr);
  for (int i = 0; i < 100; ++i) {
    loader_.LoadAssetAsync(0, kIcon, engine::AssetType::Sprite, [&](engine::Object*) { ++calls; });
  }
  // Nothing drains the completed queue while frames step in this fixture, so all 100 results pile
  // up before delivery begins.
  ASSERT_TRUE(frames.StepUntil([&] { return loader_.completedCount() == 100; }, 60));
  ASSERT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60.0f);
  loader_.UpdateCompletedQueue();
  // The first pass delivers 61 of the 100 results and the second the remaining 39.
  EXPECT_EQ(calls, 61);
  loader_.UpdateCompletedQueue();
  EXPECT_EQ(calls, 100);
}

TEST_F(AssetLoaderTest, StopDropsQueuedRequests) {
  int calls = 0;
  loader_.LoadAssetAsync(0, kIcon, engine::AssetType::Sprite, [&](engine::Object*) { ++calls; });
  loader_.Stop();
  frames.Step(10);
  // Delivery is called by hand, since otherwise zero calls might only mean that nobody had emptied
  // the completed queue.
  loader_.UpdateCompletedQueue();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(loader_.bundleQueueCount() + loader_.assetQueueCount() + loader_.completedCount(), 0u);
}

}  // namespace
}  // namespace assets_test
