#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/soft/ShapeTriangles.h"

namespace engine {

class Camera;
class Collider;
class LineRenderer;
class Rasterizer;
class Renderer;
class SceneObject;

// Draws the world as one camera sees it: every collider the physics world
// holds (triggers aside, and those whose object's renderers are all
// switched off) as its shape, lines as flat ribbons, and the bounds of
// other renderers on objects without a collider as boxes, on the layers
// the camera shows.
// Faces are flat-shaded by their normal. Colours: an object's ColorHint
// (or its nearest ancestor's); else walkable meshes green, water blue,
// other colliders grey and bounds sand.
class SceneDrawer {
 public:
  SceneDrawer(Rasterizer& raster, const Camera& camera);

  void Draw();

  static Color ColorOf(const SceneObject& object, const Color& fallback);
  // The object has renderers and none of them is visible.
  static bool HiddenByItsRenderers(const SceneObject& object);
  // The face's colour lit by a fixed light from above, whichever side of
  // the face the eye sees.
  static Color Shade(const Color& base, const ShapeTriangles::Triangle& t, const Vector3& eye);

 private:
  bool Shows(const SceneObject& object) const;
  void DrawCollider(const Collider& collider);
  void DrawBounds(const Renderer& renderer);
  void DrawLine(const LineRenderer& line);
  void DrawTriangles(const std::vector<ShapeTriangles::Triangle>& triangles, const Color& base);

  Rasterizer& raster_;
  const Camera& camera_;
  Matrix4x4 viewProjection_;
  Vector3 eye_;
  std::vector<ShapeTriangles::Triangle> scratch_;
};

}  // namespace engine
