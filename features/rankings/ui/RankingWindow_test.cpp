// The ranking window: categories and rank-key tabs, its page requests and
// their answers, the season status, paging, the guild-name check, the
// list rows, and the category views (character level with the change of
// place, equipment level, instant maze with floors and times, the
// players' summaries and the views' paging).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MirelClock.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameDimensionData.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/ScrollViewDragDetector.h"
#include "ui/framework/UIPopupManager.h"
#include "data/rows/GameRankingCategoryData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingCategoryView.h"
#include "features/rankings/ui/UIRankingDimensionBuffItem.h"
#include "features/rankings/ui/UIRankingDimensionDetail.h"
#include "features/rankings/ui/UIRankingDimensionPopulationItem.h"
#include "features/rankings/ui/UIRankingItem.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingOrdealRewardItem.h"
#include "features/rankings/ui/UIRankingOrdealRewardPopup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingPlatform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "data/rows/GameContentsMapData.h"
#include "engine/ui/TextBase.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingTabItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingSkillRows.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/MirelUtil.h"

namespace {

class RankingWindowTest : public widgets_test::WidgetsTestBed {
 protected:
  // The three rank lists of a category are parallel, so one index gives a tab's key, its name key
  // and its content type: index 3 of the first category is key 4004 with content type 5. That
  // category has four keys and only three names on purpose, for the test of the empty label. A
  // derived fixture swaps the whole table by overriding this, which works because it is called
  // from SetUp and not from a constructor.
  virtual const char* Categories() const {
    return R"([{"key": 1, "categoryNameKey": "cat_season", "contentMapType": "", "rankKeys": [100, 101, 102, 4004],
                "rankKeyNames": ["k100", "k101", "k102"], "rankContentTypes": [1, 1, 1, 5], "order": 1},
               {"key": 2, "categoryNameKey": "cat_level", "contentMapType": "", "rankKeys": [11001, 6001],
                "rankKeyNames": ["k11001", "k6001"], "rankContentTypes": [11, 8], "order": 2}])";
  }
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIRankingPanel::kTemplatePath) + ".template", "UIRankingPanel",
                [](engine::SceneObject& r) { UIRankingPanel::BuildTemplate(r); });
    AddTemplate(std::string(UIRankingOrdealRewardPopup::kTemplatePath) + ".template", "UIRankingOrdealRewardPopup",
                [](engine::SceneObject& r) { UIRankingOrdealRewardPopup::BuildTemplate(r); });
    Core::UI::Manager::Register<UIRankingOrdealRewardPopup>();
    AddTemplate(std::string(UIRankingDimensionDetail::kTemplatePath) + ".template", "UIRankingDimensionDetail",
                [](engine::SceneObject& r) { UIRankingDimensionDetail::BuildTemplate(r); });
    AddContentsTopbarTemplate();
    Pack();
    // The buff rows cover three situations of the dimension detail: 11 and 12 share action 61,
    // which has a name and an icon, 13 has an action with a name and an empty icon, and 14 points
    // at action 99, which has no row.
    tables.Add("GameRankingCategoryData", Categories())
        .Add("GameDimensionData", R"([{"key": 1, "desc": "dim_1"}, {"key": 2, "desc": "dim_2"}])")
        .Add("GameItemData", R"([{"Key": 7, "sort": "etc"}])")
        .Add("GameBuffData", R"([{"key": 11, "buffActKey": 61}, {"key": 12, "buffActKey": 61},
                                 {"key": 13, "buffActKey": 62}, {"key": 14, "buffActKey": 99}])")
        .Add("GamebuffActData", R"([{"key": 61, "abnormalName": "buff_might", "abnormalIcon": "icon_might"},
                                    {"key": 62, "abnormalName": "buff_calm", "abnormalIcon": ""}])")
        .Open();
    // These caches are static and outlive a test, so rows kept from an earlier table are dropped
    // before the new one is used.
    GameBuffData::ClearCaches();
    GameRankingCategoryData::Clear();
    GameDimensionData::ReadAllCaches();
    // The first text turns a place into "#1", "#2" and so on in the expected rows. Only k100 of
    // the tab names has a text here, and the dimension names make 1 read "Dawn" and 2 read "Dusk".
    strings.texts = {{"unionRanking_ui_11", "#{0}"}, {"dim_1", "Dawn"}, {"dim_2", "Dusk"}, {"k100", "Players"},
                     {"unionRanking_ui_26", "Closed"}, {"unionRanking_ui_prev_season_null", "New"},
                     {"pct", "top {0}% to {1}%"}};
    MirelClock::SetRealtimeSinceStartup(0);
    manager.Init();
  }
  // The window goes before the manager, because views still talk to the manager while they are
  // taken down. The static ranking information and row caches are emptied afterwards so that the
  // next test starts without them.
  void TearDown() override {
    Core::UI::Manager::CloseAll(true);
    UIRankingDimensionDetail::ReleaseDefault();
    UIRankingPanel::ReleaseDefault();
    // Released objects are taken down as frames pass. The character level view sends a request as
    // it goes, so these frames have to run before the manager is shut down.
    frames.Step(2);
    manager.Shutdown();
    RankingManager::RefreshRankInformation({});
    GameRankingCategoryData::Clear();
    GameBuffData::ClearCaches();
    WidgetsTestBed::TearDown();
  }
  // The arguments go to OnShow unchanged; in the calls below the second one is the rank key asked
  // for. The system list is answered after a frame, and when this returns the first page request
  // has been sent but not answered. The result is null when the window could not be made, and a
  // second call in the same test uses the default window again.
  UIRankingList* Open(std::vector<std::any> arguments = {}) {
    UIRankingPanel* panel = UIRankingPanel::CreateOrGetDefault();
    if (!panel) return nullptr;
    panel->OnShow(nullptr, arguments);
    frames.Step();
    KVNF::sc_ranking_system_list_res list;
    // Only key 100 is listed, yet windows opened for 11001 or 6001 still get their ranking, so a
    // test need not list the key it asks for.
    list.add_list()->set_key(100);
    manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, list);
    return panel->Body();
  }
  // The dimension detail shown for dimension `key`; null when none was made.
  static UIRankingDimensionDetail* ShowDimensionDetail(int key, std::function<void()> onClose) {
    // The leading 1 and the 999 are fixed for callers that care about the closing and the error
    // box and not about the values shown.
    UIRankingDimensionDetail* detail = UIRankingDimensionDetail::CreateOrGetDefault();
    if (!detail) return nullptr;
    KVNF::RankExtraInfo_Union dimension;
    dimension.set_key(key);
    detail->Show(1, dimension, 999, std::move(onClose));
    return detail;
  }
  // Places count from 0 in the messages and from 1 on the screen. Rank 4 therefore gives an entry
  // with score 996 that is shown as "#5", and dimension 2 is shown as "Dusk".
  static KVNF::RankingInfo Person(int rank, const std::string& name) {
    KVNF::RankingInfo info;
    info.set_rank(rank);
    info.set_name(name);
    info.set_score(1000 - rank);
    info.mutable_user_info()->set_dimension(2);
    return info;
  }
  // An answer of the last page request with entries [from, to].
  void Answer(int from, int to, int status = 2, int season = 1, int lastSeason = 1, int myGrade = 0) {
    // The key is taken from the newest page request, so the reply fits whichever tab asked last.
    // At least one page request must have been sent, as back() on an empty list is undefined.
    const auto* req = connector.SentOf<KVNF::cs_rank_list_req>().back();
    KVNF::sc_rank_list_res res;
    res.set_rankkey(req->rankkey());
    res.set_season(season);
    res.set_last_season(lastSeason);
    // With status 2 the entries of a season ranking are listed. With status 1 its last season
    // shows the status page instead, while a past season and a ranking without seasons still show
    // their entries.
    res.set_status(status);
    res.set_remain_time(90);
    // Both ends are included: 0 to 28 makes 29 entries and 0 to 29 makes a full page of 30. The
    // paging tests rest on that difference of one.
    for (int rank = from; rank <= to; ++rank) *res.mutable_range_result()->add_range_info() = Person(rank, "p" + std::to_string(rank));
    *res.mutable_single_result()->mutable_single_info() = Person(4, "me");
    // The player's own grade travels in the separator field of the own entry. The maze reward test
    // gets it back from there as the last argument of the reward call.
    res.mutable_single_result()->mutable_single_info()->set_separator(myGrade);
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // Counts every message of the page request type, which includes the request for the character
  // level record. Name searches and reward requests are other message types and do not count.
  std::size_t Requests() const { return connector.SentOf<KVNF::cs_rank_list_req>().size(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  // The rows ask for their weapon icons.
  RecordingAssets rowAssets;
  ScopedFace<AssetsFace> rowAssetsFace{&rowAssets};
  // Declared last, so it is built after the faces and destroyed before them.
  RankingManager manager;
};

// Covers the whole first round trip: the request sent on opening, the tabs built from the
// category's parallel lists, and the rows, own row and season list filled from the answer.
TEST_F(RankingWindowTest, OpeningAsksForTheFirstKeyOfTheFirstCategoryAndListsItsEntries) {
  UIRankingList* body = Open();
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(Requests(), 1u);
  const auto* req = connector.SentOf<KVNF::cs_rank_list_req>()[0];
  EXPECT_EQ(req->rankkey(), 100);
  EXPECT_EQ(req->startrank(), 0);
  // Places 0 to 29 make a page of thirty, the size at which a list counts as full and may ask for
  // more.
  EXPECT_EQ(req->endrank(), 29);
  EXPECT_EQ(req->content_grade(), 0);
  ASSERT_EQ(body->Tabs().size(), 4u);
  EXPECT_EQ(body->Tabs()[0]->Label(), "Players");
  EXPECT_TRUE(body->Tabs()[0]->IsSelected());
  for (const UIRankingTabItem* tab : body->Tabs()) EXPECT_FALSE(tab->IsLocked()) << "no rank-key tab is locked";
  // Fewer names than keys leave the last label empty.
  EXPECT_EQ(body->Tabs()[3]->Label(), "");
  Answer(0, 5);
  EXPECT_FALSE(body->IsStatusPageShown());
  EXPECT_EQ(body->Entries().size(), 6u);
  // A row's text joins its place, name, dimension, change of place and score. Rank 0 becomes "#1",
  // dimension 2 "Dusk", no change a dash, and the score is 1000 - 0.
  EXPECT_EQ(body->Row(0)->Text(), "#1 | p0 | Dusk | - | 1000");
  EXPECT_EQ(body->Row(0)->ShownMedal(), 0);
  EXPECT_EQ(body->Row(3)->ShownMedal(), 3);
  EXPECT_EQ(body->Row(6), nullptr) << "six entries, six rows";
  // The own row is filled from the single result and not from the listed range: Answer always puts
  // rank 4 there, which gives "#5" and 1000 - 4 = 996 although no listed entry is called "me".
  EXPECT_EQ(body->MyRow()->Text(), "#5 | me | Dusk | - | 996");
  EXPECT_EQ(body->Seasons(), std::vector<int>{1});
  // The remaining time is read after a frame has passed, since the window brings that text up to
  // date as frames run.
  frames.Step();
  EXPECT_NE(body->RemainTimeText(), "-");
}

// A category whose content is not open wears its lock; its condition
// button tells what opens it, and a key asked for in it opens the first
// category. Once open, the key opens its own category.
class RankingWindowLockTest : public RankingWindowTest {
 protected:
  // The second category names a content map type, and the test registers a row under that name
  // that keeps the category closed. The first one leaves it empty and has nothing to wait for.
  const char* Categories() const override {
    return R"([{"key": 1, "categoryNameKey": "cat_season", "contentMapType": "", "rankKeys": [100],
                "rankKeyNames": ["k100"], "rankContentTypes": [1], "order": 1},
               {"key": 2, "categoryNameKey": "cat_maze", "contentMapType": "maze_open", "rankKeys": [6001],
                "rankKeyNames": ["k6001"], "rankContentTypes": [8], "order": 2}])";
  }
};

