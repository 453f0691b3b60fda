/*
 * Joins the client's platform interface to the managers and SDK objects behind it. The constructor
 * wires sign-in, attribution, notifications, photo sharing and view templates together and listens
 * to the main and play scenes; the destructor takes back static pointers that still lead to this
 * object. For a sign-in, social_ gets its services from MakeService, and login_ sends the game
 * login through SendGameLogin. Many other methods are thin forwards to a singleton, and those that
 * reach audio through PlatformServicesAudio do nothing, or answer false or null, while no manager
 * exists.
 */
#include "platform/PlatformServices.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/io/Uuid.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "platform/ChromeCustomTabControl.h"
#include "platform/DevelopLoginService.h"
#include "platform/FacebookSocialService.h"
#include "platform/GoogleSocialService.h"
#include "platform/MMPService.h"
#include "platform/share/UIPhotoShare.h"
#include "platform/MirelFirebaseControl.h"
#include "platform/MirelAudioManager.h"
#include "platform/MirelAudioPlayLayerActiveControl.h"
#include "platform/MirelSound_2D_BGM.h"
#include "platform/MirelSoundClip.h"
#include "sdk/audio/EventInstance.h"
#include "sdk/audio/AudioStudio.h"
#include "sdk/audio/EventDescription.h"
#include "sdk/webview/ExternalBrowser.h"
#include "platform/PlayGamesSocialService.h"
#include "platform/SteamSocialService.h"
#include "platform/notice/LocalPushNotificationManager.h"
#include "platform/notice/MirelMobileNotificationsManager.h"
#include "engine/assets/Texture2D.h"
#include "platform/UICreatorSupportPanel.h"
#include "platform/UIUPGPanel.h"
#include "platform/notice/UIPopupNotice.h"
#include "platform/notice/UIPopupNoticeManager.h"
#include "platform/web/UIEventWebview.h"
#include "platform/web/UIWebview.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "platform/web/WebCallManager.h"
#include "platform/web/WebviewOpen.h"
#include "net/session/model/Shortcut.h"
#include "ui/framework/ViewTemplates.h"
#include "util/MirelUtil.h"

using Core::UI::ViewTemplates;

