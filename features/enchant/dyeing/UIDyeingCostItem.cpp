/*
 * Builds a tappable row for one dye item and fills it from a CostItemData. SetData keeps the key,
 * loads the icon when its path changes and writes the name and counts; a press then uses the kept
 * key to find the item row and open its source panel. Key and icon state stay in the cell, so it
 * can be filled again for another item.
 */
#include "features/enchant/dyeing/UIDyeingCostItem.h"

#include <fmt/format.h>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AssetsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ShownSprite.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

const engine::Color kPlateLook(0.12f, 0.15f, 0.22f, 0.9f);

}  // namespace

UIDyeingCostItem* UIDyeingCostItem::Build(engine::Transform* parent) {
  return Build(*UiParts::Rect(parent, "UIDyeingCostItem", {360, 90}));
}

UIDyeingCostItem* UIDyeingCostItem::Build(engine::SceneObject& root) {
  auto* cell = root.AddComponent<UIDyeingCostItem>();
  engine::Transform* t = root.transform();
  // The row's plate takes the taps; the icon on its left, the name and the
  // counts beside it.
  root.AddComponent<engine::Image>()->SetColor(kPlateLook);
  // The icon and both labels let touches through, so a tap on them still reaches the button on the
  // row itself.
  cell->icon = UiParts::WithoutTouches(UiParts::Image(t, "icon", {72, 72}, {-134, 0}));
  cell->itemName = UiParts::WithoutTouches(UiParts::MarkupLabel(t, "name", {250, 34}, {40, 18}));
  cell->countText = UiParts::WithoutTouches(UiParts::MarkupLabel(t, "count", {250, 30}, {40, -20}));
  cell->button = root.AddComponent<engine::Button>();
  engine::Ref<UIDyeingCostItem> self(cell);
  EngineEventExtensions::AddListener(cell->button->onClick, [self] {
    if (UIDyeingCostItem* clicked = self.Get()) clicked->OnClickItem();
  }, UISoundType::ButtonClick);
  return cell;
}

void UIDyeingCostItem::SetData(const CostItemData& data) {
  itemKey = data.itemKey;
  // Filling the row again with the same icon path, as when just the counts changed, starts no new
  // load.
  if (data.iconPath != _icon.Path()) _icon.Load(GetInstanceID(), icon, data.iconPath);
  if (engine::Text* name = itemName.Get()) name->SetText(data.titleName);
  // Owning exactly the needed number is enough: 3 of 5 shows red, 5 of 5 green. As the format is
  // picked at run time, it has to go through fmt::runtime.
  const char* format = data.hasCount < data.count ? "<color=red>{0}</color>/{1}" : "<color=green>{0}</color>/{1}";
  if (engine::Text* text = countText.Get()) text->SetText(fmt::format(fmt::runtime(format), data.hasCount, data.count));
}

// Where the dye item comes from: the item source panel, which keeps
// itself when it already shows.
void UIDyeingCostItem::OnClickItem() {
  if (itemKey == 0) return;
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(itemKey);
  if (row) TooltipsFace::Get().ShowItemDropInfomationPanel(*row, 0);
}

void UIDyeingCostItem::OnDestroy() {
  // This is the same id that SetData passes to the icon load.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  _icon.Release();
}
