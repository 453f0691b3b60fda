#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "services/PrivateLandFace.h"
#include "services/testing/RecordingDouble.h"

// Records the private-land calls (provide it with ScopedFace).
class RecordingPrivateLand : public PrivateLandFace, public RecordingDouble {
 public:
  void RefreshAutoButton() override { Note("RefreshAutoButton"); }
  void UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& /*res*/) override {
    Note("UpdatePrivateLandBookmarks");
  }

  // No sources: the calls are recorded (lists by whether they came, update
  // lists by their size or their private-land changes), nothing is published.
  ISource* SetOtherPCs(const List<KVNF::PC>* list) override {
    Note("SetOtherPCs", list != nullptr);
    return nullptr;
  }
  ISource* SetOtherPCUpdates(const List<KVNF::PCUpdate>* list) override {
    Note("SetOtherPCUpdates", list != nullptr);
    return nullptr;
  }
  ISource* SetPC(const List<KVNF::PC>* list) override {
    Note("SetPC", list != nullptr);
    return nullptr;
  }
  ISource* SetPCControl(const KVNF::PCControl* control) override {
    Note("SetPCControl", control != nullptr);
    return nullptr;
  }
  ISource* SetPCControlUpdates(const List<KVNF::PCControlUpdate>* list) override {
    Note("SetPCControlUpdates", list != nullptr);
    return nullptr;
  }
  ISource* SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* state) override {
    Note("SetPrivateLandInformation", state != nullptr);
    return nullptr;
  }
  ISource* SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* updates) override {
    int changes = 0;
    if (updates) {
      for (const KVNF::PCControlUpdate& update : *updates) changes += update.has_update_private_stage_state() ? 1 : 0;
    }
    Note("SetPrivateLandInformation", "updates", changes);
    return nullptr;
  }
  ISource* SetPrivateLandCapsule(const KVNF::Field& /*field*/, bool withObjects) override {
    Note("SetPrivateLandCapsule", withObjects);
    return nullptr;
  }
  ISource* SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* update, bool withObjects) override {
    Note("SetPrivateLandCapsuleUpdate", update != nullptr, withObjects);
    return nullptr;
  }
  ISource* SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* updates, bool withObjects) override {
    Note("SetPrivateLandCapsuleUpdate", "updates", updates ? updates->size() : 0, withObjects);
    return nullptr;
  }

  bool IsPrivateLandEnter() override { return privateLandEnter; }
  std::optional<PrivateLandCrop> GetCropByActorId(std::int64_t actorId) override {
    const auto it = crops.find(actorId);
    return it == crops.end() ? std::nullopt : std::optional<PrivateLandCrop>(it->second);
  }
  bool IsEditing() override { return editing; }
  // The housing view's rig, when the test gives one; the setters write its
  // targets (the distance within the view's 4 to 30).
  std::optional<MirelHousingCameraView> housingView;
  std::optional<MirelHousingCameraView> HousingCameraView() override { return housingView; }
  void SetCameraViewingTargetForEditing(const engine::Vector3& position, float yaw) override {
    if (!housingView) return;
    housingView->targetPosition = position;
    housingView->targetYaw = yaw;
  }
  void SetCameraTargetDistance(float distance) override {
    if (housingView) housingView->targetDistance = distance < 4.0f ? 4.0f : (distance > 30.0f ? 30.0f : distance);
  }
  std::optional<InteractionSocketInfo> GetTargetSocket(const std::string& targetId) override {
    const auto found = sockets.find(targetId);
    if (found == sockets.end()) return std::nullopt;
    return found->second;
  }
  // The answers of the queries.
  bool privateLandEnter = false;
  std::map<std::int64_t, PrivateLandCrop> crops;  // by actor id
  bool editing = false;
  std::map<std::string, InteractionSocketInfo> sockets;  // by emotion lock text
  void OpenPrivateLandInformation() override { Note("OpenPrivateLandInformation"); }
};
