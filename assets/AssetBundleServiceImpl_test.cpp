#include "assets/AssetBundleServiceImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MirelBundleDB.h"
#include "assets/testing/AssetTestBed.h"
#include "engine/assets/AssetBundle.h"
#include "engine/io/Files.h"
#include "engine/testing/LogCapture.h"

namespace assets_test {
namespace {

using engine::AssetBundle;
using engine::AssetKind;
using engine::testing::LogCapture;

std::vector<std::string> OpenNames() {
  std::vector<std::string> names;
  for (AssetBundle* b : AssetBundle::GetAllLoadedAssetBundles()) names.push_back(b->name());
  return names;
}

class AssetBundleServiceTest : public AssetTestBed {
 protected:
  // A lists [B, C], B lists [D]; E and F list each other.
  void InstallGraph() {
    BundlePacker packer;
    packer.AddBundle("D").Asset("d.txt", AssetKind::Text, "d");
    packer.AddBundle("B").DependsOn("D").Asset("b.txt", AssetKind::Text, "b");
    packer.AddBundle("C").Asset("c.txt", AssetKind::Text, "c");
    packer.AddBundle("A").DependsOn("B").DependsOn("C").Asset("a.txt", AssetKind::Text, "a");
    packer.AddBundle("E").DependsOn("F").Asset("e.txt", AssetKind::Text, "e");
    packer.AddBundle("F").DependsOn("E").Asset("f.txt", AssetKind::Text, "f");
    Install(packer);
  }

  engine::Ref<AssetBundle> LoadAsync(const std::string& name) {
    auto result = std::make_shared<engine::Ref<AssetBundle>>();
    auto done = std::make_shared<bool>(false);
    Host()->StartRoutine([this, name, result, done]() -> engine::Routine {
      co_await service_.LoadAsync(name, result.get());
      *done = true;
    });
    frames.StepUntil([&] { return *done; }, 60);
    return *result;
  }

  AssetBundleServiceImpl service_;
};

TEST_F(AssetBundleServiceTest, ClosureIsPreOrderAndCached) {
  InstallGraph();
  std::vector<std::string> closure;
  service_.GetAllDefendenciesAssetBundleNames("A", closure);
  EXPECT_EQ(closure, (std::vector<std::string>{"B", "D", "C"}));
  closure.clear();
  service_.GetAllDefendenciesAssetBundleNames("E", closure);
  EXPECT_EQ(closure, (std::vector<std::string>{"F", "E"}));

  LogCapture log;
  closure.clear();
  service_.GetAllDefendenciesAssetBundleNames("unknown", closure);
  service_.GetAllDefendenciesAssetBundleNames("unknown", closure);
  EXPECT_TRUE(closure.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FOUND NOT BUNDLE NAME: unknown"), 1);
}

TEST_F(AssetBundleServiceTest, BlockingLoadOpensTheClosureThenTheBundleOnce) {
  InstallGraph();
  AssetBundle* a = service_.Load("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"B", "D", "C", "A"}));
  EXPECT_EQ(service_.Load("A"), a);
  EXPECT_EQ(OpenNames().size(), 4u);

  // A cycle back to the asked bundle opens it among the dependencies, once.
  AssetBundle* e = service_.Load("E");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"B", "D", "C", "A", "F", "E"}));
}

TEST_F(AssetBundleServiceTest, AwaitableLoadOpensTheSameWayAcrossFrames) {
  InstallGraph();
  engine::Ref<AssetBundle> a = LoadAsync("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "A");
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"B", "D", "C", "A"}));
  EXPECT_EQ(LoadAsync("A").Get(), a.Get());
  EXPECT_EQ(OpenNames().size(), 4u);
}

TEST_F(AssetBundleServiceTest, MissingFileIsSilentOnlyOnTheAwaitablePath) {
  InstallGraph();
  ASSERT_TRUE(engine::Files::Delete(install_ / "C"));
  LogCapture log;
  EXPECT_FALSE(LoadAsync("C"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(service_.Load("C"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[ASSET_BUNDLE] ZERO ASSET_BUNDLE - C"), 1);
  // A missing dependency does not stop its dependant.
  EXPECT_NE(service_.Load("A"), nullptr);
}

TEST_F(AssetBundleServiceTest, UnsafeNameIsAMissingFile) {
  BundleFileDB db;
  db.bundleNames = {"../outside"};
  db.bundles = {{0, {}}};
  MirelBundleDB::LoadBundleDB(db);
  ASSERT_TRUE(engine::Files::WriteText(root_ / "outside", "x"));
  LogCapture log;
  EXPECT_EQ(service_.Load("../outside"), nullptr);
  EXPECT_TRUE(OpenNames().empty());
}

TEST_F(AssetBundleServiceTest, RacingLoadsKeepOneBundle) {
  InstallGraph();
  auto first = std::make_shared<engine::Ref<AssetBundle>>();
  auto second = std::make_shared<engine::Ref<AssetBundle>>();
  auto done = std::make_shared<int>(0);
  for (auto out : {first, second}) {
    Host()->StartRoutine([this, out, done]() -> engine::Routine {
      std::string name = "C";
      co_await service_.LoadAsync(name, out.get());
      ++*done;
    });
  }
  ASSERT_TRUE(frames.StepUntil([&] { return *done == 2; }, 30));
  ASSERT_TRUE(*first && *second);
  EXPECT_EQ(first->Get(), second->Get());
  EXPECT_EQ(OpenNames(), (std::vector<std::string>{"C"}));
}

}  // namespace
}  // namespace assets_test
