#include "features/dungeons/ui/popups/DungeonItemCell.h"

#include "engine/core/SceneObject.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* DungeonItemCell::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "itemCell", {80, 80}, {0, 0});
  object->AddComponent<DungeonItemCell>();
  return object;
}

void DungeonItemCell::OpenTooltip(const std::shared_ptr<KVNFCopyClass::InvenItem>& item, engine::Transform* anchor,
                                  std::function<void()> onClose) {
  if (!item) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.HideSingleTooltip();
  if (anchor) tooltips.SetTooltipPosition(anchor->position());
  ItemIconTooltipRequest request;
  request.item = item;
  request.onClose = std::move(onClose);
  tooltips.ShowItemIconSingleTooltip(request);
}

void DungeonItemCell::Show(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset, int index,
                           Toggled onToggle) {
  ItemsFace& items = ItemsFace::Get();
  engine::SceneObject& icon = *sceneObject();
  items.SetInvenItemData(icon, item, preset, false, false);
  Index = index;
  engine::Ref<DungeonItemCell> self(this);
  items.SetInvenItemClickListener(icon, [self, onToggle = std::move(onToggle)](bool isOn) {
    if (DungeonItemCell* cell = self.Get(); cell && onToggle) onToggle(cell, isOn);
    return false;
  });
}

void DungeonItemCell::SetToggle(bool isOn) { ItemsFace::Get().SetInvenItemToggle(*sceneObject(), isOn); }

void DungeonItemCell::SwitchOffAll(UICommonScrollView<DungeonItemCell>* list, int count) {
  if (!list) return;
  for (int i = 0; i < count; ++i) {
    if (DungeonItemCell* cell = list->Get(i)) cell->SetToggle(false);
  }
}
