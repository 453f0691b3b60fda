#include "input/MirelTouchInput.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "services/WorldMapFace.h"

namespace {

constexpr std::size_t kTouchCapacity = 128;
constexpr std::size_t kResultCapacity = 16;

}  // namespace

void MirelTouchInput::Awake() { lstTouches.reserve(kTouchCapacity); }

void MirelTouchInput::Start() { MirelTouch::Alloc(); }

void MirelTouchInput::OnDestroy() {
  onTouchedScreen = nullptr;
  TouchesClear();
  MirelTouch::Cleanup();
}

void MirelTouchInput::TouchesClear() {
  for (const MirelTouch& record : lstTouches) MirelTouch::Push(record);
  lstTouches.clear();
}

void MirelTouchInput::Update() {
  if (!onTouchedScreen) return;
  Collect();
  if (!lstTouches.empty() && onTouchedScreen) {
    // The handler may replace itself during the call: run a copy.
    OnTouchedScreen handler = onTouchedScreen;
    handler(lstTouches, _EditerMode);
  }
  // The records stay out of the pool; it refills when it runs dry.
  lstTouches.clear();
}

void MirelTouchInput::Collect() {
  if (_EditerMode) return;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    MirelTouch record = MirelTouch::Pop();
    record.phase = touch.phase;
    record.fingerId = touch.fingerId;
    record.tapCount = touch.tapCount;
    record.deltaPos = engine::Vector3(touch.deltaPosition.x, touch.deltaPosition.y, 0.0f);
    record.position = engine::Vector3(touch.position.x, touch.position.y, 0.0f);
    record.deltaTime = touch.deltaTime;
    record.eExtType = MarkDoubleClick(i, engine::Input::touchCount(), touch.phase);
    lstTouches.push_back(record);
  }
}

MirelTouch::eEXT_TYPE MirelTouchInput::MarkDoubleClick(int slot, int touchCount, engine::TouchPhase phase) {
  if (touchCount < 2 || touchCount > 3 || phase != engine::TouchPhase::Began) return MirelTouch::eEXT_TYPE::eNone;
  if (++clickCount[slot] == 2) {
    clickCount[slot] = 0;
    return MirelTouch::eEXT_TYPE::eDoubleClick;
  }
  StartRoutine([this, slot]() { return TickDown(slot); });
  return MirelTouch::eEXT_TYPE::eNone;
}

engine::Routine MirelTouchInput::TickDown(int slot) {
  co_await engine::Seconds(kDoubleClickSeconds);
  if (clickCount[slot] > 0) --clickCount[slot];
}

bool MirelTouchInput::IsOverGuiComponent(const engine::Vector3& dest) const {
  engine::EventSystem* system = engine::EventSystem::current();
  if (!system) return false;
  // Per-call buffers: the test may be asked again from a handler.
  engine::PointerEventData eventData(system);
  eventData.position = engine::Vector2(dest.x, dest.y);
  std::vector<engine::RaycastResult> results;
  results.reserve(kResultCapacity);
  system->RaycastAll(eventData, results);
  if (results.empty()) return false;
  if (dest.SqrMagnitude() < 1e-10f) return true;
  return !CheckIgnoreUI(dest);
}

// UI hits inside the open world map's field map do not count as over UI, so
// touches there reach the 3D map.
bool MirelTouchInput::CheckIgnoreUI(const engine::Vector3& dest) const {
  return WorldMapFace::Get().IgnoreOverGuiComponent(dest);
}
