/*
 * Plays a skill's preview clip from a cache folder and fetches it over HTTP first when it is not
 * there. StartClip moves the state from NONE to DOWNLOADING and starts two routines: a spinner and
 * DownloadAndPlay, which waits on a shared Transfer and ends in Play (PLAYING) or Fail (back to
 * NONE). The spinner routines watch that same state, so they end by themselves. StopMovie ends the
 * routines, the transfer and the playback and returns to NONE, which is needed before another clip
 * can start. Files arrive under a ".tmp" name and are renamed when complete, so a cached name
 * means a finished clip.
 */
#include "combat/ui/skillsetting/UIDownloadableMoviePlayer.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/HttpClient.h"
#include "engine/io/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/GifPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "services/ClientCoreFace.h"
#include "services/SettingsFace.h"
#include "ui/framework/UiParts.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLog = "UIDownloadableMoviePlayer";
constexpr float kSpinnerSize = 48.0f;

// F: the part of the clip path after its last "/"; empty when it is not a
// plain file name.
std::string FileName(const std::string& clipPath) {
  const std::size_t slash = clipPath.rfind('/');
  std::string name = slash == std::string::npos ? clipPath : clipPath.substr(slash + 1);
  return engine::Paths::IsSafeRelative(name) && name != "." ? name : std::string();
}

// https anywhere; http only to this machine.
bool MayFetch(const std::string& url) {
  if (url.starts_with("https://")) return true;
  return url.starts_with("http://127.0.0.1") || url.starts_with("http://localhost") || url.starts_with("http://[::1]");
}

// The first dot decides: "1203.webm" is digits plus ".webm" and counts, while "1203.webm.tmp" has
// the ending ".webm.tmp" and does not, so a download under way is not pruned. A name without a dot
// or starting with one is refused.
bool IsClipName(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot == 0 || dot == std::string::npos) return false;
  const std::string ext = name.substr(dot);
  return std::all_of(name.begin(), name.begin() + static_cast<long>(dot), [](char c) { return c >= '0' && c <= '9'; }) &&
         (ext == ".webm" || ext == ".gif");
}

void SetShown(engine::Component* c, bool shown) {
  if (c && c->sceneObject()->activeSelf() != shown) c->sceneObject()->SetActive(shown);
}

}  // namespace

// One download, shared by the HTTP callback, which fills ok and then done, and the DownloadAndPlay
// routine, which polls done every frame. The handle is for cancelling it.
struct UIDownloadableMoviePlayer::Transfer {
  bool done = false;
  bool ok = false;
  engine::HttpHandle handle;
};

// Defined here because the header only forward-declares HttpClient, and unique_ptr needs the
// complete type to destroy it.
UIDownloadableMoviePlayer::UIDownloadableMoviePlayer() = default;
UIDownloadableMoviePlayer::~UIDownloadableMoviePlayer() = default;

// ---- set-up ----

UIDownloadableMoviePlayer* UIDownloadableMoviePlayer::Build(engine::Transform* parent) {
  engine::SceneObject* o = UiParts::Rect(parent, "MoviePlayer");
  const bool active = o->activeSelf();
  // Awake reads the references set below, so the object stays inactive until they are filled, then
  // gets back the state it had.
  o->SetActive(false);
  auto* player = o->AddComponent<UIDownloadableMoviePlayer>();
  // The background and the clip fill the player; the spinner turns over
  // them in its middle.
  player->_BackgroundSprite = UiParts::Image(o->transform(), "Background");
  engine::RectTransform::Of(player->_BackgroundSprite.Get())->SetStretch();
  engine::SceneObject* video = UiParts::Rect(o->transform(), "Video");
  engine::RectTransform::Of(video)->SetStretch();
  player->_VideoPlayer = video->AddComponent<engine::VideoPlayer>();
  player->_VideoPlayer->playOnAwake = false;
  engine::SceneObject* gif = UiParts::Rect(o->transform(), "GIF");
  engine::RectTransform::Of(gif)->SetStretch();
  player->_GIFPlayer = gif->AddComponent<engine::GifPlayer>();
  player->_LoadingSprite = UiParts::Image(o->transform(), "Loading", {kSpinnerSize, kSpinnerSize});
  o->SetActive(active);
  return player;
}

