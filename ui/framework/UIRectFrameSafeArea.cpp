/*
 * Turns the safe area in pixels into anchor fractions of the screen and applies them to
 * rectangles. A component fits itself in Start and joins a shared list at the end of that frame;
 * UpdateSafeAreas later walks the list when the orientation changes. The list, the last
 * orientation and the device check sit in one static state, which an engine reset returns to its
 * defaults. OnDestroy takes the component off the list.
 */
#include "ui/framework/UIRectFrameSafeArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/camera/Screen.h"
#include "services/PlatformFace.h"

namespace {

struct UIRectFrameSafeAreaState {
  std::vector<engine::Ref<UIRectFrameSafeArea>> list;
  bool isSetOrientation = false;
  engine::ScreenOrientation orientation = engine::ScreenOrientation::Unknown;
  bool isCheckCustumSafeArea = false;
  int custumSafeArea = 0;
};

UIRectFrameSafeAreaState& uiRectFrameSafeAreaState() {
  static UIRectFrameSafeAreaState s;
  // The static initialiser registers the handler once, on the first use of the state.
  static const int reset = engine::Engine::AddResetHandler([] { s = UIRectFrameSafeAreaState(); });
  (void)reset;
  return s;
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void UIRectFrameSafeArea::CheckDevice() {
  UIRectFrameSafeAreaState& s = uiRectFrameSafeAreaState();
  // The device name is looked up once; the result holds until the state is reset.
  if (s.isCheckCustumSafeArea) return;
  s.isCheckCustumSafeArea = true;
  if (PlatformFace::Get().DeviceInfo().device_name.find("OPPO") != std::string::npos) s.custumSafeArea = TYPE_DEVICE_OPPO;
}

engine::Rect UIRectFrameSafeArea::GetSafeArea() {
  // The correction applies only after CheckDevice has run, which happens in a component's Start.
  // On a screen 1600 wide, LandscapeLeft gives x 80 to 1600 and LandscapeRight 0 to 1520; other
  // orientations use the reported area.
  if (uiRectFrameSafeAreaState().custumSafeArea == TYPE_DEVICE_OPPO) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    switch (engine::Screen::orientation()) {
      case engine::ScreenOrientation::LandscapeLeft: return engine::Rect(80.0f, 0.0f, w - 80.0f, h);
      case engine::ScreenOrientation::LandscapeRight: return engine::Rect(0.0f, 0.0f, w - 80.0f, h);
      default: break;
    }
  }
  return engine::Screen::safeArea();
}

void UIRectFrameSafeArea::Apply(engine::RectTransform* rect, engine::Rect area) {
  const float sw = static_cast<float>(engine::Screen::width());
  const float sh = static_cast<float>(engine::Screen::height());
  // Guards the divisions below against a screen without size.
  if (sw < 1.0f || sh < 1.0f) return;
  // Anchors are fractions of the screen: x 80 of 1600 gives 0.05, and a right edge at 1600 gives
  // 1.
  const engine::Vector2 min(area.x / sw, area.y / sh);
  const engine::Vector2 max((area.x + area.width) / sw, (area.y + area.height) / sh);
  // A value that is not a number compares false and stops the fit too.
  if (!(min.x >= 0.0f && min.y >= 0.0f && max.x >= 0.0f && max.y >= 0.0f)) return;
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
}

void UIRectFrameSafeArea::ManualUpdate() {
  engine::RectTransform* rect = _curRectFrame.Get();
  if (!rect) return;
  engine::Rect area = GetSafeArea();
  const engine::Vector2Int screen(engine::Screen::width(), engine::Screen::height());
  if (SameRect(area, LastSafeArea) && screen == LastScreenSize) return;
  // The area is stored before the ignore options change it, so the comparison above sees raw
  // values. Switching an option later does not cause a new fit until the area or screen size
  // changes.
  LastSafeArea = area;
  LastScreenSize = screen;
  if (_isIgnoreX) {
    area.x = 0.0f;
    area.width = static_cast<float>(screen.x);
  }
  if (_isIgnoreY) {
    area.y = 0.0f;
    area.height = static_cast<float>(screen.y);
  }
  Apply(rect, area);
}

void UIRectFrameSafeArea::SetSafeAreaAnchor(engine::RectTransform* rect) {
  if (rect) Apply(rect, GetSafeArea());
}

void UIRectFrameSafeArea::UpdateSafeAreas() {
  UIRectFrameSafeAreaState& s = uiRectFrameSafeAreaState();
  const engine::ScreenOrientation now = engine::Screen::orientation();
  if (s.isSetOrientation && now == s.orientation) return;
  s.isSetOrientation = true;
  s.orientation = now;
  // Walks a copy, so a change to the registered list during a fit cannot break the loop.
  const auto list = s.list;
  for (const auto& ref : list)
    if (UIRectFrameSafeArea* c = ref.Get()) c->ManualUpdate();
}

void UIRectFrameSafeArea::AddSafeArea(UIRectFrameSafeArea* component) {
  if (!component) return;
  auto& list = uiRectFrameSafeAreaState().list;
  if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == component; }))
    list.emplace_back(component);
}

void UIRectFrameSafeArea::Remove(UIRectFrameSafeArea* component) {
  // Also sweeps out entries whose component no longer exists.
  std::erase_if(uiRectFrameSafeAreaState().list, [&](const auto& r) { return !r || r.Get() == component; });
}

int UIRectFrameSafeArea::RegisteredCount() { return static_cast<int>(uiRectFrameSafeAreaState().list.size()); }

void UIRectFrameSafeArea::Start() {
  // Must come before ManualUpdate, since GetSafeArea reads what it finds.
  CheckDevice();
  _curRectFrame = dynamic_cast<engine::RectTransform*>(transform());
  ManualUpdate();
  StartRoutine([self = engine::Ref<UIRectFrameSafeArea>(this)]() -> engine::Routine {
    co_await engine::EndOfFrame();
    // A component destroyed before the end of the frame leaves self null and is not registered.
    if (self) AddSafeArea(self.Get());
  });
}

void UIRectFrameSafeArea::OnDestroy() { Remove(this); }
