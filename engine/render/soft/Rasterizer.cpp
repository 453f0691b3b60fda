/*
 * Fills triangles by testing pixel centres, with ForEachCovered as the shared core of the three
 * triangle paths. World triangles are projected by ToScreen, compared with depth_ and replace the
 * pixel; flat triangles and lines skip the depth buffer and are mixed in call order, so they
 * belong after the world. depth_ is filled once, in the constructor, and sized from the target
 * then, so a Rasterizer serves one picture whose size must not change.
 */
#include "engine/render/soft/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Sprite.h"

namespace engine {
namespace {

// The clamp comes first because a value outside 0 to 255 would not fit the byte. 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Twice the signed area of the triangle a, b, p: its sign tells on which side of the line a to b
// the point lies, and zero means on it. For (0,0), (4,0), (0,2) it is 8.
double Edge(double ax, double ay, double bx, double by, double px, double py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// The part of the triangle on the drawn side of the near plane (clip
// z >= -w; with the near distance above zero, w is then above zero too).
std::vector<Vector4> ClipNear(const std::array<Vector4, 3>& in) {
  // Walks the three edges, keeping corners on the drawn side and adding a point where an edge
  // crosses the plane. One corner cut off leaves four points, two leave three, and three leave
  // none.
  std::vector<Vector4> out;
  auto dist = [](const Vector4& v) { return v.z + v.w; };
  for (std::size_t i = 0; i < 3; ++i) {
    const Vector4& a = in[i];
    const Vector4& b = in[(i + 1) % 3];
    const float da = dist(a), db = dist(b);
    if (da >= 0.0f) out.push_back(a);
    if ((da >= 0.0f) != (db >= 0.0f)) {
      // The two distances lie on different sides here, so the divisor is not zero. Distances 3 and
      // -1 put the cut at t 0.75.
      const float t = da / (da - db);
      out.emplace_back(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
    }
  }
  return out;
}

// Calls fn(x, y, w0, w1, w2) for every pixel whose centre the triangle
// covers, with the centre's weights of the three corners.
template <class F>
void ForEachCovered(const std::array<double, 3>& xs, const std::array<double, 3>& ys, int width, int height, F&& fn) {
  // Keeps its sign on purpose: dividing the weights by it makes them positive inside for either
  // winding, so triangles are drawn from both sides.
  const double area = Edge(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2]);
  // No area, or corners that are not numbers.
  if (!(std::abs(area) >= 1e-12) || !std::isfinite(area)) return;
  // Clamped before the conversion: corners near the eye lie far outside.
  const double left = std::min({xs[0], xs[1], xs[2]}), right = std::max({xs[0], xs[1], xs[2]});
  const double top = std::min({ys[0], ys[1], ys[2]}), bottom = std::max({ys[0], ys[1], ys[2]});
  if (right < 0.0 || bottom < 0.0 || left > width || top > height) return;
  auto clampTo = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi))); };
  const int x0 = clampTo(std::floor(left), width - 1), x1 = clampTo(std::ceil(right), width - 1);
  const int y0 = clampTo(std::floor(top), height - 1), y1 = clampTo(std::ceil(bottom), height - 1);
  // The corners' weights change by a fixed step from one pixel to the next.
  const double inv = 1.0 / area;
  const double stepX0 = -(ys[2] - ys[1]) * inv, stepX1 = -(ys[0] - ys[2]) * inv;
  for (int y = y0; y <= y1; ++y) {
    // Both weights are worked out afresh at each row's first pixel centre, so the rounding errors
    // of the stepping do not build up from row to row.
    const double py = y + 0.5, px = x0 + 0.5;
    double w0 = Edge(xs[1], ys[1], xs[2], ys[2], px, py) * inv;
    double w1 = Edge(xs[2], ys[2], xs[0], ys[0], px, py) * inv;
    for (int x = x0; x <= x1; ++x, w0 += stepX0, w1 += stepX1) {
      const double w2 = 1.0 - w0 - w1;
      // A centre exactly on an edge has a weight of zero and counts as covered.
      if (w0 >= 0.0 && w1 >= 0.0 && w2 >= 0.0) fn(x, y, w0, w1, w2);
    }
  }
}

