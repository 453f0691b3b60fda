#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace KVNFCopyClass {
class InvenItem;
}

class UIInvenItem;

// The item cell of the screens' rows and strips: the item icon on the cell
// (made there on first use) drawing an item with its tier and rarity and its
// count, holding the item, so that a touch opens the item's tooltip (the
// twin tooltip for gear); closing the tooltip turns the cell off again.
class ItemIconCell {
 public:
  explicit ItemIconCell(engine::SceneObject& cell);

  // The item of a key: its row's icon, tier and rarity, and the count below
  // it from two on. Without a row the cell is hidden and false answered.
  bool Show(int itemKey, std::int64_t count);
  // An item of the player or of an answer: its icon, its own tier and
  // rarity, and its count from two on. None hides the cell.
  bool Show(std::shared_ptr<KVNFCopyClass::InvenItem> item);
  // Whether a touch opens the tooltip (on from the start); without it the
  // cell only shows the item.
  void SetTouchTooltip(bool on);
  void Hide();

  UIInvenItem* Icon() const { return icon_.Get(); }

 private:
  void ShowCount(std::int64_t count);
  void ApplyTouch();

  engine::Ref<UIInvenItem> icon_;
  bool touchTooltip_ = true;
};
