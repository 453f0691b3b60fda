#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/framework/UIWindow.h"
#include "util/SingleInstance.h"

namespace engine {
class Button;
class EventTrigger;
class Image;
class RectTransform;
class RichTextLabel;
class SceneObject;
class Slider;
class Toggle;
}  // namespace engine

class TutorialVideoPlayer;
namespace UI::Tutorial {
class Target;
}  // namespace UI::Tutorial

// The one overlay of the tutorial canvas. While a step waits for input it
// blocks the whole screen with an invisible blocker, frames the step's
// target with a focus area (20 units of margin on each side) that follows
// the target every frame, and forwards a tap on the focus's touch area to
// what it captured of the target (its click, its toggle); the step's
// bubble text shows beside the focus. Touches outside the focus never
// reach the screen below. A step's video plays in a full-screen web view
// under the step's target. Main thread only.
class UITutorial : public UIWindow {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Tutorial/UITutorial.template";
  static constexpr const char* kBuilder = "UITutorial";
  static constexpr float kFocusMargin = 40.0f;
  static constexpr float kParked = 99999.0f;
  static constexpr float kEffectDelay = 0.01f;

  // Event types of a focus: a UI element, a screen touch anywhere, a 3D object.
  static constexpr int kEventUI = -1, kEventScreen = 0, kEvent3D = 1;

  struct FocusFlags {
    bool isDragEvent = false;
    bool isClickEvent = false;
  };

  // The overlay's children, set by the template.
  engine::Ref<engine::Image> _untouchableScreen;
  engine::Ref<engine::Button> _buttonUntouchableScreen;
  engine::Ref<engine::RectTransform> _focusAreaRectFrame;
  engine::Ref<engine::Image> _touchTarget;
  engine::Ref<engine::Button> _touchAreaBtn;
  engine::Ref<engine::RectTransform> _focusTouchBackImg;
  engine::Ref<engine::SceneObject> _eff_highlight;
  engine::Ref<engine::SceneObject> _eff_tutorial_swipe_arrow;
  engine::Ref<engine::RectTransform> _bubble;
  engine::Ref<engine::RichTextLabel> _bubbleText;
  engine::Ref<engine::RectTransform> _object3dRectFrame;
  engine::Ref<TutorialVideoPlayer> _tutorialVideoPlayer;
  // The focus area's size per unit of an attached object's size.
  float sizeOffset = 35.0f;

  // The object tree with its named children.
  static void BuildTemplate(engine::SceneObject& root);
  // The overlay alive now, none before the play scene made it.
  static UITutorial* Instance() { return SingleInstance<UITutorial>::Get(); }

  void Show();
  void Hide();
  bool IsShow() const;
  // Clears every step effect; type 0 also stops the video component, and a
  // playing web view video is cleared.
  void Reset(int resetType);

  // The video at the movie server's address joined with `url` in a web
  // view under `target_object`; nothing while one plays.
  void PlayVideo(const std::string& url, engine::SceneObject* target_object);
  // Hides the video's web view (it stays for the next video).
  void StopVideo();
  bool IsPlayingVideo() const { return isPlayVideo; }
  // Closes every web view window; the video counts as playing until
  // StopVideo.
  void ClearWebview();
  // Centres the focus area on a world point, `size` times sizeOffset wide.
  void SetAttechObjectTargetPosition(const engine::Vector3& postion, const engine::Vector2& size);

  // Frames the target and captures what a tap forwards. Without a target
  // object or rectangle nothing changes and neither flag is set.
  FocusFlags SetFocusArea(int eventType, int actionType, engine::SceneObject* target,
                          engine::RectTransform* targetRect, std::function<void()> onClickEvent, bool isDeActiveMask);
  void ShowActiveMask(engine::RectTransform* target, bool isDeActiveMask);
  // The 3D focus: a square frame on the scene object's projection on the
  // screen, as wide as a vertical stretch of `manualScale` world units
  // (of the object's own world scale for kOwnScale) shows there when it is
  // set; it follows the object every frame keeping that size. Without the
  // game camera the object is only remembered: the frame neither moves nor
  // follows. The frame, to focus the mask on. Cleared by Reset.
  static constexpr float kOwnScale = -1.0f;
  engine::RectTransform* Set3dObjectFocusRectFrame(engine::SceneObject* target, float manualScale);
  void MakeFocusAreaRectFrame(engine::RectTransform* target);
  // Runs what the focus captured (the plain action, the click, the toggle
  // on), then forgets it.
  void PlayTargetUIClickEvent();

  void SetTouchAreaBtnEvent(std::function<void()> call);
  void SetActiveTouchAreaBtn(bool interactable);
  void SetUntouchableScreen(bool on);
  void SetActiveTouchTarget(bool on);
  int AddUntouchableScreenEvent(std::function<void()> call);
  void RemoveUntouchableScreenEvent(int handle);
  // The bubble beside the focus with the text; nothing without a focus.
  void ShowBubbleText(const std::string& text, const std::string& sort);
  void CloseBubble();

  // Read-outs.
  engine::RectTransform* FocusAreaRectFrame() const { return _focusAreaRectFrame.Get(); }
  engine::RectTransform* Object3dRectFrame() const { return _object3dRectFrame.Get(); }
  engine::RectTransform* TargetTransform() const { return _targetTransform.Get(); }
  bool IsMaskShown() const;
  bool IsUntouchableScreen() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void SetMask(bool shown);
  // The 3D target's outline off again, and the outline render features
  // when the focus switched them on.
  void RevertOutline();
  // The target's pointer-event entries of the step's kind, taken over by the
  // touch area; false when none was copied.
  bool CopyTriggerEntries(engine::SceneObject& target, bool isSwipe, FocusFlags& flags);
  void CaptureUITarget(engine::SceneObject& target, engine::RectTransform*& frame, FocusFlags& flags);
  void PlaceBubble();
  // Puts (or re-enables) the change watch on the bubble's target.
  void WatchBubbleTarget(engine::RectTransform& target);
  void Place3dFocus();
  engine::Vector2 OverlayPointOf(const engine::Vector3& world) const;

  engine::Ref<engine::EventTrigger> _eventTrigger;
  engine::Ref<engine::RectTransform> _targetTransform;
  bool _isDragEvent = false;
  engine::Vector2 _screenCentorPos{};
  engine::Ref<engine::Button> _buttonEvent;
  engine::Ref<engine::Toggle> _toggleEvent;
  engine::Ref<engine::Slider> _sliderEvent;
  std::function<void()> _targetButtonAction;
  std::vector<std::function<void()>> touchAreaListeners_;
  std::map<int, std::function<void()>> untouchableListeners_;
  int nextUntouchable_ = 0;
  bool initialised_ = false;
  float effectDelay_ = -1.0f;
  std::string bubbleSort_;
  bool bubbleShown_ = false;
  // The bubble's target moved, resized or showed again since its placement.
  bool bubbleDirty_ = false;
  engine::Ref<UI::Tutorial::Target> _bubbleTarget;
  engine::Ref<engine::SceneObject> _focus3dTarget;
  bool _focus3dSet = false;  // framed with the game camera
  bool isPlayVideo = false;
  engine::Ref<engine::SceneObject> _uiWebView;
  // The 3D target whose outline the focus switched on, and whether the
  // focus switched the outline render features on.
  engine::Ref<engine::SceneObject> _outLinedEffect;
  bool _isRevertOutline = false;
};
