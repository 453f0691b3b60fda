#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Guard.h"
#include "net/session/model/ISource.h"
#include "net/session/model/ITargetSubscribForContent.h"
#include "net/session/model/TargetSubscribeForContent.h"
#include "util/TypeName.h"

namespace Core::DataObserver {

// Carries server data from the code that receives it to the client models
// that views read. Receivers fill source objects and run an update pass;
// every registered target that consumes one of the sources folds it in, and
// each touched target then notifies its listener and its views once, in
// first-touched order. The classes that take part come from the installed
// DataObserverRegistry; Reset (the first use, and the play scene's unload)
// rebuilds targets, subscriptions and listeners from it, while source
// objects live for the run.
//
// Everything is static and main-thread only. Passes may nest (a pass started
// from a callback keeps its own touched list); a Reset asked for during a
// pass runs when the outermost pass has finished. An updater or callback that
// throws is logged and the pass goes on, so every visited source is still
// reset and every touched target still notified.
class DataObserver {
 public:
  // The one object of source class M, made on first use.
  template <class M>
  static M& GetOrCreate() {
    if (auto* found = dynamic_cast<M*>(FindSource(TypeName<M>::Full()))) return *found;
    auto made = std::make_unique<M>();
    M& ref = *made;
    StoreSource(TypeName<M>::Full(), std::move(made));
    return ref;
  }

  template <class M>
  static M* GetSource() {
    return dynamic_cast<M*>(FindSource(TypeName<M>::Full()));
  }

  static ITargetSubscribForContent* GetTargetSubscribeForContent(std::string_view target_type_full_name);

  template <class M>
  static TargetSubscribeForContent<M>* GetTargetSubscribeForContent() {
    return dynamic_cast<TargetSubscribeForContent<M>*>(GetTargetSubscribeForContent(TypeName<M>::Full()));
  }

  // Null when M is not a registered target.
  template <class M>
  static M* GetTargetData() {
    auto* subscription = GetTargetSubscribeForContent<M>();
    return subscription ? subscription->TypedTarget() : nullptr;
  }

  // Adds the callback to M's subscription and, with execute_on_update, calls
  // that callback alone once with the current target. Nothing (an empty
  // token, no call) when M is not registered or the callback is empty.
  template <class M, class F>
  static engine::EventToken SubscribeTargetUpdate(F&& on_update, bool execute_on_update) {
    auto* subscription = GetTargetSubscribeForContent<M>();
    if (!subscription || IsEmptyCallback(on_update)) return {};
    std::function<void(M&)> callback(std::forward<F>(on_update));
    engine::EventToken token = subscription->OnUpdate().Add(callback);
    if (execute_on_update) CallOnce(*subscription, callback);
    return token;
  }

  // The same for a member function; such a subscription on an engine object
  // is skipped once the object is destroyed.
  template <class M, class C, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void SubscribeTargetUpdate(C* object, Method method, bool execute_on_update) {
    auto* subscription = GetTargetSubscribeForContent<M>();
    if (!subscription || !object) return;
    subscription->OnUpdate().Add(object, method);
    if (execute_on_update) CallOnce(*subscription, [object, method](M& target) { (object->*method)(target); });
  }

  // Removes the latest identical subscription; false when M is not
  // registered or nothing matched.
  template <class M>
  static bool UnsubscribeTargetUpdate(engine::EventToken token) {
    auto* subscription = GetTargetSubscribeForContent<M>();
    return subscription && subscription->OnUpdate().Remove(token);
  }

  template <class M, class C, class Method>
    requires std::is_member_function_pointer_v<Method>
  static bool UnsubscribeTargetUpdate(C* object, Method method) {
    auto* subscription = GetTargetSubscribeForContent<M>();
    return subscription && subscription->OnUpdate().Remove(object, method);
  }

  // One update pass over one source, or over several in the given order;
  // absent (null) sources are left out, and with none present nothing runs.
  static void UpdateSource(ISource& source);
  static void UpdateSources(std::span<ISource* const> sources);
  static void UpdateSources(std::initializer_list<ISource*> sources);

  // Drops every registration and rebuilds it from the installed registry.
  static void Reset();

 private:
  static ISource* FindSource(const std::string& name);
  static void StoreSource(const std::string& name, std::unique_ptr<ISource> source);

  template <class F>
  static bool IsEmptyCallback(const F& f) {
    if constexpr (std::is_pointer_v<F> || requires { static_cast<bool>(f); }) {
      return !static_cast<bool>(f);
    } else {
      return false;
    }
  }

  template <class M, class F>
  static void CallOnce(TargetSubscribeForContent<M>& subscription, const F& callback) {
    M* target = subscription.TypedTarget();
    if (!target) return;
    engine::Guard::Run("data observer callback", nullptr, [&] { callback(*target); });
  }
};

}  // namespace Core::DataObserver
