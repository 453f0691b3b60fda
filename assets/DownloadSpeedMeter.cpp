/*
 * Turns a running byte count into a smoothed speed and remaining time. The first call only records
 * a starting point; later ones take a sample once the interval has passed, and the remaining time
 * uses the speed just refreshed.
 */
#include "assets/DownloadSpeedMeter.h"

#include <algorithm>

void DownloadSpeedMeter::Update(double now, std::int64_t bytes, std::int64_t totalBytes) {
  if (!hasSpeedUpdate_ || now - lastSpeedTime_ >= SPEED_UPDATE_INTERVAL) {
    if (hasSpeedUpdate_) {
      const double elapsed = now - lastSpeedTime_;
      float sample = elapsed > 0.0 ? static_cast<float>(static_cast<double>(bytes - lastSpeedBytes_) / elapsed) : 0.0f;
      if (sample > MAX_SPEED) sample = speed_;
      samples_[writeIndex_] = sample;
      writeIndex_ = (writeIndex_ + 1) % SPEED_SAMPLE_COUNT;
      if (writeIndex_ == 0) full_ = true;
      written_ = std::min(written_ + 1, SPEED_SAMPLE_COUNT);
      const int n = full_ ? SPEED_SAMPLE_COUNT : written_;
      float sum = 0.0f;
      for (int i = 0; i < n; ++i) sum += samples_[i];
      const float average = n > 0 ? sum / static_cast<float>(n) : 0.0f;
      // From 1000 with a mean of 2000 this gives 2000 * 0.15 + 1000 * 0.85 = 1150; from 0 the mean
      // is taken whole.
      const float next =
          speed_ == 0.0f ? average : average * (1.0f - SPEED_SMOOTHING_WEIGHT) + speed_ * SPEED_SMOOTHING_WEIGHT;
      speed_ = std::clamp(next, 0.0f, MAX_SPEED);
    }
    hasSpeedUpdate_ = true;
    lastSpeedTime_ = now;
    lastSpeedBytes_ = bytes;
  }
  if (!hasEtaUpdate_ || now - lastEtaTime_ >= ETA_UPDATE_INTERVAL) {
    // At a speed of 1 or less the last remaining time stays, which also keeps the divisor away
    // from zero.
    if (speed_ > 1.0f) {
      const float raw = static_cast<float>(static_cast<double>(totalBytes - bytes) / speed_);
      const float next =
          (eta_ == 0.0f || !hasEtaUpdate_) ? raw : eta_ * ETA_SMOOTHING_WEIGHT + raw * (1.0f - ETA_SMOOTHING_WEIGHT);
      eta_ = std::clamp(next, 0.0f, MAX_ETA);
    }
    hasEtaUpdate_ = true;
    lastEtaTime_ = now;
  }
}
