/*
 * Drives the patching launcher scene from start to the load of the Root scene. Awake prepares the
 * install paths, strings, message box and downloader; Start then launches a chain of coroutine
 * passes, where a pass that succeeds awaits its successor and a pass that fails shows an error box
 * and returns. The chain runs version file, notices, manifest, comparison, then either bundle
 * lanes or one whole package, then database, sound banks and bundle index. The passes share the
 * manifest, the download queue, the staged names and failed_, whose address is also handed to the
 * downloads. Downloaded files are staged first and committed together, so the order of the passes
 * matters.
 */
#include "launcher/MirelLauncher2.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

#include "assets/BundleFileDB.h"
#include "assets/MirelAddressables.h"
#include "assets/MirelBundleDB.h"
#include "core/ClientBuildVersion.h"
#include "core/MirelHelper.h"
#include "engine/assets/Resources.h"
#include "core/MirelMainScene.h"
#include "services/PlatformFace.h"
#include "core/RemoteVersions.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "launcher/AsyncUncompressZipRequest.h"
#include "launcher/LauncherDevice.h"
#include "launcher/LauncherDownloader.h"
#include "launcher/LauncherSceneTemplate.h"
#include "launcher/MirelLauncher.h"
#include "launcher/MirelLauncherHelper.h"
#include "launcher/RootSceneLoad.h"
#include "launcher/MirelLauncherStrings.h"
#include "launcher/PatchInstaller.h"
#include "launcher/SoundBankCopier.h"
#include "launcher/StaticDataDownload.h"
#include "launcher/UIAlramPanel.h"
#include "sdk/audio/AudioStudio.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMirelLauncher2Tag = "MirelLauncher2";
// Set in Awake and cleared in OnDestroy, so Current() gives null outside that span.
MirelLauncher2* g_mirelLauncher2Current = nullptr;

std::string S(std::string_view key) { return MirelLauncherStrings::GetString(key); }

