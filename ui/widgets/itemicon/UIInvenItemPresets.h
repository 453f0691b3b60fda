#pragma once

#include <memory>

#include "ui/widgets/itemicon/UIInvenItem.h"

class GameItemData;
class InvenItemContext;

namespace KVNFCopyClass {
class InvenItem;
}

// What an icon display preset shows on an item icon: which marks, counts,
// rarity, attribute and enchant texts each list's icons carry. Draw shows a
// preset at once from the icon's bound item; ApplyDeferred writes the
// preset's aspects into the icon's view model and draws those that the
// preset draws at once.
class UIInvenItemPresets {
 public:
  explicit UIInvenItemPresets(UIInvenItem& icon);

  void Draw(InvenItemIconPreset preset);
  // Needs the icon's view model.
  void ApplyDeferred();

 private:
  using Item = UIInvenItem::Item;
  using Row = UIInvenItem::Row;

  bool IsStackableRow() const;
  void DrawRarityAttributeEnchant();
  void DrawCountPreset(bool diffView, bool stoneRarity, bool perfectStone);

  bool HasContextItemAndRow() const;
  void PresetNew();
  void PresetEquip();
  void PresetLocks();
  void PresetRarity();
  void PresetAttribute();
  void PresetEnchantAndTier();
  void PresetRarityAttributeEnchant();
  void PresetStoneRarity(bool perfectStone);
  void PresetCount();

  UIInvenItem& icon_;
  InvenItemContext* context_;
};
