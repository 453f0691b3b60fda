#pragma once

// The plates' tests on the bundle root: the sample's five piece templates
// packed, the piece pools built, a main camera looking at the origin, and
// doubles for strings, settings and parties. Header-only.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "actor/presentation/headinfo/HeadInfoTemplates.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/MirelActorHeadInfos.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/testing/BundleRootTestBed.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingPvp.h"
#include "util/MirelTimerEvent.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"

namespace headinfo_test {

class HeadInfoTestBed : public presentation_test::BundleRootTestBed {
 protected:
  void SetUp() override {
    presentation_test::BundleRootTestBed::SetUp();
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

  void ClearBed() override {
    MirelActorHeadInfo::HeadInfoCalculate().Clear();
    MirelActorHeadInfoAssetPool::Clear();
    MirelTimerEvent::ClearVariables();
  }

  // The sample's actor models too (tests of whole actors with their models).
  virtual bool PacksActorModels() const { return false; }

  // The five piece templates of the sample's "ui_common" bundle.
  nlohmann::json BundlesToPack(const nlohmann::json& sampleBundles) const override {
    nlohmann::json pieces = nlohmann::json::array();
    const nlohmann::json common = SampleBundle(sampleBundles, "ui_common");
    for (const nlohmann::json& asset : common["assets"]) {
      if (asset["path"].get<std::string>().rfind("GUI/Templates/Common/UIActorHead", 0) == 0) pieces.push_back(asset);
    }
    nlohmann::json bundles = nlohmann::json::array({nlohmann::json{{"name", "ui_common"}, {"assets", pieces}}});
    if (PacksActorModels()) bundles.push_back(SampleBundle(sampleBundles, "actors"));
    return bundles;
  }
  void RegisterTemplates() override { HeadInfoTemplates::Register(); }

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
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
};

}  // namespace headinfo_test
