#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/PlatformFace.h"
#include "services/testing/RecordingDouble.h"

// The platform services and sound for tests (provide it with ScopedFace):
// records every call but the UI one-shots in `calls` and answers from its
// fields. The one-shot sounds go to `played`; what plays on each layer is in
// `playing`, the last value of each layer parameter in `parameters`.
// `hasAudioManager` says whether a sound manager exists; the calls are
// recorded either way, so a test also sees a call made without one. The
// sign-in services a test puts in `socialServices` are found by type; the
// terms popup keeps its two actions. With `signIn` set, the sign-in and
// login manager calls are recorded and go on to that implementation.
class RecordingPlatform : public PlatformFace, public RecordingDouble {
 public:
  RecordingPlatform();
  ~RecordingPlatform() override;

  // ---- sign-in (forwarded to `signIn` when set) ----
  void InitSocialServices(SOCIAL_SERVICE_FLAG flags) override;
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override;
  bool HasLoginManager() override;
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

  // ---- push, attribution, device ----
  void InitPushBridge() override;
  bool IsPushBridgeInitialized() override;
  std::optional<std::string> FirebaseToken() override;
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) override;
  void WriteDefaultManualKey(int manualKey) override;
  void SetAttributionParameter(const std::string& name, const std::string& value) override;
  void WriteDefault(std::string_view adjustKey, bool IscheckOnce) override;
  void OpenPhotoShare(std::shared_ptr<engine::Texture2D> picture) override;
  bool IsPhotoShareOpen() override;
  void ClosePhotoShare() override;
  bool photoShareOpen = false;
  // The pictures handed to the photo share view, in order.
  std::vector<std::shared_ptr<engine::Texture2D>> photoShares;
  void WriteKeyRegistered(int writeType, std::string_view key) override;
  void WriteKeyRegistered(int writeType, std::string_view key, double price, std::string_view currencyCode) override;
  MirelDeviceInfo DeviceInfo() override;
  std::string AdvertisingId() override;
  std::string DeviceUniqueId() override;
  RuntimePlatform Platform() override;
  void OpenURL(const std::string& url) override;
  void Quit() override;
  std::string ApplicationIdentifier() override;
  void SetClipboardText(const std::string& text) override;
  void OpenWebviewPopup(const std::string& url) override;
  void OpenWebviewBelowTopBar(const std::string& url) override;
  // Records the address and parent; the window handed back is
  // `webviewUnderWindow` (none unless a test sets it).
  void OpenWebviewUnder(const std::string& url, engine::SceneObject* parent,
                        std::function<void(engine::SceneObject* view)> onOpened) override;
  void CloseAllWebviews() override;

  // ---- notices and the web view ----
  bool CanPlayPopupNotices() override;
  void PlayPopupNotices() override;
  void OpenEventWebview(std::function<void()> closeEvent) override;
  void HideShownEventWebview() override;
  void ShowCreatorSupport(std::function<void()> closeEvent) override;
  bool IsCreatorSupportOpen() override;
  bool creatorSupportOpen = false;
  void UpdateWebEventInformation(int checkAny, WebEventAlertCallback callback) override;
  // The completion of the last UpdateWebEventInformation.
  WebEventAlertCallback webEventCallback;
  bool IsWebviewOpened() override;
  // The reservations kept by push id.
  struct PushReservation {
    std::int64_t delaySeconds = 0;
    std::string message;
    int trigger = 0;
  };
  void ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                               int trigger) override;
  bool IsReservePushNotification(int pushId) override;
  void CancelPushNotification(int pushId) override;
  // Notes "MenualExcutePushNotificationsByPushId(id,delay)" with the
  // reservation's delay (-1 without a reservation).
  void MenualExcutePushNotificationsByPushId(int pushId) override;
  bool isWebviewOpened = false;
  std::map<int, PushReservation> pushReservations;

  // ---- sound ----
  bool HasAudioManager() override;
  void Play2dShot(std::string_view path) override;
  void SetBGMMasterVolume(float volume) override;
  void SetFXVolume(float volume) override;
  bool EventExists(std::string_view path) override;
  void PlayBGMLayer(PlayLayer layer, std::string_view eventName) override;
  void StopBGMLayer(PlayLayer layer) override;
  void BackupBGMStatus(PlayLayer layer) override;
  void RestoreBGMStatus(PlayLayer layer) override;
  void SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) override;
  bool Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                  float maxDistance) override;
  void SetPlaySound(bool play) override;
  // A kept 3D sound: a handle of its own (never read through) while
  // `hasAudioManager` and the event is known; every event is a one-shot
  // unless `loopingEvents` names it. `released` keeps each let-go handle
  // with its stop flag.
  std::shared_ptr<MirelSoundClip> Create3dEvent(std::string_view path, const engine::Vector3& position) override;
  // A plain child named `name` under `parent` while `hasAudioManager`; the
  // call is recorded with its path and distances.
  engine::SceneObject* CreateAmbienceSound(const std::string& name, std::string_view path, engine::Transform* parent,
                                           float minDistance, float maxDistance) override;
  engine::SceneObject* CreateSoundArea(const std::string& eventPath, engine::Transform* parent,
                                       const engine::Vector3& centre, const engine::Vector3& size,
                                       bool fadeInOut) override;
  bool IsOneshotEvent(std::string_view path) override;
  void ReleaseSoundClip(const std::shared_ptr<MirelSoundClip>& clip, bool stop) override;
  void SetSoundClipParameter(const std::shared_ptr<MirelSoundClip>& clip, std::string_view name,
                             float value) override;
  bool Play3dEvent(std::string_view path, const engine::Vector3& position) override;
  void StopEvent(std::string_view path, bool immediate) override;
  std::vector<std::pair<std::string, std::shared_ptr<MirelSoundClip>>> kept;
  std::vector<std::pair<std::shared_ptr<MirelSoundClip>, bool>> released;
  std::set<std::string> loopingEvents;
  void SetBGMLayerVolume(PlayLayer layer, float volume) override;
  void SetBGMLayerMute(PlayLayer layer, bool useMute) override;
  void SetAudioPlayLayerActive(bool active, int activeType, PlayLayer layer) override;
  // A layer is heard while both reasons allow it.
  bool IsAudioLayerHeard(PlayLayer layer) const;

  // Whether the one-shot was played.
  bool Played(std::string_view path) const;
  // The event playing on the layer, empty when none.
  std::string Playing(PlayLayer layer) const;

  // ---- answers and kept state ----
  // A real sign-in (the client's login manager) behind the double, or none.
  PlatformFace* signIn = nullptr;
  std::map<SOCIAL_LOGIN_TYPE, std::shared_ptr<ISocialService>> socialServices;
  bool hasLoginManager = true;
  SOCIAL_LOGIN_TYPE loginedSocialType = SOCIAL_LOGIN_TYPE::NONE;
  SOCIAL_LOGIN_TYPE lastSuccessLoginedSocialType = SOCIAL_LOGIN_TYPE::NONE;
  std::shared_ptr<ISocialService> attached;
  bool logined = false;
  std::function<void(bool)> loginResult;
  std::function<void(SOCIAL_LOGIN_TYPE)> onLoginedSocialType;
  std::map<std::string, bool> agreedTerms;
  std::function<void()> termClose;
  std::function<void()> termStart;
  bool pushBridgeInitialized = true;
  std::optional<std::string> firebaseToken;
  MirelDeviceInfo deviceInfo;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string applicationIdentifier = "com.mirel.client";
  std::vector<std::string> openedUrls;  // in order
  std::string clipboardText;
  std::vector<std::string> webviewPopupUrls;  // in order
  std::vector<std::string> webviewBelowTopBarUrls;  // in order
  std::vector<std::string> webviewUnderUrls;  // in order
  engine::SceneObject* webviewUnderParent = nullptr;
  engine::SceneObject* webviewUnderWindow = nullptr;
  int quitCount = 0;
  // The play layers' permission words (MainBGM, MainSE, CutScene).
  int audioLayerWords[3] = {12, 12, 12};
  std::string advertisingId;
  std::string deviceUniqueId;
  // The attribution parameters set, by name.
  std::map<std::string, std::string> attributionParameters;
  bool canPlayPopupNotices = true;
  std::function<void()> webviewCloseEvent;
  std::function<void()> creatorSupportCloseEvent;
  bool hasAudioManager = true;
  std::map<std::string, bool> knownEvents;
  std::vector<std::string> played;
  std::map<PlayLayer, std::string> playing;
  std::map<std::pair<PlayLayer, std::string>, float> parameters;
  std::vector<std::pair<std::string, bool>> attributionWrites;
  // WriteKeyRegistered's write types and keys, in order.
  std::vector<std::pair<int, std::string>> keyWrites;
  // The revenue form's writes, in order.
  struct RevenueWrite {
    int writeType = 0;
    std::string key;
    double price = 0.0;
    std::string currencyCode;
  };
  std::vector<RevenueWrite> revenueWrites;
  std::optional<float> bgmMasterVolume;
  std::optional<float> fxVolume;
};
