#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "util/Singleton.h"

// The stack of back actions: the back key (the input layer's close-UI
// action) runs the newest registered action. Screens push an action when
// they open and take it away when they close; when the stack runs one, the
// key press is used up, otherwise the input layer goes on with its own
// fallbacks.
//
// An entry belongs either to an owner component (found and removed by
// owner; dropped once the owner is destroyed) or to a non-zero id. Stack
// order alone decides what runs; the priority is kept with the entry only.
// Main thread only.
class MirelBackEventManager : public Singleton<MirelBackEventManager> {
 public:
  struct BackEventData {
    BackEventData(std::function<void()> eventAction, engine::Component* key, std::int32_t eventPriority = 0,
                  std::int64_t id = 0);

    std::function<void()> onEvent;
    engine::Ref<engine::Component> monoKey;
    bool hasOwner = false;
    std::int64_t eventId = 0;
    std::int32_t priority = 0;

    // An owner was given and has been destroyed since.
    bool IsOwnerGone() const { return hasOwner && !monoKey; }
  };

  // Replaces the owner's entry and puts the new one on top. Nothing for an
  // absent action or an absent or destroyed owner.
  void RegisterBackEvent(std::function<void()> onEvent, engine::Component* owner, std::int32_t priority = 0);
  // The same for an owner-less entry keyed by a non-zero id.
  void RegisterBackEvent(std::function<void()> onEvent, std::int64_t eventId, std::int32_t priority = 0);
  // Removes the topmost entry of the owner (one at most), keeping the order.
  void RemoveBackEventByOwner(engine::Component* owner);
  void RemoveBackEventByEventId(std::int64_t eventId);
  bool HasBackEventByOwner(engine::Component* owner);
  bool HasBackEventByEventId(std::int32_t eventId);
  // Drops every entry whose owner has been destroyed.
  void CleanupInvalidEvents();
  bool HasBackEvent();
  // Runs the newest valid entry; false when none ran (or one is running).
  bool ExecuteBackEvent();
  void ClearAllBackEvents();

  int Count() const { return static_cast<int>(_backEventStack.size()); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Bottom first, top last.
  std::vector<BackEventData> _backEventStack;
  bool _isProcessing = false;
};