TEST_F(RankingWindowLockTest, AClosedCategoryWearsItsLockAndTellsWhatOpensIt) {
  // The row's address is the key for both its condition text and its opened state, so the same
  // object has to be used throughout. It is registered before the window opens because the window
  // decides which category to select while opening.
  auto row = std::make_shared<GameContentsMapData>();
  widgetsTutorials.firstRowsByName["maze_open"] = row;
  widgetsTutorials.conditionTexts[row.get()] = "Clear floor 10";
  // Key 6001 belongs to the closed second category, so the window falls back to the first category
  // and its key 100.
  UIRankingList* body = Open({std::any(1), std::any(6001)});
  ASSERT_NE(body, nullptr);
  UIRankingPanel* panel = UIRankingPanel::GetDefault();
  EXPECT_EQ(panel->GetSelectedIndex(), 0) << "the asked key's category is closed";
  EXPECT_EQ(body->GetRankKey(), 100);
  ASSERT_GE(panel->_lockIcons.size(), 2u);
  EXPECT_FALSE(panel->_lockIcons[0]->activeSelf());
  EXPECT_TRUE(panel->_lockIcons[1]->activeSelf());
  EXPECT_FALSE(panel->_openConditionButtons[0]->sceneObject()->activeSelf());
  ASSERT_TRUE(panel->_openConditionButtons[1]->sceneObject()->activeSelf());
  panel->_openConditionButtons[1]->onClick.Invoke();
  EXPECT_EQ(hud.topTexts, std::vector<std::string>{"Clear floor 10"});
  EXPECT_FALSE(panel->_openConditionButtons[2]->sceneObject()->activeSelf()) << "a slot without a category";

  // Opening the content does not touch the window by itself. SetContentsOpenCondition looks at one
  // slot again, updates its lock and returns whether it is open.
  widgetsTutorials.openRows.insert(row.get());
  EXPECT_TRUE(panel->SetContentsOpenCondition(1));
  EXPECT_FALSE(panel->_lockIcons[1]->activeSelf());
  const std::vector<engine::Toggle*> tabs = panel->CategoryTabs();
  ASSERT_EQ(tabs.size(), 2u);
  // Switching the toggle on selects the category as a tap would: the list moves to that category's
  // first key and asks for its page.
  tabs[1]->SetIsOn(true);
  EXPECT_EQ(panel->GetSelectedIndex(), 1);
  EXPECT_EQ(body->GetRankKey(), 6001);
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->content_grade(),
            UIRankingList::CONTENT_GRADE_INSTANT_MAZE);
}

// With a game camera the window lies over a blurred picture of the field;
// its slide-in brings the root to its target while the backdrop darkens
// to 0.3.
TEST_F(RankingWindowTest, TheWindowLiesOverABlurredFieldAndSlidesInOverADarkeningBackdrop) {
  // The camera is set before the window opens because the blurred picture is captured during
  // opening.
  camera.gameCamera = engine::Vector3{0, 10, -10};
  UIRankingList* body = Open();
  ASSERT_NE(body, nullptr);
  UIRankingPanel* panel = UIRankingPanel::GetDefault();
  EXPECT_TRUE(camera.Has("CaptureBlurBackGroundImage()"));
  EXPECT_TRUE(panel->_backgroundImage->sceneObject()->activeSelf());
  // The start of the slide is checked before any frame passes: ShowAnimation itself puts the root
  // at its origin and clears the backdrop, so nothing flashes at the final place first.
  panel->ShowAnimation();
  EXPECT_NEAR(panel->_root->transform()->position().y, panel->_moveOriginPos->transform()->position().y, 0.01);
  EXPECT_FLOAT_EQ(panel->_blackBackdrop->color().a, 0.0f);
  // Two seconds are more than the slide needs, so the values below are the resting ones. The small
  // tolerances allow for the last step of the animation.
  frames.StepSeconds(2);
  EXPECT_NEAR(panel->_root->transform()->position().y, panel->_moveTargetPos->transform()->position().y, 0.01);
  EXPECT_NEAR(panel->_blackBackdrop->color().a, UIRankingPanel::kBackdropAlpha, 0.02);
}

// The season list spreads with its sound and opens with the chosen season
// two options below its top; the first three keep the list at its top.
TEST_F(RankingWindowTest, TheSeasonListOpensOnTheChosenSeason) {
  UIRankingList* body = Open();
  // Season 1 of 5 is answered, which fills the dropdown with five options, enough for the list to
  // have something to scroll.
  Answer(0, 1, 2, 1, 5);
  engine::Dropdown* seasons = body->_seasonDropdown.Get();
  ASSERT_EQ(seasons->options().size(), 5u);
  // Opens the dropdown through the event system, as a real click does, reads how far its content
  // is scrolled and closes it again so that the next call opens a new list. When no list or
  // content is found it returns -1, which no case expects, so the check fails instead of reading
  // as "at the top".
  const auto tap = [&] {
    engine::PointerEventData click;
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
        seasons->sceneObject(), [&](engine::IPointerClickHandler& h) { h.OnPointerClick(click); });
    engine::Transform* content = seasons->dropdownList() ? seasons->dropdownList()->transform()->Find("Content") : nullptr;
    const float y = content ? engine::RectTransform::Of(content->sceneObject())->anchoredPosition().y : -1.0f;
    seasons->Hide();
    return y;
  };
  struct Case {
    int choice;
    float rows;
  };
  // The expected offset is the choice less two, but never below zero: choice 4 gives 2 rows, 3
  // gives 1, 2 gives 0, and 0 stays at 0 instead of going to -2.
  for (const Case& c : {Case{4, 2}, Case{3, 1}, Case{2, 0}, Case{0, 0}}) {
    // The choice is set without a notification, so no season change and no request mix into the
    // check of the scroll position.
    seasons->SetValueWithoutNotify(c.choice);
    // Emptied for each case so that the comparison proves exactly one sound per opening and not
    // the sum of the earlier ones.
    platform.played.clear();
    EXPECT_FLOAT_EQ(tap(), seasons->itemHeight() * c.rows) << c.choice;
    EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/ui_menu_spread"});
  }
}