namespace {

// Matches the start of LANG, so a suffix such as the encoding does not matter: "zh_TW.UTF-8" gives
// ChineseTraditional, "zh_CN.UTF-8" gives Chinese, and "fr_FR.UTF-8" or an unset variable gives
// English.
std::string LanguageFromLocale() {
  const char* lang = std::getenv("LANG");
  // A string_view must not be built from a null pointer, so an unset LANG becomes an empty view
  // that matches no prefix.
  const std::string_view code = lang ? std::string_view(lang) : std::string_view();
  if (code.starts_with("ko")) return "Korean";
  if (code.starts_with("ja")) return "Japanese";
  // Taiwan and Hong Kong write traditional characters.
  if (code.starts_with("zh_TW") || code.starts_with("zh_HK")) return "ChineseTraditional";
  // This broad prefix has to follow the two traditional ones above, or it would catch them first.
  if (code.starts_with("zh")) return "Chinese";
  if (code.starts_with("pt")) return "Portuguese";
  return "English";
}

// The field session's login request of each type that has one.
void SendGameLogin(SOCIAL_LOGIN_TYPE type, const std::string& token, const std::string& userId,
                   std::function<void(bool)> onResult) {
  using FS = MirelNetworkFieldServer;
  switch (type) {
    case SOCIAL_LOGIN_TYPE::NONE:
      // The development login has no provider behind it, so the token is left out and the user id
      // goes alone.
      FS::SendLogin(userId, std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::FACEBOOK:
      FS::SendLoginByFacebook(token, userId, std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
      FS::SendLoginByPlayGames(token, userId, std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::GOOGLE:
      FS::SendLoginByGoogle(token, userId, std::move(onResult));
      break;
    case SOCIAL_LOGIN_TYPE::APPLE:
      FS::SendLoginByApple(token, userId, std::move(onResult));
      break;
    default:
      break;
  }
}

std::filesystem::path DataDirOr(std::filesystem::path dir) {
  return dir.empty() ? engine::Paths::DataDir() : std::move(dir);
}

// The sign-in token exchange of the web calls (none while the client closes).
void WebTokenExchange(const std::string& code, const std::string& refreshToken,
                      std::function<void(std::optional<AppleSocialService::ExchangeAnswer>)> done) {
  WebCallManager* web = WebCallManager::Instance();
  if (web == nullptr) {
    // The failure answer is posted to the main thread instead of being called from inside this
    // function. It has the same form as a failed web call, nullopt, so the receiver needs one
    // failure path.
    engine::MainThread::Post([done = std::move(done)] { done(std::nullopt); });
    return;
  }
  web->WebCall_GetAuthTokenForIOS(code, refreshToken,
                                  [done = std::move(done)](const std::optional<WebCallManager::AuthIOSResult>& r) {
                                    if (!r) {
                                      done(std::nullopt);
                                      return;
                                    }
                                    done(AppleSocialService::ExchangeAnswer{r->id_token, r->refresh_token});
                                  });
}

}  // namespace

// The members are initialised in the order of their declaration, not of this list: dataDir_ comes
// before store_, which needs its path, and store_ before the sign-in objects that take it. The
// scene subscriptions are declared after the members their handlers use, so they are also
// destroyed before them.
PlatformServices::PlatformServices(std::filesystem::path dataDir)
    : dataDir_(DataDirOr(std::move(dataDir))),
      store_(dataDir_ / kProtectedStoreFile),
      google_(store_, kGoogleClientId),
      facebook_(store_),
      appleExchange_(&WebTokenExchange),
      social_([this](SOCIAL_LOGIN_TYPE type) { return MakeService(type); }),
      login_(&SendGameLogin),
      mainScene_(SceneLifecycle::Listen(LifecycleScene::Main, {.start =
                                                                   [this] {
                                                                     MirelAudioManager::Instance();
                                                                     MirelAudioPlayLayerActiveControl::getDefault()->Init();
                                                                     mmp_.Init();
                                                                     // The main scene can start more than once in a
                                                                     // process, so the tracker is initialised just on the
                                                                     // first start.
                                                                     if (!tracker_.IsInitialized()) tracker_.Init(kAttributionAppToken);
                                                                     WebCallManager::Instance();
                                                                     Core::LocalPush::LocalPushNotificationManager::Instance();
                                                                   },
                                                               .update = [this](float) { social_.Update(); }})),
      playScene_(SceneLifecycle::Listen(LifecycleScene::Play, {.unload = [] {
                                          using Core::LocalPush::LocalPushNotificationManager;
                                          // The check comes first so that unloading the play scene
                                          // does not create a notification manager merely to clear
                                          // it.
                                          if (LocalPushNotificationManager::CheckInstantiation()) {
                                            LocalPushNotificationManager::Instance()->Clear();
                                          }
                                        }})) {
  // mmp_ is given the address of a sibling member, so tracker_ has to stay in place as long as
  // mmp_ uses it.
  mmp_.SetService(&tracker_);
  tracker_.SetDeferredDeeplinkListener(&MMPService::DeferredDeeplinkCallback);
  RegisterViews();
  // This build is a desktop one: photos go to the pictures folder and the
  // view opens their folder.
  const char* home = std::getenv("HOME");
  // Without HOME the path is empty. An empty path is not a directory, so the device below then
  // gets an empty pictures folder, just as it does when the Pictures folder does not exist.
  const std::filesystem::path pictures = home ? std::filesystem::path(home) / "Pictures" : std::filesystem::path();
  UI::PhotoShare::UIPhotoShare::SetDevice(
      {.platform = PhotoFile::Platform::Desktop,
       .shareSheet = &shareSheet_,
       .dataFolder = dataDir_,
       .picturesFolder = std::filesystem::is_directory(pictures) ? pictures : std::filesystem::path(),
       .productName = "mirel",
       .localTime = [] { return MirelClock::Now().Format("yyyyMMdd_HHmmss"); }});
  notifications_.SetClock([] { return MirelUtil::UnixTimeNow(); });
  // This static pointer and the share sheet above refer to members of this object; the destructor
  // takes both back.
  Utils::MirelMobileNotificationsManager::SetService(&notifications_);
  // The script is optional: a missing file is passed over silently, while one that exists but
  // cannot be read leads to a warning from ReadSignInScripts.
  if (std::filesystem::exists(dataDir_ / kSignInScriptFile)) ReadSignInScripts(dataDir_ / kSignInScriptFile);
}

void PlatformServices::OpenPhotoShare(std::shared_ptr<engine::Texture2D> picture) {
  // If no view can be opened, the picture is dropped without an error.
  if (auto* view = UI::PhotoShare::UIPhotoShare::OpenAndGet()) view->Set(std::move(picture));
}

bool PlatformServices::IsPhotoShareOpen() { return UI::PhotoShare::UIPhotoShare::IsOpened(); }

void PlatformServices::ClosePhotoShare() { UI::PhotoShare::UIPhotoShare::CloseAll(false); }

// Called by the constructor, so the names are registered before a method of this object opens one
// of these views.
void PlatformServices::RegisterViews() {
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::Webview::WebviewOpen>();
  ViewTemplates::Register<UI::Webview::UIWebview>("UIWebview");
  ViewTemplates::Register<UI::PhotoShare::UIPhotoShare>("UIPhotoShare");
  ViewTemplates::Register<UIEventWebview>("UIEventWebview");
  ViewTemplates::Register<UICreatorSupportPanel>("UICreatorSupportPanel");
  ViewTemplates::Register<UIUPGPanel>("UIUPGPanel");
  ViewTemplates::Register<UIPopupNotice>("UIPopupNotice");
}

bool PlatformServices::CanPlayPopupNotices() {
  UIPopupNoticeManager* notices = UIPopupNoticeManager::Instance();
  // Without a manager there is nothing to play, and the answer is false.
  return notices && notices->CheckPlayablePopupNotice();
}

void PlatformServices::PlayPopupNotices() {
  if (UIPopupNoticeManager* notices = UIPopupNoticeManager::Instance()) notices->Play();
}

void PlatformServices::OpenEventWebview(std::function<void()> closeEvent) {
  Core::UI::Manager::instance();  // the views' layers, made on first use
  UIEventWebview* panel = UIEventWebview::OpenAndGet();
  if (!panel) {
    if (closeEvent) closeEvent();
    return;
  }
  // The close callback is handed over before Show, so it is already in place if the panel closes
  // early.
  panel->SetCloseEvent(std::move(closeEvent));
  panel->Show();
}

void PlatformServices::HideShownEventWebview() {
  // Get is reached just when a panel is open, and the panel is then hidden only if it is active in
  // the hierarchy. A panel that is open but already hidden is left alone.
  UIEventWebview* panel = UIEventWebview::IsOpened() ? UIEventWebview::Get() : nullptr;
  if (panel && panel->sceneObject()->activeInHierarchy()) panel->Hide();
}

void PlatformServices::UpdateWebEventInformation(int checkAny, WebEventAlertCallback callback) {
  WebCallManager* web = WebCallManager::Instance();
  if (!web) return;
  web->UpdateWebEventInformation(checkAny, [callback = std::move(callback)](
                                               int check, const std::optional<WebCallManager::EventResult>& result) {
    if (!callback) return;
    // A failed call and an answer without events look the same to the callback: both arrive as
    // nullopt, along with the check value.
    callback(check, result ? result->result_events : std::nullopt);
  });
}

void PlatformServices::ShowCreatorSupport(std::function<void()> closeEvent) {
  Core::UI::Manager::instance();  // the views' layers, made on first use
  UICreatorSupportPanel* panel = UICreatorSupportPanel::OpenAndGet();
  if (!panel) {
    if (closeEvent) closeEvent();
    return;
  }
  panel->Show(std::move(closeEvent));
}

bool PlatformServices::IsCreatorSupportOpen() { return UICreatorSupportPanel::IsOpened(); }

// The static device and service may meanwhile belong to a newer PlatformServices, so each is
// compared with this object's member and reset only on a match. This runs before the members are
// destroyed, while the addresses are still valid.
PlatformServices::~PlatformServices() {
  if (UI::PhotoShare::UIPhotoShare::GetDevice().shareSheet == &shareSheet_) UI::PhotoShare::UIPhotoShare::SetDevice({});
  if (Utils::MirelMobileNotificationsManager::Service() == &notifications_) {
    Utils::MirelMobileNotificationsManager::SetService(nullptr);
  }
}

// Fills the scripts of the sign-in and messaging objects from one JSON file. Every section is
// optional and a missing one leaves its script as it was, so a file with just "google" changes
// google_ alone. The result is true even if no known section is found; it tells that the file was
// a readable JSON object.
bool PlatformServices::ReadSignInScripts(const std::filesystem::path& file) {
  nlohmann::json root;
  if (!engine::Json::ReadFile(file, root) || !root.is_object()) {
    engine::Log::Warning("Login", "the sign-in script {} could not be read", file.filename().string());
    return false;
  }
  if (auto it = root.find("google"); it != root.end()) sdk::googlesignin::GoogleAuth::ReadScript(*it, google_.script);
  if (auto it = root.find("facebook"); it != root.end()) sdk::facebook::FacebookSdk::ReadScript(*it, facebook_.script);
  if (auto it = root.find("apple"); it != root.end()) sdk::applesignin::AppleAuthManager::ReadScript(*it, apple_.script);
  if (auto it = root.find("playgames"); it != root.end()) sdk::playgames::GamesSignIn::ReadScript(*it, games_.script);
  if (auto it = root.find("messaging"); it != root.end()) {
    sdk::messaging::CloudMessaging::ReadScript(*it, messaging_.script);
  }
  return true;
}

namespace {

// Converts by number, not by name, so the two PlayLayer enums must keep the same values in the
// same order. A layer added to or moved in just one of them would send calls to the wrong layer.
MirelAudioManager::PlayLayer LayerOf(PlatformFace::PlayLayer layer) {
  return static_cast<MirelAudioManager::PlayLayer>(static_cast<int>(layer));
}

// Looks the manager up without creating it. Settings that arrive before it exists, such as a
// volume or the play flag, are dropped and not applied later.
MirelAudioManager* PlatformServicesAudio() {
  return MirelAudioManager::IsCheckInstance() ? MirelAudioManager::Instance() : nullptr;
}

}  // namespace

void PlatformServices::InitPushBridge() {
  // The control starts a frame later: the local notifications are prepared
  // and the messaging start-up runs then.
  if (MirelFirebaseControl* control = MirelFirebaseControl::Instance()) {
    // Bind goes before Init because the start-up that Init sets off needs these three objects.
    // They are members passed by address, so this object must outlive the control's use of them.
    control->Bind(&messaging_, &analytics_, &permissions_);
    control->Init();
  }
}

bool PlatformServices::IsPushBridgeInitialized() {
  // The queries check for an instance first, so that asking does not create the control;
  // InitPushBridge is the place that does.
  return MirelFirebaseControl::IsCheckInstance() && MirelFirebaseControl::Instance()->Initialized();
}

std::optional<std::string> PlatformServices::FirebaseToken() {
  // nullopt here means that there is no control yet.
  if (!MirelFirebaseControl::IsCheckInstance()) return std::nullopt;
  return MirelFirebaseControl::Instance()->FirebaseToken();
}

void PlatformServices::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
  if (MirelFirebaseControl::IsCheckInstance()) MirelFirebaseControl::Instance()->LogEvent(eventName, paramName, paramValue);
}

bool PlatformServices::HasAudioManager() { return PlatformServicesAudio() != nullptr; }

void PlatformServices::Play2dShot(std::string_view path) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->Play2dShot(path);
}

void PlatformServices::SetBGMMasterVolume(float volume) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->SetBGMMasterVolume(volume);
}

