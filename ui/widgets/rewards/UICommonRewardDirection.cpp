/*
 * Runs the box opening as a chain of callbacks. Show loads the model, OnModelLoaded places it and
 * starts a short delay, and PlayAnimation then plays one clip at a time. A clip reports back
 * twice: to OnClipEnd when the clip itself is over and to OnPlayEnd after a further delay, and
 * OnPlayEnd chooses the next step. Without touch mode the order is start, end; with it, start,
 * loop, a touch, end. The end clip or a skip calls Finish, and OnDisable releases the model.
 */
#include "ui/widgets/rewards/UICommonRewardDirection.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

// Every descendant (inactive ones included) of that name becomes active.
void ActivateNamed(engine::Transform* parent, const std::string& name) {
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    // A match doesn't stop the descent, so an effect nested under another of the same name is
    // switched on too.
    if (child->sceneObject()->name() == name) child->sceneObject()->SetActive(true);
    ActivateNamed(child, name);
  }
}

}  // namespace

UICommonRewardDirection::UICommonRewardDirection() = default;
UICommonRewardDirection::~UICommonRewardDirection() = default;

// PlayAnimation uses these strings as clip names, so they must match the names in the model's
// animator.
const char* UICommonRewardDirection::StateName(AnimationState state) {
  switch (state) {
    case AnimationState::start: return "start";
    case AnimationState::loop: return "loop";
    case AnimationState::end: return "end";
    case AnimationState::none: break;
  }
  return "none";
}

void UICommonRewardDirection::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UICommonRewardDirection>();
  view->_imageBackground = root.AddComponent<engine::Image>();
  view->_imageBackground->SetRaycastTarget(false);
  engine::SceneObject* background = UiParts::Rect(root.transform(), "_buttonBackground");
  background->AddComponent<engine::Image>();
  engine::RectTransform* full = engine::RectTransform::Of(background);
  full->SetAnchorMin({0, 0});
  full->SetAnchorMax({1, 1});
  full->SetSizeDelta({0, 0});
  view->_buttonBackground = background->AddComponent<engine::Button>();
  view->_rawImageView = UiParts::Rect(root.transform(), "_rawImageView")->AddComponent<engine::RawImage>();
  // This picture is added after the button's object, so it gives up raycasts to leave touches to
  // the button.
  view->_rawImageView->SetRaycastTarget(false);
  engine::SceneObject* content = UiParts::Rect(root.transform(), "_contentRoot");
  view->_contentRoot = content;
  view->_modelAnchor = UiParts::Rect(content->transform(), "_modelAnchor")->transform();
  view->_cameraAnchor = UiParts::Rect(content->transform(), "_cameraAnchor")->transform();
  engine::SceneObject* prompt = UiParts::Rect(root.transform(), "_touchPrompt");
  view->_touchPrompt = prompt;
  view->_labelTouch = UiParts::WithoutTouches(UiParts::RichLabel(prompt->transform(), "_labelTouch"));
  view->_labelOpen = UiParts::WithoutTouches(UiParts::RichLabel(prompt->transform(), "_labelOpen"));
  view->_labelSkip = UiParts::WithoutTouches(UiParts::RichLabel(root.transform(), "_labelSkip"));
}

void UICommonRewardDirection::InitControl() {
  // Awake and Show both come here; the guard keeps a second click listener from being added.
  if (_isInit) return;
  _isInit = true;
  transform()->SetLocalPosition({0, 0, 0});
  engine::Ref<UICommonRewardDirection> self(this);
  if (engine::Button* button = _buttonBackground.Get()) {
    // Clicks stay off until OnPlayEnd turns them on, so neither the opening delay nor the start
    // clip can be skipped.
    button->SetInteractable(false);
    EngineEventExtensions::AddListener(
        button,
        [self] {
          if (self) self->OnClickBg();
        },
        UISoundType::ButtonClick);
  }
  if (engine::SceneObject* content = _contentRoot.Get()) content->SetActive(false);
  if (engine::RichTextLabel* label = _labelTouch.Get()) label->SetText(StringsFace::Text("comn_TOUCH"));
  if (engine::RichTextLabel* label = _labelOpen.Get()) label->SetText(StringsFace::Text("comn_rewardOpen"));
  if (engine::SceneObject* prompt = _touchPrompt.Get()) prompt->SetActive(false);
  if (engine::RichTextLabel* label = _labelSkip.Get()) {
    label->SetText(StringsFace::Text("questUI_dialogueSkip"));
    label->sceneObject()->SetActive(false);
  }
}

void UICommonRewardDirection::Show(int rarity, const std::string& modelPath, bool useTouchOpen,
                                   std::function<void()> finishCallback) {
  InitControl();
  _useTouchOpen = useTouchOpen;
  _curState = AnimationState::none;
  // Ranks below 4 share effect 3: 1 becomes 3, while 4 and 5 stay as they are.
  _rarity = rarity < 4 ? 3 : rarity;
  OnFinishEvent = std::move(finishCallback);
  engine::Ref<UICommonRewardDirection> self(this);
  // The load may outlast the view, so the callback holds a Ref and tests it. A model that arrives
  // too late is released at once, because no view is left to own it.
  MirelAddressables::InstantiateAsync(GetInstanceID(), modelPath, [self](engine::SceneObject* model) {
    if (self) {
      self->OnModelLoaded(model);
    } else if (model) {
      MirelAddressables::ReleaseInstance(model);
    }
  });
}

