/*
 * Builds and runs the hold-to-skip overlay of a cutscene. Create lays out the object tree, Awake
 * finds the parts again by name and wires the touch area, and Init groups them into one ring for
 * the local player and others for party members. Show starts a delayed reveal of the hold
 * indicator; after that Update turns a held press into ring fill, and a full ring asks the
 * cutscene player to check the skip. SetUserStatus fills the members' rings from outside. Hide
 * stops the timer, clears the rings and releases the canvas, so that Show can start over.
 */
#include "input/cutscene/UICutSceneSkip.h"

#include <algorithm>

#include "data/strings/GameStringData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/framework/UIRaycasters.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerMoveUI.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/SingleInstance.h"
#include "util/EngineEventExtensions.h"

// ---- one ring ----

void UICutSceneSkip::UserSkipIcon::Reset() {
  // Clearing aid to -1 frees the slot for GetUserSkipIcon, and switching the effect off lets the
  // next full ring play it again.
  if (TweenerMoveUI* tween = tweenMoveUI.Get()) tween->SetEnabled(false);
  aid = -1;
  if (engine::Image* image = progressImage.Get()) image->SetFillAmount(0.0f);
  if (engine::SceneObject* r = rootObj.Get()) r->SetActive(false);
  if (engine::SceneObject* effect = skipSuccessEffect.Get()) effect->SetActive(false);
}

void UICutSceneSkip::UserSkipIcon::Show(bool value) {
  if (engine::SceneObject* r = rootObj.Get()) r->SetActive(value);
}

float UICutSceneSkip::UserSkipIcon::ProgressValue() const {
  // The image's fill is the only store of the progress, so a ring without an image reads as 0.
  const engine::Image* image = progressImage.Get();
  return image ? image->fillAmount() : 0.0f;
}

