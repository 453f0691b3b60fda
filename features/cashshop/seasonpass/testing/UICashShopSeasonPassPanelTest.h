#pragma once

// The season pass panel's fixture, shared by its two test files
// (UICashShopSeasonPassPanel_test.cpp and UICashShopSeasonPassLevels_test.cpp):
// the cash shop's bed with the season pass rows, the panel built and shown,
// and the list and claim answers the tests give. Its body is in
// UICashShopSeasonPassPanelTest.cpp, compiled once.

#include <vector>

#include "features/cashshop/seasonpass/SeasonPassInfo.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingTooltips.h"

class UICashShopSeasonPassPanel;
class UISeasonPassLevelPurchasePopup;

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class UICashShopSeasonPassPanelTest : public CashShopUiTestBed {
 public:
  using Info = SeasonPassInfo;
  static constexpr int kUICashShopSeasonPassPanelTestFree = 4001, kUICashShopSeasonPassPanelTestStandard = 4002,
                       kUICashShopSeasonPassPanelTestPremium1 = 4003, kUICashShopSeasonPassPanelTestPremium2 = 4004,
                       kUICashShopSeasonPassPanelTestLevels = 4005;
  // Limit statuses as the server sends them: on sale, bought, sold out, time over.
  static constexpr int kUICashShopSeasonPassPanelTestOnSale = 0, kUICashShopSeasonPassPanelTestBought = 3,
                       kUICashShopSeasonPassPanelTestSoldOut = 10, kTimeOver = 14;

 protected:

  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  void SetUp() override;
  // A shown level purchase popup filled from the season's record.
  UISeasonPassLevelPurchasePopup* OpenLevelPopup(const SeasonPassInfo& info);
  void TearDown() override;
  // A product list of page 40: the pass products with their statuses, the
  // free and the standard track with a reward per level of that status, and
  // the season's state.
  void List(int standard, int premium1, int premium2, int levels, int rewardStatus = 0, int level = 2,
            int seasonStatus = 0);
  void Claimed(int context, int result);
  std::vector<int> RequestedPages() const;
  static bool Shown(engine::Button* button);

  UICashShopSeasonPassPanel* panel = nullptr;
  engine::SceneObject* levelPopupRoot = nullptr;
  // The lists' level rewards carry the server's rarity, that of level n
  // being n (none by default).
  bool rewardRarities = false;
};
