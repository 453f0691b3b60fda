/*
 * Takes the player from program start to the root scene: it reads the version record, installs
 * asset bundles and static data, and loads the scene. The work is one chain of routines begun in
 * Start, where each step awaits the next and a failing step shows a message and returns. In the
 * middle, several DownloadPatchFiles workers and one PostDownload run side by side, sharing
 * DownloadQueue_, the counters and failed_. They interleave only at co_await, so failed_ has to be
 * read again after a wait. Bundles are staged first, then committed, and the manifest is promoted
 * last.
 */
#include "launcher/MirelLauncher.h"

#include "engine/ui/Button.h"

#include "core/MirelClock.h"
#include "services/CombatFace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "assets/BundleFileDB.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "core/MirelMainScene.h"
#include "services/PlatformFace.h"
#include "core/RemoteVersions.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/camera/Screen.h"
#include "engine/core/DemangledName.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/io/HttpRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "launcher/AsyncUncompressZipRequest.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherDownloader.h"
#include "launcher/RootSceneLoad.h"
#include "launcher/SoundBankCopier.h"
#include "sdk/audio/AudioStudio.h"
#include "launcher/StaticDataDownload.h"
#include "launcher/TutoResult.h"
#include "launcher/LauncherSceneTemplate.h"
#include "launcher/LauncherStringTable.h"
#include "launcher/PatchInstaller.h"
#include "launcher/UIAlramPanel.h"
#include "launcher/UILauncherDownloadScreen.h"
#include "launcher/UIMovieFrame.h"
#include "sdk/devicerating/DeviceRating.h"
#include "services/PlatformFace.h"
#include "services/SettingsFace.h"
#include "util/SingleInstance.h"

namespace fs = std::filesystem;

// Named, not anonymous: the download routines keep such totals.
namespace launcher_totals {
// Size totals in split download mode: start-up bytes of the start-up set,
// rest bytes of the full set not in it (an archive the in-game downloader
// left counts as present).
struct SplitTotals {
  std::int64_t startup = 0;
  std::int64_t rest = 0;
};
}  // namespace launcher_totals

namespace {

constexpr const char* kMirelLauncherTag = "MirelLauncher";

// Whole units, rounded down: 1048575 bytes give "1023 KB" and 1048576 give "1 MB".
std::string SizeText(std::int64_t bytes) {
  return bytes < 1048576 ? fmt::format("{0} KB", bytes / 1024) : fmt::format("{0} MB", bytes / 1048576);
}

// "{0}" .. "{n}" of a text from the table or the server, replaced as plain
// text (a server text is no format string).
std::string Fill(std::string text, std::initializer_list<std::string> args) {
  int index = 0;
  for (const std::string& arg : args) {
    std::string mark = "{";
    mark += std::to_string(index++);
    mark += '}';
    // The search goes on behind the inserted text, so an argument that contains its own mark does
    // not loop forever. With args {"a", "b"}, "{1} of {0}" becomes "b of a".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size())) {
      text.replace(at, mark.size(), arg);
    }
  }
  return text;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

using launcher_totals::SplitTotals;

// Judges by what is on disk, not by hash. A file that is there counts only if its size equals
// volume; a wrong size means a download even when an archive lies beside it. With no file, a
// waiting .zip is enough in split mode, except for index kinds. A name PathOf refuses counts as
// not present.
bool IsPhysicalFileDownloadRequired(const PatchFiles& files, const BundleVersion& target, bool split) {
  const auto file = files.PathOf(target.bundleName);
  if (!file) return true;
  if (engine::Files::IsFile(*file)) {
    const auto size = engine::Files::Size(*file);
    return !size || static_cast<std::int64_t>(*size) != target.volume;
  }
  const auto archive = files.PathOf(target.bundleName, ".zip");
  return !(split && !PatchFiles::IsIndexKind(target.bundleName) && archive && engine::Files::IsFile(*archive));
}

bool IsDownloadRequired(const PatchFiles& files, const BundleVersion& target, const BundleVersion* installed,
                        bool split) {
  // A changed hash forces the download whatever lies on disk, since an old file may happen to have
  // the same size. Without an installed entry, the file alone decides.
  if (installed != nullptr && installed->hash != target.hash) return true;
  return IsPhysicalFileDownloadRequired(files, target, split);
}

// Works from the manifests on disk instead of targetManifest_, because split mode needs the sizes
// of both sets while CreateDownloadList reads just one. Both temp manifests must therefore have
// been fetched before; one that cannot be read adds nothing to its total.
SplitTotals CalculateAllPatchDownloadBytesDetailed(const PatchFiles& files, bool split) {
  const auto tempStartup = BundleVersions::ReadFile(files.TempManifest(PatchFiles::kStartupSet));
  const auto tempFull = BundleVersions::ReadFile(files.TempManifest(PatchFiles::kFullSet));
  std::map<std::string, BundleVersion> installed;
  for (const char* base : {PatchFiles::kStartupSet, PatchFiles::kFullSet}) {
    if (auto current = BundleVersions::ReadFile(files.CurrentManifest(base))) {
      // A bundle named in both current manifests ends up with its full-set entry, as that set is
      // read second.
      for (const auto& v : current->versions) installed[v.bundleName] = v;
    }
  }
  const auto installedOf = [&](const std::string& name) -> const BundleVersion* {
    auto it = installed.find(name);
    return it == installed.end() ? nullptr : &it->second;
  };
  SplitTotals totals;
  std::set<std::string> startupNames;
  if (tempStartup) {
    for (const auto& v : tempStartup->versions) {
      // Recorded even when the bundle needs no download, so that the full-set loop skips it and a
      // bundle in both sets is counted once at most.
      startupNames.insert(v.bundleName);
      if (IsDownloadRequired(files, v, installedOf(v.bundleName), split)) totals.startup += v.comp_volume;
    }
  }
  if (tempFull) {
    for (const auto& v : tempFull->versions) {
      if (startupNames.count(v.bundleName)) continue;
      const auto archive = files.PathOf(v.bundleName, ".zip");
      if (split && !PatchFiles::IsIndexKind(v.bundleName) && archive && engine::Files::IsFile(*archive)) continue;
      if (IsDownloadRequired(files, v, installedOf(v.bundleName), split)) totals.rest += v.comp_volume;
    }
  }
  return totals;
}

}  // namespace

// What CheckTutorialDone shares with the callback of its request: the callback stores the response
// first and sets done last, and the routine waits for done.
struct MirelLauncher::Transfer {
  bool done = false;
  engine::HttpResponse response;
  float progress = 0.0f;
};

MirelLauncher::MirelLauncher() = default;
MirelLauncher::~MirelLauncher() = default;

void MirelLauncher::RegisterSceneBuilder(const char* rootScene) {
  // The builder runs later than this call and keeps only the pointer, so rootScene must stay valid
  // until then, as a string literal does.
  engine::SceneManager::RegisterBuilder(kSceneName, [rootScene](engine::Scene&) {
    MirelLauncher* launcher = LauncherSceneTemplate::Build();
    launcher->rootScene_ = rootScene;
  });
}

MirelLauncher* MirelLauncher::Current() { return SingleInstance<MirelLauncher>::Get(); }

// The downloader exists from Awake to OnDestroy; outside that span both counts are 0.
int MirelLauncher::downloadsStarted() const { return downloader_ ? downloader_->started() : 0; }
int MirelLauncher::activeDownloads() const { return downloader_ ? downloader_->active() : 0; }

::NetworkSetting MirelLauncher::EndpointsOf(const versions& record, const ::NetworkSetting& kept) {
  ::NetworkSetting setting = kept;
  // The fields set below are overwritten even when the record's value is empty; the others keep
  // what kept holds.
  setting.SID = record.game_sid;
  setting.GatewayServerIP = record.gateway_addr;
  setting.GatewayServerPort = record.gateway_port;
  setting.CommunityServerIP = record.community_sid;
  setting.MovieServerAddr = record.movie_url;
  setting.EventServerAddr = record.event_url;
  setting.AuthServerAddr = record.login_auth_url;
  setting.GuideServerAddr = record.guide_url;
  return setting;
}

void MirelLauncher::LoadCurrentLang() { LauncherStringTable::LoadCurrentLang(); }
std::string MirelLauncher::GetString(std::string_view key) { return LauncherStringTable::GetString(key); }

// ---- status line and gauge ----

