#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

class GameActorData;
namespace KVNFCopyClass {
class InvenItem;
}

// What an actor model view shows: the actor row, the model template, the
// worn items with their dye colours (entry i belongs to item i, empty for
// none), the hair, skin and eye colours, the weapon's enchant level, and a
// callback run once after the next parts load. A copy shares nothing.
class UIActorModelViewContext {
 public:
  using ItemColors = std::vector<std::uint32_t>;

  std::shared_ptr<const GameActorData> ActorData;
  std::string ModelTemplate;
  engine::Color HairColor{1, 1, 1, 1};
  engine::Color SkinColor{1, 1, 1, 1};
  engine::Color EyeColor{1, 1, 1, 1};
  int WeaponEnchantLv = 0;
  std::function<void()> OnFinishLoad;

  const std::vector<int>& ItemKeys() const { return _itemKeys; }
  const std::vector<ItemColors>& ItemColorList() const { return _itemColors; }

  // Plain keys: no dye colours.
  UIActorModelViewContext& SetItemKeys(const std::vector<int>& itemKeys);
  UIActorModelViewContext& SetItemKeys(std::initializer_list<int> itemKeys) {
    return SetItemKeys(std::vector<int>(itemKeys));
  }
  // Keys with their colours (an entry without colours gets none).
  UIActorModelViewContext& SetItemKeys(const std::vector<int>& itemKeys, const std::vector<ItemColors>& colors);
  // Inventory items: their keys, and a copy of each item's dye colours.
  UIActorModelViewContext& SetItemKeys(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& invenItems);
  // Copies a live actor's look (its equipped items with their dyes, its
  // actor row, model path, hair, skin and eye colours and weapon enchant
  // level); false, and nothing changed, without the actor.
  bool SetActor(std::int64_t actorId);
  // Empties both lists; no row, no template, no callback, white colours,
  // enchant level 0.
  void Clear();
  bool IsValidation() const { return true; }

 private:
  std::vector<int> _itemKeys;
  std::vector<ItemColors> _itemColors;
};
