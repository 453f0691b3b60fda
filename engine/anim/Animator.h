#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

// An animator as the game logic sees it: which state each layer plays, since
// when, and how far through it (normalised time from the frame clock and the
// clip lengths its clip source supplies, scaled by the animator's speed),
// cross-fades between states, layer weights and parameters. Nothing is
// posed headless: bones stay where they are, and clip events are not fired
// here (the game's event receiver schedules them from its data).
//
// Animators advance once a frame after the routines (before LateUpdate),
// while active and enabled with a controller. The first such frame makes
// them initialised. A state whose length is unknown (or 0) plays out at its
// first update (normalised time 1).
class Animator : public Behaviour {
 public:
  struct ClipInfo {
    float length = 0.0f;
    bool loop = false;
  };
  using ClipSource = std::function<std::optional<ClipInfo>(std::string_view state)>;
  enum class UpdateMode { Normal, UnscaledTime };
  enum class CullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
  // The last play request of a layer, as asked.
  struct PlayRequest {
    enum class Kind { None, Play, PlayInFixedTime, CrossFade, CrossFadeInFixedTime };
    Kind kind = Kind::None;
    std::string state;
    float offset = 0.0f;      // normalised, or seconds for the fixed-time kinds
    float transition = 0.0f;  // normalised, or seconds for the fixed-time kind
  };

  // The controller (an asset or other object that names the states); layers
  // and states start empty when it changes. Without one the animator has no
  // layers and refuses to play.
  Object* runtimeAnimatorController() const { return controller_.Get(); }
  void SetController(Object* controller);
  int layerCount() const { return controller_ ? static_cast<int>(layers_.size()) : 0; }
  // The controller's layer count, at least 1 (1 until set).
  void SetLayerCount(int count);
  void SetClipSource(ClipSource source) { clipSource_ = std::move(source); }

  bool isInitialized() const { return initialized_; }
  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }
  UpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  CullingMode cullingMode() const { return cullingMode_; }
  void SetCullingMode(CullingMode mode) { cullingMode_ = mode; }

  // Layer indexes out of range are refused with a warning.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0.0f);
  void PlayInFixedTime(const std::string& state, int layer = 0, float fixedTime = 0.0f);
  // The transition's length is a fraction of the current state's length.
  void CrossFade(const std::string& state, float normalizedTransitionDuration, int layer = 0,
                 float normalizedTimeOffset = 0.0f);
  void CrossFadeInFixedTime(const std::string& state, float transitionSeconds, int layer = 0,
                            float fixedTimeOffset = 0.0f);
  // Leaves playback mode; headless there is none, so only the call is kept.
  void StopPlayback() { playbackStopped_ = true; }
  bool playbackStopped() const { return playbackStopped_; }
  // Back to no state on every layer, not initialised; parameters stay.
  void Rebind();

  // During a cross-fade the current state is the one faded from.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  const PlayRequest& lastRequest(int layer) const;

  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Advances by seconds of animator time (before the speed); the frame calls
  // it for every animator that runs.
  void Advance(float seconds);
  static void UpdateAll();

 private:
  struct Layer {
    AnimatorStateInfo current;
    std::optional<AnimatorStateInfo> next;
    float transitionDuration = 0.0f;
    float transitionElapsed = 0.0f;
    float weight = 0.0f;
    PlayRequest request;
  };

  void OnEnable() override;
  void OnDisable() override;

  Layer* LayerAt(int layer, const char* call);
  const Layer* LayerAt(int layer) const;
  AnimatorStateInfo Enter(const std::string& state, float normalizedTime) const;
  static void Step(AnimatorStateInfo& state, float seconds);

  Ref<Object> controller_;
  std::vector<Layer> layers_ = std::vector<Layer>(1);
  ClipSource clipSource_;
  bool initialized_ = false;
  float speed_ = 1.0f;
  UpdateMode updateMode_ = UpdateMode::Normal;
  CullingMode cullingMode_ = CullingMode::AlwaysAnimate;
  bool playbackStopped_ = false;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, bool, std::less<>> triggers_;
};

}  // namespace engine
