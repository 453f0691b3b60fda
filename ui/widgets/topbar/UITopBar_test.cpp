/*
 * Runs the top bar through the view manager with packed templates. Opening a small full-screen
 * view attaches the bar, which then serves that view's id; the tests open one or two such views,
 * press Back, Close or a charge button, and read the id stack, the item keys, the HUD layer and
 * the recorded calls. Tables and templates must be in place and packed before the first view
 * opens. Checks on closed views come after a second of stepped frames, which gives the closing
 * time to finish.
 */
#include "ui/widgets/topbar/UITopBar.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "platform/web/UIGuideButton.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCashShop.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/LayerCanvas.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/topbar/UIViewResource.h"
#include "services/testing/RecordingStrings.h"
#include "engine/testing/UiTestScene.h"

namespace view_topbar_test {

using Core::UI::Layer;
using Core::UI::OpenMode;
using Core::UI::OptionAttribute;
using UI::Common::TopBar::UITopBar;
using UI::Common::TopBar::UIViewResource;

// A full-screen view that shows the bar: it serves the view's own id.
class UIServedView : public Core::UI::BaseUIView<UIServedView>, public Core::UI::IAttachChild<UITopBar> {
 public:
  using AttachTypes = std::tuple<UITopBar>;
  static OptionAttribute ViewOption() {
    // Multi lets views with different ids be open together, which the tests with "blacksmith"
    // below "bag" depend on.
    return {.Path = "GUI/Templates/Test/UIServedView", .Layer = Layer::Contents, .OpenMode = OpenMode::Multi};
  }
  void OnAttached(UITopBar* bar) override {
    // The push must come before the refresh: the empty id makes the bar serve the top of the
    // stack, which is then this view.
    if (bar) bar->PushParentId(Id())->RefreshByParentId("")->SetTitleByKey("title_" + Id());
  }
};

// The season pass view of the cash shop, as the bar looks it up by name.
class UICashShopSeasonPassPanel : public Core::UI::BaseUIView<UICashShopSeasonPassPanel> {
 public:
  static OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Test/UICashShopSeasonPassPanel", .Layer = Layer::Popup}; }
};

// The sample rows and a season pass row.
std::string ResourceBarRows() {
  std::string rows = widgets_test::SampleRows("GameUIResourceBarData");
  // Cuts the array's closing bracket so that rows can follow. The added text starts with a comma,
  // so the sample must hold at least one row.
  rows.erase(rows.find_last_of(']'));
  // The name "battle_pass_1" gives the bar the id prefix that OnGotoShop looks for, and its item 2
  // is one with a charge button.
  return rows + R"(, {"key": 9, "layer_name": "battle_pass_1", "resource_key": ["2"], "check_storage": false,
                      "topbar_guide_key": "null"},
                     {"key": 10, "layer_name": "signed", "resource_key": [" 101", "+2", "-0", "1x"],
                      "check_storage": false}])";
}

class UITopBarTest : public widgets_test::WidgetsTestBed {
 protected:
  // The tables are opened first and the templates are added next. Pack comes last, once every
  // template is known.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameItemData", widgets_test::SampleRows("GameItemData"))
        .Add("GameUIResourceBarData", ResourceBarRows())
        .Add("GameUIResourceBar_buyBtn_LinkData", widgets_test::SampleRows("GameUIResourceBar_buyBtn_LinkData"))
        .Open();
    // With the store locked, the charge buttons would stay hidden and the tests that press them
    // would fail.
    tutorials.openContents.insert(72);  // the store
    // The view's path constant has no extension, so it is added here.
    AddTemplate(std::string(UITopBar::kTemplatePath) + ".template", "UITopBar",
                [](engine::SceneObject& root) { UITopBar::BuildTemplate(root); });
    // A full-screen view, as the windows the bar serves are.
    AddTemplate("GUI/Templates/Test/UIServedView.template", "UIServedView", [](engine::SceneObject& root) {
      // The view fills the screen, so the bar along its top also lies along the top of the screen;
      // the tap test measures against that.
      engine::RectLayout::Fill().Place(&root);
      root.AddComponent<UIServedView>();
    });
    AddComponentTemplate<UICashShopSeasonPassPanel>("GUI/Templates/Test/UICashShopSeasonPassPanel.template",
                                                    "UICashShopSeasonPassPanel");
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }

  // Fetched anew at each use, because closing or moving the bar can leave an older pointer stale.
  static UITopBar* Bar() { return UITopBar::Get(); }
  // The keys in row order. It needs an open bar.
  static std::vector<int> Keys() {
    std::vector<int> out;
    for (UIViewResource* item : Bar()->Resources()) out.push_back(item->ItemKey());
    return out;
  }
  static bool HudShown() { return Core::UI::Manager::GetLayer(Layer::Hud)->IsEnable(); }

  tablebuilder::FixtureTables tables;
  // As in the other fixtures, a double is declared before its ScopedFace, so that the face is
  // destroyed first.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCashShop shop;
  ScopedFace<CashShopFace> shopFace{&shop};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingStrings stringsDouble_;
  ScopedFace<StringsFace> stringsDoubleFace{&stringsDouble_};
};

