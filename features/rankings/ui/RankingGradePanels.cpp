/*
 * Builds four tinted panels of the same size and position and switches them by index; which one is
 * shown is read back from the objects' active flags, with no separate record of it.
 */
#include "features/rankings/ui/RankingGradePanels.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

void RankingGradePanels::Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
  static constexpr float kColours[kCount][3] = {{0.85f, 0.7f, 0.2f}, {0.7f, 0.7f, 0.75f}, {0.7f, 0.45f, 0.25f},
                                                {0.25f, 0.25f, 0.3f}};
  for (int i = 0; i < kCount; ++i) {
    const std::string name = "_grade" + std::to_string(i);
    engine::Image* image = UiParts::Panel(parent, name.c_str(), size, position, UITheme::VioletPanel());
    image->SetColor({kColours[i][0], kColours[i][1], kColours[i][2], 0.9f});
    _panels[static_cast<std::size_t>(i)] = image->sceneObject();
  }
}

void RankingGradePanels::Show(int index) {
  // Index 1 turns panel 1 on and 0, 2 and 3 off; an index such as -1 equals no i, so all four go
  // off.
  for (int i = 0; i < kCount; ++i) UiParts::Show(_panels[static_cast<std::size_t>(i)].Get(), i == index);
}

int RankingGradePanels::Shown() const {
  for (int i = 0; i < kCount; ++i) {
    const engine::SceneObject* panel = _panels[static_cast<std::size_t>(i)].Get();
    if (panel && panel->activeSelf()) return i;
  }
  return -1;
}