void UICutSceneSkip::UserSkipIcon::SetProgressValue(float value) {
  if (engine::Image* image = progressImage.Get()) image->SetFillAmount(value);
  if (value < 1.0f) return;
  engine::SceneObject* effect = skipSuccessEffect.Get();
  // An active effect means the success was already played, so setting 1 again does not repeat the
  // sound.
  if (!effect || effect->activeSelf()) return;
  EngineEventExtensions::Play(UISoundType::Skip);
  if (TweenerMoveUI* tween = tweenMoveUI.Get()) tween->SetEnabled(true);
  MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

// ---- the button ----

UICutSceneSkip* UICutSceneSkip::Current() { return SingleInstance<UICutSceneSkip>::Get(); }

namespace {

// Where the parts sit, in canvas pixels from the bottom-right corner: the
// hold indicator with the local player's ring on it, the message left of
// them, and the party members' rings in a row above.
constexpr engine::Vector2 kCorner{1.0f, 0.0f};
constexpr engine::Vector2 kButtonSize{120.0f, 120.0f};
constexpr engine::Vector2 kButtonAt{-110.0f, 110.0f};
constexpr engine::Vector2 kMessageSize{360.0f, 48.0f};
constexpr engine::Vector2 kMessageAt{-360.0f, 110.0f};
constexpr engine::Vector2 kMemberSize{72.0f, 72.0f};
constexpr float kMemberRowY = 230.0f;
constexpr float kMemberStep = 84.0f;

engine::SceneObject* Cornered(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                              engine::Vector2 position) {
  engine::SceneObject* part = UiParts::Rect(parent, name, size, position);
  engine::RectTransform* rect = engine::RectTransform::Of(part);
  rect->SetAnchorMin(kCorner);
  rect->SetAnchorMax(kCorner);
  // Set after the anchors because the anchored position is measured from them; with the corner as
  // anchor, a negative x goes left and a positive y goes up.
  rect->SetAnchoredPosition(position);
  return part;
}

engine::SceneObject* Stretched(engine::Transform* parent, const std::string& name) {
  engine::SceneObject* part = UiParts::Rect(parent, name);
  engine::RectTransform::Of(part)->SetStretch();
  return part;
}

// The button's own screen canvas, switched by its controller, for a parent
// that has no canvas controller above it (the main scene's object): without
// a canvas and its raycaster no press would reach the touch area.
engine::Transform* CanvasFor(engine::Transform* parent) {
  if (parent && parent->sceneObject()->GetComponentInParent<UICanvasControl>(true)) return parent;
  engine::SceneObject* holder = Stretched(parent, "UICutSceneSkipCanvas");
  // Built inactive, so that the controller wakes with its canvas set and
  // turns it off until the button asks for it.
  holder->SetActive(false);
  engine::Canvas* canvas = holder->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(UICutSceneSkip::kSortingOrder);
  engine::Behaviour* raycaster = UIRaycasters::AddTo(holder, nullptr);
  auto* control = holder->AddComponent<UICanvasControl>();
  control->_Canvas = canvas;
  control->_CanvasRaycater = raycaster;
  holder->SetActive(true);
  return holder->transform();
}

}  // namespace

UICutSceneSkip* UICutSceneSkip::Create(engine::Transform* parent, int memberIcons) {
  engine::SceneObject* object = Stretched(CanvasFor(parent), "UICutSceneSkip");
  engine::SceneObject* rootObject = Stretched(object->transform(), "root");
  // The whole screen takes the press; it is drawn clear.
  engine::Image* back = UiParts::Image(rootObject->transform(), "touchBack");
  engine::RectTransform::Of(back->sceneObject())->SetStretch();
  back->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  // The pictures ignore raycasts, so that a press on them reaches touchBack underneath.
  Cornered(rootObject->transform(), "skipBtn", kButtonSize, kButtonAt)->AddComponent<engine::Image>()->SetRaycastTarget(
      false);
  Cornered(rootObject->transform(), "skipMsgText", kMessageSize, kMessageAt)->AddComponent<engine::Text>();
  // Index 0 is the local player, so memberIcons of 3 builds userInfo0 to userInfo3. The members
  // then sit at x -110, -194 and -278, all at y 230.
  for (int i = 0; i <= memberIcons; ++i) {
    const bool local = i == 0;
    const engine::Vector2 at = local ? kButtonAt : engine::Vector2{kButtonAt.x - kMemberStep * (i - 1), kMemberRowY};
    engine::SceneObject* icon =
        Cornered(rootObject->transform(), "userInfo" + std::to_string(i), local ? kButtonSize : kMemberSize, at);
    engine::SceneObject* progress = Stretched(icon->transform(), "progress");
    progress->AddComponent<engine::Image>()->SetRaycastTarget(false);
    // Switched off while the tween is added, so that the tween is already disabled when the object
    // becomes active.
    progress->SetActive(false);
    progress->AddComponent<TweenerMoveUI>()->SetEnabled(false);
    progress->SetActive(true);
    engine::SceneObject* effect = Stretched(icon->transform(), "skipSuccessEffect");
    effect->AddComponent<engine::ParticleSystem>();
  }
  // Added after the whole tree is built, because Awake looks the children up by name.
  UICutSceneSkip* ui = object->AddComponent<UICutSceneSkip>();
  object->SetActive(false);
  return ui;
}

void UICutSceneSkip::Awake() {
  UICanvasChecker::Awake();
  SingleInstance<UICutSceneSkip>::Set(this);
  // The key under which Show starts the reveal timer, and by which Hide and OnDestroy stop it.
  showHash = MirelUtil::GetGuidHashString();
  engine::Transform* rootTransform = transform()->Find("root");
  if (!rootTransform) return;
  root = rootTransform->sceneObject();
  if (engine::Transform* btn = rootTransform->Find("skipBtn")) skipBtn = btn->sceneObject();
  if (engine::Transform* text = rootTransform->Find("skipMsgText")) skipMsgText = text->sceneObject()->GetComponent<engine::Text>();
  // Stops at the first missing number, so the names must run on from 0 without a gap.
  for (int i = 0;; ++i) {
    engine::Transform* icon = rootTransform->Find("userInfo" + std::to_string(i));
    if (!icon) break;
    engine::Transform* progress = icon->Find("progress");
    engine::Transform* effect = icon->Find("skipSuccessEffect");
    // Both arrays get an entry for each ring, even an empty one, so that one index serves both in
    // Init.
    userInfoArray.emplace_back(progress ? progress->sceneObject()->GetComponent<engine::Image>() : nullptr);
    skipSuccessEffectArray.emplace_back(effect ? effect->sceneObject() : nullptr);
  }
  engine::Transform* back = rootTransform->Find("touchBack");
  if (!back) return;
  touchBack = back->sceneObject();
  auto* trigger = touchBack->AddComponent<engine::EventTrigger>();
  engine::Ref<UICutSceneSkip> self(this);
  trigger->Add(engine::EventTriggerType::PointerEnter) += [self](engine::BaseEventData&) {
    if (self) self->OnPointerEnter();
  };
  trigger->Add(engine::EventTriggerType::PointerDown) += [self](engine::BaseEventData&) {
    if (self) self->OnPointerDown();
  };
  trigger->Add(engine::EventTriggerType::PointerUp) += [self](engine::BaseEventData&) {
    if (self) self->OnPointerUp();
  };
  Init();
}

void UICutSceneSkip::Init() {
  // Called from Awake, Show and SetUserStatus; without this guard the member rings would be
  // appended again.
  if (isInit) return;
  isInit = true;
  auto make = [this](std::size_t i) {
    UserSkipIcon icon;
    icon.progressImage = userInfoArray[i];
    icon.skipSuccessEffect = skipSuccessEffectArray[i];
    if (engine::Image* image = userInfoArray[i].Get()) {
      // The ring's root is the userInfo object, the parent of its progress image, so hiding it
      // hides the effect as well.
      icon.rootObj = image->transform()->parent()->sceneObject();
      icon.tweenMoveUI = image->sceneObject()->GetComponent<TweenerMoveUI>();
    }
    icon.Reset();
    return icon;
  };
  if (userInfoArray.empty()) return;
  myUserSkipIcon = make(0);
  for (std::size_t i = 1; i < userInfoArray.size(); ++i) lstUserSkipIcon.push_back(make(i));
}

bool UICutSceneSkip::IsPrimaryPointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0; }

