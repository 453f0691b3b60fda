/*
 * Drives the exchange panel on a test bed whose services are swapped for recorders, and judges it
 * by what the recorders and the tab contents noted. One fixture attaches a bare panel to an object
 * and hands it four noting contents, which isolates the choice of tab and the hand-over of the
 * searched item. The other lets the panel's template build the real contents, so that list
 * requests, the numpad, the banner and the tab marks can be followed end to end. There a frame is
 * stepped after a tab switch before contents and marks are read.
 */
#include "features/exchange/exchange/panel/UIExchangePanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "features/exchange/exchange/content/UIExchangeContentBase.h"
#include "features/exchange/exchange/model/ExchangeManager.h"
#include "features/exchange/sell/UIExchangeNumpad.h"
#include "features/exchange/sell/UIExchangeSell.h"
#include "features/exchange/sell/UIExchangeSettlement.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/tabs/UIScrollRectTabItem.h"
#include "ui/widgets/tabs/UIScrollViewTab.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// A tab content that writes down what it is shown with.
class NotedContent : public UIExchangeContentBase {
 public:
  void OnShow(const std::vector<std::any>& param) override {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
    // missing, null or differently typed argument is noted as 0. Only a plain const InvenItem
    // pointer yields a key, which also pins down the type the panel has to pass on.
    const KVNFCopyClass::InvenItem* const* item =
        param.empty() ? nullptr : std::any_cast<const KVNFCopyClass::InvenItem*>(&param[0]);
    shows.push_back(item && *item ? (*item)->Key() : 0);
  }
  void OnHide() override { ++hides; }
  std::vector<int> shows;
  int hides = 0;
};

// The faces the panel speaks to.
class PanelTestBed : public widgets_test::WidgetsTestBed {
 protected:
  // Each recorder is declared before the ScopedFace that points at it. Members are destroyed in
  // reverse order, so the face goes first and never outlives its recorder.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
};

// The panel without its template: nothing here fills the tab strip or the banner button, so these
// tests also need the panel to work while those references are empty.
class UIExchangePanelTest : public PanelTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvas->transform());
    panel = root->AddComponent<UIExchangePanel>();
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject* tab = engine::SceneObject::Create("Tab" + std::to_string(i), root->transform());
      contents.push_back(tab->AddComponent<NotedContent>());
      // The position in this list is the tab index, so the contents must be added in tab order.
      panel->_uiviewContents.push_back(contents.back());
    }
    sword.record().mutable_item()->set_key(2101);
  }

  engine::SceneObject* root = nullptr;
  UIExchangePanel* panel = nullptr;
  std::vector<NotedContent*> contents;
  KVNFCopyClass::InvenItem sword;
};

TEST_F(UIExchangePanelTest, TheSearchTabGetsTheItemOnceAndOtherTabsIgnoreIt) {
  // The item travels as the second argument, behind the tab index, and as a pointer to const.
  // Without the cast the any would hold a pointer to non-const, which is a different type to
  // any_cast.
  panel->OnShow(nullptr, {std::any(0), std::any(static_cast<const KVNFCopyClass::InvenItem*>(&sword))});
  EXPECT_EQ(panel->CurTabIndex(), 0);
  EXPECT_EQ(contents[0]->shows, (std::vector<int>{2101}));
  // The item is used up by the first show: the refresh shows the same content again, now without
  // an item, and so adds a 0 behind the 2101.
  panel->OnRefresh();
  EXPECT_EQ(contents[0]->shows, (std::vector<int>{2101, 0}));
  panel->OnClickTab(0, false);  // the current tab, no refresh: nothing
  EXPECT_EQ(contents[0]->shows.size(), 2u);
  // Four contents make 0 to 3 the valid indexes, so 4 is the first one past the end and must leave
  // the current tab alone.
  panel->OnClickTab(4, false);  // no such tab
  EXPECT_EQ(panel->CurTabIndex(), 0);

  // The same item with the Sell index: the content is shown, but notes 0 because the item is meant
  // for the search alone.
  panel->OnShow(nullptr, {std::any(1), std::any(static_cast<const KVNFCopyClass::InvenItem*>(&sword))});
  EXPECT_EQ(panel->CurTabIndex(), 1);
  EXPECT_EQ(contents[1]->shows, (std::vector<int>{0}));
  panel->OnShow(nullptr, {std::any(9)});  // beyond the tabs: the search
  EXPECT_EQ(panel->CurTabIndex(), 0);
}

// A caller that closes before the panel shows hands over a copy the
// arguments own; the search tab gets it as it would a plain pointer.
TEST_F(UIExchangePanelTest, TheSearchTabGetsAnItemTheArgumentsOwn) {
  auto owned = std::make_shared<KVNFCopyClass::InvenItem>();
  owned->record().mutable_item()->set_key(2102);
  std::vector<std::any> args{std::any(0), std::any(std::shared_ptr<const KVNFCopyClass::InvenItem>(owned))};
  // From here the argument list is the only owner of the item, so the key can be read below only
  // if the panel takes the item from the shared pointer.
  owned.reset();
  panel->OnShow(nullptr, args);
  // The noting content understands plain pointers only, so a 2102 here means the panel unwrapped
  // the shared pointer before passing the item on.
  EXPECT_EQ(contents[0]->shows, (std::vector<int>{2102}));
}

