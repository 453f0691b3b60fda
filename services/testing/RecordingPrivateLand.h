#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/PrivateLandFace.h"
#include "services/testing/RecordingDouble.h"

// Records the private-land calls (provide it with ScopedFace).
class RecordingPrivateLand : public PrivateLandFace, public RecordingDouble {
 public:
  RecordingPrivateLand();
  ~RecordingPrivateLand() override;

  void RefreshAutoButton() override;
  void SetChatOffset(bool value) override;
  void SetGatherObjectListLayout(int index) override;
  void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& /*res*/) override;

  // No sources: the calls are recorded (lists by whether they came, update
  // lists by their size or their private-land changes), nothing is published.
  ISource* SetOtherPCs(const List<KVNF::PC>* list) override;
  ISource* SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) override;
  ISource* SetPC(const List<KVNF::PC>* list) override;
  ISource* SetPCControl(const KVNF::PCControl* control) override;
  ISource* SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) override;
  ISource* SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state) override;
  ISource* SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates) override;
  ISource* SetPrivateLandCapsule(const KVNF::Field& /*field*/, bool withObjects) override;
  ISource* SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update, bool withObjects) override;
  ISource* SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates, bool withObjects) override;
  ISource* SetPrivateLandCapsules(const List<KVNF::Client_Housing>* housings, bool withObjects) override;

  bool IsPrivateLandEnter() override;
  std::optional<PrivateLandCrop> GetCropByActorId(std::int64_t actorId) override;
  bool IsEditing() override;
  void MarkRestart() override { restartMarked = true; }
  bool restartMarked = false;
  std::vector<const engine::Transform*> CameraObstacles() override;
  std::vector<const engine::Transform*> cameraObstacles;
  bool IsMineLand() override { return mineLand; }
  std::string LandOwnerNickname() override { return landOwnerNickname; }
  std::optional<PrivateLandExperience> LandExperience() override { return landExperience; }
  std::optional<PrivateLandExperience> landExperience;  // none: not in a private land
  std::optional<int> GameMachineSettingKey(std::int64_t actorId) override;
  bool mineLand = false;
  std::string landOwnerNickname;
  std::map<std::int64_t, int> gameMachineSettingKeys;  // by actor id
  // The housing view's rig, when the test gives one; the setters write its
  // targets (the distance within the view's 4 to 30).
  std::optional<MirelHousingCameraView> housingView;
  std::optional<MirelHousingCameraView> HousingCameraView() override;
  void SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) override;
  void SetCameraTargetDistance(float distance) override;
  // The edit target the test gives, none by default.
  std::optional<HousingEditTarget> editTarget;
  std::optional<HousingEditTarget> GetHousingEditTarget() override { return editTarget; }
  // Note the call (positions and angles in whole units) and write the rig's
  // target position when there is a rig.
  void SetCameraTargetLookupPosition(const engine::Vector3& position) override;
  void SetCameraEulerAngles(const engine::Vector3& euler) override;
  std::optional<InteractionSocketInfo> GetTargetSocket(const std::string& targetId) override;
  // The answers of the queries.
  bool privateLandEnter = false;
  std::map<std::int64_t, PrivateLandCrop> crops;  // by actor id
  bool editing = false;
  std::map<std::string, InteractionSocketInfo> sockets;  // by emotion lock text
  void OpenPrivateLandInformation() override;
  // Actors whose machine has an owner view.
  std::set<std::int64_t> ownerViewMachines;
  bool OpenGameMachineOwnerView(std::int64_t actorId) override;
  void CloseGameMachineOwnerViews() override;
  // Actors that are mannequins of a land.
  std::set<std::int64_t> mannequins;
  bool ShowMannequinPopup(std::int64_t actorId) override;
  // Notes the ray's origin; answers `seatTakesTaps`.
  bool PickInteractionObject(const engine::Ray& ray) override;
  bool seatTakesTaps = false;
  // Notes the target's name; answers `seatTakesTaps` too.
  bool PickInteractionObjectOf(engine::SceneObject& target) override;
  // Notes the object's name; answers its entry in `housingTargets`.
  std::optional<engine::Vector3> HousingPickTarget(engine::SceneObject& object) override;
  std::map<const engine::SceneObject*, engine::Vector3> housingTargets;
  void ResetUsingActors() override;
  // Note the step and keep its callbacks for the test to run.
  void PlayTutorialDragHouseItem(const engine::Vector3Int& target, std::function<void()> onFailed,
                                 std::function<void()> onEnd) override;
  void PlayTutorialMoveHouseItem(int seconds, const engine::Vector3Int& target, std::function<void()> onEnd) override;
  std::function<void()> tutorialFailed, tutorialEnd;
  // Notes the call; true while `editing` with the placement controller up.
  bool placementControllerUp = true;
  bool HousingDpad(const engine::Vector2& direction, float deltaTime) override;
  // Notes the call; true for the ids in housingCapsules.
  bool AddHousingCapsuleView(engine::SceneObject& capsuleRoot, const std::string& capsuleId) override;
  // Notes the call; a new empty child of `parent` stands for the preview.
  engine::SceneObject* AddObjectPreview(engine::Transform* parent, engine::RawImage* screen) override;
  // Notes the item key; true for an object AddObjectPreview made.
  bool SetObjectPreviewItem(engine::SceneObject* preview, int itemKey) override;
  std::set<std::string> housingCapsules;
  // Notes the call; the pose of `objectViewPoses` for the id, none without.
  std::optional<PlacedObjectViewPose> GetObjectViewPose(std::int32_t objectId) override;
  std::map<std::int32_t, PlacedObjectViewPose> objectViewPoses;
  // Notes the model; the size of `footprints` for it, none without.
  std::optional<engine::Vector3Int> GetObjectFootprintSize(const std::string& model) override;
  std::map<std::string, engine::Vector3Int> footprints;
  // The name of the objects AddObjectPreview makes.
  static constexpr const char* kPreviewName = "RecordedObjectPreview";
};
