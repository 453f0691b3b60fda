/*
 * Turns the UI's graphics into picture pixels. Draw walks the list DrawOrder builds, and
 * DrawGraphic sends each graphic down one of three paths: text, a camera's picture or its mesh.
 * All three place their points through ToPicture, which gives none for a point that cannot be
 * shown. Triangles and edges go through raster_ while glyphs and camera pictures are blended into
 * target_ directly, so both have to stand for the same picture.
 */
#include "engine/render/soft/CanvasDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/render/soft/Rasterizer.h"
#include "engine/render/soft/RgbaImage.h"
#include "engine/render/soft/SceneDrawer.h"

namespace engine {
namespace {

// Image frames get an edge this much darker than their colour, so that
// frames side by side (or sprites without pixels) stay apart.
constexpr float kFrameShade = 0.55f;

// The enabled camera that draws into `texture`; none for no texture.
const Camera* CameraDrawingInto(const Object* texture) {
  // Without this check a null texture would match the first camera that has no target texture.
  if (!texture) return nullptr;
  for (const Camera* camera : Camera::allCameras()) {
    if (camera && camera->targetTexture() == texture) return camera;
  }
  return nullptr;
}

// Goes depth first with the parent ahead of its children, so children are painted over it. An
// inactive object ends the walk for everything under it, while a graphic that is not drawn is
// skipped alone and its children are still visited.
void CollectGraphics(const Transform& at, std::vector<Graphic*>& out) {
  if (!at.sceneObject()->activeInHierarchy()) return;
  for (Graphic* g : at.GetComponents<Graphic>()) {
    if (g->IsDrawn()) out.push_back(g);
  }
  for (int i = 0; i < at.childCount(); ++i) CollectGraphics(*at.GetChild(i), out);
}

int SortingOf(const Graphic& g) {
  const Canvas* c = g.canvas();
  return c ? c->effectiveSortingOrder() : 0;
}

}  // namespace

CanvasDrawer::CanvasDrawer(Rasterizer& raster, RgbaImage& target, GlyphFont* font)
    : raster_(raster), target_(target), font_(font) {
  // Screen pixels to picture pixels: a 1920 wide screen on a 960 wide picture gives 0.5. The
  // scales are taken once, so a later change of screen size needs a new drawer.
  scaleX_ = static_cast<float>(target.width()) / static_cast<float>(std::max(1, Screen::width()));
  scaleY_ = static_cast<float>(target.height()) / static_cast<float>(std::max(1, Screen::height()));
}

std::vector<Graphic*> CanvasDrawer::DrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : SceneManager::FindObjectsOfType<Canvas>()) {
    // A canvas its camera draws into a texture never reaches the screen.
    const Camera* camera = c->isScreenSpaceOverlay() ? nullptr : c->worldCamera();
    // Only root canvases start a walk. Nested ones are reached through their root's tree, and
    // starting from them too would list their graphics twice.
    if (c->isRootCanvas() && c->IsDrawn() && !(camera && camera->targetTexture())) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  std::vector<Graphic*> graphics;
  for (const Canvas* root : roots) CollectGraphics(*root->transform(), graphics);
  // Sorted again by each graphic's own canvas, which may be a nested one with another order than
  // its root. The sort has to be stable: equal orders keep the root and hierarchy order built
  // above.
  std::stable_sort(graphics.begin(), graphics.end(),
                   [](const Graphic* a, const Graphic* b) { return SortingOf(*a) < SortingOf(*b); });
  return graphics;
}

void CanvasDrawer::Draw() {
  for (const Graphic* g : DrawOrder()) DrawGraphic(*g);
}