// Key 11001 is the first key of the second category, so asking for it has to move the category
// index to 1 and still land on the right tab. It has no seasons, which is why the season dropdown
// is hidden.
TEST_F(RankingWindowTest, AnAskedKeyOpensItsCategoryAndTabAndSeasonlessRankingsShowWhateverTheStatus) {
  UIRankingList* body = Open({std::any(1), std::any(11001)});
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(UIRankingPanel::GetDefault()->GetSelectedIndex(), 1);
  EXPECT_EQ(body->GetRankKey(), 11001);
  EXPECT_FALSE(body->IsHaveSeason());
  // Status 1 would bring up the status page in a season ranking. Here the three entries are listed
  // regardless.
  Answer(0, 2, 1);
  EXPECT_FALSE(body->IsStatusPageShown());
  EXPECT_EQ(body->Entries().size(), 3u);
  EXPECT_FALSE(body->_seasonDropdown->sceneObject()->activeSelf());

  // The instant maze asks with its own content grade.
  body->OnClickTabItem(1, true);
  // Tab 1 of this category is key 6001, whose content type 8 marks the maze; the other rankings
  // ask with grade 0 in the opening test.
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->content_grade(),
            UIRankingList::CONTENT_GRADE_INSTANT_MAZE);
}

// Selecting the tab that is already selected must do nothing at all: a new request would be wasted
// and emptying the lists would lose the entries on display. The stored list of key 100 serves as
// the witness for both halves.
TEST_F(RankingWindowTest, ReselectingTheTabSendsNothingAndAnotherTabEmptiesTheStoredLists) {
  UIRankingList* body = Open();
  Answer(0, 3);
  body->OnClickTabItem(0, true);
  EXPECT_EQ(Requests(), 1u);
  EXPECT_NE(manager.GetRankingDataList(100), nullptr);
  body->OnClickTabItem(1, true);
  EXPECT_EQ(Requests(), 2u);
  // The old list is gone as soon as the tab changes, before the new page has been answered.
  EXPECT_EQ(manager.GetRankingDataList(100), nullptr);
  EXPECT_TRUE(body->Tabs()[1]->IsSelected());
  EXPECT_FALSE(body->Tabs()[0]->IsSelected());
}

// What decides is the pair of status and season. Status 1 hides the entries while the season shown
// is the last one, and the same status lets them through for an older season.
TEST_F(RankingWindowTest, AClosedSeasonShowsTheStatusPageAndAPastSeasonShowsItsEntries) {
  UIRankingList* body = Open();
  Answer(0, 3, 1, 3, 3);
  EXPECT_TRUE(body->IsStatusPageShown());
  EXPECT_EQ(body->StatusText(), "Closed");
  // Four entries came with the answer, and the list stays empty because the status page takes its
  // place.
  EXPECT_EQ(body->Entries().size(), 0u);
  EXPECT_EQ(body->Seasons(), (std::vector<int>{3, 2, 1}));
  // The seasons run from the newest down, so index 2 of {3, 2, 1} is season 1. SetValue notifies,
  // unlike the silent setter used in the scroll test, and that sends the request.
  body->_seasonDropdown->SetValue(2);
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->season(), 1);
  // The status is still 1. Only the season differs from the first answer: 1 is older than the last
  // season 3, so the four entries are shown.
  Answer(0, 3, 1, 1, 3);
  EXPECT_FALSE(body->IsStatusPageShown());
  EXPECT_EQ(body->Entries().size(), 4u);
}

// Three conditions must hold together before the next page is asked for: the list holds a full
// page of thirty, the player has let go, and the view has reached the last entry. Each part of the
// test leaves out one of them.
TEST_F(RankingWindowTest, APageIsAskedForOnlyOnceAReleasedFullListRunsToItsEnd) {
  UIRankingList* body = Open();
  // Twenty-nine entries are one short of a full page, which means that there is nothing more to
  // fetch, even at the end of a released list.
  Answer(0, 28);
  body->OnDragEnd();
  body->ScrollTo(28);
  EXPECT_EQ(Requests(), 1u);
  // Changing the tab sends request number 2, the base for the counts that follow.
  body->OnClickTabItem(1, true);
  Answer(0, 29);
  body->OnDragBegin();
  body->ScrollTo(29);
  // The list is full and at its end but still held, so the count stays at 2.
  EXPECT_EQ(Requests(), 2u);
  body->OnDragEnd();
  // The list is released and full, but it stands at the top. Reaching the end afterwards is what
  // sends request 3.
  body->ScrollTo(0);
  EXPECT_EQ(Requests(), 2u);
  body->ScrollTo(29);
  ASSERT_EQ(Requests(), 3u);
  // With thirty entries held, places 0 to 29, the next page starts at 30 - 1 = 29. It begins with
  // the last place already held and not after it.
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->startrank(), 29);
}

// Every entry of a page gets a row as the list scrolls; the list scrolled
// past its end by the player asks for the next page once the drag is over.
TEST_F(RankingWindowTest, EveryEntryIsReachedByScrollingAndTheEndOfAReleasedListPages) {
  UIRankingList* body = Open();
  Answer(0, 29);
  // The list makes its rows as frames run, and only those in view. That is why the last entry has
  // no row until the list has been scrolled to it.
  frames.Step(2);
  ASSERT_NE(body->Row(0), nullptr);
  EXPECT_EQ(body->Row(29), nullptr) << "out of view";
  body->_uiRankingScrollView->ListView()->MovePanelToItemIndex(29);
  frames.Step(2);
  ASSERT_NE(body->Row(29), nullptr);
  // Eight characters of "#30 | p29" are "#30 | p2", enough to tell the place of the row.
  EXPECT_EQ(body->Row(29)->Text().substr(0, 8), "#30 | p2");
  // Kept as a base so that the checks compare growth and do not depend on how many requests the
  // opening and the scrolling made.
  const std::size_t asked = Requests();
  body->OnDragBegin();
  // A position below 0 means that the list was pulled past its end. This is the way in for the
  // scroll area's own reports, beside ScrollTo, and both must keep the same rule about a held
  // list.
  body->OnScrollChanged(-0.1f);
  EXPECT_EQ(Requests(), asked) << "not while held";
  body->OnDragEnd();
  body->OnScrollChanged(-0.1f);
  ASSERT_EQ(Requests(), asked + 1);
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->startrank(), 29) << "the next page, as ScrollTo asks it";
}

