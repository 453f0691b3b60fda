/*
 * Carries each setting or query of a handle to its tween's record, which is looked up in the
 * engine by id on every call. No record pointer outlives a call, so once the id finds nothing,
 * setters fall through to returning the handle and queries give fixed defaults. The typed start
 * and end values are packed into a Vector4 and forwarded to the Vector4 overloads, which alone
 * write the record.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {

// Id 0 marks an empty handle and is answered without asking the engine.
TweenEngine::Record* Rec(std::uint64_t id) { return id ? TweenEngine::Get().Find(id) : nullptr; }

// Values fill the leading components and the rest are zero, so 2.5 becomes {2.5, 0, 0, 0}.
Vector4 V(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
Vector4 V(Vector2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 V(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

bool TweenHandle::IsActive() const { return Rec(id_) != nullptr; }

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* r = Rec(id_)) {
    r->delay = seconds;
    // Once the tween has started, only the reported setting changes; the countdown is left alone.
    if (!r->started) r->delayLeft = seconds;
  }
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* r = Rec(id_)) {
    r->ease = ease;
    // Drops a custom curve set earlier, so the ease named last is the one the record holds.
    r->curve = nullptr;
  }
  return *this;
}

TweenHandle& TweenHandle::SetEase(std::function<float(float)> curve) {
  if (auto* r = Rec(id_)) r->curve = std::move(curve);
  return *this;
}

TweenHandle& TweenHandle::SetLoop(TweenLoop loop) {
  if (auto* r = Rec(id_)) r->loop = loop;
  return *this;
}

TweenHandle& TweenHandle::SetRepeat(int count) {
  if (auto* r = Rec(id_)) {
    r->repeat = count;
    // A count of 3 turns Once into Restart but leaves Yoyo as it is; 0 and 1 change no loop.
    if (r->loop == TweenLoop::Once && (count < 0 || count >= 2)) r->loop = TweenLoop::Restart;
  }
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  if (auto* r = Rec(id_)) r->realTime = ignore;
  return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
  if (auto* r = Rec(id_)) r->onComplete = std::move(onComplete);
  return *this;
}

TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> onUpdate) {
  if (auto* r = Rec(id_)) r->onUpdate = std::move(onUpdate);
  return *this;
}

TweenHandle& TweenHandle::SetDuration(float seconds) {
  if (auto* r = Rec(id_)) r->duration = seconds;
  return *this;
}

TweenHandle& TweenHandle::SetFrom(const Vector4& value) {
  if (auto* r = Rec(id_)) {
    r->from = value;
    // The value alone cannot show whether a start was given, so the flag records it.
    r->fromSet = true;
  }
  return *this;
}
TweenHandle& TweenHandle::SetFrom(float value) { return SetFrom(V(value)); }
TweenHandle& TweenHandle::SetFrom(Vector2 value) { return SetFrom(V(value)); }
TweenHandle& TweenHandle::SetFrom(const Vector3& value) { return SetFrom(V(value)); }
TweenHandle& TweenHandle::SetFrom(const Color& value) { return SetFrom(V(value)); }

TweenHandle& TweenHandle::SetTo(const Vector4& value) {
  if (auto* r = Rec(id_)) r->to = value;
  return *this;
}
TweenHandle& TweenHandle::SetTo(float value) { return SetTo(V(value)); }
TweenHandle& TweenHandle::SetTo(Vector2 value) { return SetTo(V(value)); }
TweenHandle& TweenHandle::SetTo(const Vector3& value) { return SetTo(V(value)); }
TweenHandle& TweenHandle::SetTo(const Color& value) { return SetTo(V(value)); }

float TweenHandle::duration() const {
  const auto* r = Rec(id_);
  return r ? r->duration : 0.0f;
}

float TweenHandle::delay() const {
  const auto* r = Rec(id_);
  return r ? r->delay : 0.0f;
}

TweenLoop TweenHandle::loop() const {
  const auto* r = Rec(id_);
  return r ? r->loop : TweenLoop::Once;
}

int TweenHandle::repeat() const {
  const auto* r = Rec(id_);
  return r ? r->repeat : 0;
}

bool TweenHandle::ignoreTimeScale() const {
  const auto* r = Rec(id_);
  return r && r->realTime;
}

float TweenHandle::elapsed() const {
  const auto* r = Rec(id_);
  return r ? static_cast<float>(r->elapsed) : 0.0f;
}

void TweenHandle::Cancel(bool callComplete) {
  // The engine's result is dropped: the caller isn't told whether a tween was still there.
  if (id_) TweenEngine::Get().Cancel(id_, callComplete);
}

}  // namespace engine
