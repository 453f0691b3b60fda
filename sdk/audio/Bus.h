#pragma once

#include <string>

namespace sdk::audio {

// A mixer bus ("bus:/bgm/music"). A bus is heard while it and every bus
// above it are unmuted with volume above 0.
class Bus {
 public:
  explicit Bus(std::string path) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }
  bool isValid() const { return true; }
  float volume() const { return volume_; }
  // Clamped to >= 0.
  void setVolume(float volume) { volume_ = volume < 0 ? 0 : volume; }
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  // Heard by itself (not counting the buses above).
  bool OpenOnItsOwn() const { return !mute_ && volume_ > 0.0f; }

 private:
  std::string path_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool paused_ = false;
};

}  // namespace sdk::audio
