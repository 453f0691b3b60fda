/*
 * Stands in for the tooltip service in tests: calls are noted through the recording base, and
 * nothing is drawn. Most show methods also keep their last request, position or callback in public
 * fields, which a test reads back or invokes itself. Queries answer from plain fields, and showing
 * or hiding mostly leaves those untouched, so a test sets the shown state it needs. Grid tooltip
 * services are opaque tokens, and their settings and equip mode live in this object, shared by
 * every token it hands out.
 */
#include "services/testing/RecordingTooltips.h"

#include <utility>

#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

void RecordingTooltips::SetTooltipPosition(const engine::Vector3& p) {
  Note("SetTooltipPosition", p.x, p.y, p.z);
  position = p;
}

void RecordingTooltips::ClearTooltipPosition() {
  Note("ClearTooltipPosition");
  // Emptying the optional lets a test tell a cleared position from one set to zero, though
  // TooltipPosition answers both alike.
  position.reset();
}

engine::Vector3 RecordingTooltips::TooltipPosition() { return position.value_or(engine::Vector3()); }

// The hide methods only note the call: the shown flags, the kept requests and the close hooks stay
// as they were.
void RecordingTooltips::HideAllTooltip() { Note("HideAllTooltip"); }

void RecordingTooltips::HideSingleTooltip() { Note("HideSingleTooltip"); }

void RecordingTooltips::HideTwinTooltip() { Note("HideTwinTooltip"); }

void RecordingTooltips::ShowItemSummary(int itemKey, std::function<void()> onClose) {
  Note("ShowItemSummary", itemKey);
  // The hook is kept and not run, so a test plays the closing by calling it; the next summary
  // replaces it, even with an empty one.
  lastSummaryClose = std::move(onClose);
}

// No show or hide method changes this flag, so a test sets it before the code under test asks.
bool RecordingTooltips::IsSingleTooltipShow() { return singleTooltipShown; }

std::function<void()> RecordingTooltips::SingleTooltipEquipButtonAction() { return singleTooltipEquipAction; }

void RecordingTooltips::AddSingleTooltipExtraInsideArea(engine::SceneObject& object) {
  Note("AddSingleTooltipExtraInsideArea");
  // Plain addresses are kept without ownership or a check for duplicates, so an object added twice
  // is listed twice.
  singleTooltipInsideObjects.push_back(&object);
}

void RecordingTooltips::SetTwinTooltipExtraInsideArea(
    std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> objects) {
  Note("SetTwinTooltipExtraInsideArea");
  // The list itself is shared, not copied, so changes the caller makes to it later show up here
  // too.
  twinTooltipExtraInsideArea = std::move(objects);
}

void RecordingTooltips::RemoveSingleTooltipExtraInsideArea(engine::SceneObject& object) {
  Note("RemoveSingleTooltipExtraInsideArea");
  // Matches by address and takes out every entry for the object; one that was never added changes
  // nothing.
  std::erase(singleTooltipInsideObjects, &object);
}

bool RecordingTooltips::IsTwinTooltipShow() { return twinTooltipShown; }

void RecordingTooltips::InputTwinTooltipEquipButton() { Note("InputTwinTooltipEquipButton"); }

void RecordingTooltips::PlaceTwinTooltipRightPanel(const engine::Vector2& anchoredPosition) {
  // Kept without a note, so a test checks this field and not the recorded calls.
  lastTwinRightPanelPosition = anchoredPosition;
}

namespace {

// Lets a missing item be noted as id 0 instead of being dereferenced, so requests without a
// compare item can be recorded.
long long IdOf(const std::shared_ptr<KVNFCopyClass::InvenItem>& item) { return item ? item->Id() : 0; }

}  // namespace

void RecordingTooltips::ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) {
  Note("ShowItemIconTwinTooltip", IdOf(request.item), IdOf(request.compareItem));
  // The four icon tooltip methods, twin and single, share this field, so it holds whichever
  // request came last; the noted call name tells which kind it was.
  lastIconTooltip = request;
}

void RecordingTooltips::ShowTwinTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position,
                                          const std::vector<engine::Ref<engine::SceneObject>>& extraInsideObjects) {
  Note("ShowTwinTooltipAt", IdOf(request.item), position.x, position.y, position.z);
  lastIconTooltip = request;
  lastTwinPosition = position;
  // The references are copied, so later changes to the caller's vector do not reach this list.
  lastTwinInsideObjects = extraInsideObjects;
}

void RecordingTooltips::ShowSingleTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position) {
  Note("ShowSingleTooltipAt", IdOf(request.item), position.x, position.y, position.z);
  lastIconTooltip = request;
  lastSinglePosition = position;
}

void RecordingTooltips::ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) {
  Note("ShowItemIconSingleTooltip", IdOf(request.item), IdOf(request.compareItem));
  lastIconTooltip = request;
}

void RecordingTooltips::ShowItemDetailPanel(engine::SceneObject& panel, const ItemDetailPanelRequest& request) {
  // The panel is noted by its object name, so a test with several panels needs distinct names to
  // tell them apart.
  Note("ShowItemDetailPanel", panel.name(), IdOf(request.item), IdOf(request.diffItem));
  lastDetailPanel = request;
}

