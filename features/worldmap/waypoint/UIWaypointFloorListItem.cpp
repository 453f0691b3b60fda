/*
 * Assembles a row from plain UI parts and fills it for a given floor. Build wires the touch once;
 * SetData then decides the floor that touch reports, and SetSelected changes nothing but the
 * highlight. Who listens is left to onSelectItem.
 */
#include "features/worldmap/waypoint/UIWaypointFloorListItem.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

UIWaypointFloorListItem* UIWaypointFloorListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIWaypointFloorListItem", {400, 60});
  auto* row = root->AddComponent<UIWaypointFloorListItem>();
  row->toggle = UiParts::ShadedButton(root->transform(), "toggle", {400, 60});
  row->selectImg = UiParts::Rect(root->transform(), "selectImg", {400, 60});
  row->floorText = UiParts::MarkupLabel(root->transform(), "floorText", {300, 60});
  row->myIconImg = UiParts::Rect(root->transform(), "myIconImg", {40, 40}, {170, 0});
  row->banIcon = UiParts::Rect(root->transform(), "banIcon", {40, 40}, {-170, 0});
  engine::Ref<UIWaypointFloorListItem> self(row);
  // Both the row and onSelectItem are checked at touch time, so the callback may be set after
  // Build. The index is also read then, so a refilled row reports the floor it now shows.
  row->toggle->onClick.Add([self] {
    if (self && self->onSelectItem) self->onSelectItem(self->index, true);
  });
  row->selectImg->SetActive(false);
  return row;
}

void UIWaypointFloorListItem::SetData(int floor, bool possible_move, bool isMyTower) {
  index = floor - 1;
  // Floor 0 gives index -1: a blank row that takes no touch.
  if (floor < 1) {
    UiParts::Show(floorText.Get(), false);
    UiParts::Show(banIcon, false);
    if (toggle) toggle->SetInteractable(false);
    return;
  }
  UiParts::Show(floorText.Get(), true);
  if (toggle) toggle->SetInteractable(true);
  UiParts::SetText(floorText, CompositeFormat::Format(StringsFace::Text("UI_floorInfo"), {floor}));
  UiParts::Show(banIcon, !possible_move);
  UiParts::Show(myIconImg, isMyTower && floor == MirelPlayer::currentFloor);
}

void UIWaypointFloorListItem::SetSelected(bool selected) { UiParts::Show(selectImg, selected); }
