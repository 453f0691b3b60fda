#pragma once

#include <array>
#include <cstdint>

// The smoothed speed and remaining time of the in-game download: speed
// samples at most once a second into a ring of 10, their mean blended into
// the previous speed (weight 0.85), and the remaining time blended into the
// previous one (weight 0.9) at most once a second, so the texts on screen do
// not jump. Times are real seconds since start-up.
class DownloadSpeedMeter {
 public:
  static constexpr int SPEED_SAMPLE_COUNT = 10;
  static constexpr double SPEED_UPDATE_INTERVAL = 1.0;
  static constexpr double ETA_UPDATE_INTERVAL = 1.0;
  static constexpr float SPEED_SMOOTHING_WEIGHT = 0.85f;
  static constexpr float ETA_SMOOTHING_WEIGHT = 0.9f;
  static constexpr float MAX_SPEED = 104857600.0f;  // 100 MiB/s
  static constexpr float MAX_ETA = 86400.0f;

  void Reset() { *this = DownloadSpeedMeter{}; }
  // One progress frame: `bytes` done so far out of `totalBytes`.
  void Update(double now, std::int64_t bytes, std::int64_t totalBytes);

  float speed() const { return speed_; }
  float eta() const { return eta_; }

 private:
  float speed_ = 0.0f;
  float eta_ = 0.0f;
  bool hasSpeedUpdate_ = false;
  double lastSpeedTime_ = 0.0;
  std::int64_t lastSpeedBytes_ = 0;
  bool hasEtaUpdate_ = false;
  double lastEtaTime_ = 0.0;
  std::array<float, SPEED_SAMPLE_COUNT> samples_{};
  int writeIndex_ = 0;
  int written_ = 0;
  bool full_ = false;
};
