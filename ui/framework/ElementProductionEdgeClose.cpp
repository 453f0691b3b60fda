/*
 * Slides a panel between an open and a closed position computed from a reference rectangle. Awake
 * hides the panel and queues the wake-up play; Start measures the positions, waits a frame and
 * then runs the queued plays. From then on Play picks the direction, StartTween replaces the
 * running slide, and Slide moves the panel and reports the end to the listeners. The last recorded
 * play type is shared by these steps and makes a repeated request a no-op.
 */
#include "ui/framework/ElementProductionEdgeClose.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/camera/Screen.h"
#include "services/PlatformFace.h"

namespace Core::UI::View::Element {
namespace {

// Play tests bit 1 for opening and bit 16 for closing.
bool Has(PlayType type, int bit) { return (static_cast<int>(type) & bit) != 0; }

}  // namespace

// Maps progress 0..1 to eased progress, with 0 giving 0 and 1 giving 1 on every curve.
// EaseInOutQuad gives 0.125 at 0.25, 0.5 at 0.5 and 0.875 at 0.75.
float ElementProductionEdgeClose::Ease(CustomEaseType type, float p) {
  switch (type) {
    case CustomEaseType::EaseInQuad: return p * p;
    case CustomEaseType::EaseOutQuad: return p * (2.0f - p);
    case CustomEaseType::EaseInOutQuad: return p < 0.5f ? 2.0f * p * p : (4.0f - 2.0f * p) * p - 1.0f;
    case CustomEaseType::EaseInCubic: return p * p * p;
    case CustomEaseType::EaseOutCubic: return (p - 1.0f) * (p - 1.0f) * (p - 1.0f) + 1.0f;
    case CustomEaseType::EaseInOutCubic:
      return p < 0.5f ? 4.0f * p * p * p : (p - 1.0f) * (2.0f * p - 2.0f) * (2.0f * p - 2.0f) + 1.0f;
    case CustomEaseType::EaseInQuart: return p * p * p * p;
    case CustomEaseType::EaseOutQuart: return 1.0f - std::pow(p - 1.0f, 4.0f);
    case CustomEaseType::EaseInOutQuart: return p < 0.5f ? 8.0f * std::pow(p, 4.0f) : 1.0f - 8.0f * std::pow(p - 1.0f, 4.0f);
    case CustomEaseType::EaseInQuint: return std::pow(p, 5.0f);
    case CustomEaseType::EaseOutQuint: return 1.0f + std::pow(p - 1.0f, 5.0f);
    case CustomEaseType::EaseInOutQuint:
      return p < 0.5f ? 16.0f * std::pow(p, 5.0f) : 1.0f + 16.0f * std::pow(p - 1.0f, 5.0f);
    case CustomEaseType::Linear: break;
  }
  return p;
}

engine::Rect ElementProductionEdgeClose::SafeArea() {
  // For matching device names in landscape, 80 pixels are taken off one side: a 2400 wide screen
  // gives x = 80 or x = 0 by orientation, with width 2320 in both cases. Other cases use the
  // engine's own area.
  if (PlatformFace::Get().DeviceInfo().device_name.find("OPPO") != std::string::npos) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (engine::Screen::orientation() == engine::ScreenOrientation::LandscapeLeft) return {80.0f, 0.0f, w - 80.0f, h};
    if (engine::Screen::orientation() == engine::ScreenOrientation::LandscapeRight) return {0.0f, 0.0f, w - 80.0f, h};
  }
  return engine::Screen::safeArea();
}

engine::CanvasGroup* ElementProductionEdgeClose::Group() {
  if (!_canvasGroup) {
    engine::CanvasGroup* g = sceneObject()->GetComponent<engine::CanvasGroup>();
    _canvasGroup = g ? g : sceneObject()->AddComponent<engine::CanvasGroup>();
  }
  return _canvasGroup.Get();
}

void ElementProductionEdgeClose::Awake() {
  _started = false;
  // The panel stays invisible until a play other than None gets through, which sets the alpha to
  // 1.
  if (engine::CanvasGroup* g = Group()) g->SetAlpha(0.0f);
  // As _started is false here, this call just queues the type.
  Play(playTypeOnWake);
}

void ElementProductionEdgeClose::Start() { StartRoutine(StartSteps()); }

