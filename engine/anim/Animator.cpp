/*
 * Tracks which state each layer plays and how far it has run. The play and cross-fade calls build
 * a state through Enter, put it in the layer's current or next slot and record the request. Once a
 * frame UpdateAll advances the enabled animators that have a controller; Advance steps both slots
 * and makes next the current state when the transition time has passed. OnEnable and OnDisable
 * keep the shared list that UpdateAll walks.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/EnabledList.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleFrameHook.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

EnabledList<Animator>& Enabled() {
  static EnabledList<Animator> animators;
  return animators;
}

void EnsureInstalled() {
  // A static local is initialized once, so the hook is added by the first animator enabled and
  // never twice.
  static const bool installed = [] {
    AddModuleFrameHook(FrameStage::PostUpdate, [] { Animator::UpdateAll(); }, [] { Enabled().Clear(); });
    return true;
  }();
  (void)installed;
}

// A name that was never set reads as the fallback, and reading adds no entry.
template <class Map, class V>
V Lookup(const Map& map, std::string_view name, V fallback) {
  const auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

void Animator::OnEnable() {
  EnsureInstalled();
  Enabled().Add(this);
}

void Animator::OnDisable() {
  Enabled().Remove(this);
  initialized_ = false;
}

void Animator::SetController(Object* controller) {
  controller_ = controller;
  // Every layer loses its states, request and weight here, even when the same controller is set
  // again.
  Rebind();
}

void Animator::SetLayerCount(int count) {
  // At least one layer always remains, which the access to layers_[0] here and in Rebind needs.
  // Layers that survive the resize keep their states.
  layers_.resize(static_cast<std::size_t>(std::max(1, count)));
  layers_[0].weight = 1.0f;
}

// Puts the layers back to their defaults but keeps their number; the parameters set through
// SetFloat and the like stay.
void Animator::Rebind() {
  const std::size_t count = layers_.size();
  layers_.assign(count, Layer{});
  layers_[0].weight = 1.0f;
  initialized_ = false;
}

// Used by calls that change a layer: a bad index is logged under the name of the call, which then
// does nothing. The const overload is silent, and its callers return defaults.
Animator::Layer* Animator::LayerAt(int layer, const char* call) {
  if (layer < 0 || layer >= layerCount()) {
    Log::Warning("anim", "Animator::{} on '{}': no layer {} ({} layers)", call,
                 sceneObject() ? sceneObject()->name() : std::string(), layer, layerCount());
    return nullptr;
  }
  return &layers_[static_cast<std::size_t>(layer)];
}

const Animator::Layer* Animator::LayerAt(int layer) const {
  if (layer < 0 || layer >= layerCount()) return nullptr;
  return &layers_[static_cast<std::size_t>(layer)];
}

AnimatorStateInfo Animator::Enter(const std::string& state, float normalizedTime) const {
  AnimatorStateInfo info;
  info.name = state;
  // Without a clip source, or when it knows no such state, length and loop keep their defaults.
  if (clipSource_)
    if (const std::optional<ClipInfo> clip = clipSource_(state)) {
      info.length = clip->length;
      info.loop = clip->loop;
    }
  info.startTime = Time::time();
  info.normalizedTime = normalizedTime;
  return info;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  Layer* l = LayerAt(layer, "Play");
  if (!l) return;
  l->current = Enter(state, normalizedTime);
  l->next.reset();
  l->request = {PlayRequest::Kind::Play, state, normalizedTime, 0.0f};
  playbackStopped_ = false;
}

void Animator::PlayInFixedTime(const std::string& state, int layer, float fixedTime) {
  Layer* l = LayerAt(layer, "PlayInFixedTime");
  if (!l) return;
  l->current = Enter(state, 0.0f);
  // Seconds become a fraction of the clip: 0.5 s into a 2 s clip is 0.25. Without a length the
  // state starts at 0.
  if (l->current.length > 0.0f) l->current.normalizedTime = fixedTime / l->current.length;
  l->next.reset();
  l->request = {PlayRequest::Kind::PlayInFixedTime, state, fixedTime, 0.0f};
  playbackStopped_ = false;
}

void Animator::CrossFade(const std::string& state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  Layer* l = LayerAt(layer, "CrossFade");
  if (!l) return;
  // The duration is a fraction of the current clip, so 0.25 of a 2 s clip fades for 0.5 s. It must
  // be computed first, as the call below may replace current. A current length of 0 gives 0 s, an
  // immediate switch.
  const float seconds = normalizedTransitionDuration * l->current.length;
  CrossFadeInFixedTime(state, seconds, layer, 0.0f);
  // The offset is already normalized, so it is written afterwards into whichever slot received the
  // new state.
  if (l->next) l->next->normalizedTime = normalizedTimeOffset;
  else l->current.normalizedTime = normalizedTimeOffset;
  // Overwrites the request that CrossFadeInFixedTime has just recorded, so lastRequest reports the
  // call that was really made.
  l->request = {PlayRequest::Kind::CrossFade, state, normalizedTimeOffset, normalizedTransitionDuration};
}

void Animator::CrossFadeInFixedTime(const std::string& state, float transitionSeconds, int layer,
                                    float fixedTimeOffset) {
  Layer* l = LayerAt(layer, "CrossFadeInFixedTime");
  if (!l) return;
  AnimatorStateInfo target = Enter(state, 0.0f);
  if (target.length > 0.0f) target.normalizedTime = fixedTimeOffset / target.length;
  // With no time to fade, or no state to fade from, the target becomes current at once.
  if (transitionSeconds <= 0.0f || l->current.name.empty()) {
    l->current = std::move(target);
    l->next.reset();
  } else {
    // A fade begun during another replaces its target and restarts the clock; current stays the
    // state being left.
    l->next = std::move(target);
    l->transitionDuration = transitionSeconds;
    l->transitionElapsed = 0.0f;
  }
  l->request = {PlayRequest::Kind::CrossFadeInFixedTime, state, fixedTimeOffset, transitionSeconds};
  playbackStopped_ = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? l->current : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->next ? *l->next : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->next.has_value();
}

const Animator::PlayRequest& Animator::lastRequest(int layer) const {
  // A static object, because the function returns a reference that must outlive the call.
  static const PlayRequest none;
  const Layer* l = LayerAt(layer);
  return l ? l->request : none;
}

float Animator::GetLayerWeight(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? l->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Layer* l = LayerAt(layer, "SetLayerWeight")) l->weight = weight;
}

float Animator::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
void Animator::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
int Animator::GetInteger(std::string_view name) const { return Lookup(ints_, name, 0); }
void Animator::SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
bool Animator::GetBool(std::string_view name) const { return Lookup(bools_, name, false); }
void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
void Animator::SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
// Storing false reads the same as a trigger that was never set.
void Animator::ResetTrigger(std::string_view name) { triggers_[std::string(name)] = false; }
bool Animator::IsTriggerSet(std::string_view name) const { return Lookup(triggers_, name, false); }

void Animator::Step(AnimatorStateInfo& state, float seconds) {
  if (state.name.empty()) return;
  // The time is not wrapped at 1: 3 s in a 2 s clip gives 1.5. A state without a length goes
  // straight to 1, so it reads as finished, and a larger value is kept.
  if (state.length > 0.0f) state.normalizedTime += seconds / state.length;
  else state.normalizedTime = std::max(state.normalizedTime, 1.0f);
}

void Animator::Advance(float seconds) {
  const float t = seconds * speed_;
  for (Layer& l : layers_) {
    Step(l.current, t);
    if (!l.next) continue;
    Step(*l.next, t);
    l.transitionElapsed += t;
    if (l.transitionElapsed >= l.transitionDuration) {
      // The next state has been stepped since the fade began, so it carries on from its own time
      // instead of starting over.
      l.current = std::move(*l.next);
      l.next.reset();
    }
  }
  initialized_ = true;
}

void Animator::UpdateAll() {
  // The loop runs over a copy, so the list may change meanwhile; each entry is checked again at
  // its turn and skipped if it is gone, inactive or without a controller.
  std::vector<Ref<Animator>> snapshot;
  for (Animator* a : Enabled().Live()) snapshot.emplace_back(a);
  for (const Ref<Animator>& ref : snapshot) {
    Animator* a = ref.Get();
    if (!a || !a->isActiveAndEnabled() || !a->controller_) continue;
    a->Advance(a->updateMode_ == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
}

}  // namespace engine