// The length limits are tried on both sides: 1 is refused and 2 passes, 15 passes and 16 is
// refused. An empty name has a message of its own.
TEST_F(RankingWindowTest, GuildNamesOfTwoToFifteenCharactersAreSearched) {
  struct Case {
    std::string name;
    const char* refusal;
  };
  for (const Case& c : {Case{"", "guild_config_50"}, Case{"A", "charCreate_UI_need2text"}, Case{"Ab", nullptr},
                        Case{std::string(15, 'x'), nullptr}, Case{std::string(16, 'x'), "guild_config_90"},
                        Case{"\xE6\xA8\xB9", "charCreate_UI_need2text"}}) {
    // A null refusal means that the name may be searched. Both sides are turned into strings
    // because comparing the pointers would compare addresses and not texts.
    const char* refusal = UIRankingList::GuildNameRefusal(c.name);
    EXPECT_EQ(refusal ? std::string(refusal) : std::string(), c.refusal ? std::string(c.refusal) : std::string())
        << c.name;
  }
  UIRankingList* body = Open();
  Answer(0, 1);
  // Given a text so that the box can be told from one that merely shows the key.
  strings.texts["charCreate_UI_need2text"] = "Two letters at least";
  // A refused name returns false and sends nothing, so whoever offers the input can keep it open.
  EXPECT_FALSE(body->SearchGuildName("A"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_rank_list_guildname_search_req>().empty());
  // The refusal is a modal message box; the list is left as it was.
  ASSERT_FALSE(framework.boxes.empty());
  EXPECT_EQ(framework.boxes.back().text, "Two letters at least");
  EXPECT_TRUE(framework.boxes.back().modal);
  EXPECT_TRUE(body->SearchGuildName("Oak"));
  KVNF::sc_rank_list_guildname_search_res res;
  res.set_result(0);
  KVNF::RankingInfo& found = *res.mutable_range_result()->add_range_info();
  found.set_name("Oak");
  found.mutable_guild_info()->set_dimension(0);
  manager.On_sc_rank_list_guildname_search_res(AGENTTYPE::FIELD, 0, res);
  // A found guild moves the window to the guild tab, key 101, with the search result as its only
  // entry. No page request goes out for that tab, so the count stays at the single one from the
  // opening.
  EXPECT_EQ(body->GetRankKey(), 101);
  EXPECT_EQ(Requests(), 1u);
  ASSERT_EQ(body->Entries().size(), 1u);
  // A guild of dimension 0 shows the first dimension.
  EXPECT_EQ(body->Row(0)->Text(), "#1 | Oak | Dawn | - | 0");
}

// The guild tab's search button opens the guild-name search popup over
// the window: a refused name keeps it open, a cancel closes it unsent;
// each tab hears its own button, and the season tabs are the targets of a
// normal tutorial.
TEST_F(RankingWindowTest, TheGuildTabsSearchButtonOpensTheNameSearch) {
  // Put in place before the window opens and dropped at the end of the test, in that order,
  // because the face refers to the object above it.
  RecordingGuildsParties guildsParties;
  ScopedFace<GuildsPartiesFace> guildsFace{&guildsParties};
  UIRankingList* body = Open();
  Answer(0, 1);
  ASSERT_GE(body->Tabs().size(), 2u);
  EXPECT_FALSE(body->Tabs()[0]->GetSearchButton()->sceneObject()->activeSelf());
  engine::Button* search = body->Tabs()[1]->GetSearchButton();
  ASSERT_TRUE(search->sceneObject()->activeSelf()) << "the guild season ranking's tab";
  search->onClick.Invoke();
  ASSERT_TRUE(guildsParties.Has("ShowGuildSearchPopup()"));
  ASSERT_TRUE(guildsParties.guildSearchInput);
  EXPECT_FALSE(guildsParties.guildSearchInput(true, "A")) << "refused: the popup stays";
  EXPECT_TRUE(connector.SentOf<KVNF::cs_rank_list_guildname_search_req>().empty());
  EXPECT_TRUE(guildsParties.guildSearchInput(false, "")) << "a cancel closes";
  EXPECT_TRUE(connector.SentOf<KVNF::cs_rank_list_guildname_search_req>().empty());
  // A valid name sends exactly one search and lets the popup close; the two calls before it must
  // have sent none for the count of one to hold.
  EXPECT_TRUE(guildsParties.guildSearchInput(true, "Oak"));
  const auto sent = connector.SentOf<KVNF::cs_rank_list_guildname_search_req>();
  ASSERT_EQ(sent.size(), 1u);

  // While a normal tutorial plays, the season tabs are its targets.
  widgetsTutorials.isPlayingNormal = true;
  // The tabs register as tutorial targets while the list is shown and its systems are answered, so
  // the flag is set first and both steps are repeated here.
  body->Show(UIRankingPanel::GetDefault()->GetSelectedCategoryData(), 0);
  KVNF::sc_ranking_system_list_res systems;
  systems.add_list()->set_key(100);
  manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, systems);
  EXPECT_TRUE(widgetsTutorials.Has("RegisterTarget(_button,unionRanking_info_05)"));
  EXPECT_TRUE(widgetsTutorials.Has("RegisterTarget(_button,unionRanking_info_06)"));
  EXPECT_TRUE(widgetsTutorials.Has("RegisterTarget(_button,unionRanking_info_07)"));
  // The first category has four tabs, and three targets are registered. Counting by the start of
  // the call catches a fourth one under whatever name.
  EXPECT_EQ(widgetsTutorials.Count("RegisterTarget("), 3);
  widgetsTutorials.isPlayingNormal = false;

  // The tab's own button switches to its ranking.
  body->Tabs()[1]->GetButton()->onClick.Invoke();
  EXPECT_EQ(body->GetRankKey(), 101);
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->rankkey(), 101);
}

// Entries are built by hand and put into one row over and over. Since the list reuses its rows,
// every fill has to undo what the one before it showed, and the arrows are checked for exactly
// that.
TEST_F(RankingWindowTest, RowsShowTheChangeOfPlaceAndAGuildPartWinsOverAUnionPart) {
  UIRankingList* body = Open();
  Answer(0, 0);
  UIRankingItem* row = body->Row(0);
  KVNF::RankingInfo info = Person(3, "x");
  // The type marks an entry without an earlier place, so the row shows the text for a new entry
  // and no arrow.
  info.set_gap_rank_type(1);
  body->SetRankingItem(&info, *row);
  EXPECT_EQ(row->Text(), "#4 | x | Dusk | New | 997");
  EXPECT_FALSE(row->_downArrow->activeSelf());
  info.set_gap_rank_type(0);
  // A negative gap is a fall: the number keeps its sign and the down arrow lights up. The type has
  // to go back to 0 first, or the row would still read "New".
  info.set_gap_rank(-5);
  body->SetRankingItem(&info, *row);
  EXPECT_EQ(row->Text(), "#4 | x | Dusk | -5 | 997");
  EXPECT_TRUE(row->_downArrow->activeSelf());
  EXPECT_FALSE(row->_upArrow->activeSelf());
  // A gap of zero shows the dash, and the down arrow left over from the previous fill has to go
  // out.
  info.set_gap_rank(0);
  body->SetRankingItem(&info, *row);
  EXPECT_EQ(row->Text(), "#4 | x | Dusk | - | 997");
  EXPECT_FALSE(row->_downArrow->activeSelf());

  // Tab 3 is key 4004, the ordeal guild ranking, where an entry may carry a union part, a guild
  // part or both.
  body->OnClickTabItem(3, false);
  KVNF::RankingInfo both;
  both.set_rank(0);
  both.set_name("Oak");
  // The two parts name different dimensions so that the winner can be seen: the union part's 1
  // would read "Dawn", the guild part's 2 reads "Dusk".
  both.mutable_union_info()->set_key(1);
  both.mutable_guild_info()->set_dimension(2);
  body->SetRankingItem(&both, *row);
  // The union part hid the name; the guild part's dimension wins.
  EXPECT_EQ(row->Text(), "#1 | Dusk | - | 0");
  EXPECT_TRUE(row->_detailButton->sceneObject()->activeSelf());
}


// A player's detail button: in the running last season the summary is asked
// for; in a past season the summary saved with the entry is shown, and an
// entry without one offers nothing.
TEST_F(RankingWindowTest, APlayersDetailShowsTheLiveOrTheSavedSummary) {
  // The last two fields say how many popups of each kind the click must open, so a row with two
  // zeros stands for a button that does nothing.
  struct Case {
    int lastSeason;
    bool saved;
    int live;
    int fromSave;
  };
  // The answer is for season 1 in each case. Last season 1 makes it the running one and the live
  // lookup wins even over a saved summary; last season 2 makes it a past one, where only a saved
  // summary can be shown.
  const Case cases[] = {
      {1, true, 1, 0},
      {2, true, 0, 1},
      {2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "last season " << c.lastSeason << " saved " << c.saved);
    UIRankingList* body = Open();
    Answer(0, 0, 2, 1, c.lastSeason);
    UIRankingItem* row = body->Row(0);
    ASSERT_NE(row, nullptr);
    KVNF::RankingInfo info = Person(3, "up");
    info.mutable_user_info()->set_aid(77);
    info.mutable_user_info()->set_char_id(5);
    // Touching the field is enough to make it present. An empty saved character therefore counts
    // as a saved one.
    if (c.saved) info.mutable_user_save()->mutable_slotinfo();
    body->SetRankingItem(&info, *row);
    const int live = chat.Count("ShowUserInfoPopup(5@77,up)");
    const int fromSave = chat.Count("ShowSavedUserInfoPopup(up,77)");
    row->OnClickDetailButton();
    EXPECT_EQ(chat.Count("ShowUserInfoPopup(5@77,up)") - live, c.live);
    EXPECT_EQ(chat.Count("ShowSavedUserInfoPopup(up,77)") - fromSave, c.fromSave);
  }
}

// The guild part's detail button opens that guild's details; in the ordeal
// guild ranking it replaces the union part's dimension detail.
TEST_F(RankingWindowTest, AGuildPartsDetailButtonOpensThatGuildsDetails) {
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  UIRankingList* body = Open();
  Answer(0, 0);
  UIRankingItem* row = body->Row(0);
  ASSERT_NE(row, nullptr);
  // A case sets the tab and which parts the entry carries, then names which of the two detail
  // windows the button must open. They never open together.
  struct Case {
    int tab;
    bool unionPart;
    bool guildPart;
    bool guildDetail;
    bool dimensionDetail;
  };
  const Case cases[] = {
      {1, false, true, true, false},   // guilds
      {3, true, true, true, false},    // ordeal guilds: the guild part wins
      {3, true, false, false, true},   // ordeal guilds, union part only
      {2, true, false, false, true},   // dimensions
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << " guild part " << c.guildPart);
    body->OnClickTabItem(c.tab, false);
    KVNF::RankingInfo info;
    info.set_rank(0);
    info.set_name("Oak");
    if (c.unionPart) info.mutable_union_info()->set_key(1);
    if (c.guildPart) {
      // The key is what the guild details are opened with; the dimension only feeds the row's
      // text.
      info.mutable_guild_info()->set_key(7001);
      info.mutable_guild_info()->set_dimension(2);
    }
    body->SetRankingItem(&info, *row);
    const int before = guilds.Count("ShowGuildDetailInfo(7001)");
    row->OnClickDetailButton();
    EXPECT_EQ(guilds.Count("ShowGuildDetailInfo(7001)") - before, c.guildDetail ? 1 : 0);
    // GetDefault gives the detail only when one exists, so null proves that the click made none.
    // It is released after each case, or a later case would find the one made earlier.
    EXPECT_EQ(UIRankingDimensionDetail::GetDefault() != nullptr, c.dimensionDetail);
    UIRankingDimensionDetail::ReleaseDefault();
  }
}

