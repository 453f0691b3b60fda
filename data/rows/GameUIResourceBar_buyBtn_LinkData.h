#pragma once

#include <memory>

#include "data/rows/MoneyType.h"
#include "data/tables/GameUIResourceBar_buyBtn_LinkDataFields.h"

// The buy button of a currency's resource widget, by the currency's money
// type: whether it is shown and where it leads ("store_page", "store_item"
// or "shop").
class GameUIResourceBar_buyBtn_LinkData : public GameUIResourceBar_buyBtn_LinkDataFields {
 public:
  static std::shared_ptr<GameUIResourceBar_buyBtn_LinkData> SingleData;

  // A new row; null on a miss.
  static std::shared_ptr<GameUIResourceBar_buyBtn_LinkData> Find(MoneyType type);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameUIResourceBar_buyBtn_LinkData> Find_Single(MoneyType type);

  // buyBtn_on is 1.
  bool IsStoreButtonView() const { return buyBtn_on == 1; }
  // link_Type is exactly "store_page", "store_item" or "shop".
  bool IsStorePage() const { return link_Type == "store_page"; }
  bool IsStoreItem() const { return link_Type == "store_item"; }
  bool IsShop() const { return link_Type == "shop"; }
};