std::optional<Vector2> CanvasDrawer::ToPicture(const Canvas& root, const Graphic& graphic, const Vector3& local) const {
  Vector3 screen = graphic.transform()->TransformPoint(local);
  if (!root.isScreenSpaceOverlay()) {
    // A canvas that names no camera is seen through the main one; with neither, nothing on it can
    // be placed.
    const Camera* camera = root.worldCamera() ? root.worldCamera() : Camera::main();
    if (!camera) return std::nullopt;
    screen = camera->WorldToScreenPoint(screen);
    if (screen.z <= 0.0f) return std::nullopt;
  }
  // Screen y grows upward and picture rows grow downward, hence the flip: with a height of 600 and
  // scaleY_ 0.5, a screen y of 200 lands on row 500.
  return Vector2(screen.x * scaleX_, static_cast<float>(target_.height()) - screen.y * scaleY_);
}

Color CanvasDrawer::TintOf(const Graphic& graphic) {
  // graphic.color() is not part of the tint. DrawFrame and DrawCameraPicture multiply it in
  // themselves, while DrawMesh and DrawText use the vertex colours.
  Color tint = graphic.rendererColor();
  tint.a *= CanvasGroup::EffectiveAlpha(graphic.sceneObject());
  return tint;
}

void CanvasDrawer::DrawGraphic(const Graphic& graphic) {
  const Canvas* canvas = graphic.canvas();
  if (!canvas) return;
  const Color tint = TintOf(graphic);
  if (tint.a <= 0.0f) return;
  const Canvas& root = *canvas->rootCanvas();
  if (const auto* text = dynamic_cast<const TextBase*>(&graphic)) return DrawText(root, *text, tint);
  // A raw image takes the camera path only when a camera draws into its texture; otherwise it
  // falls through to its mesh.
  if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
    if (const Camera* camera = CameraDrawingInto(raw->texture())) return DrawCameraPicture(graphic, *camera, tint);
  }
  DrawMesh(root, graphic, tint);
}

void CanvasDrawer::DrawMesh(const Canvas& root, const Graphic& graphic, const Color& tint) {
  const auto* image = dynamic_cast<const Image*>(&graphic);
  const Sprite* sprite = image ? image->activeSprite() : nullptr;
  const VertexHelper& mesh = graphic.mesh();
  const std::vector<int>& index = mesh.indices();
  const std::vector<UIVertex>& verts = mesh.vertices();
  // Counting with i + 2 ignores one or two leftover indices and stays right for an empty list,
  // where size() - 2 would wrap round.
  for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
    std::array<Rasterizer::FlatVertex, 3> corners;
    bool shown = true;
    for (std::size_t k = 0; k < 3 && shown; ++k) {
      const int at = index[i + k];
      // An index outside the vertices drops its whole triangle, as does a corner ToPicture cannot
      // place; triangles are not clipped at the camera.
      if (at < 0 || static_cast<std::size_t>(at) >= verts.size()) {
        shown = false;
        break;
      }
      const UIVertex& v = verts[static_cast<std::size_t>(at)];
      const std::optional<Vector2> p = ToPicture(root, graphic, v.position);
      shown = p.has_value();
      if (shown) corners[k] = {*p, v.color * tint, v.uv0};
    }
    if (shown) raster_.DrawFlatTriangle(corners, sprite);
  }
  // Comes after the triangles so that the edge lies on top of them.
  if (image) DrawFrame(root, graphic, tint);
}

void CanvasDrawer::DrawFrame(const Canvas& root, const Graphic& graphic, const Color& tint) {
  const RectTransform* rect = graphic.rectTransform();
  if (!rect) return;
  const Rect r = rect->rect();
  // The corners run round the rect, so each line below joins two neighbours and (i + 1) % 4 closes
  // the loop.
  const std::array<Vector3, 4> local{Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
                                     Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
  std::array<Vector2, 4> corner;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::optional<Vector2> p = ToPicture(root, graphic, local[i]);
    if (!p) return;
    corner[i] = *p;
  }
  const Color c = graphic.color() * tint;
  // A channel of 0.8 darkens to 0.44; alpha is kept, so the edge fades together with its image.
  const Color edge(c.r * kFrameShade, c.g * kFrameShade, c.b * kFrameShade, c.a);
  for (std::size_t i = 0; i < 4; ++i) raster_.DrawFlatLine(corner[i], corner[(i + 1) % 4], edge);
}

