/*
 * Moves a base-model request through two slots: pending_ until RunPendingLoad takes it, then
 * loading_ until FinishLoading delivers it. A synchronous request skips the second slot. Animation
 * calls go to animated_ when it is set.
 */
#include "actor/MirelActorModelState.h"

#include <utility>

bool MirelActorModelState::RunPendingLoad(const LoadedHandler& onLoaded) {
  // While one load runs, a newer request stays in pending_ and false is returned.
  if (!pending_ || loading_) return false;
  MirelActorSpawn spawn = std::move(*pending_);
  // A moved-from optional still holds a value. It is emptied before the handler runs, so the
  // handler may push a new request.
  pending_.reset();
  if (spawn.isAsyncLoad()) {
    loading_ = std::move(spawn);
    return true;
  }
  onLoaded(std::move(spawn));
  return true;
}

void MirelActorModelState::FinishLoading(const LoadedHandler& onLoaded) {
  if (!loading_) return;
  MirelActorSpawn spawn = std::move(*loading_);
  loading_.reset();
  onLoaded(std::move(spawn));
}

bool MirelActorModelState::SetPartPaths(std::vector<std::string> paths) {
  if (paths == partPaths_) return false;
  partPaths_ = std::move(paths);
  return true;
}

bool MirelActorModelState::SetPartColours(std::vector<std::vector<std::uint32_t>> colours) {
  if (colours == partColours_) return false;
  partColours_ = std::move(colours);
  return true;
}

// The animated model pointer, the clip lengths and the replay count are kept.
void MirelActorModelState::Reset() {
  baseModelLoaded_ = false;
  partsStatus_ = LoadStatus::None;
  activeState_ = renderState_ = ModelVisibleState::VISIBLE_NONE_ACTIVE;
  socketsShown_ = true;
  pending_.reset();
  loading_.reset();
  partPaths_.clear();
  partColours_.clear();
  layerWeights_.clear();
  layerStates_.clear();
  skinColor = hairColor = eyeColor = engine::Color{1, 1, 1, 1};
  if (animated_) animated_->ResetModel();
}

void MirelActorModelState::Replay() {
  ++replays_;
  if (animated_) animated_->PlayCurrentAnimation(0.0f, 0.0f);
}

float MirelActorModelState::GetAnimationLength(const std::string& clip) const {
  if (animated_) return animated_->GetAnimationLength(clip, 0.0f);
  auto it = clipLengths_.find(clip);
  return it == clipLengths_.end() ? 0.0f : it->second;
}

float MirelActorModelState::LayerWeight(int layer) const {
  auto it = layerWeights_.find(layer);
  return it == layerWeights_.end() ? 0.0f : it->second;
}

const std::string& MirelActorModelState::LayerState(int layer) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  auto it = layerStates_.find(layer);
  return it == layerStates_.end() ? none : it->second;
}
