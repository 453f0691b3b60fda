/*
 * Starts clips by number on a growing list of channels and finds them again by number to stop or
 * rate-limit them. Whether a channel is busy is worked out from the clock, so finished clips free
 * their channel without any update call. audios_ and timeStamp_ share one index and must grow
 * together.
 */
#include "features/minigames/arcade/CSOUND.h"

#include <chrono>

#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

CSOUND::CSOUND(Clock clock) : clock_(std::move(clock)) {
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
  }
}

void CSOUND::Init(const void* soundPosition, ArcadeResources& resources, const std::string& packId) {
  _goSoundPosition = soundPosition;
  for (int n = 0; n < kClips; ++n) {
    clips_[n] = ClipEx{n, resources.LoadClip(packId + QvGlobalDefine::RESOURCEPATH_SOUND + std::to_string(n)), 0};
  }
  clips_[10].interval = 120;
}

// Reuses the lowest idle channel before adding one, and gives -1 once the limit is reached and all
// are busy.
int CSOUND::GetFreeChannel() {
  const double now = clock_();
  for (std::size_t i = 0; i < audios_.size(); ++i) {
    if (!audios_[i].IsPlaying(now)) return static_cast<int>(i);
  }
  if (static_cast<int>(audios_.size()) >= QvGlobalDefine::MAX_SOUND_CHANNEL) return -1;
  audios_.push_back(ArcadeAudioChannel{});
  timeStamp_.push_back(0.0);
  return static_cast<int>(audios_.size()) - 1;
}

void CSOUND::SndPlay(int sid, bool loop, int nchannel) {
  // A clip the pack lacks stays silent and takes no channel.
  if (!ValidSid(sid) || !clips_[sid].clip) return;
  // An explicit channel must already exist, as only -1 can add one. With no channel free the sound
  // is dropped.
  const int channel = nchannel == -1 ? GetFreeChannel() : nchannel;
  if (channel < 0 || channel >= static_cast<int>(audios_.size())) return;
  ArcadeAudioChannel& a = audios_[channel];
  a.loop = loop;
  a.clip = sid;
  a.clipLength = *clips_[sid].clip;
  a.playing = true;
  a.startedAt = clock_();
  ++a.playCount;
  timeStamp_[channel] = NowMs();
}

void CSOUND::SndOneChannelPlay(int sid, bool loop, int nchannel) {
  const int playing = FindChannelBySID(sid);
  // A bad number gives no channel, so the table is not read with it. Clip 10 started again after
  // 50 ms is ignored, but after 130 ms it plays.
  if (playing >= 0 && NowMs() - timeStamp_[playing] < clips_[sid].interval) return;
  SndPlay(sid, loop, nchannel);
}

int CSOUND::FindChannelBySID(int sid) const {
  if (!ValidSid(sid) || !clips_[sid].clip) return -1;
  const double now = clock_();
  for (std::size_t i = 0; i < audios_.size(); ++i) {
    if (audios_[i].clip == sid && audios_[i].IsPlaying(now)) return static_cast<int>(i);
  }
  return -1;
}

void CSOUND::SndStop(int sid) {
  const int channel = FindChannelBySID(sid);
  if (channel >= 0) audios_[channel].playing = false;
}
