/*
 * Fills one cell from a UseItemData entry and turns clicks and holds on its plus and minus buttons
 * into a clamped stack count. SetData sets the count and its ceiling, and both kinds of press then
 * meet in Step, which reports the new count to the listener. Holds are polled in Update, timed by
 * FollowHold and cut into steps by _longClickTickChecker, which the two buttons share. Icons
 * arrive asynchronously, and _iconPath names the one wanted now, so a late arrival for another
 * path is dropped.
 */
#include "features/items/use/UISelectEquipItem.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/InvenType.h"
#include "ui/framework/ElementLongPressButton.h"
#include "util/MirelUtil.h"
#include "util/ResourcePathExtensions.h"

using Core::UI::View::Element::ElementLongPressButton;

const engine::Color UISelectEquipItem::kOpaque{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color UISelectEquipItem::kStockOut{1.0f, 1.0f, 1.0f, 0.4f};

namespace {

using Define::Inventory::kCharInven;

void SetShown(engine::Component* c, bool shown) {
  if (c && c->sceneObject()->activeSelf() != shown) c->sceneObject()->SetActive(shown);
}

// The entry's row: its inventory item's, else its key's.
std::shared_ptr<const GameItemData> RowOf(const UseItemData& entry) {
  // An id of 0 means the entry has no inventory item, so the lookup is skipped and the key alone
  // picks the row.
  const auto item = entry.id != 0 ? ItemsFace::Get().GetItem(kCharInven, entry.id) : nullptr;
  if (item && item->has_item()) {
    if (auto row = GameItemData::Find(item->item().key())) return row;
  }
  return GameItemData::Find(entry.key);
}

}  // namespace

void UISelectEquipItem::Awake() {
  engine::Ref<UISelectEquipItem> self(this);
  if (engine::Button* plus = plusButton.Get()) plus->onClick.Add([self] {
      if (UISelectEquipItem* cell = self.Get()) cell->OnClickPlusButton();
    });
  if (engine::Button* minus = minusButton.Get()) minus->onClick.Add([self] {
      if (UISelectEquipItem* cell = self.Get()) cell->OnClickMinusButton();
    });
}

void UISelectEquipItem::Start() {
  engine::Ref<UISelectEquipItem> self(this);
  if (engine::Button* b = button.Get()) b->onClick.Add([self] {
      UISelectEquipItem* cell = self.Get();
      // Both fields are read at click time, so the owning panel may set them before or after this
      // Start.
      if (cell && cell->OnClickButton) cell->OnClickButton(cell->slot_index);
    });
}

void UISelectEquipItem::OnEnable() {
  if (engine::SceneObject* effect = _eff_ui_usepotion_equip.Get()) {
    MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
  }
}

void UISelectEquipItem::Update() {
  FollowHold(plusHold.Get(), _plusHeldSince, 1);
  FollowHold(minusHold.Get(), _minusHeldSince, -1);
}

// The hold is timed from the first frame that sees the button pressed, so the first call passes 0
// seconds. Letting go clears the start time, and the next press counts from 0 again.
void UISelectEquipItem::FollowHold(ElementLongPressButton* hold, std::optional<float>& since, int direction) {
  if (!hold || !hold->IsPressed()) {
    since.reset();
    return;
  }
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  if (!since) since = now;
  LongStep(now - *since, direction);
}

void UISelectEquipItem::OnDestroy() {
  // LoadIcon passes this same instance id with its sprite loads.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseIcon();
}

void UISelectEquipItem::SetData(const UseItemData* useItemData) {
  SetShown(iconImage.Get(), useItemData != nullptr);
  SetShown(countText.Get(), useItemData != nullptr);
  if (!useItemData) {
    _SelectedStackCount = 0;
    _maxStackCount = 0;
    // -1 differs from any real item id and also from 0, which marks an entry that is out of stock.
    itemId = -1;
    _isStockOut = false;
    return;
  }
  const auto row = RowOf(*useItemData);
  if (!row) return;
  _isStockOut = useItemData->id == 0;
  LoadIcon(ResourcePathExtensions::GetItemIconPath(*row), _isStockOut);
  // The stepper runs from slotAmount up to currentAmount, while the label first shows totalAmount.
  // The listener is not told here, so a refresh by the panel does not mark the cell as changed.
  _SelectedStackCount = useItemData->slotAmount;
  _maxStackCount = useItemData->currentAmount;
  if (engine::RichTextLabel* count = countText.Get()) {
    const bool shown = !_isStockOut && useItemData->totalAmount >= 1;
    count->SetText(shown ? std::to_string(useItemData->totalAmount) : std::string());
    count->SetColor(_isStockOut ? kStockOut : kOpaque);
  }
  itemId = useItemData->id;
}

void UISelectEquipItem::Step(std::int64_t delta) {
  std::int64_t value = std::max<std::int64_t>(_SelectedStackCount + delta, 1);
  // The ceiling is applied last and so beats the floor of 1: with a maximum of 0, a plus from 0
  // gives 1 and then 0. The listener is called even when clamping leaves the count as it was.
  value = std::min(value, _maxStackCount);
  _SelectedStackCount = value;
  if (_onChangedStackCount) _onChangedStackCount(value);
  if (engine::RichTextLabel* count = countText.Get()) count->SetText(std::to_string(value));
}

void UISelectEquipItem::LongStep(float elapsedTime, int direction) {
  // Next gives 0 while the hold is still inside a step already counted, and then nothing is
  // changed or reported.
  if (const int amount = _longClickTickChecker.Next(elapsedTime)) Step(direction * amount);
}

void UISelectEquipItem::LoadIcon(const std::string& path, bool stockOut) {
  engine::Image* icon = iconImage.Get();
  if (!icon) return;
  if (path == _iconPath) {
    icon->SetColor(stockOut ? kStockOut : kOpaque);
    return;
  }
  // Set before the load starts, because the callback compares against it: if A is requested and
  // then B, A's late sprite no longer matches and is ignored.
  _iconPath = path;
  engine::Ref<UISelectEquipItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, path, stockOut](engine::Sprite* sprite) {
    UISelectEquipItem* cell = self.Get();
    engine::Image* image = cell ? cell->iconImage.Get() : nullptr;
    if (!sprite || !image || cell->_iconPath != path) return;
    // The old sprite is given back once its successor is here, so the image keeps a picture during
    // the load.
    cell->ReleaseIcon();
    cell->_iconSprite = sprite;
    image->SetSprite(sprite);
    image->SetColor(stockOut ? kStockOut : kOpaque);
  });
}

void UISelectEquipItem::ReleaseIcon() {
  if (engine::Sprite* sprite = _iconSprite.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  // Clearing the reference makes a second call do nothing, so the sprite is not released twice.
  _iconSprite = nullptr;
}
