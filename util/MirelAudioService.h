#pragma once

#include <string_view>

// What the UI listeners use of the sound manager (MirelAudioManager, a
// Singleton of the platform layer). The platform installs an implementation
// backed by Singleton<MirelAudioManager>; while none is installed there is
// no audio manager and nothing plays.
class MirelAudioService {
 public:
  virtual ~MirelAudioService() = default;
  // Singleton<MirelAudioManager>::IsCheckInstance().
  virtual bool IsCheckInstance() = 0;
  // MirelAudioManager::Play2dShot(path) on the instance.
  virtual void Play2dShot(std::string_view path) = 0;

  // Whether the audio middleware resolves the event path to an event.
  virtual bool EventExists(std::string_view path) {
    (void)path;
    return false;
  }

  static void Install(MirelAudioService* service) { installed_ = service; }
  static MirelAudioService* Get() { return installed_; }
  // Plays when an audio manager exists at this moment; else nothing.
  static void PlayIfPresent(std::string_view path) {
    if (installed_ && installed_->IsCheckInstance()) installed_->Play2dShot(path);
  }
  static bool Present() { return installed_ && installed_->IsCheckInstance(); }

 private:
  static inline MirelAudioService* installed_ = nullptr;
};