std::string MirelLauncher::Msg() const {
  engine::Text* t = msg.Get();
  return t ? t->text() : std::string();
}

// The status is logged only when it changes, so setting the same text again does not fill the log.
// Without a text component the call does nothing, not even log.
void MirelLauncher::SetMsg(std::string text) {
  if (engine::Text* t = msg.Get()) {
    if (t->text() != text) engine::Log::Info(kMirelLauncherTag, "status: {}", text);
    t->SetText(std::move(text));
  }
}

float MirelLauncher::Gage() const {
  engine::Transform* t = gageTransform_.Get();
  return t ? t->localScale().x : 0.0f;
}

// The gauge is the image's horizontal scale: 0 is empty, 1 is full, and the value is not clamped.
// The transform is looked up on first use and kept; y and z stay as the scene set them.
void MirelLauncher::SetGage(float fill) {
  if (!gageTransform_.Get()) {
    if (engine::Image* image = gage.Get()) gageTransform_ = engine::Ref<engine::Transform>(image->transform());
  }
  if (engine::Transform* t = gageTransform_.Get()) {
    engine::Vector3 scale = t->localScale();
    scale.x = fill;
    t->SetLocalScale(scale);
  }
}

// ---- creation ----

void MirelLauncher::Awake() {
  SingleInstance<MirelLauncher>::Set(this);
  MirelHelper::SetIsLauncherMode(true);
  // The system language has to be taken before LoadCurrentLang, which chooses once: a later value
  // would no longer change the launcher's language.
  LauncherStringTable::TakeSystemLanguage();
  LauncherDevice::TakePlatformFacts();
  LoadCurrentLang();
  const bool korean = LauncherStringTable::currentLang() == LauncherStringTable::Language::KOR;
  SetActive(Title_Kor, korean);
  SetActive(Title_Eng, !korean);
  // Cleared here because RunGame's last step waits until it becomes true; a value left from an
  // earlier pass would end that wait at once.
  MirelHelper::isCompletedLoadLoginScene = false;
  // Downloads may run long: the screen stays on.
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  SetUpDevice();
  engine::SceneObject* rotation = engine::SceneObject::Create("DeviceRotation");
  engine::Object::DontDestroyOnLoad(rotation);
  SettingsFace::Get().AddDeviceRotation(*rotation);
  // The folder has to exist before its free space is measured, and files_ before anything below
  // asks for a path.
  files_.emplace(MirelHelper::InstallAssetBundlePath(), MirelHelper::GetTargetByRuntimePlatform());
  engine::Files::MakeDirs(files_->folder());
  CurrentDiskFreeSpace_MB_ = LauncherDevice::GetFreeSapceMBytes(files_->folder());
  engine::Log::Info(kMirelLauncherTag, "DISK_FREE_SPACE : {} MB", CurrentDiskFreeSpace_MB_);
  // The sound banks are copied into the install folder and loaded from it.
  sdk::audio::AudioStudio::SetBankFolder(files_->folder());
  MirelHelper::SetIsRestartApp(false);
  std::string error;
  // Loaded before InitControl, which already looks up the start button's text. A failure is only
  // logged: lookups then return the marked keys, and the launch goes on.
  if (!LauncherStringTable::Load(strings, &error)) engine::Log::Error(kMirelLauncherTag, "{}", error);
  downloader_ = std::make_unique<LauncherDownloader>();
  InitControl();
}

void MirelLauncher::SetUpDevice() {
  InitCrashReporter();
  CreateDeviceRating();
  OnCheckTutorialMoviePlay();
  OnCheckSettingLowestBugFix();
}

void MirelLauncher::InitCrashReporter() {
  if (engine::SceneObject* reporter = engine::SceneObject::Find("CrashReporter")) {
    // Taken out of its parent first, as a child would still be destroyed together with the parent
    // when the launcher scene goes.
    reporter->transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(reporter);
    engine::Log::Info(kMirelLauncherTag, "crash reporter set up");
  } else {
    engine::Log::Error(kMirelLauncherTag, "no crash reporter object in the scene");
  }
}

// Runs its course once: a rating already registered, for example by an earlier pass through the
// launcher, is kept. If the template or its component is not there, no rating is set and the
// launch continues. The object is kept across scene loads because SettingsFace goes on holding the
// rating.
void MirelLauncher::CreateDeviceRating() {
  SettingsFace& settings = SettingsFace::Get();
  if (settings.deviceRating() != nullptr) return;
  const auto made = engine::Template::BuiltIn(DeviceRating::kTemplateName);
  if (!made) return;
  engine::SceneObject* object = made->Instantiate();
  DeviceRating* rating = object ? object->GetComponent<DeviceRating>() : nullptr;
  if (rating == nullptr) return;
  engine::Object::DontDestroyOnLoad(object);
  settings.SetDeviceRating(rating);
  rating->DetectScore();
  engine::Log::Info(kMirelLauncherTag, "DEVICE_TOTAL_SCORE : {0}", rating->TotalScore());
}

// One check gives two answers, whether the tutorial movie plays and whether a GIF stands in for
// it. The second is handed to both LauncherDevice and CombatFace, which must agree.
void MirelLauncher::OnCheckTutorialMoviePlay() {
  bool useGif = false;
  MirelHelper::isTutorialMoviePlay = LauncherDevice::CheckTutorialMoviePlay(useGif);
  LauncherDevice::UseGIF = useGif;
  CombatFace::Get().SetMovieUseGIF(useGif);
}

void MirelLauncher::OnCheckSettingLowestBugFix() {
  SettingsFace::Get().SetIsDisableLowestOption(LauncherDevice::IsDisabledLowestOption());
}

void MirelLauncher::OnFindMissingTemplate() {
  engine::Log::Info(kMirelLauncherTag, "--------------------------------------------------");
  engine::Log::Info(kMirelLauncherTag, "OnFindMissingTemplate");
  engine::Log::Info(kMirelLauncherTag, "--------------------------------------------------");
  // Every component of this client is code it carries, so none can be
  // missing: the scan lists what each object holds.
  engine::SceneManager::ForEachScene([](engine::Scene& scene) {
    for (engine::SceneObject* root : scene.GetRootObjects()) {
      for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true)) {
        engine::SceneObject* object = t->sceneObject();
        engine::Log::Info(kMirelLauncherTag, "{}", object->name());
        int index = 0;
        for (engine::Component* component : object->GetComponents<engine::Component>()) {
          engine::Log::Info(kMirelLauncherTag, "  [{}] {}", index++, engine::DemangledName(typeid(*component)));
        }
      }
    }
  });
  engine::Log::Info(kMirelLauncherTag, "==================================================");
}

// Written to the preferences for later runs and to MirelHelper for this one; LauncherStart sets
// only the latter back to 0.
void MirelLauncher::OnCompletedBenchmark(int benchScore) {
  engine::Log::Info(kMirelLauncherTag, "Completed Benchmark - Score : {0}", benchScore);
  engine::Prefs::Instance().SetInt("BenchScore", benchScore);
  MirelHelper::Benchmark_Score = benchScore;
}

