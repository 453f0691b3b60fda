/*
 * Builds resource items from their template on a test canvas, gives each an item key, and compares
 * what the widget shows with what the recording services were asked to do. The fixture opens the
 * tables and unlocks the store before a bar exists, because a bar reads both when its resource is
 * set. The tests then cover icon loading, counts, tutorial lookup, layout, the two buttons and, at
 * the end, the derived view item that recounts on events.
 */
#include "ui/widgets/topbar/UIResourceBar.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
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
  // The base set-up runs first, then the tables are opened, then the store; a test that wants a
  // locked store clears the set again before it makes its bar.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameItemData", SampleRows("GameItemData"))
        .Add("GameUIResourceBar_buyBtn_LinkData", SampleRows("GameUIResourceBar_buyBtn_LinkData"))
        .Open();
    tutorials.openContents.insert(72);  // the store
  }
  // The component comes with the template, so it can be fetched only after BuildTemplate. The
  // scene object owns the returned bar; the pointer dies with it.
  UIResourceBar* Item(int key, engine::Vector2 at) {
    engine::SceneObject* root = UiTestScene::MakeRect("Resource", canvas->transform(), at, {230, 60})->sceneObject();
    UIResourceBar::BuildTemplate(*root);
    auto* bar = root->GetComponent<UIResourceBar>();
    bar->SetResource(key, false, UIResourceBar::kWidth);
    return bar;
  }

  tablebuilder::FixtureTables tables;
  // Every double stands before the ScopedFace that points at it. Members are destroyed in reverse
  // order, so the face goes first and never outlives its double; keep the pairs in this order.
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
  // One load exactly: a second one would need a second release to balance the check at the end.
  ASSERT_EQ(assets.syncLoads.size(), 1u);
  EXPECT_NE(assets.syncLoads[0].find("i_ticket"), std::string::npos);
  EXPECT_NE(bar->_imageIcon->sprite(), nullptr);
  // Destroyed at once, without a frame step, so the release can be read on the next line. The bar
  // pointer is dead from here on.
  engine::SceneObject::DestroyImmediate(bar->sceneObject());
  EXPECT_EQ(assets.released.size(), 1u);
}

// The storage flag decides whether the depository counts; the item answers
// tutorials by its resource's name.
// A bar set to another resource answers a step only by the new one's name.
TEST_F(UIResourceBarTest, ATutorialStepFindsTheBarByTheResourceItShowsNow) {
  UIResourceBar* bar = Item(2, {0, 0});
  // The name changes from "2" to "gold" on the same widget, so the old name must stop matching
  // although the button object is unchanged.
  bar->SetResource(101, false, UIResourceBar::kWidth);
  EXPECT_EQ(tutorials.FindTarget(UIResourceBar::kTutorialTag, 0, 0, "gold"), bar->_buttonIcon->sceneObject());
  EXPECT_EQ(tutorials.FindTarget(UIResourceBar::kTutorialTag, 0, 0, "2"), nullptr);
}

TEST_F(UIResourceBarTest, TheStorageFlagDecidesTheCountAndTheNameAnswersTutorials) {
  // The two amounts for key 101 differ, so the text tells which source was read: 900 with the flag
  // off, 1,500 with it on.
  items.itemCounts[101] = 1500;          // with the depository
  items.haveInvenItemCounts[101] = 900;  // without it
  UIResourceBar* bar = Item(101, {0, 0});
  EXPECT_EQ(bar->CountText(), "900");
  bar->SetResource(101, true, UIResourceBar::kWidth);
  EXPECT_EQ(bar->CountText(), "1,500");
  EXPECT_EQ(bar->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, "tag"), TutorialDynamicValue("gold"));
  EXPECT_EQ(bar->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "tag"), TutorialDynamicValue(-1));
  bar->SetResource(2, false, UIResourceBar::kWidth);
  EXPECT_EQ(bar->ResourceTypeText(), "2") << "an item that is no currency answers its key";
}

// Corners 0 (bottom left) and 2 (top right) of a part on the screen.
std::array<engine::Vector3, 4> Corners(const engine::Component* part) {
  // World corners let parts under different parents be compared directly.
  return engine::RectTransform::Of(part->sceneObject())->GetWorldCorners();
}