// Which player object is shown is settled here, while the mode is read again when clips start and
// stop, so _UseGIF has to be set before the player is built. Both players start disabled; Play
// enables the one in use.
void UIDownloadableMoviePlayer::Awake() {
  SetShown(_VideoPlayer.Get(), !_UseGIF);
  SetShown(_GIFPlayer.Get(), _UseGIF);
  if (engine::VideoPlayer* video = _VideoPlayer.Get()) video->SetEnabled(false);
  if (engine::GifPlayer* gif = _GIFPlayer.Get()) gif->SetEnabled(false);
  ShowSpinner(false);
  Initialized = true;
}

// A clip that started while the object was inactive starts downloading
// when it becomes active: left alone it would stay DOWNLOADING with
// nothing running, and refuse every later clip until someone stopped it.
void UIDownloadableMoviePlayer::OnEnable() {
  if (_PlayStat == PLAY_STAT::DOWNLOADING && !_routinesRunning) StartRoutines();
}

// The state is left as it is: a download cut off here stays DOWNLOADING, which is how OnEnable
// knows to start it afresh. The flag has to be cleared for the same reason.
void UIDownloadableMoviePlayer::OnDisable() {
  _routinesRunning = false;
  if (_transfer) _transfer->handle.Cancel();
  _transfer.reset();
}

void UIDownloadableMoviePlayer::OnDestroy() {
  StopAllRoutines();
  if (_transfer) _transfer->handle.Cancel();
  _transfer.reset();
  _PlayStat = PLAY_STAT::NONE;
  _BackgroundSprite = nullptr;
  _LoadingSprite = nullptr;
  _http.reset();
}

// ---- paths ----

std::string UIDownloadableMoviePlayer::ClipPath(int skillKey) {
  return "skill_movie/" + std::to_string(skillKey) + (_UseGIF ? ".gif" : ".webm");
}

std::string UIDownloadableMoviePlayer::DownloadAddress(const std::string& server, const std::string& clipPath) {
  std::string url = server;
  // A server without a closing slash gets one. An empty server yields a url that begins with "/",
  // which MayFetch refuses, so the result is empty.
  if (url.empty() || url.back() != '/') url += '/';
  url += clipPath;
  return MayFetch(url) ? url : std::string();
}

fs::path UIDownloadableMoviePlayer::CacheFolder() { return engine::Paths::CacheDir(); }

bool UIDownloadableMoviePlayer::IsCheckDownloadedFile(const std::string& fileName) const {
  std::error_code ec;
  return fs::exists(CacheFolder() / fileName, ec);
}

// ---- play and stop ----

void UIDownloadableMoviePlayer::PlayMovieBySkillKey(int SkillKey) {
  if (_UseGIF) {
    PlayMovieGIF(ClipPath(SkillKey));
  } else {
    PlayMovie(ClipPath(SkillKey));
  }
}

void UIDownloadableMoviePlayer::PlayMovie(const std::string& DownloadFilePath) { StartClip(DownloadFilePath); }

void UIDownloadableMoviePlayer::PlayMovieGIF(const std::string& DownloadFilePath) { StartClip(DownloadFilePath); }

void UIDownloadableMoviePlayer::StartClip(const std::string& path) {
  // While a clip downloads or plays, a new request is dropped silently, not queued.
  if (path.empty() || _PlayStat != PLAY_STAT::NONE) return;
  const std::string name = FileName(path);
  if (name.empty()) {
    engine::Log::Warning(kLog, "refused clip path '{}'", path);
    return;
  }
  _DownloadFilePath = path;
  // Set before the routines start, since the spinner turns only while it reads DOWNLOADING.
  _PlayStat = PLAY_STAT::DOWNLOADING;
  std::error_code ec;
  // A missing leftover is no error for remove; only a file that cannot be deleted sets ec and ends
  // the request.
  fs::remove(CacheFolder() / (name + ".tmp"), ec);
  if (ec) {
    engine::Log::Warning(kLog, "{}", ec.message());
    _PlayStat = PLAY_STAT::NONE;
    return;
  }
  if (sceneObject()->activeInHierarchy()) StartRoutines();
}