TEST_F(UITopBarTest, TheBarServesTheViewItIsAttachedToWithItsRow) {
  // Opening the view is enough: the manager attaches the bar through AttachTypes, and OnAttached
  // does the rest.
  ASSERT_NE(UIServedView::OpenAndGet("blacksmith"), nullptr);
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->ParentIds(), std::vector<std::string>{"blacksmith"});
  EXPECT_EQ(Bar()->Id(), "Topbar#blacksmith");
  EXPECT_EQ(Keys(), (std::vector<int>{101, 2}));
  ASSERT_TRUE(Bar()->_uiViewGuide->sceneObject()->activeSelf());
  EXPECT_EQ(Bar()->_uiViewGuide->_key, "guide_blacksmith");
  // The "W!" in front comes from the strings double and shows that the title was looked up, not
  // set as the bare key.
  EXPECT_EQ(Bar()->_richTextLabelTitle->text(), "W!title_blacksmith");
  // A full-screen view: no HUD, no game camera.
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(camera.Count("SetClearCameraLayer"), 1);
}

TEST_F(UITopBarTest, KeysThatAreZeroOrNotNumbersAndGuideKeysOfZeroAreLeftOut) {
  UIServedView::OpenAndGet("bag");
  ASSERT_NE(Bar(), nullptr);
  // The row lists "1", "0" and "x2".
  EXPECT_EQ(Keys(), std::vector<int>{101});
  // The storage flag travels from the row to the item.
  EXPECT_TRUE(Bar()->Resources()[0]->IsCombineStorage());
  EXPECT_FALSE(Bar()->_uiViewGuide->sceneObject()->activeSelf());
}

TEST_F(UITopBarTest, KeysReadAsDecimalIntegersWithTheirSignAndSpaces) {
  UIServedView::OpenAndGet("signed");
  ASSERT_NE(Bar(), nullptr);
  // " 101" and "+2" read as 101 and 2. "-0" reads as zero and "1x" as no number, so neither gets
  // an item.
  EXPECT_EQ(Keys(), (std::vector<int>{101, 2}));
}

TEST_F(UITopBarTest, TheChargeButtonNeedsTheDataAndTheBarsPermission) {
  UIServedView::OpenAndGet("blacksmith");
  ASSERT_EQ(Keys(), (std::vector<int>{101, 2}));
  UIViewResource* gold = Bar()->Resources()[0];
  UIViewResource* ticket = Bar()->Resources()[1];
  // The bar permits charging for both items here, so gold's missing button comes from the data.
  EXPECT_FALSE(gold->_buttonResourceCharge->sceneObject()->activeSelf());
  ASSERT_TRUE(ticket->_buttonResourceCharge->sceneObject()->activeSelf());
  // Withdrawing and giving back the permission must act on items already shown, without a refresh.
  Bar()->SetGotoShopActive(false);
  EXPECT_FALSE(ticket->_buttonResourceCharge->sceneObject()->activeSelf());
  Bar()->SetGotoShopActive(true);
  EXPECT_TRUE(ticket->_buttonResourceCharge->sceneObject()->activeSelf());
  ticket->_buttonResourceCharge->onClick.Invoke();
  EXPECT_TRUE(shop.Has("ShowCashShopPage(7)"));
}

TEST_F(UITopBarTest, TheSeasonPassBarClosesEveryViewOnceTheStorePageOpens) {
  UIServedView::OpenAndGet("battle_pass_1");
  ASSERT_EQ(Keys(), std::vector<int>{2});
  // Without the season pass view the views stay.
  Bar()->Resources()[0]->_buttonResourceCharge->onClick.Invoke();
  EXPECT_EQ(shop.Count("ShowCashShopPage(7)"), 1);
  EXPECT_TRUE(UIServedView::IsOpened());
  ASSERT_NE(UICashShopSeasonPassPanel::OpenAndGet(), nullptr);
  Bar()->Resources()[0]->_buttonResourceCharge->onClick.Invoke();
  frames.StepSeconds(1.0);
  // The page opened a second time as well; closing the views does not replace it.
  EXPECT_EQ(shop.Count("ShowCashShopPage(7)"), 2);
  EXPECT_FALSE(UIServedView::IsOpened());
  EXPECT_FALSE(UICashShopSeasonPassPanel::IsOpened());
}

