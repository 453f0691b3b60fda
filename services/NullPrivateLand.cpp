/*
 * Answers for private land when there is none. The setters that take server data read nothing from
 * it and return a null ISource, while queries give false or an empty optional. Camera and view
 * calls change nothing, so the queries answer the same whatever was called before.
 */
#include "services/NullPrivateLand.h"

// Builds the shared object on the first call; later calls return the same one.
PrivateLandFace& PrivateLandFace::Null() {
  static NullPrivateLand instance;
  return instance;
}

void NullPrivateLand::RefreshAutoButton() { absent_.Note(); }
void NullPrivateLand::SetChatOffset(bool /*value*/) { absent_.Note(); }

void NullPrivateLand::UpdatePrivateLandBookmarks(const KVNF::sc_pc_option_change_res& /*res*/) { absent_.Note(); }

// Null means there is no source to observe, so the caller must test the result before using it.
// The list is not read, so a null list does no harm here.
Core::DataObserver::ISource* NullPrivateLand::SetOtherPCs(const List<KVNF::PC>* /*list*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetOtherPCUpdates(const List<KVNF::PCUpdate>* /*list*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetPC(const List<KVNF::PC>* /*list*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetPCControl(const KVNF::PCControl* /*control*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetPCControlUpdates(const List<KVNF::PCControlUpdate>* /*list*/) {
  absent_.Note();
  return nullptr;
}

// Overloaded on two pointer types, so a bare nullptr argument would be ambiguous; a caller needs a
// typed pointer.
Core::DataObserver::ISource* NullPrivateLand::SetPrivateLandInformation(const KVNF::PCControlPrivateStage_State* /*state*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetPrivateLandInformation(const List<KVNF::PCControlUpdate>* /*updates*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetPrivateLandCapsule(const KVNF::Field& /*field*/, bool /*withObjects*/) {
  absent_.Note();
  return nullptr;
}

// Takes a single update, while the overload below takes a list. Both ignore withObjects and return
// null.
Core::DataObserver::ISource* NullPrivateLand::SetPrivateLandCapsuleUpdate(const KVNF::FieldUpdate* /*update*/, bool /*withObjects*/) {
  absent_.Note();
  return nullptr;
}

Core::DataObserver::ISource* NullPrivateLand::SetPrivateLandCapsuleUpdate(const List<KVNF::FieldUpdate>* /*updates*/, bool /*withObjects*/) {
  absent_.Note();
  return nullptr;
}

bool NullPrivateLand::IsPrivateLandEnter() {
  absent_.Note();
  return false;
}

// Empty for every actor id, so no actor counts as a crop.
std::optional<PrivateLandCrop> NullPrivateLand::GetCropByActorId(std::int64_t /*actorId*/) {
  absent_.Note();
  return std::nullopt;
}

bool NullPrivateLand::IsEditing() {
  absent_.Note();
  return false;
}

// No view to follow: an empty optional keeps the caller from reading a made-up position.
std::optional<MirelHousingCameraView> NullPrivateLand::HousingCameraView() {
  absent_.Note();
  return std::nullopt;
}

// The target is dropped, so HousingCameraView() stays empty after this call.
void NullPrivateLand::SetCameraViewingTargetForEditing(const engine::Vector3& /*position*/, float /*yaw*/) {
  absent_.Note();
}

void NullPrivateLand::SetCameraTargetDistance(float /*distance*/) { absent_.Note(); }

std::optional<InteractionSocketInfo> NullPrivateLand::GetTargetSocket(const std::string& /*targetId*/) {
  absent_.Note();
  return std::nullopt;
}

void NullPrivateLand::OpenPrivateLandInformation() { absent_.Note(); }
