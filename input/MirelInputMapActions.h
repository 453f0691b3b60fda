#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"

class MirelInputActionMaps;

// One map of the action maps: the map, its actions by name or place, and
// its receivers. A light accessor that only refers back to the wrapper;
// each map's own accessor adds its typed receivers and an action per
// property. Main thread only.
class MirelInputMapActions {
 public:
  using Context = engine::InputAction::CallbackContext;
  // A receiver of the map's action notices by the action's name: started,
  // performed and cancelled alike.
  class IActions {
   public:
    virtual ~IActions() = default;
    virtual void OnAction(const std::string& actionName, const Context& context) = 0;
  };

  MirelInputMapActions(MirelInputActionMaps& wrapper, int map) : wrapper_(&wrapper), map_(map) {}

  engine::InputActionMap* Get() const;
  operator engine::InputActionMap*() const { return Get(); }
  engine::InputAction* operator[](std::string_view actionName) const;
  // Without a map (the wrapper disposed) nothing switches and the map is
  // never enabled.
  void Enable() const;
  void Disable() const;
  bool enabled() const;

  // Nothing for none or one already there; else subscribed to every action
  // of the map, in action order, for started, performed and cancelled.
  void AddCallbacks(IActions* instance) const;
  void AddCallbacks(std::nullptr_t) const {}
  void RemoveCallbacks(IActions* instance) const { RemoveReceiver(instance); }
  void RemoveCallbacks(std::nullptr_t) const {}
  // Every receiver removed, then this one added (none: all removed).
  void SetCallbacks(IActions* instance) const;
  void SetCallbacks(std::nullptr_t) const { SetReceiver(nullptr, Call()); }

 protected:
  // Told of a notice of the map's action at this place in action order.
  using Call = std::function<void(std::size_t action, const Context& context)>;
  // The action at this place in the map's action order.
  engine::InputAction* Action(std::size_t index) const;
  void AddReceiver(const void* instance, Call call) const;
  void RemoveReceiver(const void* instance) const;
  void SetReceiver(const void* instance, Call call) const;

 private:
  MirelInputActionMaps* wrapper_;
  int map_;
};
