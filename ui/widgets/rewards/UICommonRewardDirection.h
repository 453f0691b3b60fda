/*
 * Declares the view that plays a reward box opening and reports its end through one callback. A
 * caller opens the view and then calls Show, which loads the model in the background; the clips
 * follow by themselves. _curState, _useTouchOpen and OnFinishEvent carry the progress between the
 * animation callbacks and the background button.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/AnimatorController.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// A reward-opening view: a box model with the effect of the reward's
// rarity, playing its start, loop and end clips, in touch-to-open mode
// waiting for a touch after the loop. A touch outside that wait skips.
class UICommonRewardDirection : public Core::UI::BaseUIView<UICommonRewardDirection> {
 public:
  // StateName turns these into clip names; none means that no clip has been started since Show.
  enum class AnimationState { none = 0, start = 1, loop = 2, end = 3 };

  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UICommonRewardDirection";
  static Core::UI::OptionAttribute ViewOption() { return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Popup}; }
  // The template: the children the view looks up, wired.
  static void BuildTemplate(engine::SceneObject& root);
  static const char* StateName(AnimationState state);

  engine::Ref<engine::Image> _imageBackground;
  engine::Ref<engine::RawImage> _rawImageView;
  engine::Ref<engine::SceneObject> _contentRoot;
  engine::Ref<engine::Transform> _modelAnchor;
  engine::Ref<engine::Transform> _cameraAnchor;
  engine::Ref<engine::SceneObject> _touchPrompt;
  engine::Ref<engine::RichTextLabel> _labelTouch;
  engine::Ref<engine::RichTextLabel> _labelOpen;
  engine::Ref<engine::Button> _buttonBackground;
  engine::Ref<engine::RichTextLabel> _labelSkip;

  UICommonRewardDirection();
  ~UICommonRewardDirection() override;

  // The callback runs when the end clip is over or on a skip, which is before the view has closed.
  void Show(int rarity, const std::string& modelPath, bool useTouchOpen, std::function<void()> finishCallback);
  void Hide();
  void SetBackgroundColor(float r, float g, float b, float a);
  void PlayAnimation(AnimationState state);
  void StopAnimation();

  AnimationState CurrentState() const { return _curState; }
  // The effect rank in use, not the argument of Show: after Show with rarity 1 this returns 3.
  int Rarity() const { return _rarity; }
  // Null until the load has finished, and again after OnDisable.
  engine::SceneObject* Model() const { return _model.Get(); }

 protected:
  void Awake() override { InitControl(); }
  void OnDisable() override;

 private:
  void InitControl();
  void OnModelLoaded(engine::SceneObject* model);
  engine::Routine StartAfterDelay();
  void OnClipEnd(AnimationState state);
  void OnPlayEnd(AnimationState state);
  void OnClickBg();
  void Finish();
  void SetBackgroundPressable(bool pressable);

  bool _isInit = false;
  engine::Ref<engine::SceneObject> _model;
  // Made anew for each loaded model; while it is empty, PlayAnimation records the state but plays
  // nothing.
  std::unique_ptr<UI::Common::AnimatorController> _animatorController;
  AnimationState _curState = AnimationState::none;
  int _rarity = 0;
  bool _useTouchOpen = false;
  // Empty once it has been run, which is what keeps it from running twice.
  std::function<void()> OnFinishEvent;
};
