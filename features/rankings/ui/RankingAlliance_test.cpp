// The alliance ranking view: the two teams' sides by team id, their names,
// scores and guilds, the player's own entry and its room, the running
// season waiting for the alliance groups, and the columns' ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiMaterial.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingAlliance.h"
#include "features/rankings/ui/UIRankingAllianceItem.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr int kKey = RankingManager::Alliance_Season_Guild;

// Drives a real ranking manager and view, with recorders in place of the strings, the connector
// and the UI framework. The tests feed answers straight to the manager and read back the requests
// it sent.
class RankingAllianceTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    // The templates keep a visible {0}, so a test can see which value was filled in.
    WidgetsTestBed::SetUp();
    strings.texts = {{"unionRanking_ui_11", "#{0}"}, {"alli_war_blue_title", "Blue {0}"},
                     {"alli_war_red_title", "Red {0}"}};
    manager.Init();
    root = engine::SceneObject::Create("Root");
    view = UIRankingAlliance::Build(root->transform());
  }
  void TearDown() override {
    // The view goes first, with a frame stepped, while the manager it uses is still running.
    engine::SceneObject::Destroy(root);
    frames.Step();
    manager.Shutdown();
    WidgetsTestBed::TearDown();
  }
  // A page of the alliance ranking: `mine` of team `myTeam`, then the
  // guilds of each team in turn, `count` in all.
  KVNF::sc_rank_list_res Page(std::int64_t myTeam, std::int64_t otherTeam, int count, int season = 2,
                              int lastSeason = 2, int myRank = 1) {
    // The season counts as running when it equals the last season, as with the defaults 2 and 2;
    // season 1 of 2 is a past one.
    KVNF::sc_rank_list_res res;
    res.set_rankkey(kKey);
    res.set_season(season);
    res.set_last_season(lastSeason);
    res.set_status(2);
    res.set_my_alliance_team(myTeam);
    // Without teams (both ids 0) the answer carries no totals.
    if (myTeam != 0 || otherTeam != 0) {
      KVNF::RankingTeamTotal& mine = *res.add_team_total();
      mine.set_team_id(myTeam);
      mine.set_score(1234567);
      KVNF::RankingTeamTotal& other = *res.add_team_total();
      other.set_team_id(otherTeam);
      other.set_score(890);
    }
    // Ranks start at 0 and alternate between the teams: with a count of 4, ranks 0 and 2 go to
    // myTeam, 1 and 3 to otherTeam. The score 100 - rank tells the entries apart.
    for (int rank = 0; rank < count; ++rank) {
      KVNF::RankingInfo& info = *res.mutable_range_result()->add_range_info();
      info.set_rank(rank);
      info.set_name("guild" + std::to_string(rank));
      info.set_score(100 - rank);
      info.mutable_alliance_info()->set_group_id(rank % 2 == 0 ? myTeam : otherTeam);
    }
    KVNF::RankingInfo& own = *res.mutable_single_result()->mutable_single_info();
    own.set_rank(myRank);
    // The markup is there to show that an own name reaches the label unchanged.
    own.set_name("<i>mine</i>");
    own.set_score(77);
    return res;
  }
  // The window's first answer, then the view's own request and its answer.
  void ShowWith(const KVNF::sc_rank_list_res& page) {
    // The manager needs a stored page before ShowRank, which takes the team ids from it for the
    // view's own request.
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, page);
    view->ShowRank(kKey, page.season());
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, page);
  }
  void AnswerAllianceGroups() {
    // A failed ASSERT leaves this helper only, and the calling test goes on.
    ASSERT_FALSE(connector.SentOf<KVNF::cs_alliance_info_req>().empty());
    manager.On_sc_alliance_info_res(AGENTTYPE::FIELD, 0, KVNF::sc_alliance_info_res{});
  }
  std::size_t ListRequests() const { return connector.SentOf<KVNF::cs_rank_list_req>().size(); }

  RecordingStrings strings;
  // Each scope is declared after its recorder, so it is destroyed before it and no face is left
  // pointing at a dead object.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RankingManager manager;
  engine::SceneObject* root = nullptr;
  UIRankingAlliance* view = nullptr;
};

