/*
 * Exercises AssetBundleImpl against one small real bundle instead of a mock. The fixture packs a
 * template, a sprite and a scene, installs them and opens the file; each test hands the open
 * bundle to an AssetBundleImpl, whose destructor closes it. One test covers loading, cloning and
 * failed async clones, the other what happens to loaded objects on Unload() and on destruction.
 */
#include "assets/AssetBundleImpl.h"

#include <gtest/gtest.h>

#include "assets/testing/AssetTestBed.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/testing/LogCapture.h"

namespace assets_test {
namespace {

using engine::AssetKind;

// The packer is given "P.template", but loads ask for it by this full path.
constexpr const char* kPanel = "Assets/Bundles/MainResources/P.template";

class AssetBundleImplTest : public AssetTestBed {
 protected:
  void SetUp() override {
    AssetTestBed::SetUp();
    BundlePacker packer;
    packer.AddBundle("one")
        .Template("P.template", "Box", "P")
        .Asset("i.png", AssetKind::Sprite, Png(3, 3))
        .Scene("Hall");
    Install(packer);
    engine::SceneManager::RegisterBuilder("Hall", [](engine::Scene&) {});
    bundle_ = engine::AssetBundle::LoadFromFile(install_ / "one");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use bundle_
    // without checking it.
    ASSERT_NE(bundle_, nullptr);
  }
  engine::AssetBundle* bundle_ = nullptr;
};

TEST_F(AssetBundleImplTest, LoadsAndClonesFromItsOneBundle) {
  AssetBundleImpl impl(bundle_);
  EXPECT_NE(impl.LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/i.png"), nullptr);
  engine::SceneObject* parent = engine::SceneObject::Create("parent");
  engine::SceneObject* clone = impl.Instantiate(kPanel, parent->transform());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->transform()->parent(), parent->transform());
  EXPECT_NE(impl.LoadScene("Hall", engine::LoadSceneMode::Additive), nullptr);

  engine::testing::LogCapture log;
  std::vector<std::string> got;
  impl.InstantiateAsync(kPanel, std::any(std::string("ticket")), [&](const std::any& ret, engine::SceneObject* o) {
    got.push_back(std::any_cast<std::string>(ret) + (o ? "+clone" : "+none"));
  });
  // With a return object, a failed load still calls back, passing a null object and the caller's
  // own value to identify the request.
  impl.InstantiateAsync("Assets/Bundles/MainResources/none.template", std::any(std::string("lost")),
                        [&](const std::any& ret, engine::SceneObject* o) {
                          got.push_back(std::any_cast<std::string>(ret) + (o ? "+clone" : "+none"));
                        });
  int plain = 0;
  impl.InstantiateAsync("Assets/Bundles/MainResources/none.template", [&](engine::SceneObject*) { ++plain; });
  frames.Step(2);
  EXPECT_EQ(got, (std::vector<std::string>{"ticket+clone", "lost+none"}));
  EXPECT_EQ(plain, 0);  // this form does not call back on failure
  // One error for each of the two requests for none.template, so the log is where the plain form's
  // failure shows.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[ASSET_BNDLE] FAILED ASYNC LOAD ASSET"), 2);
}

TEST_F(AssetBundleImplTest, TeardownUnloadsWithObjectsUnloadKeepsThem) {
  engine::Ref<engine::Sprite> kept;
  {
    AssetBundleImpl impl(bundle_);
    kept = impl.LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/i.png");
    impl.Unload();
    EXPECT_EQ(impl.LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/i.png"), nullptr);
  }
  // Checked after the scope closes, so it also proves that the destructor spares the sprite once
  // Unload() has run.
  EXPECT_TRUE(kept);

  engine::Ref<engine::Sprite> dropped;
  {
    // Opened afresh because the first half has closed bundle_.
    AssetBundleImpl impl(engine::AssetBundle::LoadFromFile(install_ / "one"));
    dropped = impl.LoadAsset<engine::Sprite>("Assets/Bundles/MainResources/i.png");
    // Without this check, a failed load would also make the last expectation pass.
    ASSERT_TRUE(dropped);
  }
  EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace assets_test
