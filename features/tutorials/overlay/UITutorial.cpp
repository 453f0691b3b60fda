/*
 * Leads the player through a tutorial step: it blocks the screen, lays a touch area over one
 * target, hands the tap or drag on to that target and can show a bubble or a video. SetFocusArea
 * takes over the target's handler and places the focus area, ShowBubbleText needs the target set
 * by then, and PlayTargetUIClickEvent runs the stored handler once. Update keeps the focus area on
 * its target and places the bubble again when the target's watcher marked a change. Reset drops
 * the target, the handlers, the mask and the bubble between steps.
 */
#include "features/tutorials/overlay/UITutorial.h"

#include <cmath>
#include <utility>

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "features/tutorials/overlay/DescriptionBubblePlacement.h"
#include "features/tutorials/overlay/Target.h"
#include "features/tutorials/overlay/TargetFrame.h"
#include "features/tutorials/overlay/TutorialVideoPlayer.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLongPressController.h"
#include "util/SingleInstance.h"

namespace {

constexpr const char* kTag = "UITutorial";
constexpr int kCanvasTutorial = 512;
// The step's action type of a swipe (SWIPE_TAG_ID): the focus expects a drag.
constexpr int kActionSwipe = 2;

engine::Image* AddImage(engine::SceneObject& object, const engine::Color& color) {
  auto* image = object.AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

}  // namespace

// Builds the children in code and stores them in the fields that the methods below read. Images
// that are just for show are taken out of raycasts, so that they do not catch taps meant for the
// touch target.
void UITutorial::BuildTemplate(engine::SceneObject& root) {
  auto* overlay = root.AddComponent<UITutorial>();
  engine::SceneObject* screen = UiParts::Rect(root.transform(), "untouchableScreen");
  engine::RectTransform::Of(screen)->SetStretch();
  overlay->_untouchableScreen = AddImage(*screen, engine::Color(0, 0, 0, 0.45f));
  overlay->_buttonUntouchableScreen = screen->AddComponent<engine::Button>();
  engine::SceneObject* focus = UiParts::Rect(root.transform(), "focusArea");
  overlay->_focusAreaRectFrame = engine::RectTransform::Of(focus);
  engine::SceneObject* back = UiParts::Rect(focus->transform(), "focusTouchBackImg");
  overlay->_focusTouchBackImg = engine::RectTransform::Of(back);
  AddImage(*back, engine::Color(0, 0, 0, 0))->SetRaycastTarget(false);
  engine::SceneObject* highlight = UiParts::Rect(focus->transform(), "eff_highlight");
  engine::RectTransform::Of(highlight)->SetStretch();
  AddImage(*highlight, engine::Color(1.0f, 0.85f, 0.2f, 0.35f))->SetRaycastTarget(false);
  overlay->_eff_highlight = highlight;
  engine::SceneObject* arrow = UiParts::Rect(focus->transform(), "eff_tutorial_swipe_arrow");
  AddImage(*arrow, engine::Color(1.0f, 1.0f, 1.0f, 0.8f))->SetRaycastTarget(false);
  overlay->_eff_tutorial_swipe_arrow = arrow;
  engine::SceneObject* touch = UiParts::Rect(focus->transform(), "touchTarget");
  engine::RectTransform::Of(touch)->SetStretch();
  // Fully transparent, yet left in raycasts: it is there to catch touches, not to be seen.
  overlay->_touchTarget = AddImage(*touch, engine::Color(1, 1, 1, 0));
  overlay->_touchAreaBtn = touch->AddComponent<engine::Button>();
  engine::SceneObject* bubble = UiParts::Rect(root.transform(), "bubble");
  AddImage(*bubble, engine::Color(0.1f, 0.12f, 0.2f, 0.9f))->SetRaycastTarget(false);
  overlay->_bubble = engine::RectTransform::Of(bubble);
  // PlaceBubble reads this size, and half of it goes into the distance from the target: 210
  // sideways and 60 up or down.
  engine::RectTransform::Of(bubble)->SetSizeDelta({420, 120});
  engine::SceneObject* text = UiParts::Rect(bubble->transform(), "text");
  engine::RectTransform::Of(text)->SetStretch();
  overlay->_bubbleText = text->AddComponent<engine::RichTextLabel>();
  // Two lines of a guide's sentence fit the bubble.
  overlay->_bubbleText->SetFontSize(28.0f);
  overlay->_object3dRectFrame = engine::RectTransform::Of(UiParts::Rect(root.transform(), "focus3dObject"));
  engine::SceneObject* video = UiParts::Rect(root.transform(), "tutorialVideoPlayer");
  engine::RectTransform::Of(video)->SetStretch();
  auto* player = video->AddComponent<TutorialVideoPlayer>();
  engine::SceneObject* viewer = UiParts::Rect(video->transform(), "viewerRoot");
  engine::RectTransform::Of(viewer)->SetStretch();
  player->_sceneObjectViewerRoot = viewer;
  player->_rawImageViewer = viewer->AddComponent<engine::RawImage>();
  player->_rawImageViewer->SetRaycastTarget(false);
  // The viewer shows only while a clip plays.
  viewer->SetActive(false);
  player->_videoPlayer = video->AddComponent<engine::VideoPlayer>();
  player->_videoPlayer->playOnAwake = false;
  overlay->_tutorialVideoPlayer = player;
}

// ------------------------------------------------------------ lifecycle

void UITutorial::Awake() { SingleInstance<UITutorial>::Set(this); }

// The children are set once the template is built, so the wiring waits
// for the start.
void UITutorial::Init() {
  // Start and Show both call this, whichever comes first. The guard keeps the click handlers from
  // being added twice, which would run the listeners twice for each tap.
  if (initialised_) return;
  initialised_ = true;
  if (engine::Image* screen = _untouchableScreen.Get()) {
    engine::Color color = screen->color();
    color.a = 0.0f;  // blocks without being seen
    screen->SetColor(color);
  }
  // The image's place has to be read before the Reset below parks it far away;
  // MakeFocusAreaRectFrame later puts it back here.
  if (engine::RectTransform* back = _focusTouchBackImg.Get()) _screenCentorPos = back->anchoredPosition();
  if (engine::Button* screen = _buttonUntouchableScreen.Get()) {
    screen->onClick.Add([this] {
      // Works on a copy, because a listener may add or remove listeners while the loop runs. One
      // that is removed during a tap is therefore still called for that tap.
      const std::map<int, std::function<void()>> listeners = untouchableListeners_;
      for (const auto& [handle, call] : listeners) call();
    });
  }
  if (engine::Button* touch = _touchAreaBtn.Get()) {
    touch->onClick.Add([this] {
      // Copied for the same reason: a listener that adds another could move the vector's storage
      // under the loop.
      const std::vector<std::function<void()>> listeners = touchAreaListeners_;
      for (const std::function<void()>& call : listeners) call();
    });
  }
  Reset(0);
}

void UITutorial::Start() {
  Init();
  Hide();
}

void UITutorial::OnDestroy() { SingleInstance<UITutorial>::Release(this); }

void UITutorial::Update() {
  // A negative delay means that no effect is waiting. With 0.02 left, a frame of 0.03 takes it to
  // -0.01, so the effects come on once and the countdown rests. Unscaled time keeps it running
  // while the game's time is slowed or halted.
  if (effectDelay_ >= 0.0f) {
    effectDelay_ -= engine::Time::unscaledDeltaTime();
    if (effectDelay_ < 0.0f) {
      if (engine::SceneObject* highlight = _eff_highlight.Get()) highlight->SetActive(true);
      // The arrow belongs to drag steps, while the highlight shows for both kinds.
      if (engine::SceneObject* arrow = _eff_tutorial_swipe_arrow.Get()) arrow->SetActive(_isDragEvent);
    }
  }
  // Comes before the focus area is laid, because the target may be this very frame, and the focus
  // area would otherwise trail it by one frame.
  Place3dFocus();
  if (engine::RectTransform* target = _targetTransform.Get()) {
    // Done each frame, so the focus area follows a target that moves. A destroyed target reads as
    // null and the focus area stays where it was.
    MakeFocusAreaRectFrame(target);
    // The bubble moves only when its target moved, resized or showed again.
    if (bubbleShown_ && bubbleDirty_) {
      bubbleDirty_ = false;
      // The bubble is placed by the focus area, so it has to wait until the focus area has been
      // moved above.
      PlaceBubble();
    }
  }
}

// ------------------------------------------------------------- showing

void UITutorial::Show() {
  // The overlay may be shown before its own start has run, so the wiring is made sure of here.
  Init();
  sceneObject()->SetActive(true);
  UIFrameworkFace::Get().SetViewCanvas(kCanvasTutorial, true, 0);
}

void UITutorial::Hide() {
  StopVideo();
  sceneObject()->SetActive(false);
  UIFrameworkFace::Get().SetViewCanvas(kCanvasTutorial, false, 0);
}

bool UITutorial::IsShow() const { return sceneObject()->activeSelf(); }

bool UITutorial::IsMaskShown() const {
  const engine::RectTransform* focus = _focusAreaRectFrame.Get();
  return focus && focus->sceneObject()->activeSelf();
}

bool UITutorial::IsUntouchableScreen() const {
  const engine::Image* screen = _untouchableScreen.Get();
  // The image is invisible after Init, so blocking is judged by the active object and its raycast
  // flag, not by its colour.
  return screen && screen->sceneObject()->activeSelf() && screen->raycastTarget();
}

// Type 0 also stops the overlay's own video player; other values let it play on while the rest is
// cleared.
void UITutorial::Reset(int resetType) {
  if (resetType == 0)
    if (TutorialVideoPlayer* video = _tutorialVideoPlayer.Get()) video->Stop();
  // The entries copied from the last target have to go, or the next swipe or tap would reach the
  // old target as well.
  if (engine::EventTrigger* own = _eventTrigger.Get()) own->triggers.clear();
  SetMask(false);
  _buttonEvent = nullptr;
  _toggleEvent = nullptr;
  _sliderEvent = nullptr;
  _targetButtonAction = nullptr;
  SetActiveTouchAreaBtn(false);
  _targetTransform = nullptr;
  _focus3dTarget = nullptr;
  _focus3dSet = false;
  _isDragEvent = false;
  RevertOutline();
  if (engine::RectTransform* back = _focusTouchBackImg.Get()) {
    // The image is parked out of the way and not switched off; MakeFocusAreaRectFrame brings it
    // back with the next target.
    back->SetAnchoredPosition3D({kParked, kParked, kParked});
  }
  SetActiveTouchTarget(true);
  CloseBubble();
  if (isPlayVideo) ClearWebview();
}

// Undoes what SetFocusArea switched on. The outline features go off again just when they had been
// off before, which _isRevertOutline remembers, and this happens even if the outlined object has
// been destroyed meanwhile.
void UITutorial::RevertOutline() {
  if (!_outLinedEffect && !_isRevertOutline) return;
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  if (engine::SceneObject* outlined = _outLinedEffect.Get()) presentation.SetOutlinedEnabled(outlined, false);
  _outLinedEffect = nullptr;
  if (_isRevertOutline) presentation.EnableOutlineFeatures(false);
  _isRevertOutline = false;
}

// ---------------------------------------------------------------- video

void UITutorial::PlayVideo(const std::string& url, engine::SceneObject* target_object) {
  // One web video at a time: further calls are ignored until StopVideo clears the flag.
  if (isPlayVideo) return;
  isPlayVideo = true;
  std::string address = MirelHelper::NetworkSetting.MovieServerAddr;
  // Adds the slash just where the address lacks one, so "host" and "host/" both give "host/a.mp4"
  // for "a.mp4". The emptiness test comes first because back() on an empty string is undefined.
  if (address.empty() || address.back() != '/') address += '/';
  address += url;
  engine::Log::Info(kTag, "PlayVideo : {}", address);
  // StopVideo hides the view but keeps it, so a view from an earlier video may have to be shown
  // again.
  if (engine::SceneObject* view = _uiWebView.Get()) view->SetActive(true);
  // The view may arrive after the overlay or the parent object was destroyed. References turn null
  // then, where bare pointers would dangle.
  engine::Ref<UITutorial> self(this);
  engine::Ref<engine::SceneObject> target(target_object);
  PlatformFace::Get().OpenWebviewUnder(address, target_object, [self, target](engine::SceneObject* view) {
    if (!self || !view) return;
    self->_uiWebView = view;
    if (engine::SceneObject* parent = target.Get()) view->transform()->SetParent(parent->transform(), false);
  });
}

void UITutorial::StopVideo() {
  if (!isPlayVideo) return;
  isPlayVideo = false;
  // The view is hidden and kept; closing it is the work of ClearWebview.
  if (engine::SceneObject* view = _uiWebView.Get()) view->SetActive(false);
}

void UITutorial::ClearWebview() {
  PlatformFace::Get().CloseAllWebviews();
  _uiWebView = nullptr;
}

void UITutorial::SetAttechObjectTargetPosition(const engine::Vector3& postion, const engine::Vector2& size) {
  engine::RectTransform* focus = _focusAreaRectFrame.Get();
  if (!focus) return;
  focus->SetPivot({0.5f, 0.5f});
  // With both anchors at one point the size delta is the size itself, so the anchors are set
  // before the size. The centred pivot makes the position below the centre of the area.
  focus->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  focus->SetSizeDelta(size * sizeOffset);
  focus->SetPosition(postion);
}

void UITutorial::SetMask(bool shown) {
  if (engine::RectTransform* focus = _focusAreaRectFrame.Get()) focus->sceneObject()->SetActive(shown);
  // Showing starts the countdown that Update runs for the effects. Hiding cancels it, or the
  // highlight would come on after the mask had gone.
  effectDelay_ = shown ? kEffectDelay : -1.0f;
  if (!shown) {
    if (engine::SceneObject* highlight = _eff_highlight.Get()) highlight->SetActive(false);
    if (engine::SceneObject* arrow = _eff_tutorial_swipe_arrow.Get()) arrow->SetActive(false);
  }
}

// ---------------------------------------------------------------- focus

UITutorial::FocusFlags UITutorial::SetFocusArea(int eventType, int actionType, engine::SceneObject* target,
                                                engine::RectTransform* targetRect,
                                                std::function<void()> onClickEvent, bool isDeActiveMask) {
  // The flags tell the caller whether to wait for a click or a drag. Both stay unset when the
  // target or its rectangle is missing, and nothing else is changed then.
  FocusFlags flags;
  if (!target || !targetRect) return flags;
  engine::RectTransform* frame = targetRect;
  if (eventType == kEventUI) {
    // The target's own trigger entries come first. If none fits, CaptureUITarget looks for a
    // control instead and may swap the frame for the rectangle of the button's graphic.
    if (!CopyTriggerEntries(*target, actionType == kActionSwipe, flags)) CaptureUITarget(*target, frame, flags);
  } else if (eventType == kEvent3D) {
    ActorPresentationFace& presentation = ActorPresentationFace::Get();
    // Remembers that the features were off, so that RevertOutline leaves them as they were found.
    if (presentation.IsOutlineFeaturesOff()) {
      presentation.EnableOutlineFeatures(true);
      _isRevertOutline = true;
    }
    // Stored only when the outline was accepted, so RevertOutline does not switch off an outline
    // on an object that took none.
    if (presentation.SetOutlinedEnabled(target, true)) _outLinedEffect = target;
    _targetButtonAction = std::move(onClickEvent);
    SetActiveTouchAreaBtn(true);
    flags.isClickEvent = true;
  }
  _isDragEvent = flags.isDragEvent;
  // Laid before the mask is shown, so the mask does not appear at the last target's place.
  MakeFocusAreaRectFrame(frame);
  if (!isDeActiveMask) SetMask(true);
  return flags;
}

// Mirrors the target's fitting trigger entries on the touch area: drag entries for a swipe,
// pointer clicks otherwise. Returns false when nothing was copied, which sends SetFocusArea on to
// CaptureUITarget.
bool UITutorial::CopyTriggerEntries(engine::SceneObject& target, bool isSwipe, FocusFlags& flags) {
  auto* source = target.GetComponent<engine::EventTrigger>();
  engine::Button* touch = _touchAreaBtn.Get();
  if (!source || !touch) return false;
  engine::EventTrigger* own = _eventTrigger.Get();
  // Made on first use and kept; Reset empties its entries between steps.
  if (!own) {
    own = touch->sceneObject()->AddComponent<engine::EventTrigger>();
    _eventTrigger = own;
  }
  using Type = engine::EventTriggerType;
  int copied = 0;
  for (std::size_t i = 0; i < source->triggers.size(); ++i) {
    const Type type = source->triggers[i].eventID;
    const bool drag = type == Type::Drag || type == Type::BeginDrag || type == Type::EndDrag;
    if (isSwipe ? !drag : type != Type::PointerClick) {
      // In a tap step an entry of another kind is not copied, but it still marks a click as the
      // event to wait for.
      if (!isSwipe) flags.isClickEvent = true;
      continue;
    }
    engine::Ref<engine::EventTrigger> from = source;
    // Holds the source and the index, not the entry itself. The entry is looked up at the time of
    // the event, and the test covers a source that was destroyed or whose list has become shorter.
    // With PointerDown at 0 and PointerClick at 1, a tap step copies index 1 alone.
    own->Add(type).Add([from, i](engine::BaseEventData& e) {
      engine::EventTrigger* trigger = from.Get();
      if (trigger && i < trigger->triggers.size()) trigger->triggers[i].callback.Invoke(e);
    });
    ++copied;
  }
  if (copied == 0) return false;
  (isSwipe ? flags.isDragEvent : flags.isClickEvent) = true;
  return true;
}

// The first control found wins, so an object with both a long press controller and a button uses
// the long press listener. The last case looks at the frame's object and not at the target, as the
// two can differ.
void UITutorial::CaptureUITarget(engine::SceneObject& target, engine::RectTransform*& frame, FocusFlags& flags) {
  using Core::UI::View::Element::ElementToggle;
  if (auto* longPress = target.GetComponent<UICommonLongPressController>()) {
    _targetButtonAction = longPress->GetOnClickListener();
  } else if (auto* button = target.GetComponent<engine::Button>()) {
    _buttonEvent = button;
    if (engine::Graphic* graphic = button->targetGraphic()) {
      // The focus area should cover what is seen of the button, and its graphic may lie on another
      // object than the button itself.
      if (engine::RectTransform* graphicFrame = engine::RectTransform::Of(graphic->sceneObject())) frame = graphicFrame;
    }
  } else if (auto* toggle = target.GetComponent<engine::Toggle>()) {
    _toggleEvent = toggle;
  } else if (auto* slider = target.GetComponent<engine::Slider>()) {
    _sliderEvent = slider;
  } else if (auto* element = frame->sceneObject()->GetComponent<ElementToggle>()) {
    // The stored action may run after the element was destroyed, so it holds a reference and tests
    // it.
    engine::Ref<ElementToggle> toggled(element);
    _targetButtonAction = [toggled] {
      if (ElementToggle* t = toggled.Get()) t->OnToggleChange.Invoke(true);
    };
  }
  // A target with no handler the overlay can take over (one that reports its
  // own taps to the tutorial, as the potion slots do) is still tapped through
  // the touch area: the step waits for that tap.
  flags.isClickEvent = true;
  SetActiveTouchAreaBtn(true);
}

// Lays the focus area on a target without taking over any of its handlers.
void UITutorial::ShowActiveMask(engine::RectTransform* target, bool isDeActiveMask) {
  MakeFocusAreaRectFrame(target);
  if (!isDeActiveMask) SetMask(true);
}

engine::RectTransform* UITutorial::Set3dObjectFocusRectFrame(engine::SceneObject* target, float manualScale) {
  engine::RectTransform* frame = _object3dRectFrame.Get();
  if (!target) return frame;
  _focus3dTarget = target;
  // Nothing can be projected without a game camera, so the frame is returned with its size and
  // place as they were.
  if (!InputCameraFace::Get().GameCameraPosition()) return frame;
  _focus3dSet = true;
  const engine::Vector3 p = target->transform()->position();
  // kOwnScale asks for the object's own world scale; any other value is used as the height in
  // world units.
  const float h = manualScale == kOwnScale ? target->transform()->lossyScale().x : manualScale;
  if (frame) {
    // The side is the height h as seen on the overlay: if the object's point falls on (100, 50)
    // and the point h above it on (100, 130), the frame becomes 80 by 80.
    const float side = engine::Vector2::Distance(OverlayPointOf(p), OverlayPointOf(p + engine::Vector3(0.0f, h, 0.0f)));
    frame->SetSizeDelta({side, side});
  }
  Place3dFocus();
  return frame;
}

// Where the game camera shows a world point, on the overlay's own rectangle.
engine::Vector2 UITutorial::OverlayPointOf(const engine::Vector3& world) const {
  const engine::RectTransform* own = engine::RectTransform::Of(this);
  if (!own) return {};
  const engine::Vector3 viewport = InputCameraFace::Get().WorldToViewport(world);
  const engine::Vector2 size = own->rect().size();
  // Moves the origin from the view's corner to its centre: on an overlay 1000 wide, a viewport x
  // of 0.75 gives 0.25 * 1000 = 250.
  return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

// The frame follows its object; its size stays as it was set.
void UITutorial::Place3dFocus() {
  engine::RectTransform* frame = _object3dRectFrame.Get();
  engine::SceneObject* target = _focus3dTarget.Get();
  if (!_focus3dSet || !frame || !target || !InputCameraFace::Get().GameCameraPosition()) return;
  frame->SetAnchoredPosition(OverlayPointOf(target->transform()->position()));
}

void UITutorial::MakeFocusAreaRectFrame(engine::RectTransform* target) {
  engine::RectTransform* focus = _focusAreaRectFrame.Get();
  if (!target || !focus) return;
  // Update lays the focus area on this target again each frame. A null target returned above, so
  // it leaves the earlier one in place.
  _targetTransform = target;
  TargetFrame::Cover(*focus, *target, kFocusMargin);
  if (engine::RectTransform* back = _focusTouchBackImg.Get()) {
    back->SetAnchoredPosition3D({_screenCentorPos.x, _screenCentorPos.y, 0.0f});
  }
}

void UITutorial::PlayTargetUIClickEvent() {
  // The handlers move into locals and the fields are cleared before anything runs. A handler may
  // start the next step and fill the fields again, and clearing them afterwards would wipe that
  // step. It also means that a second call runs nothing.
  std::function<void()> action = std::move(_targetButtonAction);
  engine::Ref<engine::Button> button = _buttonEvent;
  engine::Ref<engine::Toggle> toggle = _toggleEvent;
  _targetButtonAction = nullptr;
  _buttonEvent = nullptr;
  _toggleEvent = nullptr;
  if (action) action();
  if (engine::Button* b = button.Get()) b->onClick.Invoke();
  if (engine::Toggle* t = toggle.Get()) {
    // Set silently and then announced by hand, so the listeners hear exactly one change even if
    // the toggle was already on.
    t->SetIsOnWithoutNotify(true);
    t->onValueChanged.Invoke(true);
  }
}

// ---------------------------------------------------------------- input

void UITutorial::SetTouchAreaBtnEvent(std::function<void()> call) {
  // An empty function is refused, because calling it on a tap would throw. Reset leaves these
  // listeners in place, so they should be added once and not for each step.
  if (call) touchAreaListeners_.push_back(std::move(call));
}

void UITutorial::SetActiveTouchAreaBtn(bool interactable) {
  if (engine::Button* touch = _touchAreaBtn.Get()) touch->SetInteractable(interactable);
}

void UITutorial::SetUntouchableScreen(bool on) {
  // Switches the whole object, so the blocking image and the button on it go together.
  if (engine::Image* screen = _untouchableScreen.Get()) screen->sceneObject()->SetActive(on);
}

void UITutorial::SetActiveTouchTarget(bool on) {
  if (engine::Image* touch = _touchTarget.Get()) touch->SetRaycastTarget(on);
}

int UITutorial::AddUntouchableScreenEvent(std::function<void()> call) {
  // Handles count up and are not reused, so an old handle cannot remove a newer listener. The map
  // is ordered by handle, which makes the listeners run in the order they were added.
  const int handle = ++nextUntouchable_;
  untouchableListeners_.emplace(handle, std::move(call));
  return handle;
}

void UITutorial::RemoveUntouchableScreenEvent(int handle) { untouchableListeners_.erase(handle); }

// --------------------------------------------------------------- bubble

void UITutorial::ShowBubbleText(const std::string& text, const std::string& sort) {
  engine::RectTransform* bubble = _bubble.Get();
  // A bubble needs a target, so SetFocusArea or ShowActiveMask has to come first; without one the
  // old text stays and nothing is shown.
  if (!bubble || !_targetTransform.Get()) return;
  if (engine::RichTextLabel* label = _bubbleText.Get()) label->SetText(text);
  bubbleSort_ = sort;
  bubbleShown_ = true;
  bubble->sceneObject()->SetActive(true);
  WatchBubbleTarget(*_targetTransform.Get());
  PlaceBubble();
}

void UITutorial::WatchBubbleTarget(engine::RectTransform& target) {
  auto* watch = target.sceneObject()->GetComponent<UI::Tutorial::Target>();
  if (!watch) watch = target.sceneObject()->AddComponent<UI::Tutorial::Target>();
  // A watcher left by an earlier bubble is disabled and has dropped its change callback, so it is
  // enabled and given both callbacks anew.
  watch->SetEnabled(true);
  // The watcher stays on the target's element and may outlive the overlay, so its callbacks hold a
  // reference.
  engine::Ref<UITutorial> self(this);
  watch->SetOnRectFrameDimensionsChange([self] {
    if (UITutorial* overlay = self.Get()) overlay->bubbleDirty_ = true;
  });
  // The target's element going away closes its bubble.
  watch->SetOnEnable([self](bool enabled) {
    if (UITutorial* overlay = self.Get(); overlay && !enabled) overlay->CloseBubble();
  });
  _bubbleTarget = watch;
}

void UITutorial::CloseBubble() {
  bubbleShown_ = false;
  bubbleDirty_ = false;
  if (engine::RectTransform* bubble = _bubble.Get()) bubble->sceneObject()->SetActive(false);
  UI::Tutorial::Target* watch = _bubbleTarget.Get();
  // Cleared before the watcher is disabled, because disabling it calls back into this method. The
  // inner call then finds no watcher and ends. When the target's own disabling led here, the
  // enabled test below keeps it from being disabled twice.
  _bubbleTarget = nullptr;
  if (watch && watch->enabled()) watch->SetEnabled(false);
}

void UITutorial::PlaceBubble() {
  engine::RectTransform* bubble = _bubble.Get();
  engine::RectTransform* view = engine::RectTransform::Of(sceneObject());
  engine::RectTransform* focus = _focusAreaRectFrame.Get();
  if (!bubble || !view || !focus) return;
  const engine::Vector3 at =
      DescriptionBubblePlacement::Place(*focus, *view, bubble->rect().size(), DescriptionBubblePlacement::ParseSort(bubbleSort_));
  bubble->SetLocalPosition(at);
}
