#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

// Whether a tap on each button of a template reaches it: for every active,
// interactable element that takes clicks (a button, a toggle, a drop-down)
// the engine's own touch ray is cast at the element's centre, and the press
// goes to the nearest click handler at or above what the ray hits first, as
// the event system hands it. A graphic that takes touches drawn over the
// element outside it (a cover, a mark, an icon of its own) stops the ray, and
// the press never reaches the element, and so does a control made inside the
// element that takes its taps: each such element is listed with what covers
// it. An element the ray does not find at all (clipped by a mask, no
// graphic of its own, a canvas that takes no touches) is not listed: no
// cover is in its way.
//
// Controls stacked on one spot are listed apart: two tappable elements of
// one tree, neither inside the other, both left at the frame a new rect
// frame has (100x100 on the parent's centre) and so on the same spot.
// Only one of them can take a tap there; neither builder nor layout placed
// them. Parts placed on one spot on purpose are not listed.
class TemplateTouchCheck {
 public:
  struct Covered {
    std::string templateName;
    // Paths below the template's root ("." for the root itself).
    std::string element;
    std::string cover;
  };
  struct Report {
    std::vector<Covered> covered;
    // The templates built and looked at, and those whose builder is not
    // registered or made nothing.
    int checked = 0;
    std::vector<std::string> unbuilt;
    // Pairs of controls on one spot: `element` and, as `cover`, the other.
    std::vector<Covered> stacked;
  };

  // The covered elements of the tree below `root`, which lies in a canvas
  // that takes touches; a ray's hit outside `root` is not counted.
  static void CheckTree(std::string_view templateName, engine::SceneObject& root, std::vector<Covered>& covered);
  // The pairs of tappable controls below `root` that share one frame.
  static void CheckStacked(std::string_view templateName, engine::SceneObject& root, std::vector<Covered>& stacked);
  // Every template of a pack description (BundlePacker::FromDescription):
  // each is made with its layout under an overlay canvas that takes touches,
  // woken (active), `settle` is run (tests step a frame so starts run), and
  // its tree is checked for covers and stacked controls and destroyed.
  static Report CheckDescription(std::string_view json, const std::function<void()>& settle);
};