void PlatformServices::SetFXVolume(float volume) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->SetFXVolume(volume);
}

bool PlatformServices::EventExists(std::string_view path) {
  MirelAudioManager* audio = PlatformServicesAudio();
  // False covers both an unknown event and a missing manager, so it does not prove that the path
  // is wrong.
  return audio && audio->EventExists(path);
}

void PlatformServices::PlayBGMLayer(PlayLayer layer, std::string_view eventName) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->PlayBGMLayer(LayerOf(layer), eventName);
}

void PlatformServices::StopBGMLayer(PlayLayer layer) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->StopBGMLayer(LayerOf(layer));
}

void PlatformServices::BackupBGMStatus(PlayLayer layer) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->BackupBGMStatus(LayerOf(layer));
}

void PlatformServices::RestoreBGMStatus(PlayLayer layer) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->RestoreBGMStatus(LayerOf(layer));
}

void PlatformServices::SetBGMLayerParameter(PlayLayer layer, std::string_view name, float value) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->SetBGMLayerParameter(LayerOf(layer), name, value);
}

bool PlatformServices::Play3dShot(std::string_view path, const engine::Vector3& position, float minDistance,
                                  float maxDistance) {
  MirelAudioManager* audio = PlatformServicesAudio();
  return audio && audio->Play3dShot(path, position, minDistance, maxDistance);
}