// The reward popup's category tabs: white captions while unselected, a
// tap on the other tab asks for its rewards, a second opening asks again.
TEST_F(RankingWindowTest, TheOrdealRewardTabsAskForTheirRewardsAndShowWhiteCaptionsUnselected) {
  UIRankingList* body = Open();
  Answer(0, 0);
  body->OnClickTabItem(3, true);
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  body->OnClickRewardInfo();
  UIRankingOrdealRewardPopup* popup = UIRankingOrdealRewardPopup::Get();
  ASSERT_NE(popup, nullptr);
  frames.Step();
  UICatagoryTab* tabs = popup->_tabs.Get();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetTabCount(), 2);
  EXPECT_EQ(tabs->GetSelectedToggleOn(), 0);
  // Opening alone has already asked for the first tab's rewards, before any tab was tapped.
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(), 1u);
  UICatagoryTabItem* other = tabs->TabItem(1);
  ASSERT_NE(other, nullptr);
  // Both sides go through the same lookup, so the check holds without a text being set for that
  // key.
  EXPECT_EQ(other->CaptionLabel()->text(), StringsFace::Text("ordeal_UI_rewardInfo_guild"));
  EXPECT_EQ(other->CaptionLabel()->color(), engine::Color::White());
  // Goes through the tab's toggle and not through the popup's handler, so it also proves that the
  // two are connected.
  other->toggle->SetIsOn(true);
  EXPECT_EQ(popup->CurTabIndex(), 1);
  auto asked = connector.SentOf<KVNF::cs_ranking_rewardinfo_req>();
  ASSERT_EQ(asked.size(), 2u);
  // The tabs map to content types: the first asks for 4 and the second for 5.
  EXPECT_EQ(asked.back()->contentype(), 5);
  popup->Show();  // shown again while open: the first tab, asked again
  asked = connector.SentOf<KVNF::cs_ranking_rewardinfo_req>();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked.back()->contentype(), 4);
  EXPECT_EQ(popup->CurTabIndex(), 0);
}

// Follows the popup from the button to its end: where the button works, what is asked, how the two
// reward lists merge and sort, that the last row can be reached, and that the shared tooltip
// position is returned on closing.
TEST_F(RankingWindowTest, TheOrdealRewardsOpenFromTheRewardButtonAndAreOrderedByGradeThenPlace) {
  UIRankingList* body = Open();
  Answer(0, 0);
  body->OnClickRewardInfo();
  // The first tab has content type 1, for which the reward button opens no popup of this kind.
  EXPECT_EQ(UIRankingOrdealRewardPopup::Get(), nullptr);
  body->OnClickTabItem(3, true);
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  ASSERT_NE(body->GetSelectedRankKeyInfoData(), nullptr);
  EXPECT_EQ(body->GetSelectedRankKeyInfoData()->_contentType, 5);
  body->OnClickRewardInfo();
  UIRankingOrdealRewardPopup* popup = UIRankingOrdealRewardPopup::Get();
  ASSERT_NE(popup, nullptr);
  frames.Step();  // the tabs are built on the popup's first frame
  const auto asked = connector.SentOf<KVNF::cs_ranking_rewardinfo_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->contentype(), 4);
  EXPECT_EQ(asked[0]->season(), 1);
  // The newest page request is for key 3001 and not for 4004, the key of the selected tab.
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->rankkey(), 3001);

  popup->OnChangeCatagoryTab(1);
  ASSERT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(), 2u);
  KVNF::sc_ranking_rewardinfo_res res;
  // Content type and season repeat those of the request just sent for the second tab.
  res.set_contentype(5);
  res.set_season(1);
  // Sent out of order so that the sorting shows. Place 150 of grade 1 has to come before place 1
  // of grade 2, which holds only if the grade is compared first.
  for (const auto& [grade, rank] : std::vector<std::pair<int, int>>{{2, 1}, {1, 150}, {1, 2}, {1, 1}}) {
    KVNF::RewardByRank& reward = *res.mutable_rewardinfo()->add_rankreward();
    reward.set_content_grade(grade);
    reward.set_rank(rank);
  }
  // This one arrives in the guild's own reward list and still ends up in the same popup list, last
  // because of its grade 3.
  KVNF::RewardByRank& percent = *res.mutable_rewardinfo_guild()->add_rankreward();
  percent.set_content_grade(3);
  percent.set_rank(1);
  // The first option turns the place into a share. The second names the text to use, whose {0} and
  // {1} take the two values: 10 and 20 give "top 10% to 20%".
  percent.set_rank_option01("percent");
  percent.set_rank_option02("pct");
  percent.set_rank_value01(10);
  percent.set_rank_value02(20);
  percent.add_itemlist()->mutable_item()->set_key(7);
  percent.mutable_itemlist(0)->mutable_item()->set_count(3);
  // Twelve rewards more than a screen holds: the list scrolls to every one.
  for (int rank = 3; rank < 15; ++rank) {
    KVNF::RewardByRank& reward = *res.mutable_rewardinfo()->add_rankreward();
    reward.set_content_grade(1);
    reward.set_rank(rank);
  }
  manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  frames.Step(2);
  // Four rewards out of order, one from the guild's list and twelve more make 17.
  ASSERT_EQ(popup->Rewards().size(), 17u);
  std::vector<std::string> shown;
  for (const KVNF::RewardByRank& reward : popup->Rewards()) {
    shown.push_back(std::to_string(reward.content_grade()) + ":" + std::to_string(reward.rank()));
  }
  // Grade 1 in place order (150 stays with its grade), then grades 2 and 3.
  EXPECT_EQ(shown, (std::vector<std::string>{"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8", "1:9", "1:10",
                                             "1:11", "1:12", "1:13", "1:14", "1:150", "2:1", "3:1"}));
  ASSERT_NE(popup->Row(0), nullptr);
  EXPECT_EQ(popup->Row(0)->RankText(), "#1");
  engine::RecyclingListView* rows = popup->_uiRewardScrollView->ListView();
  ASSERT_NE(rows, nullptr);
  // Index 16 is the last of the 17 rewards. It has no need to be in view at first, so the list is
  // moved there and given a frame to make the row.
  rows->MovePanelToItemIndex(16);
  frames.Step();
  UIRankingOrdealRewardItem* last = popup->Row(16);
  ASSERT_NE(last, nullptr) << "the rows past the first screen show when scrolled to";
  EXPECT_EQ(last->RankText(), "top 10% to 20%");
  ASSERT_EQ(last->Items().size(), 1u);
  EXPECT_EQ(last->Items()[0]->Key(), 7);
  EXPECT_EQ(last->Items()[0]->Count(), 3);
  // The item shows as an icon that opens its tooltip where the popup says.
  ASSERT_NE(last->ItemStrip(), nullptr);
  engine::RecyclingListItem* icon = last->ItemStrip()->GetShownItemByItemIndex(0);
  ASSERT_NE(icon, nullptr);
  UIInvenItem* invenItem = icon->sceneObject()->GetComponentInChildren<UIInvenItem>(true);
  ASSERT_NE(invenItem, nullptr);
  EXPECT_EQ(invenItem->m_curIconPreset, InvenItemIconPreset::InventoryNormal);
  EXPECT_TRUE(tooltips.position.has_value()) << "the popup placed the shared tooltip position";
  // Selecting the icon stands for a tap on it and opens the tooltip of the item it shows.
  invenItem->SetisOn(true);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->record().item().key(), 7);
  EXPECT_EQ(popup->Row(17), nullptr);
  popup->Hide();
  frames.Step(2);
  EXPECT_EQ(UIRankingOrdealRewardPopup::Get(), nullptr);
  EXPECT_FALSE(tooltips.position.has_value()) << "a closed popup gives the tooltip position back";
}

// The maze ranking's reward button opens the maze's ranking rewards for the
// season shown, with the player's own place counted from 1 and its grade.
TEST_F(RankingWindowTest, TheMazeRankingsRewardButtonOpensTheMazesRankingRewardsWithTheOwnPlace) {
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  UIRankingList* body = Open({std::any(1), std::any(6001)});
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->GetRankKey(), 6001);
  // Season 3 of 3 with status 2 and an own grade of 2. The own entry has rank 4, so the call must
  // read season 3, place 4 + 1 = 5, grade 2.
  Answer(0, 2, 2, 3, 3, 2);
  body->OnClickRewardInfo();
  EXPECT_TRUE(dungeons.Has("OpenInstantMazeRankingReward(3,5,2)")) << "place 4 from 0 is the fifth";
  EXPECT_EQ(UIRankingOrdealRewardPopup::Get(), nullptr);
}

