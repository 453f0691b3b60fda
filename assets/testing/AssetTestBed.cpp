/*
 * Gives an asset test an empty install folder, the client core double and an empty bundle index,
 * then removes them again. Install needs SetUp first, as it packs into the folder made there, and
 * the index it wrote replaces the empty one. The index and the template registry are static, so
 * TearDown clears both for the next test.
 */
#include "assets/testing/AssetTestBed.h"

#include <gtest/gtest.h>

#include <chrono>

#include "assets/AssetLoaderImpl.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"

namespace assets_test {

AssetTestBed::AssetTestBed() = default;

AssetTestBed::~AssetTestBed() = default;

void AssetTestBed::SetUp() {
  EngineTest::SetUp();
  core_.engineClock = true;
  coreFace_.emplace(&core_);
  AssetLoaderImpl::SetStopWait(std::chrono::milliseconds(0));
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name, as in DownloadPopupTest.ShowSetsUpTheModes, keep tests from sharing a
  // folder.
  root_ = engine::Paths::TempDir() / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(root_);
  install_ = root_ / "install";
  fs::create_directories(install_);
  core_.installAssetBundlePath = install_.string();
  MirelBundleDB::LoadBundleDB({});
  engine::TemplateRegistry::Register("Box", [](engine::SceneObject& root, const engine::TemplateParams& params) {
    auto it = params.find("child");
    engine::SceneObject::Create(it == params.end() ? "Body" : it->second, root.transform());
    root.transform()->SetLocalPosition({0.0f, 7.0f, 0.0f});
  });
}

void AssetTestBed::TearDown() {
  EngineTest::TearDown();
  engine::TemplateRegistry::Clear();
  MirelBundleDB::LoadBundleDB({});
  coreFace_.reset();
  fs::remove_all(root_);
}

BundlePacker::Output AssetTestBed::Install(const BundlePacker& packer) {
  std::string error;
  auto out = packer.Pack(install_, &error);
  EXPECT_TRUE(out.has_value()) << error;
  // The failed check above does not stop the test, so out may be empty here.
  if (!out) return {};
  MirelBundleDB::LoadBundleDB(out->index);
  return *out;
}

RoutineHost* AssetTestBed::Host() {
  if (!host_) host_ = engine::SceneObject::Create("host")->AddComponent<RoutineHost>();
  return host_.Get();
}

}  // namespace assets_test
