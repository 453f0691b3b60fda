#include "ui/widgets/topbar/UIResourceBar.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIViewResource.h"

namespace {

using engine::testing::UiTestScene;
using widgets_test::SampleRows;

class UIResourceBarTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameItemData", SampleRows("GameItemData"))
        .Add("GameUIResourceBar_buyBtn_LinkData", SampleRows("GameUIResourceBar_buyBtn_LinkData"))
        .Open();
    tutorials.openContents.insert(72);  // the store
  }
  UIResourceBar* Item(int key, engine::Vector2 at) {
    engine::SceneObject* root = UiTestScene::MakeRect("Resource", canvas->transform(), at, {230, 60})->sceneObject();
    UIResourceBar::BuildTemplate(*root);
    auto* bar = root->GetComponent<UIResourceBar>();
    bar->SetResource(key, false, UIResourceBar::kWidth);
    return bar;
  }

  tablebuilder::FixtureTables tables;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
};

TEST_F(UIResourceBarTest, TheIconComesFromTheItemRowAndGoesWithTheItem) {
  UIResourceBar* bar = Item(2, {0, 0});
  ASSERT_EQ(assets.syncLoads.size(), 1u);
  EXPECT_NE(assets.syncLoads[0].find("i_ticket"), std::string::npos);
  EXPECT_NE(bar->_imageIcon->sprite(), nullptr);
  engine::SceneObject::DestroyImmediate(bar->sceneObject());
  EXPECT_EQ(assets.released.size(), 1u);
}

TEST_F(UIResourceBarTest, TheInfoButtonOpensTheSummaryAndTheChargeButtonTheStorePage) {
  UIResourceBar* bar = Item(2, {0, 0});
  frames.Step();
  bar->_buttonIcon->onClick.Invoke();
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(2)"));
  ASSERT_TRUE(bar->_buttonResourceCharge->sceneObject()->activeSelf());
  bar->_buttonResourceCharge->onClick.Invoke();
  EXPECT_TRUE(shop.Has("ShowCashShopPage(7)"));
  // An item without a buy link charges nothing.
  UIResourceBar* other = Item(1001, {0, 200});
  other->OnClickChangeResource();
  EXPECT_EQ(shop.Count("Show"), 1);
}

TEST_F(UIResourceBarTest, TheChargeButtonStaysHiddenWhileTheStoreIsLocked) {
  tutorials.openContents.clear();
  EXPECT_FALSE(Item(2, {0, 0})->_buttonResourceCharge->sceneObject()->activeSelf());
  tutorials.openContents.insert(72);
  EXPECT_TRUE(Item(2, {0, 200})->_buttonResourceCharge->sceneObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(UIResourceBarTest, AViewResourceRecountsWhenItsOwnResourceChangesWhileEnabled) {
  engine::SceneObject* root = UiTestScene::MakeRect("ViewResource", canvas->transform(), {0, 0}, {230, 60})->sceneObject();
  UI::Common::TopBar::UIViewResource::BuildTemplate(*root);
  auto* item = root->GetComponent<UI::Common::TopBar::UIViewResource>();
  item->SetResource(2, false, UIResourceBar::kWidth);
  frames.Step();
  ASSERT_EQ(items.resourceItemEvents.size(), 1u);
  items.itemCounts[2] = 1234567;
  items.itemCounts[1] = 5;
  items.RaiseUpdateResourceItems(1, 5);  // another resource: no recount
  EXPECT_EQ(item->_richTextLabelCount->text(), "0");
  items.RaiseUpdateResourceItems(2, 1234567);
  EXPECT_EQ(item->_richTextLabelCount->text(), UIResourceBar::FormatCount(1234567));
  root->SetActive(false);
  EXPECT_TRUE(items.resourceItemEvents.empty());
  root->SetActive(true);
  EXPECT_EQ(items.resourceItemEvents.size(), 1u);
}

}  // namespace
