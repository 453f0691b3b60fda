/*
 * Stands in for platform, sign-in and sound services by logging calls, keeping arguments in public
 * fields and answering queries from fields a test presets. While signIn is set, sign-in calls go
 * to that object and its answers replace the local fields; without it, their callbacks are stored
 * for the test to run by hand. State-changing calls feed later queries: a started layer shows up
 * in Playing, a reservation in IsReservePushNotification, and layer permission bits in
 * IsAudioLayerHeard.
 */
#include "services/testing/RecordingPlatform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

RecordingPlatform::RecordingPlatform() = default;
RecordingPlatform::~RecordingPlatform() = default;

void RecordingPlatform::InitSocialServices(SOCIAL_SERVICE_FLAG flags) {
  Note("InitSocialServices", static_cast<int>(flags));
  if (signIn) signIn->InitSocialServices(flags);
}

// Lookups are not logged. With signIn set the local map is ignored, even for a type signIn does
// not know; without it, an unregistered type gives null.
std::shared_ptr<ISocialService> RecordingPlatform::GetSoicalService(SOCIAL_LOGIN_TYPE type) {
  if (signIn) return signIn->GetSoicalService(type);
  auto it = socialServices.find(type);
  return it == socialServices.end() ? nullptr : it->second;
}

bool RecordingPlatform::HasLoginManager() { return signIn ? signIn->HasLoginManager() : hasLoginManager; }

void RecordingPlatform::InitLoginManager() {
  Note("InitLoginManager");
  if (signIn) signIn->InitLoginManager();
}

SOCIAL_LOGIN_TYPE RecordingPlatform::LoginedSocialType() {
  return signIn ? signIn->LoginedSocialType() : loginedSocialType;
}

void RecordingPlatform::SetLoginedSocialType(SOCIAL_LOGIN_TYPE type) {
  Note("SetLoginedSocialType", static_cast<int>(type));
  // The local copy is written even when the call is forwarded, but LoginedSocialType reads it only
  // while signIn is null. The stored listener is not called here; a test runs onLoginedSocialType
  // itself.
  loginedSocialType = type;
  if (signIn) signIn->SetLoginedSocialType(type);
}

SOCIAL_LOGIN_TYPE RecordingPlatform::LastSuccessLoginedSocialType() {
  return signIn ? signIn->LastSuccessLoginedSocialType() : lastSuccessLoginedSocialType;
}

std::shared_ptr<ISocialService> RecordingPlatform::AttachedSocialService() {
  return signIn ? signIn->AttachedSocialService() : attached;
}

void RecordingPlatform::Logout(bool socialLogout) {
  Note("Logout", socialLogout);
  if (signIn) signIn->Logout(socialLogout);
}

bool RecordingPlatform::IsLogined() { return signIn ? signIn->IsLogined() : logined; }

void RecordingPlatform::SetLoginStateNotConnected() {
  Note("SetLoginStateNotConnected");
  if (signIn) signIn->SetLoginStateNotConnected();
}

bool RecordingPlatform::LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                                          bool isReconnect) {
  // This must come before service is moved away below, since the note reads its type. A null
  // service is logged as -1.
  Note("LoginToGameServer", service ? static_cast<int>(service->SocialLoginType()) : -1, isReconnect);
  if (signIn) return signIn->LoginToGameServer(std::move(service), std::move(onResult), isReconnect);
  // The result callback is parked for a test to call with true or false, and true is returned
  // before any result exists. Another login replaces the parked callback.
  loginResult = std::move(onResult);
  return true;
}

// The listener goes to one place only, so a test that wants it to reach signIn must set signIn
// before the listener is registered.
void RecordingPlatform::SetOnLoginedSocialType(std::function<void(SOCIAL_LOGIN_TYPE)> listener) {
  if (signIn) {
    signIn->SetOnLoginedSocialType(std::move(listener));
  } else {
    onLoginedSocialType = std::move(listener);
  }
}

bool RecordingPlatform::IsAgreedTermPopup(const std::string& userId) {
  // Locally the presence of the user id decides; the mapped bool is not read, so an entry holding
  // false still counts as agreed.
  return signIn ? signIn->IsAgreedTermPopup(userId) : agreedTerms.count(userId) > 0;
}

