/*
 * Keeps one process-wide list of timers and a pool of spent entries, and drives the timers from
 * Update. Starting a timer finds or pops an entry, fills it and stamps it with the current clock;
 * Update then walks the list from newest to oldest and lets the entries advance themselves. An
 * entry that finishes is only flagged and leaves the list on a following Update, while Stop takes
 * it out at once. Callbacks can change the list in the middle of a walk, so Update re-checks its
 * index and Stop searches again after a finish callback.
 */
#include "util/MirelTimerEvent.h"

#include <algorithm>

#include "util/IPredicate.h"
#include "util/ListExtensions.h"
#include "services/ClientCoreFace.h"
#include "util/MirelUtil.h"

namespace {

float Clock() { return ClientCoreFace::Get().RealtimeSinceStartup(); }

// Search predicates on the stack, so that a search allocates nothing.
class TimerEventStrPredicate : public IPredicate<MirelTimerEvent::Entry> {
 public:
  // Only a view: the caller's key must outlive the search.
  std::string_view Val;
  bool Invoke(const MirelTimerEvent::Entry& e) const override { return e->hashKey == Val; }
};

class TimerEventSceneObjectPredicate : public IPredicate<MirelTimerEvent::Entry> {
 public:
  engine::Object* Val = nullptr;
  // A null Val would match the entries without a live owner as well, so the search by object is
  // used only after the object was found live.
  bool Invoke(const MirelTimerEvent::Entry& e) const override { return e->uniqueObj.Get() == Val; }
};

// The timer list and its pool live until the process ends and are never
// destroyed: single instances released at exit stop their timers from their
// destructors, after function statics may already be gone.
std::unique_ptr<SimplePool<MirelTimerEventAttribute>>& PoolSlot() {
  // The heap slot stays for good, but the pool inside it can be swapped, which ClearVariables
  // relies on.
  static auto* pool = new std::unique_ptr<SimplePool<MirelTimerEventAttribute>>(
      std::make_unique<SimplePool<MirelTimerEventAttribute>>(50));
  return *pool;
}

}  // namespace

std::vector<MirelTimerEvent::Entry>& MirelTimerEvent::lstTimers() {
  static auto* timers = new std::vector<Entry>();
  return *timers;
}

SimplePool<MirelTimerEventAttribute>& MirelTimerEvent::TimerAttriPool() { return *PoolSlot(); }

MirelTimerEvent::Entry MirelTimerEvent::FindKey(std::string_view key) {
  TimerEventStrPredicate byKey;
  byKey.Val = key;
  return ListExtensions::FindPred(lstTimers(), byKey);
}

MirelTimerEvent::Entry MirelTimerEvent::KeyedEntry(std::string_view hashCode, engine::Object* checkObj) {
  if (Entry found = FindKey(hashCode)) return found;
  Entry e = TimerAttriPool().Pop();
  // Entries are pushed to the pool as they are, so this Reset is what drops the callbacks, owner
  // and parameters of the timer that used the entry before.
  e->Reset();
  if (checkObj) e->SetCheckValidObj(checkObj);
  e->hashKey = std::string(hashCode);
  lstTimers().push_back(e);
  return e;
}

MirelTimerEvent::Entry MirelTimerEvent::OneShot(engine::Object* owner) {
  Entry e = TimerAttriPool().Pop();
  e->Reset();
  // The owner is stored in two roles: uniqueObj lets Stop find the entry, the check object
  // silences its callbacks once the owner is destroyed.
  if (owner) {
    e->uniqueObj = owner;
    e->hasUniqueObj = true;
    e->SetCheckValidObj(owner);
  }
  e->hashKey = MirelUtil::GetGuidHashString();
  lstTimers().push_back(e);
  return e;
}

MirelTimerEvent::Entry MirelTimerEvent::Play(std::string_view hashCode, float startTime, float targetTime,
                                             UpdateEvent onUpdate, FinishEvent onFinish) {
  return Play(nullptr, hashCode, startTime, targetTime, std::move(onUpdate), std::move(onFinish));
}

MirelTimerEvent::Entry MirelTimerEvent::Play(engine::Object* checkInvalidObj, std::string_view hashCode, float startTime,
                                             float targetTime, UpdateEvent onUpdate, FinishEvent onFinish) {
  Entry e = KeyedEntry(hashCode, checkInvalidObj);
  e->Play(startTime, targetTime, std::move(onUpdate), std::move(onFinish), Clock());
  return e;
}

MirelTimerEvent::Entry MirelTimerEvent::PlayParam(std::string_view hashCode, float startTime, float targetTime,
                                                  UpdateEvent onUpdate, FinishReturn onFinish, ParamArray paramArray) {
  Entry e = KeyedEntry(hashCode, nullptr);
  // The FinishReturn argument selects the Play overload whose finish callback receives these
  // parameters.
  e->SetParams(std::move(paramArray));
  e->Play(startTime, targetTime, std::move(onUpdate), std::move(onFinish), Clock());
  return e;
}

std::string MirelTimerEvent::PlayOneShot(float startTime, float targetTime, UpdateEvent onUpdate, FinishEvent onFinish) {
  return PlayOneShot(nullptr, startTime, targetTime, std::move(onUpdate), std::move(onFinish));
}

