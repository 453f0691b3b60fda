#pragma once

namespace Core::DataObserver {

// IListener<> marks a listener class: a permanent reaction object that the
// observer creates at registration and disposes at the next reset.
// IListener<T> is implemented for the one target class T it reacts to; its
// OnUpdate is the first callback of T's subscription.
template <class... T>
class IListener;

template <>
class IListener<> {
 public:
  virtual ~IListener() = default;
  virtual void Dispose() {}
};

template <class T>
class IListener<T> : public IListener<> {
 public:
  using ListenedTarget = T;
  virtual void OnUpdate(T& target) = 0;
};

}  // namespace Core::DataObserver
