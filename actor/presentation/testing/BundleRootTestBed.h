#pragma once

// The presentation's tests on real bundles: the actor test field with an
// install folder of its own per test, a chosen part of the sample world's
// pack description packed into it, the bed's templates registered, the
// launcher mode on and the asset facade started. Each bed names the
// bundles it packs and registers its templates. Header-only.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "actor/presentation/MirelActorAssetAsyncLoader.h"
#include "actor/presentation/MirelActorBoneBinder.h"
#include "actor/testing/ActorTestFixture.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/io/Paths.h"
#include "tools/bundlepacker/BundlePacker.h"
#include "actor/MirelActorManager.h"

namespace presentation_test {

class BundleRootTestBed : public actortest::ActorTest {
 protected:
  void SetUp() override {
    actortest::ActorTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = engine::Paths::TempDir() /
            ("presentation." + std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    core.installAssetBundlePath = root_.string();
    PackSample();
    RegisterTemplates();
    core.launcherMode = true;
    MirelAddressables::Instance();
    driver.Step();  // the asset facade starts its pump
  }

  void TearDown() override {
    MirelActorManager::Clear(true);
    ClearBed();
    actortest::ActorTest::TearDown();
    MirelActorAssetAsyncLoader::ClearVariablesSingleton();
    MirelAddressables::ClearVariablesSingleton();
    MirelActorBoneBinder::ClearBoneCache();
    engine::TemplateRegistry::Clear();
    MirelBundleDB::LoadBundleDB({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // The bundles to pack, chosen from the sample's "bundles" list.
  virtual nlohmann::json BundlesToPack(const nlohmann::json& sampleBundles) const = 0;
  // The template builders the bed's tests load through.
  virtual void RegisterTemplates() = 0;
  // The bed's own clearing, before the actor field goes.
  virtual void ClearBed() {}

  // The sample bundle of that name (null when the sample has none).
  static nlohmann::json SampleBundle(const nlohmann::json& sampleBundles, const std::string& name) {
    for (const nlohmann::json& b : sampleBundles) {
      if (b["name"] == name) return b;
    }
    return nullptr;
  }

 private:
  void PackSample() {
    const std::filesystem::path sample = MIREL_WORLD_SAMPLE_DIR;
    std::ifstream in(sample / "patchset.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["bundles"] = BundlesToPack(doc["bundles"]);
    doc["archives"] = false;
    std::string error;
    auto packer = BundlePacker::FromDescription(doc.dump(), sample, &error);
    ASSERT_TRUE(packer) << error;
    auto out = packer->Pack(root_, &error);
    ASSERT_TRUE(out) << error;
    MirelBundleDB::LoadBundleDB(out->index);
  }

  std::filesystem::path root_;
};

}  // namespace presentation_test