// Error texts may carry a server's words; they are shown as text, not markup.
std::string EscapeMarkup(const std::string& text) {
  // Each angle bracket becomes a four-character entity, so the text grows by three characters per
  // bracket; other characters are copied as they are.
  std::string out;
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

MirelLauncher2::MirelLauncher2() = default;
MirelLauncher2::~MirelLauncher2() = default;

// The builder runs later, when the scene is built, so it captures the mode by value instead of
// referring to the caller's argument.
void MirelLauncher2::RegisterSceneBuilder(DOWNLOAD_MODE mode) {
  // The mode is first read by the pre-patch pass, frames after the build.
  engine::SceneManager::RegisterBuilder(kSceneName, [mode](engine::Scene&) {
    LauncherSceneTemplate::BuildSecond()->_DownloadMode = mode;
  });
}

MirelLauncher2* MirelLauncher2::Current() { return g_mirelLauncher2Current; }

// The downloader exists from Awake to OnDestroy. Outside that span both counters answer 0 instead
// of dereferencing null.
int MirelLauncher2::downloadsStarted() const { return downloader_ ? downloader_->started() : 0; }
int MirelLauncher2::activeDownloads() const { return downloader_ ? downloader_->active() : 0; }

std::string MirelLauncher2::Msg() const {
  engine::Text* t = _Msg.Get();
  return t ? t->text() : std::string();
}

void MirelLauncher2::SetMsg(std::string text) {
  if (engine::Text* t = _Msg.Get()) {
    // Logs only a change of text, so progress callbacks that repeat the same status do not fill
    // the log. The comparison has to come before the move below, which empties the argument.
    if (t->text() != text) engine::Log::Info(kMirelLauncher2Tag, "status: {}", text);
    t->SetText(std::move(text));
  }
}

// Takes the filled fraction: 0.25 shrinks the bar to a quarter of its width. Only x is written, so
// the y and z scale set in the scene survive, whereas SubProgressBar forces both to 1.
void MirelLauncher2::SetProgressBar(float value) {
  if (engine::Transform* t = _ProgressBar.Get()) {
    engine::Vector3 scale = t->localScale();
    scale.x = value;
    t->SetLocalScale(scale);
  }
}

void MirelLauncher2::EnableSubProgressBar(int SubIndex, bool enable) {
  // An index outside 0 to kLanes - 1 is ignored, here and in the two other lane setters, so the
  // fixed arrays are not read out of bounds.
  if (SubIndex < 0 || SubIndex >= kLanes) return;
  if (engine::Image* image = _SubProgressImages[SubIndex].Get()) image->sceneObject()->SetActive(enable);
}

void MirelLauncher2::SubProgressBar(int SubIndex, float value) {
  if (SubIndex < 0 || SubIndex >= kLanes) return;
  if (engine::Transform* t = _SubProgressBars[SubIndex].Get()) t->SetLocalScale({value, 1.0f, 1.0f});
}

void MirelLauncher2::SubProgressBarColor(int SubIndex, const engine::Color& color) {
  if (SubIndex < 0 || SubIndex >= kLanes) return;
  if (engine::Image* image = _SubProgressImages[SubIndex].Get()) image->SetColor(color);
}

void MirelLauncher2::ProgressBarColor(const engine::Color& color) {
  if (engine::Image* image = _ProgressBarImage.Get()) image->SetColor(color);
}

void MirelLauncher2::Awake() {
  g_mirelLauncher2Current = this;
  engine::Log::Info(kMirelLauncher2Tag, "==================================================");
  engine::Log::Info(kMirelLauncher2Tag, "SupportsComputeShaders: false");
  engine::Log::Info(kMirelLauncher2Tag, "==================================================");
  MirelHelper::SetIsRestartApp(false);
  // Downloads may run long: the screen stays on.
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  MirelHelper::SetIsLauncherMode(true);
  if (engine::Text* comment = _Comment.Get()) comment->sceneObject()->SetActive(false);
  // Lane bars start hidden; a lane shows its own when it starts and hides it again once the queue
  // has run dry.
  for (int i = 0; i < kLanes; ++i) EnableSubProgressBar(i, false);
  if (engine::SceneObject* reporter = _CrashReporter.Get()) {
    reporter->transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(reporter);
    engine::Log::Info(kMirelLauncher2Tag, "crash reporter started");
  }
  // The passes dereference files_ without a check, so it must be filled here, before Start
  // launches the first of them. The folder and sound bank calls below already depend on it.
  files_.emplace(MirelHelper::InstallAssetBundlePath(), MirelHelper::GetTargetByRuntimePlatform());
  engine::Files::MakeDirs(files_->folder());
  sdk::audio::AudioStudio::SetBankFolder(files_->folder());
  if (engine::SceneObject* rotation = _DeviceRotation.Get()) engine::Object::DontDestroyOnLoad(rotation);
  LauncherStringTable::TakeSystemLanguage();
  LauncherDevice::TakePlatformFacts();
  MirelLauncherStrings::Load();
  if (UIAlramPanel* box = _AlramPanel.Get()) {
    box->sceneObject()->SetActive(true);  // its set-up runs and hides it
    box->sceneObject()->SetActive(false);
  }
  MirelAddressables::Instance();
  // Must exist before Start, because the manifest, bundle and database passes call through it
  // directly.
  downloader_ = std::make_unique<LauncherDownloader>();
}

void MirelLauncher2::Start() {
  ProgressBarColor(MainProgressBarDownloadColor);
  // The version has to be read before its texts are used below. On failure no pass is started and
  // the error box is all that runs.
  if (!ClientBuildVersion::Read()) {
    OnErrorMessageAndQuitGame(S("msg_failed_version_check"));
    return;
  }
  MirelAddressables::InitAssetLoader();
  const std::string full = ClientBuildVersion::GetVersionFullText();
  if (engine::Text* label = _VersionString.Get()) label->SetText(full);
  MirelMainScene::VersionsApp = ClientBuildVersion::GetBaseVersion();
  // Only the first pass is started here. Later ones are awaited from inside their predecessor, so
  // a single co_return without a further await ends the chain.
  StartRoutine(OnDownloadVersionFilePass());
}

void MirelLauncher2::OnApplicationPause(bool pause) {
  engine::Log::Info(kMirelLauncher2Tag, "pause {} in pass {}", pause, static_cast<int>(_PatchPass));
}

void MirelLauncher2::OnDestroy() {
  // Routines stop before the downloader goes, because suspended passes and lanes would otherwise
  // resume and call through a null downloader_.
  StopAllRoutines();
  downloader_.reset();
  MirelLauncherStrings::Unload();
  engine::Resources::UnloadUnusedAssets();
  // Clears the pointer only if it still refers to this object; a launcher that woke up later has
  // already put itself there and must stay registered.
  if (g_mirelLauncher2Current == this) g_mirelLauncher2Current = nullptr;
}

void MirelLauncher2::QuitGame() {
  StopAllRoutines();
  PlatformFace::Get().Quit();
}

// Runs the delay as a routine of its own, so the calling pass can return at once while the status
// line and the opened page get a moment. A StopAllRoutines call within that time cancels the quit.
void MirelLauncher2::QuitAfter(float seconds) {
  StartRoutine([this, seconds]() -> engine::Routine {
    co_await engine::Seconds(seconds);
    QuitGame();
  });
}

void MirelLauncher2::OpenMarket() {
  MirelHelper::OpenURL("market://details?id=" + PlatformFace::Get().ApplicationIdentifier());
}

// Common end for failures. It raises failed_, then stops all routines, which also halts the other
// download lanes, and leaves the quit to the OK button. Callers still have to return right after
// calling it, since the code following the call would otherwise go on as if the step had worked.
void MirelLauncher2::OnErrorMessageAndQuitGame(std::string msg) {
  engine::Log::Error(kMirelLauncher2Tag, "{}", msg);
  failed_ = true;
  SetMsg(msg);
  StopAllRoutines();
  if (UIAlramPanel* box = _AlramPanel.Get()) {
    // The message goes to the status line as it is but is escaped here, because this box text
    // carries a colour tag of its own and the message must not add more.
    box->ShowAlramOneButton("ERROR", "<color=#ff0000>NETWORK ERROR</color>\n" + EscapeMarkup(msg), "OK", [this, box] {
      box->Hide();
      QuitGame();
    });
  }
}

// Waits until the box's object is inactive, which the button callbacks bring about by calling
// Hide. The box must therefore be shown before this is awaited; with a hidden box the condition
// already holds and the wait ends without an answer from the player.
engine::Routine MirelLauncher2::WaitForBox() {
  UIAlramPanel* box = _AlramPanel.Get();
  if (box == nullptr) co_return;
  engine::SceneObject* object = box->sceneObject();
  const std::function<bool()> waitOver = [object] { return !object->activeSelf(); };
  co_await engine::Until(waitOver);
}

engine::Routine MirelLauncher2::OnDownloadVersionFilePass() {
  _PatchPass = PATCH_PASS::DOWNLOAD_VERSION_FILE;
  SetMsg(S("msg_download_version"));
  ProgressBarColor(MainProgressBarDownloadColor);
  SetProgressBar(0.0f);
  co_await engine::NextFrame();
  RemoteVersions::MakeInstance();
  co_await engine::NextFrame();
  bool ok = false;
  // The version refresh is a static call, not tied to the downloader this object owns, so its
  // callback goes through a Ref and does nothing once the launcher is gone. The later callbacks
  // capture this directly.
  engine::Ref<MirelLauncher2> self(this);
  std::function<void(float)> progress = [self](float p) {
    if (MirelLauncher2* l = self.Get()) l->SetProgressBar(p);
  };
  co_await LauncherDownloader::RefreshVersions(MAX_RETRY_COUNT, progress, &ok);
  RemoteVersions* remote = RemoteVersions::MakeInstance();
  SetProgressBar(1.0f);
  if (!ok) {
    OnErrorMessageAndQuitGame("FAILED DOWNLOAD VERSION FILE");
    co_return;
  }
  const versions* record = remote->GetVerisonData(ClientBuildVersion::GetBaseVersion());
  UIAlramPanel* box = _AlramPanel.Get();
  // No record for this base version means the server does not list this client, so the player is
  // sent to the store instead of being patched.
  if (record == nullptr) {
    if (box) box->ShowAlramOneButton(S("ui_notice"), S("must_update"), S("ui_download"), [box] { box->Hide(); });
    co_await WaitForBox();
    // Raised on deliberate exits as well as on errors, so that work which watches the flag gives
    // up while the delayed quit is pending.
    failed_ = true;
    OpenMarket();
    QuitAfter(1.0f);
    co_return;
  }
  // The record is copied into the member because the later passes read the asset and database URLs
  // and the notice fields from it long after this pass looked it up.
  _LocationVersion = *record;
  NetworkSetting = MirelLauncher::EndpointsOf(*record, NetworkSetting);
  MirelHelper::NetworkSetting = NetworkSetting;
  co_await OnCheckNoticePass();
}

// Checks maintenance before updates: a server in maintenance ends the launch whatever the update
// status says. Only when neither ends it does the manifest download begin.
engine::Routine MirelLauncher2::OnCheckNoticePass() {
  engine::Log::Info(kMirelLauncher2Tag, "OnCheckNoticePass");
  _PatchPass = PATCH_PASS::CHECK_NOTICE;
  const versions& record = _LocationVersion;
  UIAlramPanel* box = _AlramPanel.Get();
  if (box == nullptr) co_return;
  const std::function<void()> hide = [box] { box->Hide(); };
  if (record.maintenance >= 1) {
    box->ShowAlramTwoButton(S("ui_notice"), MirelLauncherStrings::LoadMaintenanceMessage(record.maintenance_msg),
                            S("ui_viewnotice"), S("ui_quit"), hide, hide);
    co_await WaitForBox();
    // The click is read after the box has closed. Left opens the notice page first; both answers
    // then lead to the same quit.
    if (box->IsClickedLeftButton()) {
      std::string url = record.maintenance_url;
      // Replaces each placeholder in turn: with en as the language string, notice/{0}/{0} becomes
      // notice/en/en. The search resumes one character past the last replacement, so inserted text
      // is not matched again from its own start.
      for (std::size_t at = url.find("{0}"); at != std::string::npos; at = url.find("{0}", at + 1)) {
        url.replace(at, 3, MirelLauncherStrings::CurrentLangString());
      }
      MirelHelper::OpenURL(MirelHelper::GetCurrentTimeURL(url));
    }
    failed_ = true;
    QuitAfter(1.0f);
    co_return;
  }
  // Status 2 forces the update and status 1 offers it; other values go straight on to the
  // manifest.
  if (record.update_status == 2 || record.update_status == 1) {
    // Starts true so that the forced box, which has a single button, needs no look at the click.
    // Only the optional box can turn it false, by its right button, and let the launch continue.
    bool market = true;
    if (record.update_status == 2) {
      box->ShowAlramOneButton(S("ui_notice"), S("must_update"), S("ui_download"), hide);
      co_await WaitForBox();
    } else {
      box->ShowAlramTwoButton(S("ui_notice"), S("need_update"), S("ui_download"), S("ui_continue"), hide, hide);
      co_await WaitForBox();
      market = box->IsClickedLeftButton();
    }
    if (market) {
      failed_ = true;
      OpenMarket();
      QuitAfter(1.0f);
      co_return;
    }
  }
  co_await OnDownloadPatchMetaPass();
}

// Fetches the manifest to a temporary path. The copy belonging to the installed files stays in
// place, because the next pass compares the two.
engine::Routine MirelLauncher2::OnDownloadPatchMetaPass() {
  _PatchPass = PATCH_PASS::DOWNLOAD_PATCH_META;
  LauncherDownloader::Result result;
  std::function<void(float)> bar = [this](float p) { SetProgressBar(p); };
  // An error answer is no manifest: retried like a lost connection.
  co_await downloader_->Get(MirelLauncherHelper::PatchMetaFileURL(_LocationVersion.asset_url),
                            MirelLauncherHelper::TempPatchMetaFilePath(), MAX_RETRY_COUNT, 1.5, true, &result,
                            &failed_, bar);
  SetProgressBar(1.0f);
  co_await engine::NextFrame();
  if (!result.ok) {
    OnErrorMessageAndQuitGame(result.error + "\nFAILED DOWNLOAD PATCH META FILE");
    co_return;
  }
  co_await OnProcessPrePatchPass();
}

// Works out what must be fetched. Manifest entries are first narrowed to candidates against the
// installed manifest, then candidates whose files are already right are dropped. What remains
// decides between going straight to the database, one whole package, or separate bundles.
engine::Routine MirelLauncher2::OnProcessPrePatchPass() {
  _PatchPass = PATCH_PASS::PRE_PATCH;
  SetMsg(S("msg_processing_meta"));
  co_await engine::NextFrame();
  manifest_ = MirelLauncherHelper::ReadBundleVersions(MirelLauncherHelper::TempPatchMetaFilePath());
  // Bundle names are later joined to folder paths and URLs, so a single entry that is not a plain
  // file name rejects the whole manifest rather than just that entry.
  if (manifest_ && std::any_of(manifest_->versions.begin(), manifest_->versions.end(),
                               [](const BundleVersion& v) { return !PatchFiles::IsPlainFileName(v.bundleName); })) {
    manifest_.reset();
  }
  if (!manifest_) {
    OnErrorMessageAndQuitGame("FOUND NOT DOWNLOAD VERSION JSON FILE");
    co_return;
  }
  // The revision names the download folder: one plain folder name, or none.
  if (manifest_ && !manifest_->GetRevision().empty() && !PatchFiles::IsPlainFileName(manifest_->GetRevision())) {
    engine::Log::Error(kMirelLauncher2Tag, "the manifest's revision is no folder name: {}", manifest_->GetRevision());
    manifest_.reset();
  }
  if (!manifest_) {
    OnErrorMessageAndQuitGame("FOUND NOT DOWNLOAD VERSION JSON FILE");
    co_return;
  }
  const auto current = MirelLauncherHelper::ReadBundleVersions(MirelLauncherHelper::CurrPatchMetaFilePath());
  // Stored only after the revision has passed the check above, since the lanes build their
  // download folder from it.
  MirelLauncherHelper::PatchRevision = manifest_->GetRevision();
  // Tells the post-patch pass to copy the sound banks. It is set again below, or in the package
  // pass, when a bundle with aural in its name is being replaced.
  isUpdatedAuralSoundAssetBundle = false;
  // Without an installed manifest every entry is a candidate; the MD5 check
  // below keeps the files already right.
  std::vector<BundleVersion> candidates;
  const auto& entries = manifest_->versions;
  // One count of handled entries runs through both loops: every fifth
  // yields a frame (the comparison) or redraws the bar (the verification).
  std::size_t handled = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (files_->IsListed(entries[i], current ? &*current : nullptr)) candidates.push_back(entries[i]);
    // The third of four entries gives 0.75. An empty list skips the loop, so there is no division
    // by zero; the same holds for the candidates below.
    SetProgressBar(static_cast<float>(i + 1) / static_cast<float>(entries.size()));
    if (handled++ % 5 == 0) co_await engine::NextFrame();
  }
  DownloadQueue.clear();
  staged_.clear();
  std::int64_t total = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const BundleVersion& entry = candidates[i];
    if (files_->IsInstalled(entry)) continue;
    if (handled++ % 5 == 0) SetProgressBar(static_cast<float>(i + 1) / static_cast<float>(candidates.size()));
    // Sums the compressed sizes, which are what travels over the network and what the question to
    // the player shows.
    total += entry.comp_volume;
    DownloadQueue.push_back(entry);
    if (entry.bundleName.find("aural") != std::string::npos) isUpdatedAuralSoundAssetBundle = true;
    co_await engine::NextFrame();
  }
  for (std::size_t i = 0; i < DownloadQueue.size(); ++i) {
    engine::Log::Info(kMirelLauncher2Tag, "[{0}] NEED DOWNLOAD_ASSET: {1}", i, DownloadQueue[i].bundleName);
  }
  SetProgressBar(1.0f);
  co_await engine::NextFrame();
  // The whole package replaces everything at once: its size (less what a
  // part file already holds) is what is fetched.
  FileSizeArg package;
  if (_DownloadMode == DOWNLOAD_MODE::ALL_PACKAGE) {
    package.TotalFileSize = static_cast<std::uint64_t>(std::max<std::int64_t>(manifest_->all_package_file_size, 0));
    package.ReceivedFileSize = GetReceivedDownloadFileSize(
        (fs::path(MirelLauncherHelper::PatchDownloadPath()) / (MirelLauncherHelper::AllPackageFileName() + ".part"))
            .string());
    // A part as long as the package or longer is no part of it.
    if (package.ReceivedFileSize >= package.TotalFileSize) package.ReceivedFileSize = 0;
    // With a package of 1000 bytes and a part file of 400, the player is asked about 600. The
    // subtraction cannot wrap, because a part that is not smaller than the total was set to 0
    // above, or both are 0.
    total = static_cast<std::int64_t>(package.TotalFileSize - package.ReceivedFileSize);
  }
  if (DownloadQueue.empty()) {
    SetMsg(S("msg_download_completed"));
    co_await engine::NextFrame();
    std::string error;
    // With nothing to fetch, the installed files already agree with the new manifest, yet it still
    // has to be promoted so that it becomes the one installed.
    if (!files_->Promote(PatchFiles::kFullSet, &error)) {
      OnErrorMessageAndQuitGame(error);
      co_return;
    }
    co_await OnDownloadGameDBPass();
    co_return;
  }
  // Queued files are fetched even when their sizes sum to nothing: a
  // manifest that gives no size for a changed file must not leave the old
  // file in place as if patched. Only the question is skipped then.
  if (total >= 1) {
    // Integer division rounds down: 1048575 bytes read as 1023 KB, 1048576 as 1 MB, and 1572864
    // still as 1 MB.
    const std::string size = total < 1048576 ? fmt::format("{0} KB", total / 1024) : fmt::format("{0} MB", total / 1048576);
    std::string message = S("msg_need_download");
    if (const std::size_t at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, size);
    UIAlramPanel* box = _AlramPanel.Get();
    if (box == nullptr) co_return;
    const std::function<void()> hide = [box] { box->Hide(); };
    // Marks exactly the stretch in which the launcher waits for the player's answer to the
    // download question.
    confirming_ = true;
    box->ShowAlramTwoButton(S("ui_notice"), message, S("ui_quit"), S("ui_download"), hide, hide);
    co_await WaitForBox();
    confirming_ = false;
    // Here the left button is Quit, unlike the update box, where left means download. Swapping the
    // labels above without this test would reverse the answer.
    if (box->IsClickedLeftButton()) {
      failed_ = true;
      QuitAfter(1.0f);
      co_return;
    }
  }
  engine::Log::Info(kMirelLauncher2Tag, "DOWNLOAD MODE: {}", static_cast<int>(_DownloadMode));
  // A confirmed download always goes on: in the whole-package mode that is
  // the package's own pass, never a launcher left waiting on its status line.
  if (_DownloadMode == DOWNLOAD_MODE::ALL_PACKAGE) {
    co_await OnDownloadPatchPass_AllPackage_ForPC(package);
    co_return;
  }
  // The index of bundles is fetched along with any bundle change, even if the comparison found it
  // unchanged. If the manifest does not list it, the entry carries just a name. It is added after
  // the question, so its size is not part of the figure shown.
  BundleVersion index;
  index.bundleName = files_->IndexName();
  if (const BundleVersion* listed = manifest_->FindVersionByBundleName(index.bundleName)) index = *listed;
  if (std::none_of(DownloadQueue.begin(), DownloadQueue.end(),
                   [&index](const BundleVersion& v) { return v.bundleName == index.bundleName; })) {
    DownloadQueue.push_back(index);
  }
  co_await OnDownloadPatchPass_PatchMode();
}

