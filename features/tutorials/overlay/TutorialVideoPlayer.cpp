/*
 * Plays one video at a time through a render texture shown in a raw image. Play makes the texture
 * on first use, stops what ran before and starts a routine, which sets the given address or
 * requests a clip that ClipFile writes to the temporary folder. The routine then waits until the
 * player is prepared, shows the viewer and plays. A clip that arrives while no routine runs is
 * dropped.
 */
#include "features/tutorials/overlay/TutorialVideoPlayer.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "assets/MirelAddressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "services/AssetsFace.h"

namespace {

constexpr int kDepthBits = 24;
constexpr const char* kClipFolder = "tutorial_video";

}  // namespace

TutorialVideoPlayer::TutorialVideoPlayer() = default;
TutorialVideoPlayer::~TutorialVideoPlayer() = default;

void TutorialVideoPlayer::Start() {
  if (engine::SceneObject* viewer = _sceneObjectViewerRoot.Get()) viewer->SetActive(false);
}

void TutorialVideoPlayer::OnDestroy() {
  // Clips still loading for this player are dropped with it.
  MirelAddressables::OnDestroySceneObject(sceneObject());
  StopRoutine(_routine);
  // The player and the image let go of the texture before it is freed.
  if (engine::VideoPlayer* player = _videoPlayer.Get()) player->targetTexture = nullptr;
  if (engine::RawImage* image = _rawImageViewer.Get()) image->SetTexture(nullptr);
  _renderTexture.reset();
}

engine::RectTransform* TutorialVideoPlayer::rectFrame() {
  if (!_rectFrame) _rectFrame = engine::RectTransform::Of(this);
  return _rectFrame.Get();
}

bool TutorialVideoPlayer::IsPlaying() const {
  const engine::VideoPlayer* player = _videoPlayer.Get();
  // The routine covers the time of loading and preparing, when the player itself does not play
  // yet.
  return (player && player->isPlaying()) || _routine.IsRunning();
}

void TutorialVideoPlayer::Play(const std::string& path, PlayType playType) {
  // Made once, so the texture keeps the size that the rectangle had at the first Play.
  if (!_renderTexture) CreateRenderTexture();
  Stop();
  _routine = StartRoutine(PlayRoutine(path, playType));
}

void TutorialVideoPlayer::Stop() {
  StopRoutine(_routine);
  _routine = {};
  engine::VideoPlayer* player = _videoPlayer.Get();
  if (!player || !player->isPlaying()) return;
  player->Stop();
  if (engine::SceneObject* viewer = _sceneObjectViewerRoot.Get()) viewer->SetActive(false);
}

void TutorialVideoPlayer::CreateRenderTexture() {
  engine::RectTransform* frame = rectFrame();
  const engine::Vector2 size = frame ? frame->rect().size() : engine::Vector2();
  // A rectangle of 320.5 by 181.5 gives 320 by 182, since halves round to the even number.
  _renderTexture = std::make_unique<engine::RenderTexture>(engine::Mathf::RoundToInt(size.x),
                                                           engine::Mathf::RoundToInt(size.y), kDepthBits);
  if (engine::VideoPlayer* player = _videoPlayer.Get()) player->targetTexture = _renderTexture.get();
  if (engine::RawImage* image = _rawImageViewer.Get()) image->SetTexture(_renderTexture.get());
}

std::string TutorialVideoPlayer::ClipFile(const std::string& path, const std::string& bytes) {
  // A path that fails this check is not joined to the temporary folder; the empty result tells the
  // caller to give up.
  if (!engine::Paths::IsSafeRelative(path)) return {};
  const std::filesystem::path file = engine::Paths::TempDir() / kClipFolder / path;
  std::error_code error;
  // The path may hold folders of its own, as "Tutorial/intro.mp4" does, and writing needs them to
  // exist.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return {};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return engine::Files::WriteBytes(file, {data, bytes.size()}) ? file.string() : std::string();
}

engine::Routine TutorialVideoPlayer::PlayRoutine(std::string path, PlayType playType) {
  // After this wait Play has stored the routine's handle, which the clip callback below tests.
  co_await engine::EndOfFrame();
  engine::Ref<engine::VideoPlayer> player = _videoPlayer;
  if (!player) co_return;
  if (playType == PlayType::URL) {
    player->SetUrl(path);
  } else {
    // The load can end after this player was destroyed; the reference is then null, where a bare
    // this would dangle.
    engine::Ref<TutorialVideoPlayer> self(this);
    AssetsFace::Get().LoadAssetAsync(sceneObject()->GetInstanceID(), path, [self, path](engine::Object* asset) {
      auto* clip = dynamic_cast<engine::TextAsset*>(asset);
      if (!self || !self->_routine.IsRunning() || !clip || clip->bytes().empty()) return;
      const std::string file = ClipFile(path, clip->bytes());
      engine::VideoPlayer* video = self->_videoPlayer.Get();
      if (file.empty() || !video) return;
      video->SetUrl(file);
      video->Prepare();
    });
  }
  while (!player || !player->isPrepared()) {
    // The player can be destroyed during a wait, so it is tested again after each frame.
    if (!player) co_return;
    co_await engine::NextFrame();
  }
  if (engine::SceneObject* viewer = _sceneObjectViewerRoot.Get()) viewer->SetActive(true);
  co_await engine::NextFrame();
  if (player) player->Play();
  // From here on IsPlaying depends on the player's own state.
  _routine = {};
}
