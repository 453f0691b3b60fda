#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/soft/RgbaImage.h"

namespace engine {

class Sprite;

// Fills triangles into a picture. World triangles come in clip space (the
// camera's view-projection applied), are cut at the near plane, tested and
// written against a depth buffer, one colour each. Flat triangles (the UI)
// come in picture pixels, are mixed over what is there by alpha, with a
// colour per corner and, when a sprite with pixels is given, its pixels by
// the corners' texture coordinates.
class Rasterizer {
 public:
  // A corner of a flat triangle: picture pixels (x right, y down).
  struct FlatVertex {
    Vector2 position;
    Color color;
    Vector2 uv;
  };

  explicit Rasterizer(RgbaImage& target);

  // Where clip space lands in the picture: the normalised viewport rect
  // (0, 0 bottom-left to 1, 1 top-right), the whole picture by default.
  void SetViewport(float x, float y, float width, float height);
  void DrawClipTriangle(const std::array<Vector4, 3>& clip, const Color& color);
  // A world triangle painted with a sprite's pixels by the corners'
  // texture coordinates (perspective-correct, unlit). A triangle that
  // reaches behind the near plane is left out whole.
  void DrawClipTriangle(const std::array<Vector4, 3>& clip, const std::array<Vector2, 3>& uv, const Sprite& sprite);
  void DrawFlatTriangle(const std::array<FlatVertex, 3>& corners, const Sprite* sprite = nullptr);
  // A line one pixel wide between two picture points, mixed by alpha.
  void DrawFlatLine(Vector2 from, Vector2 to, const Color& color);

  static RgbaImage::Pixel ToPixel(const Color& color);

 private:
  struct ScreenPoint {
    double x, y, z;
  };
  void FillDepthTriangle(const std::array<ScreenPoint, 3>& p, RgbaImage::Pixel pixel);
  ScreenPoint ToScreen(const Vector4& clip) const;

  RgbaImage& target_;
  std::vector<float> depth_;
  double viewX_ = 0.0, viewY_ = 0.0, viewW_ = 0.0, viewH_ = 0.0;
};

}  // namespace engine
