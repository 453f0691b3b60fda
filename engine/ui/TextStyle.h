#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextBase;

// How a built screen's label reads: its font size, where the text sits in
// its box, and its colour.
struct TextStyle {
  float size = 28.0f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  Color color = Color::White();

  template <class T>
  T* Apply(T* text) const {
    ApplyTo(*text);
    return text;
  }
  void ApplyTo(TextBase& text) const;
};

}  // namespace engine