void RecordingPlatform::ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) {
  Note("ShowTermPopup");
  if (signIn) {
    signIn->ShowTermPopup(std::move(onClose), std::move(onStart));
    return;
  }
  // Both actions are kept uncalled so a test can choose which one to run; showing the popup again
  // replaces them.
  termClose = std::move(onClose);
  termStart = std::move(onStart);
}

void RecordingPlatform::InitPushBridge() { Note("InitPushBridge"); }

bool RecordingPlatform::IsPushBridgeInitialized() { return pushBridgeInitialized; }

std::optional<std::string> RecordingPlatform::FirebaseToken() { return firebaseToken; }

void RecordingPlatform::LogEvent(const std::string& eventName, const std::string& paramName,
                                 const std::string& paramValue) {
  Note("LogEvent", eventName, paramName, paramValue);
}

void RecordingPlatform::WriteDefaultManualKey(int manualKey) { Note("WriteDefaultManualKey", manualKey); }

void RecordingPlatform::SetAttributionParameter(const std::string& name, const std::string& value) {
  attributionParameters[name] = value;
}

void RecordingPlatform::OpenPhotoShare(std::shared_ptr<engine::Texture2D> picture) {
  photoShares.push_back(std::move(picture));
  photoShareOpen = true;
}

bool RecordingPlatform::IsPhotoShareOpen() { return photoShareOpen; }

// Clears just the open flag; photoShares keeps the pictures for later checks.
void RecordingPlatform::ClosePhotoShare() { photoShareOpen = false; }

void RecordingPlatform::WriteDefault(std::string_view adjustKey, bool IscheckOnce) {
  // The stored string owns a copy of the key, so the record stays valid after the caller's view
  // ends.
  attributionWrites.emplace_back(adjustKey, IscheckOnce);
}

void RecordingPlatform::WriteKeyRegistered(int writeType, std::string_view key) {
  keyWrites.emplace_back(writeType, key);
}

void RecordingPlatform::WriteKeyRegistered(int writeType, std::string_view key, double price,
                                           std::string_view currencyCode) {
  // Revenue writes go to their own list and not to keyWrites, so a test must check the list that
  // matches the overload. The explicit std::string is needed because a string_view does not
  // convert to it implicitly.
  revenueWrites.push_back({writeType, std::string(key), price, std::string(currencyCode)});
}

MirelDeviceInfo RecordingPlatform::DeviceInfo() { return deviceInfo; }

std::string RecordingPlatform::AdvertisingId() { return advertisingId; }

std::string RecordingPlatform::DeviceUniqueId() { return deviceUniqueId; }

RuntimePlatform RecordingPlatform::Platform() { return platform; }

void RecordingPlatform::OpenURL(const std::string& url) { openedUrls.push_back(url); }

void RecordingPlatform::Quit() { ++quitCount; }

std::string RecordingPlatform::ApplicationIdentifier() { return applicationIdentifier; }

void RecordingPlatform::SetClipboardText(const std::string& text) { clipboardText = text; }

void RecordingPlatform::OpenWebviewPopup(const std::string& url) { webviewPopupUrls.push_back(url); }

void RecordingPlatform::OpenWebviewBelowTopBar(const std::string& url) { webviewBelowTopBarUrls.push_back(url); }

void RecordingPlatform::OpenWebviewUnder(const std::string& url, engine::SceneObject* parent,
                                         std::function<void(engine::SceneObject* view)> onOpened) {
  webviewUnderUrls.push_back(url);
  webviewUnderParent = parent;
  // Runs before this method returns but after the address and parent are recorded, so the callback
  // can already see both. The window passed may be null, and the receiver has to handle that.
  if (onOpened) onOpened(webviewUnderWindow);
}

void RecordingPlatform::CloseAllWebviews() { Note("CloseAllWebviews"); }

bool RecordingPlatform::CanPlayPopupNotices() { return canPlayPopupNotices; }

void RecordingPlatform::PlayPopupNotices() { Note("PlayPopupNotices"); }

void RecordingPlatform::HideShownEventWebview() { Note("HideShownEventWebview"); }

void RecordingPlatform::OpenEventWebview(std::function<void()> closeEvent) {
  Note("OpenEventWebview");
  // A test plays the closing of the view by calling the stored callback. Opening again drops the
  // earlier one.
  webviewCloseEvent = std::move(closeEvent);
}

