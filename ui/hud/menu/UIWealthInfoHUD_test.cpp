/*
 * Tests the resource bar, its list popup and the sleep screen's list against fixture tables and
 * recording service doubles. SetUp writes the tables, registers both views and packs them; each
 * test then opens the bar or builds the sleep list itself. Amounts reach the items by two routes:
 * items.itemCounts answers the first read in SetData, and MirelPlayer::SetObserverItemCount pushes
 * later changes to subscribed items. Taps and sounds go through input and platform, with frames
 * stepped so that Update and the popup's list routine can run.
 */
#include "ui/hud/menu/UIWealthInfoHUD.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameUIResourceBarHUDDisplayData.h"
#include "data/rows/GameUIResourceBarHUDListData.h"
#include "data/rows/GameUIResourceBarSleepModeData.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "ui/hud/menu/UIWealthInfoPopup.h"
#include "ui/hud/menu/UIWealthInfoSleepMode.h"
#include "ui/hud/menu/UIWealthInfoSleepModeItem.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using UI::HUD::WealthInfo::UIWealthInfoHUD;
using UI::HUD::WealthInfo::UIWealthInfoItem;
using UI::HUD::WealthInfo::UIWealthInfoPopup;
using UI::HUD::WealthInfo::UIWealthInfoSleepMode;
using UI::HUD::WealthInfo::UIWealthInfoSleepModeItem;

constexpr int kGold = 1, kGem = 2, kStone = 3;

class UIWealthInfoHUDTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    // The display table lists 3, 1, 2 so that a bar sorted by item key would fail the order check,
    // and the list table leaves out stone so that popup keys can be told from bar keys.
    tables.Add("GameItemData", R"([{"Key": 1, "stringIdx": "gold", "icon": "icon_gold"},
                                    {"Key": 2, "stringIdx": "gem", "icon": "icon_gem"},
                                    {"Key": 3, "stringIdx": "stone", "icon": "icon_stone"}])")
        .Add("GameUIResourceBarHUDDisplayData", R"([{"key": 1, "resource_key": 3}, {"key": 2, "resource_key": 1},
                                                   {"key": 3, "resource_key": 2}])")
        .Add("GameUIResourceBarHUDListData", R"([{"key": 1, "resource_key": 1}, {"key": 2, "resource_key": 2}])")
        .Add("GameUIResourceBarSleepModeData", R"([{"key": 1, "resource_key": 1}])")
        .Open();
    Add<UIWealthInfoHUD>("UIWealthInfoHUD");
    Add<UIWealthInfoPopup>("UIWealthInfoPopup");
    Ready();
    strings.texts = {{"gold_name", "Gold"}, {"gem_name", "Gem"}, {"stone_name", "Stone"}};
    items.itemCounts = {{kGold, 1234567}, {kGem, 5}, {kStone, 0}};
  }
  // The icon cache and the table rows are static and would carry over into the next test. The
  // cache is emptied while the bed's asset double is still in place, because emptying releases
  // each sprite through AssetsFace.
  void TearDown() override {
    UIWealthInfoItem::ClearSpriteCache();
    GameUIResourceBarHUDDisplayData::Clear();
    GameUIResourceBarHUDListData::Clear();
    GameUIResourceBarSleepModeData::Clear();
    MenuTestBed::TearDown();
    MirelPlayer::ResetForTests();
  }
  static std::vector<int> Keys(const std::vector<engine::Ref<UIWealthInfoItem>>& items) {
    std::vector<int> keys;
    for (const auto& item : items) keys.push_back(item->CurItemKey());
    return keys;
  }

  tablebuilder::FixtureTables tables;
  RecordingWidgets widgets;
  // Declared after widgets, which it points to, so it is destroyed first.
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  MirelHudMenu menu;
};

TEST_F(UIWealthInfoHUDTest, OneItemPerDisplayRowInTableOrderReusedOnTheNextEntry) {
  UIWealthInfoHUD* bar = UIWealthInfoHUD::OpenAndGet();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(Keys(bar->Items()), (std::vector<int>{kStone, kGold, kGem}));
  EXPECT_EQ(bar->Items()[0].Get(), bar->_itemTemplate.Get());  // the template is handed out first
  EXPECT_EQ(bar->Items()[1]->_nameText->text(), GameItemData::Find(kGold)->GetItemName());
  const UIWealthInfoItem* first = bar->Items()[0].Get();
  const int idle = bar->IdleItemCount();
  // Building the bar again returns the three items to the pool in shown order, and the last one
  // returned is expected out first. Items A, B, C come back as C, B, A, so A, which showed stone,
  // now shows gem.
  menu.InitWealthInfoHud();
  EXPECT_EQ(Keys(bar->Items()), (std::vector<int>{kStone, kGold, kGem}));
  EXPECT_EQ(bar->IdleItemCount(), idle);
  EXPECT_EQ(bar->Items()[2].Get(), first);  // given back, then taken again last
}

TEST_F(UIWealthInfoHUDTest, AnAmountChangeShowsAtOnceWithGroupSeparators) {
  UIWealthInfoHUD* bar = UIWealthInfoHUD::OpenAndGet();
  UIWealthInfoItem* gold = bar->Items()[1].Get();
  EXPECT_TRUE(gold->IsSubscribe());
  MirelPlayer::SetObserverItemCount(kGold, 1234567);
  EXPECT_EQ(gold->_countText->text(), "1,234,567");
  MirelPlayer::SetObserverItemCount(kGold, 1000);
  EXPECT_EQ(gold->_countText->text(), "1,000");
  // A hidden item stops listening; shown again, it listens again.
  gold->sceneObject()->SetActive(false);
  EXPECT_FALSE(gold->IsSubscribe());
  EXPECT_FALSE(MirelPlayer::HasObserverItem(kGold));
  gold->sceneObject()->SetActive(true);
  EXPECT_TRUE(gold->IsSubscribe());
}

