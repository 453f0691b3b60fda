#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/MirelActorSpawn.h"
#include "engine/math/Color.h"

// What an actor's model shows as the actor drives it: the load states of
// the base model and the parts (with the pending base-model request, which
// waits until culling shows the actor), the part paths from the
// equipment, the activity and rendering states, the colours and the
// current animation. Headless, a requested base model arrives on the next
// frame (synchronous requests at once) and parts at once; the actor
// presentation draws nothing of it.
class MirelActorModelState {
 public:
  // The model that plays the animations the actor's states ask for (the
  // states bring it). Without one only the states kept here change.
  class AnimatedModel {
   public:
    virtual ~AnimatedModel() = default;
    virtual void UpdateModel(float delta) = 0;
    virtual void UpdatePauseAttackAnim(float deltaTime) = 0;
    virtual void PlayCurrentAnimation(float playedRatio, float blendTime) = 0;
    virtual float GetAnimationLength(const std::string& clipName, float speed) = 0;
    virtual void ResetModel() = 0;
    virtual void SetAnimation(int animState, float animSpeed, float animStartRatio, bool disable_check_repeat,
                              bool pauseEvent) = 0;
    // A named clip in an animation state (a buff's own loop, say).
    virtual void SetAnimation(const std::string& animName, int animState, float animSpeed, float animStartRatio,
                              bool disable_check_repeat, bool pauseEvent, bool isBlendTimeZero) = 0;
    virtual void SetCurAnimationSpeed(float speed) = 0;
    virtual bool IsPauseAnim() const = 0;
    // The animation state it plays now.
    virtual int GetCurAnimState() const = 0;
    // The clip it plays now, and whether a clip of its controller loops.
    virtual const std::string& CurAnimName() const = 0;
    virtual bool IsLoopAnimation(const std::string& clipName) = 0;
    // The animator controller of a weapon kind, and a transition table.
    virtual void ChangeAnimatorCtrl(const std::string& filePath) = 0;
    virtual void LoadAnimationBlend(const std::string& name) = 0;
    // The move blend counts as unset, so the next blend is applied anew.
    virtual void ClearBlendValue() = 0;
  };
  AnimatedModel* Animated() const { return animated_; }
  void SetAnimated(AnimatedModel* model) { animated_ = model; }
  void UpdateModel(float delta) {
    if (animated_) animated_->UpdateModel(delta);
  }
  void UpdatePauseAttackAnim(float deltaTime) {
    if (animated_) animated_->UpdatePauseAttackAnim(deltaTime);
  }
  void ChangeAnimatorCtrl(const std::string& filePath) {
    if (animated_) animated_->ChangeAnimatorCtrl(filePath);
  }
  void LoadAnimationBlend(const std::string& name) {
    if (animated_) animated_->LoadAnimationBlend(name);
  }

  // Called when a requested base model is in, with the request's record.
  using LoadedHandler = std::function<void(MirelActorSpawn)>;

  bool IsLoadedBaseModel() const { return baseModelLoaded_; }
  void SetLoadedBaseModel(bool loaded) { baseModelLoaded_ = loaded; }
  int PartsStatus() const { return partsStatus_; }
  void SetPartsStatus(int status) { partsStatus_ = status; }
  int ActiveState() const { return activeState_; }
  void SetActiveState(int state) { activeState_ = state; }
  int RenderState() const { return renderState_; }
  void SetRenderState(int state) { renderState_ = state; }
  // The animation state the model plays; -1 without an animated model.
  int CurrentAnimation() const { return animated_ ? animated_->GetCurAnimState() : -1; }
  bool SocketsShown() const { return socketsShown_; }
  void SetSocketsShown(bool shown) { socketsShown_ = shown; }
  // Animation replays asked for (after the model became active or rendering).
  int Replays() const { return replays_; }
  void Replay();

  // Clip lengths (seconds, at the animator's current speed) by clip name,
  // from the animated model when there is one; 0 for a clip the model does
  // not have.
  float GetAnimationLength(const std::string& clip) const;
  void SetAnimationLength(const std::string& clip, float seconds) { clipLengths_[clip] = seconds; }
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight) { layerWeights_[layer] = weight; }
  // The last cross-fade asked for per layer.
  const std::string& LayerState(int layer) const;
  void CrossFadeInFixedTime(const std::string& state, int layer) { layerStates_[layer] = state; }

  engine::Color skinColor{1, 1, 1, 1}, hairColor{1, 1, 1, 1}, eyeColor{1, 1, 1, 1};

  // The base-model request: kept until RunPendingLoad starts it.
  void PushLoadBaseModel(MirelActorSpawn spawn) { pending_ = std::move(spawn); }
  bool HasPendingLoad() const { return pending_.has_value(); }
  bool IsLoading() const { return loading_.has_value(); }
  // Starts the pending request: the record comes back through `onLoaded`
  // at once (synchronous) or when FinishLoading runs (asynchronous).
  // Answers whether a load started.
  bool RunPendingLoad(const LoadedHandler& onLoaded);
  // The asynchronous base model arrives.
  void FinishLoading(const LoadedHandler& onLoaded);

  // The part paths by part slot; empty for none.
  const std::vector<std::string>& PartPaths() const { return partPaths_; }
  // True when any path changed.
  bool SetPartPaths(std::vector<std::string> paths);
  // The dye colours of each part slot's item; true when any changed (an
  // item dyed while worn keeps its path).
  bool SetPartColours(std::vector<std::vector<std::uint32_t>> colours);

  void Reset();

 private:
  AnimatedModel* animated_ = nullptr;
  bool baseModelLoaded_ = false;
  int partsStatus_ = LoadStatus::None;
  int activeState_ = ModelVisibleState::VISIBLE_NONE_ACTIVE;
  int renderState_ = ModelVisibleState::VISIBLE_NONE_ACTIVE;
  bool socketsShown_ = true;
  int replays_ = 0;
  std::optional<MirelActorSpawn> pending_;
  std::optional<MirelActorSpawn> loading_;
  std::vector<std::string> partPaths_;
  std::vector<std::vector<std::uint32_t>> partColours_;
  std::map<std::string, float> clipLengths_;
  std::map<int, float> layerWeights_;
  std::map<int, std::string> layerStates_;
};
