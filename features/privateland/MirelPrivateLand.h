#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/privateland/edit/PrivateLandEditControl.h"
#include "features/privateland/ui/MirelActorInfoPopup.h"
#include "features/privateland/ui/PrivateLandHudControl.h"
#include "services/PrivateLandFace.h"

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The private land as the other subsystems reach it: the capsule,
// information and own PC-control sources fed by the session, the
// bookmark answers, whether the player is in a private land and in its
// edit mode. The data layer behind it keeps the capsules' placed objects
// and the player's housing information (Data::PrivateLand).
//
// The housing scene (PrivateLand::View with its edit camera rig, a capsule
// view on each loaded private-land capsule) lives in scene/view.
//
// The actor records of every pass (the own and the other players' lists
// and their changes) feed the PC source, which keeps the land's
// working-object actors and their crops (Data::PC). Placed objects of the
// "pc_action" kind register their interaction seats, which emotions look
// up by target text. While the land is edited its touches go to the
// housing view's touch router. The land HUD and its crop list open when
// the player enters a land and close when the player leaves it; the land's
// window opens on the contents top bar; the NPC menu of an own game machine
// opens its owner view, and a reached mannequin its popup; the edit panel
// opens at the edit start and closes at its end, and takes the touch d-pad
// meanwhile. Main thread only.
class MirelPrivateLand final : public PrivateLandFace {
 public:
  MirelPrivateLand();
  ~MirelPrivateLand() override;
  MirelPrivateLand(const MirelPrivateLand&) = delete;
  MirelPrivateLand& operator=(const MirelPrivateLand&) = delete;

  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);

  void RefreshAutoButton() override;
  void SetChatOffset(bool value) override;
  void SetGatherObjectListLayout(int index) override;
  void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) override;

  ISource* SetOtherPCs(const List<KVNF::PC>* list) override;
  ISource* SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) override;
  ISource* SetPC(const List<KVNF::PC>* list) override;
  ISource* SetPCControl(const KVNF::PCControl* control) override;
  ISource* SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) override;
  ISource* SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state) override;
  ISource* SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates) override;
  ISource* SetPrivateLandCapsule(const KVNF::Field& field, bool withObjects) override;
  ISource* SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update, bool withObjects) override;
  ISource* SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates, bool withObjects) override;
  ISource* SetPrivateLandCapsules(const List<KVNF::Client_Housing>* housings, bool withObjects) override;

  bool IsPrivateLandEnter() override;
  bool IsMineLand() override;
  std::optional<PrivateLandExperience> LandExperience() override;
  std::string LandOwnerNickname() override;
  std::optional<int> GameMachineSettingKey(std::int64_t actorId) override;
  bool IsEditing() override;
  void MarkRestart() override;
  std::vector<const engine::Transform*> CameraObstacles() override;
  std::optional<PrivateLandCrop> GetCropByActorId(std::int64_t actorId) override;

  std::optional<MirelHousingCameraView> HousingCameraView() override;
  void SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) override;
  void SetCameraTargetDistance(float distance) override;
  std::optional<HousingEditTarget> GetHousingEditTarget() override;
  void SetCameraTargetLookupPosition(const engine::Vector3& position) override;
  void SetCameraEulerAngles(const engine::Vector3& euler) override;
  std::optional<InteractionSocketInfo> GetTargetSocket(const std::string& targetId) override;
  void OpenPrivateLandInformation() override;
  bool OpenGameMachineOwnerView(std::int64_t actorId) override;
  void CloseGameMachineOwnerViews() override;
  bool ShowMannequinPopup(std::int64_t actorId) override;
  bool PickInteractionObject(const engine::Ray& ray) override;
  bool PickInteractionObjectOf(engine::SceneObject& target) override;
  std::optional<engine::Vector3> HousingPickTarget(engine::SceneObject& object) override;
  void ResetUsingActors() override;
  void PlayTutorialDragHouseItem(const engine::Vector3Int& target, std::function<void()> onFailed,
                                 std::function<void()> onEnd) override;
  void PlayTutorialMoveHouseItem(int seconds, const engine::Vector3Int& target, std::function<void()> onEnd) override;
  bool HousingDpad(const engine::Vector2& direction, float deltaTime) override;
  bool AddHousingCapsuleView(engine::SceneObject& capsuleRoot, const std::string& capsuleId) override;
  engine::SceneObject* AddObjectPreview(engine::Transform* parent, engine::RawImage* screen) override;
  bool SetObjectPreviewItem(engine::SceneObject* preview, int itemKey) override;
  std::optional<PlacedObjectViewPose> GetObjectViewPose(std::int32_t objectId) override;
  std::optional<engine::Vector3Int> GetObjectFootprintSize(const std::string& model) override;

 private:
  UI::PrivateLand::PrivateLandHudControl hud_;
  UI::PrivateLand::MirelActorInfoPopup actorInfoPopup_;
  UI::PrivateLand::Editing::PrivateLandEditControl edit_;
};
