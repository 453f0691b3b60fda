/*
 * Keeps the state from which an inventory item's icon is drawn, together with flags telling which
 * aspects changed. A setter for a shown value compares first and marks its aspect only on a real
 * difference, so repeated calls with the same values cause no redraw. Reset returns the context to
 * its defaults with the flags down, while Copy takes over another context with all flags up. The
 * queries at the end answer from the held item and from ItemData, and give a neutral result when
 * these are absent.
 */
#include "ui/widgets/itemicon/InvenItemContext.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiMaterial.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "util/ResourcePathExtensions.h"

std::shared_ptr<std::array<engine::Ref<engine::Sprite>, 2>> InvenItemContext::StatusIconSprite;

namespace {

// Stores the value only if it differs and reports whether it did, which lets the setters tie their
// flag to a real change.
template <class T>
bool Change(T& stored, const T& value) {
  if (stored == value) return false;
  stored = value;
  return true;
}

}  // namespace

// Compares the squared distance over all four channels with about 1e-10, so colours closer than
// about 0.00001 count as equal. One step of 1/255 in a single channel gives about 0.000015 squared
// and is therefore a difference.
bool InvenItemContext::SameColor(const engine::Color& a, const engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

// ItemId and ItemKey follow the record only when it has an item. A null item, or a record without
// one, leaves both at their earlier values, so a caller that wants them cleared must do that
// itself.
void InvenItemContext::AssignInvenItem(Item item) {
  invenItem_ = std::move(item);
  if (invenItem_ && invenItem_->record().has_item()) {
    ItemId = invenItem_->record().item().id();
    ItemKey = invenItem_->record().item().key();
  }
}

// A new item raises the general IsDirty without marking a single aspect.
void InvenItemContext::SetInvenItem(Item invenItem) {
  if (invenItem_ == invenItem) return;
  AssignInvenItem(std::move(invenItem));
  IsDirty = true;
}

void InvenItemContext::SetPartsDivisionType(const std::string& partsDivisionType) {
  if (Change(PartsDivisionType, partsDivisionType)) MarkDirty(IsPartsDivisionTypeDirty);
}
void InvenItemContext::SetEnchantLevel(int level) {
  if (Change(EnchantLevel, level)) MarkDirty(IsEnchantLevelDirty);
}
void InvenItemContext::SetTier(int tier) {
  if (Change(Tier, tier)) MarkDirty(IsTierDirty);
}
void InvenItemContext::SetRarityGrade(int rarityGrade) {
  if (Change(RarityGrade, rarityGrade)) MarkDirty(IsRarityGradeDirty);
}
void InvenItemContext::SetNewBadge(bool isNewBadge) {
  if (Change(IsNewBadge, isNewBadge)) MarkDirty(IsNewBadgeDirty);
}
void InvenItemContext::SetEquipStatus(bool isEquipStatus) {
  if (Change(IsEquipStatus, isEquipStatus)) MarkDirty(IsEquipStatusDirty);
}
// Both values belong to one aspect, so a change of either marks it; the class type alone is
// enough.
void InvenItemContext::SetActiveUI(bool isActiveUI, ActorKlassType klassType) {
  if (IsActiveUI == isActiveUI && KlassType == klassType) return;
  IsActiveUI = isActiveUI;
  KlassType = klassType;
  MarkDirty(IsActiveUIDirty);
}
void InvenItemContext::SetLocked(bool isLocked) {
  if (Change(IsLocked, isLocked)) MarkDirty(IsLockedDirty);
}
void InvenItemContext::SetItemIconPath(const std::string& iconPath) {
  if (Change(ItemIconPath, iconPath)) MarkDirty(IsItemIconPathDirty);
}
void InvenItemContext::SetEmptySlotIcon(const std::string& path, int slotType) {
  if (EmptySlotIconPath == path && EmptySlotType == slotType) return;
  EmptySlotIconPath = path;
  EmptySlotType = slotType;
  MarkDirty(IsEmptySlotIconPathDirty);
}
void InvenItemContext::SetCheckIconActive(bool active, std::int64_t count) {
  if (IsCheckIconActive == active && CheckIconCount == count) return;
  IsCheckIconActive = active;
  CheckIconCount = count;
  MarkDirty(IsCheckIconActiveDirty);
}
void InvenItemContext::SetOverFlowItemLayer(bool value) {
  if (Change(IsOverFlowItemLayer, value)) MarkDirty(IsOverFlowItemLayerDirty);
}
void InvenItemContext::SetAttributeValue(int attributeValue) {
  if (Change(AttributeValue, attributeValue)) MarkDirty(IsAttributeValueDirty);
}
// Without a colour the current one stays and only the text is compared. The same text with a
// colour inside the tolerance of SameColor returns early, so the stored colour does not move; the
// same text with a clearly different colour still marks the aspect.
void InvenItemContext::SetCountText(const std::string& text, std::optional<engine::Color> color) {
  const bool colorDiffers = color && !SameColor(*color, CountTextColor);
  if (CountText == text && !colorDiffers) return;
  CountText = text;
  if (color) CountTextColor = *color;
  MarkDirty(IsCountTextDirty);
}
void InvenItemContext::SetArrowIcon(bool active, bool up) {
  if (IsArrowIconActive == active && IsArrowUp == up) return;
  IsArrowIconActive = active;
  IsArrowUp = up;
  MarkDirty(IsArrowIconActiveDirty);
}
void InvenItemContext::SetDoubleClickButton(bool active, const std::string& text) {
  if (IsDoubleClickButtonActive == active && DoubleClickButtonText == text) return;
  IsDoubleClickButtonActive = active;
  DoubleClickButtonText = text;
  MarkDirty(IsDoubleClickButtonActiveDirty);
}
void InvenItemContext::SetRedDot(bool isRedDot) {
  if (Change(IsRedDot, isRedDot)) MarkDirty(IsRedDotDirty);
}
void InvenItemContext::SetDisassembleLockState(int lockState) {
  if (Change(DisassembleLockState, lockState)) MarkDirty(IsDisassembleLockStateDirty);
}
void InvenItemContext::SetToggleState(bool isOn, bool isInteractable) {
  if (IsToggleOn == isOn && IsToggleInteractable == isInteractable) return;
  IsToggleOn = isOn;
  IsToggleInteractable = isInteractable;
  MarkDirty(IsToggleStateDirty);
}
void InvenItemContext::SetIconMaterial(engine::UiMaterial* material) {
  // A destroyed material reads as none.
  if (IconMaterial.Get() == material) return;
  // Reached when null replaces a living material too, so that removing a material is also drawn.
  IconMaterial = material;
  MarkDirty(IsIconMaterialDirty);
}
void InvenItemContext::SetBottomInfoActive(bool active) {
  if (Change(IsBottomInfoActive, active)) MarkDirty(IsBottomInfoActiveDirty);
}
// The stock, equipped and private shop counts share the flag of the count text, so a change in any
// of them redraws that text.
void InvenItemContext::SetStockCount(std::int64_t stockCount, std::int64_t equippedCount) {
  if (StockCount == stockCount && EquippedCount == equippedCount) return;
  StockCount = stockCount;
  EquippedCount = equippedCount;
  MarkDirty(IsCountTextDirty);
}
void InvenItemContext::SetPrivateShopCount(std::int64_t count) {
  if (Change(PrivateShopCount, count)) MarkDirty(IsCountTextDirty);
}
void InvenItemContext::SetIconPreset(InvenItemIconPreset preset) {
  if (Change(IconPreset, preset)) IsDirty = true;
}

// Tooltip settings are stored without a comparison or a flag, since they mark nothing for
// redrawing.
void InvenItemContext::SetUseTooltip(bool useTooltip, engine::Transform* tooltipParent, bool isComparisonNeeded) {
  UseTooltip = useTooltip;
  TooltipParent = tooltipParent;
  IsComparisonNeeded = isComparisonNeeded;
}

void InvenItemContext::ClearDirtyFlags() { SetAllFlags(false); }

void InvenItemContext::MarkAllAspectsDirty() { SetAllFlags(true); }

// The one list of aspect flags, used for both clearing and raising. A new flag has to be added
// here: otherwise it would stay up after ClearDirtyFlags and would not be raised by Copy.
void InvenItemContext::SetAllFlags(bool value) {
  IsDirty = value;
  for (bool* flag : {&IsPartsDivisionTypeDirty, &IsEnchantLevelDirty, &IsTierDirty, &IsRarityGradeDirty,
                     &IsNewBadgeDirty, &IsEquipStatusDirty, &IsActiveUIDirty, &IsItemIconPathDirty,
                     &IsEmptySlotIconPathDirty, &IsCheckIconActiveDirty, &IsOverFlowItemLayerDirty,
                     &IsAttributeValueDirty, &IsCountTextDirty, &IsArrowIconActiveDirty,
                     &IsDoubleClickButtonActiveDirty, &IsRedDotDirty, &IsDisassembleLockStateDirty,
                     &IsToggleStateDirty, &IsIconMaterialDirty, &IsBottomInfoActiveDirty, &IsLockedDirty})
    *flag = value;
}

void InvenItemContext::Reset() {
  // A newly constructed context supplies the defaults of the shown values, so these are not
  // repeated here.
  const InvenItemContext fresh;
  CurPartsDivisionIconImgName.clear();
  ItemEquipEmptyIcon.clear();
  ItemImagePath.clear();
  InActiveLayer = -1;
  RarityGradeValue = -1;
  UseTooltip = false;
  TooltipParent = nullptr;
  IsComparisonNeeded = false;
  ChangedValueEvent = nullptr;
  OnDoubleClickInvenItemListener = nullptr;
  OnClickedInvenItemListener = nullptr;
  IsDestroy = false;
  AssignInvenItem(nullptr);
  ItemData = nullptr;
  Index = -1;
  // Assigning a null item does not touch the key, so it is cleared separately.
  ItemKey = -1;
  CopyValuesFrom(fresh);
  // Comes last, so the context ends with no pending change, whatever was marked before the reset.
  ClearDirtyFlags();
}

void InvenItemContext::Copy(const InvenItemContext* other) {
  if (!other) return;
  AssignInvenItem(other->invenItem_);
  CurPartsDivisionIconImgName = other->CurPartsDivisionIconImgName;
  ItemEquipEmptyIcon = other->ItemEquipEmptyIcon;
  ItemImagePath = other->ItemImagePath;
  InActiveLayer = other->InActiveLayer;
  RarityGradeValue = other->RarityGradeValue;
  UseTooltip = other->UseTooltip;
  TooltipParent = other->TooltipParent;
  IsComparisonNeeded = other->IsComparisonNeeded;
  ChangedValueEvent = other->ChangedValueEvent;
  OnDoubleClickInvenItemListener = other->OnDoubleClickInvenItemListener;
  OnClickedInvenItemListener = other->OnClickedInvenItemListener;
  IsDestroy = other->IsDestroy;
  ItemData = other->ItemData;
  Index = other->Index;
  // AssignInvenItem has set the key only if the record has an item; this takes over the other
  // context's key in either case.
  ItemKey = other->ItemKey;
  CopyValuesFrom(*other);
  // Every copied aspect is drawn by the next Apply: with the flags down the
  // icon would keep drawing what it showed before the copy.
  MarkAllAspectsDirty();
}

// The shown values from EquipSlotType to PrivateShopCount.
void InvenItemContext::CopyValuesFrom(const InvenItemContext& o) {
  // Plain assignments that bypass the setters, so no flag changes here and the caller decides:
  // Reset lowers them all, Copy raises them all. A new shown value must be added to this list, or
  // Copy would lose it and Reset would keep the old one.
  EquipSlotType = o.EquipSlotType;
  PartsDivisionType = o.PartsDivisionType;
  EnchantLevel = o.EnchantLevel;
  Tier = o.Tier;
  RarityGrade = o.RarityGrade;
  IsNewBadge = o.IsNewBadge;
  IsEquipStatus = o.IsEquipStatus;
  IsActiveUI = o.IsActiveUI;
  KlassType = o.KlassType;
  IsLocked = o.IsLocked;
  ItemIconPath = o.ItemIconPath;
  EmptySlotIconPath = o.EmptySlotIconPath;
  EmptySlotType = o.EmptySlotType;
  IsCheckIconActive = o.IsCheckIconActive;
  CheckIconCount = o.CheckIconCount;
  IsOverFlowItemLayer = o.IsOverFlowItemLayer;
  AttributeValue = o.AttributeValue;
  CountText = o.CountText;
  CountTextColor = o.CountTextColor;
  IsArrowIconActive = o.IsArrowIconActive;
  IsArrowUp = o.IsArrowUp;
  IsDoubleClickButtonActive = o.IsDoubleClickButtonActive;
  DoubleClickButtonText = o.DoubleClickButtonText;
  IsRedDot = o.IsRedDot;
  DisassembleLockState = o.DisassembleLockState;
  IconPreset = o.IconPreset;
  IsToggleSelectFrame = o.IsToggleSelectFrame;
  IsToggleOn = o.IsToggleOn;
  IsToggleInteractable = o.IsToggleInteractable;
  IconMaterial = o.IconMaterial;
  IsOnlyViewIcon = o.IsOnlyViewIcon;
  IsBottomInfoActive = o.IsBottomInfoActive;
  StockCount = o.StockCount;
  EquippedCount = o.EquippedCount;
  PrivateShopCount = o.PrivateShopCount;
}

bool InvenItemContext::IsEquipmentItem() const { return ItemData && DEZExtensions::IsEquipMent(*ItemData); }

// Either limit is enough: a carryMax of 2 with a stackMax of 1 counts as stackable, while 1 and 1
// does not.
bool InvenItemContext::IsStackableItem() const { return ItemData && (ItemData->carryMax >= 2 || ItemData->stackMax > 1); }

// The sort must match one of these words exactly, including case.
bool InvenItemContext::IsTierableItem() const {
  if (!ItemData) return false;
  const std::string& sort = ItemData->sort;
  return sort == "weapon" || sort == "armor" || sort == "orb" || sort == "accessory" || sort == "housing";
}

std::int64_t InvenItemContext::GetItemCount() const {
  return invenItem_ && invenItem_->record().has_item() ? invenItem_->record().item().count() : 0;
}

// Equipment and other items keep their equipped state in separate fields, and the item's kind
// picks the one to read. Without ItemData the kind is unknown and IsEquipmentItem is false, so the
// field for other items is read.
bool InvenItemContext::IsItemEquipped() const {
  if (!invenItem_) return false;
  return IsEquipmentItem() ? invenItem_->equipped() : invenItem_->equipped_none_equipment();
}

// Zero is also the answer when no item is held.
int InvenItemContext::GetItemLockState() const { return invenItem_ ? DEZExtensions::GetLockState(invenItem_->record()) : 0; }

bool InvenItemContext::IsNewItem() const { return invenItem_ && DEZExtensions::IsBadge(invenItem_->record(), 1); }

std::string InvenItemContext::GetItemName() const { return ItemData ? ItemData->GetItemName() : std::string(); }

// Works the path out from ItemData; the ItemIconPath stored by SetItemIconPath is not consulted.
std::string InvenItemContext::GetItemIconPath() const {
  return ItemData ? ResourcePathExtensions::GetItemIconPath(*ItemData) : std::string();
}
