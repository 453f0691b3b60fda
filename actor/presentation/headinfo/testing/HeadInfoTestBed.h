#pragma once

// The plates' tests: the actor test field with the sample bundle's five
// piece templates packed into an install folder of its own, the asset
// facade started, the piece pools built, a main camera looking at the
// origin, and doubles for strings, settings and parties. Header-only.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "actor/presentation/headinfo/HeadInfoTemplates.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/MirelActorHeadInfos.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/testing/ActorTestFixture.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/physics/CapsuleCollider.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "tools/bundlepacker/BundlePacker.h"
#include "util/MirelTimerEvent.h"

namespace headinfo_test {

namespace fs = std::filesystem;

class HeadInfoTestBed : public actortest::ActorTest {
 protected:
  void SetUp() override {
    actortest::ActorTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = engine::Paths::TempDir() / ("headinfo." + std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    core.installAssetBundlePath = root_.string();
    PackPieceTemplates();
    HeadInfoTemplates::Register();
    core.launcherMode = true;
    MirelAddressables::Instance();
    driver.Step();  // the asset facade starts its pump
    MirelActorHeadInfoAssetPool::Init();
    engine::SceneObject* cameraObject = engine::SceneObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 2.0f, -10.0f));
    camera_ = cameraObject->AddComponent<engine::Camera>();
    strings.texts = {{"nameform_player", "{0}\\n{1}{2}"},
                     {"nameform_player_title", "[{0}]"},
                     {"nameform_mon", "{0}\\n{1}"},
                     {"nameform_npc", "{0}\n({1})"},
                     {"nameform_summon_my", "{0} (mine: {1})"},
                     {"nameform_summon_party", "{0} (party: {1})"},
                     {"nameform_summon_other", "{0} ({1})"}};
  }

  void TearDown() override {
    MirelActorManager::Clear(true);
    MirelActorHeadInfo::HeadInfoCalculate().Clear();
    MirelActorHeadInfoAssetPool::Clear();
    MirelTimerEvent::ClearVariables();
    actortest::ActorTest::TearDown();
    MirelAddressables::ClearVariablesSingleton();
    engine::TemplateRegistry::Clear();
    MirelBundleDB::LoadBundleDB({});
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The sample's actor models too (tests of whole actors with their models).
  virtual bool PacksActorModels() const { return false; }

  void PackPieceTemplates() {
    const fs::path sample = MIREL_WORLD_SAMPLE_DIR;
    std::ifstream in(sample / "patchset.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json pieces = nlohmann::json::array();
    for (const nlohmann::json& b : doc["bundles"]) {
      if (b["name"] != "ui_common") continue;
      for (const nlohmann::json& asset : b["assets"]) {
        if (asset["path"].get<std::string>().rfind("GUI/Templates/Common/UIActorHead", 0) == 0) pieces.push_back(asset);
      }
    }
    nlohmann::json bundles = nlohmann::json::array({nlohmann::json{{"name", "ui_common"}, {"assets", pieces}}});
    if (PacksActorModels()) {
      for (const nlohmann::json& b : doc["bundles"]) {
        if (b["name"] == "actors") bundles.push_back(b);
      }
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

  // An actor's plate, bound and set up at a head socket 2 units up, with
  // its capsule collider in place, allowed to show.
  MirelActorHeadInfo* PlateOf(MirelActor& actor) {
    MirelActorHeadInfos::Bind(actor);
    MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(actor);
    engine::SceneObject* head = engine::SceneObject::Create("socket_head", actor.transform());
    head->transform()->SetLocalPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
    if (MirelActorTransform* movement = actor.ActorTransform()) {
      engine::CapsuleCollider* collider = actor.sceneObject()->GetComponent<engine::CapsuleCollider>();
      if (!collider) collider = actor.sceneObject()->AddComponent<engine::CapsuleCollider>();
      collider->center = engine::Vector3(0.0f, 1.12f, 0.0f);
      movement->SetActorCollider(collider);
    }
    actor.Context().IsValidationCapsule = true;
    actor.Context().IsInit = true;
    plate->Init(head->transform());
    plate->SetIsExternalShowControl(true);
    return plate;
  }

  // Runs a plate's refresh now (its countdown is spent).
  static void Refresh(MirelActorHeadInfo& plate) { plate.ManualUpdate(MirelActorHeadInfo::kUpdateTerm); }

  static std::string NicknameText(MirelActorHeadInfo& plate) {
    UIActorHeadNickname* piece = plate.HeadInfoAsset().HeadNickName().Get().Get();
    return piece ? piece->Text() : std::string("<no piece>");
  }

  engine::Camera* camera_ = nullptr;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};

 private:
  fs::path root_;
};

}  // namespace headinfo_test