// The first half tries the static helpers by themselves; the second half feeds one answer into a
// shown detail and counts how often its closing is reported.
TEST_F(RankingWindowTest, TheDimensionDetailShowsItsPlaceBuffsAndPopulationOrItsErrorCodes) {
  // Without a code there is no text at all, and the caller can tell success from failure by that.
  // A code of 0 leaves out its line.
  EXPECT_EQ(UIRankingDimensionDetail::ErrorText(0, 0), std::nullopt);
  strings.texts["System_error"] = "Error";
  EXPECT_EQ(UIRankingDimensionDetail::ErrorText(3, 0), std::optional<std::string>("Error\r\n\r\nPVP CODE : 3"));
  EXPECT_EQ(UIRankingDimensionDetail::ErrorText(0, 4), std::optional<std::string>("Error\r\n\r\nUNION CODE : 4"));
  EXPECT_EQ(UIRankingDimensionDetail::ErrorText(3, 4),
            std::optional<std::string>("Error\r\n\r\nPVP CODE : 3\r\nUNION CODE : 4"));
  // The date counts in seconds from 1970-01-01, so 86400 seconds are the day after it.
  EXPECT_EQ(UIRankingDimensionDetail::DateText(86400), "1970-01-02");
  KVNF::RewardByRank reward;
  // Three skills, the middle one without a buff. It is passed over, so 12 moves up behind 11, and
  // zeros fill the list to three: {11, 12, 0}. A missing reward gives three zeros in the same way.
  reward.add_skills()->add_bufflist(11);
  reward.add_skills();
  reward.add_skills()->add_bufflist(12);
  EXPECT_EQ(UIRankingDimensionDetail::BuffsOf(&reward), (std::vector<int>{11, 12, 0}));
  EXPECT_EQ(UIRankingDimensionDetail::BuffsOf(nullptr), (std::vector<int>{0, 0, 0}));

  UIRankingDimensionDetail* detail = UIRankingDimensionDetail::CreateOrGetDefault();
  ASSERT_NE(detail, nullptr);
  int closed = 0;
  KVNF::RankExtraInfo_Union dimension;
  dimension.set_key(9);
  detail->Show(1, dimension, 12345, [&] { ++closed; });
  KVNF::sc_dimension_info_res res;
  res.set_bunion(true);
  res.set_bpopulation(true);
  KVNF::DimensionInfo& info = *res.add_dimension_info();
  info.set_create_date(86400);
  info.set_ratio(12.5f);
  info.mutable_union_info()->set_unionranking(2);
  detail->OnCompletedRefreshDimension(res);
  // The union place starts at 1 and is not shifted.
  EXPECT_EQ(detail->Text(), "#2 | " + MirelUtil::GetShortScore(12345) + " | 1970-01-02 | 12.5%");
  // The medal's index is the place less one, so place 2 lights index 1.
  EXPECT_TRUE(detail->_medals[1]->activeSelf());
  EXPECT_FALSE(detail->_medals[0]->activeSelf());
  detail->Hide();
  // Hiding twice must report the closing once, or the one who opened the detail would act on it
  // two times.
  detail->Hide();
  EXPECT_EQ(closed, 1);
}

// An answer with an error code shows the codes in a modal box and fills
// nothing; its confirm closes the detail.
TEST_F(RankingWindowTest, TheDimensionDetailShowsAnErrorAnswerInABoxWhoseConfirmClosesIt) {
  strings.texts["System_error"] = "Error";
  // The popup queue is static, so boxes from elsewhere are dropped before the count and the box
  // made here is dropped at the end.
  UIPopupManager::Reset();
  int closed = 0;
  UIRankingDimensionDetail* detail = ShowDimensionDetail(1, [&] { ++closed; });
  ASSERT_NE(detail, nullptr);
  // Both parts asked and given, but the union part failed.
  KVNF::sc_dimension_info_res failed;
  failed.set_bpopulation(true);
  failed.set_bunion(true);
  KVNF::DimensionInfo& record = *failed.add_dimension_info();
  // The ratio and the place are valid values. If they were shown in spite of the code, the empty
  // label and the dark medal checked below would give it away.
  record.set_ratio(40.0f);
  record.mutable_union_info()->set_unionranking(1);
  record.set_union_result(5);
  detail->OnCompletedRefreshDimension(failed);
  // A new box may stand in the queue or still be loading, so both are gathered before counting.
  std::vector<PopupDataContext::Ptr> boxes = UIPopupManager::Queue();
  boxes.insert(boxes.end(), UIPopupManager::PreLoad().begin(), UIPopupManager::PreLoad().end());
  ASSERT_EQ(boxes.size(), 1u);
  const PopupDataContext& box = *boxes[0];
  EXPECT_EQ(box.mainContents, "Error\r\n\r\nUNION CODE : 5");
  EXPECT_TRUE(box.isModal);
  EXPECT_EQ(box.positiveButtonColor, PopupDataContext::BUTTON_COLOR::BLUE);
  EXPECT_EQ(detail->_ratioLabel->text(), "");
  EXPECT_FALSE(detail->_medals[0]->activeSelf());
  // The error by itself does not close the detail. That waits for the confirm, which also has to
  // run the closing callback.
  EXPECT_TRUE(detail->IsShow());
  ASSERT_TRUE(box.onPositiveAction);
  box.onPositiveAction();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(detail->IsShow());
  UIPopupManager::Reset();
}

// The detail's titles name its parts, its place takes the colour of the
// first three or of the rest, every buff of the place has its row with
// icon, name and tooltip text (empty slots up to three), and the players
// per language scroll in a list of their own.
TEST_F(RankingWindowTest, TheDimensionDetailTitlesItsPartsAndListsEveryBuffAndLanguage) {
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingSkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  // insert adds to the texts from SetUp and keeps them, so the dimension name "Dawn" is still
  // there for the detail.
  strings.texts.insert({{"unionRanking_ui_03", "Dimension"},
                        {"unionRanking_ui_15", "Founded"},
                        {"unionRanking_ui_17", "Share"},
                        {"unionRanking_ui_18", "World rank"},
                        {"unionRanking_ui_19", "Buffs"},
                        {"unionRanking_ui_20", "Population"},
                        {"unionRanking_ui_37", "Contribution"},
                        {"unionRanking_ui_28", "Empty"},
                        {"unionRanking_ui_29", "No buff"},
                        {"buff_might", "Might"},
                        {"buff_calm", "Calm"}});
  UIRankingDimensionDetail* detail = UIRankingDimensionDetail::CreateOrGetDefault();
  ASSERT_NE(detail, nullptr);
  KVNF::RankExtraInfo_Union dimension;
  dimension.set_key(1);
  // The closing callback may be empty; the Hide at the end of the test then has nothing to call.
  detail->Show(1, dimension, 999, nullptr);
  frames.Step(2);
  const auto text = [](const engine::Ref<engine::RichTextLabel>& label) { return label->text(); };
  // These titles and the dimension's name stand before any answer has come, as they need nothing
  // from it.
  EXPECT_EQ(text(detail->_dimensionTitle), "Dimension");
  EXPECT_EQ(text(detail->_dimensionLabel), "Dawn");
  EXPECT_EQ(text(detail->_contributionTitle), "Contribution");
  EXPECT_EQ(text(detail->_buffTitle), "Buffs");
  EXPECT_EQ(text(detail->_populationTitle), "Population");

  // Builds an answer with one skill per buff and the given number of languages and hands it to the
  // open detail. Being called twice, it also proves that a second answer replaces the first.
  const auto answer = [&](std::int64_t rank, const std::vector<int>& buffs, int cultures) {
    KVNF::sc_dimension_info_res res;
    res.set_bunion(true);
    res.set_bpopulation(true);
    KVNF::DimensionInfo& info = *res.add_dimension_info();
    info.mutable_union_info()->set_unionranking(rank);
    // The loop body is what creates the reward, so an empty list of buffs leaves the reward unset
    // and not merely empty.
    for (int buff : buffs) info.mutable_union_info()->mutable_rank_reward()->add_skills()->add_bufflist(buff);
    for (int i = 0; i < cultures; ++i) {
      KVNF::DimensionInfo_Culture& culture = *info.add_culture();
      culture.set_ratio(10.0f + static_cast<float>(i));
      // The first language is left out on purpose, so its row has to fall back to the unknown
      // flag.
      if (i > 0) culture.mutable_culture()->set_language("lang" + std::to_string(i));
    }
    detail->OnCompletedRefreshDimension(res);
    frames.Step();
  };
  // Place 3 is the last one with the colour of the first three, and the second answer's place 4 is
  // the first without it. Buff 14 has an action without a row.
  answer(3, {11, 13, 12, 14}, 12);
  EXPECT_EQ(text(detail->_rankTitle), "World rank");
  EXPECT_EQ(text(detail->_dateTitle), "Founded");
  EXPECT_EQ(text(detail->_ratioTitle), "Share");
  EXPECT_EQ(detail->_rankLabel->color(), detail->_rankTextColors[0]);
  // Fetched again after each answer, since the number of rows follows the buffs: four here, three
  // after the second answer.
  std::vector<UIRankingDimensionBuffItem*> rows = detail->BuffRows();
  ASSERT_EQ(rows.size(), 4u) << "a fourth buff is not cut";
  EXPECT_EQ(rows[0]->NameText(), "Might");
  EXPECT_EQ(rows[0]->DescriptionText(), GameStringData::GetBuffTooltipText(11, nullptr, 1));
  EXPECT_TRUE(UiParts::IsShown(rows[0]->_buffIcon.Get()));
  EXPECT_FALSE(rows[0]->IsEmptySlot());
  EXPECT_EQ(rows[1]->NameText(), "Calm");
  EXPECT_FALSE(UiParts::IsShown(rows[1]->_buffIcon.Get())) << "an action row without an icon hides it";
  EXPECT_TRUE(rows[3]->IsEmptySlot()) << "a buff without its row is an empty slot";
  // Rows follow the buffs' order among their siblings.
  EXPECT_LT(rows[0]->transform()->GetSiblingIndex(), rows[3]->transform()->GetSiblingIndex());

  ASSERT_EQ(detail->Population().size(), 12u);
  UIRankingDimensionPopulationItem* first = detail->PopulationRow(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_rateLabel->text(), "10%");
  ASSERT_NE(first->_languageIcon.Get(), nullptr);
  EXPECT_EQ(first->_languageIcon->_iconImage->sprite(), first->_languageIcon->UnknownIcon())
      << "a row without a culture shows the unknown flag";
  EXPECT_LT(detail->PopulationRowCount(), 12) << "only the rows in view are made";

  // Nothing is left of the earlier answer: the four buff rows become three empty slots and the
  // twelve languages go.
  answer(4, {}, 0);
  EXPECT_EQ(detail->_rankLabel->color(), detail->_rankTextColors[1]);
  rows = detail->BuffRows();
  ASSERT_EQ(rows.size(), 3u);
  for (UIRankingDimensionBuffItem* row : rows) {
    EXPECT_TRUE(row->IsEmptySlot());
    EXPECT_EQ(row->NameText(), "Empty");
    EXPECT_EQ(row->DescriptionText(), "No buff");
  }
  EXPECT_TRUE(detail->Population().empty());
  detail->Hide();
}

