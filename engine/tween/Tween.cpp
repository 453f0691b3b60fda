/*
 * Turns each kind of tween into one engine record: Vector4 start and end values, a duration, and
 * callbacks that read and write the target. Shorter values occupy the leading components and leave
 * the rest at zero, so the engine interpolates just one type. Move, scale and Euler tweens give a
 * read callback and get their start when the first pass begins, while value tweens fix theirs at
 * creation. Records are filled right after the engine hands them out, and callers keep just an id.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenEngine.h"

namespace engine {
namespace {

using Read = std::function<Vector4()>;
using Write = std::function<void(const Vector4&)>;

Vector4 V3(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector3 ToV3(const Vector4& v) { return {v.x, v.y, v.z}; }

// Builds a tween whose start is still unknown: it leaves fromSet alone, so the engine calls read
// when the first pass starts, after any delay. When no slot is free the result is an empty handle
// and the callbacks are dropped.
TweenHandle Make(Object* target, const Vector4& to, float duration, Read read, Write write) {
  TweenEngine::Record* r = TweenEngine::Get().Create(target);
  if (!r) return TweenHandle();
  r->duration = duration;
  r->to = to;
  r->read = std::move(read);
  r->write = std::move(write);
  return TweenHandle(r->id);
}

// Builds a tween with its start given; fromSet keeps the engine from reading one. A null owner
// makes an unbound tween, which the engine's target checks pass over.
TweenHandle MakeFrom(Object* owner, const Vector4& from, const Vector4& to, float duration, Write write) {
  TweenEngine::Record* r = TweenEngine::Get().Create(owner);
  if (!r) return TweenHandle();
  r->duration = duration;
  r->from = from;
  r->fromSet = true;
  r->to = to;
  r->write = std::move(write);
  return TweenHandle(r->id);
}

// One axis of a vector read and written through a transform.
template <class Get, class Set>
TweenHandle Axis(Transform* t, int axis, float to, float duration, Get get, Set set) {
  // Without this check a null transform would make an unbound tween whose callbacks dereference
  // null.
  if (!t) return TweenHandle();
  // The axis value travels in x, whichever axis it belongs to. The callbacks hold the raw pointer;
  // the engine tests the target for life before it steps the tween in an update.
  return Make(
      t, {to, 0.0f, 0.0f, 0.0f}, duration, [t, axis, get] { return Vector4{(t->*get)()[axis], 0.0f, 0.0f, 0.0f}; },
      [t, axis, get, set](const Vector4& v) {
        // Reads the whole vector again on every write and replaces one component, so tweens on
        // other axes of the same transform can run at the same time. With a stored start vector,
        // MoveX would keep undoing MoveY.
        Vector3 p = (t->*get)();
        p[axis] = v.x;
        (t->*set)(p);
      });
}

// A whole vector read and written through a transform.
template <class Get, class Set>
TweenHandle Whole(Transform* t, const Vector3& to, float duration, Get get, Set set) {
  if (!t) return TweenHandle();
  return Make(
      t, V3(to), duration, [t, get] { return V3((t->*get)()); }, [t, set](const Vector4& v) { (t->*set)(ToV3(v)); });
}

}  // namespace

TweenHandle Tween::Move(Transform* t, const Vector3& to, float duration) {
  return Whole(t, to, duration, &Transform::position, &Transform::SetPosition);
}

TweenHandle Tween::MoveX(Transform* t, float to, float duration) {
  return Axis(t, 0, to, duration, &Transform::position, &Transform::SetPosition);
}
TweenHandle Tween::MoveY(Transform* t, float to, float duration) {
  return Axis(t, 1, to, duration, &Transform::position, &Transform::SetPosition);
}
TweenHandle Tween::MoveZ(Transform* t, float to, float duration) {
  return Axis(t, 2, to, duration, &Transform::position, &Transform::SetPosition);
}

TweenHandle Tween::MoveLocal(Transform* t, const Vector3& to, float duration) {
  return Whole(t, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle Tween::MoveLocalX(Transform* t, float to, float duration) {
  return Axis(t, 0, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenHandle Tween::MoveLocalY(Transform* t, float to, float duration) {
  return Axis(t, 1, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}
TweenHandle Tween::MoveLocalZ(Transform* t, float to, float duration) {
  return Axis(t, 2, to, duration, &Transform::localPosition, &Transform::SetLocalPosition);
}

TweenHandle Tween::Scale(Transform* t, const Vector3& to, float duration) {
  return Whole(t, to, duration, &Transform::localScale, &Transform::SetLocalScale);
}

TweenHandle Tween::Rotate(Transform* t, const Vector3& toEuler, float duration) {
  // Each angle is interpolated by itself, not along the shortest arc: from 350 to 10 it runs back
  // through 180, a sweep of 340 degrees.
  return Whole(t, toEuler, duration, &Transform::eulerAngles, &Transform::SetEulerAngles);
}

TweenHandle Tween::RotateLocal(Transform* t, const Vector3& toEuler, float duration) {
  return Whole(t, toEuler, duration, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

TweenHandle Tween::RotateAround(Transform* t, const Vector3& localAxis, float degrees, float duration) {
  if (!t) return TweenHandle();
  // Shared because the engine copies callbacks before it runs them: onBegin and every copy of the
  // setter must see the same base rotation.
  auto base = std::make_shared<Quaternion>(t->localRotation());
  TweenHandle h = MakeFrom(t, Vector4::Zero(), {degrees, 0.0f, 0.0f, 0.0f}, duration,
                           [t, base, localAxis](const Vector4& v) {
                             // Builds each rotation from the base, not from the current one, so
                             // steps do not add up: halfway through 90 degrees with linear easing,
                             // the result is the base turned by 45.
                             t->SetLocalRotation(*base * Quaternion::AngleAxis(v.x, localAxis));
                           });
  // Takes the base again when the first pass starts, since the object may have turned during a
  // delay. The engine runs onBegin once per tween, so repeat passes share this base.
  if (TweenEngine::Record* r = TweenEngine::Get().Find(h.id())) r->onBegin = [t, base] { *base = t->localRotation(); };
  return h;
}

TweenHandle Tween::Value(Object* owner, float from, float to, float duration, std::function<void(float)> set) {
  // An empty setter is allowed: the tween then only passes time and still completes.
  return MakeFrom(owner, {from, 0, 0, 0}, {to, 0, 0, 0}, duration, [set = std::move(set)](const Vector4& v) {
    if (set) set(v.x);
  });
}

TweenHandle Tween::Value(Object* owner, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set) {
  return MakeFrom(owner, {from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}, duration,
                  [set = std::move(set)](const Vector4& v) {
                    if (set) set({v.x, v.y});
                  });
}

TweenHandle Tween::Value(Object* owner, const Vector3& from, const Vector3& to, float duration,
                         std::function<void(const Vector3&)> set) {
  return MakeFrom(owner, V3(from), V3(to), duration, [set = std::move(set)](const Vector4& v) {
    if (set) set(ToV3(v));
  });
}

TweenHandle Tween::Value(Object* owner, const Color& from, const Color& to, float duration,
                         std::function<void(const Color&)> set) {
  return MakeFrom(owner, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a}, duration,
                  [set = std::move(set)](const Vector4& v) {
                    if (set) set(Color(v.x, v.y, v.z, v.w));
                  });
}

TweenHandle Tween::DelayedCall(Object* owner, float seconds, std::function<void()> call) {
  TweenEngine::Record* r = TweenEngine::Get().Create(owner);
  if (!r) return TweenHandle();
  r->duration = seconds;
  // Makes onComplete run after passes that are not the last as well. With three passes of 2
  // seconds the call comes at about 2, 4 and 6 seconds.
  r->delayedCall = true;
  r->fromSet = true;
  r->onComplete = std::move(call);
  return TweenHandle(r->id);
}

TweenHandle Tween::Custom(Object* target, const Vector4& to, float duration, std::function<Vector4()> read,
                          std::function<void(const Vector4&)> write) {
  return Make(target, to, duration, std::move(read), std::move(write));
}

bool Tween::Cancel(std::uint64_t id, bool callComplete) { return TweenEngine::Get().Cancel(id, callComplete); }

int Tween::Cancel(const Object* target, bool callComplete) {
  return TweenEngine::Get().CancelTarget(target, callComplete);
}

int Tween::CancelAll(bool callComplete) { return TweenEngine::Get().CancelAll(callComplete); }

// Looks only for the record, so it is true during the delay too, and for a tween whose target has
// died until the engine frees it. The target overload checks life as well.
bool Tween::IsTweening(std::uint64_t id) { return TweenEngine::Get().Find(id) != nullptr; }

bool Tween::IsTweening(const Object* target) { return TweenEngine::Get().IsTweening(target); }

int Tween::activeCount() { return TweenEngine::Get().activeCount(); }

int Tween::capacity() { return TweenEngine::Get().capacity(); }

bool Tween::SetCapacity(int slots) { return TweenEngine::Get().SetCapacity(slots); }

bool Tween::IsAtCapacity() { return TweenEngine::Get().IsAtCapacity(); }

void Tween::Update() { TweenEngine::Get().Update(); }

void Tween::Install() { TweenEngine::Get().Install(); }

}  // namespace engine
