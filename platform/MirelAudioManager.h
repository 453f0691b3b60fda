#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "platform/MirelSoundClip.h"
#include "sdk/audio/AudioTypes.h"
#include "util/Singleton.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace sdk::audio {
class Bus;
class StudioListener;
}  // namespace sdk::audio

// Every sound of the client over the audio middleware: the banks loaded at
// start-up, six buses with the volumes the settings give, three play layers
// (music, area ambience, cut-scene music) with backup and restore, one-shot
// 2D and 3D sounds and kept 3D instances. An event path the middleware does
// not resolve never plays. One kept-alive instance per run.
class MirelAudioManager : public Singleton<MirelAudioManager> {
 public:
  enum PlayLayer : int { MainBGM = 0, MainSE = 1, CutScene = 2, Count = 3 };

  static const std::vector<std::string> banks;
  static const std::vector<std::string> bootBanks;
  static const std::vector<std::string> restBanks;
  static const std::vector<std::string> essentialEvents;
  static constexpr float kNoParameter = -3.4028235e38f;
  // The settings' stored music level, 0 to 100.
  static constexpr const char* kSoundLevelBGMKey = "soundLevelBGM";

  bool bPlaySound = true;
  // A manager placed in an editing or tool scene loads every bank at once
  // instead of over the start-up's frames.
  bool isToolPreLoad = false;

  void PlayBGMLayer(PlayLayer layer, std::string_view eventName, MirelSoundClip::Callback callback = nullptr);
  void StopBGMLayer(PlayLayer layer);
  void StopBGMAll();
  void BackupBGMStatus(PlayLayer layer);
  void RestoreBGMStatus(PlayLayer layer);
  float GetBGMLayerParameter(PlayLayer layer, std::string_view paramName);
  void SetBGMLayerParameter(PlayLayer layer, std::string_view paramName, float value);

  void SetBGMMasterVolume(float volume);
  // Back to the stored music level (the settings' "soundLevelBGM" / 100).
  void ResetBGMMasterVolume();
  void SetFXVolume(float volume);
  void SetBGMLayerVolume(PlayLayer layer, float volume);
  float GetBGMLayerVolume(PlayLayer layer) const;
  void SetBGMLayerMute(PlayLayer layer, bool useMute);

  bool EventExists(std::string_view path) const;
  void Play2dShot(std::string_view path);
  bool Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance, float maxDistance);
  bool Play3dEvent(std::string_view path, const engine::Vector3& position);
  // At the target's place when it starts (the sound does not follow it).
  bool Play3dEvent(std::string_view path, const engine::Transform& target);
  // A kept instance the caller ends with Unload; null when not started.
  std::unique_ptr<MirelSoundClip> Create3dEvent(std::string_view path, const engine::Vector3& position);
  std::unique_ptr<MirelSoundClip> Create3dEvent(std::string_view path, const engine::Transform& target);
  void StopEvent(std::string_view path, sdk::audio::StopMode mode);
  // A child of `parent` (keeping its local placement) with an emitter of the
  // event that plays from its start and stops when it goes; null when the
  // path does not resolve or the emitter does not play.
  engine::SceneObject* CreateAmbienceSound(const std::string& name, std::string_view path, engine::Transform* parent,
                                           float minDistance, float maxDistance);
  void ClearSoundCache() {}

  sdk::audio::StudioListener* GetListener() const;
  // The start-up routine has fetched the buses.
  bool IsReady() const { return ready_; }
  const MirelSoundClip* CurrentClip(PlayLayer layer) const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Buses {
    sdk::audio::Bus* bgm = nullptr;
    sdk::audio::Bus* music = nullptr;
    sdk::audio::Bus* cutscene = nullptr;
    sdk::audio::Bus* sfx = nullptr;
    sdk::audio::Bus* ambience = nullptr;
    sdk::audio::Bus* effect = nullptr;
  };

  engine::Routine StartUp();
  engine::Routine PreloadBanks();
  engine::Routine WaitForSamples();
  void LoadAllBanks();
  void PreloadEssentialEvents();
  // Beside the player at head height, toward the camera; on the cut
  // scene's live camera while one plays.
  void PlaceListener();
  void OnCutScenePlay(const std::string& eventPath) { (void)eventPath; }
  void OnCutSceneStop(const std::string& eventPath) { (void)eventPath; }
  engine::Routine FadeOutRelease(std::shared_ptr<MirelSoundClip> clip);
  void FetchBuses();
  void ApplyStoredVolumes();
  bool CanPlayPositioned(std::string_view path) const;
  std::shared_ptr<sdk::audio::EventInstance> StartPositioned(std::string_view path, const engine::Vector3& position);

  std::map<PlayLayer, std::shared_ptr<MirelSoundClip>> _curActivatedMusic;
  std::map<PlayLayer, std::shared_ptr<MirelSoundClip>> _backupMusic;
  // One flag per layer: backing up a second layer keeps the first's.
  std::array<bool, Count> backupAudioBGMUse{};
  engine::Ref<sdk::audio::StudioListener> listener_;
  engine::EventToken clipPlay_{};
  engine::EventToken clipStop_{};
  Buses buses_;
  bool ready_ = false;
  float _bgmvolume = 0.7f;
  float _bgmmusicvolume = 1.0f;
  float _bgmcutscenevolume = 1.0f;
  float _fxvolume = 0.7f;
  float _sfxambiencevolume = 1.0f;
  // What a setter asked for before the buses came, applied when they come.
  bool bgmVolumeSet_ = false;
  bool fxVolumeSet_ = false;
  std::array<bool, Count> layerVolumeSet_{};
  std::array<int, Count> layerMute_{-1, -1, -1};
};
