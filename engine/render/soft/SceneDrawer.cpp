/*
 * Draws a simple view of the scene from its colliders and renderers. Draw first turns solid
 * colliders into shaded triangles, then adds what they do not stand for: pictures, lines and the
 * bounding boxes of other renderers. Shapes are gathered in world space in scratch_, which each
 * draw method clears before use, and pass through DrawTriangles, which shades and projects them.
 * Pictures go straight to the rasterizer, unlit. The rasterizer's depth test, not the drawing
 * order, settles what hides what.
 */
#include "engine/render/soft/SceneDrawer.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleShapedCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/soft/ColorHint.h"
#include "engine/render/soft/Rasterizer.h"

namespace engine {
namespace {

constexpr int kWaterLayer = 4;
const Color kGround(0.42f, 0.58f, 0.36f);
const Color kWater(0.25f, 0.45f, 0.8f);
const Color kSolid(0.62f, 0.62f, 0.66f);
const Color kBounds(0.8f, 0.72f, 0.5f);

Vector4 ToClip(const Matrix4x4& m, const Vector3& p) { return m * Vector4(p, 1.0f); }

}  // namespace

// Without a camera, or with clear flags other than a solid colour or a skybox, the result is
// black. The background's alpha is set to 1 so that the cleared picture is opaque.
Color SceneDrawer::ClearColorOf(const Camera* camera) {
  static const Color kSky(0.62f, 0.75f, 0.88f);
  if (!camera) return Color(0.0f, 0.0f, 0.0f);
  switch (camera->clearFlags()) {
    case CameraClearFlags::SolidColor: {
      Color c = camera->backgroundColor();
      c.a = 1.0f;
      return c;
    }
    case CameraClearFlags::Skybox:
      return kSky;
    default:
      return Color(0.0f, 0.0f, 0.0f);
  }
}

SceneDrawer::SceneDrawer(Rasterizer& raster, const Camera& camera)
    : raster_(raster), camera_(camera), viewProjection_(camera.viewProjectionMatrix()),
      eye_(camera.transform()->position()) {}

Color SceneDrawer::ColorOf(const SceneObject& object, const Color& fallback) {
  // A hint found here beats every fallback, including the water colour.
  const ColorHint* hint = object.GetComponentInParent<ColorHint>(true);
  return hint ? hint->color : fallback;
}

Color SceneDrawer::Shade(const Color& base, const ShapeTriangles::Triangle& t, const Vector3& eye) {
  Vector3 n = Vector3::Cross(t[1] - t[0], t[2] - t[0]).Normalized();
  // The normal is turned towards the eye, so a triangle is lit alike whichever way its corners
  // wind.
  if (Vector3::Dot(n, eye - t[0]) < 0.0f) n = n * -1.0f;
  static const Vector3 kLight = Vector3(0.35f, 1.0f, -0.45f).Normalized();
  // Light runs from 0.4 for faces turned away from the light to 1.0 for faces square to it, so no
  // side goes black.
  const float light = 0.4f + 0.6f * std::max(0.0f, Vector3::Dot(n, kLight));
  return {base.r * light, base.g * light, base.b * light, 1.0f};
}

bool SceneDrawer::HiddenByItsRenderers(const SceneObject& object) {
  const std::vector<Renderer*> renderers = object.GetComponents<Renderer>();
  // An object without renderers does not count as hidden, so a bare collider is still drawn. One
  // visible renderer among several is enough to show it.
  return !renderers.empty() &&
         std::none_of(renderers.begin(), renderers.end(), [](const Renderer* r) { return r->isVisible(); });
}

const Sprite* SceneDrawer::PictureOf(const Renderer& renderer) {
  const std::shared_ptr<Material> material = renderer.sharedMaterial();
  if (!material) return nullptr;
  // _BaseMap is tried before _MainTex. A texture that is no Sprite, or one without pixels, falls
  // through to the next name. The returned pointer owns nothing, so the texture has to outlive its
  // use.
  for (const char* property : {"_BaseMap", "_MainTex"}) {
    const auto* sprite = dynamic_cast<const Sprite*>(material->GetTexture(property));
    if (sprite && !sprite->pixels().empty()) return sprite;
  }
  return nullptr;
}

bool SceneDrawer::ShowsAPicture(const SceneObject& object) {
  const std::vector<Renderer*> renderers = object.GetComponents<Renderer>();
  // Uses the same PictureOf test as the renderer loop in Draw, so a collider skipped for its
  // picture gets that picture there.
  return std::any_of(renderers.begin(), renderers.end(),
                     [](const Renderer* r) { return r->isVisible() && PictureOf(*r) != nullptr; });
}

bool SceneDrawer::Shows(const SceneObject& object) const {
  const int layer = object.layer();
  // The range check must come before the shift, since shifting by a negative amount or by 32 and
  // more is undefined. Layer 4 tests the mask bit of value 16.
  return layer >= 0 && layer < 32 && (camera_.cullingMask() & (1u << layer)) != 0;
}

void SceneDrawer::Draw() {
  for (const Ref<Collider>& ref : Physics::Colliders()) {
    const Collider* collider = ref.Get();
    if (collider && !collider->isTrigger && collider->isActiveAndEnabled() && Shows(*collider->sceneObject()) &&
        !HiddenByItsRenderers(*collider->sceneObject()) && !ShowsAPicture(*collider->sceneObject())) {
      DrawCollider(*collider);
    }
  }
  for (const Renderer* renderer : SceneManager::FindObjectsOfType<Renderer>()) {
    const SceneObject& object = *renderer->sceneObject();
    if (!renderer->isVisible() || !Shows(object)) continue;
    // Checked before the collider test below, because the loop above left out the colliders of
    // objects that show a picture.
    if (const Sprite* picture = PictureOf(*renderer)) {
      DrawPicture(*renderer, *picture);
      continue;
    }
    // An object with a collider is the first loop's business, so its renderer adds neither a line
    // nor a box.
    if (object.GetComponent<Collider>()) continue;
    if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
      DrawLine(*line);
      continue;
    }
    // Bounds without any size have no box to show.
    if (renderer->localBounds().size().SqrMagnitude() <= 0.0f) continue;
    DrawBounds(*renderer);
  }
}

