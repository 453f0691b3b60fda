#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "services/FaceSlot.h"
#include "services/ISocialService.h"
#include "services/SocialLoginTypes.h"

namespace engine {
class SceneObject;
class Texture2D;
class Transform;
struct Vector3;
}
class MirelSoundClip;

// The device facts a login record carries.
// The platform the client runs on (Application.platform).
enum class RuntimePlatform { Android, IPhone, WindowsPlayer, OSXPlayer, LinuxPlayer, Other };

struct MirelDeviceInfo {
  std::string system_language;  // the OS language as the engine names it ("English")
  std::string device_id;
  std::string device_type;  // the running platform
  std::string device_name;  // model
  std::int64_t device_memory = 0;  // megabytes
  std::string device_cpu;
  std::string device_gpu;
  std::string os_name;
};

// The platform services and sound: the social sign-in services and the
// login manager, the push and analytics bridge, the attribution writer, the
// device facts, the notice popups and event web view, and the sound manager
// (MirelAudioManager). The local push notifications' play-scene clean-up
// follows the play scene through SceneLifecycle.
class PlatformFace {
 public:
  static constexpr std::string_view kFaceName = "platform and sound";

  // MirelAudioManager.PlayLayer: the sound layers a background event plays on.
  enum PlayLayer : int { MainBGM = 0, MainSE = 1, CutScene = 2 };

  virtual ~PlatformFace() = default;

  static PlatformFace& Get() { return FaceSlot<PlatformFace>::Get(); }