using Panel = UIRankingList::RankPanelType;

// Opens on character level, the first of four rankings that each show in a view of their own and
// not in the plain list. The base fixture's helpers for entries and answers are replaced, because
// these views need hand-made entries with maze, guild or saved parts.
class RankingCategoryViewsTest : public RankingWindowTest {
 protected:
  // One category holds every view, so the tab index selects it: 0 is character level, 2 is the
  // guilds' equipment level with key 10002, and 3 is the instant maze.
  const char* Categories() const override {
    return R"([{"key": 1, "categoryNameKey": "cat", "contentMapType": "", "rankKeys": [11001, 10001, 10002, 6001],
                "rankKeyNames": ["a", "b", "c", "d"], "rankContentTypes": [11, 9, 10, 8], "order": 1}])";
  }
  void SetUp() override {
    RankingWindowTest::SetUp();
    body = Open();
    // A failed assertion here makes gtest skip the test's body, so the tests can use body without
    // checking it.
    ASSERT_NE(body, nullptr);
  }
  // Hides the base helper of the same name and starts from its result. Scores run upwards from
  // 1200 so that the thousands separator shows, and the ids 5 and 77 appear as "5@77" in the
  // recorded popup calls.
  static KVNF::RankingInfo Person(int rank, const std::string& name) {
    KVNF::RankingInfo info = RankingWindowTest::Person(rank, name);
    info.set_score(1200 + rank);
    info.mutable_user_info()->set_dimension(1);
    info.mutable_user_info()->set_char_id(5);
    info.mutable_user_info()->set_aid(77);
    return info;
  }
  // An answer of the last page request with the entries, season 1 of 1.
  void Answer(const std::vector<KVNF::RankingInfo>& entries) {
    // This overload hides the one of the base class, so calls with two numbers do not compile in
    // tests of this fixture.
    const auto* req = connector.SentOf<KVNF::cs_rank_list_req>().back();
    KVNF::sc_rank_list_res res;
    res.set_rankkey(req->rankkey());
    res.set_season(1);
    res.set_last_season(1);
    res.set_status(2);
    for (const KVNF::RankingInfo& e : entries) *res.mutable_range_result()->add_range_info() = e;
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  }

  // The maze view showing a past season (1 of 2) of the one entry.
  void ShowPastMazeSeason(UIRankingCategoryView& view, const KVNF::RankingInfo& entry) {
    // The answer comes without a page request of its own, so it is stored through the manager and
    // the view is then given the stored list by hand. Season 1 with last season 2 is what makes it
    // a past season.
    KVNF::sc_rank_list_res past;
    past.set_rankkey(6001);
    past.set_season(1);
    past.set_last_season(2);
    past.set_status(2);
    *past.mutable_range_result()->add_range_info() = entry;
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, past);
    view.SetRankingInfo(6001, manager.GetRankingDataList(6001));
  }

  UIRankingList* body = nullptr;
};

// Closing a player's summary to whisper clears the way to the chat: the
// message boxes and the contents over the field go; a plain close keeps them.
TEST_F(RankingCategoryViewsTest, ClosingASummaryToWhisperClosesTheContentsAndTheBoxes) {
  ASSERT_NE(MakeContentsTopbar(), nullptr);
  frames.Step();
  // The panel is pushed as contents over the field first; without contents there the closing would
  // have nothing to close.
  UIContentsTopbar::PushContents<UIRankingPanel>();
  frames.Step();
  ASSERT_TRUE(UIContentsTopbar::IsContentsShow());
  UIFrameworkFace::MessageBox box;
  box.text = "open";
  framework.Show(box);
  // The function is static and works on the shared contents and boxes, so no view is needed. The
  // argument tells whether the summary was closed to whisper.
  UIRankingCategoryView::OnCloseFriendSimpleInfoPopup(false);
  EXPECT_TRUE(UIContentsTopbar::IsContentsShow());
  EXPECT_EQ(framework.boxes.size(), 1u);
  UIRankingCategoryView::OnCloseFriendSimpleInfoPopup(true);
  frames.Step();
  EXPECT_TRUE(framework.boxes.empty());
  EXPECT_FALSE(UIContentsTopbar::IsContentsShow());
  // The box survives this time. The boxes are closed only along with contents over the field, and
  // those are gone by now.
  framework.Show(box);
  UIRankingCategoryView::OnCloseFriendSimpleInfoPopup(true);  // nothing over the field any more
  EXPECT_EQ(framework.boxes.size(), 1u);
}

TEST_F(RankingCategoryViewsTest, TheCharacterLevelShowsHowFarEachPlaceMovedSinceTheRecord) {
  // The record: "up" was 6th, "first" was first, "new" was never seen.
  KVNF::sc_rank_list_res record;
  // The context marks this answer as the record to compare with and not as a page to show, and
  // that is why no rank key is set.
  record.set_context(RankingManager::kLevelRankingContext);
  *record.mutable_range_result()->add_range_info() = Person(0, "first");
  *record.mutable_range_result()->add_range_info() = Person(5, "up");
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, record);
  // The record's answer took the waiting page's callback: ask again.
  body->Refresh();
  // The moves follow from the record: "first" goes from 0 to 2 and "up" from 5 to 3, so both show
  // a 2, one with the down arrow and one with the up arrow. "new" is not in the record and its row
  // has no part for the change.
  Answer({Person(0, "new"), Person(2, "first"), Person(3, "up")});
  ASSERT_EQ(body->ShownPanel(), Panel::CharacterLevel);
  UIRankingCategoryView* view = body->CategoryView(Panel::CharacterLevel);
  ASSERT_TRUE(view->sceneObject()->activeSelf());
  // The view takes the place of the plain list, so the list's viewport has to be hidden.
  EXPECT_FALSE(body->_listViewport->activeSelf());
  EXPECT_EQ(view->Row(0)->Text(), "#1 | new | Dawn | 1,200");
  // A former first place is a record too, so its fall shows.
  EXPECT_EQ(view->Row(1)->Text(), "#3 | first | Dawn | 2 | 1,202");
  EXPECT_TRUE(view->Row(1)->_downArrow->activeSelf());
  EXPECT_EQ(view->Row(2)->Text(), "#4 | up | Dawn | 2 | 1,203");
  EXPECT_TRUE(view->Row(2)->_upArrow->activeSelf());
  view->Row(2)->OnClickDetailButton();
  EXPECT_TRUE(chat.Has("ShowUserInfoPopup(5@77,up)"));

  // The view going takes the record again.
  const std::size_t before = Requests();
  // This releases the window that body and view belong to, so neither is used after this line. The
  // request is sent while the objects are taken down, which takes frames.
  UIRankingPanel::ReleaseDefault();
  frames.Step(2);
  ASSERT_EQ(Requests(), before + 1);
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->context(), RankingManager::kLevelRankingContext);
}