void SceneDrawer::DrawCollider(const Collider& collider) {
  // A collider that matches none of the casts below leaves this empty, and nothing is drawn for
  // it.
  scratch_.clear();
  Color fallback = kSolid;
  Vector3 a, b;
  float r = 0.0f;
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    ShapeTriangles::Box(box->WorldCenter(), box->WorldRotation(), box->WorldHalfExtents(), scratch_);
  } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    ShapeTriangles::Sphere(sphere->WorldCenter(), sphere->WorldRadius(), scratch_);
  } else if (const auto* capsule = dynamic_cast<const CapsuleShapedCollider*>(&collider)) {
    capsule->WorldSegment(a, b, r);
    ShapeTriangles::Capsule(a, b, r, scratch_);
  } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    // Mesh vertices are local and are moved into the world here; the other shapes are asked for
    // world values directly.
    const Matrix4x4& world = mesh->transform()->localToWorldMatrix();
    const std::vector<Vector3>& v = mesh->vertices();
    for (const auto& t : mesh->triangles()) {
      scratch_.push_back({world.MultiplyPoint3x4(v[static_cast<std::size_t>(t[0])]),
                          world.MultiplyPoint3x4(v[static_cast<std::size_t>(t[1])]),
                          world.MultiplyPoint3x4(v[static_cast<std::size_t>(t[2])])});
    }
    fallback = kGround;
  }
  // Placed after the shape is known, so that water replaces the mesh's ground colour too.
  if (collider.sceneObject()->layer() == kWaterLayer) fallback = kWater;
  DrawTriangles(scratch_, ColorOf(*collider.sceneObject(), fallback));
}

