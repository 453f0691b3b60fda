/*
 * Collects the world texts that a camera shows and writes each as one line into the picture.
 * Plates does the choosing and the projection without needing a font or a target, so it can be
 * called by itself; Draw feeds its result to DrawLine. No depth is tested, so a plate shows even
 * when something stands in front of its object.
 */
#include "engine/render/soft/PlateDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/render/soft/RgbaImage.h"
#include "engine/ui/TextBase.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// A plate's line: 18 pixels of a 1080-pixel-high picture.
constexpr float kShareOfHeight = 18.0f / 1080.0f;

}  // namespace

// The line height follows the picture but stops at 8 pixels: a height of 1080 gives 18, while 360
// would give 6 and is raised to 8.
PlateDrawer::PlateDrawer(RgbaImage& target, GlyphFont* font, const Camera& camera)
    : target_(target), font_(font), camera_(camera),
      pixelHeight_(std::max(8, static_cast<int>(std::lround(target.height() * kShareOfHeight)))) {}

void PlateDrawer::Draw() {
  if (!font_ || !font_->loaded()) return;
  for (const Plate& plate : Plates(camera_, target_.width(), target_.height())) {
    DrawLine(plate.line, plate.at, plate.text->color());
  }
}

std::vector<PlateDrawer::Plate> PlateDrawer::Plates(const Camera& camera, int width, int height) {
  const float sx = static_cast<float>(width) / static_cast<float>(std::max(1, Screen::width()));
  const float sy = static_cast<float>(height) / static_cast<float>(std::max(1, Screen::height()));
  std::vector<Plate> plates;
  for (const TextBase* text : SceneManager::FindObjectsOfType<TextBase>()) {
    // Text on a canvas is left out, since only text hung in the world counts as a plate.
    if (text->canvas() || !text->isActiveAndEnabled()) continue;
    std::string line = text->GetParsedText();
    if (line.empty()) continue;
    const Vector3 screen = camera.WorldToScreenPoint(text->transform()->position());
    // A depth of zero or less lies at or behind the camera, where the projected x and y mean
    // nothing.
    if (screen.z <= 0.0f) continue;
    // Screen y runs up from the bottom and picture rows run down, hence the subtraction: at scale
    // 1 in a 1080-high picture, y 1000 becomes row 80.
    plates.push_back({text, std::move(line), Vector2(screen.x * sx, static_cast<float>(height) - screen.y * sy)});
  }
  return plates;
}

void PlateDrawer::DrawLine(std::string_view text, Vector2 at, const Color& color) {
  const std::u32string codes = Utf8::Decode(text);
  float width = 0.0f;
  for (char32_t cp : codes) {
    if (const GlyphFont::Glyph* g = font_->Get(cp, pixelHeight_)) width += g->advance;
  }
  // Only x is centred; at.y is the baseline the glyphs stand on.
  float pen = at.x - width * 0.5f;
  for (char32_t cp : codes) pen += font_->Draw(target_, cp, pixelHeight_, pen, at.y, color);
}

}  // namespace engine
