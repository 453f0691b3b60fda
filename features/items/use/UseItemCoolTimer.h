#pragma once

#include <functional>
#include <string>
#include <vector>

// A cool-time timer of one item type on the client's frame timers: it
// counts from its start to its target time in real seconds, tells its
// update listeners each step and its finish listeners at the end (who are
// then dropped). Stopping or destroying it ends it without the finish.
// Main thread only.
class UseItemCoolTimer {
 public:
  using OnUpdate = std::function<void(float currentTime, float targetTime)>;
  using OnFinish = std::function<void()>;

  explicit UseItemCoolTimer(std::string itemType);
  ~UseItemCoolTimer();
  UseItemCoolTimer(const UseItemCoolTimer&) = delete;
  UseItemCoolTimer& operator=(const UseItemCoolTimer&) = delete;

  const std::string& ItemType() const { return itemType_; }
  const std::string& HashCode() const { return hashCode_; }
  float startTime() const { return startTime_; }
  float targetTime() const { return targetTime_; }
  float Cooltime() const { return targetTime_ - startTime_; }
  // 1 at the start, 0 at the end; 0 without a target.
  float Fill() const { return targetTime_ > 0.0f ? 1.0f - startTime_ / targetTime_ : 0.0f; }
  // Timers of the same item type are equal.
  bool Equals(const UseItemCoolTimer& other) const { return itemType_ == other.itemType_; }

  void ResetTimer(float starttime, float targettime);
  void SetTimerEvent(OnUpdate onUpdate, OnFinish onFinish);
  void PlayCoolTime();
  void StopTimer();

 private:
  void Update(float current, float target);
  void Finish();

  std::string itemType_;
  std::string hashCode_;
  float startTime_ = 0.0f;
  float targetTime_ = 0.0f;
  std::vector<OnUpdate> onUpdate_;
  std::vector<OnFinish> onFinish_;
};
