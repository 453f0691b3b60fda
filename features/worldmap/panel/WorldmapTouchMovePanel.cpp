#include "features/worldmap/panel/WorldmapTouchMovePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/tooltips/frames/TooltipFrames.h"
#include "util/EngineEventExtensions.h"

WorldmapTouchMovePanel* WorldmapTouchMovePanel::Build(engine::SceneObject& object) {
  auto* panel = object.AddComponent<WorldmapTouchMovePanel>();
  panel->_moveButton = TooltipFrames::Press("_moveButton", object.transform(), {160, 56});
  TooltipFrames::Label("Text", panel->_moveButton->sceneObject()->transform(), {160, 56});
  engine::Ref<WorldmapTouchMovePanel> self(panel);
  EngineEventExtensions::AddListener(
      panel->_moveButton->onClick,
      [self] {
        if (self) self->OnClickMove();
      },
      UISoundType::ButtonClick);
  object.SetActive(false);
  return panel;
}

void WorldmapTouchMovePanel::Show(const engine::Vector3& targetPos, std::function<void()> callback) {
  _EventButtonClick = std::move(callback);
  sceneObject()->transform()->SetPosition(targetPos);
  sceneObject()->SetActive(true);
}

void WorldmapTouchMovePanel::Hide() { sceneObject()->SetActive(false); }

bool WorldmapTouchMovePanel::IsShow() const { return sceneObject()->activeSelf(); }

void WorldmapTouchMovePanel::OnClickMove() {
  if (_EventButtonClick) _EventButtonClick();
}
