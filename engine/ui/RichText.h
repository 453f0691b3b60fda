#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextRun.h"

namespace engine {

// Rich-text markup of UI labels:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> ... </color>
//   <b> </b>, <i> </i>, <u> </u>, <s> </s>
//   <size=N> or <size=N%> ... </size>
//   <sprite=N>, <sprite index=N>, <sprite name="x"> (labels only; one em
//   wide), each optionally tinted with color=...
//   <link="id"> ... </link>
//   <br> (a line break)
// Values may be quoted. A closing tag ends the latest open tag of its kind;
// unknown or malformed tags are plain text.
class RichText {
 public:
  // One code point of the source, with what the markup made of it.
  struct Item {
    char32_t cp = 0;
    std::size_t sourceIndex = 0;  // code point index in the source text
    bool markup = false;          // part of a tag (not shown)
    int run = -1;                 // index into runs of the visible item
  };
  struct Parsed {
    std::vector<Item> items;
    std::vector<TextRun> runs;
  };

  // With `rich` false the whole text is one plain run. `sprites` enables
  // sprite tags (a sprite is one visible item, U+FFFC).
  static Parsed Parse(std::string_view markup, bool rich = true, bool sprites = true);
  static std::vector<TextRun> Runs(std::string_view markup, bool sprites = true);
  // The visible text (sprites as U+FFFC, <br> as a line break).
  static std::string Strip(std::string_view markup, bool sprites = true);
  // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black,
  // yellow, cyan, magenta, grey, gray, orange, purple, brown, lime, navy,
  // olive, maroon, teal, silver, aqua, fuchsia, darkblue, lightblue).
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
