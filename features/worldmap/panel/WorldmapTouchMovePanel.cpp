/*
 * Offers one action at a screen point. Show stores the action and opens the panel; from then on
 * Update looks for a pointer held outside, while a press of the button arrives in OnClickButton.
 * Both ways end in Hide, which only deactivates the object, so the panel can be shown again.
 */
#include "features/worldmap/panel/WorldmapTouchMovePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

WorldmapTouchMovePanel* WorldmapTouchMovePanel::Build(engine::SceneObject& object) {
  // The object is inactive while its parts are made and gets its former state back at the end, so
  // a hidden object stays hidden.
  const bool wasActive = object.activeSelf();
  object.SetActive(false);
  auto* panel = object.AddComponent<WorldmapTouchMovePanel>();
  panel->_buttonMove = UiParts::ShadedButton(object.transform(), "_buttonMove", {200, 64});
  panel->_moveText = UiParts::MarkupLabel(panel->_buttonMove->sceneObject()->transform(), "_moveText", {200, 64});
  panel->_shareText = UiParts::MarkupLabel(object.transform(), "_shareText", {200, 28}, {0, 46});
  // The listener holds a Ref and tests it, so a click that arrives after the panel is gone does
  // nothing.
  engine::Ref<WorldmapTouchMovePanel> self(panel);
  EngineEventExtensions::AddListener(
      panel->_buttonMove->onClick,
      [self] {
        if (self) self->OnClickButton();
      },
      UISoundType::ButtonClick);
  UiParts::SetText(panel->_moveText, StringsFace::Text("UI_floormove_walking"));
  UiParts::SetText(panel->_shareText, StringsFace::Text("instant_dungeon_update_string"));
  object.SetActive(wasActive);
  return panel;
}

void WorldmapTouchMovePanel::Update() {
  if (!sceneObject()->activeInHierarchy() || TutorialsFace::Get().IsPlayingNormal()) return;
  if (OnClickOutside(sceneObject())) Hide();
}

// A held pointer counts, not just a new press. The first touch is read only when the mouse button
// is up; with neither, the answer is false.
bool WorldmapTouchMovePanel::OnClickOutside(engine::SceneObject* panel) {
  if (!panel || !panel->activeInHierarchy()) return false;
  auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
  if (!rect) return false;
  engine::Vector2 point;
  if (engine::Input::GetMouseButton(0)) {
    const engine::Vector3 at = engine::Input::mousePosition();
    point = {at.x, at.y};
  } else if (engine::Input::touchCount() > 0) {
    point = engine::Input::GetTouch(0).position;
  } else {
    return false;
  }
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, point, nullptr);
}

// The new action replaces the old one. The position is set before activation, so the panel does
// not appear at its last place.
void WorldmapTouchMovePanel::Show(const engine::Vector3& targetPos, std::function<void()> callback) {
  _EventButtonClick = std::move(callback);
  sceneObject()->transform()->SetPosition(targetPos);
  sceneObject()->SetActive(true);
}

void WorldmapTouchMovePanel::Hide() { sceneObject()->SetActive(false); }

bool WorldmapTouchMovePanel::IsShow() const { return sceneObject()->activeSelf(); }

// The action runs before Hide, so IsShow is still true while it runs.
void WorldmapTouchMovePanel::OnClickButton() {
  if (_EventButtonClick) _EventButtonClick();
  Hide();
}
