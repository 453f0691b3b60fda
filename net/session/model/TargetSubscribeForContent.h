#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "net/session/model/ITargetSubscribForContent.h"

namespace Core::DataObserver {

// The subscription of one target class. TargetSubscribeForContent<> owns the
// target object; TargetSubscribeForContent<T> adds the typed OnUpdate event
// that views and the listener join:
//
//   auto sub = std::make_unique<TargetSubscribeForContent<TargetServant>>();
//   sub->OnUpdate().Add([](TargetServant& t) { ... });
//   sub->ForceUpdate();   // every callback, in subscription order
template <class... T>
class TargetSubscribeForContent;

template <>
class TargetSubscribeForContent<> : public ITargetSubscribForContent {
 public:
  explicit TargetSubscribeForContent(std::unique_ptr<ITarget<>> target) : target_(std::move(target)) {}

  ITarget<>* Target() const override { return target_.get(); }
  void ForceUpdate() override {}
  void Dispose() override {}

 private:
  std::unique_ptr<ITarget<>> target_;
};

template <class T>
class TargetSubscribeForContent<T> : public TargetSubscribeForContent<> {
 public:
  TargetSubscribeForContent() : TargetSubscribeForContent(std::make_unique<T>()) {}

  // The target object as a T; null when absent.
  T* TypedTarget() const { return typed_; }
  engine::Event<T&>& OnUpdate() { return onUpdate_; }

  // Drops every callback, views' and the listener's alike.
  void Dispose() override { onUpdate_.Clear(); }

  // Calls the callbacks present when it starts, in subscription order. A
  // throwing callback is logged and the others still run.
  void ForceUpdate() override {
    if (!typed_) {
      engine::Log::Error("DataObserver", "Target 데이터가 없는 이벤트 실행 입니다.");
      return;
    }
    onUpdate_.Invoke(*typed_);
  }

 private:
  explicit TargetSubscribeForContent(std::unique_ptr<T> target)
      : TargetSubscribeForContent<>(std::unique_ptr<ITarget<>>(target.get())), typed_(target.release()) {}

  T* typed_;
  engine::Event<T&> onUpdate_;
};

}  // namespace Core::DataObserver
