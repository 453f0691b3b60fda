/*
 * Declares the platform object that PlatformFace::Null() returns when there are no platform
 * services. It covers sign-in, terms, push, device facts, notices and sound behind one interface,
 * and its only member is absent_, which notes the calls. Queries therefore do not depend on
 * earlier setters or on the order of calls.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/PlatformFace.h"

// No platform services and no sound: no sign-in service and no login
// manager (a game login cannot be sent and reports failure), no push
// bridge (nothing to wait for), no token, no device facts, no notices, no
// sound manager.
class NullPlatform final : public PlatformFace {
 public:
  void InitSocialServices(SOCIAL_SERVICE_FLAG flags) override;
  // A shared_ptr that is always empty; AttachedSocialService() answers in the same way.
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override;
  bool HasLoginManager() override;
  void InitLoginManager() override;
  SOCIAL_LOGIN_TYPE LoginedSocialType() override;
  void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) override;
  // NONE here too, so no earlier sign-in can be picked up again.
  SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() override;
  std::shared_ptr<ISocialService> AttachedSocialService() override;
  void Logout(bool socialLogout) override;
  bool IsLogined() override;
  void SetLoginStateNotConnected() override;
  // The one method here that runs a callback it is given. It calls onResult(false) when onResult
  // is set and also returns false, so a caller that handles both must not count one failure twice.
  bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                         bool isReconnect) override;
  void SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) override;
  bool IsAgreedTermPopup(const std::string& userId) override;
  void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) override;
  void InitPushBridge() override;
  // The only query here that answers true.
  bool IsPushBridgeInitialized() override;
  std::optional<std::string> FirebaseToken() override;
  void WriteDefaultManualKey(int manualKey) override;
  void SetAttributionParameter(const std::string& name, const std::string& value) override;
  void WriteDefault(std::string_view adjustKey, bool IscheckOnce) override;
  MirelDeviceInfo DeviceInfo() override;
  std::string AdvertisingId() override;
  std::string DeviceUniqueId() override;
  bool CanPlayPopupNotices() override;
  void PlayPopupNotices() override;
  // closeEvent is not run, since no view opens that could close; the same holds for
  // ShowCreatorSupport().
  void OpenEventWebview(std::function<void()> closeEvent) override;
  void ShowCreatorSupport(std::function<void()> closeEvent) override;
  // False, in line with the sound methods below, which play nothing and keep no volume.
  bool HasAudioManager() override;
  void Play2dShot(std::string_view path) override;
  void SetBGMMasterVolume(float volume) override;
  void SetFXVolume(float volume) override;
  bool EventExists(std::string_view path) override;
  void PlayBGMLayer(PlayLayer layer, std::string_view eventName) override;
  void StopBGMLayer(PlayLayer layer) override;
  void SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) override;
  void BackupBGMStatus(PlayLayer layer) override;
  void RestoreBGMStatus(PlayLayer layer) override;
  bool Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                  float maxDistance) override;
  void SetPlaySound(bool play) override;
  void SetBGMLayerVolume(PlayLayer layer, float volume) override;

 private:
  // The in-class initialiser gives absent_ its name, so the class needs no constructor of its own.
  AbsentSubsystem absent_{kFaceName};
};
