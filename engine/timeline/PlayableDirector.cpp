/*
 * Turns an asset's unmuted tracks into a flat list of clip slots and moves a playhead over it,
 * calling the clips' behaviours as it enters, leaves or passes them. Enabled directors sit in one
 * shared list; a PostUpdate frame hook runs through it and advances the playing ones, which then
 * stop, hold or wrap at the end. Behaviours and event listeners can call back into the director,
 * which is why the slot loops check their bounds again after a hook.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnabledList.h"
#include "engine/core/ModuleFrameHook.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

EnabledList<PlayableDirector>& Enabled() {
  static EnabledList<PlayableDirector> directors;
  return directors;
}

void EnsureInstalled() {
  // The static initialiser runs once per process, so repeated Awake and OnEnable calls add a
  // single hook.
  static const bool installed = [] {
    AddModuleFrameHook(FrameStage::PostUpdate, [] { PlayableDirector::UpdateAll(); }, [] { Enabled().Clear(); });
    return true;
  }();
  (void)installed;
}

}  // namespace

void PlayableDirector::Awake() {
  EnsureInstalled();
  if (playOnAwake_ && asset_) Play();
}

void PlayableDirector::OnEnable() {
  EnsureInstalled();
  Enabled().Add(this);
}

void PlayableDirector::OnDisable() { Enabled().Remove(this); }

void PlayableDirector::OnDestroy() {
  if (built_) Stop();
}

void PlayableDirector::SetAsset(std::shared_ptr<TimelineAsset> asset) {
  if (asset == asset_) return;
  if (built_) Stop();
  asset_ = std::move(asset);
}

void PlayableDirector::Play() {
  if (!asset_) return;
  if (!built_) BuildGraph();
  if (state_ == PlayState::Playing) return;
  state_ = PlayState::Playing;
  played_.Invoke(this);
  // Equal times and forward false mean that clips under the playhead start at once, while none
  // counts as passed over.
  Apply(time_, time_, false);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
  SetAsset(std::move(asset));
  Play();
}

void PlayableDirector::Pause() {
  if (state_ != PlayState::Playing) return;
  state_ = PlayState::Paused;
  paused_.Invoke(this);
}

void PlayableDirector::Resume() {
  // Unlike Play, this neither builds a graph nor evaluates; clips next hear from the director when
  // it advances.
  if (!built_ || state_ == PlayState::Playing) return;
  state_ = PlayState::Playing;
  played_.Invoke(this);
}

void PlayableDirector::Stop() {
  // Read before DestroyGraph clears the flag. The time is reset only after the teardown, so the
  // stop hooks still see where the playhead stood.
  const bool hadGraph = built_;
  DestroyGraph();
  time_ = 0.0;
  state_ = PlayState::Paused;
  if (hadGraph) stopped_.Invoke(this);
}

void PlayableDirector::Evaluate() {
  if (!asset_) return;
  if (!built_) BuildGraph();
  Apply(time_, time_, false);
}

void PlayableDirector::RebuildGraph() {
  if (!asset_) return;
  DestroyGraph();
  // Fresh slots are all inactive, so clips under the playhead get OnClipStart again.
  BuildGraph();
  // A director that does not play evaluates nothing until it plays.
  if (state_ == PlayState::Playing) Apply(time_, time_, false);
}

void PlayableDirector::BuildGraph() {
  slots_.clear();
  for (const TimelineTrack& track : asset_->tracks) {
    if (track.muted) continue;
    // Slots point into the asset's tracks and clips, so those must stay in place while the graph
    // stands.
    for (const TimelineClip& clip : track.clips) slots_.push_back(ClipSlot{&track, &clip, false});
  }
  built_ = true;
  for (const ClipSlot& s : slots_)
    if (s.clip->behaviour) s.clip->behaviour->OnGraphStart();
}

void PlayableDirector::DestroyGraph() {
  if (!built_) return;
  // Hooks may stop or rebuild this director again; work on a moved-out list.
  std::vector<ClipSlot> slots = std::move(slots_);
  slots_.clear();
  built_ = false;
  for (ClipSlot& s : slots)
    if (s.active && s.clip->behaviour) s.clip->behaviour->OnClipStop(FrameOf(s, time_));
  for (const ClipSlot& s : slots)
    if (s.clip->behaviour) s.clip->behaviour->OnGraphStop();
}

bool PlayableDirector::InsideAt(const TimelineClip& clip, double t) const {
  // The range includes the start and excludes the end: with clips at 0.5 to 1.0 and 1.0 to 1.5,
  // time 1.0 lies in the second alone.
  if (clip.duration <= 0.0 || t < clip.start) return false;
  if (t < clip.end()) return true;
  // Holding at the end keeps the clips that reach it.
  return wrap_ == WrapMode::Hold && clip.end() >= duration() && t >= duration();
}

ClipBehaviour::Frame PlayableDirector::FrameOf(const ClipSlot& slot, double t) const {
  ClipBehaviour::Frame f;
  // A stop is reported with the playhead already beyond the clip, so local time is clamped to the
  // clip's length.
  f.localTime = std::clamp(t - slot.clip->start, 0.0, slot.clip->duration);
  f.duration = slot.clip->duration;
  f.weight = slot.clip->WeightAt(f.localTime);
  f.binding = GetGenericBinding(slot.track->name);
  return f;
}

// Runs four passes: stop clips left behind, start and stop those passed over, start those entered,
// then give each active clip its frame. Stops come first, so back-to-back clips hand over without
// overlapping.
void PlayableDirector::Apply(double from, double to, bool forward) {
  // Index loops: a hook may stop the director, which empties the slots.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    ClipSlot& s = slots_[i];
    if (!s.active || InsideAt(*s.clip, to)) continue;
    s.active = false;
    if (s.clip->behaviour) s.clip->behaviour->OnClipStop(FrameOf(s, to));
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    ClipSlot& s = slots_[i];
    const TimelineClip& c = *s.clip;
    if (s.active || !forward || !c.behaviour || c.duration <= 0.0) continue;
    // A step from 0.25 to 0.5 passes a clip at 0.3 to 0.4 entirely. The inclusive start also
    // catches a clip at 0 after a loop wraps.
    if (c.start >= from && c.end() <= to && !InsideAt(c, to)) {
      c.behaviour->OnClipStart(FrameOf(s, c.start));
      if (i < slots_.size()) c.behaviour->OnClipStop(FrameOf(s, c.end()));
    }
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    ClipSlot& s = slots_[i];
    if (s.active || !InsideAt(*s.clip, to)) continue;
    // Marked before the hook runs, so an evaluation from inside it does not start the clip twice.
    s.active = true;
    if (s.clip->behaviour) s.clip->behaviour->OnClipStart(FrameOf(s, to));
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const ClipSlot& s = slots_[i];
    if (!s.active || !s.clip->behaviour) continue;
    const ClipBehaviour::Frame f = FrameOf(s, to);
    s.clip->behaviour->PrepareFrame(f);
    if (i < slots_.size()) s.clip->behaviour->ProcessFrame(f);
  }
}

void PlayableDirector::Advance(double seconds) {
  if (state_ != PlayState::Playing || !built_) return;
  const double from = time_;
  // Negative steps count as zero; only SetTime moves the playhead back.
  const double to = from + std::max(0.0, seconds);
  const double end = duration();
  if (to < end) {
    time_ = to;
    Apply(from, to, true);
    return;
  }
  switch (wrap_) {
    case WrapMode::None:
      time_ = end;
      Apply(from, end, true);
      // A hook in Apply may already have stopped the director; a second Stop would reset time and
      // state again.
      if (built_) Stop();
      return;
    case WrapMode::Hold:
      time_ = end;
      Apply(from, end, true);
      return;
    case WrapMode::Loop: {
      time_ = end;
      Apply(from, end, true);
      if (!built_ || end <= 0.0) return;
      // With a duration of 1.5, a step from 1.25 to 1.75 runs to the end and then from 0 to 0.25.
      // The check above keeps a zero duration out of fmod.
      const double wrapped = std::fmod(to, end);
      time_ = wrapped;
      Apply(0.0, wrapped, true);
      return;
    }
  }
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, Object* target) {
  bindings_[std::string(trackName)] = target;
}

Object* PlayableDirector::GetGenericBinding(std::string_view trackName) const {
  const auto it = bindings_.find(trackName);
  return it == bindings_.end() ? nullptr : it->second.Get();
}

void PlayableDirector::ClearGenericBinding(std::string_view trackName) {
  if (const auto it = bindings_.find(trackName); it != bindings_.end()) bindings_.erase(it);
}

std::vector<PlayableDirector::Output> PlayableDirector::outputs() const {
  std::vector<Output> out;
  if (!asset_) return out;
  // Muted tracks are listed too, and no graph is needed.
  for (const TimelineTrack& t : asset_->tracks) out.push_back(Output{t.name, &t});
  return out;
}

void PlayableDirector::UpdateAll() {
  std::vector<Ref<PlayableDirector>> snapshot;
  // Advancing runs hooks that can disable or destroy other directors, so the loop walks a copy of
  // references and checks each one just before use.
  for (PlayableDirector* d : Enabled().Live()) snapshot.emplace_back(d);
  for (const Ref<PlayableDirector>& ref : snapshot) {
    PlayableDirector* d = ref.Get();
    if (!d || !d->isActiveAndEnabled() || !d->isPlaying()) continue;
    switch (d->updateMode_) {
      case UpdateMode::GameTime: d->Advance(Time::deltaTime()); break;
      case UpdateMode::UnscaledGameTime: d->Advance(Time::unscaledDeltaTime()); break;
      case UpdateMode::Manual: break;
    }
  }
}

}  // namespace engine