TEST_F(UIResourceBarTest, AnItemShowsItsIconCountAndChargeSideBySide) {
  UIResourceBar* bar = Item(2, {0, 0});
  const auto icon = Corners(bar->_imageIcon.Get());
  const auto count = Corners(bar->_richTextLabelCount.Get());
  const auto charge = Corners(bar->_buttonResourceCharge.Get());
  // Corner 2 gives a part's right edge and corner 0 the next part's left edge, so touching is
  // allowed and overlapping is not.
  EXPECT_LE(icon[2].x, count[0].x);
  EXPECT_LE(count[2].x, charge[0].x);
  EXPECT_GT(count[2].x - count[0].x, 60.0f) << "room for a count with separators";
}

TEST_F(UIResourceBarTest, TheRowLinesItsItemsUpWithoutOverlap) {
  // Two items of 230 need 460 of the 720 units, which leaves room to tell a row that ends at the
  // right from one that starts at the left.
  engine::RectTransform* group = UiTestScene::MakeRect("Resources", canvas->transform(), {0, 0}, {720, 90});
  UIResourceBar::LayOutRow(*group->sceneObject());
  std::vector<UIResourceBar*> bars;
  for (int key : {101, 2}) {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIResourceBar", group);
    UIResourceBar::BuildTemplate(*root);
    bars.push_back(root->GetComponent<UIResourceBar>());
    bars.back()->SetResource(key, false, UIResourceBar::kWidth);
  }
  // The layout is forced now; without it the corners read below would not yet be those of the
  // lined-up row.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
  const auto first = engine::RectTransform::Of(bars[0]->sceneObject())->GetWorldCorners();
  const auto second = engine::RectTransform::Of(bars[1]->sceneObject())->GetWorldCorners();
  EXPECT_LE(first[2].x, second[0].x);
  EXPECT_NEAR(second[2].x, group->GetWorldCorners()[2].x, 1.0f) << "the row ends at the bar's right";
}

TEST_F(UIResourceBarTest, TheInfoButtonOpensTheSummaryAndTheChargeButtonTheStorePage) {
  platform.hasAudioManager = true;
  UIResourceBar* bar = Item(2, {0, 0});
  frames.Step();
  bar->_buttonIcon->onClick.Invoke();
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(2)"));
  ASSERT_TRUE(bar->_buttonResourceCharge->sceneObject()->activeSelf());
  bar->_buttonResourceCharge->onClick.Invoke();
  EXPECT_TRUE(shop.Has("ShowCashShopPage(7)"));
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/es2d/ui/UI_common_click", "event:/es2d/ui/UI_common_click"}))
      << "both buttons click";
  // An item without a buy link charges nothing.
  UIResourceBar* other = Item(1001, {0, 200});
  // Called directly, not through the button. The count of 1 is the ticket's earlier click, so this
  // call must add nothing.
  other->OnClickChangeResource();
  EXPECT_EQ(shop.Count("Show"), 1);
}

TEST_F(UIResourceBarTest, TheChargeButtonStaysHiddenWhileTheStoreIsLocked) {
  tutorials.openContents.clear();
  // The store is locked before this bar is made and opened before the next one, so each bar meets
  // its state when its resource is set.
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
  // The storage flag is on, so the bar counts from itemCounts, the map filled below.
  item->SetResource(2, true, UIResourceBar::kWidth);
  frames.Step();
  ASSERT_EQ(items.resourceItemEvents.size(), 1u);
  // The bar's own amount has already changed when the event for resource 1 is raised. A text still
  // at "0" therefore proves that no recount took place.
  items.itemCounts[2] = 1234567;
  items.itemCounts[1] = 5;
  items.RaiseUpdateResourceItems(1, 5);  // another resource: no recount
  EXPECT_EQ(item->_richTextLabelCount->text(), "0");
  items.RaiseUpdateResourceItems(2, 1234567);
  EXPECT_EQ(item->_richTextLabelCount->text(), UIResourceBar::FormatCount(1234567));
  root->SetActive(false);
  // Disabling must take the listener away and enabling must add exactly one, or handlers would
  // pile up on items that are hidden and shown again.
  EXPECT_TRUE(items.resourceItemEvents.empty());
  root->SetActive(true);
  EXPECT_EQ(items.resourceItemEvents.size(), 1u);
}

}  // namespace
