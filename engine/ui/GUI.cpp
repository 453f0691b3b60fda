/*
 * Runs the registered drawing callbacks once a frame and matches their elements against that
 * frame's pointer. The first AddOnGUI hooks RunPass into the frame; each pass clears the elements,
 * samples the pointer and then calls the owners' callbacks. Label, Button and Toggle write to the
 * same shared state, and the last two claim clicks through TakeClick.
 */
#include "engine/ui/GUI.h"

#include <optional>

#include "engine/camera/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/ResettingState.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct Entry {
  int id = 0;
  Ref<Behaviour> owner;
  std::function<void()> onGUI;
};

struct GuiState {
  std::vector<Entry> entries;
  std::vector<GUIElement> elements;
  int lastId = 0;
  bool hooked = false;
  // Where the pointer went down, and where it came up in this frame.
  std::optional<Vector2> press;
  std::optional<Vector2> release;
  bool clickTaken = false;
};

GuiState& State() { return ResettingState<GuiState>(); }

// The pointer of this frame: the first touch, else the left mouse button.
void SamplePointer(GuiState& s) {
  // The release and the taken flag last one frame, while press is kept so that a hold over several
  // frames can still become a click.
  s.release.reset();
  s.clickTaken = false;
  for (const Touch& touch : Input::touches()) {
    // Only finger 0 acts as the pointer. Once it is found the function returns, so the mouse is
    // not read in that frame.
    if (touch.fingerId != 0) continue;
    if (touch.phase == TouchPhase::Began) s.press = GUI::ScreenToGUIPoint(touch.position);
    if (touch.phase == TouchPhase::Ended) s.release = GUI::ScreenToGUIPoint(touch.position);
    return;
  }
  const Vector3 mouse = Input::mousePosition();
  const Vector2 at = GUI::ScreenToGUIPoint(Vector2(mouse.x, mouse.y));
  if (Input::GetMouseButtonDown(0)) s.press = at;
  if (Input::GetMouseButtonUp(0)) s.release = at;
}

}  // namespace

int GUI::AddOnGUI(Behaviour* owner, std::function<void()> onGUI) {
  GuiState& s = State();
  // The flag keeps RunPass hooked once, however many callbacks are added; a second hook would run
  // the pass twice a frame.
  if (!s.hooked) {
    Engine::AddFrameHook(FrameStage::PostLateUpdate, &GUI::RunPass);
    s.hooked = true;
  }
  // Ids count up from 1 in a fresh state, so removing id 0 matches no entry.
  s.entries.push_back({++s.lastId, Ref<Behaviour>(owner), std::move(onGUI)});
  return s.lastId;
}

void GUI::RemoveOnGUI(int id) {
  std::vector<Entry>& entries = State().entries;
  std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void GUI::RunPass() {
  GuiState& s = State();
  s.elements.clear();
  SamplePointer(s);
  // Callbacks may add or remove entries, so the pass walks a copy. One added during the pass first
  // draws in the next.
  const std::vector<Entry> snapshot = s.entries;
  for (const Entry& entry : snapshot) {
    Behaviour* owner = entry.owner.Get();
    // A disabled owner is skipped but its entry stays, so it draws again once enabled.
    if (!owner || !owner->isActiveAndEnabled() || !entry.onGUI) continue;
    entry.onGUI();
  }
  // The press is dropped only after the callbacks have run, because TakeClick needs both points.
  if (s.release) s.press.reset();
}

bool GUI::TakeClick(const Rect& rect) {
  GuiState& s = State();
  // When rects overlap, the element drawn first gets the click, since clickTaken blocks the later
  // ones.
  if (s.clickTaken || !s.release || !s.press) return false;
  if (!rect.Contains(*s.release) || !rect.Contains(*s.press)) return false;
  s.clickTaken = true;
  return true;
}

void GUI::Label(const Rect& rect, const std::string& text, const GUIStyle& style) {
  State().elements.push_back({GUIElement::Kind::Label, rect, text, style, false});
}

bool GUI::Button(const Rect& rect, const std::string& text, const GUIStyle& style) {
  const bool clicked = TakeClick(rect);
  State().elements.push_back({GUIElement::Kind::Button, rect, text, style, clicked});
  return clicked;
}

bool GUI::Toggle(const Rect& rect, bool value, const std::string& text, const GUIStyle& style) {
  const bool now = TakeClick(rect) ? !value : value;
  State().elements.push_back({GUIElement::Kind::Toggle, rect, text, style, now});
  return now;
}

const std::vector<GUIElement>& GUI::Elements() { return State().elements; }

Vector2 GUI::ScreenToGUIPoint(Vector2 screen) {
  // Flips y: at a screen height of 600, screen y 555 becomes GUI y 45.
  return Vector2(screen.x, static_cast<float>(Screen::height()) - screen.y);
}

}  // namespace engine
