/*
 * Gives each test a private temp folder, packs a chosen slice of the sample world into it and
 * points the install path and the bundle index there, so loads run against real bundles. SetUp
 * needs its order: folder, packing, templates, then the asset facade and one driver step. TearDown
 * clears the actors first and deletes the folder last, after the loaders, caches and index have
 * been cleared.
 */
#include "actor/presentation/testing/BundleRootTestBed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "actor/MirelActorManager.h"
#include "actor/presentation/MirelActorAssetAsyncLoader.h"
#include "actor/presentation/MirelActorBoneBinder.h"
#include "actor/testing/ActorTestFixture.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/io/Paths.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace presentation_test {

BundleRootTestBed::BundleRootTestBed() = default;

BundleRootTestBed::~BundleRootTestBed() = default;

void BundleRootTestBed::SetUp() {
  actortest::ActorTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name together keep two tests apart; what an earlier run left under the same
  // name is removed before packing.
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

void BundleRootTestBed::TearDown() {
  MirelActorManager::Clear(true);
  ClearBed();
  actortest::ActorTest::TearDown();
  MirelActorAssetAsyncLoader::ClearVariablesSingleton();
  MirelAddressables::ClearVariablesSingleton();
  MirelActorBoneBinder::ClearBoneCache();
  engine::TemplateRegistry::Clear();
  MirelBundleDB::LoadBundleDB({});
  // With an error code the removal reports a failure instead of throwing out of the teardown.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

nlohmann::json BundleRootTestBed::SampleBundle(const nlohmann::json& sampleBundles, const std::string& name) {
  for (const nlohmann::json& b : sampleBundles) {
    if (b["name"] == name) return b;
  }
  // Becomes a JSON null, so a caller that puts the result into an array gets a null entry, not a
  // shorter array.
  return nullptr;
}

void BundleRootTestBed::PackSample() {
  const std::filesystem::path sample = MIREL_WORLD_SAMPLE_DIR;
  std::ifstream in(sample / "patchset.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  // Only the bundle list and the archive switch are replaced; the rest of the sample's description
  // reaches the packer as read.
  doc["bundles"] = BundlesToPack(doc["bundles"]);
  doc["archives"] = false;
  std::string error;
  auto packer = BundlePacker::FromDescription(doc.dump(), sample, &error);
  ASSERT_TRUE(packer) << error;
  auto out = packer->Pack(root_, &error);
  ASSERT_TRUE(out) << error;
  MirelBundleDB::LoadBundleDB(out->index);
}

}  // namespace presentation_test
