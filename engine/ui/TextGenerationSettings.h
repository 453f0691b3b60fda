#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FontAsset;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// How TextGenerator lays a text out. Sizes are in rect units; the output is
// in pixels (units x scaleFactor).
struct TextGenerationSettings {
  const FontAsset* font = nullptr;
  float fontSize = 14.0f;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  bool richText = true;
  // <sprite> tags make sprites (rich-text labels).
  bool sprites = false;
  // The character list includes the tags' characters, zero wide at the
  // cursor, so that indexes match the source text (plain text components);
  // otherwise it holds the visible characters only (rich-text labels).
  bool keepMarkupCharacters = true;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // The rect size in pixels; zero on an axis means unbounded there.
  Vector2 generationExtents;
  Vector2 pivot{0.5f, 0.5f};
  // Pixels per rect unit.
  float scaleFactor = 1.0f;
  Color color = Color::White();
  // Recorded only: the fixed-advance layout does not resize to fit.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
};

}  // namespace engine