void SceneDrawer::DrawBounds(const Renderer& renderer) {
  scratch_.clear();
  const Bounds box = renderer.bounds();
  // The bounds are aligned to the world's axes, hence no rotation: a turned object shows as the
  // upright box around it.
  ShapeTriangles::Box(box.center, Quaternion::Identity(), box.extents, scratch_);
  const SceneObject& object = *renderer.sceneObject();
  DrawTriangles(scratch_, ColorOf(object, object.layer() == kWaterLayer ? kWater : kBounds));
}

void SceneDrawer::DrawPicture(const Renderer& renderer, const Sprite& picture) {
  const Bounds local = renderer.localBounds();
  // The picture lies on a flat rectangle across the local x and z of the bounds, at their middle
  // height; their thickness is not used.
  const Vector3 lo = local.center - local.extents, hi = local.center + local.extents;
  const Matrix4x4& world = renderer.transform()->localToWorldMatrix();
  auto corner = [&](float x, float z) { return ToClip(viewProjection_, world.MultiplyPoint3x4(Vector3(x, local.center.y, z))); };
  // The corners go round the rectangle, u growing with x and v with z. Both triangles share the
  // diagonal from a to c.
  const Vector4 a = corner(lo.x, lo.z), b = corner(hi.x, lo.z), c = corner(hi.x, hi.z), d = corner(lo.x, hi.z);
  raster_.DrawClipTriangle({a, b, c}, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}, picture);
  raster_.DrawClipTriangle({a, c, d}, {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1)}, picture);
}

// A ribbon along the points, lying flat (across the world's up), its
// width eased from the start width to the end width.
void SceneDrawer::DrawLine(const LineRenderer& line) {
  const std::vector<Vector3>& points = line.positions();
  if (points.size() < 2) return;
  const Matrix4x4& world = line.transform()->localToWorldMatrix();
  auto at = [&](std::size_t i) { return line.useWorldSpace ? points[i] : world.MultiplyPoint3x4(points[i]); };
  scratch_.clear();
  // At least 1, as fewer than two points returned above, so the width formula can divide by it.
  const float last = static_cast<float>(points.size() - 1);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector3 a = at(i), b = at(i + 1);
    const Vector3 along = b - a;
    // Points that coincide give no direction to lay the ribbon across. The segment is skipped, but
    // its index still counts in the widths of the others.
    if (along.SqrMagnitude() <= 1e-10f) continue;
    Vector3 side = Vector3::Cross(Vector3(0, 1, 0), along);
    // A vertical segment is parallel to the up axis and its cross product vanishes, so the x axis
    // is used instead.
    if (side.SqrMagnitude() <= 1e-10f) side = Vector3::Cross(Vector3(1, 0, 0), along);
    side = side.Normalized();
    // With three points, a start width of 2 and an end width of 0, the half widths are 1, 0.5 and
    // 0. Neighbouring segments share the value at their common point.
    auto half = [&](float t) { return 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * t / last); };
    const Vector3 sa = side * half(static_cast<float>(i)), sb = side * half(static_cast<float>(i + 1));
    scratch_.push_back({a - sa, a + sa, b + sb});
    scratch_.push_back({a - sa, b + sb, b - sb});
  }
  // One colour serves the whole ribbon: the start colour, unless a hint replaces it.
  DrawTriangles(scratch_, ColorOf(*line.sceneObject(), line.startColor));
}

void SceneDrawer::DrawTriangles(const std::vector<ShapeTriangles::Triangle>& triangles, const Color& base) {
  for (const ShapeTriangles::Triangle& t : triangles) {
    // Shading takes the world-space corners, because normals and the direction to the eye would be
    // distorted after projection.
    raster_.DrawClipTriangle({ToClip(viewProjection_, t[0]), ToClip(viewProjection_, t[1]), ToClip(viewProjection_, t[2])},
                             Shade(base, t, eye_));
  }
}

}  // namespace engine