// Brings the scene's controls into their starting state. Scene objects are found by name, and a
// missing one leaves its reference empty; the code that uses these references tests them first, so
// an incomplete scene shows less but does not stop the launch.
void MirelLauncher::InitControl() {
  engine::Log::Info(kMirelLauncherTag, "==================================================");
  engine::Log::Info(kMirelLauncherTag, "compute shaders: not supported (headless)");
  engine::Log::Info(kMirelLauncherTag, "==================================================");
  MirelAddressables::Instance();
  if (UILauncherDownloadScreen* screen = uiDownloadScreen.Get()) screen->PrepareText();
  if (UIAlramPanel* box = uiAlramPanel.Get()) {
    box->sceneObject()->SetActive(true);  // its set-up runs and hides it
    box->sceneObject()->SetActive(false);
  }
  if (engine::SceneObject* start = _StartButton.Get()) {
    if (auto* button = start->GetComponent<engine::Button>()) {
      // Cleared first, so that the handler is called once per click even if the button already had
      // one.
      button->onClick.Clear();
      button->onClick.Add(this, &MirelLauncher::OnClickedStartButton);
    }
  }
  SetActive(_StartButton, true);
  SetActive(_StartButtonBg, false);
  if (engine::Text* label = _StartButtonText.Get()) label->SetText(GetString("msg_touch_to_start"));
  // Looked up by name only when the scene has not set the reference itself.
  if (!RunGameSprite.Get()) {
    if (engine::SceneObject* o = engine::SceneObject::Find("RunGame")) {
      RunGameSprite = engine::Ref<engine::Image>(o->GetComponent<engine::Image>());
    }
  }
  if (engine::Image* mark = RunGameSprite.Get()) mark->SetEnabled(false);
  // Slot i serves the worker with the same index: "SubBarBack_0" belongs to DownloadPatchFiles(0),
  // and so on. The bars stay hidden until their worker starts.
  for (int i = 0; i < MAX_DOWNLOAD_THREAD; ++i) {
    if (engine::SceneObject* bar = engine::SceneObject::Find("SubBarBack_" + std::to_string(i))) {
      subBack[i] = engine::Ref<engine::SceneObject>(bar);
      if (engine::Transform* fill = bar->transform()->Find("Bar")) {
        subGages[i] = engine::Ref<engine::Image>(fill->sceneObject()->GetComponent<engine::Image>());
      }
      if (engine::Transform* text = bar->transform()->Find("Text")) {
        subTexts[i] = engine::Ref<engine::Text>(text->sceneObject()->GetComponent<engine::Text>());
      }
    }
    SetActive(subBack[i], false);
    if (engine::Image* fill = subGages[i].Get()) fill->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    if (engine::Text* text = subTexts[i].Get()) text->SetText({});
  }
}

void MirelLauncher::Start() { StartRoutine(LauncherStart()); }

// The order matters: routines waiting in a download use the downloader, so they are stopped before
// it goes. Unpacks run outside the routines and are joined by clearing the list.
void MirelLauncher::OnDestroy() {
  RotateLoading = false;
  StopAllRoutines();
  downloader_.reset();
  unpacks_.clear();  // joins unpacks still running
  SingleInstance<MirelLauncher>::Release(this);
}

// ---- every frame, focus ----

void MirelLauncher::Update() {
  // The first frame of the held key starts the quit; later frames must not
  // restart its one-second wait.
  if (!isStartMainDownload_ && !isQuittingByBackKey_ && engine::Input::GetKey(engine::KeyCode::Escape)) {
    isQuittingByBackKey_ = true;
    // Has to come before QuitAfter, whose wait is itself a routine of this object and would be
    // stopped with the rest. While workers are downloading, isStartMainDownload_ keeps the key
    // from getting here.
    StopAllRoutines();
    QuitAfter(1.0f);
  }
  if (CompletedAllPatch && engine::Input::anyKeyDown()) OnClickedStartButton();
}

// IsReservedQuitApp_ is set once the player is sent to the store. Coming back then ends the old
// program, so that the updated one can be started. OnApplicationPause does the same on resume.
void MirelLauncher::OnApplicationFocus(bool focus) {
  if (focus && IsReservedQuitApp_) QuitAfter(0.3f);
}

void MirelLauncher::OnApplicationPause(bool pause) {
  if (!pause && IsReservedQuitApp_) QuitAfter(0.3f);
}

void MirelLauncher::OnClickedStartButton() {
  if (!CompletedAllPatch) return;
  // Cleared before RunGame starts, so a second click, or a key press that Update passes on here,
  // does not start it twice.
  CompletedAllPatch = false;
  StartRoutine(RunGame(true));
}

void MirelLauncher::OnClickedCloseMovieButton() { OnClickedStartButton(); }

// A movie already playing is left alone; when there is none or it does not start, the download
// screen's animation runs instead.
void MirelLauncher::OnClickedPlayMovieButton() {
  UIMovieFrame* movie = uiMovieFrame.Get();
  if (movie && movie->IsPlaying()) return;
  if (movie && movie->PlayVideo()) return;
  if (UILauncherDownloadScreen* screen = uiDownloadScreen.Get()) screen->PlayAnimation();
}

void MirelLauncher::QuitGame() {
  StopAllRoutines();
  engine::Log::Info(kMirelLauncherTag, "quit");
  PlatformFace::Get().Quit();
}

// Runs as a routine of this object, so a StopAllRoutines during the wait cancels the quit. The
// lambda is handed over uncalled: its captures live in the closure, not in the coroutine frame,
// and have to outlast the wait.
void MirelLauncher::QuitAfter(float seconds) {
  StartRoutine([this, seconds]() -> engine::Routine {
    co_await engine::Seconds(seconds);
    QuitGame();
  });
}

void MirelLauncher::SendAttribution(const std::string& token, bool once) {
  PlatformFace::Get().WriteDefault(token, once);
}

// An index outside the list of keys is ignored, so a list shorter than the nine milestones simply
// sends fewer.
void MirelLauncher::SendAdjustLog(int index) {
  if (index >= 0 && index < static_cast<int>(_adjustKeys.size())) SendAttribution(_adjustKeys[index], false);
}

// ---- error box ----

void MirelLauncher::ShowError(std::string message) {
  // The first error wins. Several workers can fail in nearby frames, and without this test each
  // would open the box again with its own message.
  if (failed_) return;
  failed_ = true;
  StartRoutine(OnDefferedErrorMessage(std::move(message)));
}

// Used directly by the chain's steps, where ShowError serves the workers; it therefore sets
// failed_ itself, before the first wait, so the workers and PostDownload stop. It ends once the
// box is shown, not when it is closed: the caller returns, and the button's handler quits the
// program.
engine::Routine MirelLauncher::OnDefferedErrorMessage(std::string message) {
  failed_ = true;
  engine::Log::Error(kMirelLauncherTag, "{}", message);
  SetMsg(message);
  co_await engine::Seconds(1);
  if (UIAlramPanel* box = uiAlramPanel.Get()) {
    box->ShowAlramOneButton("ERROR", message, "OK", [this] {
      if (UIAlramPanel* b = uiAlramPanel.Get()) b->Hide();
      QuitAfter(1.0f);
    });
  }
}

// Ends when the box's object is no longer active, so the box must be shown before this is awaited
// and its button handlers must hide it. Which button was clicked is asked from the box afterwards.
// Without a box it returns at once.
engine::Routine MirelLauncher::WaitForBox() {
  UIAlramPanel* box = uiAlramPanel.Get();
  if (box == nullptr) co_return;
  engine::SceneObject* object = box->sceneObject();
  const std::function<bool()> waitOver = [object] { return !object->activeSelf(); };
  co_await engine::Until(waitOver);
}

// ---- downloads ----

engine::Routine MirelLauncher::Download(std::string url, fs::path target, bool retryHttpErrors, Fetched* out,
                                        std::string* error, int worker) {
  // The result, the frame counter and the callback are locals of this routine; it stays suspended
  // during the transfer, so the references to them hold until Get is done.
  LauncherDownloader::Result result;
  int frame = 0;
  std::function<void(float)> onFrame = [this, worker, &frame](float progress) {
    // A download without a worker index drives the main gauge, on every second frame. Workers have
    // their own bars, because the main gauge then shows finished files.
    if (worker < 0 && frame++ % 2 == 1) SetGage(progress);
    if (worker >= 0) LogProgress(worker, progress);
  };
  // The address of failed_ goes along, not its value, so a failure elsewhere can be seen during
  // the transfer.
  co_await downloader_->Get(std::move(url), std::move(target), MAX_RETRY_COUNT, 1.0, retryHttpErrors, &result,
                            &failed_, onFrame);
  *out = result.ok ? Fetched::Ok : (result.httpError ? Fetched::HttpError : Fetched::Failed);
  *error = result.error;
}

void MirelLauncher::LogProgress(int worker, float progress) {
  if (worker < 0 || worker >= MAX_DOWNLOAD_THREAD) return;
  // Progress is turned into bytes with the manifest's size: 0.25 of 2048000 gives 512000, shown as
  // "500KB (25%)". The multiplication is done in double, since float would lose bytes on large
  // files.
  const auto bytes = static_cast<std::int64_t>(static_cast<double>(progress) * static_cast<double>(workerBytes_[worker]));
  workerDone_[worker] = bytes;
  if (engine::Image* fill = subGages[worker].Get()) fill->transform()->SetLocalScale({progress, 1.0f, 1.0f});
  const std::string label = fmt::format("{}KB ({}%)", bytes / 1024, static_cast<int>(progress * 100.0f));
  if (engine::Text* text = subTexts[worker].Get()) text->SetText(label);
  // Finished files and the running share of each worker together give the launch's total. That
  // holds because a worker sets its share to 0 when it adds its file to finishedBytes_.
  std::int64_t done = finishedBytes_;
  for (std::int64_t inFlight : workerDone_) done += inFlight;
  const double now = engine::Time::realtimeSinceStartup();
  speed_.Update(now, done, totalBytes_);
  // The limit of one log line per second is shared by the workers, so the line names whichever
  // worker reports first after that second. Bars and speed are updated before this and are not
  // limited.
  if (lastProgressLog_ >= 0.0 && now - lastProgressLog_ < 1.0) return;
  lastProgressLog_ = now;
  engine::Log::Info(kMirelLauncherTag, "download {}: {} | {} of {} KB, {:.1f} KB/s, {:.0f} s left", worker, label, done / 1024,
                    totalBytes_ / 1024, speed_.speed() / 1024.0f, speed_.eta());
}

