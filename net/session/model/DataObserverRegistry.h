#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "net/session/model/IListener.h"
#include "net/session/model/ISource.h"
#include "net/session/model/ITarget.h"
#include "net/session/model/TargetSubscribeForContent.h"
#include "net/session/model/Updater.h"
#include "util/TypeName.h"

namespace Core::DataObserver {

// The list of the classes that take part in the data observer: sources,
// targets and listeners, each by its full class name, in order. It is built
// in code, one Add per class, so nothing is ever chosen by a name read from
// data:
//
//   auto registry = std::make_shared<DataObserverRegistry>();
//   registry->AddSource<Data::Servant::SourceServantList>()
//       .AddTarget<Data::Servant::TargetServant>()
//       .AddListener<Data::Servant::ListenerServant>();
//   DataObserverRegistry::Install(registry);
//
// The order of AddTarget decides the order in which targets are updated; the
// order of a target's ITarget<S1, S2, ...> list decides the order of its own
// updates. Install makes the registry what the observer's next Reset loads
// (the "DataObserverRegistry" resource); until one is installed the
// observer has no registrations.
class DataObserverRegistry {
 public:
  struct TargetEntry {
    std::string name;
    std::unique_ptr<ITargetSubscribForContent> (*makeSubscription)();
    // One (consumed source's full name, updater) per ITarget<S>, in the
    // target's declaration order, bound to the subscription's target.
    std::vector<std::pair<std::string, Updater>> (*makeUpdaters)(ITargetSubscribForContent& subscription);
  };

  struct ListenerEntry {
    std::string name;
    std::string targetName;
    std::unique_ptr<IListener<>> (*makeListener)();
    // Adds the listener's OnUpdate to the subscription of its target.
    void (*attach)(IListener<>& listener, ITargetSubscribForContent& subscription);
  };

  template <class S>
  DataObserverRegistry& AddSource() {
    static_assert(std::is_base_of_v<ISource, S>, "a source class implements ISource");
    AddSourceName(TypeName<S>::Full());
    return *this;
  }

  template <class T>
  DataObserverRegistry& AddTarget() {
    static_assert(std::is_base_of_v<ITarget<>, T>, "a target class implements ITarget");
    static_assert(std::is_default_constructible_v<T>, "the observer makes targets with their default construction");
    AddTargetEntry(TargetEntry{TypeName<T>::Full(), &MakeSubscription<T>, &MakeUpdaters<T>});
    return *this;
  }

  template <class L>
  DataObserverRegistry& AddListener() {
    using T = typename L::ListenedTarget;
    static_assert(std::is_base_of_v<IListener<T>, L>, "a listener class implements IListener<T>");
    static_assert(std::is_default_constructible_v<L>, "the observer makes listeners with their default construction");
    AddListenerEntry(ListenerEntry{TypeName<L>::Full(), TypeName<T>::Full(), &MakeListener<L>, &Attach<L, T>});
    return *this;
  }

  const std::vector<std::string>& sourceTypes() const { return sources_; }
  std::vector<std::string> targetTypes() const;
  std::vector<std::string> listenerTypes() const;
  const std::vector<TargetEntry>& targets() const { return targets_; }
  const std::vector<ListenerEntry>& listeners() const { return listeners_; }

  // The registry that the observer loads; none (the default) reads as a
  // missing resource.
  static void Install(std::shared_ptr<const DataObserverRegistry> registry);
  static std::shared_ptr<const DataObserverRegistry> Load();

 private:
  void AddSourceName(const std::string& name);
  void AddTargetEntry(TargetEntry entry);
  void AddListenerEntry(ListenerEntry entry);

  template <class T>
  static std::unique_ptr<ITargetSubscribForContent> MakeSubscription() {
    return std::make_unique<TargetSubscribeForContent<T>>();
  }

  template <class T>
  static std::vector<std::pair<std::string, Updater>> MakeUpdaters(ITargetSubscribForContent& subscription) {
    std::vector<std::pair<std::string, Updater>> out;
    auto* typed = dynamic_cast<TargetSubscribeForContent<T>*>(&subscription);
    T* target = typed ? typed->TypedTarget() : nullptr;
    if (!target) return out;
    if constexpr (requires { typename T::ConsumedSources; }) {
      AppendUpdaters(out, *target, static_cast<typename T::ConsumedSources*>(nullptr));
    }
    return out;
  }

  template <class T, class... S>
  static void AppendUpdaters(std::vector<std::pair<std::string, Updater>>& out, T& target, std::tuple<S...>*) {
    (AppendUpdater<T, S>(out, target), ...);
  }

  template <class T, class S>
  static void AppendUpdater(std::vector<std::pair<std::string, Updater>>& out, T& target) {
    ITarget<S>* consumer = &target;
    Updater updater;
    updater.TargetTypeFullName = TypeName<T>::Full();
    updater.SetTargetUpdate<S>([consumer](S& source) { consumer->OnUpdate(source); });
    out.emplace_back(TypeName<S>::Full(), std::move(updater));
  }

  template <class L>
  static std::unique_ptr<IListener<>> MakeListener() {
    return std::make_unique<L>();
  }

  template <class L, class T>
  static void Attach(IListener<>& listener, ITargetSubscribForContent& subscription) {
    auto* typedListener = dynamic_cast<L*>(&listener);
    auto* typedSubscription = dynamic_cast<TargetSubscribeForContent<T>*>(&subscription);
    if (!typedListener || !typedSubscription) return;
    IListener<T>* reacting = typedListener;
    typedSubscription->OnUpdate().Add([reacting](T& target) { reacting->OnUpdate(target); });
  }

  std::vector<std::string> sources_;
  std::vector<TargetEntry> targets_;
  std::vector<ListenerEntry> listeners_;
};

}  // namespace Core::DataObserver
