#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class GlyphFont;
class RgbaImage;

// What a screen capture shows of the UI, for people and tests that read a
// capture's layout rather than its pixels: each drawn graphic in drawing
// order, where its frame falls on the picture, and what it shows.
class ScreenLayout {
 public:
  struct Item {
    // The object's path from its root canvas's object ("Canvas/Panel/Label").
    std::string path;
    // "text", "image" or "graphic"; "plate" for a text hung in the world
    // (a head plate, a damage text) as the screen's camera shows it.
    std::string kind;
    // Picture pixels from the top left; a plate's is the point its line is
    // centred on.
    Rect box;
    // A text's string as set.
    std::string text;
    // Whether a text's laid-out lines stay inside its box.
    bool textFits = true;
    // An image's sprite name (empty without one) and whether it has pixels.
    std::string sprite;
    bool spritePixels = false;
  };

  // The drawn UI on a picture of `width` x `height` pixels, then the plates.
  static std::vector<Item> Of(int width, int height);
  // As a JSON array of objects with the items' fields ("x", "y", "w", "h"
  // for the box).
  static std::string ToJson(const std::vector<Item>& items);
  // Back from that JSON; empty for anything else.
  static std::vector<Item> FromJson(const std::string& json);
};

}  // namespace engine