void RecordingPlatform::ShowCreatorSupport(std::function<void()> closeEvent) {
  Note("ShowCreatorSupport");
  creatorSupportCloseEvent = std::move(closeEvent);
}

bool RecordingPlatform::IsCreatorSupportOpen() { return creatorSupportOpen; }

void RecordingPlatform::UpdateWebEventInformation(int checkAny, WebEventAlertCallback callback) {
  Note("UpdateWebEventInformation", checkAny);
  webEventCallback = std::move(callback);
}

bool RecordingPlatform::IsWebviewOpened() { return isWebviewOpened; }

void RecordingPlatform::ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                                                int trigger) {
  // Reserving an id twice keeps one entry with the later values.
  pushReservations[pushId] = {delaySeconds, message, trigger};
}

bool RecordingPlatform::IsReservePushNotification(int pushId) { return pushReservations.count(pushId) > 0; }

void RecordingPlatform::CancelPushNotification(int pushId) { pushReservations.erase(pushId); }

// The reservation is looked up, not consumed: with id 7 reserved at 60 seconds this notes 7 and
// 60, and IsReservePushNotification(7) stays true. After CancelPushNotification(7) it notes 7 and
// -1.
void RecordingPlatform::MenualExcutePushNotificationsByPushId(int pushId) {
  const auto it = pushReservations.find(pushId);
  Note("MenualExcutePushNotificationsByPushId", pushId,
       it == pushReservations.end() ? std::int64_t{-1} : it->second.delaySeconds);
}

bool RecordingPlatform::HasAudioManager() { return hasAudioManager; }

void RecordingPlatform::Play2dShot(std::string_view path) { played.emplace_back(path); }

void RecordingPlatform::SetBGMMasterVolume(float volume) { bgmMasterVolume = volume; }

void RecordingPlatform::SetFXVolume(float volume) { fxVolume = volume; }

// An event exists when its path is a key of knownEvents, whatever the mapped bool. The map starts
// empty, so Create3dEvent returns null until a test adds the path.
bool RecordingPlatform::EventExists(std::string_view path) { return knownEvents.count(std::string(path)) > 0; }

void RecordingPlatform::PlayBGMLayer(PlayLayer layer, std::string_view eventName) {
  Note("PlayBGMLayer", static_cast<int>(layer), eventName);
  // Each layer holds one event, so a new one replaces the old. The name is not checked against
  // knownEvents.
  playing[layer] = std::string(eventName);
}

void RecordingPlatform::StopBGMLayer(PlayLayer layer) {
  Note("StopBGMLayer", static_cast<int>(layer));
  // Values set for the layer stay in parameters after the stop. Stopping an idle layer changes
  // nothing but the log.
  playing.erase(layer);
}

void RecordingPlatform::BackupBGMStatus(PlayLayer layer) { Note("BackupBGMStatus", static_cast<int>(layer)); }

// Backup and restore are only logged; playing is left alone, so restoring does not bring a stopped
// event back.
void RecordingPlatform::RestoreBGMStatus(PlayLayer layer) { Note("RestoreBGMStatus", static_cast<int>(layer)); }

void RecordingPlatform::SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) {
  Note("SetBGMLayerParameter", static_cast<int>(layer), name, value);
  // The key pairs layer and name, so the same parameter name on two layers keeps two values.
  parameters[{layer, std::string(name)}] = value;
}

bool RecordingPlatform::Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                                   float maxDistance) {
  Note("Play3dShot", path, position.x, position.y, position.z, minDistance, maxDistance);
  return hasAudioManager;
}

void RecordingPlatform::SetPlaySound(bool play) { Note("SetPlaySound", play); }

// Unlike CreateAmbienceSound, this makes the object even when hasAudioManager is false. The size
// and fade flag are only logged, not put on the object.
engine::SceneObject* RecordingPlatform::CreateSoundArea(const std::string& eventPath, engine::Transform* parent,
                                                       const engine::Vector3& centre, const engine::Vector3& size,
                                                       bool fadeInOut) {
  Note("CreateSoundArea", eventPath, centre.x, centre.y, centre.z, size.x, size.y, size.z, fadeInOut);
  engine::SceneObject* object = engine::SceneObject::Create("sound_area");
  if (parent) object->transform()->SetParent(parent, false);
  // Set after the parent is in place, so centre ends up as the position relative to that parent.
  object->transform()->SetLocalPosition(centre);
  return object;
}

