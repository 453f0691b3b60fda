#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/soft/RgbaImage.h"
#include "features/minigames/arcade/ArcadeActionFileBytes.h"

namespace gamepack {

// The readable sources of an arcade pack's action file and pictures.
//
// "actions.json": {"version": 3, "actions": [{"id": 3, "name": "...",
//   "frames": [{"delay": 0, "items": [item, ...]}, ...]}, ...]}, each item
//   one of {"image": {"layer", "x", "y", "picture"}}, {"text": {"layer",
//   "x", "y", "color", "text"}} or {"shape": {"layer", "x", "y", "noFill",
//   "fill", "line", "w", "h"}} (a frame's items fill its layers in order).
// "pictures.json": {"pictures": [{"n": 0, "width": 16, "height": 16,
//   "fill": "#rrggbb", "border": "#rrggbb", "rows": ["..xx..", ...],
//   "palette": {"x": "#rrggbb"}}, ...]}: a picture of one fill colour (or
//   clear without one), with a one-pixel border when given, and then the
//   rows drawn over it from the top-left, a palette letter a pixel ('.'
//   leaves the pixel as it is); the pictures hold at most 16M pixels in all.
// "sounds.json": {"sounds": [{"n": 0, "seconds": 0.2}, ...]}: the pack's
//   numbered clips 0 to 12, each by its length in seconds (above 0, at
//   most 600); a number given twice is refused.
class ArcadePackSource {
 public:
  struct Picture {
    int number = 0;
    engine::RgbaImage image;
  };
  struct Clip {
    int number = 0;
    float seconds = 0.0f;
  };

  // None (with the reason) when the text is not such a file.
  static std::optional<ArcadeActionFileBytes> ParseActions(const std::string& text, std::string* why);
  static std::optional<std::vector<Picture>> ParsePictures(const std::string& text, std::string* why);
  static std::optional<std::vector<Clip>> ParseSounds(const std::string& text, std::string* why);
  // The engine's 8 x 8 font sheet: the 96 characters from the space on, in
  // rows of 16, drawn white from the given TrueType font file; none when
  // the font cannot be read.
  static std::optional<engine::RgbaImage> RenderFontSheet(const std::string& fontFile);
};

}  // namespace gamepack
