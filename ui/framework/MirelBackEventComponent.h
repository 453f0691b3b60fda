#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Registers a back action with the back-key stack while its object is
// enabled, so that a template can declare what the back key does. The action
// is the component's back event: the listeners set on the template (kept for
// the component's life) and those added in code through SetBackEvent.
class MirelBackEventComponent : public engine::Behaviour {
 public:
  std::int32_t Priority() const { return _priority; }
  void SetPriority(std::int32_t value) { _priority = value; }
  bool IsRegistered() const { return _isRegistered; }

  // A listener the template carries; SetBackEvent never removes these.
  void AddPersistentListener(std::function<void()> listener);
  // Replaces the listeners added in code by `onBackEvent` (none: removes them).
  void SetBackEvent(std::function<void()> onBackEvent);
  // Registers with the manager when the event has any listener at all.
  void RegisterBackEvent(std::function<void()> onBackEvent = nullptr);
  void UnregisterBackEvent();

  // Runs every listener, the template's first.
  void InvokeBackEvent();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::int32_t _priority = 0;
  std::vector<std::function<void()>> _persistentListeners;
  engine::Event<> _runtimeListeners;
  bool _isRegistered = false;
};
