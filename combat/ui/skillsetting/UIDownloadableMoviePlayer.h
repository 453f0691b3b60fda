#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace engine {
class GifPlayer;
class HttpClient;
class Image;
class Transform;
class VideoPlayer;
}  // namespace engine

// The preview clip of a skill: downloaded on first use from the movie
// server into the cache folder, then played from there (a video clip, or a
// GIF clip on the devices the launcher marks). A spinner turns while the
// clip downloads. A new clip starts only from NONE: callers stop the
// current one first.
//
// Only https addresses, or http on this machine, are fetched; a clip larger
// than kMaxClipBytes is refused, and the cache keeps at most
// kMaxCachedClips clips (the oldest go).
class UIDownloadableMoviePlayer : public engine::Behaviour {
 public:
  enum class PLAY_STAT : int { NONE = 0, DOWNLOADING = 1, PLAYING = 2 };

  static constexpr float kSpinDegreesPerSecond = -100.0f;
  static constexpr std::uintmax_t kMaxClipBytes = 32u * 1024u * 1024u;
  static constexpr int kMaxCachedClips = 64;

  // GIF mode for the whole client, set by the launcher before any player.
  static inline bool _UseGIF = false;

  // ---- template references ----
  engine::Ref<engine::Image> _BackgroundSprite;
  engine::Ref<engine::Image> _LoadingSprite;
  engine::Ref<engine::VideoPlayer> _VideoPlayer;
  engine::Ref<engine::GifPlayer> _GIFPlayer;

  bool Initialized = false;

  UIDownloadableMoviePlayer();
  ~UIDownloadableMoviePlayer() override;

  void PlayMovieBySkillKey(int SkillKey);
  void PlayMovie(const std::string& DownloadFilePath);
  void PlayMovieGIF(const std::string& DownloadFilePath);
  void StopMovie();
  bool IsPlaying() const;
  void ClearMovieData();
  bool IsCheckDownloadedFile(const std::string& fileName) const;
  void SetBackgroundColor(const engine::Color& color);

  PLAY_STAT PlayStat() const { return _PlayStat; }
  const std::string& DownloadFilePath() const { return _DownloadFilePath; }

  // The player's template under `parent` (inactive while it is built):
  // background, spinner, video player and GIF player.
  static UIDownloadableMoviePlayer* Build(engine::Transform* parent);

  // "skill_movie/<key>.webm", or ".gif" in GIF mode.
  static std::string ClipPath(int skillKey);
  // The movie server address (with a "/" added when it has none) and the
  // clip path; empty for an address that may not be fetched.
  static std::string DownloadAddress(const std::string& server, const std::string& clipPath);
  // The folder of the cached clips.
  static std::filesystem::path CacheFolder();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartClip(const std::string& path);
  void StartRoutines();
  engine::Routine DownloadAndPlay();
  engine::Routine Spin();
  engine::Routine SpinGIF();
  void TurnSpinner();
  struct Transfer;
  std::shared_ptr<Transfer> Download(const std::filesystem::path& cached);
  void Play(const std::filesystem::path& cached);
  void Fail();
  void ShowSpinner(bool shown);
  static void PruneCache(const std::filesystem::path& keep);

  std::string _DownloadFilePath;
  PLAY_STAT _PlayStat = PLAY_STAT::NONE;
  bool _routinesRunning = false;
  std::shared_ptr<Transfer> _transfer;
  std::unique_ptr<engine::HttpClient> _http;
};
