/*
 * Builds a pressable list cell in code and passes its button press on to a listener. Build creates
 * the parts, Awake connects the button to OnClick, and the list's owner then sets the title and
 * the listener for the row.
 */
#include "features/quests/board/UIQuestBoardPanelFloorListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

UIQuestBoardPanelFloorListItem* UIQuestBoardPanelFloorListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestBoardPanelFloorListItem", {300, 56});
  // Kept inactive until the parts are assigned, because Awake adds the click listener only if
  // _button is already set.
  root->SetActive(false);
  auto* cell = root->AddComponent<UIQuestBoardPanelFloorListItem>();
  root->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  cell->_button = root->AddComponent<engine::Button>();
  cell->_floorText = UiParts::Label(root->transform(), "Floor", {280, 40}, {});
  root->SetActive(true);
  return cell;
}

void UIQuestBoardPanelFloorListItem::Awake() {
  // The button's callback holds a Ref and tests it, so a press after the cell is gone does
  // nothing.
  const engine::Ref<UIQuestBoardPanelFloorListItem> self(this);
  if (engine::Button* button = _button.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] {
      if (self) self->OnClick();
    }, UISoundType::ButtonClick);
  }
}

void UIQuestBoardPanelFloorListItem::SetFloor(const std::string& questSubTabTitle) {
  UiParts::SetText(_floorText.Get(), StringsFace::Text(questSubTabTitle));
}

void UIQuestBoardPanelFloorListItem::OnClick() {
  if (_onClickListener) _onClickListener();
}