// Starts the lanes and then only watches their shared counter, redrawing once per change. With
// four files queued, one finished file puts the bar at 0.25. A failing lane does not raise the
// counter; the error path stops this routine instead.
engine::Routine MirelLauncher2::OnDownloadPatchPass_PatchMode() {
  engine::Log::Info(kMirelLauncher2Tag, "OnDownloadPatchPass_PatchMode");
  _PatchPass = PATCH_PASS::DOWNLOAD_PATCH;
  // Taken before the lanes start, because they pop entries from the queue and its size would
  // shrink under the loop.
  const int max = static_cast<int>(DownloadQueue.size());
  const auto status = [this, max](int done) { SetMsg(fmt::format("{0}..{1}/{2}", S("ui_download"), done, max)); };
  int shown = 1;
  status(shown);
  std::error_code ec;
  // Has to happen before any lane runs, since the lanes put their finished files there.
  fs::remove_all(files_->Staging(), ec);  // what a stopped launch left
  engine::Files::MakeDirs(MirelLauncherHelper::PatchDownloadRevisionPath());
  const int lanes = LaneCount(max);
  CurrentCompltedDownloadCount = 0;
  for (int i = 0; i < lanes; ++i) StartRoutine(OnDownloadPatchPass_PerThread(i));
  while (CurrentCompltedDownloadCount < max) {
    if (shown != CurrentCompltedDownloadCount) {
      shown = CurrentCompltedDownloadCount;
      SetProgressBar(static_cast<float>(shown) / static_cast<float>(max));
      status(shown);
    }
    co_await engine::NextFrame();
  }
  // Every queued file checked out: they replace the installed ones together,
  // and the manifest says so.
  if (!CommitStaged(staged_)) co_return;
  SetMsg(S("msg_download_completed"));
  SetProgressBar(1.0f);
  co_await OnDownloadGameDBPass();
}