engine::SceneObject* RecordingPlatform::CreateAmbienceSound(const std::string& name, std::string_view path,
                                                           engine::Transform* parent, float minDistance,
                                                           float maxDistance) {
  Note("CreateAmbienceSound", name, path, minDistance, maxDistance);
  if (!hasAudioManager) return nullptr;
  engine::SceneObject* object = engine::SceneObject::Create(name);
  if (parent) object->transform()->SetParent(parent, false);
  return object;
}

std::shared_ptr<MirelSoundClip> RecordingPlatform::Create3dEvent(std::string_view path,
                                                                 const engine::Vector3& position) {
  Note("Create3dEvent", path, position.x, position.y, position.z);
  if (!hasAudioManager || !EventExists(path)) return nullptr;
  auto owner = std::make_shared<char>();
  // The aliasing form of shared_ptr gives a handle that owns a one-char allocation while typed as
  // a MirelSoundClip. Its address serves only as an identity and must not be dereferenced. The
  // copy in kept holds the allocation alive, so the address is not reused and two creations of the
  // same path compare as different clips.
  auto clip = std::shared_ptr<MirelSoundClip>(owner, static_cast<MirelSoundClip*>(static_cast<void*>(owner.get())));
  kept.emplace_back(std::string(path), clip);
  return clip;
}

bool RecordingPlatform::IsOneshotEvent(std::string_view path) { return loopingEvents.count(std::string(path)) == 0; }

void RecordingPlatform::ReleaseSoundClip(const std::shared_ptr<MirelSoundClip>& clip, bool stop) {
  // A null clip leaves no record. The handle also stays in kept, so releasing the same clip twice
  // gives two entries here and frees nothing.
  if (clip) released.emplace_back(clip, stop);
}

void RecordingPlatform::SetSoundClipParameter(const std::shared_ptr<MirelSoundClip>& clip, std::string_view name,
                                              float value) {
  if (clip) Note("SetSoundClipParameter", name, value);
}

bool RecordingPlatform::Play3dEvent(std::string_view path, const engine::Vector3& position) {
  Note("Play3dEvent", path, position.x, position.y, position.z);
  // The path is not looked up, so an unknown event succeeds here while Create3dEvent gives null
  // for it.
  return hasAudioManager;
}

void RecordingPlatform::StopEvent(std::string_view path, bool immediate) { Note("StopEvent", path, immediate); }

void RecordingPlatform::SetBGMLayerVolume(PlayLayer layer, float volume) {
  // Volume is only logged, as is mute below; IsAudioLayerHeard takes neither into account.
  Note("SetBGMLayerVolume", static_cast<int>(layer), volume);
}

void RecordingPlatform::SetBGMLayerMute(PlayLayer layer, bool useMute) {
  Note("SetBGMLayerMute", static_cast<int>(layer), useMute);
}

void RecordingPlatform::SetAudioPlayLayerActive(bool active, int activeType, PlayLayer layer) {
  Note("SetAudioPlayLayerActive", active, activeType, static_cast<int>(layer));
  // The layer's integer value is the index, so it must be 0 to 2. activeType is a bit mask: from
  // 12, switching off 4 gives 12 & ~4 = 8, and switching it on again gives 8 | 4 = 12. Repeating a
  // call has no further effect.
  int& word = audioLayerWords[static_cast<int>(layer)];
  word = active ? (word | activeType) : (word & ~activeType);
}

bool RecordingPlatform::IsAudioLayerHeard(PlayLayer layer) const {
  // Bits 8 and 4 must both be on: a word of 8 gives 8 & 12 = 8, not heard, while 13 gives 12,
  // heard, because other bits are masked out.
  return (audioLayerWords[static_cast<int>(layer)] & 12) == 12;
}

// Matches the exact path against what Play2dShot stored; 3D shots are not in that list and have to
// be checked in the log.
bool RecordingPlatform::Played(std::string_view path) const {
  for (const std::string& p : played) {
    if (p == path) return true;
  }
  return false;
}

std::string RecordingPlatform::Playing(PlayLayer layer) const {
  // Uses find because the method is const and asking about an idle layer must not add an entry.
  auto it = playing.find(layer);
  return it == playing.end() ? std::string() : it->second;
}