TEST_F(UIWealthInfoHUDTest, TheBarHidesWhileAContentPanelShows) {
  UIWealthInfoHUD* bar = UIWealthInfoHUD::OpenAndGet();
  EXPECT_TRUE(bar->_root->activeSelf());
  menu.SetWealthInfoShowActive(false);
  EXPECT_FALSE(bar->_root->activeSelf());
  widgets.contentsShown = true;
  menu.RefreshWealthInfo();
  EXPECT_FALSE(bar->_root->activeSelf());
  widgets.contentsShown = false;
  // The refresh alone brings the bar back, without a SetWealthInfoShowActive(true) call.
  menu.RefreshWealthInfo();
  EXPECT_TRUE(bar->_root->activeSelf());
}

TEST_F(UIWealthInfoHUDTest, TheInfoButtonOpensTheListOnceAndAPressOutsideClosesIt) {
  UIWealthInfoHUD* bar = UIWealthInfoHUD::OpenAndGet();
  bar->OnClickInfo();
  UIWealthInfoPopup* popup = UIWealthInfoPopup::Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ItemKeys(), (std::vector<int>{kGold, kGem}));
  EXPECT_EQ(popup->_titleText->text(), "W!comn_Resource_List");
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/se2d/ui/ui_popup_open"});
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts({{"items", bar->_itemRoot.Get()},
                                                            {"info", bar->_infoButton->sceneObject()}}),
            "");
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts({{"title", popup->_titleText->sceneObject()},
                                                            {"close", popup->_closeButton->sceneObject()},
                                                            {"list", popup->_scrollRect->sceneObject()}}),
            "");
  // The popup builds its scroll list in a routine that waits for the end of a frame, so
  // ScrollView() is set only after frames have been stepped.
  frames.Step(2);
  ASSERT_NE(popup->ScrollView(), nullptr);
  EXPECT_EQ(popup->ScrollView()->itemCount(), 2);
  bar->OnClickInfo();
  EXPECT_EQ(UIWealthInfoPopup::Get(), popup);
  EXPECT_EQ(platform.played.size(), 1u);
  // This point lies outside both the popup and the info button; Update sees the press in the next
  // step and hides the popup.
  input.Tap({2.0f, 2.0f});
  frames.Step();
  EXPECT_FALSE(UIWealthInfoPopup::IsOpened());
}

TEST_F(UIWealthInfoHUDTest, TheInfoButtonAndThePopupsCloseSoundWhenTapped) {
  UIWealthInfoHUD* bar = UIWealthInfoHUD::OpenAndGet();
  frames.Step();
  const auto centre = [](const engine::Ref<engine::Button>& button) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject()));
  };
  struct Case {
    const char* name;
    // A function rather than a button, because the close button can be fetched only once the first
    // case has opened the popup.
    std::function<engine::Ref<engine::Button>()> button;
    std::vector<std::string> played;
    bool popupOpen;
  };
  const std::vector<Case> cases = {
      {"info opens", [bar] { return bar->_infoButton; }, {"event:/se2d/ui/ui_popup_open"}, true},
      // Open already: the press counts as inside, nothing plays or reopens.
      {"info again", [bar] { return bar->_infoButton; }, {}, true},
      {"close", [] { return UIWealthInfoPopup::Get()->_closeButton; }, {"event:/es2d/ui/UI_window_close"}, false},
  };
  // The cases run in order on one scene: the second needs the popup left open by the first, and
  // the third closes it. Sounds are cleared each time so that a case sees only its own.
  for (const Case& c : cases) {
    platform.played.clear();
    input.Tap(centre(c.button()));
    frames.Step();
    EXPECT_EQ(platform.played, c.played) << c.name;
    EXPECT_EQ(UIWealthInfoPopup::IsOpened(), c.popupOpen) << c.name;
  }
}

TEST_F(UIWealthInfoHUDTest, TheSleepScreenCountsGainsFromItsShowing) {
  items.itemCounts[kGold] = 1000;
  // Build activates the list, whose OnEnable leads to the count of 1000 being read as the start
  // value, so the first gain is 1000 - 1000 = 0.
  UIWealthInfoSleepMode* list = UIWealthInfoSleepMode::Build(canvas->transform());
  ASSERT_EQ(list->Items().size(), 1u);
  auto* gold = dynamic_cast<UIWealthInfoSleepModeItem*>(list->Items()[0].Get());
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->_earnText->text(), "(+0)");
  MirelPlayer::SetObserverItemCount(kGold, 1150);
  EXPECT_EQ(gold->_countText->text(), "1,150");
  EXPECT_EQ(gold->_earnText->text(), "(+150)");
  // Hidden and shown again, the gains start from zero.
  items.itemCounts[kGold] = 1150;
  // The count of 1150 set above becomes the next start value, because SetData reads it from
  // ItemsFace again once hiding has reset the start to -1.
  list->sceneObject()->SetActive(false);
  EXPECT_EQ(gold->StartingMoney(), -1);
  list->sceneObject()->SetActive(true);
  ASSERT_EQ(list->Items().size(), 1u);
  // Fetched again, since the rebuild may hand out another pooled item.
  gold = dynamic_cast<UIWealthInfoSleepModeItem*>(list->Items()[0].Get());
  EXPECT_EQ(gold->_earnText->text(), "(+0)");
}

}  // namespace
}  // namespace hud_menu_test