std::string MirelLauncher::WorkerStatus() const {
  return fmt::format("{0}..{1}/{2}", GetString("ui_download"), curDownload_, maxDownload_);
}

std::string MirelLauncher::GetPatchTargetName() const {
  return MirelHelper::IsSplitDownloadMode() ? PatchFiles::kStartupSet : PatchFiles::kFullSet;
}

// More than totalBytes_ can say: a queued bundle of 5 MB that unpacks to 12 MB needs 17 MB while
// it is installed. Bundles found installed are not in the queue and need nothing.
std::int64_t MirelLauncher::NeededInstallBytes() const {
  // Each queued file needs its download and its unpacked copy at once.
  std::int64_t bytes = 0;
  for (const BundleVersion& v : DownloadQueue_) bytes += v.comp_volume + v.volume;
  return bytes;
}

// ---- the chain ----

engine::Routine MirelLauncher::LauncherStart() {
  SetMsg("INIT DOWNLOAD");
  co_await engine::NextFrame();
  // Creates the settings object, so it has to finish before InstanceInit.
  co_await LoadSettings();
  SettingsFace::Get().InstanceInit();
  MirelHelper::Benchmark_Score = 0;
  if (engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) {
    co_await OnDefferedErrorMessage("Unable to connect to the network.");
    co_return;
  }
  MirelAddressables::InitAssetLoader();
  SetMsg({});
  SetGage(0.0f);
  // The build version comes first because it selects the version record in DownloadVersionFile;
  // without it the chain ends here.
  if (!ClientBuildVersion::Read()) {
    co_await OnDefferedErrorMessage(GetString("msg_failed_version_check"));
    co_return;
  }
  const std::string full = ClientBuildVersion::GetVersionFullText();
  if (engine::Text* label = versionString.Get()) label->SetText(full);
  MirelMainScene::VersionsApp = ClientBuildVersion::GetBaseVersion();
  engine::Log::Info(kMirelLauncherTag, "build {} (main version {})", full, ClientBuildVersion::GetClientMainVersion());
  if (engine::SceneObject* closer = engine::SceneObject::Find("Closer")) engine::Object::Destroy(closer);
  co_await DownloadVersionFile();
}

// A missing template is logged and the chain goes on; the caller is not told. The instance is kept
// across scene loads.
engine::Routine MirelLauncher::LoadSettings() {
  // Built-in templates load with the next frame.
  co_await engine::NextFrame();
  const auto made = engine::Template::BuiltIn("Settings");
  engine::SceneObject* settings = made ? made->Instantiate() : nullptr;
  if (settings == nullptr) {
    engine::Log::Error(kMirelLauncherTag, "no built-in template \"Settings\"");
    co_return;
  }
  engine::Object::DontDestroyOnLoad(settings);
  co_await engine::NextFrame();
}

engine::Routine MirelLauncher::DownloadVersionFile() {
  co_await engine::NextFrame();
  SetMsg(GetString("msg_download_version"));
  SetGage(0.0f);
  co_await engine::NextFrame();
  RemoteVersions::MakeInstance();
  co_await engine::NextFrame();
  bool ok = false;
  // The callback reaches the launcher through a Ref that is looked up on each call, so a report
  // arriving after the object is destroyed does nothing.
  engine::Ref<MirelLauncher> self(this);
  std::function<void(float)> progress = [self](float p) {
    if (MirelLauncher* l = self.Get()) l->SetGage(p);
  };
  co_await LauncherDownloader::RefreshVersions(MAX_RETRY_COUNT, progress, &ok);
  RemoteVersions* remote = RemoteVersions::MakeInstance();
  SetMsg(GetString("msg_parse_version"));
  SetGage(1.0f);
  if (!ok) {
    co_await OnDefferedErrorMessage(GetString("msg_err_parse_version"));
    co_return;
  }
  // The record is picked by this build's base version. No record means that the server does not
  // serve this build, which the player is told as a required update.
  const versions* record = remote->GetVerisonData(ClientBuildVersion::GetBaseVersion());
  if (record == nullptr) {
    engine::Log::Warning(kMirelLauncherTag, "locVer is NULL");
    failed_ = true;
    if (UIAlramPanel* box = uiAlramPanel.Get()) {
      box->ShowAlramOneButton(GetString("ui_notice"), GetString("must_update"), GetString("ui_download"),
                              [box] { box->Hide(); });
    }
    co_await WaitForBox();
    // Without a record there is no store link to open: desktop and phone
    // alike quit, so the launch never hangs on a closed box.
    IsReservedQuitApp_ = PlatformFace::Get().Platform() != RuntimePlatform::Android &&
                         PlatformFace::Get().Platform() != RuntimePlatform::IPhone;
    QuitAfter(1.0f);
    co_return;
  }
  // Copied, so the later steps do not depend on the instance that holds the record. CurrentVersion
  // also serves as a sign: PreparePatch and DownloadDBFile refuse to run while it is empty.
  _ClientRemoteVersion = *record;
  MirelHelper::CurrentVersion = *record;
  NetworkSetting = EndpointsOf(*record, NetworkSetting);
  MirelHelper::isFacebookButton = record->facebook == 1;
  // The record's movie address wins over the general download address, and a slash is added if it
  // is missing. Korean uses the bare file name, other languages add their code: a base "m" gives
  // "m/launcher/tower_movie_launcher.mp4" for Korean.
  std::string base = record->movie_url.empty() ? MirelHelper::DownloadURL + "/contents/" : record->movie_url;
  if (!base.ends_with('/')) base += '/';
  const bool korean = LauncherStringTable::currentLang() == LauncherStringTable::Language::KOR;
  const std::string file =
      korean ? "tower_movie_launcher" : "tower_movie_launcher_" + LauncherStringTable::currentLangString();
  if (UIMovieFrame* movie = uiMovieFrame.Get()) movie->SetVideoPlayURL(base + "launcher/" + file + ".mp4");
  if (MirelHelper::isLauncherMode()) MirelHelper::NetworkSetting = NetworkSetting;
  engine::Log::Info(kMirelLauncherTag, "client version {}: gateway {}:{}", record->client_version, NetworkSetting.GatewayServerIP,
                    NetworkSetting.GatewayServerPort);
  co_await CheckNotice();
}

