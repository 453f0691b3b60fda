/*
 * Runs the transition as a state machine on the shared _time: Start begins the closing, and Update
 * moves from phase to phase, with _time running down while closing and up afterwards. Both
 * animations go through SetPictureScale, which sizes the picture and gives the bars what is left
 * of the frame. FinishClosing hands over to the handler; PalyEnd, called from outside or by the
 * timeout in Update, then leads through the wait and the opening to Close.
 */
#include "features/privateland/edit/start/UIPrivateLandEditingStart.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"

namespace UI::PrivateLand {

namespace {

// Anchor and pivot are the same point, so a piece stays fixed there and grows away from it: the
// right bar, held at x = 1, widens to the left.
engine::Image* Piece(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 anchor) {
  engine::SceneObject* object = engine::SceneObject::Create(name, parent);
  engine::RectTransform* rect = object->ReplaceTransform<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(engine::Color::Black());
  return image;
}

engine::RectTransform* Rect(const engine::Ref<engine::Image>& image) {
  return image ? engine::RectTransform::Of(image.Get()) : nullptr;
}

void Show(const engine::Ref<engine::Image>& image, bool shown) {
  if (image) image->sceneObject()->SetActive(shown);
}

}  // namespace

void UIPrivateLandEditingStart::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive until the piece references are set, because Awake works through them;
  // afterwards it gets back the state it came with.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIPrivateLandEditingStart>();
  engine::Transform* top = root.transform();
  view->_image = Piece(top, "_image", {96, 96}, {0.5f, 0.5f});
  view->_image->SetColor(engine::Color(0, 0, 0, 0));
  view->_barRight = Piece(top, "_barRight", {0, 720}, {1.0f, 0.5f});
  view->_barLeft = Piece(top, "_barLeft", {0, 720}, {0.0f, 0.5f});
  view->_barTop = Piece(top, "_barTop", {1280, 0}, {0.5f, 1.0f});
  view->_barBottom = Piece(top, "_barBottom", {1280, 0}, {0.5f, 0.0f});
  root.SetActive(wasActive);
}

void UIPrivateLandEditingStart::Awake() {
  for (auto* part : {&_image, &_barRight, &_barLeft, &_barTop, &_barBottom}) Show(*part, false);
}

void UIPrivateLandEditingStart::Start() { StartClosing(); }

void UIPrivateLandEditingStart::StartClosing() {
  EngineEventExtensions::Play(UISoundType::PopupClose);
  if (engine::RectTransform* picture = Rect(_image)) {
    // Read before the first SetPictureScale, which overwrites sizeDelta and derives each later
    // size from this value.
    _nativeSize = picture->sizeDelta();
    picture->SetLocalPosition({0, 0, 0});
  }
  for (auto* part : {&_image, &_barRight, &_barLeft, &_barTop, &_barBottom}) Show(*part, true);
  _time = _durationStart;
  SetPictureScale(_ratio);
  _phase = Phase::Closing;
}

// The picture at `scale` times its native size; the bars fill the rest.
void UIPrivateLandEditingStart::SetPictureScale(float scale) {
  engine::RectTransform* picture = Rect(_image);
  engine::RectTransform* frame = engine::RectTransform::Of(this);
  if (picture == nullptr || frame == nullptr) return;
  const engine::Vector2 size = _nativeSize * std::max(scale, 0.0f);
  picture->SetSizeDelta(size);
  const engine::Vector2 screen = frame->sizeDelta();
  // With the template's 96 x 96 picture and 1280 x 720 frame, scale 15 gives 1440 x 1440 and no
  // bars; 7.5 gives 720 x 720, side bars of 284 and no caps; 0 gives 644 and 364. kOffset makes a
  // bar overlap the picture's edge.
  const float side = size.x < screen.x ? (screen.x - size.x) / 2 + kOffset : 0.0f;
  const float cap = size.y < screen.y ? (screen.y - size.y) / 2 + kOffset : 0.0f;
  for (auto* bar : {&_barRight, &_barLeft}) {
    if (engine::RectTransform* rect = Rect(*bar)) rect->SetSizeDelta({side, screen.y});
  }
  for (auto* bar : {&_barTop, &_barBottom}) {
    if (engine::RectTransform* rect = Rect(*bar)) rect->SetSizeDelta({screen.x, cap});
  }
}

void UIPrivateLandEditingStart::FinishClosing() {
  SetPictureScale(0.0f);
  _phase = Phase::Closed;
  _time = 0.0f;
  // The phase is set and the handler taken out before the call, so it runs once and may itself
  // call PalyEnd without its Waiting phase being overwritten.
  std::function<void()> handler = std::move(_onFadeoutEnd);
  _onFadeoutEnd = nullptr;
  if (handler) handler();
}

void UIPrivateLandEditingStart::PalyEnd() {
  _phase = Phase::Waiting;
  _time = 0.0f;
}

void UIPrivateLandEditingStart::Update() {
  const float dt = engine::Time::deltaTime();
  switch (_phase) {
    case Phase::Closing:
      _time -= dt;
      if (_time > 0.0f) {
        SetPictureScale(_time * _ratio / _durationStart);
      } else {
        FinishClosing();
      }
      break;
    case Phase::Closed:
      _time += dt;
      // The fallback goes the same way as an answer, so _delay still passes before the picture
      // grows.
      if (_time >= kReopenSeconds) PalyEnd();
      break;
    case Phase::Waiting:
      _time += dt;
      if (_time >= _delay) {
        EngineEventExtensions::Play(UISoundType::WindowOpen);
        _phase = Phase::Opening;
        _time = 0.0f;
      }
      break;
    case Phase::Opening:
      _time += dt;
      if (_time < _durationEnd) {
        SetPictureScale(_time * _ratio / _durationEnd);
      } else {
        // The last frame can overshoot _durationEnd, so the full scale is set outright; Done then
        // keeps later updates idle.
        SetPictureScale(_ratio);
        _phase = Phase::Done;
        Close();
      }
      break;
    default:
      break;
  }
}

}  // namespace UI::PrivateLand