TEST_F(UIExchangePanelTest, TabNamesAndBannerAddresses) {
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("Settlement"), 2);
  // Numbers are accepted as well as names, but only within the tabs: "3" gives 3, while "7" is a
  // number without a tab and falls back to 0, like the unknown name "sell?".
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("3"), 3);
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("sell?"), 0);
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("7"), 0);
  EXPECT_TRUE(UIExchangePanel::IsAllowedBannerUrl("https://example.org/market"));
  // The last address has the right scheme and is still refused for its space, so a check of the
  // prefix alone would not pass.
  for (const char* refused : {"", "null", "http://example.org", "javascript:alert(1)", "file:///etc/passwd",
                              "https://a b"}) {
    EXPECT_FALSE(UIExchangePanel::IsAllowedBannerUrl(refused)) << refused;
  }
}

// The panel as its template builds it: every tab shows its own content,
// which asks for its list, and the item tooltip's register request opens
// the numpad only on the Sell tab.
class UIExchangePanelTabsTest : public PanelTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The numpad is built from a template of its own when the Sell tab asks for it, so that
    // template is registered here, although the panel below is built directly.
    AddTemplate(std::string(UIExchangeNumpad::kTemplatePath) + ".template", UIExchangeNumpad::kBuilder,
                [](engine::SceneObject& r) { UIExchangeNumpad::BuildTemplate(r); });
    Pack();
    items_.hasItemQueryManager = true;
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvas->transform());
    // BuildTemplate adds the component and fills its contents itself, so nothing is pushed by hand
    // as in the other fixture.
    panel = UIExchangePanel::BuildTemplate(*root);
    frames.Step();
    sword.record().mutable_item()->set_id(21);
    sword.record().mutable_item()->set_key(500);
    sword.record().mutable_item()->set_count(1);
  }
  void TearDown() override {
    // The numpad is reached through a static accessor, so one left open would still be found by
    // the next test. It is released while the test bed is still up.
    UIExchangeNumpad::ReleaseDefault();
    WidgetsTestBed::TearDown();
  }

  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  // Declared after the faces, so it is constructed once they are in place and destroyed before
  // they are taken away.
  UI::Exchange::ExchangeManager exchange;
  engine::SceneObject* root = nullptr;
  UIExchangePanel* panel = nullptr;
  KVNFCopyClass::InvenItem sword;
};

