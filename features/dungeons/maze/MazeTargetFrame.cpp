/*
 * Builds the target display from UiParts pieces and fills its HP gauge. The thumbnail and HP gauge
 * hang under the frame, while the button hangs directly under the root with the cover and timer
 * inside it. Hiding the frame therefore leaves the button shown, and hiding the cover takes the
 * timer with it.
 */
#include "features/dungeons/maze/MazeTargetFrame.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {

engine::Image* Gauge(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Color color) {
  engine::Image* image = UiParts::Panel(parent, name, size, {0, 0}, UITheme::kNavyPanel);
  // The fill amount that ShowHp sets acts on a Filled image.
  image->SetType(engine::Image::Type::Filled);
  image->SetColor(color);
  return image;
}

}  // namespace

MazeTargetFrame MazeTargetFrame::Build(engine::Transform* root, engine::Color hpColor) {
  MazeTargetFrame parts;
  parts.targetFrame = UiParts::Rect(root, "targetFrame", {200, 40}, {0, 40});
  engine::Transform* frame = parts.targetFrame->transform();
  parts.thumbnail = UiParts::Panel(frame, "imageTargetThumbnail", {40, 40}, {-80, 0}, UITheme::kNavyPanel);
  parts.hp = Gauge(frame, "imageTargetHp", {190, 12}, hpColor);
  parts.button = UiParts::Button(root, "buttonFocusTarget", {120, 60}, {0, -20}, UITheme::kNavyPanel);
  parts.coolCover = UiParts::Rect(parts.button->transform(), "coolCover", {120, 60}, {0, 0});
  parts.timer = Gauge(parts.coolCover->transform(), "imageFocusTimer", {120, 60}, engine::Color(0, 0, 0, 0.5f));
  return parts;
}

void MazeTargetFrame::ShowHp(engine::Image* gauge, std::int64_t curHp, std::int64_t maxHp) {
  if (!gauge) return;
  // Both values become floats before the division, since whole numbers would drop the fraction: 30
  // of 120 gives 0.25.
  gauge->SetFillAmount(maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.0f);
}
