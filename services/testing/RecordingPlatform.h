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
  // ---- sign-in (forwarded to `signIn` when set) ----
  void InitSocialServices(SOCIAL_SERVICE_FLAG flags) override {
    Note("InitSocialServices", static_cast<int>(flags));
    if (signIn) signIn->InitSocialServices(flags);
  }
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) override {
    if (signIn) return signIn->GetSoicalService(type);
    auto it = socialServices.find(type);
    return it == socialServices.end() ? nullptr : it->second;
  }
  bool HasLoginManager() override { return signIn ? signIn->HasLoginManager() : hasLoginManager; }
  void InitLoginManager() override {
    Note("InitLoginManager");
    if (signIn) signIn->InitLoginManager();
  }
  SOCIAL_LOGIN_TYPE LoginedSocialType() override { return signIn ? signIn->LoginedSocialType() : loginedSocialType; }
  void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) override {
    Note("SetLoginedSocialType", static_cast<int>(type));
    loginedSocialType = type;
    if (signIn) signIn->SetLoginedSocialType(type);
  }
  SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() override {
    return signIn ? signIn->LastSuccessLoginedSocialType() : lastSuccessLoginedSocialType;
  }
  std::shared_ptr<ISocialService> AttachedSocialService() override {
    return signIn ? signIn->AttachedSocialService() : attached;
  }
  void Logout(bool socialLogout) override {
    Note("Logout", socialLogout);
    if (signIn) signIn->Logout(socialLogout);
  }
  bool IsLogined() override { return signIn ? signIn->IsLogined() : logined; }
  void SetLoginStateNotConnected() override {
    Note("SetLoginStateNotConnected");
    if (signIn) signIn->SetLoginStateNotConnected();
  }
  bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                         bool isReconnect) override {
    Note("LoginToGameServer", service ? static_cast<int>(service->SocialLoginType()) : -1, isReconnect);
    if (signIn) return signIn->LoginToGameServer(std::move(service), std::move(onResult), isReconnect);
    loginResult = std::move(onResult);
    return true;
  }
  void SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) override {
    if (signIn) {
      signIn->SetOnLoginedSocialType(std::move(listener));
    } else {
      onLoginedSocialType = std::move(listener);
    }
  }
  bool IsAgreedTermPopup(const std::string& userId) override {
    return signIn ? signIn->IsAgreedTermPopup(userId) : agreedTerms.count(userId) > 0;
  }
  void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) override {
    Note("ShowTermPopup");
    if (signIn) {
      signIn->ShowTermPopup(std::move(onClose), std::move(onStart));
      return;
    }
    termClose = std::move(onClose);
    termStart = std::move(onStart);
  }

  // ---- push, attribution, device ----
  void InitPushBridge() override { Note("InitPushBridge"); }
  bool IsPushBridgeInitialized() override { return pushBridgeInitialized; }
  std::optional<std::string> FirebaseToken() override { return firebaseToken; }
  void WriteDefaultManualKey(int manualKey) override { Note("WriteDefaultManualKey", manualKey); }
  void SetAttributionParameter(const std::string& name, const std::string& value) override {
    attributionParameters[name] = value;
  }
  void WriteDefault(std::string_view adjustKey, bool IscheckOnce) override {
    attributionWrites.emplace_back(adjustKey, IscheckOnce);
  }
  void WriteKeyRegistered(int writeType, std::string_view key) override { keyWrites.emplace_back(writeType, key); }
  MirelDeviceInfo DeviceInfo() override { return deviceInfo; }
  std::string AdvertisingId() override { return advertisingId; }
  std::string DeviceUniqueId() override { return deviceUniqueId; }
  RuntimePlatform Platform() override { return platform; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override { ++quitCount; }
  std::string ApplicationIdentifier() override { return applicationIdentifier; }
  void SetClipboardText(const std::string& text) override { clipboardText = text; }
  void OpenWebviewPopup(const std::string& url) override { webviewPopupUrls.push_back(url); }

  // ---- notices and the web view ----
  bool CanPlayPopupNotices() override { return canPlayPopupNotices; }
  void PlayPopupNotices() override { Note("PlayPopupNotices"); }
  void OpenEventWebview(std::function<void()> closeEvent) override {
    Note("OpenEventWebview");
    webviewCloseEvent = std::move(closeEvent);
  }
  void ShowCreatorSupport(std::function<void()> closeEvent) override {
    Note("ShowCreatorSupport");
    creatorSupportCloseEvent = std::move(closeEvent);
  }
  bool IsCreatorSupportOpen() override { return creatorSupportOpen; }
  bool creatorSupportOpen = false;
  void UpdateWebEventInformation(int checkAny, WebEventAlertCallback callback) override {
    Note("UpdateWebEventInformation", checkAny);
    webEventCallback = std::move(callback);
  }
  // The completion of the last UpdateWebEventInformation.
  WebEventAlertCallback webEventCallback;
  bool IsWebviewOpened() override { return isWebviewOpened; }
  // The reservations kept by push id.
  struct PushReservation {
    std::int64_t delaySeconds = 0;
    std::string message;
    int trigger = 0;
  };
  void ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                               int trigger) override {
    pushReservations[pushId] = {delaySeconds, message, trigger};
  }
  bool IsReservePushNotification(int pushId) override { return pushReservations.count(pushId) > 0; }
  void CancelPushNotification(int pushId) override { pushReservations.erase(pushId); }
  bool isWebviewOpened = false;
  std::map<int, PushReservation> pushReservations;

  // ---- sound ----
  bool HasAudioManager() override { return hasAudioManager; }
  void Play2dShot(std::string_view path) override { played.emplace_back(path); }
  void SetBGMMasterVolume(float volume) override { bgmMasterVolume = volume; }
  void SetFXVolume(float volume) override { fxVolume = volume; }
  bool EventExists(std::string_view path) override { return knownEvents.count(std::string(path)) > 0; }
  void PlayBGMLayer(PlayLayer layer, std::string_view eventName) override {
    Note("PlayBGMLayer", static_cast<int>(layer), eventName);
    playing[layer] = std::string(eventName);
  }
  void StopBGMLayer(PlayLayer layer) override {
    Note("StopBGMLayer", static_cast<int>(layer));
    playing.erase(layer);
  }
  void BackupBGMStatus(PlayLayer layer) override { Note("BackupBGMStatus", static_cast<int>(layer)); }
  void RestoreBGMStatus(PlayLayer layer) override { Note("RestoreBGMStatus", static_cast<int>(layer)); }
  void SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) override {
    Note("SetBGMLayerParameter", static_cast<int>(layer), name, value);
    parameters[{layer, std::string(name)}] = value;
  }
  bool Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                  float maxDistance) override {
    Note("Play3dShot", path, position.x, position.y, position.z, minDistance, maxDistance);
    return hasAudioManager;
  }
  void SetPlaySound(bool play) override { Note("SetPlaySound", play); }
  // A kept 3D sound: a handle of its own (never read through) while
  // `hasAudioManager` and the event is known; every event is a one-shot
  // unless `loopingEvents` names it. `released` keeps each let-go handle
  // with its stop flag.
  std::shared_ptr<MirelSoundClip> Create3dEvent(std::string_view path, const engine::Vector3& position) override {
    Note("Create3dEvent", path, position.x, position.y, position.z);
    if (!hasAudioManager || !EventExists(path)) return nullptr;
    auto owner = std::make_shared<char>();
    auto clip = std::shared_ptr<MirelSoundClip>(owner, static_cast<MirelSoundClip*>(static_cast<void*>(owner.get())));
    kept.emplace_back(std::string(path), clip);
    return clip;
  }
  bool IsOneshotEvent(std::string_view path) override { return loopingEvents.count(std::string(path)) == 0; }
  void ReleaseSoundClip(const std::shared_ptr<MirelSoundClip>& clip, bool stop) override {
    if (clip) released.emplace_back(clip, stop);
  }
  void SetSoundClipParameter(const std::shared_ptr<MirelSoundClip>& clip, std::string_view name,
                             float value) override {
    if (clip) Note("SetSoundClipParameter", name, value);
  }
  bool Play3dEvent(std::string_view path, const engine::Vector3& position) override {
    Note("Play3dEvent", path, position.x, position.y, position.z);
    return hasAudioManager;
  }
  void StopEvent(std::string_view path, bool immediate) override { Note("StopEvent", path, immediate); }
  std::vector<std::pair<std::string, std::shared_ptr<MirelSoundClip>>> kept;
  std::vector<std::pair<std::shared_ptr<MirelSoundClip>, bool>> released;
  std::set<std::string> loopingEvents;
  void SetBGMLayerVolume(PlayLayer layer, float volume) override {
    Note("SetBGMLayerVolume", static_cast<int>(layer), volume);
  }
  void SetBGMLayerMute(PlayLayer layer, bool useMute) override {
    Note("SetBGMLayerMute", static_cast<int>(layer), useMute);
  }
  void SetAudioPlayLayerActive(bool active, int activeType, PlayLayer layer) override {
    Note("SetAudioPlayLayerActive", active, activeType, static_cast<int>(layer));
    int& word = audioLayerWords[static_cast<int>(layer)];
    word = active ? (word | activeType) : (word & ~activeType);
  }
  // A layer is heard while both reasons allow it.
  bool IsAudioLayerHeard(PlayLayer layer) const { return (audioLayerWords[static_cast<int>(layer)] & 12) == 12; }

  // Whether the one-shot was played.
  bool Played(std::string_view path) const {
    for (const std::string& p : played) {
      if (p == path) return true;
    }
    return false;
  }
  // The event playing on the layer, empty when none.
  std::string Playing(PlayLayer layer) const {
    auto it = playing.find(layer);
    return it == playing.end() ? std::string() : it->second;
  }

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
  std::optional<float> bgmMasterVolume;
  std::optional<float> fxVolume;
};
