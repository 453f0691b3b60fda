/*
 * Maps each icon preset to the marks and texts it shows, in two parallel switches. Draw works at
 * once through the icon's own setters and its bound row. ApplyDeferred takes the preset, item and
 * row from the view model, writes most aspects back into it, and calls the icon directly for those
 * drawn at once. The two switches are written out separately and differ in places, so a change to
 * one preset has to be considered in both. Within a case the order matters, because a later rarity
 * replaces an earlier one.
 */
#include "ui/widgets/itemicon/UIInvenItemPresets.h"

#include <string>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "ui/widgets/itemicon/InvenItemContext.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kPresetHousingFilter = 16;
constexpr int kPresetNewBadge = 1;

// A record without its inner item counts as 0, which PresetCount shows as empty text unless a
// maximum is set.
std::int64_t PresetRecordCount(const KVNFCopyClass::InvenItem& item) {
  return item.record().has_item() ? item.record().item().count() : 0;
}

}  // namespace

// The view model is held as a plain pointer taken once, so this object must not outlive the icon
// or that view model. Draw never uses it.
UIInvenItemPresets::UIInvenItemPresets(UIInvenItem& icon) : icon_(icon), context_(icon._context.get()) {}

// Either limit is enough: carryMax 1 with stackMax 20 is stackable. Without a row the answer is
// false, which sends callers down the non-stackable branch.
bool UIInvenItemPresets::IsStackableRow() const { return icon_.m_ItemData && (icon_.m_ItemData->carryMax > 1 || icon_.m_ItemData->stackMax > 1); }

void UIInvenItemPresets::DrawRarityAttributeEnchant() {
  icon_.ActiveRarity(-1);
  icon_.SetAttributeIcon();
  icon_.SetEnchantLevelAndTier();
}

// The count, with the soul-stone frame for stone rows.
void UIInvenItemPresets::DrawCountPreset(bool diffView, bool stoneRarity, bool perfectStone) {
  icon_.SetInvenItemCount(0, diffView);
  if (!stoneRarity || !icon_.m_ItemData) return;
  const std::string& type = icon_.m_ItemData->itemtype.str();
  if (type == "stonePiece" || (perfectStone && type == "stonePiecePerfect")) {
    // The helper takes a pointer to the text, so a local copy is kept alive through the call.
    const std::string rarity = icon_.m_ItemData->rarity.str();
    icon_.ActiveRarity(MirelHelper::GetSMStoneRarityNum(&rarity));
  }
}

// Each case touches only the aspects its preset carries; marks it doesn't name stay as they were.
void UIInvenItemPresets::Draw(InvenItemIconPreset preset) {
  icon_.m_curIconPreset = preset;
  using P = InvenItemIconPreset;
  // There is no default case, and presets that draw nothing are listed last, so a compiler that
  // checks enum switches can point out a newly added preset.
  switch (preset) {
    case P::InventoryEquipped:
      icon_.ActiveEquipStatus();
      DrawRarityAttributeEnchant();
      break;
    case P::InvnetoryEquipment:
      icon_.ActiveNewStatusLabel();
      icon_.ActiveEquipStatus();
      icon_.SetDisassembleLock();
      DrawRarityAttributeEnchant();
      break;
    case P::InventoryNormal:
    case P::PrivateShop:
    case P::ExchangeItem:
      icon_.ActiveNewStatusLabel();
      icon_.ActiveEquipStatus();
      icon_.SetDisassembleLock();
      // Stackable rows show a count, plus a frame for stones, in place of the attribute and
      // enchant texts.
      if (IsStackableRow()) {
        DrawCountPreset(false, true, true);
      } else {
        DrawRarityAttributeEnchant();
      }
      break;
    case P::InventoryTooltip:
      icon_.ActiveNewStatusLabel();
      icon_.ActiveEquipStatus();
      DrawRarityAttributeEnchant();
      break;
    case P::ItemStorage:
    case P::ItemGrowthResult:
    case P::CollectionItem:
      DrawRarityAttributeEnchant();
      break;
    case P::ItemGrowthViewIcon:
      DrawRarityAttributeEnchant();
      icon_.SetOnlyViewIcon(true);
      break;
    case P::PopupDiffItem:
      icon_.ActiveNewStatusLabel();
      icon_.ActiveEquipStatus();
      icon_.SetAttributeIcon();
      icon_.SetInvenItemCount(0, false);
      break;
    case P::QuestRewardItem:
    case P::InGameShopItem:
      // Stackable rewards get the count alone here, without the stone frame that the inventory
      // presets add.
      if (IsStackableRow()) {
        icon_.SetInvenItemCount(0, false);
      } else {
        DrawRarityAttributeEnchant();
      }
      break;
    case P::QuestRewardCountable:
    case P::CashShop:
      DrawRarityAttributeEnchant();
      icon_.SetInvenItemCount(0, false);
      break;
    case P::ClearReward:
      if (IsStackableRow()) {
        DrawCountPreset(true, true, true);
      } else {
        icon_.SetAttributeIcon();
        icon_.SetEnchantLevelAndTier();
        icon_.ActiveRarity(-1);
      }
      break;
    case P::PrivateShopCashItem:
      icon_.SetisOn(false);
      break;
    case P::InventoryHousing:
      icon_.ActiveNewStatusLabel();
      icon_.ActiveEquipStatus();
      icon_.SetDisassembleLock();
      icon_.ActiveRarity(-1);
      icon_.SetEnchantLevelAndTier();
      if (IsStackableRow()) icon_.SetStockCount();
      break;
    case P::PrivateShopHousing:
      icon_.ActiveNewStatusLabel();
      icon_.ActiveEquipStatus();
      icon_.SetDisassembleLock();
      DrawRarityAttributeEnchant();
      if (IsStackableRow()) {
        icon_.SetStockCount();
        // Must follow DrawRarityAttributeEnchant, since the stone's own number replaces the rarity
        // set there. Only "stonePiece" qualifies, matching PresetStoneRarity(false) in the
        // deferred path.
        if (icon_.m_ItemData && icon_.m_ItemData->itemtype.str() == "stonePiece") {
          const std::string rarity = icon_.m_ItemData->rarity.str();
          icon_.ActiveRarity(MirelHelper::GetSMStoneRarityNum(&rarity));
        }
      }
      break;
    case P::WorldmapFloorRewardItem:
      icon_.ActiveRarity(-1);
      break;
    case P::None:
    case P::PersonalDepository:
    case P::ItemGrowthList:
    case P::RuneNormal:
      break;
  }
}

