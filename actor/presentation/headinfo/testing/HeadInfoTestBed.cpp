/*
 * Prepares a scene in which name plates can be tested: recording doubles stand behind the service
 * faces, a reduced bundle supplies the piece templates, and a tagged main camera is in place.
 * Constructing the fixture installs the doubles, and SetUp then builds the pools, the camera and
 * the name formats. A test gets a plate through PlateOf, forces its update with Refresh and reads
 * the result with NicknameText. ClearBed empties the statically reached state the plates use.
 */
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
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
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingStrings.h"
#include "util/MirelTimerEvent.h"

namespace headinfo_test {

// Each double is declared before the scoped face that points to it. Members are built in this
// order and destroyed in reverse, so a face never outlives its double.
struct HeadInfoTestBed::Doubles {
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

// The public references are bound into doubles_, which the header declares ahead of them; moving
// it below them would bind them through an unset pointer.
HeadInfoTestBed::HeadInfoTestBed()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      settings(doubles_->settings),
      parties(doubles_->parties),
      quests(doubles_->quests),
      pvp(doubles_->pvp) {}

// Defaulted here because unique_ptr needs the complete Doubles type to delete it, and the header
// has just a forward declaration.
HeadInfoTestBed::~HeadInfoTestBed() = default;

void HeadInfoTestBed::SetUp() {
  presentation_test::BundleRootTestBed::SetUp();
  MirelActorHeadInfoAssetPool::Init();
  engine::SceneObject* cameraObject = engine::SceneObject::Create("MainCamera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 2.0f, -10.0f));
  camera_ = cameraObject->AddComponent<engine::Camera>();
  // The game camera stands at the main camera's place.
  camera.gameCamera = cameraObject->transform()->position();
  strings.texts = {{"nameform_player", "{0}\\n{1}{2}"},
                   {"nameform_player_title", "[{0}]"},
                   {"nameform_mon", "{0}\\n{1}"},
                   {"nameform_npc", "{0}\n({1})"},
                   {"nameform_summon_my", "{0} (mine: {1})"},
                   {"nameform_summon_party", "{0} (party: {1})"},
                   {"nameform_summon_other", "{0} ({1})"}};
}

// These are reached through static calls and outlive the fixture, so anything left in them would
// carry over into the next test.
void HeadInfoTestBed::ClearBed() {
  MirelActorHeadInfo::HeadInfoCalculate().Clear();
  MirelActorHeadInfoAssetPool::Clear();
  MirelTimerEvent::ClearVariables();
}

bool HeadInfoTestBed::PacksActorModels() const {
  return false;
}

// Cuts the sample's "ui_common" bundle down to the head pieces and the icon groups they mention.
// The "assets" key must exist, since a const lookup of a missing key is undefined; "icons" may be
// absent.
nlohmann::json HeadInfoTestBed::BundlesToPack(const nlohmann::json& sampleBundles) const {
  nlohmann::json pieces = nlohmann::json::array();
  const nlohmann::json common = SampleBundle(sampleBundles, "ui_common");
  for (const nlohmann::json& asset : common["assets"]) {
    // rfind with position 0 can match at the start alone, which makes this a prefix test.
    if (asset["path"].get<std::string>().rfind("GUI/Templates/Common/UIActorHead", 0) == 0) pieces.push_back(asset);
  }
  // With the sprites the pieces wear (the groggy button's faces).
  const std::string named = nlohmann::json(pieces).dump();
  nlohmann::json icons = nlohmann::json::array();
  for (const nlohmann::json& group : common.value("icons", nlohmann::json::array())) {
    for (const auto& [path, label] : group["paths"].items()) {
      if (named.find(path) != std::string::npos) {
        icons.push_back(group);
        // One matching path keeps the whole group; going on would add the same group again for the
        // next match.
        break;
      }
    }
  }
  nlohmann::json bundles =
      nlohmann::json::array({nlohmann::json{{"name", "ui_common"}, {"assets", pieces}, {"icons", icons}}});
  if (PacksActorModels()) bundles.push_back(SampleBundle(sampleBundles, "actors"));
  return bundles;
}

void HeadInfoTestBed::RegisterTemplates() {
  HeadInfoTemplates::Register();
}

// Call this once per actor: each call creates another "socket_head" child. The plate is used
// unchecked, so Bind must have made one that Find can return.
MirelActorHeadInfo* HeadInfoTestBed::PlateOf(MirelActor& actor) {
  MirelActorHeadInfos::Bind(actor);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(actor);
  engine::SceneObject* head = engine::SceneObject::Create("socket_head", actor.transform());
  head->transform()->SetLocalPosition(engine::Vector3(0.0f, 2.0f, 0.0f));
  if (MirelActorTransform* movement = actor.ActorTransform()) {
    engine::CapsuleCollider* collider = actor.sceneObject()->GetComponent<engine::CapsuleCollider>();
    // A collider the actor already has is reused, though its center is overwritten.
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

// Passing a full update term as the elapsed time uses up the countdown in a single call.
void HeadInfoTestBed::Refresh(MirelActorHeadInfo& plate) {
  plate.ManualUpdate(MirelActorHeadInfo::kUpdateTerm);
}

std::string HeadInfoTestBed::NicknameText(MirelActorHeadInfo& plate) {
  UIActorHeadNickname* piece = plate.HeadInfoAsset().HeadNickName().Get().Get();
  // The marker text tells a plate without a nickname piece from one whose nickname is empty.
  return piece ? piece->Text() : std::string("<no piece>");
}

}  // namespace headinfo_test
