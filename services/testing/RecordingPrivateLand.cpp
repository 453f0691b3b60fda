/*
 * Turns calls on the private-land interface into notes and answers its queries from public fields
 * that a test fills beforehand. Lookups read those fields at the moment of the call, so the setup
 * has to come first; a missing entry is reported as none or false. Arguments are reduced before
 * they are noted, for example pointers to whether they were given and update lists to a count.
 * State flows back in two places: camera setters write into housingView when there is one, and
 * tutorial steps leave their callbacks behind for the test.
 */
#include "services/testing/RecordingPrivateLand.h"

#include "engine/math/Ray.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "engine/core/SceneObject.h"

RecordingPrivateLand::RecordingPrivateLand() = default;
RecordingPrivateLand::~RecordingPrivateLand() = default;

void RecordingPrivateLand::RefreshAutoButton() { Note("RefreshAutoButton"); }
void RecordingPrivateLand::SetChatOffset(bool value) { Note("SetChatOffset", value); }
void RecordingPrivateLand::SetGatherObjectListLayout(int index) { Note("SetGatherObjectListLayout", index); }

void RecordingPrivateLand::UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& /*res*/) {
  Note("UpdatePrivateLandBookmarks");
}

// Whether a list came is all that is kept: null notes false, an empty list notes true. The null
// result means the caller gets no source, here and in the other setters returning ISource.
RecordingPrivateLand::ISource* RecordingPrivateLand::SetOtherPCs(const List<KVNF::PC>* list) {
  Note("SetOtherPCs", list != nullptr);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) {
  Note("SetOtherPCUpdates", list != nullptr);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPC(const List<KVNF::PC>* list) {
  Note("SetPC", list != nullptr);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPCControl(const KVNF::PCControl* control) {
  Note("SetPCControl", control != nullptr);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) {
  Note("SetPCControlUpdates", list != nullptr);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPrivateLandInformation(
    const KVNF::PCControlPrivateStage_State* state) {
  Note("SetPrivateLandInformation", state != nullptr);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPrivateLandInformation(
    const List<KVNF::PCControlUpdate>* updates) {
  // A null list leaves the count at 0, so it is noted just like a list without private-land
  // changes.
  int changes = 0;
  if (updates) {
    // Only updates that carry a private stage state count: three updates of which two carry one
    // give 2.
    for (const KVNF::PCControlUpdate& update : *updates) changes += update.has_update_private_stage_state() ? 1 : 0;
  }
  // The extra word tells this note apart from the overload for a single state, which uses the same
  // name with a flag.
  Note("SetPrivateLandInformation", "updates", changes);
  return nullptr;
}

// The field stays out of the note, so a test can check only that the call came and its withObjects
// flag.
RecordingPrivateLand::ISource* RecordingPrivateLand::SetPrivateLandCapsule(const KVNF::Field& /*field*/,
                                                                           bool withObjects) {
  Note("SetPrivateLandCapsule", withObjects);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update,
                                                                                 bool withObjects) {
  Note("SetPrivateLandCapsuleUpdate", update != nullptr, withObjects);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates,
                                                                                 bool withObjects) {
  // Counts the whole list, whatever the updates change; null and empty both note 0. The overload
  // for a single update notes a flag instead.
  Note("SetPrivateLandCapsuleUpdate", "updates", updates ? updates->size() : 0, withObjects);
  return nullptr;
}

RecordingPrivateLand::ISource* RecordingPrivateLand::SetPrivateLandCapsules(const List<KVNF::Client_Housing>* housings,
                                                                            bool withObjects) {
  // Unlike in SetOtherPCs, null and an empty list look the same here: both note 0.
  Note("SetPrivateLandCapsules", housings ? housings->size() : 0, withObjects);
  return nullptr;
}

bool RecordingPrivateLand::IsPrivateLandEnter() { return privateLandEnter; }

// Looks up without inserting, so asking for an unknown actor leaves the map as it was, and a
// stored key of 0 stays distinct from no key.
std::optional<int> RecordingPrivateLand::GameMachineSettingKey(std::int64_t actorId) {
  const auto it = gameMachineSettingKeys.find(actorId);
  if (it == gameMachineSettingKeys.end()) return std::nullopt;
  return it->second;
}

std::optional<PrivateLandCrop> RecordingPrivateLand::GetCropByActorId(std::int64_t actorId) {
  const auto it = crops.find(actorId);
  // The found crop is wrapped explicitly because the conditional needs one type for both arms, and
  // nullopt converts to the optional.
  return it == crops.end() ? std::nullopt : std::optional<PrivateLandCrop>(it->second);
}

bool RecordingPrivateLand::IsEditing() { return editing; }
// Copies the list but not the transforms: the pointers are not owned, so the transforms must
// outlive their use.
std::vector<const engine::Transform*> RecordingPrivateLand::CameraObstacles() { return cameraObstacles; }

std::optional<MirelHousingCameraView> RecordingPrivateLand::HousingCameraView() { return housingView; }

// Without a rig the call leaves no trace, as it is not noted either. With one, position and yaw
// change together and targetDistance stays.
void RecordingPrivateLand::SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) {
  if (!housingView) return;
  housingView->targetPosition = position;
  housingView->targetYaw = yaw;
}

bool RecordingPrivateLand::HousingDpad(const engine::Vector2& direction, float /*deltaTime*/) {
  Note("HousingDpad", direction.x, direction.y);
  // The press is noted whatever the answer. Both flags must be set, and placementControllerUp
  // starts as true, so by default editing decides.
  return editing && placementControllerUp;
}

void RecordingPrivateLand::SetCameraTargetDistance(float distance) {
  // Clamps to the range: 2 becomes 4, 12 stays 12 and 45 becomes 30. Without a rig the distance is
  // dropped.
  if (housingView) housingView->targetDistance = distance < 4.0f ? 4.0f : (distance > 30.0f ? 30.0f : distance);
}

void RecordingPrivateLand::SetCameraTargetLookupPosition(const engine::Vector3& position) {
  // The casts cut toward zero, so 2.9 is noted as 2 and -2.9 as -2. The rig still gets the uncut
  // position.
  Note("SetCameraTargetLookupPosition", static_cast<int>(position.x), static_cast<int>(position.y),
       static_cast<int>(position.z));
  if (housingView) housingView->targetPosition = position;
}

// Angles are only noted; housingView is left alone, so a test has to read them from the record.
void RecordingPrivateLand::SetCameraEulerAngles(const engine::Vector3& euler) {
  Note("SetCameraEulerAngles", static_cast<int>(euler.x), static_cast<int>(euler.y), static_cast<int>(euler.z));
}

std::optional<InteractionSocketInfo> RecordingPrivateLand::GetTargetSocket(const std::string& targetId) {
  const auto found = sockets.find(targetId);
  if (found == sockets.end()) return std::nullopt;
  return found->second;
}

void RecordingPrivateLand::OpenPrivateLandInformation() { Note("OpenPrivateLandInformation"); }

bool RecordingPrivateLand::OpenGameMachineOwnerView(std::int64_t actorId) {
  // Noted before the lookup, so an actor that is refused appears in the record too.
  Note("OpenGameMachineOwnerView", actorId);
  return ownerViewMachines.count(actorId) > 0;
}

void RecordingPrivateLand::CloseGameMachineOwnerViews() { Note("CloseGameMachineOwnerViews"); }

void RecordingPrivateLand::PlayTutorialDragHouseItem(const engine::Vector3Int& target, std::function<void()> onFailed,
                                                     std::function<void()> onEnd) {
  Note("PlayTutorialDragHouseItem", target.x, target.y, target.z);
  // Each step overwrites both slots, so only the latest step's callbacks can be run.
  tutorialFailed = std::move(onFailed);
  tutorialEnd = std::move(onEnd);
}

void RecordingPrivateLand::PlayTutorialMoveHouseItem(int seconds, const engine::Vector3Int& target,
                                                     std::function<void()> onEnd) {
  Note("PlayTutorialMoveHouseItem", seconds, target.x, target.y, target.z);
  // This step has no failure callback; clearing the slot keeps one left by an earlier drag step
  // from being run for it.
  tutorialFailed = nullptr;
  tutorialEnd = std::move(onEnd);
}

void RecordingPrivateLand::ResetUsingActors() { Note("ResetUsingActors"); }

bool RecordingPrivateLand::PickInteractionObject(const engine::Ray& ray) {
  // The direction is not noted, so two rays from one point look the same in the record.
  Note("PickInteractionObject", ray.origin.x, ray.origin.y, ray.origin.z);
  return seatTakesTaps;
}

bool RecordingPrivateLand::PickInteractionObjectOf(engine::SceneObject& target) {
  Note("PickInteractionObjectOf", target.name());
  return seatTakesTaps;
}

std::optional<engine::Vector3> RecordingPrivateLand::HousingPickTarget(engine::SceneObject& object) {
  Note("HousingPickTarget", object.name());
  // The key is the object's address, so two objects with the same name can have different targets
  // though their notes look alike.
  const auto it = housingTargets.find(&object);
  if (it == housingTargets.end()) return std::nullopt;
  return it->second;
}

bool RecordingPrivateLand::ShowMannequinPopup(std::int64_t actorId) {
  Note("ShowMannequinPopup", actorId);
  return mannequins.count(actorId) > 0;
}

// Nothing is added under the root; the answer depends on the id alone.
bool RecordingPrivateLand::AddHousingCapsuleView(engine::SceneObject& /*capsuleRoot*/, const std::string& capsuleId) {
  Note("AddHousingCapsuleView", capsuleId);
  return housingCapsules.count(capsuleId) > 0;
}

engine::SceneObject* RecordingPrivateLand::AddObjectPreview(engine::Transform* parent, engine::RawImage* screen) {
  Note("AddObjectPreview", parent != nullptr, screen != nullptr);
  // SetObjectPreviewItem recognises a preview by this name, so the two methods must keep using the
  // same constant.
  return engine::SceneObject::Create(kPreviewName, parent);
}

bool RecordingPrivateLand::SetObjectPreviewItem(engine::SceneObject* preview, int itemKey) {
  Note("SetObjectPreviewItem", itemKey);
  // The null test must come first because name() is called through the pointer. The name alone
  // decides, so one preview is not told apart from another.
  return preview != nullptr && preview->name() == kPreviewName;
}

std::optional<PlacedObjectViewPose> RecordingPrivateLand::GetObjectViewPose(std::int32_t objectId) {
  Note("GetObjectViewPose", objectId);
  const auto it = objectViewPoses.find(objectId);
  return it == objectViewPoses.end() ? std::nullopt : std::optional<PlacedObjectViewPose>(it->second);
}

std::optional<engine::Vector3Int> RecordingPrivateLand::GetObjectFootprintSize(const std::string& model) {
  Note("GetObjectFootprintSize", model);
  const auto it = footprints.find(model);
  // An unlisted model gives none rather than a zero size, so the caller can tell the two apart.
  return it == footprints.end() ? std::nullopt : std::optional<engine::Vector3Int>(it->second);
}
