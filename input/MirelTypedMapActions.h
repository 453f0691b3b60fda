#pragma once

#include <cstddef>

#include "input/MirelInputMapActions.h"

// A map's accessor with its typed receivers: `Receiver` has one operation
// per action of the map, in action order (its static Operations()).
template <class Receiver>
class MirelTypedMapActions : public MirelInputMapActions {
 public:
  MirelTypedMapActions(MirelInputActionMaps& wrapper, int map) : MirelInputMapActions(wrapper, map) {}

  using MirelInputMapActions::AddCallbacks;
  using MirelInputMapActions::RemoveCallbacks;
  using MirelInputMapActions::SetCallbacks;
  // Nothing for none or one already there; else each operation subscribed
  // to its action's started, performed and cancelled notices, in action
  // order.
  void AddCallbacks(Receiver* instance) const { AddReceiver(instance, Forward(instance)); }
  void RemoveCallbacks(Receiver* instance) const { RemoveReceiver(instance); }
  // Every receiver removed, then this one added (none: all removed).
  void SetCallbacks(Receiver* instance) const { SetReceiver(instance, instance ? Forward(instance) : Call()); }

 private:
  static Call Forward(Receiver* instance) {
    return [instance](std::size_t action, const Context& context) {
      (instance->*Receiver::Operations().at(action))(context);
    };
  }
};
