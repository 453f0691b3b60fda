/*
 * Builds a food cell in code and fills it from an item and the player's inventory count. Build
 * makes the parts and wires the tap; Set then supplies the item and the index that the tap hands
 * to the click callback. The check mark's active flag is the only record of the selection, so
 * SetSelect and IsSelected cannot disagree.
 */
#include "features/servants/ui/UIViewFoodListItem.h"

#include <utility>

#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "services/ItemsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {

constexpr engine::Vector2 kFoodCellSize{120, 140};
// The names before the colons must match the children made in Build, as the layout is applied to
// them by name.
constexpr const char* kFoodLayout =
    "UIInvenItem: 0.5 1 0.5 1 0.5 1 0 -8 80 80\n"
    "NameText: 0 0 1 0 0.5 0 0 4 -8 40\n"
    "CheckMark: 1 1 1 1 1 1 -4 -4 24 24\n";

}  // namespace

engine::SceneObject* UIViewFoodListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIViewFoodListItem", parent);
  if (engine::RectTransform* frame = engine::RectTransform::Of(root)) frame->SetSizeDelta(kFoodCellSize);
  UITheme::Paint(*root, UITheme::kCard);
  auto* cell = root->AddComponent<UIViewFoodListItem>();
  cell->_selectButton = root->AddComponent<engine::Button>();
  cell->_icon = UiParts::Rect(root->transform(), "UIInvenItem");
  cell->_nameText = UITheme::Typed(UiParts::MarkupLabel(root->transform(), "NameText"));
  engine::SceneObject* check = UiParts::Panel(root->transform(), "CheckMark", UITheme::kFrame)->sceneObject();
  check->SetActive(false);
  cell->_checkMark = check;
  // The button may outlive the view's other users, so the handler holds a Ref and checks it, and a
  // tap without a callback does nothing.
  engine::Ref<UIViewFoodListItem> self(cell);
  // A tap on a food plays no sound of its own.
  cell->_selectButton->onClick.Add([self] {
    UIViewFoodListItem* item = self.Get();
    if (item && item->_onClickItem) item->_onClickItem(item->Index);
  });
  // Runs last, when all named children exist. A failure is only logged and the cell is still
  // returned.
  std::string error;
  if (!engine::RectLayout::ApplyAll(*root->transform(), kFoodLayout, &error)) engine::Log::Warning("Servant", "{}", error);
  return root;
}

UIViewFoodListItem* UIViewFoodListItem::Set(std::shared_ptr<const GameItemData> item, int index) {
  ItemData = std::move(item);
  Index = index;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  // Without an item the index and tutorial target are set, but icon and name are left untouched.
  if (!ItemData) return this;
  ItemsFace& items = ItemsFace::Get();
  // Read once per call, so a changed count shows only after another Set. Three of an item named
  // Meat read "Meat x3".
  const std::int64_t owned = items.GetHaveInvenItemCount(ItemData->Key);
  if (engine::SceneObject* icon = _icon.Get()) {
    items.SetInvenItemByKey(*icon, ItemData->Key, 0, 0, 0, 0);
    items.SetInvenItemCountText(*icon, CompositeFormat::Format("{0}", {owned}));
  }
  UiParts::SetText(_nameText.Get(), CompositeFormat::Format("{0} x{1}", {ItemData->GetItemName(), owned}));
  return this;
}

void UIViewFoodListItem::SetSelect(bool on) {
  if (engine::SceneObject* check = _checkMark.Get()) check->SetActive(on);
}

bool UIViewFoodListItem::IsSelected() const {
  const engine::SceneObject* check = _checkMark.Get();
  return check && check->activeSelf();
}

TutorialDynamicValue UIViewFoodListItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  if (valueType != kKeyInt) return -1;
  return ItemData ? ItemData->Key : -1;
}