// Guards the presets that read the row. The smaller steps below test only the item and rely on the
// view model being there.
bool UIInvenItemPresets::HasContextItemAndRow() const { return context_ && context_->InvenItem() && context_->ItemData; }

void UIInvenItemPresets::PresetNew() {
  // Without an item nothing is written, so the view model keeps its former value. The equip, lock
  // and attribute steps follow the same rule.
  if (const Item& item = context_->InvenItem()) context_->SetNewBadge(DEZExtensions::IsBadge(item->record(), kPresetNewBadge));
}

void UIInvenItemPresets::PresetEquip() {
  if (const Item& item = context_->InvenItem()) context_->SetEquipStatus(icon_.IsEquippedByRule(*item));
}

void UIInvenItemPresets::PresetLocks() {
  if (const Item& item = context_->InvenItem()) context_->SetDisassembleLockState(DEZExtensions::GetLockState(item->record()));
}

void UIInvenItemPresets::PresetRarity() {
  const Item& item = context_->InvenItem();
  // An empty icon or a record with the housing filter has its frame hidden on the icon directly,
  // and the grade in the view model is left alone.
  if (!item || item->record().filter() == kPresetHousingFilter) {
    icon_.HideRarity();
    return;
  }
  // Item rarity is one higher than the grade: rarity 1 becomes grade 0, rarity 5 becomes grade 4.
  context_->SetRarityGrade(item->rarity() - 1);
}

void UIInvenItemPresets::PresetAttribute() {
  if (const Item& item = context_->InvenItem()) context_->SetAttributeValue(item->attribute());
}

void UIInvenItemPresets::PresetEnchantAndTier() {
  const Item& item = context_->InvenItem();
  if (!item) return;
  context_->SetEnchantLevel(item->elv());
  context_->SetTier(item->tier());
  // The Apply calls take no values, so level and tier have to be in the view model before them.
  icon_.ApplyEnchantLevel();
  icon_.ApplyTier();
  // Either value is enough to show the bottom strip: level 0 with tier 2 shows it, level 0 with
  // tier 0 hides it.
  context_->SetBottomInfoActive(item->elv() >= 1 || item->tier() > 0);
}

void UIInvenItemPresets::PresetRarityAttributeEnchant() {
  PresetRarity();
  PresetAttribute();
  PresetEnchantAndTier();
}

// The soul-stone frame of stone rows, drawn at once.
void UIInvenItemPresets::PresetStoneRarity(bool perfectStone) {
  const Row& row = context_->ItemData;
  if (!row) return;
  const std::string& type = row->itemtype.str();
  // Rows of other types return here and keep the grade already set.
  if (type != "stonePiece" && !(perfectStone && type == "stonePiecePerfect")) return;
  const std::string rarity = row->rarity.str();
  // The helper's number is used as it is, without the minus one of PresetRarity, and overwrites
  // any grade written before.
  context_->SetRarityGrade(MirelHelper::GetSMStoneRarityNum(&rarity));
  icon_.ApplyRarity();
}

