#include "features/exchange/exchange/panel/UIExchangePanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "features/exchange/exchange/content/UIExchangeContentBase.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// A tab content that writes down what it is shown with.
class NotedContent : public UIExchangeContentBase {
 public:
  void OnShow(const std::vector<std::any>& param) override {
    const KVNFCopyClass::InvenItem* const* item =
        param.empty() ? nullptr : std::any_cast<const KVNFCopyClass::InvenItem*>(&param[0]);
    shows.push_back(item && *item ? (*item)->Key() : 0);
  }
  void OnHide() override { ++hides; }
  std::vector<int> shows;
  int hides = 0;
};

class UIExchangePanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    root = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", canvas->transform());
    panel = root->AddComponent<UIExchangePanel>();
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject* tab = engine::SceneObject::Create("Tab" + std::to_string(i), root->transform());
      contents.push_back(tab->AddComponent<NotedContent>());
      panel->_uiviewContents.push_back(contents.back());
    }
    sword.record().mutable_item()->set_key(2101);
  }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  engine::SceneObject* root = nullptr;
  UIExchangePanel* panel = nullptr;
  std::vector<NotedContent*> contents;
  KVNFCopyClass::InvenItem sword;
};

TEST_F(UIExchangePanelTest, TheSearchTabGetsTheItemOnceAndOtherTabsIgnoreIt) {
  panel->OnShow(nullptr, {std::any(0), std::any(static_cast<const KVNFCopyClass::InvenItem*>(&sword))});
  EXPECT_EQ(panel->CurTabIndex(), 0);
  EXPECT_EQ(contents[0]->shows, (std::vector<int>{2101}));
  panel->OnRefresh();
  EXPECT_EQ(contents[0]->shows, (std::vector<int>{2101, 0}));
  panel->OnClickTab(0, false);  // the current tab, no refresh: nothing
  EXPECT_EQ(contents[0]->shows.size(), 2u);
  panel->OnClickTab(4, false);  // no such tab
  EXPECT_EQ(panel->CurTabIndex(), 0);

  panel->OnShow(nullptr, {std::any(1), std::any(static_cast<const KVNFCopyClass::InvenItem*>(&sword))});
  EXPECT_EQ(panel->CurTabIndex(), 1);
  EXPECT_EQ(contents[1]->shows, (std::vector<int>{0}));
  panel->OnShow(nullptr, {std::any(9)});  // beyond the tabs: the search
  EXPECT_EQ(panel->CurTabIndex(), 0);
}

TEST_F(UIExchangePanelTest, TabNamesAndBannerAddresses) {
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("Settlement"), 2);
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("3"), 3);
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("sell?"), 0);
  EXPECT_EQ(UIExchangePanel::GetTabIndexByTabString("7"), 0);
  EXPECT_TRUE(UIExchangePanel::IsAllowedBannerUrl("https://example.org/market"));
  for (const char* refused : {"", "null", "http://example.org", "javascript:alert(1)", "file:///etc/passwd",
                              "https://a b"}) {
    EXPECT_FALSE(UIExchangePanel::IsAllowedBannerUrl(refused)) << refused;
  }
}

}  // namespace
