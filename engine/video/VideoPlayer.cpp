/*
 * Keeps the state and clock of a video player, moving it forward in Update. Play on an unprepared
 * source only notes the wish to play and asks for preparation; the next Update checks the file,
 * reports the outcome and then starts if that wish still stands. Later updates advance the time
 * and handle the clip's end.
 */
#include "engine/video/VideoPlayer.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Time.h"

namespace engine {
namespace {

bool LocalFile(const std::string& url) {
  std::string path = url;
  if (path.rfind("file://", 0) == 0) path = path.substr(7);
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void VideoPlayer::SetUrl(std::string url) {
  Stop();
  url_ = std::move(url);
  prepared_ = false;
  preparing_ = false;
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
}

void VideoPlayer::Play() {
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  playing_ = true;
  paused_ = false;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

// The source stays prepared, so a later Play starts at once from 0. A preparation under way still
// completes, but no longer leads to playing.
void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  playWhenPrepared_ = false;
  time_ = 0.0;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && !url_.empty()) Play();
}

void VideoPlayer::Update() {
  if (preparing_) {
    preparing_ = false;
    if (!LocalFile(url_)) {
      playWhenPrepared_ = false;
      errorReceived.Invoke(this, "cannot open " + url_);
      return;
    }
    // Set before the event, so a handler that calls Play starts directly. A handler that calls
    // Stop clears the wish tested below.
    prepared_ = true;
    prepareCompleted.Invoke(this);
    if (playWhenPrepared_) {
      playWhenPrepared_ = false;
      Play();
    }
    return;
  }
  if (!playing_) return;
  // Unscaled time keeps the video running at its own speed when game time is slowed or paused.
  time_ += Time::unscaledDeltaTime() * playbackSpeed;
  if (length_ > 0.0 && time_ >= length_) {
    // Handlers run before the time is adjusted, and isLooping is read after them, so they can
    // still change it.
    loopPointReached.Invoke(this);
    if (isLooping) {
      // Keeps the overshoot: at 10.02 s of a 10 s clip, the next round starts at 0.02 s.
      time_ -= length_;
    } else {
      time_ = length_;
      playing_ = false;
    }
  }
}

// The shared bounds check for the track methods; an invalid track makes setters do nothing and
// getters return false or 0.
const VideoPlayer::Track* VideoPlayer::TrackAt(int track) const {
  return track >= 0 && track < controlledAudioTrackCount() ? &tracks_[static_cast<std::size_t>(track)] : nullptr;
}

// Remaining tracks keep their settings and added ones get the defaults; a negative count is
// treated as 0.
void VideoPlayer::SetControlledAudioTrackCount(int count) { tracks_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
  if (TrackAt(track)) tracks_[static_cast<std::size_t>(track)].enabled = enabled;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
  const Track* t = TrackAt(track);
  return t && t->enabled;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
  if (TrackAt(track)) tracks_[static_cast<std::size_t>(track)].volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
  const Track* t = TrackAt(track);
  return t ? t->volume : 0.0f;
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
  if (TrackAt(track)) tracks_[static_cast<std::size_t>(track)].mute = mute;
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
  const Track* t = TrackAt(track);
  return t && t->mute;
}

}  // namespace engine
