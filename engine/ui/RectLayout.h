#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class Component;
class RectTransform;
class SceneObject;
class Transform;

// Where a rect frame sits in its parent: its anchors, pivot, anchored
// position and size delta, written as one line of ten numbers
//   "minX minY maxX maxY pivotX pivotY posX posY sizeX sizeY"
// and, as an eleventh, its place among its siblings (drawn in that order).
// Templates and the screens' builders place their frames with it.
struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100.0f, 100.0f};
  std::optional<int> order;

  // A frame of `size` whose pivot stands on one anchor point, `position`
  // away from it: the corner or edge of the parent named by (ax, ay), from
  // (0, 0) bottom left to (1, 1) top right, pivoted at the same fraction.
  static RectLayout At(Vector2 anchor, Vector2 position, Vector2 size);
  // A frame stretched over the parent, `inset` in from every edge.
  static RectLayout Fill(float inset = 0.0f);

  // Reads one line; none for anything but ten or eleven numbers.
  static std::optional<RectLayout> Parse(std::string_view text);
  void ApplyTo(RectTransform& rect) const;
  // Places the rect frame of an object or a component's object (nothing
  // without one) and hands the thing back, so that a builder can place what
  // it makes where it makes it.
  template <class T>
  T* Place(T* thing) const {
    ApplyToFrameOf(thing);
    return thing;
  }

  // Places the frames below `root` named by a template's layout text: lines
  // "path: numbers" separated by ';' or new lines ("." is the root itself).
  // False (and `error`) for a line that does not read or names no rect
  // frame; the lines before it are applied.
  static bool ApplyAll(Transform& root, std::string_view layout, std::string* error);

 private:
  void ApplyToFrameOf(const SceneObject* object) const;
  void ApplyToFrameOf(const Component* component) const;
};

}  // namespace engine
