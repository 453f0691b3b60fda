/*
 * Builds the small map's panel in code, then moves, recolours and shows its icons as callers push
 * positions and colours. BuildTemplate fills the view's lists and the setters reach the icons by
 * index through them, so a list's order is what ties an occupation point to its icon. Positions
 * are scaled by _fixRatio on the way in, and an index without an icon leaves the panel unchanged.
 */
#include "features/pvp/alliance/UIHUDAllianceBattleWorldmap.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kEffectHideSeconds = 3.0f;

engine::Color Yellow() { return engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f); }

}  // namespace

void UIHUDAllianceBattleWorldmap::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive until the icons exist and the view's references point at them; the
  // state it came with is put back at the end.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({240, 240});
  auto* view = root.AddComponent<UIHUDAllianceBattleWorldmap>();
  engine::Image* map = UiParts::Panel(root.transform(), "map", {240, 240}, {0, 0}, UITheme::VioletPanel(0.5f));
  engine::Transform* body = map->sceneObject()->transform();
  for (int i = 0; i < kOcupancyIconCount; ++i) {
    const std::string name = "ocupancyIcon" + std::to_string(i);
    engine::Image* icon = UiParts::Panel(body, name.c_str(), {16, 16}, {0, 0}, UITheme::VioletPanel(1.0f));
    icon->SetColor(Yellow());
    view->_ocupancyIcons.emplace_back(icon);
    engine::SceneObject* fx = UiParts::Rect(icon->sceneObject()->transform(), "fx", {24, 24}, {0, 0});
    fx->SetActive(false);
    // Icon and effect are appended in the same pass, so one index finds both.
    view->_ocupancyIconFXs.emplace_back(fx);
  }
  for (int i = 0; i < kMyTeamIconCount; ++i) {
    const std::string name = "myTeamIcon" + std::to_string(i);
    engine::Image* icon = UiParts::Panel(body, name.c_str(), {10, 10}, {0, 0}, UITheme::VioletPanel(1.0f));
    icon->SetColor(engine::Color(0.4f, 0.9f, 0.4f, 1));
    icon->sceneObject()->SetActive(false);
    view->_myTeamIcons.emplace_back(icon->sceneObject());
  }
  engine::Image* arrow = UiParts::Panel(body, "_myIcon", {12, 18}, {0, 0}, UITheme::VioletPanel(1.0f));
  arrow->SetColor(engine::Color(0, 1, 0, 1));
  view->_myIcon = arrow->sceneObject()->transform();
  root.SetActive(wasActive);
}

void UIHUDAllianceBattleWorldmap::Start() { transform()->SetAsFirstSibling(); }

engine::Image* UIHUDAllianceBattleWorldmap::OcupancyIcon(int index) const {
  if (index < 0 || index >= OcupancyIconCount()) return nullptr;
  return _ocupancyIcons[static_cast<std::size_t>(index)].Get();
}

void UIHUDAllianceBattleWorldmap::SetOcupancyIconColor(int index, float r, float g, float b, float a) {
  engine::Image* icon = OcupancyIcon(index);
  if (!icon) {
    // Only an index past the end is logged: with eight icons, 8 warns, while -1 or an emptied
    // reference returns silently.
    if (index >= OcupancyIconCount()) engine::Log::Warning("alliance", "no map icon for occupation point {}", index);
    return;
  }
  const engine::Color& c = icon->color();
  // The squared distance between the shown and the wanted colour stands in for equality, which
  // float rounding could upset. A step of 0.001 in one channel gives 0.000001 and counts as a
  // change; a step of 0.000001 gives 1e-12 and is dropped. The icon itself holds the last colour,
  // so a free point set to the template's yellow plays no effect.
  const float d = (c.r - r) * (c.r - r) + (c.g - g) * (c.g - g) + (c.b - b) * (c.b - b) + (c.a - a) * (c.a - a);
  if (d < 1e-10f) return;
  icon->SetColor(engine::Color(r, g, b, a));
  // A template with fewer effects than icons colours the icon without one.
  if (static_cast<std::size_t>(index) >= _ocupancyIconFXs.size()) return;
  if (engine::SceneObject* fx = _ocupancyIconFXs[static_cast<std::size_t>(index)].Get())
    MirelUtil::ShowParticlePlay(fx->transform(), kEffectHideSeconds, false);
}

void UIHUDAllianceBattleWorldmap::SetOcupancyIconPos(int index, float x, float y) {
  if (engine::Image* icon = OcupancyIcon(index))
    icon->sceneObject()->transform()->SetLocalPosition({x * _fixRatio, y * _fixRatio, 0});
}

void UIHUDAllianceBattleWorldmap::SetMyTeamIconPos(int index, float x, float y) {
  if (index < 0 || index >= static_cast<int>(_myTeamIcons.size())) return;
  if (engine::SceneObject* icon = _myTeamIcons[static_cast<std::size_t>(index)].Get()) {
    icon->transform()->SetLocalPosition({x * _fixRatio, y * _fixRatio, 0});
  }
}

void UIHUDAllianceBattleWorldmap::SetActiveMyTeamIcon(int count) {
  for (std::size_t i = 0; i < _myTeamIcons.size(); ++i) {
    // With four icons a count of 2 shows 0 and 1 and hides 2 and 3; zero or less hides them all,
    // and a count above four shows all four.
    if (engine::SceneObject* icon = _myTeamIcons[i].Get()) icon->SetActive(static_cast<int>(i) < count);
  }
}

void UIHUDAllianceBattleWorldmap::SetMyIconPos(float x, float y, float rot) {
  engine::Transform* arrow = _myIcon.Get();
  if (!arrow) return;
  arrow->SetLocalPosition({x * _fixRatio, y * _fixRatio, 0});
  // The angle is negated, so a rot of 90 becomes -90 about z.
  arrow->SetLocalEulerAngles({0, 0, -rot});
}
