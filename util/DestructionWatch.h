#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

// Signals once when a watched engine object is gone, then completes. The
// check runs at the start of each frame, so the signal comes in the frame
// after the destroy phase that removed the object; watching a missing object
// signals and completes at once. Dropping or disposing the handle ends the
// watch without a signal. Main thread only; watches end with an engine
// reset.
class DestructionWatch {
 public:
  class Handle {
   public:
    ~Handle() { Dispose(); }
    void Dispose();
    bool IsActive() const;

   private:
    friend class DestructionWatch;
    explicit Handle(int id) : id_(id) {}
    int id_;
  };

  static std::unique_ptr<Handle> Watch(engine::Object* obj, std::function<void()> onSignal,
                                       std::function<void()> onCompleted);
  static int ActiveCount();
};
