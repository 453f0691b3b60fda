#pragma once

#include <memory>

#include <filesystem>

#include "platform/LoginManager.h"
#include "platform/MirelMMPControl.h"
#include "platform/AppleSocialService.h"
#include "platform/MirelSteamworks.h"
#include "platform/web/SocialPictureDownloader.h"
#include "platform/SocialServiceManager.h"
#include "platform/notice/UITermPopup.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/applesignin/AppleAuthManager.h"
#include "sdk/attribution/AttributionTracker.h"
#include "sdk/facebook/FacebookSdk.h"
#include "sdk/googlesignin/GoogleAuth.h"
#include "sdk/keystore/ProtectedStore.h"
#include "sdk/messaging/Analytics.h"
#include "sdk/messaging/AndroidPermissions.h"
#include "sdk/messaging/CloudMessaging.h"
#include "sdk/share/ShareSheet.h"
#include "sdk/playgames/GamesSignIn.h"
#include "services/PlatformFace.h"
#include "services/SceneLifecycle.h"

// The platform services of the client: the sign-in services (the
// development one, Play Games, Google, Facebook, Apple and Steam, each over
// its stand-in; secrets the stand-ins keep live in the protected store) in
// the social service manager, the login manager whose game logins go out through the field
// session's senders, the attribution events (MirelMMPControl over its
// stand-in), and this machine's device facts. The web call manager and the
// local push notifications (over the notification service's stand-in) are
// made when the main scene starts; the reservations are cleared when the
// play scene unloads. Push, notices and the web view answer as the absent
// layer would until they are built here; sound goes to the sound manager,
// made when the main scene starts.
class PlatformServices final : public PlatformFace {
 public:
  // The preference key of a user's terms agreement.
  static std::string TermAgreementKey(const std::string& userId);
  // Beside the data folder's other files: how the sign-in stand-ins answer
  // ({"playgames": {...}, "google": {...}, "facebook": {...}, "apple": {...},
  // "messaging": {...}}).
  static constexpr const char* kSignInScriptFile = "signin-script.json";
  static constexpr const char* kProtectedStoreFile = "protected-store.json";
  static constexpr const char* kGoogleClientId = "mirel-client.apps.googleusercontent.com";
  // The attribution service's application token (not a secret).
  static constexpr const char* kAttributionAppToken = "mirelapp0001";

  // The protected store and the sign-in script in `dataDir` (the engine's
  // data folder when empty).
  explicit PlatformServices(std::filesystem::path dataDir = {});
  ~PlatformServices() override;
  // Reads the stand-ins' scripts; false when the file cannot be read.
  bool ReadSignInScripts(const std::filesystem::path& file);

  SocialServiceManager& Social() { return social_; }
  LoginManager& Login() { return login_; }
  sdk::playgames::GamesSignIn& Games() { return games_; }
  // The device's local notification service.
  sdk::notifications::LocalNotifications& Notifications() { return notifications_; }
  sdk::googlesignin::GoogleAuth& Google() { return google_; }
  sdk::facebook::FacebookSdk& Facebook() { return facebook_; }
  sdk::applesignin::AppleAuthManager& Apple() { return apple_; }
  sdk::keystore::ProtectedStore& Store() { return store_; }
  // The sign-in token exchange of the Apple sign-in.
  void SetAppleTokenExchange(AppleSocialService::TokenExchange exchange) { appleExchange_ = std::move(exchange); }

