// The refund notice: which products get it in which region, and what it
// shows and opens.
#include "features/cashshop/ui/UICashItemWarningPopup.h"

#include <gtest/gtest.h>

#include "data/rows/GameWebViewUrlData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "net/connector/DEZConnector.h"

namespace {

// Holds two products that differ in how they are paid for: 61 has InAppPurchase set to 1, while 62
// has a price type and a price of 50 instead.
class UICashItemWarningPopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    tables
        .Add("GameCashShopData", R"([
          {"uid": 61, "page": 8, "type": 1, "InAppPurchase": 1},
          {"uid": 62, "page": 8, "type": 1, "priceType": 101, "price": 50}])")
        .Open();
  }
  void TearDown() override {
    // The region name is static and the tests start the manager themselves, so both are put back
    // before the base fixture is torn down.
    manager.Shutdown();
    DEZConnector::SetRegionName("", "");
    CashShopUiTestBed::TearDown();
  }
};

// Checks product 61 first in a region without the notice and then in one with it, so the region
// alone changes the answer. The manager is shut down and started again around the change, with the
// region set before each Init.
TEST_F(UICashItemWarningPopupTest, OnlyStorePricedProductsInTheTermsRegionGetTheNotice) {
  DEZConnector::SetRegionName("US", "");
  manager.Init();
  EXPECT_FALSE(UICashItemWarningPopup::NeedsTerms(61));
  EXPECT_EQ(UICashItemWarningPopup::TryGetAttachedTerms(61, nullptr), nullptr);
  manager.Shutdown();
  DEZConnector::SetRegionName("KR", "");
  manager.Init();
  EXPECT_TRUE(UICashItemWarningPopup::NeedsTerms(61));
  EXPECT_FALSE(UICashItemWarningPopup::NeedsTerms(62)) << "priced in game currency";
  EXPECT_FALSE(UICashItemWarningPopup::NeedsTerms(99)) << "no row";
}

TEST_F(UICashItemWarningPopupTest, TheNoticeTellsTheTermsAndItsButtonOpensTheRefundPage) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Warning");
  UICashItemWarningPopup* popup = UICashItemWarningPopup::BuildTemplate(*root);
  // The texts are present as soon as BuildTemplate returns, because its final SetActive wakes the
  // component on an active root.
  EXPECT_EQ(popup->descLabel->text(), "W!cashshop_refund");
  EXPECT_EQ(popup->detailCaption->text(), "W!comn_detail_check");
  popup->detailButton->onClick.Invoke();
  ASSERT_EQ(platform.webviewPopupUrls.size(), 1u);
  // The expected address is read through the same table lookup as the handler's, so the test
  // checks which page key is used and not a fixed address.
  EXPECT_EQ(platform.webviewPopupUrls[0], GameWebViewUrlData::Find(UICashItemWarningPopup::kRefundPage).str());
  popup->Close();
}

}  // namespace
