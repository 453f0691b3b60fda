#include "services/testing/RecordingTooltips.h"

#include "data/rows/GameItemData.h"

#include "net/session/model/KVNFCopyClassInvenItem.h"

void RecordingTooltips::SetTooltipPosition(const engine::Vector3& p) {
  Note("SetTooltipPosition", p.x, p.y, p.z);
  position = p;
}

void RecordingTooltips::ClearTooltipPosition() {
  Note("ClearTooltipPosition");
  position.reset();
}

void RecordingTooltips::HideAllTooltip() { Note("HideAllTooltip"); }

void RecordingTooltips::HideSingleTooltip() { Note("HideSingleTooltip"); }

void RecordingTooltips::HideTwinTooltip() { Note("HideTwinTooltip"); }

void RecordingTooltips::ShowItemSummary(int itemKey) { Note("ShowItemSummary", itemKey); }

bool RecordingTooltips::IsSingleTooltipShow() { return singleTooltipShown; }

std::function<void()> RecordingTooltips::SingleTooltipEquipButtonAction() { return singleTooltipEquipAction; }

bool RecordingTooltips::IsTwinTooltipShow() { return twinTooltipShown; }

void RecordingTooltips::InputTwinTooltipEquipButton() { Note("InputTwinTooltipEquipButton"); }

namespace {

long long IdOf(const std::shared_ptr<KVNFCopyClass::InvenItem>& item) { return item ? item->Id() : 0; }

}  // namespace

void RecordingTooltips::ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) {
  Note("ShowItemIconTwinTooltip", IdOf(request.item), IdOf(request.compareItem));
  lastIconTooltip = request;
}

void RecordingTooltips::ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) {
  Note("ShowItemIconSingleTooltip", IdOf(request.item), IdOf(request.compareItem));
  lastIconTooltip = request;
}

void RecordingTooltips::ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) {
  Note("ShowItemDropInfomationPanel", itemData.Key, rarity);
}

bool RecordingTooltips::OpenGridTooltip(InventoryTooltipManager& /*manager*/, const GridTooltipRequest& request) {
  Note("OpenGridTooltip", IdOf(request.item), IdOf(request.equippedItem), request.isDisableButtons);
  gridTooltips.push_back(request);
  return gridTooltipOpens;
}