// Asks the player before anything is downloaded, first about maintenance, then about a newer
// program. Maintenance 2 ends the launch whichever button is clicked; maintenance 1 allows the
// download but not the game. Update status 2 leaves only the update, 1 lets the player continue.
// Other values pass straight on to the patch.
engine::Routine MirelLauncher::CheckNotice() {
  engine::Log::Info(kMirelLauncherTag, "CheckNotice");
  const versions& record = _ClientRemoteVersion;
  UIAlramPanel* box = uiAlramPanel.Get();
  if (record.maintenance >= 1 && record.maintenance <= 2 && box != nullptr) {
    std::string message;
    // Both an empty message and "0" mean that the server sent none, and the table's own text is
    // used. A message that is not valid JSON with six texts shows the literal "maintenance_msg".
    if (record.maintenance_msg.empty() || record.maintenance_msg == "0") {
      message = GetString(record.maintenance == 1 ? "msg_downloadable" : "msg_maintenance");
    } else {
      message = LauncherStringTable::MaintenanceText(record.maintenance_msg).value_or("maintenance_msg");
    }
    const std::function<void()> hide = [box] { box->Hide(); };
    if (record.maintenance == 2) {
      box->ShowAlramTwoButton(GetString("ui_notice"), message, record.open_time, GetString("ui_quit"),
                              GetString("ui_viewnotice"), hide, hide);
      co_await WaitForBox();
      // Here the right button opens the notice page. Both answers then go on to quit, so the game
      // is not reached in this state.
      if (box->IsClickedRightButton()) {
        MirelHelper::OpenURL(MirelHelper::GetCurrentTimeURL(
            Fill(record.maintenance_url, {LauncherStringTable::currentLangString()})));
      }
      failed_ = true;
      QuitAfter(1.0f);
      co_return;
    }
    box->ShowAlramTwoButton(GetString("ui_notice"), message, record.open_time, GetString("ui_download"),
                            GetString("ui_quit"), hide, hide);
    co_await WaitForBox();
    if (!box->IsClickedLeftButton()) {
      failed_ = true;
      QuitAfter(1.0f);
      co_return;
    }
    // Lets the patch be installed while the servers are closed: RunGame later sees the flag, shows
    // that the download is complete and quits instead of loading the root scene.
    isEnabledGoToTitleScene_ = false;
    co_await engine::Seconds(0.1);
  }
  if ((record.update_status == 1 || record.update_status == 2) && box != nullptr) {
    const std::function<void()> hide = [box] { box->Hide(); };
    bool update = true;
    if (record.update_status == 2) {
      box->ShowAlramOneButton(GetString("ui_notice"), GetString("must_update"), GetString("msg_update"), hide);
      co_await WaitForBox();
    } else {
      box->ShowAlramTwoButton(GetString("ui_notice"), GetString("need_update"), GetString("msg_update"),
                              GetString("ui_continue"), hide, hide);
      co_await WaitForBox();
      update = box->IsClickedLeftButton();
    }
    if (update) {
      failed_ = true;
      // No quit is started here, as the store has to open first; the program ends when it regains
      // focus or resumes. failed_ marks the launch as over.
      IsReservedQuitApp_ = true;
      MirelHelper::OpenURL(MirelHelper::GetAppStoreURL(record.market_url));
      co_return;
    }
  }
  co_await DownloadPatchMetaFile2();
}

// Ready is cleared first and set only at the end, so each early return leaves the caller with
// false. The error box has been shown by then, and the caller just returns.
engine::Routine MirelLauncher::PreparePatch(bool* ready) {
  *ready = false;
  co_await engine::NextFrame();
  if (!MirelHelper::CurrentVersion) {
    co_await OnDefferedErrorMessage("FOUND NOT CLIENT_VERSION IN LOC_VER");
    co_return;
  }
  // Asked before the manifests are read, because the answer can change the download mode and with
  // it the set GetPatchTargetName returns.
  if (MirelHelper::isSplitDownloadRegion) co_await CheckTutorialDone();
  co_await DownloadPatchMetaFiles();
  // DownloadPatchMetaFiles returns nothing; its error message sets failed_, which is how the
  // failure is seen here.
  if (failed_) co_return;
  co_await CreateDownloadList();
  *ready = targetManifest_.has_value();
}

engine::Routine MirelLauncher::DownloadPatchMetaFile2() {
  bool ready = false;
  co_await PreparePatch(&ready);
  if (!ready) co_return;
  co_await ShowDownloadConfirmation(totalBytes_, startupBytes_, restBytes_);
  if (!confirmed_) co_return;
  co_await StartDownloadProcess();
}

// The same path as DownloadPatchMetaFile2 with another size: the total is counted again from the
// queue, so listed bundles that are already on disk are left out, and the message names that one
// size even in split mode.
engine::Routine MirelLauncher::DownloadPatchMetaFile() {
  bool ready = false;
  co_await PreparePatch(&ready);
  if (!ready) co_return;
  // One size: what the queue fetches.
  totalBytes_ = 0;
  for (const BundleVersion& v : DownloadQueue_) totalBytes_ += v.comp_volume;
  co_await ShowDownloadConfirmation(totalBytes_, 0, totalBytes_, true);
  if (!confirmed_) co_return;
  co_await StartDownloadProcess();
}

engine::Routine MirelLauncher::CheckTutorialDone() {
  // Cleared first, so that a refused address, a failed request or an unreadable answer leaves
  // split download off. None of these stops the launch; the chain then continues with the full set
  // unless split mode is on for another reason.
  MirelHelper::isLauncherSplitDownload = false;
  const std::string url = _ClientRemoteVersion.tuto_check_url;
  // The device id goes only over an encrypted link (or to this machine).
  const bool secure = url.starts_with("https://") || url.starts_with("http://127.0.0.1:") ||
                      url.starts_with("http://127.0.0.1/");
  if (!secure) {
    engine::Log::Error(kMirelLauncherTag, "[WebCall][ToturialDone] error : refused to send the device id to {}", url);
    co_return;
  }
  engine::HttpRequest request;
  request.method = engine::HttpRequest::Method::Post;
  request.url = url;
  request.body = nlohmann::json{{"device_id", LauncherDevice::facts().uniqueId}}.dump();
  request.contentType = "application/json";
  request.timeout = std::chrono::milliseconds(10000);
  auto transfer = std::make_shared<Transfer>();
  // The callback holds only a weak pointer. If this routine is stopped while the request runs, its
  // transfer is gone and the late answer is dropped instead of being written to freed memory.
  std::weak_ptr<Transfer> weak = transfer;
  engine::HttpHandle handle = downloader_->http().Send(std::move(request), [weak](const engine::HttpResponse& r) {
    if (auto t = weak.lock()) {
      t->response = r;
      t->done = true;
    }
  });
  Transfer* t = transfer.get();
  const std::function<bool()> waitOver = [t] { return t->done; };
  co_await engine::Until(waitOver);
  const engine::HttpResponse& r = t->response;
  if (!r.Ok()) {
    engine::Log::Error(kMirelLauncherTag, "[WebCall][ToturialDone] error : {}", r.error.empty() ? std::to_string(r.code) : r.error);
    co_return;
  }
  std::string parseError;
  const std::optional<TutoResult> answer = TutoResult::FromJson(r.body, &parseError);
  if (!answer) {
    engine::Log::Error(kMirelLauncherTag, "[WebCall][ToturialDone] JSON Parse Error: {}\nresponse: {}", parseError, r.body);
    co_return;
  }
  const int code = answer->result_code;
  const bool done = answer->tuto_done;
  // Split download is for players still in the tutorial, and only on a valid answer: code 0 with
  // tuto_done false turns it on, while code 0 with true, or a code other than 0, leaves it off.
  MirelHelper::isLauncherSplitDownload = code == 0 && !done;
  engine::Log::Info(kMirelLauncherTag, "[WebCall][Download][ToturialDone] result_code : {} / tuto_done : {}", code, done);
}

engine::Routine MirelLauncher::DownloadPatchMetaFiles() {
  // Both manifests are fetched in either mode. CreateDownloadList installs from one of them, but
  // the split totals compare the two.
  for (const char* base : {PatchFiles::kStartupSet, PatchFiles::kFullSet}) {
    const std::string name = files_->ManifestName(base);
    const std::string url = _ClientRemoteVersion.asset_url + "/" + name;
    engine::Log::Info(kMirelLauncherTag, "PatchMetaFileURL - {}", url);
    Fetched result = Fetched::Failed;
    std::string error;
    // Saved under the temp name, so the current manifest still describes what is installed until
    // Promote is called. Unlike bundle downloads, this one also retries HTTP errors.
    co_await Download(url, files_->TempManifest(base), true, &result, &error);
    SetGage(1.0f);
    co_await engine::NextFrame();
    if (result != Fetched::Ok) {
      engine::Log::Error(kMirelLauncherTag, "[DownloadPatchMetaFile] {}", error);
      co_await OnDefferedErrorMessage(error + "\nFAILED DOWNLOAD PATCH META FILE");
      co_return;
    }
  }
}

