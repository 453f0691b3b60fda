// Leaving the cash shop screen: its open popups close, the screen is
// released and the cash shop service is emptied for the next opening.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/rows/GameCashShopUITabKeyData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Each test opens the real panel from templates and table rows, hides it, and checks what is left.
// Open() shows the panel and hands the manager a reply that makes page 1 active; the test then
// opens popups or starts a tween and calls OnHide. What must stop at once is checked straight
// after that call, what is released later after two more frames. The tab rows and default windows
// outlive a fixture, so TearDown clears them.
class UICashShopPanelHideTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UICashShopPanel::kTemplatePath) + ".template", "UICashShopPanel",
                [](engine::SceneObject& r) { UICashShopPanel::BuildTemplate(r); });
    AddTemplate(std::string(UICashShopItemDetailPopup::kTemplatePath) + ".template", "UICashShopItemDetailPopup",
                [](engine::SceneObject& r) { UICashShopItemDetailPopup::BuildTemplate(r); });
    AddTemplate(std::string(CashItemPackagePopup::kTemplatePath) + ".template", "CashItemPackagePopup",
                [](engine::SceneObject& r) { CashItemPackagePopup::BuildTemplate(r); });
    AddTemplate(std::string(UICashItemAdFreePopup::kTemplatePath) + ".template", "UICashItemAdFreePopup",
                [](engine::SceneObject& r) { UICashItemAdFreePopup::BuildTemplate(r); });
    Pack();
    tables
        .Add("GameCashShopUITabKeyData",
             R"([{"key": 10, "top_order": 1, "title": "tab_a", "pages": [1], "pageTypes": [2]}])")
        .Add("GameCashCategoryData", R"([{"uniqueId": "CASHSHOP_CATEGORY_1", "page": 1, "pageName": "p"}])")
        .Open();
    // Reads the rows from the tables opened just above, so it has to follow Open() on the tables.
    GameCashShopUITabKeyData::ReadAll();
  }
  void TearDown() override {
    // A test that stops at a failed ASSERT leaves its windows open, so all four are released here
    // whatever the test reached. The two frames let them go before the manager and rows are
    // cleared.
    UICashShopItemDetailPopup::ReleaseDefault();
    CashItemPackagePopup::ReleaseDefault();
    UICashItemAdFreePopup::ReleaseDefault();
    UICashShopPanel::ReleaseDefault();
    frames.Step(2);
    manager.Clear();
    GameCashShopUITabKeyData::Clear();
    WidgetsTestBed::TearDown();
  }
  UICashShopPanel* Open() {
    UICashShopPanel* panel = UICashShopPanel::CreateOrGetDefault();
    if (!panel) return nullptr;
    panel->OnShow(nullptr, {std::any(1)});
    KVNF::sc_common_shop_page_info_list_res res;
    res.add_pages()->set_shop_page(1);
    // The reply goes straight to the manager's handler, after OnShow, in the order of a real
    // opening: the screen is shown first and learns its active pages later.
    manager.On_sc_common_shop_page_info_list_res(AGENTTYPE::FIELD, 0, res);
    frames.Step(2);
    return panel;
  }

  // Each recorder is declared before the ScopedFace holding its address. Members are destroyed in
  // reverse order, so no face outlives its recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  tablebuilder::FixtureTables tables;
  MirelCashShopManager manager;
};

TEST_F(UICashShopPanelHideTest, HidingClosesTheOpenPopupsReleasesThePanelAndEmptiesTheService) {
  UICashShopPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(UICashShopItemDetailPopup::CreateOrGetDefault(), nullptr);
  ASSERT_NE(CashItemPackagePopup::CreateOrGetDefault(), nullptr);
  ASSERT_NE(panel->root.Get(), nullptr);
  // No frame passes between the tween's start and OnHide, so it cannot have ended by itself.
  const engine::TweenHandle entrance =
      engine::Tween::Scale(panel->root->transform(), engine::Vector3(1.1f, 1.1f, 1.0f), 5.0f);
  ASSERT_TRUE(engine::Tween::IsTweening(entrance.id()));
  panel->OnHide(nullptr);
  EXPECT_FALSE(engine::Tween::IsTweening(entrance.id())) << "the root's running tween stops at once";
  frames.Step(2);
  // After these frames the panel pointer may no longer be valid, so the test looks through
  // GetDefault only.
  EXPECT_EQ(UICashShopItemDetailPopup::GetDefault(), nullptr);
  EXPECT_EQ(CashItemPackagePopup::GetDefault(), nullptr);
  EXPECT_EQ(UICashShopPanel::GetDefault(), nullptr);
  // The service starts the next opening empty.
  EXPECT_FALSE(manager.IsActivationPage(1));
}

TEST_F(UICashShopPanelHideTest, APopupClosedWithThePanelTakesItsTooltipPlaceAlong) {
  UICashShopPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  panel->ShowAdFreePopup(81);
  ASSERT_NE(UICashItemAdFreePopup::GetDefault(), nullptr);
  frames.Step(2);
  // Without a place set here, the check after OnHide would pass without showing anything.
  ASSERT_TRUE(tooltips.position.has_value()) << "the popup's tooltips open at its anchor";
  panel->OnHide(nullptr);
  // Checked before any frame runs: the place must be given up within OnHide, not when the popup is
  // destroyed later.
  EXPECT_FALSE(tooltips.position.has_value()) << "the next tooltip elsewhere opens at the default place";
  frames.Step(2);
  EXPECT_EQ(UICashItemAdFreePopup::GetDefault(), nullptr);
  EXPECT_EQ(UICashShopPanel::GetDefault(), nullptr);
}

}  // namespace
