#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The full-screen cover shown while the client changes scene, map or
// character. FadeOut covers the game (the screen comes up at once), the
// gauge runs while loading, FadeIn reports the end of loading and the
// screen goes away once the gauge is full. Cover and uncover callbacks are
// kept apart, so a FadeIn that comes before the cover is complete neither
// drops the FadeOut caller nor reports the uncover early.
class UILoadingScreen : public engine::Behaviour {
 public:
  enum class FadeState { FADE_NONE = 0, FADE_WAIT = 1, FADE_IN = 2, FADE_OUT = 3 };
  using Result = std::function<void(bool)>;

  // What the screen uses of its surroundings: the guide chosen for a
  // content stage and move type (static data), showing it, and the sound
  // gate with the main sound-effect layer. Set by the scene's owner; the
  // defaults do nothing.
  static inline std::function<int(int contentStageKey, int movetype)> ChooseGuide;
  static inline std::function<void(int guideId)> ShowGuide;
  static inline std::function<void()> HideGuide;

  static bool IsEnabled() { return isEnabled_; }
  // The one loading screen of the main scene, shown or not; none before
  // the main scene is built.
  static UILoadingScreen* Find();

  void FadeOut(Result onResult, int contentStageKey = 0, int movetype = 0);
  void FadeIn(Result onResult);
  bool IsShow() const;

  // Called whenever loading is reported finished.
  engine::Event<> onFinishLoad;

  FadeState fadeState() const { return fadeState_; }
  float alpha() const { return alpha_; }
  float gauge() const { return gauge_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnFinishedFadeOut();
  void OnFinishedFadeIn();
  static void SetSound(bool playing);
  static void RunAll(std::vector<Result>& callbacks);

  static inline bool isEnabled_ = false;
  FadeState fadeState_ = FadeState::FADE_NONE;
  bool isCompleted_ = false;
  float gageSpeed_ = 0.1f;
  float alpha_ = 0.0f;
  float gauge_ = 0.0f;
  std::vector<Result> coverCallbacks_;
  std::vector<Result> uncoverCallbacks_;
  std::minstd_rand random_{std::random_device{}()};
};