// Works in three passes: read and check the new manifest, list the bundles that differ from the
// current one, then queue those not already on disk. The list is what PostDownload later verifies;
// the queue is what the workers fetch. It ends by setting the byte totals for the confirmation.
engine::Routine MirelLauncher::CreateDownloadList() {
  SetMsg(GetString("msg_processing_meta"));
  co_await engine::NextFrame();
  const std::string base = GetPatchTargetName();
  engine::Log::Info(kMirelLauncherTag, "ReadBundleVersions Temp - {}", files_->TempManifest(base).string());
  engine::Log::Info(kMirelLauncherTag, "ReadBundleVersions Curr - {}", files_->CurrentManifest(base).string());
  std::string why;
  targetManifest_ = BundleVersions::ReadFile(files_->TempManifest(base), &why);
  // Every entry names one file of the install folder; a manifest with any
  // other name is refused whole.
  if (targetManifest_ && std::any_of(targetManifest_->versions.begin(), targetManifest_->versions.end(),
                                     [](const BundleVersion& v) { return !PatchFiles::IsPlainFileName(v.bundleName); })) {
    why = "a bundle name is not a plain file name";
    targetManifest_.reset();
  }
  if (!targetManifest_) {
    engine::Log::Error(kMirelLauncherTag, "{}", why);
    co_await OnDefferedErrorMessage("FAILED TO READ DOWNLOAD VERSIONS");
    co_return;
  }
  // Cleared only after the manifest was accepted; the lists and the aural flag then describe this
  // manifest alone.
  lstDownloadBundles_.clear();
  installed_.clear();
  isUpdatedAuralSoundAssetBundle_ = false;
  const auto current = BundleVersions::ReadFile(files_->CurrentManifest(base));
  const auto& entries = targetManifest_->versions;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // There is no current manifest on a first install, and a null pointer says so.
    if (files_->IsListed(entries[i], current ? &*current : nullptr)) {
      lstDownloadBundles_.push_back(entries[i]);
      // Remembered for RunGame, which copies the sound banks again when such a bundle is listed.
      if (entries[i].bundleName.find("aural") != std::string::npos) isUpdatedAuralSoundAssetBundle_ = true;
    }
    SetGage(static_cast<float>(i + 1) / static_cast<float>(entries.size()));
    // Gives up a frame at every fifth entry, so that the gauge moves and a long manifest does not
    // freeze the screen.
    if (i % 5 == 0) co_await engine::NextFrame();
  }
  SetGage(1.0f);
  SetMsg(GetString("msg_prepair_download"));
  co_await engine::NextFrame();
  SetGage(0.0f);
  DownloadQueue_.clear();
  int queued = 0;
  for (std::size_t j = 0; j < lstDownloadBundles_.size(); ++j) {
    const BundleVersion& entry = lstDownloadBundles_[j];
    // A bundle can be listed yet already present, for example when an earlier launch stopped
    // before the manifest was promoted. It is noted as installed, because PostDownload looks for
    // each listed name in installed_.
    if (files_->IsInstalled(entry)) {
      installed_.insert(entry.bundleName);
      continue;
    }
    DownloadQueue_.push_back(entry);
    if (++queued % 5 == 0) SetGage(static_cast<float>(j + 1) / static_cast<float>(lstDownloadBundles_.size()));
    co_await engine::NextFrame();
  }
  SetGage(1.0f);
  co_await engine::NextFrame();
  // In split mode the queue covers just the start-up set, so the totals come from both manifests.
  // Otherwise the total is the sum over the listed bundles, those found on disk included.
  if (MirelHelper::IsSplitDownloadMode()) {
    const SplitTotals totals = CalculateAllPatchDownloadBytesDetailed(*files_, true);
    startupBytes_ = totals.startup;
    restBytes_ = totals.rest;
    totalBytes_ = totals.startup + totals.rest;
  } else {
    totalBytes_ = 0;
    for (const BundleVersion& v : lstDownloadBundles_) totalBytes_ += v.comp_volume;
    startupBytes_ = 0;
    restBytes_ = totalBytes_;
  }
  engine::Log::Info(kMirelLauncherTag, "{} bundles listed, {} to download, {} bytes", lstDownloadBundles_.size(),
                    DownloadQueue_.size(), totalBytes_);
}

// Leaves its answer in confirmed_, which is cleared first; the callers go on only when it is true.
// With nothing to download it confirms without showing a box.
engine::Routine MirelLauncher::ShowDownloadConfirmation(std::int64_t totalBytes, std::int64_t startupBytes,
                                                        std::int64_t patchBytes, bool oneSize) {
  confirmed_ = false;
  if (totalBytes < 1) {
    confirmed_ = true;
    co_return;
  }
  const std::int64_t needKB = totalBytes >> 10;
  // The size shown is rounded down, the space required is rounded up: 5000000 bytes show as 4 MB,
  // and if they unpack to 12000000 more, the 17000000 bytes require 17 MB. The larger of total and
  // queue is used, since in split mode the total also includes bundles that are not queued yet.
  const std::int64_t needMB = totalBytes >> 20;
  // The downloads and the files unpacked from them, rounded up.
  const auto requiredMB = static_cast<std::int32_t>((std::max(totalBytes, NeededInstallBytes()) + 1048575) >> 20);
  UIAlramPanel* box = uiAlramPanel.Get();
  if (box == nullptr) co_return;
  const std::function<void()> hide = [box] { box->Hide(); };
  CurrentDiskFreeSpace_MB_ = LauncherDevice::GetFreeSapceMBytes(files_->folder());
  // Retry measures the space again, so the player can free some and come back; the loop ends when
  // there is enough or when the player quits.
  while (CurrentDiskFreeSpace_MB_ < requiredMB) {
    engine::Log::Warning(kMirelLauncherTag, "free {} MB, needed {} MB", CurrentDiskFreeSpace_MB_, requiredMB);
    box->ShowAlramTwoButton(GetString("ui_notice"), GetString("msg_disk_full"), GetString("ui_retry"),
                            GetString("ui_quit"), hide, hide);
    co_await WaitForBox();
    if (!box->IsClickedLeftButton()) {
      failed_ = true;
      QuitAfter(1.0f);
      co_return;
    }
    co_await engine::Seconds(0.1);
    CurrentDiskFreeSpace_MB_ = LauncherDevice::GetFreeSapceMBytes(files_->folder());
  }
  std::string message;
  // Split mode names three sizes: total, start-up part and rest. The rest arrives in the parameter
  // patchBytes.
  if (MirelHelper::IsSplitDownloadMode() && !oneSize) {
    message = Fill(GetString("msg_ltewarning_total_download"),
                   {SizeText(totalBytes), SizeText(startupBytes), SizeText(patchBytes)});
  } else {
    message = Fill(GetString("msg_ltewarning_download"),
                   {needMB == 0 ? fmt::format("{0} KB", needKB) : fmt::format("{0} MB", needMB)});
  }
  confirming_ = true;
  box->ShowAlramTwoButton(GetString("ui_notice"), message, GetString("ui_quit"), GetString("ui_download"), hide,
                          [this, box] {
                            engine::Log::Info(kMirelLauncherTag, "CLICKED DOWNLOAD BUTTON");
                            SendAttribution(downloadClickKey, true);
                            box->Hide();
                          });
  co_await WaitForBox();
  confirming_ = false;
  // In this box the left button quits and the right one downloads, the reverse of the disk and
  // maintenance boxes, so the test is reversed as well.
  if (box->IsClickedLeftButton()) {
    failed_ = true;
    co_await engine::Seconds(0.5);
    QuitAfter(1.0f);
    co_return;
  }
  confirmed_ = true;
}