bool UICutSceneSkip::IsHoldIndicatorShown() const {
  // Reads the indicator's own flag, which Show clears and the timer sets; hiding root does not
  // change it.
  const engine::SceneObject* btn = skipBtn.Get();
  return btn && btn->activeSelf();
}

const std::string& UICutSceneSkip::Message() const {
  // A static string, so that the returned reference stays valid when there is no text part.
  static const std::string none;
  const engine::Text* text = skipMsgText.Get();
  return text ? text->text() : none;
}

void UICutSceneSkip::StartHold() {
  isPointDown = true;
  elapsedSkipTick = 0.0f;
}

void UICutSceneSkip::OnPointerEnter() {
  // Lets a press that began elsewhere and slides onto the area start a hold.
  if (IsPrimaryPointerHeld()) StartHold();
}

void UICutSceneSkip::OnPointerDown() {
  // A press that already started a hold on entering must not restart its count.
  if (showStatus == 1 && !isPointDown) StartHold();
}

void UICutSceneSkip::OnPointerUp() {
  if (showStatus != 1) return;
  isPointDown = false;
  // An early release empties the ring, while a full one stays full until Hide.
  if (myUserSkipIcon.ProgressValue() < 1.0f) myUserSkipIcon.SetProgressValue(0.0f);
}

// The hold counts once the indicator shows, with or without member rings.
void UICutSceneSkip::Update() {
  if (!IsHoldIndicatorShown()) return;
  UpdateHold();
  // Tried again on each update until the canvas is obtained, in case the attempt in Show failed.
  if (!isSetCanvas) isSetCanvas = UseCanvas();
}

void UICutSceneSkip::UpdateHold() {
  if (IsPrimaryPointerHeld() && isPointDown && myUserSkipIcon.ProgressValue() < 1.0f) {
    // Real time keeps the hold equally long whatever time scale the cutscene runs at.
    const double now = engine::Time::realtimeSinceStartup();
    // The first counted frame only sets the starting point and adds nothing, so time pressed
    // before the indicator appeared is not counted.
    if (elapsedRealTimeStartup == 0.0) elapsedRealTimeStartup = now;
    elapsedSkipTick += static_cast<float>(now - elapsedRealTimeStartup);
    elapsedRealTimeStartup = now;
    // The fill is the held share of skipTime, so half of it held gives 0.5; the cap keeps a long
    // frame from passing 1.
    myUserSkipIcon.SetProgressValue(std::min(elapsedSkipTick / skipTime, 1.0f));
    if (myUserSkipIcon.ProgressValue() >= 1.0f) {
      if (MirelVirtualCameraTimeLine::IsDefault()) MirelVirtualCameraTimeLine::getDefault()->DoCheckSkip();
      // Ends the hold, so that one completed press asks for the skip once.
      isPointDown = false;
      myUserSkipIcon.SetProgressValue(1.0f);
    }
  } else if (myUserSkipIcon.ProgressValue() < 1.0f) {
    // Any break in the hold before the ring is full drops the whole count; partial holds do not
    // add up.
    elapsedSkipTick = 0.0f;
    elapsedRealTimeStartup = 0.0;
    myUserSkipIcon.SetProgressValue(0.0f);
  }
}