// Moves staged files into the install and promotes the manifest last. A failed commit returns
// before the promotion, so the new manifest is not recorded over an incomplete set. On false the
// error box is already up and the caller merely has to return.
bool MirelLauncher2::CommitStaged(const std::vector<std::string>& names) {
  std::string error;
  for (const std::string& name : names) {
    if (!PatchInstaller::Commit(*files_, name, &error)) {
      OnErrorMessageAndQuitGame(error);
      return false;
    }
  }
  if (!files_->Promote(PatchFiles::kFullSet, &error)) {
    OnErrorMessageAndQuitGame(error);
    return false;
  }
  return true;
}

// One lane: it takes an entry, downloads it or reuses a kept archive, stages it, then counts it,
// until the shared queue is empty. Lanes have no fixed share, so a lane with small files simply
// takes more of them.
engine::Routine MirelLauncher2::OnDownloadPatchPass_PerThread(int ThreadIndex) {
  EnableSubProgressBar(ThreadIndex, true);
  SubProgressBar(ThreadIndex, 0.0f);
  const fs::path revision = MirelLauncherHelper::PatchDownloadRevisionPath();
  while (!DownloadQueue.empty()) {
    SubProgressBar(ThreadIndex, 0.0f);
    SubProgressBarColor(ThreadIndex, kLaneLoadingColor);
    co_await engine::NextFrame();
    // Another lane may have taken the last entry during the frame just awaited. No co_await stands
    // between this check and the pop, so the front entry is still there when it is copied.
    if (DownloadQueue.empty()) break;
    const BundleVersion entry = DownloadQueue.front();
    DownloadQueue.pop_front();
    // Index files are served as they are, bundles as archives. A bundle named ui is requested as
    // ui.zip, written to ui.zip.download and renamed to ui.zip when complete, so the final name
    // does not stand for a half-finished download.
    const bool zipped = !PatchFiles::IsIndexKind(entry.bundleName);
    const std::string url = _LocationVersion.asset_url + "/" + entry.bundleName + (zipped ? ".zip" : "");
    const fs::path temp = revision / (entry.bundleName + (zipped ? ".zip.download" : ".download"));
    const fs::path final = revision / (entry.bundleName + (zipped ? ".zip" : ""));
    // An archive an earlier launch fetched into this revision's folder is
    // used when it has the manifest's size; it is checked like a download.
    const auto kept = engine::Files::Size(final);
    // An index is fetched anew each time. A bundle archive is reused only if its size equals
    // comp_volume: with 5000 in the manifest, a kept file of 4999 bytes is downloaded again.
    if (!zipped || !kept || static_cast<std::int64_t>(*kept) != entry.comp_volume) {
      LauncherDownloader::Result result;
      std::function<void(float)> bar = [this, ThreadIndex](float p) { SubProgressBar(ThreadIndex, p); };
      co_await downloader_->Get(url, temp, MAX_RETRY_COUNT, 1.0, false, &result, &failed_, bar);
      // The flag is shared by the lanes, so a failure elsewhere ends this one quietly, without a
      // second error box over the first.
      if (failed_) co_return;
      if (!result.ok) {
        engine::Files::Delete(temp);
        OnErrorMessageAndQuitGame(result.error + "\nFAILED DOWNLOAD VERSION FILE");
        co_return;
      }
      engine::Log::Info(kMirelLauncher2Tag, "SUCCESSED DOWNLOAD : {}", entry.bundleName);
      // Clears an archive of the wrong size that an earlier launch left under this name before the
      // new one takes its place.
      engine::Files::Delete(final);
      engine::Files::Move(temp, final);
    }
    SubProgressBarColor(ThreadIndex, kLaneDoneColor);
    SubProgressBar(ThreadIndex, 1.0f);
    co_await engine::NextFrame();
    bool ok = false;
    std::string error;
    if (zipped) {
      // The callback gets its own copies of the paths, the entry and the archive name, so the
      // unpacking does not depend on members or on this coroutine's locals.
      const PatchFiles files = *files_;
      auto request = AsyncUncompressZipRequest::Start(final.string(), files.folder().string(),
                                                      [files, entry, final](std::string* message) {
                                                        return PatchInstaller::StageBundleArchive(files, entry, final,
                                                                                                 message);
                                                      });
      AsyncUncompressZipRequest* unpack = request.get();
      const std::function<bool()> waitOver = [unpack] { return unpack->IsComplete(); };
      co_await engine::Until(waitOver);
      // The archive goes whether or not it unpacked. A broken one of the right size would
      // otherwise pass the size test on the next launch and fail again.
      engine::Files::Delete(final);
      ok = !request->IsError();
      error = request->message;
    } else {
      ok = PatchInstaller::StageIndex(*files_, manifest_->FindVersionByBundleName(entry.bundleName), final, &error);
      if (!ok) engine::Files::Delete(final);
    }
    if (failed_) co_return;
    // An archive that does not unpack, or whose files do not match the
    // manifest, stops the launch: counted as finished, it would hand over a
    // client with a broken bundle.
    if (!ok) {
      engine::Log::Error(kMirelLauncher2Tag, "{} not installed: {}", entry.bundleName, error);
      OnErrorMessageAndQuitGame(fmt::format("FAILED DOWNLOAD FILE : {0}", entry.bundleName));
      co_return;
    }
    // Recorded before the counter rises, because the watching pass commits staged_ as soon as the
    // counter reaches the total.
    staged_.push_back(entry.bundleName);
    ++CurrentCompltedDownloadCount;
  }
  EnableSubProgressBar(ThreadIndex, false);
}

