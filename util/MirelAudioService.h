#pragma once

#include <string_view>

// The sound manager (MirelAudioManager, a Singleton of the platform layer):
// one-shot UI sounds, and the background events that play on the sound
// layers. The platform installs an implementation backed by
// Singleton<MirelAudioManager>; while none is installed, or while the
// installed one has no live instance, there is no audio manager and nothing
// plays.
//
// One-shots go through PlayIfPresent. Layer calls go through Manager():
//   if (auto* audio = MirelAudioService::Manager()) audio->PlayBGMLayer(...);
class MirelAudioService {
 public:
  // The sound layers a background event plays on (MirelAudioManager.PlayLayer).
  enum PlayLayer : int { MainBGM = 0, MainSE = 1, CutScene = 2 };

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

  // Plays the background event on the layer; the event already playing
  // there keeps playing when it is the same one.
  virtual void PlayBGMLayer(int layer, std::string_view eventName) {
    (void)layer;
    (void)eventName;
  }
  // Forgets the layer's event and fades it out.
  virtual void StopBGMLayer(int layer) { (void)layer; }
  // Sets a named parameter ("RainOn", "Hour") of the event playing on the
  // layer.
  virtual void SetBGMLayerParameter(int layer, std::string_view name, float value) {
    (void)layer;
    (void)name;
    (void)value;
  }

  static void Install(MirelAudioService* service) { installed_ = service; }
  static MirelAudioService* Get() { return installed_; }
  // The installed service while an audio manager exists at this moment;
  // else null, and the caller plays nothing.
  static MirelAudioService* Manager() { return Present() ? installed_ : nullptr; }
  // Plays when an audio manager exists at this moment; else nothing.
  static void PlayIfPresent(std::string_view path) {
    if (MirelAudioService* audio = Manager()) audio->Play2dShot(path);
  }
  static bool Present() { return installed_ && installed_->IsCheckInstance(); }

 private:
  static inline MirelAudioService* installed_ = nullptr;
};