engine::Routine ElementProductionEdgeClose::StartSteps() {
  // Measures again with a reference that SetStandard may have stored before Start.
  SetStandardRectFrame(_reference ? _reference.Get() : engine::RectTransform::Of(this));
  co_await engine::NextFrame();
  _started = true;
  std::vector<PlayType> queued;
  queued.swap(_queued);
  // Runs in request order; a slide started by a later entry cancels the one before it.
  for (PlayType type : queued) Play(type);
}

// Computes both end positions in the parent's space. When the panel is its own reference, they are
// measured from where it stands at the time of the call.
void ElementProductionEdgeClose::SetStandardRectFrame(engine::RectTransform* reference) {
  engine::RectTransform* own = engine::RectTransform::Of(this);
  if (!own) return;
  if (!reference) reference = own;
  _reference = reference;
  const auto corners = reference->GetWorldCorners();
  engine::Transform* parent = own->parent();
  const engine::Vector3 B = parent ? parent->InverseTransformPoint(corners[0]) : corners[0];
  const engine::Vector3 T = parent ? parent->InverseTransformPoint(corners[2]) : corners[2];
  // Both start from the current position, so the axis that does not slide keeps its value.
  _openPosition = _closePosition = own->localPosition();
  const engine::Rect size = own->rect();
  const float w = size.width, h = size.height;
  const engine::Vector2 pv = own->pivot();
  const engine::Vector3 scale = own->localScale();
  const float o = closeOffset;
  engine::Vector3 inset;
  const engine::Rect safe = SafeArea();
  // An all-zero area is skipped, as it would otherwise yield an inset of half the screen. A 1920
  // wide screen with a safe width of 1760 gives (1920 - 1760) / 2 = 80.
  if (!(safe.x == 0.0f && safe.y == 0.0f && safe.width == 0.0f && safe.height == 0.0f)) {
    const engine::Vector3 screenInset((static_cast<float>(engine::Screen::width()) - safe.width) / 2.0f,
                                      (static_cast<float>(engine::Screen::height()) - safe.height) / 2.0f, 0.0f);
    inset = parent ? parent->InverseTransformDirection(screenInset) : screenInset;
  }
  switch (closeDirection) {
    case CloseDirection::Bottom:
      // With scale 1, pivot 0.5, height 200 and a reference from y = -540 to -340, open is -340 -
      // 100 = -440 and closed is -540 - 100 = -640, less the offset and the inset.
      _openPosition.y = (T.y - h * pv.y) * scale.y;
      _closePosition.y = (B.y - h * pv.y) * scale.y - o - inset.y;
      break;
    case CloseDirection::Top:
      _openPosition.y = (B.y + h * pv.y) * scale.y;
      _closePosition.y = inset.y + (T.y + h * pv.y) * scale.y + o;
      break;
    case CloseDirection::Right:
      _openPosition.x = (B.x + w * pv.x) * scale.x;
      _closePosition.x = inset.x + (T.x + w * pv.x) * scale.x + o;
      break;
    case CloseDirection::Left:
      _openPosition.x = (T.x - w * pv.x) * scale.x;
      _closePosition.x = (B.x - w * pv.x) * scale.x - o - inset.x;
      break;
  }
}

ElementProductionEdgeClose* ElementProductionEdgeClose::Play(PlayType type) {
  if (!_started) {
    _queued.push_back(type);
    return this;
  }
  // StartTween records Open or Close, so this drops a repeat of the last slide, even one still
  // running.
  if (type == PlayType::None || type == _lastPlayType) return this;
  if (engine::CanvasGroup* g = Group()) g->SetAlpha(1.0f);
  engine::Transform* t = transform();
  if (type == PlayType::OpenToClose) t->SetLocalPosition(_openPosition);
  if (type == PlayType::CloseToOpen) t->SetLocalPosition(_closePosition);
  // Read after the jumps above, so OpenToClose and CloseToOpen are judged from their starting end.
  const engine::Vector3 now = t->localPosition();
  // The limit is a squared distance, about 0.00001 units. A panel already in place starts no slide
  // and sends no end event. A type with both bits closes an open panel and opens it from anywhere
  // else.
  if (Has(type, 1) && (now - _openPosition).SqrMagnitude() >= 1e-10f) {
    StartTween(PlayType::Open, _closePosition, _openPosition);
  } else if (Has(type, 16) && (now - _closePosition).SqrMagnitude() >= 1e-10f) {
    StartTween(PlayType::Close, _openPosition, _closePosition);
  }
  return this;
}