engine::SceneObject* PlatformServices::CreateAmbienceSound(const std::string& name, std::string_view path,
                                                          engine::Transform* parent, float minDistance,
                                                          float maxDistance) {
  MirelAudioManager* audio = PlatformServicesAudio();
  return audio ? audio->CreateAmbienceSound(name, path, parent, minDistance, maxDistance) : nullptr;
}

engine::SceneObject* PlatformServices::CreateSoundArea(const std::string& eventPath, engine::Transform* parent,
                                                      const engine::Vector3& centre, const engine::Vector3& size,
                                                      bool fadeInOut) {
  // This does not go through the sound manager: the area carries its own emitter, so it can be
  // placed before the manager exists.
  MirelSound_2D_BGM* area = MirelSound_2D_BGM::Place(eventPath, parent, centre, size, fadeInOut);
  return area ? area->sceneObject() : nullptr;
}

std::shared_ptr<MirelSoundClip> PlatformServices::Create3dEvent(std::string_view path,
                                                               const engine::Vector3& position) {
  MirelAudioManager* audio = PlatformServicesAudio();
  // A null clip is a normal result here; ReleaseSoundClip and SetSoundClipParameter both accept
  // it.
  return audio ? std::shared_ptr<MirelSoundClip>(audio->Create3dEvent(path, position)) : nullptr;
}

