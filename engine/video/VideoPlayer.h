#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays a video file into a target texture. Nothing is decoded; the
// player's state and clock are real:
// - Prepare (or Play) checks the source: an existing local file is
//   prepared at the next frame (prepareCompleted), anything else sends
//   errorReceived there;
// - while playing, time advances with real time; at the clip's length it
//   sends loopPointReached and starts over when looping, else stops;
//   a clip of unknown length (0) plays until stopped;
// - audio tracks have their own enabled flag, volume and mute.
class VideoPlayer : public Behaviour {
 public:
  const std::string& url() const { return url_; }
  // A new source unprepares the player.
  void SetUrl(std::string url);

  void Prepare();
  void Play();
  void Pause();
  void Stop();
  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const { return time_; }
  void SetTime(double seconds) { time_ = seconds < 0 ? 0 : seconds; }
  // Seconds; 0 when unknown.
  double length() const { return length_; }
  void SetClipLength(double seconds) { length_ = seconds < 0 ? 0 : seconds; }

  bool isLooping = false;
  bool playOnAwake = true;
  float playbackSpeed = 1.0f;
  Ref<Object> targetTexture;

  int controlledAudioTrackCount() const { return static_cast<int>(tracks_.size()); }
  void SetControlledAudioTrackCount(int count);
  void EnableAudioTrack(int track, bool enabled);
  bool IsAudioTrackEnabled(int track) const;
  void SetDirectAudioVolume(int track, float volume);
  float GetDirectAudioVolume(int track) const;
  void SetDirectAudioMute(int track, bool mute);
  bool GetDirectAudioMute(int track) const;

  Event<VideoPlayer*> prepareCompleted;
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*, const std::string&> errorReceived;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  struct Track {
    bool enabled = true;
    float volume = 1.0f;
    bool mute = false;
  };
  const Track* TrackAt(int track) const;

  std::string url_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool playWhenPrepared_ = false;
  double time_ = 0.0;
  double length_ = 0.0;
  std::vector<Track> tracks_{Track{}};
};

}  // namespace engine