bool ElementProductionEdgeClose::StartTween(PlayType recorded, const engine::Vector3& from, const engine::Vector3& to) {
  CancelTween();
  // A slide refused while inactive is not recorded: recording it would make
  // the same play a no-op later while the panel never moved, so a panel
  // left open could never be closed again (Close refused as already done,
  // Open finding it already open).
  if (!isActiveAndEnabled()) return false;
  // Set before the routine starts, because Slide passes this value to the listeners.
  _lastPlayType = recorded;
  _tween = StartRoutine(Slide(from, to));
  return true;
}

engine::Routine ElementProductionEdgeClose::Slide(engine::Vector3 from, engine::Vector3 to) {
  float elapsed = 0.0f;
  // Jumps to the full start position, even if the slide before it was cut off midway.
  transform()->SetLocalPosition(from);
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    const float p = std::clamp(duration > 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f);
    // With a duration of 0.5 s, 0.25 s elapsed and EaseInQuad, p is 0.5 and e is 0.25, a quarter
    // of the way.
    const float e = std::clamp(Ease(easeType, p), 0.0f, 1.0f);
    transform()->SetLocalPosition(from + (to - from) * e);
    co_await engine::NextFrame();
  }
  // Lands exactly on the end position; a duration of 0 skips the loop and comes straight here.
  transform()->SetLocalPosition(to);
  _onEnd.Invoke(_lastPlayType);
}

// A cancelled slide never reaches its end event, so listeners hear nothing of it.
void ElementProductionEdgeClose::CancelTween() {
  if (_tween.IsRunning()) StopRoutine(_tween);
  _tween = engine::RoutineHandle();
}

// Stores the direction alone; the end positions change at the next SetStandardRectFrame.
ElementProductionEdgeClose* ElementProductionEdgeClose::SetCloseDirection(CloseDirection direction) {
  closeDirection = direction;
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::SetDuration(float seconds) {
  duration = seconds;
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::SetStandard(engine::SceneObject* standard) {
  if (!standard) return this;
  auto* rect = engine::RectTransform::Of(standard);
  SetStandardRectFrame(rect ? rect : engine::RectTransform::Of(this));
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::SetStandard(engine::Component* standard) {
  if (!standard) return this;
  // The component may itself be the rect; otherwise its transform is tried, then the panel's own
  // rect.
  auto* rect = dynamic_cast<engine::RectTransform*>(standard);
  if (!rect) rect = dynamic_cast<engine::RectTransform*>(standard->transform());
  SetStandardRectFrame(rect ? rect : engine::RectTransform::Of(this));
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::SetOnEnd(std::function<void(PlayType)> onEnd) {
  // Drops every listener, including those added through AddOnEnd; an empty function just clears.
  _onEnd.Clear();
  if (onEnd) _onEnd.Add(std::move(onEnd));
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::AddOnEnd(std::function<void(PlayType)> onEnd) {
  if (onEnd) _onEnd.Add(std::move(onEnd));
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::AddOnEnd(std::function<void(PlayType)> onEnd,
                                                                engine::EventToken& token) {
  token = onEnd ? _onEnd.Add(std::move(onEnd)) : engine::EventToken();
  return this;
}
ElementProductionEdgeClose* ElementProductionEdgeClose::RemoveOnEnd(engine::EventToken token) {
  _onEnd.Remove(token);
  return this;
}
engine::Routine ElementProductionEdgeClose::CloseAndWait(engine::Ref<ElementProductionEdgeClose> slide) {
  if (!slide || !slide->isActiveAndEnabled()) co_return;
  // Shared with the listener, so the flag stays valid for whichever of the two lives longer.
  auto ended = std::make_shared<bool>(false);
  engine::EventToken token;
  // Added before Play so that the end event cannot be missed.
  slide->AddOnEnd([ended](PlayType) { *ended = true; }, token);
  // Play may refuse or queue the close, and a slide may be cancelled, so the wait also checks
  // IsSliding instead of relying on the event.
  slide->Play(PlayType::Close);
  while (!*ended && slide && slide->IsSliding()) co_await engine::NextFrame();
  if (slide) slide->RemoveOnEnd(token);
}

ElementProductionEdgeClose* ElementProductionEdgeClose::ClearOnEnd() {
  _onEnd.Clear();
  return this;
}

}  // namespace Core::UI::View::Element