engine::Routine MirelLauncher::StartDownloadProcess() {
  const std::string base = GetPatchTargetName();
  SetGage(1.0f);
  // The index describes the bundles, so it is fetched again whenever a bundle is listed, even if
  // its own entry is unchanged or absent from the manifest. It is added to list and queue at most
  // once, and taken out of installed_ so that PostDownload accepts only a copy staged in this
  // launch.
  if (!lstDownloadBundles_.empty()) {
    const std::string index = files_->IndexName();
    const std::function<bool(const BundleVersion&)> named = [&index](const BundleVersion& v) {
      return v.bundleName == index;
    };
    BundleVersion entry;
    entry.bundleName = index;
    if (const BundleVersion* listed = targetManifest_->FindVersionByBundleName(index)) entry = *listed;
    if (std::none_of(lstDownloadBundles_.begin(), lstDownloadBundles_.end(), named)) lstDownloadBundles_.push_back(entry);
    if (std::none_of(DownloadQueue_.begin(), DownloadQueue_.end(), named)) DownloadQueue_.push_back(entry);
    installed_.erase(index);
  }
  // Taken after the index was added: the workers finish when curDownload_ reaches this number, so
  // it has to match the queue exactly.
  maxDownload_ = static_cast<int>(DownloadQueue_.size());
  curDownload_ = 0;
  isStartMainDownload_ = isStartPostDownload_ = false;
  // Nothing is listed, so there is nothing to stage. The new manifest is still promoted, and the
  // static data, which has its own address, is still checked.
  if (lstDownloadBundles_.empty()) {
    std::string error;
    if (!files_->Promote(base, &error)) {
      co_await OnDefferedErrorMessage(error);
      co_return;
    }
    SetMsg(GetString("msg_download_completed"));
    SetGage(1.0f);
    co_await DownloadDBFile();
    co_return;
  }
  if (totalBytes_ >= kDownloadScreenBytes) {
    PlayDownloadScreen();
    co_await engine::NextFrame();
  }
  finishedBytes_ = 0;
  staged_.clear();
  std::error_code ec;
  fs::remove_all(files_->Staging(), ec);  // left by a launch that stopped
  // Started before the workers but idle until one of them sets isStartPostDownload_, which was
  // cleared above. This routine ends without waiting for either; PostDownload carries the chain
  // on.
  StartRoutine(PostDownload());
  // No more workers than queued files: with 2 files, 2 are started, provided the limit allows it.
  // The queue holds at least the index here.
  const int workers = std::clamp(static_cast<int>(DownloadQueue_.size()), 1, MAX_DOWNLOAD_THREAD);
  for (int i = 0; i < workers; ++i) StartRoutine(DownloadPatchFiles(i));
}

engine::Routine MirelLauncher::DownloadPatchFiles(int tindex) {
  // Counted while the routine lives, however it ends.
  const std::shared_ptr<int> counted(workers_.get(), [workers = workers_](int*) { --*workers; });
  ++*workers_;
  SetGage(maxDownload_ ? static_cast<float>(curDownload_) / static_cast<float>(maxDownload_) : 0.0f);
  SetMsg(WorkerStatus());
  isStartMainDownload_ = true;
  SetActive(subBack[tindex], true);
  if (engine::Image* fill = subGages[tindex].Get()) fill->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
  if (engine::Text* text = subTexts[tindex].Get()) text->SetText({});
  co_await engine::NextFrame();
  SetGage(0.0f);
  curDownload_ = 0;
  SetMsg(WorkerStatus());
  co_await engine::NextFrame();
  loggedGages.clear();
  while (!failed_) {
    if (DownloadQueue_.empty()) {
      // A worker that finds the queue empty while others are still busy just ends. The one that
      // finishes the last file sees the full count and wakes PostDownload. After a failure the
      // count is not reached, and PostDownload leaves through failed_.
      if (maxDownload_ > 0 && curDownload_ >= maxDownload_) {
        isStartMainDownload_ = false;
        isStartPostDownload_ = true;
      }
      co_return;
    }
    // Copied and removed before the next wait, so no other worker can take the same entry and the
    // reference into the queue is not kept.
    const BundleVersion entry = DownloadQueue_.front();
    DownloadQueue_.pop_front();
    const bool index = PatchFiles::IsIndexKind(entry.bundleName);
    const std::string url = _ClientRemoteVersion.asset_url + "/" + entry.bundleName + (index ? "" : ".zip");
    // Index files travel unpacked, other bundles as .zip. The .download ending marks a file that
    // is still incomplete, so it is not taken for an archive. PathOf has a value here because
    // CreateDownloadList refused names that are not plain file names.
    const fs::path transient = *files_->PathOf(entry.bundleName, index ? ".download" : ".zip.download");
    workerBytes_[tindex] = entry.comp_volume;
    workerDone_[tindex] = 0;
    Fetched result = Fetched::Failed;
    std::string error;
    co_await Download(url, transient, false, &result, &error, tindex);
    if (engine::Image* fill = subGages[tindex].Get()) fill->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::Text* text = subTexts[tindex].Get()) text->SetText("CLOSED THREAD");
    co_await engine::NextFrame();
    // Tested again because the download and the frame after it gave the other workers time to
    // fail.
    if (failed_) {
      engine::Files::Delete(transient);  // another worker stopped the launch
      co_return;
    }
    if (result != Fetched::Ok) {
      // An error answer is no download: nothing is installed from it, and
      // the launch stops with the file named, as when a download does not
      // install. A connection that kept failing is a network error.
      engine::Files::Delete(transient);
      engine::Log::Error(kMirelLauncherTag, "download of {} failed: {}", entry.bundleName, error);
      // The first message names the file, since the server answered and refused just this one; the
      // second tells the player to look at the connection.
      ShowError(result == Fetched::HttpError ? fmt::format("FAILED DOWNLOAD FILE : {0}", entry.bundleName)
                                             : GetString("msg_network_error"));
      co_return;
    }
    engine::Log::Info(kMirelLauncherTag, "SUCCESSED DOWNLOAD : {}", entry.bundleName);
    if (engine::Text* text = subTexts[tindex].Get()) text->SetText("UNCOMPRESSING");
    co_await engine::NextFrame();
    // Every wait is a frame in which another worker may have stopped the
    // launch: from then on nothing more is installed and the error stays
    // the status.
    if (failed_) {
      engine::Files::Delete(transient);
      co_return;
    }
    std::string installError;
    bool installedOk = false;
    if (!index) {
      const fs::path archive = *files_->PathOf(entry.bundleName, ".zip");
      // An old archive under the final name is removed before the move, so that the unpacking
      // reads only the new one.
      engine::Files::Delete(archive);
      engine::Files::Move(transient, archive);
      // The unpacking runs beside the routines and can outlast this one, so its job gets copies of
      // the paths and the entry rather than references to members or locals.
      const PatchFiles files = *files_;
      auto request = AsyncUncompressZipRequest::Start(
          archive.string(), files.folder().string(),
          [files, entry, archive](std::string* message) {
            return PatchInstaller::StageBundleArchive(files, entry, archive, message);
          });
      // Also kept in the member, so that OnDestroy can join an unpack whose routine was stopped.
      // The local pointer keeps the request alive for the wait and for reading its result.
      unpacks_.push_back(request);
      AsyncUncompressZipRequest* unpack = request.get();
      const std::function<bool()> waitOver = [unpack] { return unpack->IsComplete(); };
      co_await engine::Until(waitOver);
      // Deleted whether the unpack worked or not: the staged files replace it, and in split mode a
      // leftover .zip would count as a present bundle.
      engine::Files::Delete(archive);
      installedOk = !request->IsError();
      installError = request->message;
      std::erase(unpacks_, request);
    } else {
      // The index is not packed, so it is checked and staged directly. The entry pointer is null
      // when the manifest does not list the index.
      installedOk = PatchInstaller::StageIndex(*files_, targetManifest_->FindVersionByBundleName(entry.bundleName),
                                                 transient, &installError);
      if (!installedOk) engine::Files::Delete(transient);
    }
    if (failed_) co_return;
    if (!installedOk) {
      engine::Log::Error(kMirelLauncherTag, "{} not installed: {}", entry.bundleName, installError);
      ShowError(fmt::format("FAILED DOWNLOAD FILE : {0}", entry.bundleName));
      co_return;
    }
    // The two records serve different steps: PostDownload checks the listed names against
    // installed_ and moves only the names in staged_ into place.
    installed_.insert(entry.bundleName);
    staged_.push_back(entry.bundleName);
    if (engine::Text* text = subTexts[tindex].Get()) text->SetText({});
    co_await engine::NextFrame();
    if (failed_) co_return;
    // Raised only after the bundle is staged and failed_ was read again, because the full count is
    // what lets PostDownload begin.
    ++curDownload_;
    finishedBytes_ += entry.comp_volume;
    // These bytes now count in finishedBytes_; left here, LogProgress would add them twice.
    workerDone_[tindex] = 0;
    const float gauge = static_cast<float>(curDownload_) / static_cast<float>(maxDownload_);
    SetGage(gauge);
    // Rounds down to full tens: 7 of 20 files give 0.35, so milestone 30 and key index 2. The set
    // sends each milestone once. Large steps skip some: 3 files reach 30 and 60, and 100 is not
    // sent.
    const int milestone = static_cast<int>(std::floor(gauge * 10.0f)) * 10;
    if (milestone >= 10 && milestone <= 90 && loggedGages.insert(milestone).second) SendAdjustLog(milestone / 10 - 1);
    SetMsg(WorkerStatus());
    if (engine::Image* fill = subGages[tindex].Get()) fill->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    co_await engine::NextFrame();
  }
}

