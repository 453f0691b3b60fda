/*
 * Lays out equal tabs side by side, centred on their row, and then adds the tab component to it.
 */
#include "ui/hud/menu/HudMenuParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

UICatagoryTab* HudMenuParts::Tabs(const std::string& name, engine::Transform* parent, int count, float tabWidth) {
  engine::SceneObject* row = UiParts::Rect(parent, name, {tabWidth * static_cast<float>(count), 40});
  // Each tab takes its share of the row's width.
  const float first = -tabWidth * static_cast<float>(count - 1) / 2.0f;
  // Three tabs of width 100 make a row of 300; the first centre is at -100 and the others follow
  // at 0 and 100.
  UICatagoryTabStrip::Build(*row, UICatagoryTabStrip::Numbered("Tab", count),
                            {.size = engine::Vector2{tabWidth, 40}, .first = engine::Vector2{first, 0}, .step = {tabWidth, 0}});
  return row->AddComponent<UICatagoryTab>();
}