std::uint64_t MirelLauncher2::GetReceivedDownloadFileSize(const std::string& FilePath) {
  engine::Log::Info(kMirelLauncher2Tag, "GetReceivedDownloadFileSize: {}", FilePath);
  // Size is asked only for a regular file. A missing path, a folder or an unreadable size all
  // count as 0 bytes received, which means a download from the beginning.
  const auto size = engine::Files::IsFile(FilePath) ? engine::Files::Size(FilePath) : std::nullopt;
  if (!size) {
    engine::Log::Info(kMirelLauncher2Tag, "GetReceivedDownloadFileSize: NOT EXIST");
    return 0;
  }
  engine::Log::Info(kMirelLauncher2Tag, "GetReceivedDownloadFileSize: {}", *size);
  return *size;
}

void MirelLauncher2::OnCompletedDownloadAllPackageFile() { engine::Log::Info(kMirelLauncher2Tag, "OnCompletedDownloadAllPackageFile"); }

// Fetches the package, resuming a part file where possible, and gives it the archive name only
// after it matches the manifest. Until then the bytes stay under the part name, which is what the
// next launch measures for its resume.
engine::Routine MirelLauncher2::OnDownloadPatchPass_AllPackage_ForPC(FileSizeArg fileSizeArg) {
  engine::Log::Info(kMirelLauncher2Tag, "OnDownloadPatchPass_AllPackage_ForPC");
  _PatchPass = PATCH_PASS::DOWNLOAD_ALL_PACKAGE;
  // A manifest without a package size gets here without a question to the player, since its total
  // was 0, and stops at this point.
  if (manifest_->all_package_file_size <= 0 || manifest_->all_package_compressed_md5.empty()) {
    OnErrorMessageAndQuitGame("FOUND NOT ALL_PACKAGE IN PATCH META");
    co_return;
  }
  const fs::path folder = MirelLauncherHelper::PatchDownloadPath();
  engine::Files::MakeDirs(folder);
  const std::string name = MirelLauncherHelper::AllPackageFileName();
  const fs::path archive = folder / name;
  const fs::path part = folder / (name + ".part");
  const std::uint64_t received = fileSizeArg.ReceivedFileSize;
  // At least 1, because the progress callback divides by it.
  const std::uint64_t total = std::max<std::uint64_t>(fileSizeArg.TotalFileSize, 1);
  // The rest of a part file comes in a file of its own and is added to the
  // part only when the server sent just the rest.
  LauncherDownloader::Headers headers;
  fs::path into = part;
  if (received > 0) {
    // Byte offsets start at 0, so with 400 bytes on disk the request bytes=400- begins at the
    // first missing one.
    headers = {{"Accept-Ranges", "bytes"}, {"Range", fmt::format("bytes={0}-", received)}};
    into = folder / (name + ".rest");
  } else {
    engine::Files::Delete(part);
  }
  std::function<void(float)> bar = [this, received, total](float p) {
    // The callback's fraction covers just the rest, so it is scaled to the missing bytes and added
    // to those on disk: 400 of 1000 received and p at 0.5 make 700, a bar at 0.7. The min keeps
    // the unsigned subtraction from wrapping.
    const auto downloaded = static_cast<std::uint64_t>(p * static_cast<double>(total - std::min(received, total)));
    SetMsg(fmt::format("{0}.. {1}/{2} KB", S("ui_download"), (received + downloaded) / 1024, total / 1024));
    SetProgressBar(static_cast<float>(static_cast<double>(received + downloaded) / static_cast<double>(total)));
  };
  LauncherDownloader::Result result;
  co_await downloader_->Get(MirelLauncherHelper::PatchAssetFileURL(_LocationVersion.asset_url, name), into,
                            MAX_RETRY_COUNT, 1.0, false, &result, &failed_, bar, headers);
  if (failed_) co_return;
  if (!result.ok) {
    OnErrorMessageAndQuitGame(result.error + "\nFAILED DOWNLOAD ALL PACKAGE FILE");
    co_return;
  }
  std::string error;
  if (into != part) {
    bool joined = false;
    // Status 206 means the server honoured the range, so the bytes are appended. With another
    // successful status the body is the full package and replaces the part; appending it would
    // duplicate the beginning.
    if (result.code == 206) {
      const auto rest = engine::Files::ReadBytes(into, &error);
      joined = rest && engine::Files::AppendBytes(part, *rest, &error);
    } else {
      joined = engine::Files::Move(into, part, &error);  // the whole file came
    }
    engine::Files::Delete(into);
    if (!joined) {
      // After a failed join the part may end in the middle of the appended bytes, so its length is
      // no longer a valid place to resume from.
      engine::Files::Delete(part);
      OnErrorMessageAndQuitGame(error + "\nFAILED DOWNLOAD ALL PACKAGE FILE");
      co_return;
    }
  }
  engine::Log::Info(kMirelLauncher2Tag, "COMPLETED DOWNLOAD : {0} KB", engine::Files::Size(part).value_or(0) / 1024);
  // Nothing installed is touched for a package that is not the manifest's.
  if (!PatchInstaller::PackageMatches(*manifest_, part, &error)) {
    // Dropped so that the next launch starts over instead of resuming on top of bytes that do not
    // match.
    engine::Files::Delete(part);
    OnErrorMessageAndQuitGame(error + "\nFAILED DOWNLOAD ALL PACKAGE FILE");
    co_return;
  }
  engine::Files::Delete(archive);
  if (!engine::Files::Move(part, archive, &error)) {
    OnErrorMessageAndQuitGame(error + "\nFAILED DOWNLOAD ALL PACKAGE FILE");
    co_return;
  }
  OnCompletedDownloadAllPackageFile();
  ProgressBarColor(MainProgressBarUncompressColor);
  SetProgressBar(0.0f);
  co_await OnUncompressAllPackageFilePass();
}

