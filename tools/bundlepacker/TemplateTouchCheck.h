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
//
// Controls no tap can reach are listed too: a control with no graphic that
// takes touches on it or under it gives the touch ray nothing to meet, so
// the event system never hands it a press. For a shown control a shown
// graphic counts; a control the template makes hidden (its code shows it
// later) is listed when no graphic under it, shown or hidden, could ever
// take the ray.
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
    // Controls without a ray target (`cover` is empty).
    std::vector<Covered> unreachable;
  };

  // The covered elements of the tree below `root`, which lies in a canvas
  // that takes touches; a ray's hit outside `root` is not counted.
  static void CheckTree(std::string_view templateName, engine::SceneObject& root, std::vector<Covered>& covered);
  // The pairs of tappable controls below `root` that share one frame.
  static void CheckStacked(std::string_view templateName, engine::SceneObject& root, std::vector<Covered>& stacked);
  // The tappable controls below `root`, shown or hidden, that no touch ray
  // can reach because nothing on or under them takes touches.
  static void CheckUnreachable(std::string_view templateName, engine::SceneObject& root,
                               std::vector<Covered>& unreachable);
  // Every template of a pack description (BundlePacker::FromDescription):
  // each is made with its layout under an overlay canvas that takes touches,
  // woken (active), `settle` is run (tests step a frame so starts run), and
  // its tree is checked for covers, stacked and unreachable controls and
  // destroyed.
  static Report CheckDescription(std::string_view json, const std::function<void()>& settle);
};