// Asks the audio studio directly. An event it does not know counts as a one-shot, so false means
// that the event exists and is not a one-shot.
bool PlatformServices::IsOneshotEvent(std::string_view path) {
  const sdk::audio::EventDescription* event = sdk::audio::AudioStudio::GetEvent(path);
  return !event || event->isOneshot();
}

// The flag picks between Unload and Release on the clip. The caller's shared pointer is not reset,
// so the clip object itself lives on until its last holder lets go.
void PlatformServices::ReleaseSoundClip(const std::shared_ptr<MirelSoundClip>& clip, bool stop) {
  if (!clip) return;
  if (stop) {
    clip->Unload();
  } else {
    clip->Release();
  }
}

void PlatformServices::SetSoundClipParameter(const std::shared_ptr<MirelSoundClip>& clip, std::string_view name,
                                             float value) {
  // IsValid is tested before _instance is used, so a parameter for a clip that is no longer valid
  // is ignored.
  if (clip && clip->IsValid()) clip->_instance->setParameterByName(name, value);
}

bool PlatformServices::Play3dEvent(std::string_view path, const engine::Vector3& position) {
  MirelAudioManager* audio = PlatformServicesAudio();
  return audio && audio->Play3dEvent(path, position);
}

void PlatformServices::StopEvent(std::string_view path, bool immediate) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) {
    // Immediate cuts the sound off; otherwise the event may play its authored fade-out.
    audio->StopEvent(path, immediate ? sdk::audio::StopMode::Immediate : sdk::audio::StopMode::AllowFadeOut);
  }
}

void PlatformServices::SetPlaySound(bool play) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->bPlaySound = play;
}

void PlatformServices::SetBGMLayerVolume(PlayLayer layer, float volume) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->SetBGMLayerVolume(LayerOf(layer), volume);
}

void PlatformServices::SetBGMLayerMute(PlayLayer layer, bool useMute) {
  if (MirelAudioManager* audio = PlatformServicesAudio()) audio->SetBGMLayerMute(LayerOf(layer), useMute);
}

