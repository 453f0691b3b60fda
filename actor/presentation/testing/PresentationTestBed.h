#pragma once

// The actors' tests with their presentation: the actor test field, the
// sample "actors" bundle of the demo's pack description packed into an
// install folder of its own, the asset facade started, and the actor
// presentation provided. Header-only, for the presentation's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "actor/presentation/ActorModelTemplates.h"
#include "actor/presentation/MirelActorAssetAsyncLoader.h"
#include "actor/presentation/MirelActorBoneBinder.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/testing/ActorTestFixture.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/io/Paths.h"
#include "tools/bundlepacker/BundlePacker.h"

namespace presentation_test {

namespace fs = std::filesystem;

class PresentationTestBed : public actortest::ActorTest {
 protected:
  void SetUp() override {
    actortest::ActorTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = engine::Paths::TempDir() / ("presentation." + std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    core.installAssetBundlePath = root_.string();
    PackSampleActors();
    ActorModelTemplates::Register();
    core.launcherMode = true;
    MirelAddressables::Instance();
    driver.Step();  // the asset facade starts its pump
  }

  void TearDown() override {
    MirelActorManager::Clear(true);
    actortest::ActorTest::TearDown();
    MirelActorAssetAsyncLoader::ClearVariablesSingleton();
    MirelAddressables::ClearVariablesSingleton();
    MirelActorBoneBinder::ClearBoneCache();
    engine::TemplateRegistry::Clear();
    MirelBundleDB::LoadBundleDB({});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  void PackSampleActors() {
    const fs::path sample = MIREL_WORLD_SAMPLE_DIR;
    std::ifstream in(sample / "patchset.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json bundles = nlohmann::json::array();
    for (const nlohmann::json& b : doc["bundles"]) {
      if (b["name"] == "actors") bundles.push_back(b);
    }
    doc["bundles"] = bundles;
    doc["archives"] = false;
    std::string error;
    auto packer = BundlePacker::FromDescription(doc.dump(), sample, &error);
    ASSERT_TRUE(packer) << error;
    auto out = packer->Pack(root_, &error);
    ASSERT_TRUE(out) << error;
    MirelBundleDB::LoadBundleDB(out->index);
  }

  // Steps actor frames until `done`, at most `frames` of them.
  bool FramesUntil(const std::function<bool()>& done, int frames = 60) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  MirelActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};

 private:
  fs::path root_;
};

}  // namespace presentation_test