  void InitSocialServices(SOCIAL_SERVICE_FLAG flags) override { social_.Init(flags); }
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override {
    return social_.GetSoicalService(type);
  }
  bool HasLoginManager() override { return true; }
  void InitLoginManager() override { login_.Init(); }
  SOCIAL_LOGIN_TYPE LoginedSocialType() override { return login_.LoginedSocialType(); }
  void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) override { login_.SetLoginedSocialType(type); }
  SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() override { return login_.LastSuccessLoginedSocialType(); }
  std::shared_ptr<ISocialService> AttachedSocialService() override { return login_.AttachedSocialService(); }
  void Logout(bool socialLogout) override { login_.Logout(socialLogout); }
  bool IsLogined() override { return login_.IsLogined(); }
  void SetLoginStateNotConnected() override { login_.LoginState = LoginManager::GAMESERVER_NOTCONNECTED; }
  bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                         bool isReconnect) override {
    return login_.LoginToGameServer(std::move(service), std::move(onResult), isReconnect);
  }
  void SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) override {
    login_.OnLoginedSocialType = std::move(listener);
  }
  bool IsAgreedTermPopup(const std::string& userId) override;
  // The terms popup in the active scene (the login scene), made on first use.
  void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) override;

  // Neutral facts: no hardware serials, a device id that lives only as long
  // as the process.
  MirelDeviceInfo DeviceInfo() override;
  std::string AdvertisingId() override { return {}; }
  std::string DeviceUniqueId() override { return {}; }
  // This build runs on the Linux desktop: no store app and no browser
  // hand-off of its own, so a link is only logged (without its query).
  RuntimePlatform Platform() override { return RuntimePlatform::LinuxPlayer; }
  void OpenURL(const std::string& url) override;
  void Quit() override;
  std::string ApplicationIdentifier() override { return "com.mirel.client"; }
  // The desktop build keeps the clipboard's text in the process: what was
  // copied last is what it holds.
  void SetClipboardText(const std::string& text) override { clipboardText_ = text; }
  const std::string& ClipboardText() const { return clipboardText_; }
  void OpenWebviewPopup(const std::string& url) override;
  void OpenWebviewBelowTopBar(const std::string& url) override;
  void OpenWebviewUnder(const std::string& url, engine::SceneObject* parent,
                        std::function<void(engine::SceneObject* view)> onOpened) override;
  void CloseAllWebviews() override;

  // MirelFirebaseControl over the messaging, analytics and permission
  // stand-ins.
  void InitPushBridge() override;
  bool IsPushBridgeInitialized() override;
  std::optional<std::string> FirebaseToken() override;
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) override;
  sdk::messaging::CloudMessaging& Messaging() { return messaging_; }
  sdk::messaging::Analytics& Analytics() { return analytics_; }
  sdk::messaging::AndroidPermissions& Permissions() { return permissions_; }
  sdk::share::ShareSheet& Share() { return shareSheet_; }
  void WriteDefaultManualKey(int manualKey) override { mmp_.WRITE_DEFAULT_MANUAL_KEY(manualKey); }
  void SetAttributionParameter(const std::string& name, const std::string& value) override {
    tracker_.SetParameter(name, value);
  }
  void WriteDefault(std::string_view adjustKey, bool IscheckOnce) override {
    mmp_.WRITE_DEFAULT(adjustKey, IscheckOnce);
  }
  void WriteKeyRegistered(int writeType, std::string_view key) override { mmp_.WRITE_KEY_REGISTERED(writeType, key); }
  void WriteKeyRegistered(int writeType, std::string_view key, double price, std::string_view currencyCode) override {
    mmp_.WRITE_KEY_REGISTERED(writeType, key, price, currencyCode);
  }
  void OpenPhotoShare(std::shared_ptr<engine::Texture2D> picture) override;
  bool IsPhotoShareOpen() override;
  void ClosePhotoShare() override;
  MirelMMPControl& Attribution() { return mmp_; }
  sdk::attribution::AttributionTracker& Tracker() { return tracker_; }
  // The popup notice player (UIPopupNoticeManager).
  bool CanPlayPopupNotices() override;
  void PlayPopupNotices() override;
  // Opens the event panel; without one the close callback runs at once, so
  // that the presentation that asked goes on.
  void OpenEventWebview(std::function<void()> closeEvent) override;
  void HideShownEventWebview() override;
  void UpdateWebEventInformation(int checkAny, WebEventAlertCallback callback) override;
  // Opens the creator support panel; without one the close callback runs
  // at once.
  void ShowCreatorSupport(std::function<void()> closeEvent) override;
  bool IsCreatorSupportOpen() override;
  bool IsWebviewOpened() override;
  void ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                               int trigger) override;
  bool IsReservePushNotification(int pushId) override;
  void CancelPushNotification(int pushId) override;
  void MenualExcutePushNotificationsByPushId(int pushId) override;
  // The sound manager (MirelAudioManager), made when the main scene starts.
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
  std::shared_ptr<MirelSoundClip> Create3dEvent(std::string_view path, const engine::Vector3& position) override;
  engine::SceneObject* CreateAmbienceSound(const std::string& name, std::string_view path, engine::Transform* parent,
                                           float minDistance, float maxDistance) override;
  engine::SceneObject* CreateSoundArea(const std::string& eventPath, engine::Transform* parent,
                                       const engine::Vector3& centre, const engine::Vector3& size,
                                       bool fadeInOut) override;
  bool IsOneshotEvent(std::string_view path) override;
  void ReleaseSoundClip(const std::shared_ptr<MirelSoundClip>& clip, bool stop) override;
  void SetSoundClipParameter(const std::shared_ptr<MirelSoundClip>& clip, std::string_view name, float value) override;
  bool Play3dEvent(std::string_view path, const engine::Vector3& position) override;
  void StopEvent(std::string_view path, bool immediate) override;
  void SetPlaySound(bool play) override;
  void SetBGMLayerVolume(PlayLayer layer, float volume) override;
  void SetBGMLayerMute(PlayLayer layer, bool useMute) override;
  void SetAudioPlayLayerActive(bool active, int activeType, PlayLayer layer) override;

 private:
  std::shared_ptr<ISocialService> MakeService(SOCIAL_LOGIN_TYPE type);
  // The shortcut nodes and the view templates' builders of the web views
  // and notices.
  static void RegisterViews();

  std::filesystem::path dataDir_;
  sdk::keystore::ProtectedStore store_;
  SocialPictureDownloader pictures_;
  sdk::playgames::GamesSignIn games_;
  sdk::googlesignin::GoogleAuth google_;
  sdk::facebook::FacebookSdk facebook_;
  sdk::applesignin::AppleAuthManager apple_;
  sdk::messaging::CloudMessaging messaging_;
  sdk::messaging::Analytics analytics_;
  sdk::messaging::AndroidPermissions permissions_;
  sdk::share::ShareSheet shareSheet_;
  AppleSocialService::TokenExchange appleExchange_;
  MirelSteamworks steam_;
  sdk::attribution::AttributionTracker tracker_;
  MirelMMPControl mmp_;
  SocialServiceManager social_;
  LoginManager login_;
  sdk::notifications::LocalNotifications notifications_;
  engine::Ref<UITermPopup> termPopup_;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
  std::string clipboardText_;
};