engine::Routine MirelLauncher2::OnUncompressAllPackageFilePass() {
  engine::Log::Info(kMirelLauncher2Tag, "OnUncompressAllPackageFilePass");
  _PatchPass = PATCH_PASS::UNCOMPRESS_ALL_PACKAGE;
  const fs::path archive = fs::path(MirelLauncherHelper::PatchDownloadPath()) / MirelLauncherHelper::AllPackageFileName();
  // Every file of the package is unpacked and checked beside the install
  // before any installed one goes.
  auto staged = std::make_shared<std::vector<std::string>>();
  {
    const PatchFiles files = *files_;
    const BundleVersions manifest = *manifest_;
    auto request = AsyncUncompressZipRequest::Start(
        archive.string(), files.folder().string(), [files, manifest, archive, staged](std::string* message) {
          return PatchInstaller::StagePackageArchive(files, manifest, archive, staged.get(), message);
        });
    AsyncUncompressZipRequest* unpack = request.get();
    const std::function<bool()> waitOver = [unpack] { return unpack->IsComplete(); };
    co_await engine::Until(waitOver);
    engine::Files::Delete(archive);
    if (failed_) co_return;
    if (request->IsError()) {
      OnErrorMessageAndQuitGame(request->message + "\nFAILED UNCOMPLRESSED ZIP FILE");
      co_return;
    }
  }
  ProgressBarColor(MainProgressBarDownloadColor);
  SetMsg("Deleting Old Asset Files");
  // Old files are removed after the whole package has been staged and before the commit below, so
  // a package that fails to unpack costs none of the installed files.
  const std::vector<std::string> old = MirelLauncherHelper::ListOldAssetFiles();
  std::string error;
  for (std::size_t i = 0; i < old.size(); ++i) {
    engine::Log::Info(kMirelLauncher2Tag, "DELETE OLD ASSET FILE : {}", old[i]);
    if (!MirelLauncherHelper::DeleteOldAssetFile(old[i], &error)) {
      OnErrorMessageAndQuitGame(error + "\nFAILED DELETE OLD ASSET FILE");
      co_return;
    }
    SetProgressBar(static_cast<float>(i + 1) / static_cast<float>(old.size()));
    co_await engine::NextFrame();
  }
  // In package mode the staged names show what is being replaced, which can be more than the
  // comparison had queued.
  for (const std::string& name : *staged) {
    if (name.find("aural") != std::string::npos) isUpdatedAuralSoundAssetBundle = true;
  }
  if (!CommitStaged(*staged)) co_return;
  SetMsg(S("msg_download_completed"));
  SetProgressBar(1.0f);
  co_await OnDownloadGameDBPass();
}

