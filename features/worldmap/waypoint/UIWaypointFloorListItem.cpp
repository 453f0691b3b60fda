#include "features/worldmap/waypoint/UIWaypointFloorListItem.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/widgets/frames/TooltipFrames.h"
#include "util/CompositeFormat.h"

UIWaypointFloorListItem* UIWaypointFloorListItem::Build(engine::Transform* parent) {
  using Fr = TooltipFrames;
  engine::SceneObject* root = Fr::Rect("UIWaypointFloorListItem", parent, {400, 60});
  auto* row = root->AddComponent<UIWaypointFloorListItem>();
  row->toggle = Fr::Press("toggle", root->transform(), {400, 60});
  row->selectImg = Fr::Rect("selectImg", root->transform(), {400, 60});
  row->floorText = Fr::Label("floorText", root->transform(), {300, 60});
  row->myIconImg = Fr::Rect("myIconImg", root->transform(), {40, 40}, {170, 0});
  row->banIcon = Fr::Rect("banIcon", root->transform(), {40, 40}, {-170, 0});
  engine::Ref<UIWaypointFloorListItem> self(row);
  row->toggle->onClick.Add([self] {
    if (self && self->onSelectItem) self->onSelectItem(self->index, true);
  });
  row->selectImg->SetActive(false);
  return row;
}

void UIWaypointFloorListItem::SetData(int floor, bool possible_move, bool isMyTower) {
  index = floor - 1;
  if (floor < 1) {
    TooltipFrames::Show(floorText.Get(), false);
    TooltipFrames::Show(banIcon, false);
    if (toggle) toggle->SetInteractable(false);
    return;
  }
  TooltipFrames::Show(floorText.Get(), true);
  if (toggle) toggle->SetInteractable(true);
  TooltipFrames::SetText(floorText, CompositeFormat::Format(StringsFace::Text("UI_floorInfo"), {floor}));
  TooltipFrames::Show(banIcon, !possible_move);
  TooltipFrames::Show(myIconImg, isMyTower && floor == MirelPlayer::currentFloor);
}

void UIWaypointFloorListItem::SetSelected(bool selected) { TooltipFrames::Show(selectImg, selected); }