// The camera's own picture at the size the graphic takes on the screen,
// over its clear colour (transparent for a camera that clears none), mixed
// onto the screen by the graphic's colour.
void CanvasDrawer::DrawCameraPicture(const Graphic& graphic, const Camera& camera, const Color& tint) {
  const std::optional<Rect> at = PictureRect(graphic);
  // The negated comparisons turn away a NaN size as well.
  if (!at || !(at->width >= 1.0f) || !(at->height >= 1.0f)) return;
  // The whole view is allocated and drawn even where it hangs off the target, so its size is
  // bounded: on an 800 wide target, anything wider than 3200 is skipped.
  if (at->width > 4.0f * target_.width() || at->height > 4.0f * target_.height()) return;
  const int left = static_cast<int>(std::floor(at->x)), top = static_cast<int>(std::floor(at->y));
  const CameraClearFlags flags = camera.clearFlags();
  const bool clears = flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
  RgbaImage view(static_cast<int>(std::ceil(at->width)), static_cast<int>(std::ceil(at->height)),
                 clears ? Rasterizer::ToPixel(SceneDrawer::ClearColorOf(&camera)) : RgbaImage::Pixel{});
  Rasterizer raster(view);
  // The scene is finished in `view` first, so the shade below fades it as one picture and not
  // object by object.
  SceneDrawer(raster, camera).Draw();
  const Color shade = graphic.color() * tint;
  for (int y = 0; y < view.height(); ++y) {
    for (int x = 0; x < view.width(); ++x) {
      const RgbaImage::Pixel p = view.At(x, y);
      // Bytes become 0 to 1 before shading: an opaque view pixel under a shade alpha of 0.5 is
      // blended at half strength.
      const Color c(p.r / 255.0f * shade.r, p.g / 255.0f * shade.g, p.b / 255.0f * shade.b, p.a / 255.0f * shade.a);
      target_.Blend(left + x, top + y, Rasterizer::ToPixel(c));
    }
  }
}

std::optional<Rect> CanvasDrawer::PictureRect(const Graphic& graphic) const {
  const Canvas* canvas = graphic.canvas();
  const RectTransform* rect = graphic.rectTransform();
  if (!canvas || !rect) return std::nullopt;
  const Rect r = rect->rect();
  // The bounds start inside out so that the first corner replaces them. Taking min and max also
  // copes with the flipped y, where the rect's yMax gives the top.
  float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
  for (const Vector3& corner : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMax(), r.yMax(), 0)}) {
    const std::optional<Vector2> p = ToPicture(*canvas->rootCanvas(), graphic, corner);
    if (!p) return std::nullopt;
    left = std::min(left, p->x);
    right = std::max(right, p->x);
    top = std::min(top, p->y);
    bottom = std::max(bottom, p->y);
  }
  return Rect(left, top, right - left, bottom - top);
}

// A laid-out line of text is drawn with the font's own advances, within the
// cells the layout gave it (no wider than the box of a wrapping text):
// placed by the text's alignment, and narrowed (glyphs made smaller) when
// the font's line is wider than that.
void CanvasDrawer::DrawText(const Canvas& root, const TextBase& text, const Color& tint) {
  // Without a readable font only the text is left out; the other graphics are still drawn.
  if (!font_ || !font_->loaded()) return;
  const std::vector<TextGenerator::Glyph>& glyphs = text.cachedTextGenerator().glyphs();
  const std::vector<UIVertex>& verts = text.mesh().vertices();
  if (glyphs.empty()) return;
  const float align = HorizontalFraction(text.alignment());
  // Mesh effects (shadows, outlines) add whole copies of the glyph quads;
  // each copy is drawn line by line.
  const std::size_t quads = verts.size() / 4;
  // Quad n of a copy belongs to glyph n. With 5 glyphs and 15 quads, the copies start at quads 0,
  // 5 and 10, and the last is painted on top.
  for (std::size_t copy = 0; copy * glyphs.size() < quads; ++copy) {
    std::size_t begin = 0;
    while (begin < glyphs.size()) {
      std::size_t end = begin;
      while (end < glyphs.size() && glyphs[end].line == glyphs[begin].line) ++end;
      // The end is cut to the quads that exist: with 5 glyphs and 12 quads the third copy has 2
      // left, so its first line stops at 2. The loop condition keeps this subtraction above zero.
      DrawLine(root, text, copy * glyphs.size(), begin, std::min(end, quads - copy * glyphs.size()), align, tint);
      begin = end;
    }
  }
}

