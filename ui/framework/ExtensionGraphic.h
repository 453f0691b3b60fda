#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace Core::UI {

// Chainable colour setters of UI graphics: each returns the graphic it was
// given (a missing one is left alone), so calls can follow one another.
// The channel setters replace one channel and keep the other three.
class ExtensionGraphic {
 public:
  template <typename M>
  static M* SetColor(M* graphic, const engine::Color& color) {
    if (graphic) graphic->SetColor(color);
    return graphic;
  }
  template <typename M>
  static M* SetRed(M* graphic, float value) {
    SetChannel(graphic, 0, value);
    return graphic;
  }
  template <typename M>
  static M* SetGreen(M* graphic, float value) {
    SetChannel(graphic, 1, value);
    return graphic;
  }
  template <typename M>
  static M* SetBlue(M* graphic, float value) {
    SetChannel(graphic, 2, value);
    return graphic;
  }
  template <typename M>
  static M* SetAlpha(M* graphic, float value) {
    SetChannel(graphic, 3, value);
    return graphic;
  }

 private:
  // channel: 0 red, 1 green, 2 blue, 3 alpha.
  static void SetChannel(engine::Graphic* graphic, int channel, float value);
};

}  // namespace Core::UI