void RecordingTooltips::ShowAbilityComparison(engine::SceneObject& row, const std::string& statNameKey, double value,
                                              double comparedValue) {
  Note("ShowAbilityComparison", row.name(), statNameKey, value, comparedValue);
}

void RecordingTooltips::ShowItemDetailPanelForMaking(engine::SceneObject& panel,
                                                     std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  Note("ShowItemDetailPanelForMaking", panel.name(), IdOf(item));
}

void RecordingTooltips::ShowItemSinglePanel(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  Note("ShowItemSinglePanel", panel.name(), IdOf(item));
}

void RecordingTooltips::ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) {
  Note("ShowItemDropInfomationPanel", itemData.Key, rarity);
}

bool RecordingTooltips::OpenGridTooltip(InventoryTooltipManager& /*manager*/, const GridTooltipRequest& request) {
  Note("OpenGridTooltip", IdOf(request.item), IdOf(request.equippedItem), request.isDisableButtons);
  // Kept before answering, so a request refused through gridTooltipOpens is still listed.
  gridTooltips.push_back(request);
  return gridTooltipOpens;
}

namespace {

// A stand-in service: the double only hands out addresses.
struct GridServiceToken {
  int controlType = 0;
};

}  // namespace

// Hands out a distinct non-null service for each call. With makeGridServices false the call is
// still noted, but the answer is null and the previous toggle action stays in place.
std::shared_ptr<InventoryTooltipManager> RecordingTooltips::CreateGridTooltipManager(int controlType,
                                                                                    std::function<void()> toggleAllOff) {
  Note("CreateGridTooltipManager", controlType);
  if (!makeGridServices) return nullptr;
  gridToggleAllOff = std::move(toggleAllOff);
  auto token = std::make_shared<GridServiceToken>(GridServiceToken{controlType});
  // The aliasing constructor shares ownership with the token, so it is destroyed as a
  // GridServiceToken when the last pointer goes. The address has no real manager behind it: it may
  // be passed back to this double or compared, but never dereferenced.
  return std::shared_ptr<InventoryTooltipManager>(token, reinterpret_cast<InventoryTooltipManager*>(token.get()));
}
void RecordingTooltips::SetGridTooltipInvenType(InventoryTooltipManager&, int invenType) {
  Note("SetGridTooltipInvenType", invenType);
}
void RecordingTooltips::SetGridTooltipPosition(InventoryTooltipManager&, const engine::Vector3& p) {
  Note("SetGridTooltipPosition", p.x, p.y, p.z);
}
void RecordingTooltips::SetGridTooltipSettings(InventoryTooltipManager&, const GridTooltipSettings& settings) {
  Note("SetGridTooltipSettings", settings.lockDisassembleButton);
  gridSettings = settings;
}
// The manager argument is ignored, so a mode set through one service is read back through any
// other.
int RecordingTooltips::GridTooltipEquipMode(InventoryTooltipManager&) { return gridEquipMode; }
void RecordingTooltips::SetGridTooltipEquipMode(InventoryTooltipManager&, int equipMode) {
  Note("SetGridTooltipEquipMode", equipMode);
  gridEquipMode = equipMode;
}
void RecordingTooltips::GridControlHideTooltip(InventoryTooltipManager&, int index, int selectedIndex, bool anyToggleOn) {
  Note("GridControlHideTooltip", index, selectedIndex, anyToggleOn);
}
void RecordingTooltips::HideGridTooltip(InventoryTooltipManager&) { Note("HideGridTooltip"); }
void RecordingTooltips::HideAllGridTooltips(InventoryTooltipManager&) { Note("HideAllGridTooltips"); }
void RecordingTooltips::CleanupGridTooltip(InventoryTooltipManager&) { Note("CleanupGridTooltip"); }

std::function<void(int, std::int64_t)> RecordingTooltips::GridTooltipEventHandler(InventoryTooltipManager&) {
  // The handler captures this object, so it must not be called after the double is destroyed.
  return [this](int eventType, std::int64_t itemId) { Note("GridTooltipEvent", eventType, itemId); };
}

void RecordingTooltips::ShowServantItemTwinTooltip(const ServantItemTooltipRequest& request) {
  Note("ShowServantItemTwinTooltip", request.item ? request.item->GetID() : 0);
  lastServantItemTooltip = request;
  // Unlike the icon twin tooltips, this one turns the shown flag on, and no hide method turns it
  // off again; a test resets it between steps.
  twinTooltipShown = true;
}

void RecordingTooltips::ShowMonsterTooltip(int actorKey, const std::string& monsterSuid, const std::string& levelText,
                                           bool isAttributeIcon, std::function<void()> onCloseEvent) {
  Note("ShowMonsterTooltip", actorKey, monsterSuid, levelText, isAttributeIcon);
  // Hiding or releasing the monster tooltip neither runs nor clears this callback; a test invokes
  // it to play the close.
  monsterTooltipClose = std::move(onCloseEvent);
}

void RecordingTooltips::HideMonsterTooltip() {
  Note("HideMonsterTooltip");
}

void RecordingTooltips::SetMonsterTooltipPosition(const engine::Vector3& /*position*/) {
  // The position is dropped, so only the fact of the call can be checked.
  Note("SetMonsterTooltipPosition");
}

void RecordingTooltips::ReleaseMonsterTooltip() {
  Note("ReleaseMonsterTooltip");
}
