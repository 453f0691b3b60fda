/*
 * Keeps back actions in a vector used as a stack, where the last element is the one a back press
 * runs. Registering first removes the entry with the same owner or id, then pushes, so a repeated
 * registration moves to the top. The two kinds of entry are told apart by hasOwner and never match
 * each other's lookups. Entries of destroyed owners stay until a query or ExecuteBackEvent sweeps
 * them out.
 */
#include "ui/framework/MirelBackEventManager.h"

#include <algorithm>

// hasOwner is fixed here because monoKey reads as empty once the owner is destroyed; without the
// flag such an entry would look like an id entry.
MirelBackEventManager::BackEventData::BackEventData(std::function<void()> eventAction, engine::Component* key,
                                                    std::int32_t eventPriority, std::int64_t id)
    : onEvent(std::move(eventAction)), monoKey(key), hasOwner(key != nullptr), eventId(id), priority(eventPriority) {}

void MirelBackEventManager::Awake() { _backEventStack.clear(); }

void MirelBackEventManager::OnDestroy() {
  _backEventStack.clear();
  Singleton<MirelBackEventManager>::OnDestroy();
}

void MirelBackEventManager::RegisterBackEvent(std::function<void()> onEvent, engine::Component* owner,
                                              std::int32_t priority) {
  if (!onEvent || !owner || !owner->IsAlive() || owner->IsDestroying()) return;
  // Removing before pushing keeps at most one entry per owner, which is why the removal below may
  // stop at its first match.
  RemoveBackEventByOwner(owner);
  _backEventStack.emplace_back(std::move(onEvent), owner, priority, 0);
}

void MirelBackEventManager::RegisterBackEvent(std::function<void()> onEvent, std::int64_t eventId,
                                                  std::int32_t priority) {
  if (!onEvent || eventId == 0) return;
  RemoveBackEventByEventId(eventId);
  _backEventStack.emplace_back(std::move(onEvent), nullptr, priority, eventId);
}

void MirelBackEventManager::RemoveBackEventByOwner(engine::Component* owner) {
  if (!owner || !owner->IsAlive() || _backEventStack.empty()) return;
  for (auto it = _backEventStack.rbegin(); it != _backEventStack.rend(); ++it) {
    if (it->hasOwner && it->monoKey.Get() == owner) {
      // A reverse iterator's base() points one element past the one it denotes, so stepping on
      // first gives the forward iterator of the match itself.
      _backEventStack.erase(std::next(it).base());
      return;
    }
  }
}

void MirelBackEventManager::RemoveBackEventByEventId(std::int64_t eventId) {
  if (eventId == 0 || _backEventStack.empty()) return;
  for (auto it = _backEventStack.rbegin(); it != _backEventStack.rend(); ++it) {
    if (!it->hasOwner && it->eventId == eventId) {
      _backEventStack.erase(std::next(it).base());
      return;
    }
  }
}

bool MirelBackEventManager::HasBackEventByOwner(engine::Component* owner) {
  if (!owner) return false;
  CleanupInvalidEvents();
  return std::any_of(_backEventStack.begin(), _backEventStack.end(),
                     [&](const BackEventData& e) { return e.hasOwner && e.monoKey.Get() == owner; });
}

bool MirelBackEventManager::HasBackEventByEventId(std::int32_t eventId) {
  if (eventId == 0) return false;
  CleanupInvalidEvents();
  const std::int64_t wide = eventId;
  return std::any_of(_backEventStack.begin(), _backEventStack.end(),
                     [&](const BackEventData& e) { return !e.hasOwner && e.eventId == wide; });
}

void MirelBackEventManager::CleanupInvalidEvents() {
  std::erase_if(_backEventStack, [](const BackEventData& e) { return e.IsOwnerGone(); });
}

bool MirelBackEventManager::HasBackEvent() {
  CleanupInvalidEvents();
  return !_backEventStack.empty();
}

bool MirelBackEventManager::ExecuteBackEvent() {
  // A nested call from inside a running action stops here, so one press never runs two entries.
  if (_isProcessing || _backEventStack.empty()) return false;
  _isProcessing = true;
  CleanupInvalidEvents();
  if (_backEventStack.empty()) {
    _isProcessing = false;
    return false;
  }
  // The entry leaves the stack before its action runs, so the action can register, remove or clear
  // entries without touching the one in progress. It is used up: to answer another press it must
  // be registered again.
  BackEventData top = std::move(_backEventStack.back());
  _backEventStack.pop_back();
  if (top.onEvent) {
    // The destructor resets the flag even when the action throws; a flag left set would block
    // every later back press.
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{_isProcessing};
    top.onEvent();
  }
  _isProcessing = false;
  return true;
}

void MirelBackEventManager::ClearAllBackEvents() { _backEventStack.clear(); }
