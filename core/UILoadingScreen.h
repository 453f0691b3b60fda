#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICanvasChecker.h"

namespace engine {
class CanvasGroup;
class Image;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine
class GameLoadingScreenData;
class GameStringGroupData;
class UILoadingAttachScreen;

// The full-screen cover shown while the client changes scene, map or
// character. FadeOut covers the game (the screen comes up at once), the
// gauge runs while loading, FadeIn reports the end of loading and the
// screen goes away once the gauge is full. Cover and uncover callbacks are
// kept apart, so a FadeIn that comes before the cover is complete neither
// drops the FadeOut caller nor reports the uncover early. While enabled it
// holds its canvas, stops the d-pad and keeps power-save mode away.
class UILoadingScreen : public UICanvasChecker {
 public:
  enum class FadeState { FADE_NONE = 0, FADE_WAIT = 1, FADE_IN = 2, FADE_OUT = 3 };
  using Result = std::function<void(bool)>;

  // The template extension of a guide's address.
  static constexpr const char* kTemplateExtension = ".template";

  // A loading screen under `parent`, inactive, with its canvas group, its
  // background image, its gauge, its guide panel parent and its guide text.
  static UILoadingScreen* Create(engine::Transform* parent);

  static bool IsEnabled() { return isEnabled_; }
  // The one loading screen of the main scene, shown or not; none before
  // the main scene is built.
  static UILoadingScreen* Find();

  void FadeOut(Result onResult, int contentStageKey = 0, int movetype = 0);
  void FadeIn(Result onResult);
  bool IsShow() const;

  // The loading row of a content stage and move type, or none.
  static std::shared_ptr<GameLoadingScreenData> FindLoadingScreenData(int contentStageKey, int movetype);
  // Shows the guide of a text group, unless a guide panel is shown now.
  void SetLoadingScreenGuide(int id);
  // The text group shown for a content stage and move type: one of its
  // loading row's groups, else any group; 0 when there is none.
  int ChooseGuideId(int contentStageKey, int movetype);

  // The parent of the guide panels and the guide text (none until set).
  engine::Ref<engine::Transform> AttachScreenParnet;
  engine::Ref<engine::RichTextLabel> Comment;
  // The screen's own background image.
  engine::Ref<engine::Image> LoadingImage;
  // The screen's alpha (taken from the object when it is made).
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // The progress gauge (0..1) and its mask, which code does not drive.
  engine::Ref<engine::Slider> LoadingSlider;
  engine::Ref<engine::Image> LoadingGaugeMask;

  // Called whenever loading is reported finished.
  engine::Event<> onFinishLoad;

  FadeState fadeState() const { return fadeState_; }
  float alpha() const { return alpha_; }
  float gauge() const { return gauge_; }
  // The guide panel shown now, or none.
  engine::SceneObject* curAttachedLoadingScreen() const { return curAttached_.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // During a story-boss step only the gauge and the guide panel cover
  // the game: no background image, no guide text.
  void ShowBackdrop();
  static void CreateGauge(UILoadingScreen& screen);
  void SetAlpha(float alpha);
  void SetGauge(float gauge);
  void OnFinishedFadeOut();
  void OnFinishedFadeIn();
  static void SetSound(bool playing);
  static void RunAll(std::vector<Result>& callbacks);
  // A new guide panel of the group under the panel parent, cached when it is one.
  engine::SceneObject* AttachScreen(int id, const GameStringGroupData& row);
  int RandomIndex(int count);

  static inline bool isEnabled_ = false;
  FadeState fadeState_ = FadeState::FADE_NONE;
  bool isCompleted_ = false;
  float gageSpeed_ = 0.1f;
  float alpha_ = 0.0f;
  float gauge_ = 0.0f;
  std::vector<Result> coverCallbacks_;
  std::vector<Result> uncoverCallbacks_;
  std::map<int, engine::Ref<UILoadingAttachScreen>> cachedAttachScreen_;
  engine::Ref<engine::SceneObject> curAttached_;
  std::minstd_rand random_{std::random_device{}()};
};
