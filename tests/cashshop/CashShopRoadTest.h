#pragma once

#include <string>

#include "tests/support/LocalRoadTest.h"

class UICashShopPageGridPack;
class UICashShopPageItem;

// The cash shop's road tests: the assembled client in play against the
// local servers, with the shop's sample goods and the pages' finders.
class CashShopRoadTest : public LocalRoadTest {
 protected:
  static constexpr int kPotionPack = 1001;
  static constexpr int kCashShopRoadTestPotion = 5001;
  static constexpr int kGold = 101;
  static constexpr int kFangBundle = 1003;
  static constexpr int kDailyGift = 1004;
  static constexpr int kCashShopRoadTestFang = 1001;
  static constexpr int kAttendance = 1005;
  static constexpr const char* kWolfQuest = "main_100_1_1";

  // In play with the field free to touch and the starting gold in the bag.
  void EnterPlayWithGold();
  // The wolf quest accepted, its wolves struck down and the quest handed in.
  void HandInTheWolfQuest();
  // In play, with the season pass screen open on its season.
  void OpenTheSeasonPass();
  // The shop's grid page while it shows with its slots, or none.
  static UICashShopPageGridPack* ShownGrid();
  // The shown grid's slot of that product, or none.
  static UICashShopPageItem* SlotOf(int uid);
};