void UICommonRewardDirection::OnModelLoaded(engine::SceneObject* model) {
  if (!model) return;
  // A repeated Show replaces the earlier model, which must be released before _model is
  // overwritten.
  if (engine::SceneObject* old = _model.Get()) MirelAddressables::ReleaseInstance(old);
  engine::Transform* anchor = _modelAnchor.Get();
  model->transform()->SetParent(anchor, false);
  model->transform()->SetLocalPosition({0, 0, 0});
  model->transform()->SetLocalRotation(engine::Quaternion());
  _model = model;
  _animatorController = std::make_unique<UI::Common::AnimatorController>(this, model);
  // With _rarity 4 this switches on the objects named "fx_rare4" and leaves the other effects as
  // the model has them.
  ActivateNamed(model->transform(), CompositeFormat::Format("fx_rare{0}", {_rarity}));
  StartRoutine(StartAfterDelay());
}

engine::Routine UICommonRewardDirection::StartAfterDelay() {
  co_await engine::Seconds(0.25);
  if (engine::SceneObject* content = _contentRoot.Get()) content->SetActive(true);
  PlayAnimation(AnimationState::start);
}

void UICommonRewardDirection::PlayAnimation(AnimationState state) {
  _curState = state;
  if (!_animatorController) return;
  UI::Common::AnimationData data;
  data.animationName = data.context = StateName(state);
  // The delay counts from the end of the clip: a half-second start clip is followed 1.5 seconds
  // after it began, and the end clip keeps the view open 2 seconds longer.
  data.endDelayTime = state == AnimationState::end ? 2.0f : 1.0f;
  engine::Ref<UICommonRewardDirection> self(this);
  // Both callbacks carry the state their clip was played for, so they don't depend on what
  // _curState holds by then.
  data.animationEndEvent = [self, state](const std::string&) {
    if (self) self->OnClipEnd(state);
  };
  data.normalizedTimeEndEvent = [self, state](const std::string&) {
    if (self) self->OnPlayEnd(state);
  };
  _animatorController->Play(data);
}

void UICommonRewardDirection::StopAnimation() {
  if (_animatorController) _animatorController->Stop();
}

void UICommonRewardDirection::SetBackgroundPressable(bool pressable) {
  if (engine::Button* button = _buttonBackground.Get()) button->SetInteractable(pressable);
}

void UICommonRewardDirection::Finish() {
  // The finish callback runs once, whether the end clip or a skip gets there first.
  std::function<void()> finish = std::move(OnFinishEvent);
  // Emptied before the call, so a callback that calls Show again keeps the new callback it sets.
  OnFinishEvent = nullptr;
  if (finish) finish();
}

void UICommonRewardDirection::OnClipEnd(AnimationState state) {
  if (state != AnimationState::end) return;
  // Out of sight from here on, but still open until OnPlayEnd closes it after the end delay.
  transform()->SetLocalPosition({0, 500000, 0});
  Finish();
}

void UICommonRewardDirection::OnPlayEnd(AnimationState state) {
  if (state == AnimationState::end) {
    if (engine::RichTextLabel* label = _labelSkip.Get()) label->sceneObject()->SetActive(false);
    StopAnimation();
    Close();
    return;
  }
  if (_useTouchOpen) {
    if (state == AnimationState::loop) {
      // Nothing is played here: the chain rests until OnClickBg starts the end clip.
      SetBackgroundPressable(true);
      if (engine::SceneObject* prompt = _touchPrompt.Get()) prompt->SetActive(true);
      return;
    }
    PlayAnimation(state == AnimationState::none ? AnimationState::start : AnimationState::loop);
    return;
  }
  if (engine::RichTextLabel* label = _labelSkip.Get()) label->sceneObject()->SetActive(true);
  if (state == AnimationState::none) {
    SetBackgroundPressable(false);
    PlayAnimation(AnimationState::start);
    return;
  }
  // This mode goes from start straight to end, and the end clip can be skipped from its first
  // moment.
  SetBackgroundPressable(true);
  PlayAnimation(AnimationState::end);
}

void UICommonRewardDirection::OnClickBg() {
  // In touch mode a click in the loop state is the awaited touch and carries the opening on; a
  // click during the end clip falls through to the skip below.
  if (_useTouchOpen && _curState == AnimationState::loop) {
    if (engine::SceneObject* prompt = _touchPrompt.Get()) prompt->SetActive(false);
    PlayAnimation(AnimationState::end);
    return;
  }
  if (engine::RichTextLabel* label = _labelSkip.Get()) label->sceneObject()->SetActive(false);
  StopAnimation();
  // If the end clip has already finished, the callback is empty by now and only the closing is
  // left to do.
  Finish();
  Close();
}

void UICommonRewardDirection::SetBackgroundColor(float r, float g, float b, float a) {
  if (engine::Image* image = _imageBackground.Get()) image->SetColor({r, g, b, a});
}

// Closes without Finish, so the finish callback isn't run.
void UICommonRewardDirection::Hide() { Close(); }

void UICommonRewardDirection::OnDisable() {
  // Show passed this same instance ID to InstantiateAsync; the two calls have to agree on it.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::SceneObject* model = _model.Get()) MirelAddressables::ReleaseInstance(model);
  _model = nullptr;
  _animatorController.reset();
}
