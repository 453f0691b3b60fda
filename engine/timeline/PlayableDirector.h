#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

// Plays a timeline on the frame clock. While playing, an enabled director
// advances after the frame's routines (before LateUpdate) by the scaled or
// unscaled frame delta, or only when told (Manual). At the end it stops
// (None: time back to 0, the stopped event), holds the last frame (Hold:
// stays playing at the duration) or wraps (Loop). Clips start when the
// playhead reaches their start and stop when it reaches their end; a clip
// passed over within one step still starts and stops, in that order.
// Tracks bind to objects by their name.
class PlayableDirector : public Behaviour {
 public:
  enum class WrapMode { Hold, Loop, None };
  enum class UpdateMode { GameTime, UnscaledGameTime, Manual };
  enum class PlayState { Paused, Playing };
  struct Output {
    std::string streamName;
    const TimelineTrack* track = nullptr;
  };

  const std::shared_ptr<TimelineAsset>& asset() const { return asset_; }
  // Stops a playing graph first.
  void SetAsset(std::shared_ptr<TimelineAsset> asset);
  double duration() const { return asset_ ? asset_->duration() : 0.0; }

  double time() const { return time_; }
  // Moves the playhead; clips follow at the next evaluation.
  void SetTime(double seconds) { time_ = seconds; }
  WrapMode extrapolationMode() const { return wrap_; }
  void SetExtrapolationMode(WrapMode mode) { wrap_ = mode; }
  UpdateMode timeUpdateMode() const { return updateMode_; }
  void SetTimeUpdateMode(UpdateMode mode) { updateMode_ = mode; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  PlayState state() const { return state_; }
  bool isPlaying() const { return state_ == PlayState::Playing; }
  bool graphBuilt() const { return built_; }

  // Builds the graph when needed and plays from the current time.
  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  void Pause();
  void Resume();
  // Stops the clips inside, tears the graph down, time back to 0; the
  // stopped event follows when a graph existed.
  void Stop();
  // Applies the current time without advancing it.
  void Evaluate();
  // Tears the graph down and builds it again (after mutes), keeping time and
  // play state.
  void RebuildGraph();
  // Advances a playing director by seconds (what the frame does).
  void Advance(double seconds);

  void SetGenericBinding(std::string_view trackName, Object* target);
  Object* GetGenericBinding(std::string_view trackName) const;
  void ClearGenericBinding(std::string_view trackName);
  std::vector<Output> outputs() const;

  Event<PlayableDirector*>& played() { return played_; }
  Event<PlayableDirector*>& paused() { return paused_; }
  Event<PlayableDirector*>& stopped() { return stopped_; }

  // Every enabled playing director on game or unscaled time; the engine
  // calls it once a frame.
  static void UpdateAll();

 private:
  struct ClipSlot {
    const TimelineTrack* track = nullptr;
    const TimelineClip* clip = nullptr;
    bool active = false;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void BuildGraph();
  void DestroyGraph();
  // Clip transitions and frames for a move of the playhead to `to`; `from`
  // is where it was, for clips passed over.
  void Apply(double from, double to, bool forward);
  bool InsideAt(const TimelineClip& clip, double t) const;
  ClipBehaviour::Frame FrameOf(const ClipSlot& slot, double t) const;

  std::shared_ptr<TimelineAsset> asset_;
  double time_ = 0.0;
  WrapMode wrap_ = WrapMode::None;
  UpdateMode updateMode_ = UpdateMode::GameTime;
  bool playOnAwake_ = true;
  PlayState state_ = PlayState::Paused;
  bool built_ = false;
  std::vector<ClipSlot> slots_;
  std::map<std::string, Ref<Object>, std::less<>> bindings_;
  Event<PlayableDirector*> played_;
  Event<PlayableDirector*> paused_;
  Event<PlayableDirector*> stopped_;
};

}  // namespace engine