void UICutSceneSkip::Show() {
  if (showStatus == 1) return;
  Init();
  if (engine::Text* text = skipMsgText.Get()) text->SetText(GameStringData::Find2(NullableString("cutscene_skip")));
  isSetCanvas = UseCanvas();
  elapsedSkipTick = 0.0f;
  isPointDown = false;
  myUserSkipIcon.Show(true);
  showStatus = 1;
  sceneObject()->SetActive(true);
  if (engine::SceneObject* back = touchBack.Get()) back->SetActive(true);
  // The indicator starts hidden, and since Update waits for it, no hold can count before the delay
  // ends.
  if (engine::SceneObject* btn = skipBtn.Get()) btn->SetActive(false);
  // The callback holds a reference to the indicator, not to this object, and checks it when the
  // timer fires.
  engine::Ref<engine::SceneObject> btn = skipBtn;
  MirelTimerEvent::Play(this, showHash, 0.0f, kShowHoldIndicatorDelay, nullptr, MirelTimerEvent::FinishEvent(std::function<void()>([btn] {
    if (engine::SceneObject* b = btn.Get()) b->SetActive(true);
  })));
}

void UICutSceneSkip::Hide() {
  if (showStatus == 0) return;
  // Stopped first, so that a pending reveal cannot switch the indicator on after hiding.
  MirelTimerEvent::Stop(showHash, false);
  showStatus = 0;
  myUserSkipIcon.Reset();
  for (UserSkipIcon& icon : lstUserSkipIcon) icon.Reset();
  sceneObject()->SetActive(false);
  // A completed hold leaves this time set. If it stayed at 10 s and the next hold began at 60 s,
  // the first frame would add 50 s at once.
  elapsedRealTimeStartup = 0.0;
  isPointDown = false;
  // Releasing the canvas refreshes its controller.
  UnuseCanvas();
  isSetCanvas = false;
}

void UICutSceneSkip::SetActive(bool value) {
  // Switches only the root child; showStatus, the timer and the canvas stay as they are.
  if (engine::SceneObject* r = root.Get()) r->SetActive(value);
}

bool UICutSceneSkip::IsRootActive() const {
  const engine::SceneObject* r = root.Get();
  return r && r->activeSelf();
}

UICutSceneSkip::UserSkipIcon* UICutSceneSkip::GetUserSkipIcon(std::int64_t aid) {
  // Looks for the member's own ring before taking a free one, so that repeated reports do not use
  // up several slots. With no slot left the result is null and the report is dropped.
  for (UserSkipIcon& icon : lstUserSkipIcon) {
    if (icon.aid == aid) return &icon;
  }
  for (UserSkipIcon& icon : lstUserSkipIcon) {
    if (icon.aid == -1) {
      icon.aid = aid;
      return &icon;
    }
  }
  return nullptr;
}

void UICutSceneSkip::SetUserStatus(std::int64_t aid, bool isSkipReady) {
  Init();
  // The local player's ring is driven by the hold alone.
  if (aid == ActorsFace::Get().ControlActorId()) return;
  UserSkipIcon* icon = GetUserSkipIcon(aid);
  if (!icon) return;
  // Shown before it is filled, so that the effect plays under an active root. A member who is not
  // ready has the ring hidden but keeps the slot until Hide.
  icon->Show(isSkipReady);
  if (isSkipReady) icon->SetProgressValue(1.0f);
}

void UICutSceneSkip::OnDestroy() {
  // The timer is stopped by key here too, since the object may be destroyed without a Hide.
  MirelTimerEvent::Stop(showHash, false);
  SingleInstance<UICutSceneSkip>::Release(this);
  UICanvasChecker::OnDestroy();
}
