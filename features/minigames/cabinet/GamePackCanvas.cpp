/*
 * Maps elements of a pack's canvas to game-screen pixels and lists the graphics that count as
 * drawn. Neither call keeps state, so results follow the canvas as it stands at the call.
 */
#include "features/minigames/cabinet/GamePackCanvas.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

std::optional<engine::Rect> GamePackCanvas::PixelRect(const engine::Canvas& canvas,
                                                      const engine::RectTransform& element, int width, int height) {
  const auto* root = dynamic_cast<const engine::RectTransform*>(canvas.transform());
  if (!root) return std::nullopt;
  const engine::Rect area = root->rect();
  if (area.width <= 0.0f || area.height <= 0.0f) return std::nullopt;
  const engine::Rect r = element.rect();
  const std::array<engine::Vector3, 4> corners{engine::Vector3(r.xMin(), r.yMin(), 0), engine::Vector3(r.xMin(), r.yMax(), 0),
                                               engine::Vector3(r.xMax(), r.yMax(), 0), engine::Vector3(r.xMax(), r.yMin(), 0)};
  float minX = std::numeric_limits<float>::max(), minY = minX;
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  // Going through world space takes in the transforms between element and canvas. All four corners
  // are needed because a rotated element's extremes can lie at any of them; the result is the
  // upright box around them.
  for (const engine::Vector3& corner : corners) {
    const engine::Vector3 local = root->InverseTransformPoint(element.TransformPoint(corner));
    // On a canvas 256 wide with its left edge at -128, local x -80 gives 48 / 256 of the width:
    // pixel 48 on a 256-pixel screen, 96 on a 512-pixel one.
    const float x = (local.x - area.xMin()) / area.width * static_cast<float>(width);
    const float y = (local.y - area.yMin()) / area.height * static_cast<float>(height);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  return engine::Rect::MinMaxRect(minX, minY, maxX, maxY);
}

std::vector<engine::Graphic*> GamePackCanvas::Drawn(const engine::Canvas& canvas) {
  std::vector<engine::Graphic*> drawn;
  if (!canvas.sceneObject()->activeInHierarchy() || !canvas.enabled()) return drawn;
  for (engine::Graphic* g : canvas.sceneObject()->GetComponentsInChildren<engine::Graphic>(false)) {
    if (g->isActiveAndEnabled()) drawn.push_back(g);
  }
  return drawn;
}