void PlatformServices::SetAudioPlayLayerActive(bool active, int activeType, PlayLayer layer) {
  using Control = MirelAudioPlayLayerActiveControl;
  const int known = Control::DEFAULT | Control::CUTSCENE_TIMELINE;
  // The type is a set of flags. Zero is refused, and one unknown bit refuses the whole value, so
  // the cast below sees just DEFAULT, CUTSCENE_TIMELINE or both.
  if (activeType & ~known || activeType == 0) return;
  // Every layer starts with full permission.
  if (!Control::IsDefault()) Control::getDefault()->Init();
  // The control takes a list of layers; this call changes a single one.
  Control::getDefault()->SetActive(active, static_cast<Control::AudioPlayLayerActiveSetType>(activeType),
                                   {LayerOf(layer)});
}

// Makes a new service on each call, for the social manager that the constructor hands this to. The
// services work on this object's SDK members by reference or pointer, so they must not be used
// after it is destroyed. A type without a service gives null.
std::shared_ptr<ISocialService> PlatformServices::MakeService(SOCIAL_LOGIN_TYPE type) {
  switch (type) {
    case SOCIAL_LOGIN_TYPE::NONE:
      return std::make_shared<DevelopLoginService>();
    case SOCIAL_LOGIN_TYPE::PLAYGAMES:
      return std::make_shared<PlayGamesSocialService>(games_, &pictures_);
    case SOCIAL_LOGIN_TYPE::STEAM:
      return std::make_shared<SteamSocialService>(steam_);
    case SOCIAL_LOGIN_TYPE::GOOGLE:
      return std::make_shared<GoogleSocialService>(google_, ChromeCustomTabControl::Instance(), &pictures_);
    case SOCIAL_LOGIN_TYPE::FACEBOOK:
      return std::make_shared<FacebookSocialService>(facebook_, &pictures_);
    case SOCIAL_LOGIN_TYPE::APPLE:
      return std::make_shared<AppleSocialService>(
          apple_, store_,
          [this](const std::string& code, const std::string& refresh,
                 std::function<void(std::optional<AppleSocialService::ExchangeAnswer>)> done) {
            // appleExchange_ is read when the exchange runs, not when the service is made, so
            // SetAppleTokenExchange also takes effect for Apple services that already exist.
            appleExchange_(code, refresh, std::move(done));
          },
          MirelHelper::SecurePrefsKeyText);
    default:
      return nullptr;
  }
}

bool PlatformServices::IsAgreedTermPopup(const std::string& userId) { return UITermPopup::IsAgreedTermPopup(userId); }

std::string PlatformServices::TermAgreementKey(const std::string& userId) { return UITermPopup::AgreementKey(userId); }

void PlatformServices::ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) {
  // On the popup layer, so that the pages its links open show above it.
  if (!termPopup_) {
    Core::UI::Manager::instance();  // the views' layers, made on first use
    Core::UI::LayerCanvas* layer = Core::UI::Manager::GetLayer(Core::UI::Layer::Popup);
    // The popup is built when the reference is empty and reused otherwise. Without a popup layer
    // it is built with no parent.
    termPopup_ = UITermPopup::Build(layer ? layer->transform() : nullptr);
  }
  // The callbacks are handed over on each show, so a reused popup gets those of the current call.
  termPopup_->Show(std::move(onClose), std::move(onStart));
}

MirelDeviceInfo PlatformServices::DeviceInfo() {
  // Made on the first call and kept for the life of the process, so repeated calls report the same
  // id and a restart gives a new one.
  static const std::string deviceId = engine::Uuid::NewV4();
  MirelDeviceInfo info;
  info.system_language = LanguageFromLocale();
  info.device_id = deviceId;
  info.device_type = "LinuxPlayer";
  info.device_name = "Linux PC";
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf returns -1 on failure; the memory field then keeps its default.
  if (pages > 0 && pageSize > 0) {
    // The result is in mebibytes: 4194304 pages of 4096 bytes are 17179869184 bytes, which gives
    // 16384. The cast comes before the multiplication so that the product is computed in 64 bits
    // even where long has 32.
    info.device_memory = static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
  }
  utsname names{};
  // If uname fails, the processor and system fields keep their defaults. On success the processor
  // field holds the machine architecture, such as "x86_64", not a model name.
  if (uname(&names) == 0) {
    info.device_cpu = names.machine;
    info.os_name = std::string(names.sysname) + " " + names.release;
  }
  info.device_gpu = "headless";
  return info;
}