// Handles both kinds of item: stackable ones get count text and a stone frame, others fall back to
// rarity, attribute and enchant. Presets that ran those steps beforehand repeat them for a
// non-stackable item, which writes the same values again.
void UIInvenItemPresets::PresetCount() {
  if (!HasContextItemAndRow()) return;
  if (!context_->IsStackableItem()) {
    PresetRarityAttributeEnchant();
    return;
  }
  const KVNFCopyClass::InvenItem& item = *context_->InvenItem();
  const std::int64_t count = PresetRecordCount(item);
  std::string text = count >= 1 ? std::to_string(count) : std::string();
  const std::int64_t max = item.record().item().count_max();
  // The range appears only while the count is below a set maximum: 3 of 5 gives "3 ~ 5", 5 of 5
  // gives "5", and 0 with no maximum gives empty text.
  if (max >= 1 && count < max) text = CompositeFormat::Format("{0} ~ {1}", {count, max});
  context_->SetCountText(text);
  icon_.ApplyCountText();
  PresetStoneRarity(true);
}

void UIInvenItemPresets::ApplyDeferred() {
  // The preset comes from the view model, not from an argument, and the pointer is used unchecked,
  // so a view model must exist before this call.
  icon_.m_curIconPreset = context_->IconPreset;
  using P = InvenItemIconPreset;
  const Item& item = context_->InvenItem();
  switch (icon_.m_curIconPreset) {
    case P::InventoryEquipped:
      PresetEquip();
      PresetRarityAttributeEnchant();
      break;
    case P::InvnetoryEquipment:
      PresetNew();
      PresetEquip();
      PresetLocks();
      PresetRarityAttributeEnchant();
      // Of all the presets in this switch, only this one sets the parts mark; Draw has no such
      // step for it.
      icon_.SetPartsDivision(context_->ItemData.get());
      break;
    case P::InventoryNormal:
    case P::PrivateShop:
    case P::ExchangeItem:
      PresetNew();
      PresetEquip();
      PresetLocks();
      PresetCount();
      break;
    case P::InventoryTooltip:
      PresetNew();
      PresetEquip();
      PresetRarityAttributeEnchant();
      break;
    case P::ItemStorage:
    case P::ItemGrowthResult:
    case P::CollectionItem:
      PresetRarityAttributeEnchant();
      break;
    case P::ItemGrowthViewIcon:
      PresetRarityAttributeEnchant();
      icon_.SetOnlyViewIcon(true);
      break;
    case P::PopupDiffItem:
      PresetNew();
      PresetEquip();
      PresetAttribute();
      PresetCount();
      break;
    case P::QuestRewardCountable:
    case P::CashShop:
      PresetRarityAttributeEnchant();
      PresetCount();
      break;
    case P::QuestRewardItem:
    case P::InGameShopItem:
      // Without both item and row the kind of item can't be told, so the icon is left as it is.
      if (!HasContextItemAndRow()) break;
      if (context_->IsStackableItem()) {
        PresetCount();
      } else {
        PresetRarityAttributeEnchant();
      }
      break;
    case P::ClearReward:
      if (!HasContextItemAndRow()) break;
      // Tests the row's limits directly: 1 and 1 is treated as a single item, while a stackMax of
      // 2 already goes to the count branch.
      if (context_->ItemData->carryMax <= 1 && context_->ItemData->stackMax < 2) {
        PresetAttribute();
        PresetEnchantAndTier();
        PresetRarity();
      } else {
        // The icon draws this count itself, so the "count ~ max" text of PresetCount isn't built
        // for clear rewards.
        icon_.DrawInvenItemCount(item, 0, true);
        PresetStoneRarity(true);
      }
      break;
    case P::PrivateShopCashItem:
      context_->SetToggleState(false, true);
      icon_.ApplyToggleState();
      break;
    case P::InventoryHousing:
      if (!HasContextItemAndRow()) break;
      PresetNew();
      PresetEquip();
      PresetLocks();
      PresetRarity();
      PresetEnchantAndTier();
      if (context_->IsStackableItem()) icon_.DrawStockCount(item);
      break;
    case P::PrivateShopHousing:
      if (!HasContextItemAndRow()) break;
      PresetNew();
      PresetEquip();
      PresetLocks();
      PresetRarityAttributeEnchant();
      if (context_->IsStackableItem()) {
        icon_.DrawStockCount(item);
        // Runs after the general rarity step so that the stone grade wins. With false, a
        // "stonePiecePerfect" row keeps the grade from PresetRarity.
        PresetStoneRarity(false);
      }
      break;
    case P::WorldmapFloorRewardItem:
      PresetRarity();
      break;
    case P::None:
    case P::PersonalDepository:
    case P::ItemGrowthList:
    case P::RuneNormal:
      break;
  }
}