TEST_F(RankingAllianceTest, TheRunningSeasonFillsOnceTheAllianceGroupsAnswerWithTheSmallerTeamOnTheBlueSide) {
  ShowWith(Page(3, 5, 4));
  const auto* asked = connector.SentOf<KVNF::cs_rank_list_req>().back();
  EXPECT_EQ(asked->rankkey(), kKey);
  // The request names the other team, whose id 5 came with the first answer.
  EXPECT_EQ(asked->alliance_team(), 5);
  EXPECT_EQ(asked->endrank() - asked->startrank() + 1, UIRankingAlliance::PAGE_COUNT);
  // The list has been answered by now, but the running season still waits for the alliance groups.
  EXPECT_TRUE(view->Side(0).empty());
  AnswerAllianceGroups();
  EXPECT_EQ(view->MyAllyIndex(), 0);
  EXPECT_EQ(view->OtherAllyIndex(), 1);
  // The team id picks a letter: 3 gives C and 5 gives E.
  EXPECT_EQ(view->TitleText(0), "Blue C");
  EXPECT_EQ(view->TitleText(1), "Red E");
  EXPECT_EQ(view->ScoreText(0), "1,234,567");
  EXPECT_EQ(view->ScoreText(1), "890");
  ASSERT_EQ(view->Side(0).size(), 2u);
  ASSERT_EQ(view->Side(1).size(), 2u);
  // The lists create their rows over the next frames, so Row would find nothing before this.
  frames.Step(2);
  ASSERT_NE(view->Row(0, 1), nullptr);
  ASSERT_NE(view->Row(1, 1), nullptr);
  // Index 1 of the blue side is the team's second guild, with rank 2: shown as place 3, with score
  // 100 - 2 = 98.
  EXPECT_EQ(view->Row(0, 1)->Text(), "#3 | guild2 | 98");
  EXPECT_EQ(view->Row(0, 1)->ShownGrade(), 2);
  EXPECT_EQ(view->Row(1, 1)->Text(), "#4 | guild3 | 97");
  // Rank 3 is the fourth place and the first one past the top three grades.
  EXPECT_EQ(view->Row(1, 1)->ShownGrade(), 3);
  EXPECT_EQ(view->Row(1, 1)->RankColor(), view->Row(1, 1)->NumTextRankColors[1]);
  EXPECT_EQ(view->Row(0, 2), nullptr) << "a column holds only its entries";
  EXPECT_TRUE(view->MyEntry(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(view->MyEntry(1)->sceneObject()->activeSelf());
  EXPECT_EQ(view->MyEntry(0)->Text(), "#2 | <i>mine</i> | 77");
  // Only the column with the own entry gives up room at its bottom; the other keeps its full
  // height.
  EXPECT_FLOAT_EQ(view->FrameBottom(0), UIRankingAlliance::kMyEntryRoom);
  EXPECT_FLOAT_EQ(view->FrameBottom(1), 0);
}

TEST_F(RankingAllianceTest, TheSidesFollowTheTeamIds) {
  // The last two fields are the entries expected on each side. With teams 7 and 2, the own team
  // has the larger id and goes red, and the four entries split two and two; with 0 and 0 all four
  // land on red.
  struct Case {
    std::int64_t mine, other;
    int myIndex, otherIndex;
    std::size_t blue, red;
  };
  // Equal ids put both lists and both scores on the red side.
  for (const Case& c : {Case{7, 2, 1, 0, 2, 2}, Case{0, 0, 1, 1, 0, 4}}) {
    SCOPED_TRACE(std::to_string(c.mine) + " against " + std::to_string(c.other));
    // A past season fills at once.
    ShowWith(Page(c.mine, c.other, 4, 1, 2));
    // No group request may have been sent, since a past season doesn't wait for that answer.
    EXPECT_TRUE(connector.SentOf<KVNF::cs_alliance_info_req>().empty());
    EXPECT_EQ(view->MyAllyIndex(), c.myIndex);
    EXPECT_EQ(view->OtherAllyIndex(), c.otherIndex);
    EXPECT_EQ(view->Side(0).size(), c.blue);
    EXPECT_EQ(view->Side(1).size(), c.red);
    EXPECT_FLOAT_EQ(view->FrameBottom(c.myIndex), UIRankingAlliance::kMyEntryRoom);
    EXPECT_TRUE(view->MyEntry(c.myIndex)->sceneObject()->activeSelf());
    // Drops the stored page, so the next case starts from its own answer.
    manager.ClearRankingList();
  }
}

TEST_F(RankingAllianceTest, AnOwnEntryWithoutAPlaceShowsADashAndNoContribution) {
  // Two negative ranks show that any value below 0, not just -1, is meant to count as no place.
  for (int place : {-1, -7}) {
    SCOPED_TRACE(place);
    ShowWith(Page(3, 5, 2, 1, 2, place));
    // The page gives the own entry a score of 77, yet 0 must be shown.
    EXPECT_EQ(view->MyEntry(0)->Text(), "- | <i>mine</i> | 0");
    EXPECT_EQ(view->MyEntry(0)->ShownGrade(), 3);
  }
}

// The guild name of an entry takes the font material of its place's grade
// from a whole pair; a reset puts the first back.
TEST_F(RankingAllianceTest, AnEntrysGuildNameTakesTheMaterialOfItsPlacesGrade) {
  UIRankingAllianceItem* item = UIRankingAllianceItem::Build(root->transform(), "entry", 0, 0);
  ASSERT_NE(item, nullptr);
  const auto top = engine::UiMaterial::Create("top"), rest = engine::UiMaterial::Create("rest");
  item->GuildRankRichTextMaterial = {engine::Ref<engine::UiMaterial>(top.get()),
                                     engine::Ref<engine::UiMaterial>(rest.get())};
  KVNF::RankingInfo entry;
  entry.set_name("Oak");
  struct Case {
    int rank;
    const engine::UiMaterial* material;
  };
  // The order matters: rank 2 is the last with the top material and rank 3 the first with the
  // other, so -1 comes after 3 to prove that the top one is put back.
  for (const Case& c : {Case{0, top.get()}, Case{2, top.get()}, Case{3, rest.get()}, Case{-1, top.get()}}) {
    entry.set_rank(c.rank);
    item->SetData(&entry);
    EXPECT_EQ(item->_guildLabel->material(), c.material) << c.rank;
  }
}

// A column scrolls through all its entries; at its end it is held there,
// but only once a drag of it has ended, and no further page is asked for.
TEST_F(RankingAllianceTest, AColumnScrolledToItsEndAfterADragStaysThereAndAsksForNothing) {
  ShowWith(Page(3, 5, 60, 1, 2));
  // Half of the 60 entries belong to team 3, so the last index of the column is 29.
  ASSERT_EQ(view->Side(0).size(), 30u);
  frames.Step(2);
  EXPECT_EQ(view->Row(0, 29), nullptr) << "out of view";
  view->_uiAllianceScrollViews[0]->ListView()->MovePanelToItemIndex(29);
  frames.Step(2);
  ASSERT_NE(view->Row(0, 29), nullptr);
  // Index 29 of the even ranks is rank 58: place 59, score 100 - 58 = 42.
  EXPECT_EQ(view->Row(0, 29)->Text(), "#59 | guild58 | 42");
  engine::ScrollRect* scroll = view->_uiAllianceScrollViews[0]->_scrollRect.Get();
  ASSERT_NE(scroll, nullptr);
  // Counted after the scrolling, so the final check covers the moves past the end.
  const std::size_t asked = ListRequests();
  // A height of 0 is the column's end, so -0.2 lies beyond it.
  const engine::Vector2 pastTheEnd{0, -0.2f};
  scroll->SetNormalizedPosition(pastTheEnd);
  // The handler is called directly with the column's index, as a scroll event would do.
  view->OnValueChangedAllianceRankingScrollRect(pastTheEnd, 0);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, pastTheEnd.y) << "not held before a drag has ended";
  view->OnBeginAllianceDrag(0);
  view->OnEndAllianceDrag(0);
  // The same move as before, so the finished drag is the one difference between the two results.
  scroll->SetNormalizedPosition(pastTheEnd);
  view->OnValueChangedAllianceRankingScrollRect(pastTheEnd, 0);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
  EXPECT_EQ(ListRequests(), asked);
}

}  // namespace
