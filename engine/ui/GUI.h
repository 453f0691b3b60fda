#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GUIElement.h"
#include "engine/ui/GUIStyle.h"

namespace engine {

class Behaviour;

// The immediate-mode GUI. Behaviours add a drawing callback (their OnGUI)
// for as long as they want to draw; once a frame, after LateUpdate, the pass
// empties the element list and runs every callback whose behaviour is
// active and enabled, in the order they were added. Inside a callback,
// Label, Button and Toggle append an element and answer the pointer: a
// button (or toggle) is clicked when the pointer went down and up inside its
// rect, the up in this frame; one element takes a click. Rects are in GUI
// coordinates: pixels from the screen's top left, y down. The list stays
// readable until the next pass (tests and the screen capture read it).
class GUI {
 public:
  static int AddOnGUI(Behaviour* owner, std::function<void()> onGUI);
  static void RemoveOnGUI(int id);

  static void Label(const Rect& rect, const std::string& text, const GUIStyle& style = {});
  // True in the frame the button is clicked.
  static bool Button(const Rect& rect, const std::string& text, const GUIStyle& style = {});
  // The toggle's new state: flipped in the frame it is clicked.
  static bool Toggle(const Rect& rect, bool value, const std::string& text, const GUIStyle& style = {});

  static const std::vector<GUIElement>& Elements();
  // A screen point (pixels from the bottom left) in GUI coordinates.
  static Vector2 ScreenToGUIPoint(Vector2 screen);

 private:
  static void RunPass();
  static bool TakeClick(const Rect& rect);
};

}  // namespace engine