void CanvasDrawer::DrawLine(const Canvas& root, const TextBase& text, std::size_t firstQuad, std::size_t begin,
                            std::size_t end, float align, const Color& tint) {
  const std::vector<TextGenerator::Glyph>& glyphs = text.cachedTextGenerator().glyphs();
  const std::vector<UIVertex>& verts = text.mesh().vertices();
  struct Cell {
    char32_t cp;
    float top, bottom;
    Color color;
  };
  std::vector<Cell> cells;
  float left = 1e30f, right = -1e30f;
  for (std::size_t i = begin; i < end; ++i) {
    // Markup and control characters are not drawn but still own a quad, so `i` must keep counting
    // over them.
    if (glyphs[i].markup || glyphs[i].cp < 0x20) continue;
    const std::size_t q = firstQuad + i;
    float l = 1e30f, r = -1e30f, t = 1e30f, b = -1e30f;
    for (std::size_t k = 0; k < 4; ++k) {
      const std::optional<Vector2> p = ToPicture(root, text, verts[q * 4 + k].position);
      // One corner that cannot be placed drops the whole line.
      if (!p) return;
      l = std::min(l, p->x);
      r = std::max(r, p->x);
      t = std::min(t, p->y);
      b = std::max(b, p->y);
    }
    left = std::min(left, l);
    right = std::max(right, r);
    // The quad's first vertex colours the whole glyph.
    cells.push_back({glyphs[i].cp, t, b, verts[q * 4].color * tint});
  }
  if (cells.empty()) return;
  // A wrapping text keeps to its box: a word wider than the box is drawn
  // narrowed into it.
  if (text.horizontalOverflow() == HorizontalWrapMode::Wrap) {
    if (const std::optional<Rect> box = PictureRect(text); box && box->width > 0.0f) {
      // With a box from 100 to 300, a line from 90 to 340 becomes 100 to 300. The outer max keeps
      // `right` from falling below `left` when the line starts beyond the box.
      left = std::max(left, box->x);
      right = std::max(left, std::min(right, box->xMax()));
    }
  }
  float natural = 0.0f;
  for (const Cell& c : cells) {
    // Measured at the full cell height, before any narrowing.
    const GlyphFont::Glyph* g = font_->Get(c.cp, static_cast<int>(std::lround(c.bottom - c.top)));
    if (g) natural += g->advance;
  }
  const float room = right - left;
  const float scale = natural > room && natural > 0.0f ? room / natural : 1.0f;
  // The unused room is shared out by `align`: 200 of room, 120 of text and 0.5 start the pen 40
  // in. A narrowed line leaves none.
  float pen = left + (room - natural * scale) * align;
  for (const Cell& c : cells) {
    const float cellHeight = c.bottom - c.top;
    // Advances shrink with the glyph height, which is what makes the line narrower.
    const int height = static_cast<int>(std::lround(cellHeight * scale));
    if (height < 1) continue;
    // Smaller glyphs keep the line's baseline.
    const float baseline = c.top + font_->Ascent(static_cast<int>(std::lround(cellHeight)));
    pen += font_->Draw(target_, c.cp, height, pen, baseline, c.color);
  }
}

}  // namespace engine