TEST_F(RankingCategoryViewsTest, EquipmentLevelsShowGuildsAndADashForMazeRecords) {
  body->OnClickTabItem(2, true);
  KVNF::RankingInfo guild;
  guild.set_rank(0);
  guild.set_name("Oak");
  guild.set_score(5000);
  guild.mutable_guild_info()->set_dimension(0);
  // Copied with its score of 5000, so the dash in its row comes from the maze part and not from a
  // missing score.
  KVNF::RankingInfo maze = guild;
  maze.set_rank(1);
  maze.mutable_infinity_info()->set_floor(3);
  Answer({guild, maze});
  ASSERT_EQ(body->ShownPanel(), Panel::EquipLevel);
  UIRankingCategoryView* view = body->CategoryView(Panel::EquipLevel);
  EXPECT_EQ(view->Row(0)->Text(), "#1 | Oak | Dawn | 5,000");
  EXPECT_EQ(view->Row(1)->Text(), "#2 | Oak | Dawn | -");
}

// A guild's entry of the equipment levels opens the guild's details.
TEST_F(RankingCategoryViewsTest, AGuildsEquipmentLevelEntryOpensTheGuildsDetails) {
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  body->OnClickTabItem(2, true);
  KVNF::RankingInfo guild;
  guild.set_rank(0);
  guild.set_name("Oak");
  guild.mutable_guild_info()->set_key(7001);
  // Makes sure that tab 2 really is the guilds' ranking, as the answer below takes its key from
  // this request.
  ASSERT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->rankkey(), RankingManager::Equip_Item_Level_Guild);
  Answer({guild});
  UIRankingCategoryView* view = body->CategoryView(Panel::EquipLevel);
  view->Row(0)->OnClickDetailButton();
  EXPECT_EQ(guilds.Count("ShowGuildDetailInfo(7001)"), 1);
}

// A player's summary is the one saved with the entry when it has one; a
// past season of the maze shows the saved one, and the running one the
// live lookup.
TEST_F(RankingCategoryViewsTest, ASavedCharacterIsShownFromTheEntryItself) {
  // The same entry with a saved character is used in three places. Character level prefers the
  // saved one even in the running season, while the maze looks at the season first.
  KVNF::RankingInfo saved = Person(0, "up");
  saved.mutable_user_save()->mutable_slotinfo();
  Answer({saved});
  body->CategoryView(Panel::CharacterLevel)->Row(0)->OnClickDetailButton();
  EXPECT_TRUE(chat.Has("ShowSavedUserInfoPopup(up,77)"));
  EXPECT_EQ(chat.Count("ShowUserInfoPopup"), 0);

  body->OnClickTabItem(3, true);
  saved.mutable_infinity_info()->set_floor(3);
  Answer({saved});
  UIRankingCategoryView* maze = body->CategoryView(Panel::InstantMaze);
  maze->Row(0)->OnClickDetailButton();
  // The entry still carries its saved character here, and the running season of the maze passes it
  // over.
  EXPECT_EQ(chat.Count("ShowUserInfoPopup(5@77,up)"), 1) << "the running season looks it up";
  ShowPastMazeSeason(*maze, saved);
  // The count is not zero by now, because the character level view has already opened the saved
  // summary once.
  const int before = chat.Count("ShowSavedUserInfoPopup(up,77)");
  maze->Row(0)->OnClickDetailButton();
  EXPECT_EQ(chat.Count("ShowSavedUserInfoPopup(up,77)"), before + 1) << "a past season shows the saved one";
}

TEST_F(RankingCategoryViewsTest, InstantMazeFloorsAndTimesAndTheSummaryOnlyInTheRunningLastSeason) {
  body->OnClickTabItem(3, true);
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->content_grade(),
            UIRankingList::CONTENT_GRADE_INSTANT_MAZE);
  KVNF::RankingInfo cleared = Person(0, "a");
  cleared.mutable_infinity_info()->set_floor(12);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
  cleared.mutable_infinity_info()->set_clear_time(3725);
  KVNF::RankingInfo none = Person(1, "b");
  // The maze part is present but empty, so the floor and the time are both 0 and each shows as a
  // dash.
  none.mutable_infinity_info();
  Answer({cleared, none});
  UIRankingCategoryView* view = body->CategoryView(Panel::InstantMaze);
  ASSERT_EQ(body->ShownPanel(), Panel::InstantMaze);
  EXPECT_EQ(view->Row(0)->Text(), "#1 | a | Dawn | 12 | 01:02:05");
  EXPECT_EQ(view->Row(1)->Text(), "#2 | b | Dawn | - | -");
  view->Row(0)->OnClickDetailButton();
  EXPECT_EQ(chat.Count("ShowUserInfoPopup"), 1);

  // A past season has no live summary.
  ShowPastMazeSeason(*view, cleared);
  view->Row(0)->OnClickDetailButton();
  // The count stays at the one from the running season: this entry has no saved character, and a
  // past season does not fall back to the live lookup.
  EXPECT_EQ(chat.Count("ShowUserInfoPopup"), 1);
}

TEST_F(RankingCategoryViewsTest, AViewPagesOnlyWhenAReleasedFullListReachesItsEnd) {
  std::vector<KVNF::RankingInfo> page;
  // One entry short of a full page, so the released view at its end asks for nothing.
  for (int i = 0; i < 29; ++i) page.push_back(Person(i, "p" + std::to_string(i)));
  Answer(page);
  UIRankingCategoryView* view = body->CategoryView(Panel::CharacterLevel);
  view->OnEndDrag();
  view->ScrollTo(29);
  EXPECT_EQ(Requests(), 1u);
  page.push_back(Person(29, "p29"));
  // The thirtieth entry is given to the view alone, while the manager still holds 29. The request
  // therefore starts at 29 - 1 = 28, which shows that the manager's list decides where the next
  // page begins.
  view->SetRankingInfo(11001, &page);
  view->OnBeginDrag();
  view->ScrollTo(29);
  EXPECT_EQ(Requests(), 1u);
  view->OnEndDrag();
  view->ScrollTo(29);
  ASSERT_EQ(Requests(), 2u);
  // The manager continues from the 29 entries it holds.
  EXPECT_EQ(connector.SentOf<KVNF::cs_rank_list_req>().back()->startrank(), 28);
  // The list waits for its next page held at its end, still.
  engine::ScrollRect* scroll = view->_uiRankingScrollView->ListView()->scrollRect();
  // Position 0 is the bottom of the list, and no speed is left over from the drag. A list still
  // moving would report its end again and again while the page is under way.
  EXPECT_EQ(scroll->normalizedPosition(), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(scroll->velocity(), (engine::Vector2{0.0f, 0.0f}));
}

// The drag is reported by the list's scroll area: paging waits until the
// player lets go.
TEST_F(RankingCategoryViewsTest, ADragOnTheListHoldsPagingUntilItEnds) {
  std::vector<KVNF::RankingInfo> page;
  for (int i = 0; i < 30; ++i) page.push_back(Person(i, "p" + std::to_string(i)));
  Answer(page);
  UIRankingCategoryView* view = body->CategoryView(Panel::CharacterLevel);
  engine::ScrollRect* scroll = view->_uiRankingScrollView->_scrollRect.Get();
  ASSERT_NE(scroll, nullptr);
  // The detector sits on the scroll area's own object, where the drag events arrive. Calling it
  // directly tests its connection to the view, which the test before bypasses.
  auto* detector = scroll->sceneObject()->GetComponent<UI::Common::ScrollViewDragDetector>();
  ASSERT_NE(detector, nullptr);
  engine::PointerEventData drag;
  // Before the first drag has ended nothing is asked.
  view->ScrollTo(29);
  EXPECT_EQ(Requests(), 1u);
  detector->OnBeginDrag(drag);
  detector->OnEndDrag(drag);
  // A new drag after a finished one has to hold paging again, so the release is a state that
  // changes back and not something that happens once.
  detector->OnBeginDrag(drag);
  view->ScrollTo(29);
  EXPECT_EQ(Requests(), 1u);
  detector->OnEndDrag(drag);
  view->ScrollTo(29);
  EXPECT_EQ(Requests(), 2u);
}

TEST_F(RankingCategoryViewsTest, AViewReachesEveryEntryByScrolling) {
  std::vector<KVNF::RankingInfo> page;
  for (int i = 0; i < 30; ++i) page.push_back(Person(i, "p" + std::to_string(i)));
  Answer(page);
  // The view makes rows as frames pass and only for what is in view, so it gets two frames here
  // and two more after the list has been moved.
  frames.Step(2);
  UIRankingCategoryView* view = body->CategoryView(Panel::CharacterLevel);
  ASSERT_NE(view->Row(0), nullptr);
  EXPECT_EQ(view->Row(29), nullptr) << "out of view";
  view->_uiRankingScrollView->ListView()->MovePanelToItemIndex(29);
  frames.Step(2);
  ASSERT_NE(view->Row(29), nullptr);
  EXPECT_EQ(view->Row(29)->Text().substr(0, 9), "#30 | p29");
}

}  // namespace
