#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// Plays an animated GIF file. Nothing is decoded; the player's state is
// real: Play of an existing local file plays from the next frame on (its
// frames are then held) until Stop; any other file plays nothing.
// ClearFrames drops the held frames.
class GifPlayer : public Behaviour {
 public:
  void Play(const std::string& path);
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool HasFrames() const { return hasFrames_; }
  const std::string& path() const { return path_; }
  void ClearFrames() { hasFrames_ = false; }

 protected:
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  std::string path_;
  bool loading_ = false;
  bool playing_ = false;
  bool hasFrames_ = false;
};

}  // namespace engine