// Takes the single nearest pixel without smoothing. The sprite must have pixels, which the callers
// check first.
Color Sample(const Sprite& sprite, Vector2 uv) {
  const int w = sprite.width(), h = sprite.height();
  // Out of 0..1 (or not a number) reads as the nearest edge.
  const float u = uv.x > 0.0f ? std::min(uv.x, 1.0f) : 0.0f, v = uv.y > 0.0f ? std::min(uv.y, 1.0f) : 0.0f;
  // u = 1 would give column w, one past the end, so it is held to w - 1. The row is counted from 1
  // - v because v runs up while rows run down: v = 0 reads the last row.
  const int x = std::min(static_cast<int>(u * static_cast<float>(w)), w - 1);
  const int y = std::min(static_cast<int>((1.0f - v) * static_cast<float>(h)), h - 1);
  const std::uint8_t* p = sprite.pixels().data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace

Rasterizer::Rasterizer(RgbaImage& target)
    : target_(target),
      depth_(static_cast<std::size_t>(target.width()) * static_cast<std::size_t>(target.height()),
             std::numeric_limits<float>::infinity()) {
  SetViewport(0.0f, 0.0f, 1.0f, 1.0f);
}

// Turns the rect into picture pixels with its top-left corner in viewX_ and viewY_. For y 0.5 and
// height 0.5 in a 100-high picture, viewH_ is 50 and viewY_ is 0, the upper half.
void Rasterizer::SetViewport(float x, float y, float width, float height) {
  viewX_ = static_cast<double>(x) * target_.width();
  viewW_ = static_cast<double>(width) * target_.width();
  viewH_ = static_cast<double>(height) * target_.height();
  // Picture rows run from the top; the viewport's y from the bottom.
  viewY_ = target_.height() - (static_cast<double>(y) * target_.height() + viewH_);
}

RgbaImage::Pixel Rasterizer::ToPixel(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Rasterizer::ScreenPoint Rasterizer::ToScreen(const Vector4& clip) const {
  // The caller must have made sure that w is above zero. After the division, (0, 0) lands in the
  // viewport's centre, y is flipped to run down, and z stays as it is for the depth test.
  const double x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
  return {viewX_ + (x * 0.5 + 0.5) * viewW_, viewY_ + (0.5 - y * 0.5) * viewH_, z};
}

void Rasterizer::DrawClipTriangle(const std::array<Vector4, 3>& clip, const Color& color) {
  const std::vector<Vector4> poly = ClipNear(clip);
  if (poly.size() < 3) return;
  // A projection whose near plane sits at the eye has nothing to divide by.
  for (const Vector4& v : poly) {
    if (!(v.w > 1e-7f)) return;
  }
  const RgbaImage::Pixel pixel = ToPixel(color);
  const ScreenPoint first = ToScreen(poly[0]);

  // The cut polygon is convex, so a fan from its first point fills it: four points give the
  // triangles 0,1,2 and 0,2,3.
  for (std::size_t i = 1; i + 1 < poly.size(); ++i) FillDepthTriangle({first, ToScreen(poly[i]), ToScreen(poly[i + 1])}, pixel);
}

void Rasterizer::DrawClipTriangle(const std::array<Vector4, 3>& clip, const std::array<Vector2, 3>& uv,
                                  const Sprite& sprite) {
  if (sprite.pixels().empty()) return;
  // ClipNear carries positions only, so a cut corner would have no texture coordinates; a triangle
  // that would need cutting is dropped.
  for (const Vector4& v : clip) {
    if (!(v.w > 1e-7f) || v.z + v.w < 0.0f) return;
  }
  const std::array<ScreenPoint, 3> p{ToScreen(clip[0]), ToScreen(clip[1]), ToScreen(clip[2])};
  const std::array<double, 3> xs{p[0].x, p[1].x, p[2].x}, ys{p[0].y, p[1].y, p[2].y};
  const std::array<double, 3> invW{1.0 / clip[0].w, 1.0 / clip[1].w, 1.0 / clip[2].w};
  ForEachCovered(xs, ys, target_.width(), target_.height(), [&](int x, int y, double w0, double w1, double w2) {
    const float z = static_cast<float>(w0 * p[0].z + w1 * p[1].z + w2 * p[2].z);
    float& d = depth_[static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width()) + x];
    // Smaller z is nearer, and an equal z loses, so of two surfaces at the same depth the first
    // drawn stays. There is no test against a far plane.
    if (z < -1.0f || z >= d) return;
    // Texture coordinates are not linear across the picture, but uv / w and 1 / w are, so both are
    // mixed and then divided. Halfway between corners with w 1 and 3 and u 0 and 1, the result is
    // u 0.25, not 0.5.
    const double q0 = w0 * invW[0], q1 = w1 * invW[1], q2 = w2 * invW[2];
    const double sum = q0 + q1 + q2;
    if (!(sum > 0.0)) return;
    const Vector2 at(static_cast<float>((q0 * uv[0].x + q1 * uv[1].x + q2 * uv[2].x) / sum),
                     static_cast<float>((q0 * uv[0].y + q1 * uv[1].y + q2 * uv[2].y) / sum));
    d = z;
    Color c = Sample(sprite, at);
    // The sprite's alpha is ignored: the pixel replaces what was there and writes depth, as a
    // solid surface does.
    c.a = 1.0f;
    target_.Set(x, y, ToPixel(c));
  });
}

void Rasterizer::FillDepthTriangle(const std::array<ScreenPoint, 3>& p, RgbaImage::Pixel pixel) {
  const std::array<double, 3> xs{p[0].x, p[1].x, p[2].x}, ys{p[0].y, p[1].y, p[2].y};
  ForEachCovered(xs, ys, target_.width(), target_.height(), [&](int x, int y, double w0, double w1, double w2) {
    // z was already divided by w, so it is linear across the picture and the plain weights are
    // right for it.
    const float z = static_cast<float>(w0 * p[0].z + w1 * p[1].z + w2 * p[2].z);
    float& d = depth_[static_cast<std::size_t>(y) * static_cast<std::size_t>(target_.width()) + x];
    if (z < -1.0f || z >= d) return;
    d = z;
    target_.Set(x, y, pixel);
  });
}

void Rasterizer::DrawFlatTriangle(const std::array<FlatVertex, 3>& c, const Sprite* sprite) {
  // A null sprite, or one without pixels, leaves the corner colours alone; otherwise they tint the
  // sprite's pixels.
  const bool textured = sprite && !sprite->pixels().empty();
  const std::array<double, 3> xs{c[0].position.x, c[1].position.x, c[2].position.x};
  const std::array<double, 3> ys{c[0].position.y, c[1].position.y, c[2].position.y};
  ForEachCovered(xs, ys, target_.width(), target_.height(), [&](int x, int y, double d0, double d1, double d2) {
    const float w0 = static_cast<float>(d0), w1 = static_cast<float>(d1), w2 = static_cast<float>(d2);
    Color color = c[0].color * w0 + c[1].color * w1 + c[2].color * w2;
    if (textured) {
      const Vector2 uv(c[0].uv.x * w0 + c[1].uv.x * w1 + c[2].uv.x * w2, c[0].uv.y * w0 + c[1].uv.y * w1 + c[2].uv.y * w2);
      color = color * Sample(*sprite, uv);
    }
    target_.Blend(x, y, ToPixel(color));
  });
}

void Rasterizer::DrawFlatLine(Vector2 from, Vector2 to, const Color& color) {
  // Lines far longer than the picture come from frames far outside it.
  const double limit = 4.0 * (target_.width() + target_.height());
  const double dx = to.x - from.x, dy = to.y - from.y;
  // One step for each pixel along the longer axis leaves no gaps: (0,0) to (4,2) takes 4 steps and
  // paints 5 points.
  const double steps = std::ceil(std::max(std::abs(dx), std::abs(dy)));
  // Written as negated comparisons so that coordinates that are not numbers are refused as well.
  // The limit also keeps the loop short and the conversions to int in range.
  if (!(steps <= limit) || !(std::abs(from.x) <= limit) || !(std::abs(from.y) <= limit)) return;
  const RgbaImage::Pixel pixel = ToPixel(color);
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    // Two equal points give zero steps and paint a single pixel.
    const double t = steps > 0.0 ? i / steps : 0.0;
    target_.Blend(static_cast<int>(std::floor(from.x + dx * t)), static_cast<int>(std::floor(from.y + dy * t)), pixel);
  }
}

}  // namespace engine