engine::Routine MirelLauncher2::OnDownloadGameDBPass() {
  if (engine::Text* comment = _Comment.Get()) comment->sceneObject()->SetActive(false);
  engine::Log::Info(kMirelLauncher2Tag, "OnDownloadGameDBPass");
  _PatchPass = PATCH_PASS::DOWNLOAD_DB;
  // An empty key blanks the status line instead of being looked up. The key is dereferenced for
  // this test, so it must not be null.
  StaticDataDownload::View view{[this](const char* key) { SetMsg(*key ? S(key) : std::string()); },
                                [this](float fill) { SetProgressBar(fill); }};
  std::string failure;
  co_await StaticDataDownload::Run(*downloader_, *files_, _LocationVersion.db_url, MAX_RETRY_COUNT, &failed_, view,
                                   &failure);
  // Run reports through the string: empty means success, and other content is the message for the
  // error box.
  if (!failure.empty()) {
    OnErrorMessageAndQuitGame(failure);
    co_return;
  }
  co_await OnProcessPostPatchPass();
}

engine::Routine MirelLauncher2::OnProcessPostPatchPass() {
  _PatchPass = PATCH_PASS::POST_PATCH;
  // Banks are copied as well when one is missing, even though no sound bundle changed in this
  // launch. The scan is skipped when the copy is already due.
  if (!isUpdatedAuralSoundAssetBundle) isUpdatedAuralSoundAssetBundle = SoundBankCopier::AnyBankMissing(*files_);
  if (isUpdatedAuralSoundAssetBundle) {
    SetMsg(S("msg_prepair_sound"));
    co_await engine::NextFrame();
    std::string error;
    if (!SoundBankCopier::Copy(*files_, &error)) {
      SetMsg(S("msg_disk_full"));
      OnErrorMessageAndQuitGame("DISK FULL");
      co_return;
    }
  }
  SetMsg(S("msg_prepair_filedb"));
  co_await engine::NextFrame();
  // Reads the index from the install folder, not from the download, so it must come after the
  // commit and promotion in the earlier passes.
  auto index = BundleFileDB::ReadFile(files_->folder() / files_->IndexName());
  if (!index) {
    OnErrorMessageAndQuitGame("FOUND NOT BundleFileDB");
    co_return;
  }
  MirelBundleDB::LoadBundleDB(std::move(*index));
  // The download folder is removed only once the index has loaded. A launch that stopped earlier
  // leaves its part file or finished archives for the next one to reuse.
  RemoveDownloadTempFile();
  SetMsg(S("msg_completed"));
  co_await engine::NextFrame();
  bool found = false;
  co_await RootSceneLoad::Run("Root", &found);
  if (!found) {
    OnErrorMessageAndQuitGame("FOUND NOT Root");
    co_return;
  }
  // Set only after the Root scene was found, so a failed load does not count as a hand-over.
  handedOver_ = true;
}

void MirelLauncher2::RemoveDownloadTempFile() {
  std::error_code ec;
  // The error_code form does not throw on a file system error, and a folder that does not exist is
  // no error. A failed clean-up is logged and the launch goes on.
  fs::remove_all(MirelLauncherHelper::PatchDownloadPath(), ec);
  if (ec) engine::Log::Error(kMirelLauncher2Tag, "{}", ec.message());
}