TEST_F(UIExchangePanelTabsTest, EachTabShowsItsContentWhichAsksForItsList) {
  ASSERT_EQ(panel->_uiviewContents.size(), 4u);
  auto* sell = dynamic_cast<UIExchangeSell*>(panel->Content(1));
  // Settlement and its record are the same class in two modes, so the cast alone cannot tell tabs
  // 2 and 3 apart. IsRecord does that.
  auto* settlement = dynamic_cast<UIExchangeSettlement*>(panel->Content(2));
  auto* record = dynamic_cast<UIExchangeSettlement*>(panel->Content(3));
  ASSERT_NE(sell, nullptr);
  ASSERT_NE(settlement, nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(settlement->IsRecord());
  EXPECT_TRUE(record->IsRecord());

  const struct {
    int tab;
    std::int32_t invenType;
  } cases[] = {{1, Define::Inventory::kSellInven},
               {2, Define::Inventory::kSettlementInven},
               {3, Define::Inventory::kRecordInven}};
  for (const auto& c : cases) {
    // Counted before the tab is shown, so that the growth checked below proves the last request
    // came from this tab and not from the one before it.
    const std::size_t asked = items_.itemLists.size();
    panel->OnShow(nullptr, {std::any(c.tab)});
    frames.Step();
    EXPECT_EQ(panel->CurTabIndex(), c.tab);
    for (int i = 0; i < 4; ++i) {
      // Checks all four contents each time, so a content left visible by the previous tab fails as
      // surely as one that did not appear.
      EXPECT_EQ(panel->Content(i)->sceneObject()->activeSelf(), i == c.tab) << "tab " << c.tab << " content " << i;
    }
    ASSERT_GT(items_.itemLists.size(), asked) << "tab " << c.tab;
    EXPECT_EQ(items_.itemLists.back().invenType, c.invenType) << "tab " << c.tab;
  }
}

TEST_F(UIExchangePanelTabsTest, TheTooltipsRegisterRequestOpensTheNumpadOnlyOnTheSellTab) {
  // Without arguments the panel opens on the search tab, where a register request has no numpad to
  // open.
  panel->OnShow(nullptr, {});
  frames.Step();
  int closed = 0;
  panel->ExchangeSellShowRegistPopup(sword, [&closed] { ++closed; });
  // The close callback runs at once when no numpad opens, so the caller is not left waiting for a
  // window that never came.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(UIExchangeNumpad::GetDefault(), nullptr);

  panel->OnClickTab(1, false);
  frames.Step();
  panel->ExchangeSellShowRegistPopup(sword, [&closed] { ++closed; });
  // Still 1: on the Sell tab the numpad is now open, and the callback is not run by the mere
  // opening.
  EXPECT_EQ(closed, 1);
  UIExchangeNumpad* pad = UIExchangeNumpad::GetDefault();
  ASSERT_NE(pad, nullptr);
  // Cleared first, so that the single digit is the whole price: whatever the pad started with,
  // applying it sends 9.
  pad->OnClickClearBtn();
  pad->OnClickDigit(9);
  pad->OnClickApplyBtn();
  ASSERT_EQ(items_.itemChanges.size(), 1u);
  EXPECT_EQ(items_.lastItemChange.itemAmounts[0].price, 9);
  EXPECT_EQ(items_.lastItemChange.value, Define::Inventory::kSellInven);
}

// A window put out of sight takes its numpad and tooltips with it and stops
// following the selling content's opening until it is shown again.
TEST_F(UIExchangePanelTabsTest, PutOutOfSightThePanelClosesItsNumpadAndTooltipsAndStopsFollowingTheLock) {
  panel->OnShow(nullptr, {std::any(1)});
  frames.Step();
  panel->ExchangeSellShowRegistPopup(sword, nullptr);
  ASSERT_NE(UIExchangeNumpad::GetDefault(), nullptr);
  EXPECT_EQ(tutorials.conditionListeners.size(), 1u);
  // Opening the panel may already have made these calls, so the counts are taken now and only the
  // increase by one is checked.
  const int cleared = tooltips.Count("ClearTooltipPosition");
  const int hidden = tooltips.Count("HideAllTooltip");

  // The object is switched off directly, without OnHide, so the clean-up has to hang on the panel
  // being disabled.
  root->SetActive(false);
  frames.Step();
  EXPECT_EQ(UIExchangeNumpad::GetDefault(), nullptr);
  EXPECT_EQ(tooltips.Count("ClearTooltipPosition"), cleared + 1);
  EXPECT_EQ(tooltips.Count("HideAllTooltip"), hidden + 1);
  EXPECT_TRUE(tutorials.conditionListeners.empty());

  root->SetActive(true);
  // Exactly one listener: the condition is followed again, and not twice.
  EXPECT_EQ(tutorials.conditionListeners.size(), 1u) << "shown again, it follows the lock again";
}

// The banner writes its attribution event before it opens its address;
// an address of "null" opens nothing and writes nothing.
TEST_F(UIExchangePanelTabsTest, TheBannerWritesItsAttributionEventAndOpensItsAddress) {
  const struct {
    const char* address;
    bool opens;
  } cases[] = {{"https://example.org/market", true}, {"null", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // The tables live for one case only, so each address is read from a table of its own.
    tablebuilder::FixtureTables tables;
    tables.Add("GameSystemValueData", std::string(R"([{"id": 900, "keyString": "exchange_ad_url", "valueString": ")") +
                                          c.address + R"("}])")
        .Open({}, true);
    engine::SceneObject* other = engine::SceneObject::CreateWith<engine::RectTransform>("Banner", canvas->transform());
    // The fixture's panel was built before these tables were opened, so a second panel is built
    // now to pick up the address.
    UIExchangePanel* shown = UIExchangePanel::BuildTemplate(*other);
    frames.Step();
    shown->OnShow(nullptr, {});
    // Cleared after the panel is shown, so that only the effects of the click are counted.
    platform.openedUrls.clear();
    platform.calls.clear();
    ASSERT_NE(shown->_buttonBanner.Get(), nullptr);
    // Raises the button's own event instead of calling OnClickBanner, so the wiring made by the
    // panel is tested too.
    shown->_buttonBanner->onClick.Invoke();
    EXPECT_EQ(platform.Has("WriteDefaultManualKey(32)"), c.opens);
    EXPECT_EQ(platform.openedUrls, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
  }
}

// The settlement tab's mark follows the settlement notice at each switch.
TEST_F(UIExchangePanelTabsTest, TheSettlementTabsMarkFollowsTheSettlementNotice) {
  // Set before the panel is shown, because the mark is expected to be right from the first
  // opening.
  hud.noticeStates["exchange_notice"] = true;
  panel->OnShow(nullptr, {});
  frames.Step();
  UIScrollViewTab* tabs = panel->_uiviewTab.Get();
  ASSERT_NE(tabs, nullptr);
  const auto marked = [&] {
    // Cells are looked up by their index and not by their place in the array, and empty entries
    // are skipped. When no cell carries index 2 the answer is false, so the first expectation also
    // proves that the cell exists.
    for (UIScrollRectTabItem* cell : tabs->ScrollView()->GetPhysicsArray()) {
      if (cell && cell->Index() == 2) return cell->_sceneObjectNoticeIcon->activeSelf();
    }
    return false;
  };
  EXPECT_TRUE(marked());
  hud.noticeStates["exchange_notice"] = false;
  // The changed notice is picked up by switching tabs. The tab switched to is Sell, yet the mark
  // of tab 2 is refreshed.
  panel->OnClickTab(1, false);
  frames.Step();
  EXPECT_FALSE(marked());
}

}  // namespace