TEST_F(UITopBarTest, BackClosesTheServedViewAndMovesTheBarToTheViewBelow) {
  UIServedView::OpenAndGet("blacksmith");
  UIServedView::OpenAndGet("bag");
  ASSERT_NE(Bar(), nullptr);
  EXPECT_EQ(Bar()->ParentIds(), (std::vector<std::string>{"blacksmith", "bag"}));
  EXPECT_EQ(Keys(), std::vector<int>{101});
  // The button takes the same path as the back key, OnEscape.
  Bar()->_buttonBack->onClick.Invoke();
  frames.StepSeconds(1.0);
  UIServedView* bag = nullptr;
  EXPECT_FALSE(UIServedView::TryGetOpenedUIById("bag", bag));
  ASSERT_NE(Bar(), nullptr);
  // The view below is attached again and pushes its id again; one entry shows that the push on top
  // was ignored.
  EXPECT_EQ(Bar()->ParentIds(), std::vector<std::string>{"blacksmith"});
  EXPECT_EQ(Bar()->Id(), "Topbar#blacksmith");
  EXPECT_EQ(Keys(), (std::vector<int>{101, 2}));
  // The click must be the first sound; closing the view may add others after it.
  EXPECT_EQ(platform.played.front(), "event:/es2d/ui/UI_common_click");
}

TEST_F(UITopBarTest, CloseClosesEveryServedViewAndGivesBackTheHudAndTheCamera) {
  UIServedView::OpenAndGet("blacksmith");
  UIServedView::OpenAndGet("bag");
  Bar()->_buttonClose->onClick.Invoke();
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UIServedView::IsOpened());
  EXPECT_FALSE(UITopBar::IsOpened());
  EXPECT_TRUE(HudShown());
  // The counts are compared with each other, not with a number: what matters is that each clearing
  // has its revert, with two views served in between.
  EXPECT_EQ(camera.Count("RevertCameraLayer"), camera.Count("SetClearCameraLayer"));
  EXPECT_EQ(platform.played.back(), "event:/es2d/ui/UI_window_close");
}

// Back and Close stand apart at the two ends of the bar along the top of
// the served view, each taking a real tap at its centre.
TEST_F(UITopBarTest, ATapOnBackOrCloseReachesItAtItsEndOfTheBar) {
  UIServedView::OpenAndGet("blacksmith");
  UIServedView::OpenAndGet("bag");
  frames.Step();
  ASSERT_NE(Bar(), nullptr);
  // Taps go to the middle of a part as it lies now, so the point is worked out right before each
  // tap.
  const auto centre = [](engine::Component* part) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject()));
  };
  const auto corners = [](engine::Component* part) {
    return engine::RectTransform::Of(part->sceneObject())->GetWorldCorners();
  };
  const auto back = corners(Bar()->_buttonBack.Get());
  const auto close = corners(Bar()->_buttonClose.Get());
  const auto screen = engine::RectTransform::Of(canvas->sceneObject())->GetWorldCorners();
  // By the bar's layout, Back starts 16 from the left and Close ends 16 from the right. The bar is
  // 64 high with 56 high buttons in its middle, so their lower edge is 32 + 28 = 60 below the top,
  // within the 100 allowed.
  EXPECT_LT(back[2].x, close[0].x) << "Back lies left of Close, not over it";
  EXPECT_LT(back[0].x, screen[0].x + 100) << "Back at the left end";
  EXPECT_GT(close[2].x, screen[2].x - 100) << "Close at the right end";
  EXPECT_GT(back[0].y, screen[2].y - 100) << "the bar runs along the top";

  // A real tap goes through the input, so an element lying over the button would make this fail
  // where onClick.Invoke would not.
  input.Tap(centre(Bar()->_buttonBack.Get()));
  frames.StepSeconds(1.0);
  UIServedView* bag = nullptr;
  EXPECT_FALSE(UIServedView::TryGetOpenedUIById("bag", bag)) << "the tap reached Back";
  ASSERT_NE(Bar(), nullptr);
  ASSERT_EQ(Bar()->ParentIds(), std::vector<std::string>{"blacksmith"});
  // The bar has just moved to the other view; a frame passes before its new place is tapped.
  frames.Step();
  input.Tap(centre(Bar()->_buttonClose.Get()));
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UIServedView::IsOpened()) << "the tap reached Close";
  EXPECT_FALSE(UITopBar::IsOpened());
}

// A bar that closes while a full-screen content panel has hidden the HUD
// (the field's HUD canvas off) leaves the HUD hidden behind that panel.
TEST_F(UITopBarTest, ClosingUnderAFullScreenPanelLeavesTheHudHidden) {
  engine::SceneObject* hudObject = engine::SceneObject::CreateWith<engine::RectTransform>("HUD", canvas->transform());
  engine::Canvas* hud = hudObject->AddComponent<engine::Canvas>();
  // This pointer is static and shared with later tests, so it is cleared again at the end, before
  // the canvas is destroyed.
  UIManager::_HUDCanvas = hud;
  UIServedView::OpenAndGet("blacksmith");
  frames.Step();
  // Turned off after the bar opened, because the bar looks at this canvas when it closes.
  hud->SetEnabled(false);  // a content panel took the screen meanwhile
  Bar()->_buttonClose->onClick.Invoke();
  frames.StepSeconds(1.0);
  EXPECT_FALSE(UITopBar::IsOpened());
  // The bar hid the HUD layer on opening and must not show it again here.
  EXPECT_FALSE(HudShown());
  UIManager::_HUDCanvas = nullptr;
  engine::SceneObject::DestroyImmediate(hudObject);
}

}  // namespace view_topbar_test
