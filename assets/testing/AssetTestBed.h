#pragma once

// Shared set-up of the asset tests: a clean engine on a manual clock, an
// install folder of its own (the client core's double answers it, with the
// other values the core gives the asset layer), bundles made with the
// packer and the index loaded from them. Header-only, for the *_test.cpp files of assets/.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "assets/AssetLoaderImpl.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineTest.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingClientCore.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace assets_test {

namespace fs = std::filesystem;

// The first bytes of a PNG image of that size (all the engine reads).
inline std::string Png(int width, int height) {
  std::string s = "\x89PNG\r\n\x1a\n";
  auto be = [&](unsigned v) {
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  be(13);
  s += "IHDR";
  be(static_cast<unsigned>(width));
  be(static_cast<unsigned>(height));
  s += std::string("\x08\x06\x00\x00\x00", 5);
  be(0);
  return s;
}

// Removes the process's temp folder when the test program ends.
class TempDirCleanup : public ::testing::Environment {
 public:
  void TearDown() override { engine::Paths::RemoveTempDir(); }
};
inline ::testing::Environment* const kTempDirCleanup = ::testing::AddGlobalTestEnvironment(new TempDirCleanup);

// A behaviour that hosts routines of the code under test.
class RoutineHost : public engine::Behaviour {};

class AssetTestBed : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    core_.engineClock = true;
    coreFace_.emplace(&core_);
    AssetLoaderImpl::SetStopWait(std::chrono::milliseconds(0));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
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

  void TearDown() override {
    EngineTest::TearDown();
    engine::TemplateRegistry::Clear();
    MirelBundleDB::LoadBundleDB({});
    coreFace_.reset();
    fs::remove_all(root_);
  }

  // Packs into the install folder and loads the index it wrote.
  BundlePacker::Output Install(const BundlePacker& packer) {
    std::string error;
    auto out = packer.Pack(install_, &error);
    EXPECT_TRUE(out.has_value()) << error;
    if (!out) return {};
    MirelBundleDB::LoadBundleDB(out->index);
    return *out;
  }

  RoutineHost* Host() {
    if (!host_) host_ = engine::SceneObject::Create("host")->AddComponent<RoutineHost>();
    return host_.Get();
  }

  // The client core as the asset layer sees it: the install folder, the
  // launcher mode, the versions record's asset URL, the loading screen; its
  // clock is the engine's, as without a core.
  RecordingClientCore core_;
  std::optional<ScopedFace<ClientCoreFace>> coreFace_;
  fs::path root_;
  fs::path install_;
  engine::Ref<RoutineHost> host_;
};

}  // namespace assets_test