void MirelLauncher::PlayDownloadScreen() {
  const auto platform = PlatformFace::Get().Platform();
  UIMovieFrame* movie = uiMovieFrame.Get();
  // On other platforms, and on these when the movie does not play, the download screen's animation
  // is used.
  const bool moviePlatform = platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::WindowsPlayer ||
                             platform == RuntimePlatform::IPhone;
  if (moviePlatform && movie && (movie->PlayVideo() || movie->IsPlaying())) return;
  if (UILauncherDownloadScreen* screen = uiDownloadScreen.Get()) screen->PlayAnimation();
}

engine::Routine MirelLauncher::PostDownload() {
  // Checks ten times a second instead of each frame. A failed worker has shown its own error, so
  // this returns without a message.
  while (!isStartPostDownload_) {
    if (failed_) co_return;
    co_await engine::Seconds(0.1);
  }
  for (auto& bar : subBack) SetActive(bar, false);
  co_await engine::NextFrame();
  SetMsg(GetString("msg_apply_patch"));
  SetGage(1.0f);
  co_await engine::NextFrame();
  // Every listed bundle was verified this launch, by the skip check or as
  // it was staged; only then do the staged files replace the installed ones
  // and is the manifest promoted.
  for (const BundleVersion& entry : lstDownloadBundles_) {
    if (!installed_.count(entry.bundleName)) {
      co_await OnDefferedErrorMessage(fmt::format("FAILED DOWNLOAD FILE : {0}", entry.bundleName));
      co_return;
    }
  }
  std::string error;
  for (const std::string& name : staged_) {
    // Staged files move into place one after another. A failure stops the launch before Promote,
    // so the current manifest is not replaced and the next launch compares against the old one
    // again.
    if (!PatchInstaller::Commit(*files_, name, &error)) {
      co_await OnDefferedErrorMessage(error + "\n" + fmt::format("FAILED DOWNLOAD FILE : {0}", name));
      co_return;
    }
  }
  if (!files_->Promote(GetPatchTargetName(), &error)) {
    co_await OnDefferedErrorMessage(error);
    co_return;
  }
  SetMsg(GetString("msg_download_completed"));
  SetGage(1.0f);
  co_await engine::NextFrame();
  engine::Log::Info(kMirelLauncherTag, "DOWNLOAD TIME : {}", MirelClock::RealtimeSinceStartup());
  co_await DownloadDBFile();
}

// ---- static data, banks, hand-over ----

engine::Routine MirelLauncher::DownloadDBFile() {
  co_await engine::NextFrame();
  if (!MirelHelper::CurrentVersion) {
    co_await OnDefferedErrorMessage("FOUND NOT CLIENT_VERSION IN LOC_VER");
    co_return;
  }
  // StaticDataDownload reports through these two callbacks and needs to know nothing of the
  // launcher's controls. An empty key clears the status instead of being looked up.
  StaticDataDownload::View view{[this](const char* key) { SetMsg(*key ? GetString(key) : std::string()); },
                                [this](float fill) { SetGage(fill); }};
  std::string failure;
  // An empty failure text is the only sign of success, so failure must be empty before the call.
  co_await StaticDataDownload::Run(*downloader_, *files_, _ClientRemoteVersion.db_url, MAX_RETRY_COUNT, &failed_, view,
                                   &failure);
  if (!failure.empty()) {
    co_await OnDefferedErrorMessage(failure);
    co_return;
  }
  CompletedAllPatch = true;
  UIMovieFrame* movie = uiMovieFrame.Get();
  UILauncherDownloadScreen* screen = uiDownloadScreen.Get();
  // A playing movie or animation covers the panel, so RunGame is told to close it first; otherwise
  // it skips that part and its short wait.
  const bool close = (movie && movie->IsPlaying()) || (screen && screen->IsPlayAnimation());
  co_await RunGame(close);
}

engine::Routine MirelLauncher::RunGame(bool CloseMovieFrame) {
  // While this is false, the start button and the keys do nothing, so no second run starts beside
  // this one.
  CompletedAllPatch = false;
  if (CloseMovieFrame) {
    co_await engine::NextFrame();
    SetActive(_StartButtonBg, false);
    SetActive(_Panel, true);
    co_await engine::Seconds(0.1);
    if (UIMovieFrame* movie = uiMovieFrame.Get()) {
      movie->StopVideo();
      movie->OnClickedCloseButton();
    }
  }
  if (UILauncherDownloadScreen* screen = uiDownloadScreen.Get(); screen && screen->IsPlayAnimation()) {
    screen->StopAnimation();
  }
  // Banks are copied when their bundle was listed in this launch or when one is missing from the
  // folder. The folder is searched only if the first does not hold.
  if (!isUpdatedAuralSoundAssetBundle_) isUpdatedAuralSoundAssetBundle_ = SoundBankCopier::AnyBankMissing(*files_);
  if (isUpdatedAuralSoundAssetBundle_) {
    co_await CopyAuralBankFiles();
    // CopyAuralBankFiles reports a failure only through failed_.
    if (failed_) co_return;
  }
  SetMsg(GetString("msg_prepair_filedb"));
  co_await engine::NextFrame();
  const fs::path indexFile = files_->folder() / files_->IndexName();
  std::string error;
  auto index = BundleFileDB::ReadFile(indexFile, &error);
  if (!index) {
    // Missing, or a file that is no index (which an earlier launcher could
    // have stored from an error page).
    engine::Log::Error(kMirelLauncherTag, "bundle index {}: {}", indexFile.string(), error);
    co_await OnDefferedErrorMessage("FOUND NOT BundleFileDB");
    co_return;
  }
  // Moved, not copied, so index is not to be used after this line. The bundle lookup has to be
  // filled before the root scene is loaded.
  MirelBundleDB::LoadBundleDB(std::move(*index));
  SetMsg(GetString("msg_completed"));
  co_await engine::NextFrame();
  co_await engine::Seconds(0.3);
  SetMsg(GetString("msg_completed"));
  co_await engine::Seconds(0.3);
  SendAttribution(runGameKey, true);
  // False after the player chose to download during maintenance 1: the patch is installed, but the
  // game is not entered and the box's button quits.
  if (!isEnabledGoToTitleScene_) {
    if (UIAlramPanel* box = uiAlramPanel.Get()) {
      box->ShowAlramOneButton(GetString("ui_notice"), GetString("msg_download_completed"), GetString("ui_quit"),
                              [this, box] {
                                box->Hide();
                                QuitAfter(1.0f);
                              });
    }
    co_return;
  }
  SetMsg("LOADING LOGIN SCENE");
  RotateLoading = true;
  // Not awaited, so the mark turns while the scene loads.
  StartRoutine(RotateRunGameSprite());
  co_await engine::NextFrame();
  SetActive(_EventSystem, false);
  bool found = false;
  co_await RootSceneLoad::Run(rootScene_, &found);
  if (!found) {
    co_await OnDefferedErrorMessage(fmt::format("FOUND NOT {0}", rootScene_));
    co_return;
  }
  // The launcher has done its part, but the routine stays until the login scene sets the flag that
  // Awake cleared, checking ten times a second.
  handedOver_ = true;
  engine::Log::Info(kMirelLauncherTag, "{} loaded", rootScene_);
  while (!MirelHelper::isCompletedLoadLoginScene) co_await engine::Seconds(0.1);
}

engine::Routine MirelLauncher::CopyAuralBankFiles() {
  SetMsg(GetString("msg_prepair_sound"));
  co_await engine::NextFrame();
  std::string error;
  if (!SoundBankCopier::Copy(*files_, &error)) {
    SetMsg(GetString("msg_disk_full"));
    // Also sets failed_, which stops RunGame after this routine returns.
    co_await OnDefferedErrorMessage("DISK FULL");
  }
}

engine::Routine MirelLauncher::RotateRunGameSprite() {
  if (engine::Image* mark = RunGameSprite.Get()) mark->SetEnabled(true);
  // Ends in the frame after OnDestroy clears the flag, if the routine has not been stopped
  // already.
  while (RotateLoading) {
    if (engine::Image* mark = RunGameSprite.Get()) {
      // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
      // seconds turns the mark by 2 of the 100 units per second.
      mark->transform()->Rotate({0.0f, 0.0f, 1.0f}, -100.0f * engine::Time::deltaTime());
    }
    co_await engine::NextFrame();
  }
}
