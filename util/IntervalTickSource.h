#pragma once

#include <functional>
#include <memory>

// A periodic tick on scaled game time, delivered on the main thread inside
// the engine's frame: the first tick one frame after subscribing, then one
// after every second of scaled time (time scale 0 stops it). The handle
// stops the ticks when disposed or destroyed; subscriptions do not survive
// an engine reset.
class IntervalTickSource {
 public:
  class Subscription {
   public:
    ~Subscription() { Dispose(); }
    void Dispose();
    bool IsActive() const;

   private:
    friend class IntervalTickSource;
    explicit Subscription(int id) : id_(id) {}
    int id_;
  };

  // onTick gets the tick number 0, 1, 2, ...
  static std::unique_ptr<Subscription> EverySecond(std::function<void(long)> onTick);
  static int ActiveCount();
};
