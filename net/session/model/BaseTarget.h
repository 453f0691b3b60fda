#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "net/session/model/DataObserver.h"

namespace Core::DataObserver {

// Static access to the target class T (T itself, which also implements
// ITarget<...>): its current object and the subscriptions of views.
//
//   token_ = TargetServant::Subscribe([this](TargetServant& t) { Draw(t); }, true);
//   ...
//   TargetServant::Unsubscribe(token_);
//
// Views subscribe with execute_on_update true when they open, so that they
// draw the current state at once, and unsubscribe when they close. Every
// subscription ends with the observer's next Reset.
template <class T>
class BaseTarget {
 public:
  // The current target object; null when T is not registered.
  static T* Get() { return DataObserver::GetTargetData<T>(); }

  template <class F>
  static engine::EventToken Subscribe(F&& on_update, bool execute_on_update) {
    return DataObserver::SubscribeTargetUpdate<T>(std::forward<F>(on_update), execute_on_update);
  }
  template <class C, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void Subscribe(C* object, Method method, bool execute_on_update) {
    DataObserver::SubscribeTargetUpdate<T>(object, method, execute_on_update);
  }

  static bool Unsubscribe(engine::EventToken token) { return DataObserver::UnsubscribeTargetUpdate<T>(token); }
  template <class C, class Method>
    requires std::is_member_function_pointer_v<Method>
  static bool Unsubscribe(C* object, Method method) {
    return DataObserver::UnsubscribeTargetUpdate<T>(object, method);
  }
};

}  // namespace Core::DataObserver
