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

PlateDrawer::PlateDrawer(RgbaImage& target, GlyphFont* font, const Camera& camera)
    : target_(target), font_(font), camera_(camera),
      pixelHeight_(std::max(8, static_cast<int>(std::lround(target.height() * kShareOfHeight)))) {}

void PlateDrawer::Draw() {
  if (!font_ || !font_->loaded()) return;
  const float sx = static_cast<float>(target_.width()) / static_cast<float>(std::max(1, Screen::width()));
  const float sy = static_cast<float>(target_.height()) / static_cast<float>(std::max(1, Screen::height()));
  for (const TextBase* text : SceneManager::FindObjectsOfType<TextBase>()) {
    if (text->canvas() || !text->isActiveAndEnabled()) continue;
    const std::string line = text->GetParsedText();
    if (line.empty()) continue;
    const Vector3 screen = camera_.WorldToScreenPoint(text->transform()->position());
    if (screen.z <= 0.0f) continue;
    DrawLine(line, Vector2(screen.x * sx, static_cast<float>(target_.height()) - screen.y * sy), text->color());
  }
}

void PlateDrawer::DrawLine(std::string_view text, Vector2 at, const Color& color) {
  const std::u32string codes = Utf8::Decode(text);
  float width = 0.0f;
  for (char32_t cp : codes) {
    if (const GlyphFont::Glyph* g = font_->Get(cp, pixelHeight_)) width += g->advance;
  }
  float pen = at.x - width * 0.5f;
  for (char32_t cp : codes) pen += font_->Draw(target_, cp, pixelHeight_, pen, at.y, color);
}

}  // namespace engine