std::string MirelTimerEvent::PlayOneShot(engine::Object* obj, float startTime, float targetTime, UpdateEvent onUpdate,
                                         FinishEvent onFinish) {
  Entry e = OneShot(obj);
  e->Play(startTime, targetTime, std::move(onUpdate), std::move(onFinish), Clock());
  // The generated key is the caller's handle for a later Stop, IsPlaying or Subscribe.
  return e->hashKey;
}

std::string MirelTimerEvent::PlayOneShotParam(float startTime, float targetTime, UpdateEvent onUpdate,
                                              FinishEvent onFinish, ParamArray paramArray) {
  return PlayOneShotParam(nullptr, startTime, targetTime, std::move(onUpdate), std::move(onFinish),
                          std::move(paramArray));
}

std::string MirelTimerEvent::PlayOneShotParam(engine::Object* obj, float startTime, float targetTime,
                                              UpdateEvent onUpdate, FinishEvent onFinish, ParamArray paramArray) {
  Entry e = OneShot(obj);
  e->SetParams(std::move(paramArray));
  e->Play(startTime, targetTime, std::move(onUpdate), std::move(onFinish), Clock());
  return e->hashKey;
}

void MirelTimerEvent::Register(std::string_view hashCode, float target_time, float start_time) {
  // Written as a negated comparison, so a NaN in either value is refused too.
  if (!(target_time > start_time)) return;
  Entry e = KeyedEntry(hashCode, nullptr);
  e->Register(start_time, target_time, Clock());
}

bool MirelTimerEvent::Subscribe(std::string_view hashCode, UpdateEvent::Handle onUpdate) {
  Entry e = FindKey(hashCode);
  if (!e) return false;
  e->Subscribe(std::move(onUpdate), nullptr);
  return true;
}

void MirelTimerEvent::Unsubscribe(std::string_view hashCode, const UpdateEvent::Handle& onUpdate) {
  if (Entry e = FindKey(hashCode)) e->Unsubscribe(onUpdate, nullptr);
}

void MirelTimerEvent::RemoveEntry(const Entry& e, bool toPool) {
  auto& list = lstTimers();
  // Looks for the entry itself, not its key. If a finish callback has already taken it out,
  // nothing happens here, and it does not reach the pool a second time.
  auto it = std::find(list.begin(), list.end(), e);
  if (it == list.end()) return;
  list.erase(it);
  if (toPool) TimerAttriPool().Push(e);
}

void MirelTimerEvent::Stop(std::string_view hashCode, bool bFinishEvent) {
  Entry e = FindKey(hashCode);
  if (!e) return;
  if (bFinishEvent) e->RunFinishEvent();
  RemoveEntry(e, true);
}

void MirelTimerEvent::Stop(engine::Object* obj, bool bFinishEvent) {
  engine::Ref<engine::Object> live(obj);
  if (live) {
    TimerEventSceneObjectPredicate byObject;
    byObject.Val = obj;
    for (;;) {
      // Searched afresh each round, because a finish callback may add or remove entries and would
      // invalidate a kept iterator.
      Entry e = ListExtensions::FindPred(lstTimers(), byObject);
      if (!e) break;
      if (bFinishEvent) e->RunFinishEvent();
      RemoveEntry(e, true);
    }
    return;
  }
  // An owner that is already gone: drop the one-shots whose owner was given
  // and has died, and nothing that never had an owner. Dropping every entry
  // without a live owner would take every keyed timer and every unowned
  // one-shot of the whole client with it, so one component that stops its
  // timers from its destruction would end the countdowns of every other
  // screen without their finish.
  std::vector<Entry> orphaned;
  // Collected first, since RemoveEntry erases from the very list this loop walks.
  for (const Entry& e : lstTimers())
    if (e->hasUniqueObj && !e->uniqueObj) orphaned.push_back(e);
  // Dropped, not pooled, as the pass over absent owners always did.
  for (const Entry& e : orphaned) RemoveEntry(e, false);
}

bool MirelTimerEvent::IsPlaying(std::string_view hashCode) { return FindKey(hashCode) != nullptr; }

void MirelTimerEvent::Update() {
  auto& list = lstTimers();
  // Walking backwards, an erase at i leaves the lower, unvisited entries in place: three entries
  // are visited as 2, 1, 0. A timer that a callback appends lands above i, as long as nothing was
  // removed, and waits for the next Update.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (i >= list.size()) continue;  // callbacks removed entries
    // A copy, not a reference: the callback may grow the list or drop this entry, and the copy
    // keeps it alive until its step is over.
    Entry e = list[i];
    if (e->IsRemove) {
      e->IsRemove = false;
      TimerAttriPool().Push(e);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    e->UpdateTime(Clock());
  }
}

void MirelTimerEvent::Clear() {
  // The list is emptied before the first entry reaches the pool, so no entry is both listed and
  // free for reuse.
  auto entries = std::move(lstTimers());
  lstTimers().clear();
  for (auto& e : entries) TimerAttriPool().Push(e);
}

void MirelTimerEvent::ClearVariables() {
  // Entries that callers still hold live on through their shared_ptr, but Update no longer reaches
  // them.
  lstTimers().clear();
  PoolSlot() = std::make_unique<SimplePool<MirelTimerEventAttribute>>(50);
}