  // ---- SocialServiceManager ----
  // Makes the sign-in services of the flags (the development service for DEVELOP).
  virtual void InitSocialServices(SOCIAL_SERVICE_FLAG flags) = 0;
  // The sign-in service of a type; none when the build offers none.
  virtual std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE type) = 0;
  bool HasSocialService(SOCIAL_LOGIN_TYPE type) { return GetSoicalService(type) != nullptr; }
  // The sign-in service of the signed-in type, if the build offers it.
  std::shared_ptr<ISocialService> LoginedSocialService() { return GetSoicalService(LoginedSocialType()); }

  // ---- LoginManager (single instance) ----
  virtual bool HasLoginManager() = 0;
  // Restores the saved and the last successful sign-in types.
  virtual void InitLoginManager() = 0;
  virtual SOCIAL_LOGIN_TYPE LoginedSocialType() = 0;
  virtual void SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) = 0;
  virtual SOCIAL_LOGIN_TYPE LastSuccessLoginedSocialType() = 0;
  virtual std::shared_ptr<ISocialService> AttachedSocialService() = 0;
  // Saved type back to NONE, login state to none; with socialLogout the
  // attached service is signed out and detached.
  virtual void Logout(bool socialLogout) = 0;
  virtual bool IsLogined() = 0;
  // The login state becomes GAMESERVER_NOTCONNECTED.
  virtual void SetLoginStateNotConnected() = 0;
  // Attaches the service, tells the OnLoginedSocialType listener (not on a
  // reconnect) and sends the game login of the service's type.
  // onResult(false) reports a login that failed or could not be sent.
  virtual bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                                 bool isReconnect) = 0;
  // LoginManager.OnLoginedSocialType; none removes it.
  virtual void SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) = 0;

  // ---- the terms popup ----
  virtual bool IsAgreedTermPopup(const std::string& userId) = 0;
  virtual void ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) = 0;

  // ---- the push and analytics bridge, the attribution writer ----
  virtual void InitPushBridge() = 0;
  virtual bool IsPushBridgeInitialized() = 0;
  // MirelFirebaseControl.FirebaseToken; none when the push bridge does not exist.
  virtual std::optional<std::string> FirebaseToken() = 0;
  // MirelFirebaseControl.LogEvent(name, parameter, value): an analytics
  // event with one text parameter; nothing when the bridge does not exist.
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) = 0;
  // MirelMMPControl.WRITE_DEFAULT_MANUAL_KEY.
  virtual void WriteDefaultManualKey(int manualKey) = 0;
  // The attribution service's parameter call: a named text parameter
  // ("ta_account_id") attached to what it reports afterwards.
  virtual void SetAttributionParameter(const std::string& name, const std::string& value) = 0;
  // MirelMMPControl.WRITE_DEFAULT: the token's event under the default write
  // type (the token registered first when unknown); with IscheckOnce only
  // the first time.
  virtual void WriteDefault(std::string_view adjustKey, bool IscheckOnce) = 0;
  // UI.PhotoShare.UIPhotoShare opened and Set(picture): the photo share view
  // shows the picture and owns it from then on.
  virtual void OpenPhotoShare(std::shared_ptr<engine::Texture2D> picture) = 0;
  // UIPhotoShare.IsOpened, and CloseAll: the photo share view shows, closes.
  virtual bool IsPhotoShareOpen() = 0;
  virtual void ClosePhotoShare() = 0;
  // MirelMMPControl.WRITE_KEY_REGISTERED: the event registered under the
  // write type for the key (WRITE_TYPE_START_CUTSCENE 1 and
  // WRITE_TYPE_FINISH_CUTSCENE 2 with a cut scene's key, WRITE_TYPE_GAME_CLEAR
  // 10 with an area's clear key); nothing for a key not registered.
  static constexpr int WRITE_TYPE_START_CUTSCENE = 1;
  static constexpr int WRITE_TYPE_FINISH_CUTSCENE = 2;
  static constexpr int WRITE_TYPE_GAME_CLEAR = 10;
  virtual void WriteKeyRegistered(int writeType, std::string_view key) = 0;
  // The same as a revenue event (WRITE_TYPE_BUY_PRODUCT 11 with a store
  // product's store-specific id): the registered token goes out with the
  // "currency" and "value" attributes.
  static constexpr int WRITE_TYPE_BUY_PRODUCT = 11;
  virtual void WriteKeyRegistered(int writeType, std::string_view key, double price,
                                  std::string_view currencyCode) = 0;

  // ---- the device ----
  // The device facts of the login records.
  virtual MirelDeviceInfo DeviceInfo() = 0;
  virtual std::string AdvertisingId() = 0;
  virtual std::string DeviceUniqueId() = 0;
  // Application.platform, and whether it is Android or iPhone.
  virtual RuntimePlatform Platform() = 0;
  bool IsMobile() {
    const RuntimePlatform platform = Platform();
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
  }
  // Application.OpenURL: hands a store or notice link to the device.
  virtual void OpenURL(const std::string& url) = 0;
  // Application.Quit.
  virtual void Quit() = 0;
  // Application.identifier: the app's package identifier (store links).
  virtual std::string ApplicationIdentifier() = 0;
  // The system clipboard's text becomes `text`.
  virtual void SetClipboardText(const std::string& text) = 0;
  // Shortcut.Webview.WebviewOpen at the address with the default popup
  // padding: the in-game web view over the screen.
  virtual void OpenWebviewPopup(const std::string& url) = 0;
  // Shortcut.Webview.WebviewOpen at the address, padded below the top bar,
  // with its close buttons.
  virtual void OpenWebviewBelowTopBar(const std::string& url) = 0;
  // Shortcut.Webview.WebviewOpen full screen, without close buttons, under
  // `parent`: when the node ends `onOpened` gets the newest web view
  // window's object (none when no window opened).
  virtual void OpenWebviewUnder(const std::string& url, engine::SceneObject* parent,
                                std::function<void(engine::SceneObject* view)> onOpened) = 0;
  // UIWebview.CloseAll: every web view window closes with its animation.
  virtual void CloseAllWebviews() = 0;

  // ---- notices and the event web view ----
  virtual bool CanPlayPopupNotices() = 0;
  virtual void PlayPopupNotices() = 0;
  // Opens UIEventWebview with the close callback and shows it.
  virtual void OpenEventWebview(std::function<void()> closeEvent) = 0;
  // UIEventWebview.Hide of the event panel while it is open and visible.
  virtual void HideShownEventWebview() = 0;
  // Opens UICreatorSupportPanel and shows it with the close callback.
  virtual void ShowCreatorSupport(std::function<void()> closeEvent) = 0;
  // WebCallManager.UpdateWebEventInformation: refreshes the web events'
  // red-dot state; the callback gets check_any and the answer's
  // result_events (none when there is no answer).
  using WebEventAlertCallback =
      std::function<void(int checkAny, const std::optional<std::vector<std::string>>& resultEvents)>;
  virtual void UpdateWebEventInformation(int checkAny, WebEventAlertCallback callback) = 0;
  // UI.Webview.UIWebview.IsOpened: a web view is open.
  virtual bool IsWebviewOpened() = 0;

  // ---- Core.LocalPush.LocalPushNotificationManager ----
  // `trigger`: PushTriggerType (NONE 0, PAUSE 1, QUIT 2, FOCUS_LOST 3, ALL 4).
  virtual void ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                                       int trigger) = 0;
  virtual bool IsReservePushNotification(int pushId) = 0;
  virtual void CancelPushNotification(int pushId) = 0;
  // MenualExcutePushNotificationsByPushId: hands the reservation of the
  // push id, when there is one, to the device now, with its stored delay.
  virtual void MenualExcutePushNotificationsByPushId(int pushId) = 0;

  // ---- MirelAudioManager ----
  // Singleton<MirelAudioManager>.IsCheckInstance: the sound manager exists.
  virtual bool HasAudioManager() = 0;
  // A one-shot 2D (UI) sound event.
  virtual void Play2dShot(std::string_view path) = 0;
  // Whether the audio middleware resolves the event path to an event.
  virtual bool EventExists(std::string_view path) = 0;
  // Plays the background event on the layer; the event already playing
  // there keeps playing when it is the same one.
  virtual void PlayBGMLayer(PlayLayer layer, std::string_view eventName) = 0;
  // Forgets the layer's event and fades it out.
  virtual void StopBGMLayer(PlayLayer layer) = 0;
  // Sets a named parameter ("RainOn", "Hour") of the event playing on the layer.
  virtual void SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) = 0;
  // Keeps the layer's event and position for a later restore.
  virtual void BackupBGMStatus(PlayLayer layer) = 0;
  // Resumes the layer's backed-up event at its saved position.
  virtual void RestoreBGMStatus(PlayLayer layer) = 0;
  // A one-shot 3D sound event at a position; whether it started.
  virtual bool Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                          float maxDistance) = 0;
  // MirelAudioManager.Create3dEvent: a 3D event started at the position and
  // kept for its caller, who ends it with ReleaseSoundClip; none when sound
  // is off, the path is unknown or there is no listener.
  virtual std::shared_ptr<MirelSoundClip> Create3dEvent(std::string_view path, const engine::Vector3& position) = 0;
  // MirelAudioManager.CreateAmbienceSound: a child of `parent` named `name`
  // (keeping its local placement) with an emitter of the event that plays
  // from its start and stops when the object goes, its attenuation between
  // the two distances; null when the path does not resolve or the emitter
  // does not play.
  virtual engine::SceneObject* CreateAmbienceSound(const std::string& name, std::string_view path,
                                                   engine::Transform* parent, float minDistance,
                                                   float maxDistance) = 0;
  // MirelSound_2D_BGM placed in a scene: a child of `parent` holding a
  // trigger box of `size` at the local `centre` on the "SoundArea" layer
  // and a non-positional emitter of the event, silent until something
  // enters the box; with `fadeInOut` it fades in on entry and out on exit.
  virtual engine::SceneObject* CreateSoundArea(const std::string& eventPath, engine::Transform* parent,
                                               const engine::Vector3& centre, const engine::Vector3& size,
                                               bool fadeInOut) = 0;
  // The event's one-shot flag from its description (true when it cannot be read).
  virtual bool IsOneshotEvent(std::string_view path) = 0;
  // A kept sound let go: released to play out, or with `stop` first stopped
  // with fade-out (MirelSoundClip.Unload). Nothing for none.
  virtual void ReleaseSoundClip(const std::shared_ptr<MirelSoundClip>& clip, bool stop) = 0;
  // A float parameter of a kept sound's instance; nothing for none or a
  // released one.
  virtual void SetSoundClipParameter(const std::shared_ptr<MirelSoundClip>& clip, std::string_view name,
                                     float value) = 0;
  // MirelAudioManager.Play3dEvent: a one-shot at the position; whether it started.
  virtual bool Play3dEvent(std::string_view path, const engine::Vector3& position) = 0;
  // MirelAudioManager.StopEvent: every instance of the event stops, at once
  // or with fade-out.
  virtual void StopEvent(std::string_view path, bool immediate) = 0;
  // MirelAudioManager.bPlaySound: whether new positioned (and 2D) one-shots
  // may start; layer events play on either way.
  virtual void SetPlaySound(bool play) = 0;
  // The layer's bus volume, 0..1.
  virtual void SetBGMLayerVolume(PlayLayer layer, float volume) = 0;
  // Mutes or unmutes the layer's bus.
  virtual void SetBGMLayerMute(PlayLayer layer, bool useMute) = 0;
  // MirelAudioPlayLayerActiveControl.SetActive(active, activeType, [layer])
  // on the default instance: the reason's bit (AudioPlayLayerActiveSetType:
  // DEFAULT 4, CUTSCENE_TIMELINE 8) of the layer set or cleared; a layer is
  // heard only while both bits are set (each starts set).
  static constexpr int AUDIO_LAYER_DEFAULT = 4;
  static constexpr int AUDIO_LAYER_CUTSCENE_TIMELINE = 8;
  virtual void SetAudioPlayLayerActive(bool active, int activeType, PlayLayer layer) = 0;
  // The music master volume and the effect volume, 0..1 (the settings'
  // sound levels / 100); nothing without a sound manager.
  virtual void SetBGMMasterVolume(float volume) = 0;
  virtual void SetFXVolume(float volume) = 0;

  // UICreatorSupportPanel.IsOpened: the creator-support view is open.
  virtual bool IsCreatorSupportOpen() = 0;

  // The platform while a sound manager exists at this moment; else null,
  // and the caller plays nothing:
  //   if (PlatformFace* audio = PlatformFace::AudioManager()) audio->PlayBGMLayer(...);
  static PlatformFace* AudioManager() {
    PlatformFace& platform = Get();
    return platform.HasAudioManager() ? &platform : nullptr;
  }
  // Plays the UI one-shot when a sound manager exists at this moment;
  // nothing for an empty path.
  static void PlayIfPresent(std::string_view path) {
    if (path.empty()) return;
    if (PlatformFace* audio = AudioManager()) audio->Play2dShot(path);
  }
};
