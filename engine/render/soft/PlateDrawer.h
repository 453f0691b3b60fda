#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class GlyphFont;
class RgbaImage;
class TextBase;

// Head plates: text on no canvas, hung in the world over an actor and
// turned to the eye. Each is drawn as one line centred where its object's
// position falls in the picture, a fixed share of the picture high, in the
// text's colour; plates behind the camera are left out.
class PlateDrawer {
 public:
  // A plate the camera shows: its text, its line and the picture point
  // (pixels from the top left) the line is centred on.
  struct Plate {
    const TextBase* text = nullptr;
    std::string line;
    Vector2 at;
  };

  PlateDrawer(RgbaImage& target, GlyphFont* font, const Camera& camera);

  void Draw();
  // The plates `camera` shows on a picture of `width` x `height` pixels.
  static std::vector<Plate> Plates(const Camera& camera, int width, int height);

 private:
  void DrawLine(std::string_view text, Vector2 at, const Color& color);

  RgbaImage& target_;
  GlyphFont* font_;
  const Camera& camera_;
  int pixelHeight_;
};

}  // namespace engine