void UIDownloadableMoviePlayer::StartRoutines() {
  _routinesRunning = true;
  if (_UseGIF) {
    StartRoutine([this]() { return SpinGIF(); });
  } else {
    StartRoutine([this]() { return Spin(); });
  }
  StartRoutine([this]() { return DownloadAndPlay(); });
}

void UIDownloadableMoviePlayer::StopMovie() {
  if (_PlayStat == PLAY_STAT::NONE) return;
  // The routines go first: a stopped one no longer reaches its own ShowSpinner(false), so the
  // spinner is hidden and turned back to zero further down.
  StopAllRoutines();
  _routinesRunning = false;
  if (_transfer) _transfer->handle.Cancel();
  _transfer.reset();
  if (_UseGIF) {
    if (engine::GifPlayer* gif = _GIFPlayer.Get()) {
      gif->Stop();
      gif->SetEnabled(false);
    }
  } else if (engine::VideoPlayer* video = _VideoPlayer.Get()) {
    video->Stop();
    video->SetEnabled(false);
  }
  ShowSpinner(false);
  if (engine::Image* spinner = _LoadingSprite.Get()) spinner->transform()->SetLocalEulerAngles({});
  _PlayStat = PLAY_STAT::NONE;
}

bool UIDownloadableMoviePlayer::IsPlaying() const {
  return _PlayStat == PLAY_STAT::DOWNLOADING || _PlayStat == PLAY_STAT::PLAYING;
}

void UIDownloadableMoviePlayer::ClearMovieData() {
  if (engine::GifPlayer* gif = _GIFPlayer.Get()) gif->ClearFrames();
}

void UIDownloadableMoviePlayer::SetBackgroundColor(const engine::Color& color) {
  if (engine::Image* background = _BackgroundSprite.Get()) background->SetColor(color);
}

// ---- the download-and-play routine ----

engine::Routine UIDownloadableMoviePlayer::DownloadAndPlay() {
  while (!Initialized) co_await engine::NextFrame();
  const fs::path cached = CacheFolder() / FileName(_DownloadFilePath);
  std::error_code ec;
  if (!fs::exists(cached, ec)) {
    std::shared_ptr<Transfer> transfer = Download(cached);
    if (!transfer) {
      Fail();
      co_return;
    }
    while (!transfer->done) co_await engine::NextFrame();
    if (!transfer->ok) {
      Fail();
      co_return;
    }
  }
  Play(cached);
  co_await engine::NextFrame();
}

// The GET into the temporary file, moved into place when it succeeded;
// none when the address may not be fetched.
std::shared_ptr<UIDownloadableMoviePlayer::Transfer> UIDownloadableMoviePlayer::Download(const fs::path& cached) {
  const std::string address = DownloadAddress(MirelHelper::NetworkSetting.MovieServerAddr, _DownloadFilePath);
  if (address.empty()) {
    engine::Log::Warning(kLog, "the movie server address may not be fetched");
    return nullptr;
  }
  // The temporary file lies in the same folder as the clip ("1203.webm.tmp" beside "1203.webm"),
  // so the rename stays within one folder and puts the whole clip in place in one step.
  const fs::path tmp = fs::path(cached.string() + ".tmp");
  std::error_code ec;
  fs::create_directories(cached.parent_path(), ec);
  fs::remove(tmp, ec);
  if (!_http) _http = std::make_unique<engine::HttpClient>();
  auto transfer = std::make_shared<Transfer>();
  // Weak, because the transfer may be dropped by StopMovie or OnDisable before the answer comes.
  // The callback also holds its own copies of the paths and no pointer to the player.
  std::weak_ptr<Transfer> weak = transfer;
  transfer->handle = _http->Download(ClientCoreFace::Get().GetCurrentTimeURL(address), tmp,
                                     [weak, tmp, cached](const engine::HttpResponse& response) {
                                       std::error_code e;
                                       bool ok = response.Ok() && fs::exists(tmp, e);
                                       // The limit is 32 * 1024 * 1024 = 33554432 bytes; a clip of
                                       // exactly that size still passes.
                                       if (ok && fs::file_size(tmp, e) > kMaxClipBytes) {
                                         engine::Log::Warning(kLog, "a clip over {} bytes is refused", kMaxClipBytes);
                                         ok = false;
                                       }
                                       if (ok) fs::rename(tmp, cached, e);
                                       if (!ok || e) fs::remove(tmp, e);
                                       if (auto t = weak.lock()) {
                                         // Looks for the final file again, so a failed rename does
                                         // not pass as success. done comes last because the
                                         // routine reads ok as soon as it sees done.
                                         t->ok = ok && fs::exists(cached, e);
                                         t->done = true;
                                       }
                                       if (ok) PruneCache(cached);
                                     });
  _transfer = transfer;
  return transfer;
}

