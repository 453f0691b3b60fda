/*
 * Lists what the UI shows on a picture and turns that list into JSON and back. Of walks the
 * graphics in drawing order, drops those that would leave no mark, asks a CanvasDrawer where each
 * frame falls, and then adds the world texts the view camera sees. ToJson writes some members only
 * for the kinds that use them, and FromJson fills the gaps with defaults, so the two must change
 * together.
 */
#include "engine/render/soft/ScreenLayout.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/io/Json.h"
#include "engine/render/soft/CanvasDrawer.h"
#include "engine/render/soft/PlateDrawer.h"
#include "engine/render/soft/SoftRenderer.h"
#include "engine/render/soft/Rasterizer.h"
#include "engine/render/soft/RgbaImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"

namespace engine {
namespace {

// Layout arithmetic leaves fractions of a pixel.
constexpr float kSlack = 1.0f;

// Builds the path from the object upwards, putting each parent's name in front. The walk stops at
// the root canvas, whose name is added last, so objects above it do not appear. Without a canvas
// it runs to the top of the hierarchy.
std::string PathOf(const Graphic& graphic) {
  const Canvas* canvas = graphic.canvas();
  const Transform* root = canvas ? canvas->rootCanvas()->transform() : nullptr;
  std::string path = graphic.sceneObject()->name();
  for (const Transform* t = graphic.transform()->parent(); t && t != root; t = t->parent()) {
    path = t->sceneObject()->name() + "/" + path;
  }
  if (root) path = root->sceneObject()->name() + "/" + path;
  return path;
}

// The generator's extents are in pixels and the box in canvas units, hence the division. With 2
// pixels per unit, a line ending at 42 becomes 21 and still fits a box ending at 20, thanks to the
// slack. A text without a rect or without lines counts as fitting.
bool TextFits(const TextBase& text) {
  const RectTransform* rect = text.rectTransform();
  if (!rect) return true;
  const TextGenerator& layout = text.cachedTextGenerator();
  if (layout.lineCount() == 0) return true;
  const Rect box = rect->rect();
  const float scale = text.pixelsPerUnit() > 0.0f ? text.pixelsPerUnit() : 1.0f;
  const Rect lines = layout.rectExtents();
  return lines.xMin() / scale >= box.xMin() - kSlack && lines.xMax() / scale <= box.xMax() + kSlack &&
         lines.yMin() / scale >= box.yMin() - kSlack && lines.yMax() / scale <= box.yMax() + kSlack;
}

}  // namespace

std::vector<ScreenLayout::Item> ScreenLayout::Of(int width, int height) {
  // Nothing is drawn here: the blank picture gives the drawer its size, and no font is passed
  // because only frames are asked for.
  RgbaImage picture(width, height);
  Rasterizer raster(picture);
  const CanvasDrawer drawer(raster, picture, nullptr);
  std::vector<Item> items;
  for (const Graphic* g : CanvasDrawer::DrawOrder()) {
    // What draws nothing (no canvas, faded out, a clear colour) is left out.
    if (!g->canvas() || CanvasDrawer::TintOf(*g).a * g->color().a <= 0.0f) continue;
    const std::optional<Rect> box = drawer.PictureRect(*g);
    if (!box) continue;
    Item item;
    item.path = PathOf(*g);
    item.box = *box;
    if (const auto* text = dynamic_cast<const TextBase*>(g)) {
      item.kind = "text";
      item.text = text->text();
      item.textFits = TextFits(*text);
    } else if (const auto* image = dynamic_cast<const Image*>(g)) {
      item.kind = "image";
      if (const Sprite* sprite = image->activeSprite()) {
        item.sprite = sprite->name();
        // Kept apart from the name, since a sprite can be set and named yet hold no pixels.
        item.spritePixels = !sprite->pixels().empty();
      }
    } else {
      item.kind = "graphic";
    }
    items.push_back(std::move(item));
  }
  // The same choice of camera as Render makes, so plates match the picture. Without a camera the
  // list ends with the UI.
  if (const Camera* camera = SoftRenderer::ViewCamera()) {
    for (PlateDrawer::Plate& plate : PlateDrawer::Plates(*camera, width, height)) {
      Item item;
      item.path = PathOf(*plate.text);
      item.kind = "plate";
      item.box = Rect(plate.at.x, plate.at.y, 0.0f, 0.0f);
      item.text = std::move(plate.line);
      items.push_back(std::move(item));
    }
  }
  return items;
}

std::string ScreenLayout::ToJson(const std::vector<Item>& items) {
  nlohmann::json out = nlohmann::json::array();
  for (const Item& i : items) {
    nlohmann::json o = {{"path", i.path}, {"kind", i.kind}, {"x", i.box.x}, {"y", i.box.y},
                        {"w", i.box.width},  {"h", i.box.height}};
    if (i.kind == "plate") o["text"] = i.text;
    if (i.kind == "text") {
      o["text"] = i.text;
      o["fits"] = i.textFits;
    }
    if (i.kind == "image") {
      o["sprite"] = i.sprite;
      o["pixels"] = i.spritePixels;
    }
    out.push_back(std::move(o));
  }
  return out.dump(1);
}

std::vector<ScreenLayout::Item> ScreenLayout::FromJson(const std::string& json) {
  std::vector<Item> items;
  nlohmann::json doc;
  if (!Json::Parse(json, doc) || !doc.is_array()) return {};
  try {
    for (const nlohmann::json& o : doc) {
      // One bad element refuses the whole document, including the items already read.
      if (!o.is_object()) return {};
      Item i;
      // value() gives the default for a missing member but throws for one of the wrong type, so
      // {"path": 7} ends in the catch below.
      i.path = o.value("path", std::string());
      i.kind = o.value("kind", std::string());
      i.box = Rect(o.value("x", 0.0f), o.value("y", 0.0f), o.value("w", 0.0f), o.value("h", 0.0f));
      i.text = o.value("text", std::string());
      // True matches the default in Item, so images and plates, written without this member, read
      // back unchanged.
      i.textFits = o.value("fits", true);
      i.sprite = o.value("sprite", std::string());
      i.spritePixels = o.value("pixels", false);
      items.push_back(std::move(i));
    }
  } catch (const nlohmann::json::exception&) {
    return {};  // a member of the wrong type
  }
  return items;
}

}  // namespace engine
