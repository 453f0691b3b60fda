/*
 * Fills one list row that shows either a crop or a game machine. Both detail views sit in the same
 * slot, and each Set overload shows its own and hides the other, so a row can be refilled with the
 * other kind. Before that, both overloads pass the record's item id to ShowItem, which draws the
 * icon and name.
 */
#include "features/privateland/ui/UIViewInformationListItem.h"

#include <memory>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewCropItem.h"
#include "features/privateland/ui/UIViewGameMachineItem.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "ui/widgets/display/UITheme.h"

using Define::Inventory::kHousingInven;

namespace UI::PrivateLand {

engine::SceneObject* UIViewInformationListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewInformationListItem", {520, 56}, {0, 0});
  auto* row = root->AddComponent<UIViewInformationListItem>();
  row->_icon = UiParts::Rect(root->transform(), "_icon", {48, 48}, {-230, 0});
  row->_name = UiParts::RichLabel(root->transform(), "_name", {220, 40}, {-70, 0}, UITheme::kFontBody);
  engine::Transform* slot = UiParts::Rect(root->transform(), "_slot", {220, 50}, {150, 0})->transform();
  row->_crop = UIViewCropItem::Build(slot);
  row->_machine = UIViewGameMachineItem::Build(slot);
  return root;
}

// The owned housing item of the id, drawn by the item icon with no preset;
// an id the housing inventory does not hold shows no icon and no name.
void UIViewInformationListItem::ShowItem(std::int64_t itemId) {
  ItemsFace& items = ItemsFace::Get();
  const std::shared_ptr<KVNF::InvenItem> item = items.GetItem(kHousingInven, itemId);
  const auto row = item ? GameItemData::Find(item->item().key()) : nullptr;
  // The name needs both the owned item and its static data row, while the icon below needs only
  // the item. An item without a data row therefore keeps its icon beside an empty name.
  UiParts::SetText(_name.Get(), row ? row->GetItemName() : std::string());
  engine::SceneObject* icon = _icon.Get();
  if (!icon) return;
  icon->SetActive(item != nullptr);
  if (!item) return;
  // SetInvenItemData is given the copy class rather than the network message, so the item is
  // converted first.
  KVNFCopyClass::InvenItem copy;
  copy.CopyBySrc(*item);
  items.SetInvenItemData(*icon, copy, InvenItemIconPreset::None, false, false);
}

// A null crop returns before anything is touched, so the row keeps what it showed. The machine
// view is hidden before the crop view is checked, so an old gauge does not stay beside the new
// name.
void UIViewInformationListItem::Set(const KVNF::Housing_info_seeds* crop, int place) {
  if (!crop) return;
  ShowItem(crop->item_id());
  if (_machine) _machine->sceneObject()->SetActive(false);
  if (!_crop) return;
  _crop->sceneObject()->SetActive(true);
  _crop->Set(*crop, place);
}

void UIViewInformationListItem::Set(const KVNF::Housing_info_games* game_machine) {
  if (!game_machine) return;
  ShowItem(game_machine->item_id());
  if (_crop) _crop->sceneObject()->SetActive(false);
  if (!_machine) return;
  _machine->sceneObject()->SetActive(true);
  _machine->Set(*game_machine);
}

}  // namespace UI::PrivateLand
