/*
 * Keeps tweens in a table of slots and advances them once per frame. A map leads from an id to its
 * slot, and the highest used slot bounds the update's scan. A step counts down the delay, reads
 * the start value, then applies progress and finishes as many passes as the time allows. User
 * callbacks run in the middle of this and may cancel or create tweens, so a callback is copied or
 * moved out of its record before it runs, and the slot's id is checked before the record is used
 * again.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Passes one update may finish before the rest of its time is dropped
// (guards against a tiny duration against a long frame).
constexpr int kMaxPassesPerUpdate = 10000;
// Frame deltas are single precision: a delay or pass within this much of
// its end counts as over.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

TweenEngine& TweenEngine::Get() {
  static TweenEngine engine;
  return engine;
}

TweenEngine::TweenEngine() : slots_(static_cast<std::size_t>(Tween::kDefaultCapacity)) {}

// Gives the object by which tweens are grouped. A component without a scene object, like any other
// object, is its own key.
const Object* TweenEngine::KeyOf(const Object* target) {
  if (const auto* c = dynamic_cast<const Component*>(target)) {
    if (const SceneObject* o = c->sceneObject()) return o;
  }
  return target;
}

void TweenEngine::Install() {
  if (installed_) return;
  installed_ = true;
  // installed_ stays true across a reset, so later Install calls add nothing; the handler itself
  // has to put the frame hook back.
  Engine::AddResetHandler([] {
    TweenEngine& e = Get();
    e.Reset();
    Engine::AddFrameHook(FrameStage::PostUpdate, [] { Get().Update(); });
  });
  Engine::AddFrameHook(FrameStage::PostUpdate, [] { Get().Update(); });
}

// Drops all tweens without completion calls and returns to the default capacity. nextId_ is not
// rewound, so ids from before the reset do not match new tweens.
void TweenEngine::Reset() {
  for (Record& r : slots_) r = Record{};
  index_.clear();
  highest_ = -1;
  slots_.assign(static_cast<std::size_t>(Tween::kDefaultCapacity), Record{});
}

TweenEngine::Record* TweenEngine::Create(Object* target) {
  Install();
  int slot = -1;
  // Takes the lowest free slot, which keeps highest_ and so the update's scan small.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].used) {
      slot = static_cast<int>(i);
      break;
    }
  }
  if (slot < 0) {
    Log::Error("tween", "no free tween: all {} slots are in use (raise Tween::SetCapacity)", slots_.size());
    return nullptr;
  }
  Record& r = slots_[static_cast<std::size_t>(slot)];
  r = Record{};
  r.used = true;
  r.id = ++nextId_;
  if (target) {
    r.hasTarget = true;
    r.alive = Ref<Object>(target);
    r.key = KeyOf(target);
  }
  r.createdFrame = Time::frameCount();
  index_[r.id] = slot;
  highest_ = std::max(highest_, slot);
  return &r;
}

TweenEngine::Record* TweenEngine::Find(std::uint64_t id) {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &slots_[static_cast<std::size_t>(it->second)];
}

// Checking used alone is not enough: a callback may cancel this tween and create another that
// lands in the same slot with a new id.
bool TweenEngine::Same(int slot, std::uint64_t id) const {
  const Record& r = slots_[static_cast<std::size_t>(slot)];
  return r.used && r.id == id;
}

void TweenEngine::Free(int slot) {
  Record& r = slots_[static_cast<std::size_t>(slot)];
  index_.erase(r.id);
  r = Record{};
  // Steps back over free slots: with 0, 2 and 5 in use, freeing 5 brings highest_ to 2. Freeing
  // the last tween brings it to -1.
  if (slot == highest_) {
    while (highest_ >= 0 && !slots_[static_cast<std::size_t>(highest_)].used) --highest_;
  }
}

// Stops the tween where it is; no end value is written. The completion is moved out before the
// record is cleared and runs afterwards, so the callback finds the tween gone and its slot free.
bool TweenEngine::Cancel(std::uint64_t id, bool callComplete) {
  auto it = index_.find(id);
  if (it == index_.end()) return false;
  const int slot = it->second;
  std::function<void()> complete = callComplete ? std::move(slots_[static_cast<std::size_t>(slot)].onComplete)
                                                : std::function<void()>();
  Free(slot);
  if (complete) Guard::Run("tween completion", nullptr, complete);
  return true;
}

int TweenEngine::CancelTarget(const Object* target, bool callComplete) {
  if (!target) return 0;
  const Object* key = KeyOf(target);
  // Ids are collected first because completion callbacks can change the slots. If one cancels a
  // tween later in the list, Cancel returns false for it here and it is not counted.
  std::vector<std::uint64_t> ids;
  for (const Record& r : slots_)
    if (r.used && r.hasTarget && r.key == key) ids.push_back(r.id);
  int n = 0;
  for (std::uint64_t id : ids)
    if (Cancel(id, callComplete)) ++n;
  return n;
}

int TweenEngine::CancelAll(bool callComplete) {
  std::vector<std::uint64_t> ids;
  for (const Record& r : slots_)
    if (r.used) ids.push_back(r.id);
  int n = 0;
  for (std::uint64_t id : ids)
    if (Cancel(id, callComplete)) ++n;
  return n;
}

bool TweenEngine::IsTweening(const Object* target) const {
  if (!target) return false;
  const Object* key = KeyOf(target);
  for (const Record& r : slots_)
    if (r.used && r.hasTarget && r.key == key && r.alive) return true;
  return false;
}

bool TweenEngine::SetCapacity(int slots) {
  // Step and Apply hold references into slots_, which a resize could leave dangling.
  if (updating_) {
    Log::Error("tween", "SetCapacity({}) refused while tweens are being updated", slots);
    return false;
  }
  // With highest_ at 9, the smallest size accepted is 10; the slots cut off above it are all free.
  if (slots < 1 || slots < highest_ + 1) {
    Log::Error("tween", "SetCapacity({}) refused: slots up to {} are in use", slots, highest_);
    return false;
  }
  slots_.resize(static_cast<std::size_t>(slots));
  return true;
}

void TweenEngine::Update() {
  updating_ = true;
  // A snapshot: tweens created by callbacks wait for the next update, and the id check below skips
  // those cancelled meanwhile.
  std::vector<std::pair<int, std::uint64_t>> live;
  live.reserve(index_.size());
  for (int i = 0; i <= highest_; ++i) {
    const Record& r = slots_[static_cast<std::size_t>(i)];
    if (r.used) live.emplace_back(i, r.id);
  }
  const int frame = Time::frameCount();
  for (const auto& [slot, id] : live) {
    if (!Same(slot, id)) continue;
    Record& r = slots_[static_cast<std::size_t>(slot)];
    if (r.hasTarget && !r.alive) {
      Free(slot);
      continue;
    }
    float dt = 0.0f;
    // In the frame of its creation a tween steps with zero time. Without a delay it already begins
    // and writes its start value, and one of zero duration finishes a pass.
    if (r.createdFrame != frame) dt = r.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Step(slot, dt);
  }
  updating_ = false;
}

bool TweenEngine::Apply(int slot, float ratio) {
  Record& r = slots_[static_cast<std::size_t>(slot)];
  const std::uint64_t id = r.id;
  // Backward passes mirror the input, so they retrace the same curve: a ratio of 0.25 is evaluated
  // at 0.75.
  const float t = r.backward ? 1.0f - ratio : ratio;
  float eased = t;
  if (r.curve) {
    // Copies: a callback may cancel the tween and free its record.
    std::function<float(float)> curve = r.curve;
    if (!Guard::Run("tween curve", nullptr, [&] { eased = curve(t); })) eased = t;
    if (!Same(slot, id)) return false;
  } else {
    eased = Easing::Evaluate(r.ease, t);
  }
  Record& rec = slots_[static_cast<std::size_t>(slot)];
  if (rec.write) {
    // Unclamped so that overshooting curves work: from 0 to 10, an eased value of 1.1 writes 11.
    const Vector4 value = Vector4::LerpUnclamped(rec.from, rec.to, eased);
    std::function<void(const Vector4&)> write = rec.write;
    Guard::Run("tween", nullptr, [&] { write(value); });
    if (!Same(slot, id)) return false;
  }
  if (Record& now = slots_[static_cast<std::size_t>(slot)]; now.onUpdate) {
    std::function<void(float)> update = now.onUpdate;
    Guard::Run("tween update callback", nullptr, [&] { update(eased); });
    if (!Same(slot, id)) return false;
  }
  return true;
}

void TweenEngine::Step(int slot, float frameDelta) {
  Record* r = &slots_[static_cast<std::size_t>(slot)];
  const std::uint64_t id = r->id;
  double dt = frameDelta;
  if (r->delayLeft > 0.0) {
    r->delayLeft -= dt;
    if (r->delayLeft > kTimeEpsilon) return;
    // Time past the delay counts for the pass: 0.05 left and a delta of 0.08 give it 0.03.
    dt = std::max(0.0, -r->delayLeft);
    r->delayLeft = 0.0;
  }
  // Runs once per tween, after the delay, so the start is what the target has at that moment. The
  // begin callback comes after the read.
  if (!r->started) {
    r->started = true;
    if (!r->fromSet && r->read) {
      std::function<Vector4()> read = r->read;
      Vector4 from;
      Guard::Run("tween start value", nullptr, [&] { from = read(); });
      if (!Same(slot, id)) return;
      r->from = from;
    }
    if (r->onBegin) {
      std::function<void()> begin = r->onBegin;
      Guard::Run("tween start", nullptr, begin);
      if (!Same(slot, id)) return;
    }
  }
  r->elapsed += dt;
  for (int guard = 0;; ++guard) {
    // A zero duration counts as done at once, which also keeps it out of the division below.
    const bool passDone = r->duration <= 0.0f || r->elapsed >= r->duration - kTimeEpsilon;
    const float ratio =
        passDone ? 1.0f : static_cast<float>(std::min(r->elapsed / static_cast<double>(r->duration), 1.0));
    if (!Apply(slot, ratio)) return;
    r = &slots_[static_cast<std::size_t>(slot)];
    if (!passDone) return;

    ++r->passes;
    // Unless the loop is Once, a negative repeat never ends; 0 and 1 both mean one pass, and 3
    // means three.
    const bool last = r->loop == TweenLoop::Once || r->repeat == 0 || (r->repeat > 0 && r->passes >= r->repeat);
    if (last) {
      // The slot is freed before the callback runs, so a follow-up tween can be made there even
      // when every other slot is taken.
      std::function<void()> complete = std::move(r->onComplete);
      Free(slot);
      if (complete) Guard::Run("tween completion", nullptr, complete);
      return;
    }
    if (r->delayedCall && r->onComplete) {
      // Copied, not moved, because later passes need it again.
      std::function<void()> call = r->onComplete;
      Guard::Run("delayed call", nullptr, call);
      if (!Same(slot, id)) return;
      r = &slots_[static_cast<std::size_t>(slot)];
    }
    if (r->loop == TweenLoop::Yoyo) r->backward = !r->backward;
    // Keeps the surplus for the next pass: 0.25 elapsed with a duration of 0.1 ends two passes,
    // then applies a third at 0.5.
    r->elapsed -= r->duration;
    // The end value stays for this frame unless time is left for the next
    // pass.
    if (r->duration <= 0.0f || r->elapsed <= kTimeEpsilon || guard >= kMaxPassesPerUpdate) {
      // A repeating tween of zero duration leaves here too, so it runs one pass per update.
      r->elapsed = 0.0;
      return;
    }
  }
}

}  // namespace engine
