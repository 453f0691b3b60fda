#pragma once

#include "services/PlatformFace.h"

// The platform services of a headless Linux run, as the client ships them:
// the social service manager and the login manager of the login flow
// (LoginPlatformServices, with the development sign-in), so that the
// session's re-login after a lost tunnel uses the attached service, and the
// neutral device facts of this machine. There is no push bridge, no
// attribution writer, no notice popup, web view or sound manager here:
// those calls answer as the absent platform layer would (PlatformFace::Null).
class HeadlessPlatform final : public PlatformFace {
 public:
  void InitSocialServices(SOCIAL_SERVICE_FLAG flags) override;
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override;
  bool HasLoginManager() override { return true; }
  void InitLoginManager() override;
  SOCIAL_LOGIN_TYPE LoginedSocialType() override;
  void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) override;
  SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() override;
  std::shared_ptr<ISocialService> AttachedSocialService() override;
  void Logout(bool socialLogout) override;
  bool IsLogined() override;
  void SetLoginStateNotConnected() override;
  bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                         bool isReconnect) override;
  void SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) override;
  bool IsAgreedTermPopup(const std::string& userId) override;
  void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) override;

  // Neutral facts: no hardware serials, a device id that lives only as long
  // as the process.
  MirelDeviceInfo DeviceInfo() override;
  std::string AdvertisingId() override { return {}; }
  std::string DeviceUniqueId() override { return {}; }

  void InitPushBridge() override { Absent().InitPushBridge(); }
  bool IsPushBridgeInitialized() override { return Absent().IsPushBridgeInitialized(); }
  std::optional<std::string> FirebaseToken() override { return Absent().FirebaseToken(); }
  void WriteDefaultManualKey(int manualKey) override { Absent().WriteDefaultManualKey(manualKey); }
  bool CanPlayPopupNotices() override { return Absent().CanPlayPopupNotices(); }
  void PlayPopupNotices() override { Absent().PlayPopupNotices(); }
  void OpenEventWebview(std::function<void()> closeEvent) override { Absent().OpenEventWebview(std::move(closeEvent)); }
  bool HasAudioManager() override { return Absent().HasAudioManager(); }
  void Play2dShot(std::string_view path) override { Absent().Play2dShot(path); }
  bool EventExists(std::string_view path) override { return Absent().EventExists(path); }
  void PlayBGMLayer(PlayLayer layer, std::string_view eventName) override { Absent().PlayBGMLayer(layer, eventName); }
  void StopBGMLayer(PlayLayer layer) override { Absent().StopBGMLayer(layer); }
  void SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) override {
    Absent().SetBGMLayerParameter(layer, name, value);
  }
  bool Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                  float maxDistance) override {
    return Absent().Play3dShot(path, position, minDistance, maxDistance);
  }

 private:
  static PlatformFace& Absent() { return PlatformFace::Null(); }
};
