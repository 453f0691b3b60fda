#pragma once

// Templates of the popup window, its button and its sections for tests:
// each builder makes the children its view needs and wires them, as the
// game's own templates do. Bodies in PopupWindowTemplates.cpp.

#include <string>

#include "engine/core/SceneObject.h"

namespace engine {
class Button;
}

namespace ui_test {

class UITestBed;

// A child of `parent` named `name` with a rect transform.
engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name);
template <class T>
T* ChildWith(engine::SceneObject& parent, const std::string& name) {
  return Child(parent, name)->AddComponent<T>();
}
// A child with an image and a button.
engine::Button* ChildButton(engine::SceneObject& parent, const std::string& name);

// Registers the popup window's templates on `bed` (packed by its Pack).
void AddPopupWindowTemplates(UITestBed& bed);

}  // namespace ui_test
