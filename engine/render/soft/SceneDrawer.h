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
class Sprite;

// Draws the world as one camera sees it: every collider the physics world
// holds (triggers aside, and those whose object's renderers are all
// switched off) as its shape, lines as flat ribbons, and the bounds of
// other renderers on objects without a collider as boxes, on the layers
// the camera shows.
// A renderer whose material shows a sprite with pixels (its "_BaseMap" or
// "_MainTex", a screen showing a picture) is drawn instead as that picture
// on the x-z face of its local bounds (u along x, v along z), and its
// object's colliders are not drawn.
// Faces are flat-shaded by their normal. Colours: an object's ColorHint
// (or its nearest ancestor's); else walkable meshes green, water blue,
// other colliders grey and bounds sand.
class SceneDrawer {
 public:
  SceneDrawer(Rasterizer& raster, const Camera& camera);

  void Draw();

  // What a camera clears its picture to: its solid colour (opaque), the
  // sky's colour for a skybox, black otherwise or without a camera.
  static Color ClearColorOf(const Camera* camera);
  static Color ColorOf(const SceneObject& object, const Color& fallback);
  // The object has renderers and none of them is visible.
  static bool HiddenByItsRenderers(const SceneObject& object);
  // The sprite with pixels the renderer's first material shows; null when
  // it shows none.
  static const Sprite* PictureOf(const Renderer& renderer);
  // The face's colour lit by a fixed light from above, whichever side of
  // the face the eye sees.
  static Color Shade(const Color& base, const ShapeTriangles::Triangle& t, const Vector3& eye);

 private:
  bool Shows(const SceneObject& object) const;
  void DrawCollider(const Collider& collider);
  void DrawBounds(const Renderer& renderer);
  void DrawPicture(const Renderer& renderer, const Sprite& picture);
  static bool ShowsAPicture(const SceneObject& object);
  void DrawLine(const LineRenderer& line);
  void DrawTriangles(const std::vector<ShapeTriangles::Triangle>& triangles, const Color& base);

  Rasterizer& raster_;
  const Camera& camera_;
  Matrix4x4 viewProjection_;
  Vector3 eye_;
  std::vector<ShapeTriangles::Triangle> scratch_;
};

}  // namespace engine
