#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameActorData;
class GameItemData;
class GameSmStoneSkinData;

namespace KVNF {
class InvenItem;
}

namespace Data::Servant {

// One skin of one servant: its own look (the default skin, whose item key
// is the actor key) or a skin item of the skin table, with its price and
// whether the character holds and wears it.
class DataSkin {
 public:
  // The servant's default skin.
  explicit DataSkin(std::int32_t actorKey);
  explicit DataSkin(const GameSmStoneSkinData& row);

  std::int32_t ItemKey = 0;
  std::int32_t ActorKey = 0;
  std::int32_t PriceItemKey = 0;
  std::int64_t Price = 0;
  std::string PriceDesc;
  bool IsPictorialSkin = false;
  bool IsEquipped = false;
  // Screens attach it and call it when the skin has been bought.
  std::function<void()> OnSkinUnlock;

  // Takes the skin item from the character inventory and the rows anew.
  void UpdateData();
  DataSkin& SetEquipped(bool equipped) {
    IsEquipped = equipped;
    return *this;
  }

  bool IsDefault() const { return ItemKey == ActorKey; }
  // 0 for the default skin; else the held item's instance id, -1 when none is held.
  std::int64_t ItemId() const;
  bool IsPurchasable() const { return PriceItemKey != 0; }
  bool IsOwned() const;
  std::string Icon() const;
  std::string Model() const;
  std::string ItemName() const;

 private:
  std::shared_ptr<const GameActorData> _actorData;
  std::shared_ptr<const KVNF::InvenItem> _invenItem;
  std::shared_ptr<const GameItemData> _itemData;
};

}  // namespace Data::Servant