// The device's browser opens web and store addresses only.
void PlatformServices::OpenURL(const std::string& url) {
  if (!MirelHelper::IsOpenableURL(url)) {
    // The log shows just the part before the first colon, so a refused "abc:def" appears as "abc".
    engine::Log::Warning("PlatformServices", "not an openable address, not opened: {}",
                         url.substr(0, url.find_first_of(":")));
    return;
  }
  // The log line is cut at the first "?" or "#", because those parts can carry private values; the
  // browser still gets the whole address.
  engine::Log::Info("PlatformServices", "open link {}", url.substr(0, url.find_first_of("?#")));
  sdk::webview::ExternalBrowser::OpenURL(url);
}

void PlatformServices::Quit() { engine::Engine::RequestQuit(); }

void PlatformServices::OpenWebviewPopup(const std::string& url) {
  // The node is a builder: address and padding are set first, and Execute then opens the view. The
  // three open methods differ in the padding and, for the last, in a parent and an end callback.
  Shortcut::Webview::WebviewOpen::Get()->SetUrl(url).SetPaddingDefaultPopup().Execute();
}

void PlatformServices::OpenWebviewBelowTopBar(const std::string& url) {
  Shortcut::Webview::WebviewOpen::Get()->SetUrl(url).SetPaddingTopBar().Execute();
}

void PlatformServices::OpenWebviewUnder(const std::string& url, engine::SceneObject* parent,
                                        std::function<void(engine::SceneObject* view)> onOpened) {
  Shortcut::Webview::WebviewOpen::Get()
      ->SetUrl(url)
      .SetPaddingDefault()
      .SetParent(parent)
      .SetOnEnd([onOpened = std::move(onOpened)](Core::Shortcut::INode&) {
        UI::Webview::UIWebview* view = nullptr;
        // The end callback is not given the view, so it takes the last one opened. If there is
        // none, onOpened still runs, with null, and the caller can tell that the opening failed.
        const bool opened = UI::Webview::UIWebview::TryGetLastOpened(view) && view;
        if (onOpened) onOpened(opened ? view->sceneObject() : nullptr);
      })
      .Execute();
}

void PlatformServices::CloseAllWebviews() { UI::Webview::UIWebview::CloseAll(false); }

bool PlatformServices::IsWebviewOpened() { return UI::Webview::UIWebview::IsOpened(); }

void PlatformServices::ReservePushNotification(int pushId, std::int64_t delaySeconds, const std::string& message,
                                               int trigger) {
  // A reservation may create the manager, unlike the check, cancel and manual run below, which
  // leave it uncreated. The trigger number is cast without a check, so callers must pass a value
  // of PushTriggerType.
  if (auto* pushes = Core::LocalPush::LocalPushNotificationManager::Instance())
    pushes->ReservePushNotification(pushId, delaySeconds, message,
                                    static_cast<Core::LocalPush::PushTriggerType>(trigger));
}

bool PlatformServices::IsReservePushNotification(int pushId) {
  using Core::LocalPush::LocalPushNotificationManager;
  // Without a manager no reservation can exist, so the answer is false.
  return LocalPushNotificationManager::CheckInstantiation() &&
         LocalPushNotificationManager::Instance()->IsReservePushNotification(pushId);
}

void PlatformServices::CancelPushNotification(int pushId) {
  using Core::LocalPush::LocalPushNotificationManager;
  if (LocalPushNotificationManager::CheckInstantiation())
    LocalPushNotificationManager::Instance()->CancelPushNotification(pushId);
}

void PlatformServices::MenualExcutePushNotificationsByPushId(int pushId) {
  using Core::LocalPush::LocalPushNotificationManager;
  if (LocalPushNotificationManager::CheckInstantiation())
    LocalPushNotificationManager::Instance()->MenualExcutePushNotificationsByPushId(pushId);
}
