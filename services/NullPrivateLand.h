/*
 * Declares the private land object that PrivateLandFace::Null() returns. Its methods fall into two
 * groups: setters that would turn server data into an ISource but return null, and view, crop,
 * editing and camera calls that find nothing open.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/PrivateLandFace.h"

// No private land: no view is open.
class NullPrivateLand final : public PrivateLandFace {
 public:
  void RefreshAutoButton() override;
  void SetChatOffset(bool value) override;
  void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& res) override;

  // ISource is written without its namespace here because the name is found in the scope of the
  // class. The definitions spell out Core::DataObserver::ISource, as their return type comes
  // before the class name and is looked up outside that scope.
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

  bool IsPrivateLandEnter() override;
  std::optional<PrivateLandCrop> GetCropByActorId(std::int64_t actorId) override;
  // Always false, so editing never starts through this object.
  bool IsEditing() override;
  std::optional<MirelHousingCameraView> HousingCameraView() override;
  void SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) override;
  void SetCameraTargetDistance(float distance) override;
  std::optional<InteractionSocketInfo> GetTargetSocket(const std::string& targetId) override;
  void OpenPrivateLandInformation() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