void UIDownloadableMoviePlayer::Play(const fs::path& cached) {
  _transfer.reset();
  _PlayStat = PLAY_STAT::PLAYING;
  if (_UseGIF) {
    engine::Log::Info(kLog, "UseGIF: {}", cached.string());
    if (engine::GifPlayer* gif = _GIFPlayer.Get()) {
      gif->SetEnabled(true);
      gif->Play(cached.string());
    }
    return;
  }
  engine::VideoPlayer* video = _VideoPlayer.Get();
  if (!video) return;
  video->SetEnabled(true);
  video->SetUrl(cached.string());
  if (video->IsAudioTrackEnabled(0)) {
    // Level 50 becomes volume 0.5. Level 0 gives 0.0 and mutes the track as well, while level 1
    // gives 0.01 and is not muted.
    const float volume = static_cast<float>(SettingsFace::Get().SoundLevelFX()) / 100.0f;
    video->SetDirectAudioVolume(0, volume);
    video->SetDirectAudioMute(0, volume <= 0.001f);
  }
  video->Play();
}

// Leaves the state at NONE, so the same clip can be asked for again without StopMovie.
void UIDownloadableMoviePlayer::Fail() {
  _transfer.reset();
  _PlayStat = PLAY_STAT::NONE;
  ShowSpinner(false);
}

// Keeps the newest clips; other files of the folder are not touched.
void UIDownloadableMoviePlayer::PruneCache(const fs::path& keep) {
  std::error_code ec;
  std::vector<std::pair<fs::file_time_type, fs::path>> clips;
  for (const auto& entry : fs::directory_iterator(keep.parent_path(), ec)) {
    if (!entry.is_regular_file(ec) || !IsClipName(entry.path().filename().string())) continue;
    clips.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (static_cast<int>(clips.size()) <= kMaxCachedClips) return;
  // Oldest first by write time, ties by path. With 66 clips the condition i + 64 < 66 holds for i
  // = 0 and 1, so the two oldest go; the clip just saved is skipped even if it sorts among them.
  std::sort(clips.begin(), clips.end());
  for (std::size_t i = 0; i + kMaxCachedClips < clips.size(); ++i) {
    if (clips[i].second != keep) fs::remove(clips[i].second, ec);
  }
}

// ---- the spinner ----

void UIDownloadableMoviePlayer::ShowSpinner(bool shown) {
  if (engine::Image* spinner = _LoadingSprite.Get()) spinner->SetEnabled(shown);
}

void UIDownloadableMoviePlayer::TurnSpinner() {
  if (engine::Image* spinner = _LoadingSprite.Get()) {
    // Degrees per second times the frame time: at 0.02 seconds a frame the spinner turns by -2
    // degrees, so its speed does not depend on the frame rate.
    spinner->transform()->Rotate({0.0f, 0.0f, kSpinDegreesPerSecond * engine::Time::deltaTime()});
  }
}

engine::Routine UIDownloadableMoviePlayer::Spin() {
  ShowSpinner(true);
  while (_PlayStat == PLAY_STAT::DOWNLOADING) {
    TurnSpinner();
    co_await engine::NextFrame();
  }
  ShowSpinner(false);
}

engine::Routine UIDownloadableMoviePlayer::SpinGIF() {
  if (!_UseGIF) {
    engine::Log::Error(kLog, "NOT GIF MODE..");
    co_return;
  }
  ShowSpinner(true);
  // PLAYING begins before the GIF player reports that it plays, so the spinner turns on through
  // that gap.
  while (_PlayStat == PLAY_STAT::DOWNLOADING ||
         (_PlayStat == PLAY_STAT::PLAYING && !(_GIFPlayer && _GIFPlayer->IsPlaying()))) {
    TurnSpinner();
    co_await engine::NextFrame();
  }
  ShowSpinner(false);
}
