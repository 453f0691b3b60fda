/*
 * Play only stores the path and raises a flag; the next Update clears the flag and starts playing
 * if the path is a regular file.
 */
#include "engine/video/GifPlayer.h"

#include <filesystem>
#include <system_error>

namespace engine {

void GifPlayer::Play(const std::string& path) {
  Stop();
  path_ = path;
  loading_ = true;
}

void GifPlayer::Stop() {
  loading_ = false;
  playing_ = false;
}

void GifPlayer::Update() {
  if (!loading_) return;
  loading_ = false;
  std::error_code ec;
  if (path_.empty() || !std::filesystem::is_regular_file(path_, ec)) return;
  hasFrames_ = true;
  playing_ = true;
}

}  // namespace engine
