// The PvP window's requests and ranking list, the reward table's rows and
// the information popup's gauge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/MirelClock.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GamePvpTypeData.h"
#include "data/rows/GameStadiumData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "features/pvp/model/ReturnPVPRankReward.h"
#include "features/pvp/ui/UIPvPInfoPopup.h"
#include "features/pvp/ui/UIPvPMyInfo.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "engine/ui/RectTransform.h"
#include "features/pvp/ui/UIPvPRanking.h"
#include "features/pvp/ui/UIPvPRankingItem.h"
#include "features/pvp/ui/UIPvPRankingPopup.h"
#include "features/pvp/ui/UIPvPSeasonInfo.h"
#include "features/pvp/ui/PvpRankingNumber.h"
#include "features/pvp/ui/UIViewPvpRankList.h"
#include "features/pvp/ui/UIViewPvpRankListItem.h"
#include "features/pvp/ui/UIViewPvpRankTabItem.h"
#include "features/pvp/ui/UIViewPvpTypeItem.h"
#include "features/pvp/ui/UIViewPvpRewardInformation.h"
#include "features/pvp/ui/UIViewPvpRewardInformationItem.h"
#include "net/session/NetworkRankReturnRankPvpOwnerGroup.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ContextPopup.h"
#include "ui/framework/testing/PopupWindowTemplates.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/controls/UIGradeIcon.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/modelview/UIModelView.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "engine/testing/UiTestScene.h"
#include "util/DateTime.h"
#include "util/MirelUtil.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

namespace {

using namespace UI::PVP;
using M = MirelPvpManager;

class PvpScreensTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The templates have to be added before Pack, and the tables opened before ReadAll fills the
    // row caches that the screens look things up in.
    AddTemplate(std::string(UIPvPPanel::kTemplatePath) + ".template", "UIPvPPanel",
                [](engine::SceneObject& r) { UIPvPPanel::BuildTemplate(r); });
    AddTemplate(std::string(UIPvPInfoPopup::kTemplatePath) + ".template", "UIPvPInfoPopup",
                [](engine::SceneObject& r) { UIPvPInfoPopup::BuildTemplate(r); });
    AddTemplate(std::string(UIPvPRankingPopup::kTemplatePath) + ".template", "UIPvPRankingPopup",
                [](engine::SceneObject& r) { UIPvPRankingPopup::BuildTemplate(r); });
    AddTemplate(std::string(UIViewPvpRewardInformation::ViewOption().Path) + ".template",
                UIViewPvpRewardInformation::kBuilder,
                [](engine::SceneObject& r) { UIViewPvpRewardInformation::BuildTemplate(r); });
    ui_test::AddPopupWindowTemplates(*this);
    Core::UI::Manager::Register<UIViewPvpRewardInformation>();
    Pack();
    // The rows are tied together by pvpType: type 1, stadium 9 and the three grades share
    // "pvp_raid_ai". Only grade 3 has a condition value, 1200, which the reward test expects to
    // find in its condition text.
    tables.Add("GamePvpTypeData", R"([{"key": 1, "pvpType": "pvp_raid_ai", "pvpName": "pvp_name_arena",
                                      "friendlyMatch": 1, "contentType": 2}])")
        .Add("GameStadiumData", R"([{"key": 9, "pvpType": "pvp_raid_ai"}])")
        .Add("GameDimensionData", R"([{"key": 4, "desc": "dim_4"}])")
        .Add("GameItemData", R"([{"Key": 7001, "sort": "etc"}, {"Key": 7002, "equipItemSortType": 1}])")
        .Add("GamePvpData", R"([{"key": 1, "pvpType": "pvp_raid_ai", "rank": 1, "name": "g1", "channelUse": 1},
                                {"key": 2, "pvpType": "pvp_raid_ai", "rank": 2, "name": "g2", "channelUse": 0},
                                {"key": 3, "pvpType": "pvp_raid_ai", "rank": 3, "name": "g3", "channelUse": 1,
                                 "rankCondition": "rating", "conditionValue": "1200"}])")
        .Open();
    GamePvpTypeData::ReadAll();
    GameStadiumData::ReadAll();
    GameDimensionData::ReadAllCaches();
    strings.texts = {{"g1", "Bronze"}, {"g2", "Silver"}, {"g3", "Gold"}, {"unionRanking_ui_11", "#{0}"},
                     {"pvpUI_rating", "{0} points"}};
    // The manager's state, the data context and the protocols' callbacks are reached through
    // static calls and outlive a single test, so they are cleared here before the manager starts.
    M::ResetState();
    MirelPvpDataContext::Reset();
    Network::PVP::ReturnPVPInformation::ClearCallbacks();
    Network::PVP::ReturnPVPRankReward::ClearCallbacks();
    manager.Init();
    // Announces one ranking system whose content type 2 equals the contentType of the type row
    // above. That match is what lets the window find rank key 201 for its list requests.
    KVNF::sc_ranking_system_list_res list;
    auto& info = *list.add_list();
    info.set_key(201);
    info.set_content_type(2);
    for (int g = 0; g <= 15; ++g) info.add_content_grade(g);
    manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, list);
  }
  // The screens are released first and get two frames to finish while the manager is still
  // running; the base fixture is torn down last.
  void TearDown() override {
    UIPvPRankingPopup::ReleaseDefault();
    UIPvPInfoPopup::ReleaseDefault();
    UIPvPPanel::ReleaseDefault();
    frames.Step(2);
    manager.Shutdown();
    M::ResetState();
    WidgetsTestBed::TearDown();
  }
  // Opens the window for type 1, which also sends the first stage information request. The frame
  // step lets the shown window settle before a test looks at it. The result may be null, so tests
  // assert on it.
  UIPvPPanel* OpenWindow() {
    UIPvPPanel* panel = UIPvPPanel::CreateOrGetDefault();
    if (panel) panel->Set(GamePvpTypeData::Get(1));
    frames.Step();
    return panel;
  }
  // The all-ranking popup over an open window.
  UIPvPRankingPopup* OpenRankingPopup() {
    // The popup is only shown over an open window, so a window that failed to open is passed on as
    // null.
    if (!OpenWindow()) return nullptr;
    UIPvPRankingPopup* popup = UIPvPRankingPopup::Show();
    frames.Step();
    return popup;
  }
  // A plain reply for type 1 with the given grade and an hour left. It carries no season rewards,
  // so receiving it never opens the announcement popup.
  static KVNF::sc_pvp_stage_info_res Info(int grade) {
    KVNF::sc_pvp_stage_info_res res;
    res.set_pvp_type(1);
    res.set_pvp_status(1);
    res.set_rank(grade);
    res.set_point(1050);
    res.set_point_max(1100);
    res.set_remain_sec(3600);
    return res;
  }
  // Runs a reply through a new module object. That is enough to reach the open window, because
  // callbacks belong to the protocol class and not to one instance.
  void Answer(const KVNF::sc_pvp_stage_info_res& res) {
    Network::PVP::ReturnPVPInformation module;
    module.Receive(0, res);
  }
  std::vector<const KVNF::cs_rank_list_req*> RankRequests() const { return connector.SentOf<KVNF::cs_rank_list_req>(); }

  // Member order matters here: C++ destroys members in reverse, so the manager goes first and each
  // face is withdrawn before the recorder it refers to disappears.
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  M manager;
};

// A player without a grade yet has grade 0, and the window then falls back to the highest of the
// three grades in the table.
TEST_F(PvpScreensTest, AGradeOfZeroSelectsTheHighestAndItsPageIsAskedFor) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(connector.SentOf<KVNF::cs_pvp_stage_info_req>().size(), 1u);
  Answer(Info(0));
  // The picker counts from 0 while grades count from 1, so grade 3 is option 2.
  EXPECT_EQ(panel->_gradePicker->value(), 2);
  EXPECT_EQ(panel->SelectRankGrade(), 3);
  const auto sent = RankRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->rankkey(), 201);
  // The request carries the window's own place as its context; replies bring it back, and the
  // views use it to tell their pages from another view's.
  EXPECT_EQ(sent[0]->context(), UIPvPPanel::kMainRanking);
  EXPECT_EQ(sent[0]->startrank(), 300);
  EXPECT_GE(sent[0]->endrank(), sent[0]->startrank());  // one whole page
  EXPECT_EQ(sent[0]->content_grade(), 3);
  panel->SetRankList(0, 3, 0);  // what is shown already
  // The count must stay at one: asking for the list already on screen is not repeated.
  EXPECT_EQ(RankRequests().size(), 1u);
}

// The player block shows the local player's model (unloaded when the
// window hides), level, dimension and language; the grade shows its icon
// in the information and in the picker's options; the red dot follows the
// arena's notice; the pickers play their sound when they open.
TEST_F(PvpScreensTest, ThePlayerBlockGradeIconsRedDotAndPickerSounds) {
  strings.texts["dim_4"] = "Dawn";
  strings.texts["pvpHUD_friendly"] = "Friendly match";
  // The player's id, level, dimension, looks and culture are set before the window opens, because
  // the checks below follow straight after opening, with no refresh in between.
  actors.SetControlActor(50);
  actors.controlActorLevel = 31;
  actors.dimension = 4;
  actors.looks[50] = MirelDummyActor{};
  actors.controlActorCulture = MirelCulture{"asia", "ko"};
  hud.noticeStates["pvp_notice"] = true;
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->_levelLabel->text(), "Lv31");
  EXPECT_EQ(panel->_dimensionLabel->text(), "Dawn");
  const auto* friendly = panel->_friendlyButton->sceneObject()->transform()->Find("_friendlyButtonLabel");
  ASSERT_NE(friendly, nullptr);
  EXPECT_EQ(friendly->sceneObject()->GetComponent<engine::RichTextLabel>()->text(), "Friendly match");
  ASSERT_NE(panel->_languageIcon.Get(), nullptr);
  ASSERT_NE(panel->_modelView.Get(), nullptr);
  EXPECT_TRUE(panel->_modelView->HasModel());
  // The model's actor id is kept now, since the last check needs it to recognise the removal of
  // exactly this model after the window has hidden.
  const std::int64_t model = panel->_modelView->Panel()->Actor();
  EXPECT_NE(model, 0) << "the shown window loads the player's model";
  EXPECT_TRUE(panel->_redDot->activeSelf());
  hud.noticeStates["pvp_notice"] = false;
  // Changing the recorded state alone tells nobody; the notification is what makes the open window
  // read it again.
  hud.NotifyNotices();
  EXPECT_FALSE(panel->_redDot->activeSelf());

  Answer(Info(2));
  EXPECT_EQ(panel->_gradeIcon->Grade(), 2);
  // Corner 2 lies on the right edge of the icon and corner 0 on the left edge of the name, so
  // comparing their x shows that the two do not overlap.
  const auto icon = engine::RectTransform::Of(panel->_gradeIcon->sceneObject())->GetWorldCorners();
  const auto name = engine::RectTransform::Of(panel->_gradeLabel->sceneObject())->GetWorldCorners();
  EXPECT_LE(icon[2].x, name[0].x) << "the grade's name starts right of its icon";
  const auto& options = panel->_gradePicker->options();
  ASSERT_EQ(options.size(), 3u);
  // Option i carries the icon of grade i + 1, the same numbering as PvpGradeOptions::Of uses.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(options[i].image.Get(), MirelIconCache::GetRankSprite(i + 1)) << i;
  EXPECT_EQ(options[1].text, "Silver");

  // Sounds from opening the window are dropped, so the comparison below can demand exactly one
  // sound per picker.
  platform.played.clear();
  for (engine::Dropdown* picker : {panel->_gradePicker.Get(), panel->_channelPicker.Get()}) {
    // The trigger is looked up with inactive children included and called directly, so this part
    // does not depend on where the pickers lie on the screen.
    auto* trigger = picker->sceneObject()->GetComponentInChildren<engine::EventTrigger>(true);
    ASSERT_NE(trigger, nullptr);
    engine::PointerEventData click;
    trigger->OnPointerClick(click);
  }
  EXPECT_EQ(platform.played,
            (std::vector<std::string>{"event:/es2d/ui/ui_menu_spread", "event:/es2d/ui/ui_menu_spread"}));

  panel->OnHide(nullptr);
  EXPECT_TRUE(actors.Has("RemoveDummyActor(" + std::to_string(model) + ")")) << "a hidden window unloads the model";
}

// Opened on a PvP map the window's friendly button takes no touch.
TEST_F(PvpScreensTest, TheFriendlyButtonIsUntouchableOnAPvpMapOnly) {
  // The first window is opened off a PvP map and serves as the control case for the second.
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->_friendlyButton->interactable());
  // CreateOrGetDefault would hand back the window that is still open, so it is released and given
  // frames to go before the map changes.
  UIPvPPanel::ReleaseDefault();
  frames.Step(2);
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The map counts as a PvP map once the loaded capsule "wait" has a record of the waiting type.
  // The record, the table and the loaded id are therefore in place before OnRelayStartRes is
  // called.
  world.capsuleRecords["wait"].capsuleExType = static_cast<int>(CapsuleExType::PVP_WATING);
  world.capsuleTable = {"wait"};
  MirelEnterPacketContext::getDefault()->SetloadedCapsuleGUID("wait");
  M::OnRelayStartRes();
  ASSERT_TRUE(M::IsPvpMap());
  panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->_friendlyButton->interactable());
}

// One reply is delivered twice with only its context changed, which shows that the context alone
// decides whether the list takes it.
TEST_F(PvpScreensTest, TheListShowsItsReplyAndIgnoresAnotherPlacesReply) {
  strings.texts["dim_4"] = "Dawn";
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  Answer(Info(1));
  KVNF::sc_rank_list_res reply;
  reply.set_context(2);  // another view's
  reply.set_status(2);
  auto& second = *reply.mutable_range_result()->add_range_info();
  // Ranks on the wire count from 0, so this entry is shown as "#2". It is added before the entry
  // of rank 0, which makes the list prove that it sorts.
  second.set_rank(1);
  second.set_name("<b>Peer</b>");
  second.set_score(990);
  second.mutable_user_info()->set_char_id(7);
  second.mutable_user_info()->set_aid(9);
  second.mutable_user_info()->set_level(12);
  second.mutable_user_info()->set_dimension(4);
  second.mutable_user_pvp()->set_repeat_win_count(3);
  second.mutable_user_pvp()->set_rank_grade(2);
  auto& first = *reply.mutable_range_result()->add_range_info();
  // This entry has no user information and no PvP record; its row is expected without the level
  // and streak parts, and with Bronze as its grade.
  first.set_rank(0);
  first.set_name("Tester");
  first.set_score(1020);
  panel->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_TRUE(panel->RankList()->List().empty());
  reply.set_context(UIPvPPanel::kMainRanking);
  panel->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  ASSERT_EQ(panel->RankList()->List().size(), 2u);
  frames.Step(2);
  EXPECT_EQ(panel->RankList()->RowText(0), "#1  Tester  Bronze  1,020");
  EXPECT_EQ(panel->RankList()->RowText(1), "#2  <b>Peer</b>  Lv.12  Silver  990  x3");
  // A row past the end reads as empty text, so it shows that no third row was bound.
  EXPECT_EQ(panel->RankList()->RowText(2), "");
  // A player's name is shown as it is, never read as markup.
  UIViewPvpRankListItem* peer = panel->RankList()->Row(1);
  ASSERT_NE(peer, nullptr);
  EXPECT_FALSE(peer->_nickname->supportRichText());
  EXPECT_EQ(peer->_dimensionLabel->text(), "Dawn");
  EXPECT_EQ(peer->_gradeIcon->Grade(), 2);
  // Medals are indexed from 0: wire rank 1 is place 2, and place 2 uses icon 1. Icon 3 is the one
  // for places after the third.
  EXPECT_TRUE(peer->_rankingNumber._places[1]->activeSelf()) << "the second place's medal";
  EXPECT_FALSE(peer->_rankingNumber._places[3]->activeSelf());
  // A tap opens the player's short profile.
  peer->_clickButton->onClick.Invoke();
  // The recorded call reads character id, account id and name, here 7, 9 and the unchanged name
  // with its angle brackets.
  EXPECT_TRUE(chat.Has("ShowUserInfoPopup(7@9,<b>Peer</b>)")) << (chat.calls.empty() ? "" : chat.calls.back());
}

TEST_F(PvpScreensTest, AnEndedSeasonIsAskedForAgainAfterTheRankingsAnswered) {
  // The clock is fixed so that the season's end is exact: one second remains at 100, so the season
  // is over from 101 on, and 103 lies safely past it.
  MirelClock::SetRealtimeSinceStartup(100);
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  KVNF::sc_pvp_stage_info_res info = Info(1);
  info.set_remain_sec(1);
  Answer(info);
  // The rankings' answer comes between the stage information and the end of the season; the
  // countdown has to survive it for the second request to go out.
  panel->OnAfterShow();  // the rankings' answer after the stage information
  MirelClock::SetRealtimeSinceStartup(103);
  frames.Step();
  EXPECT_EQ(connector.SentOf<KVNF::cs_pvp_stage_info_req>().size(), 2u);
  // No answer is given to the second request, so these frames would reveal a window that asks
  // again on each update.
  frames.Step(3);  // once, while the request is out
  EXPECT_EQ(connector.SentOf<KVNF::cs_pvp_stage_info_req>().size(), 2u);
  // The clock is set through a static call, so it is put back for the tests that follow.
  MirelClock::SetRealtimeSinceStartup(0);
}

// The reply names channel 4 but brings no channel list; the picker still needs one entry, and that
// entry is channel 1.
TEST_F(PvpScreensTest, AChannelGradeWithoutChannelsShowsChannelOne) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  Answer(Info(2));  // grade 2 uses channels
  KVNF::sc_rank_list_res reply;
  reply.set_context(UIPvPPanel::kMainRanking);
  reply.set_separator(4);
  panel->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  ASSERT_EQ(panel->_channelPicker->options().size(), 1u);
  EXPECT_EQ(panel->_channelPicker->options()[0].text, "Ch - 001");
  EXPECT_TRUE(panel->_channelPicker->sceneObject()->activeSelf());
  // Channel numbers are padded to three digits, so 12 becomes "012".
  EXPECT_EQ(UIPvPPanel::ChannelText(12), "Ch - 012");
}

TEST_F(PvpScreensTest, TheChannelTheRankListNamesBecomesTheListsChannelAndIsAskedForOnce) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  Answer(Info(2));  // grade 2 uses channels
  ASSERT_EQ(RankRequests().size(), 1u);
  // Before the first reply no channel is known, and the request says so with 0.
  EXPECT_EQ(RankRequests()[0]->separator(), 0);
  KVNF::sc_rank_list_res reply;
  reply.set_context(UIPvPPanel::kMainRanking);
  // The channels arrive unsorted as 3, 1, 2. Sorted they are 1, 2, 3, which puts channel 3 at
  // picker index 2.
  for (int channel : {3, 1, 2}) reply.add_separator_list(channel);
  reply.set_separator(3);
  panel->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_EQ(panel->_channelPicker->value(), 2) << "sorted: Ch - 003 is the third";
  ASSERT_EQ(RankRequests().size(), 2u) << "the named channel's page is asked for";
  EXPECT_EQ(RankRequests()[1]->separator(), 3);
  // Repeating the reply guards against a loop in which a reply causes a request whose reply causes
  // the next request.
  panel->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_EQ(RankRequests().size(), 2u) << "the same channel again asks nothing";
  reply.set_separator(1);
  // The list is moved to channel 1 directly, and the count is taken only afterwards, so a request
  // sent by the move itself is not held against the reply.
  panel->SetRankList(0, 2, 1);
  const std::size_t asked = RankRequests().size();
  panel->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  EXPECT_EQ(RankRequests().size(), asked) << "the first channel is already the list's";
}

// The ranking tabs come from the tab pool under the group, one per caption;
// the friends and guild tabs ask for their extra list and hide the
// pickers, the all tab shows the grade picker again.
TEST_F(PvpScreensTest, TheRankingTabsAskForTheirListsAndShowThePickersOnlyOnAll) {
  strings.texts["pvpUI_all"] = "All";
  strings.texts["friendUI_title"] = "Friends";
  strings.texts["chatUI_guild"] = "Guild";
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  Answer(Info(2));  // grade 2 uses channels
  ASSERT_EQ(panel->_rankTabs.size(), 3u);
  const char* captions[] = {"All", "Friends", "Guild"};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_NE(panel->_rankTabs[i].Get(), nullptr);
    EXPECT_EQ(panel->_rankTabs[i]->Text(), captions[i]);
    EXPECT_EQ(panel->_rankTabs[i]->sceneObject()->transform()->parent(), panel->_tabGroup->transform());
  }
  // The all tab is on from the start, and grade 2 shows the channel picker with it; the loop below
  // relies on this starting point.
  EXPECT_TRUE(panel->_rankTabs[0]->_toggle->isOn());
  EXPECT_TRUE(panel->_channelPicker->sceneObject()->activeSelf());
  struct Case {
    int tab;
    bool pickers;
  };
  // The all tab comes last because it is already on: switching it on first would change nothing,
  // while coming back to it from the friends tab does.
  for (const Case& c : {Case{2, false}, Case{1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.tab);
    // Counted anew for each tab, so the checks are about the requests this one switch adds.
    const std::size_t extra = connector.SentOf<KVNF::cs_pvp_extra_rank_list_req>().size();
    panel->_rankTabs[static_cast<std::size_t>(c.tab)]->_toggle->SetIsOn(true);
    EXPECT_EQ(panel->SelectRankTab(), c.tab);
    EXPECT_EQ(panel->_gradePicker->sceneObject()->activeSelf(), c.pickers);
    EXPECT_EQ(panel->_channelPicker->sceneObject()->activeSelf(), c.pickers);
    const auto sent = connector.SentOf<KVNF::cs_pvp_extra_rank_list_req>();
    if (c.tab == 0) {
      EXPECT_EQ(sent.size(), extra);
    } else {
      ASSERT_EQ(sent.size(), extra + 1);
      // The tab's index doubles as the request's rank type: 1 for friends and 2 for the guild.
      EXPECT_EQ(sent.back()->rank_type(), c.tab);
      EXPECT_TRUE(framework.networkProgressOpen) << "the list request shows the busy indicator";
      // An empty reply is enough to close the indicator. Answering inside the loop also makes sure
      // that the next tab starts with it closed, so the check above cannot pass on a leftover.
      Network::Rank::ReturnRankPvpOwnerGroup module;
      module.Receive(0, KVNF::sc_pvp_extra_rank_list_res{});
      EXPECT_FALSE(framework.networkProgressOpen) << "its answer closes it";
    }
  }
}

TEST_F(PvpScreensTest, TheStadiumWithAPartyOnlyTellsAndAloneGoesToTheWaitingRoom) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  // One member besides the player is enough to count as a party; the click then gives a message
  // and sends no request.
  guildsParties.membersWithoutMe.emplace_back();
  panel->OnClickStadium();
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(instant_dungeon_solo_partycancel)"));
  EXPECT_TRUE(connector.SentOf<KVNF::cs_pvp_stage_control_req>().empty());
  guildsParties.membersWithoutMe.clear();
  panel->OnClickStadium();
  const auto sent = connector.SentOf<KVNF::cs_pvp_stage_control_req>();
  ASSERT_EQ(sent.size(), 1u);
  // Control type 1 is GoToWaitRoom and matching type 2 is Friendly, as numbered in ControlType and
  // MatchType.
  EXPECT_EQ(sent[0]->control_type(), 1);
  EXPECT_EQ(sent[0]->stadium_key(), 9);  // the stadium row's key
  EXPECT_EQ(sent[0]->matching_type(), 2);
}

TEST_F(PvpScreensTest, TheRewardPageShowsTheWindowsTypeGradeByGrade) {
  ASSERT_NE(OpenWindow(), nullptr);
  // Page 1 of the popup is the reward page, and showing it sends the request for the type the
  // window was opened with.
  UIPvPInfoPopup* popup = UIPvPInfoPopup::Show(1);
  ASSERT_NE(popup, nullptr);
  const auto asked = connector.SentOf<KVNF::cs_pvp_rank_reward_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->pvp_type(), 1);
  KVNF::sc_pvp_rank_reward_res reply;
  reply.set_pvp_type(1);
  // Gold goes in before Bronze, and place 2 before place 1, so the order of the rows can only come
  // from the sorting in Rows.
  auto& gold = *reply.add_rewards();
  gold.set_rank(3);
  auto& bronze = *reply.add_rewards();
  bronze.set_rank(1);
  bronze.set_is_get_first_reward(1);
  for (int place : {2, 1}) {
    auto& r = *bronze.add_ranking_rewards();
    r.set_ranking(place);
  }
  const auto rows = UIViewPvpRewardInformation::Rows(reply);
  // Two grades and two places make four rows: Bronze place 1, Bronze place 2, Bronze itself and
  // Gold itself. A grade's own row has Ranking 0 and follows its places.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Rank, 1);
  EXPECT_EQ(rows[0].Ranking, 1);
  EXPECT_EQ(rows[1].Ranking, 2);
  EXPECT_EQ(rows[2].Ranking, 0);
  // The received mark belongs to the grade's own row, since first-time rewards are given for the
  // grade and not for a place.
  EXPECT_TRUE(rows[2].IsFirstTimeAchievementRewardReceived);
  EXPECT_EQ(rows[3].Rank, 3);
  EXPECT_EQ(UIViewPvpRewardInformation::ConditionText(rows[0]), "#1");
  // A place row reads as its number; a grade row is built from the rating row's condition, here
  // value 1200 put into "{0} points".
  EXPECT_EQ(UIViewPvpRewardInformation::ConditionText(rows[3]), "1200 points");
  M::SetRank(7);  // a grade without a row: the list stays at its start
  popup->_rewards->OnReward(reply);
  EXPECT_EQ(popup->_rewards->FirstShown(), 0);
  // Grade 3 has its only row at index 3, so the list starts there when the rewards arrive.
  M::SetRank(3);
  popup->_rewards->OnReward(reply);
  EXPECT_EQ(popup->_rewards->FirstShown(), 3);

  // Each row shows its grade and condition and its rewards as icons that
  // open their tooltips; a received first-time reward carries its mark.
  auto& first = *bronze.add_first_reward_items();
  // The same item serves as first-time and season reward through the copy below, so both groups of
  // slots have something to show.
  first.mutable_item()->set_key(7001);
  first.mutable_item()->set_count(2);
  *bronze.add_reward_items() = first;
  // With grade 1 the list starts at the top again, so that rows 0 and 2 are expected in view and
  // Row can return them.
  M::SetRank(1);
  popup->_rewards->OnReward(reply);
  frames.Step(2);
  UIViewPvpRewardInformationItem* place = popup->_rewards->Row(0);
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(place->_conditionLabel->text(), "#1");
  EXPECT_EQ(place->_gradeLabel->text(), "Bronze");
  EXPECT_EQ(place->_gradeIcon->Grade(), 1);
  EXPECT_FALSE(place->_firstSlots[0]->activeSelf()) << "a place has no first-time rewards";
  // Row 2 is the Bronze grade's own row, after its two places.
  UIViewPvpRewardInformationItem* own = popup->_rewards->Row(2);
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->_firstSlots[0]->activeSelf());
  // One reward fills one slot; the slots beyond it stay hidden.
  EXPECT_FALSE(own->_firstSlots[1]->activeSelf());
  EXPECT_TRUE(own->_firstChecks[0]->activeSelf());
  EXPECT_TRUE(own->_seasonSlots[0]->activeSelf());
  UIInvenItem* icon = own->_seasonSlots[0]->GetComponentInChildren<UIInvenItem>(true);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->m_curIconPreset, InvenItemIconPreset::QuestRewardItem);
  // Switching the icon on stands for the player's tap, and the recorder keeps the tooltip that
  // this opens.
  icon->SetisOn(true);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->record().item().key(), 7001);

  // Gear opens the single tooltip too, and its closing turns the slot off.
  bronze.mutable_reward_items(0)->mutable_item()->set_key(7002);
  // The rewards are delivered again to bring the changed item to the rows, and the row is then
  // fetched anew, since the list may have bound its cells differently.
  popup->_rewards->OnReward(reply);
  frames.Step(2);
  own = popup->_rewards->Row(2);
  ASSERT_NE(own, nullptr);
  UIInvenItem* gear = own->_seasonSlots[0]->GetComponentInChildren<UIInvenItem>(true);
  ASSERT_NE(gear, nullptr);
  // The earlier item's tooltip call is dropped, so the counts below are about the gear alone.
  tooltips.calls.clear();
  gear->SetisOn(true);
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip"), 1);
  EXPECT_EQ(tooltips.Count("ShowItemIconTwinTooltip"), 0);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  EXPECT_EQ(tooltips.lastIconTooltip->item->record().item().key(), 7002);
  ASSERT_TRUE(tooltips.lastIconTooltip->onClose);
  // Closing the tooltip from outside has to switch the icon off as well; a slot left on would not
  // react as a new tap the next time.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(gear->isOn());
}

// A page of a rank-list reply for a place.
KVNF::sc_rank_list_res Page(int place, std::initializer_list<std::pair<int, const char*>> entries, int status = 2) {
  KVNF::sc_rank_list_res reply;
  reply.set_context(place);
  reply.set_status(status);
  for (const auto& [rank, name] : entries) {
    auto& e = *reply.mutable_range_result()->add_range_info();
    e.set_rank(rank);
    e.set_name(name);
    // Character ids follow from the rank, so rank 15 has id 115. The pinned entry test uses this
    // to make a listed entry the player's own.
    e.mutable_user_info()->set_char_id(rank + 100);
  }
  return reply;
}

TEST_F(PvpScreensTest, TheGradeRankingMergesPagesAndTakesOnlyItsPlacesReplies) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  UIPvPRanking* grades = popup->_gradeView.Get();
  ASSERT_NE(grades, nullptr);
  // The popup's view has its own place number, different from the main window's, and takes entries
  // only from replies that carry it.
  const int place = static_cast<int>(UIPvPRanking::RankingPlace::GradeRanking);
  bool sawGradeView = false;
  // The window behind the popup has sent requests too, so the whole record is searched for one
  // with this view's context.
  for (const auto* req : RankRequests()) sawGradeView |= req->context() == place;
  EXPECT_TRUE(sawGradeView);
  // A reply for another place is only half ignored: its entries are dropped while its season
  // status, here 3, is still taken.
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(place + 5, {{0, "Other"}}, 3));
  EXPECT_TRUE(grades->List().empty());
  EXPECT_EQ(grades->SeasonState(), 3);  // taken from every reply
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(place, {{1, "Second"}, {0, "First"}}));
  // Pages are merged by rank. Rank 1 arrives a second time, so "Newer" replaces "Second" and the
  // list keeps two entries.
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(place, {{1, "Newer"}}));
  ASSERT_EQ(grades->List().size(), 2u);
  EXPECT_EQ(grades->List()[0].name(), "First");
  EXPECT_EQ(grades->List()[1].name(), "Newer");
  frames.Step(2);
  // The entry has a name and an id only, so level and score read 0 and the grade is expected as
  // Bronze.
  EXPECT_EQ(grades->RowText(1), "#2  Newer  Lv.0  Bronze  0");
}

TEST_F(PvpScreensTest, AnEmptyRankingShowsTheSeasonsNoticeAndPagingWaitsForADragToEnd) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  UIPvPRanking* grades = popup->_gradeView.Get();
  const int place = static_cast<int>(UIPvPRanking::RankingPlace::GradeRanking);
  // An empty list shows a notice chosen by the season's status; the same empty page with status 0
  // and then 2 gives two different texts.
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(place, {}, 0));
  EXPECT_EQ(grades->_emptyLabel->text(), StringsFace::Text("unionRanking_ui_26"));
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(place, {}, 2));
  EXPECT_EQ(grades->_emptyLabel->text(), StringsFace::Text("pvpUI_season_progress_desc"));
  // The page size is lowered to 2, so that two entries already make a full page and leave room for
  // a next one.
  grades->PAGE_COUNT = 2;
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(place, {{0, "A"}, {1, "B"}}));
  const std::size_t before = RankRequests().size();
  // A vertical position of 0 is the end of the list. Being there is not enough by itself: a drag
  // must have ended first, so the entries' arrival cannot load page after page.
  grades->OnScrollChanged({0, 0});  // no drag has ended yet
  EXPECT_EQ(RankRequests().size(), before);
  grades->SetDragging(false);
  grades->OnScrollChanged({0, 0.5f});  // not at the end
  EXPECT_EQ(RankRequests().size(), before);
  // At the end and after a drag, exactly one further page is asked for.
  grades->OnScrollChanged({0, 0});
  EXPECT_EQ(RankRequests().size(), before + 1);
}

// A refresh of the top bar's contents loads the arena's type again; the
// all-ranking popup closes by its dim as by its close button.
TEST_F(PvpScreensTest, ARefreshLoadsTheArenaAgainAndTheRankingPopupsDimClosesIt) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  const std::size_t asked = connector.SentOf<KVNF::cs_pvp_stage_info_req>().size();
  // The refresh is called through the interface, as the top bar knows the window only by that.
  Core::UI::IRefreshLayerUIContents* refresh = UIPvPPanel::GetDefault();
  refresh->OnRefresh();
  const auto sent = connector.SentOf<KVNF::cs_pvp_stage_info_req>();
  ASSERT_EQ(sent.size(), asked + 1);
  EXPECT_EQ(sent.back()->pvp_type(), 1) << "the arena's type row";
  // Cleared so that the comparison below finds the closing sound alone; a second close or another
  // sound would make it fail.
  platform.played.clear();
  ASSERT_TRUE(popup->_dimButton);
  popup->_dimButton->onClick.Invoke();
  EXPECT_EQ(UIPvPRankingPopup::GetDefault(), nullptr);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"});
}

TEST_F(PvpScreensTest, TheGradeStyleAsksForGradeZeroAsAllGrades) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  // Grade 0 is turned into the value for all grades before sending, and the view remembers the
  // turned value as its shown grade, so both are checked.
  popup->_gradeView->SendRankListReq(0, 0, true);
  const auto sent = RankRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()->content_grade(), UIPvPRanking::kAllGrades);
  EXPECT_EQ(popup->_gradeView->GetCurShowGrade(), UIPvPRanking::kAllGrades);
}

TEST_F(PvpScreensTest, ThePlayersOwnEntryIsPinnedAboveOrBelowTheFirstRows) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  UIPvPRanking* grades = popup->_gradeView.Get();
  const int place = static_cast<int>(UIPvPRanking::RankingPlace::GradeRanking);
  // The listed entries hold ranks 10 to 15 and ids 110 to 115. The player's own entry comes apart
  // from them as the single result, with id 1, which is not in the list.
  auto reply = Page(place, {{10, "K"}, {11, "L"}, {12, "M"}, {13, "N"}, {14, "O"}, {15, "P"}});
  KVNF::RankingInfo& me = *reply.mutable_single_result()->mutable_single_info();
  me.set_name("Me");
  me.mutable_user_info()->set_char_id(1);
  // Sends the same page again with only the player's rank changed, then gives the list two frames
  // to bind its rows and place the pinned one.
  const auto answer = [&](int rank) {
    me.set_rank(rank);
    grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
    frames.Step(2);
  };
  answer(40);  // below the fifth entry's place
  EXPECT_TRUE(grades->IsMyRankingPinned());
  EXPECT_FALSE(grades->IsMyRankingOnTop());
  // Being last among its siblings puts the pinned row below the list, and index 0 puts it above.
  EXPECT_EQ(grades->_uiMyRankingItem->sceneObject()->transform()->GetSiblingIndex(),
            grades->_uiMyRankingItem->sceneObject()->transform()->parent()->childCount() - 1);
  answer(3);  // above the first entry's place
  EXPECT_TRUE(grades->IsMyRankingOnTop());
  EXPECT_EQ(grades->_uiMyRankingItem->sceneObject()->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(grades->_uiMyRankingItem->RankIndex(), 3);
  // Rank 12 falls inside the listed range, but id 1 belongs to none of the rows, so the pinned row
  // is still needed.
  answer(12);  // between them, still away from the list
  EXPECT_TRUE(grades->IsMyRankingPinned());
  // The own entry bound last in the list hides the pinned one.
  me.mutable_user_info()->set_char_id(115);
  // With id 115 the player is the entry of rank 15, the sixth in the list, which is why row 5 is
  // read below.
  answer(15);
  EXPECT_FALSE(grades->IsMyRankingPinned());
  UIPvPRankingItem* own = grades->Row(5);
  ASSERT_NE(own, nullptr);
  // The own entry swaps the normal background for its own and also carries the select mark.
  EXPECT_TRUE(own->_myBackground->activeSelf());
  EXPECT_TRUE(own->_selectMark->activeSelf());
  EXPECT_FALSE(own->_normalBackground->activeSelf());
}

// Every entry gets a cell as the list scrolls, not only the first rows; a
// tap on a cell opens the player's short profile.
TEST_F(PvpScreensTest, TheRankingViewShowsEveryEntryAndATapOpensTheProfile) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  UIPvPRanking* grades = popup->_gradeView.Get();
  const int place = static_cast<int>(UIPvPRanking::RankingPlace::GradeRanking);
  auto reply = Page(place, {});
  // Thirty entries are more than the view shows at once, so the last one has no cell until the
  // list is moved to it.
  for (int rank = 0; rank < 30; ++rank) {
    auto& e = *reply.mutable_range_result()->add_range_info();
    e.set_rank(rank);
    e.set_name("P" + std::to_string(rank));
    e.set_score(1000 + rank);
    e.mutable_user_info()->set_char_id(rank + 100);
    e.mutable_user_info()->set_aid(5);
  }
  // Only the last entry gets a streak and a grade, so its text after scrolling cannot be left over
  // from a reused cell.
  auto& streak = *reply.mutable_range_result()->mutable_range_info(29);
  streak.mutable_user_pvp()->set_repeat_win_count(4);
  streak.mutable_user_pvp()->set_rank_grade(3);
  strings.texts["pvpUI_winningStreak"] = "{0} wins";
  grades->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, reply);
  frames.Step(2);
  EXPECT_EQ(grades->Row(29), nullptr) << "out of view";
  grades->_uiRankingScrollView->ListView()->MovePanelToItemIndex(29);
  frames.Step(2);
  UIPvPRankingItem* last = grades->Row(29);
  ASSERT_NE(last, nullptr);
  // Rank 29 counts from 0 and reads "#30", the score is 1000 + 29, and grade 3 gives Gold.
  EXPECT_EQ(last->Text(), "#30  P29  Lv.0  Gold  1,029  4 wins");
  EXPECT_EQ(last->_gradeIcon->Grade(), 3);
  // The cell is a toggle used as a button: switching it on opens the profile, then it goes off
  // again, because a toggle that stays on would report no change on the next tap.
  last->_toggle->SetIsOn(true);
  EXPECT_TRUE(chat.Has("ShowUserInfoPopup(129@5,P29)"));
  EXPECT_FALSE(last->_toggle->isOn()) << "ready for the next tap";
}

// The open grade list marks the player's grade, and only it.
TEST_F(PvpScreensTest, TheOpenGradeListMarksThePlayersGrade) {
  UIPvPRankingPopup* popup = OpenRankingPopup();
  ASSERT_NE(popup, nullptr);
  engine::Dropdown* picker = popup->_gradePicker.Get();
  // The options are replaced by three fixed names, so the number of items does not depend on what
  // the popup has loaded.
  picker->ClearOptions();
  picker->AddOptions(std::vector<std::string>{"Bronze", "Silver", "Gold"});
  MirelPvpDataContext::Instance().pvpData.rank = 2;
  // The list's items are there to be marked only while the picker is open, so Show comes before
  // ShowMeIconGrade.
  picker->Show();
  popup->ShowMeIconGrade();
  const std::vector<engine::Toggle*> items = picker->items();
  ASSERT_EQ(items.size(), 3u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::Transform* mark = items[i]->sceneObject()->transform()->Find("meIcon");
    ASSERT_NE(mark, nullptr);
    // Grade 2 is item 1, counting items from 0; the other two must have their marks off.
    EXPECT_EQ(mark->sceneObject()->activeSelf(), i == 1) << i;
  }
}

// The window's reward button opens a popup window titled with the reward
// caption whose section is the reward table of the selected type.
TEST_F(PvpScreensTest, TheRewardButtonOpensThePopupWindowWithTheTypesRewardTable) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  panel->_rewardButton->onClick.Invoke();
  frames.Step();
  UI::Common::PopupWindow::UIPopupWindow* window = UI::Common::PopupWindow::UIPopupWindow::Get();
  ASSERT_NE(window, nullptr);
  UIViewPvpRewardInformation* table = nullptr;
  // A popup window holds its sections by a common base type, so the reward table is found by a
  // cast.
  for (const auto& content : window->Contents())
    if (auto* view = dynamic_cast<UIViewPvpRewardInformation*>(content.Get())) table = view;
  ASSERT_NE(table, nullptr);
  const auto asked = connector.SentOf<KVNF::cs_pvp_rank_reward_req>();
  ASSERT_EQ(asked.size(), 1u);
  // The table asks for the type selected in the window, which was handed over through the
  // section's context.
  EXPECT_EQ(asked[0]->pvp_type(), 1);
  EXPECT_EQ(UIPvPInfoPopup::GetDefault(), nullptr) << "the information popup stays closed";
}

// The reward table's header captions come with the view itself, before (and
// without) any PvP type it is given.
TEST_F(PvpScreensTest, TheRewardTableWritesItsHeaderCaptionsWhenItIsCreated) {
  strings.texts["pvpHUD_ranking"] = "Grade";
  strings.texts["pvpUI_reward_condition"] = "Condition";
  strings.texts["pvpUI_reward_first"] = "First time";
  strings.texts["pvpUI_reward_season"] = "Season";
  // The view is built without a popup and without a type, so the captions can only come from its
  // creation.
  UIViewPvpRewardInformation* table = UIViewPvpRewardInformation::Build(canvas->transform(), "RewardTable");
  ASSERT_NE(table, nullptr);
  frames.Step();
  EXPECT_EQ(table->_gradeHeader->text(), "Grade");
  EXPECT_EQ(table->_conditionHeader->text(), "Condition");
  EXPECT_EQ(table->_firstHeader->text(), "First time");
  EXPECT_EQ(table->_seasonHeader->text(), "Season");
  EXPECT_TRUE(connector.SentOf<KVNF::cs_pvp_rank_reward_req>().empty()) << "no type, no request";
  // No popup owns this view, so the test destroys it itself.
  engine::SceneObject::Destroy(table->sceneObject());
}

// A tap on each of the window's buttons plays its click sound: the common
// click on my info, season info, rewards and the shop, the tab sound on the
// all-ranking button and the enter sound on the stadium. The window sits on
// the screen's canvas as the top bar shows it; what a tap opens is closed
// again before the next button is tapped.
TEST_F(PvpScreensTest, ATapOnEachButtonPlaysItsClickSound) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(canvas, nullptr);
  // Taps are given as screen positions, so the window has to sit on the canvas before the centre
  // of a button means anything.
  panel->sceneObject()->transform()->SetParent(canvas->transform(), false);
  frames.Step();
  // Pointers to members name the buttons, so the table can be written before the loop looks up the
  // button in the panel.
  const std::pair<engine::Ref<engine::Button> UIPvPPanel::*, const char*> rows[] = {
      {&UIPvPPanel::_myInfoButton, "event:/es2d/ui/UI_common_click"},
      {&UIPvPPanel::_seasonInfoButton, "event:/es2d/ui/UI_common_click"},
      {&UIPvPPanel::_rewardButton, "event:/es2d/ui/UI_common_click"},
      {&UIPvPPanel::_shopButton, "event:/es2d/ui/UI_common_click"},
      {&UIPvPPanel::_allRankingButton, "event:/es2d/ui/select_tab"},
      {&UIPvPPanel::_stadiumButton, "event:/es2d/ui/ui_enter"}};
  for (const auto& [member, sound] : rows) {
    engine::Button* button = (panel->*member).Get();
    ASSERT_NE(button, nullptr);
    SCOPED_TRACE(button->sceneObject()->name());
    platform.played.clear();
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(button->sceneObject())));
    // Separates a tap that missed or was covered from one that played a wrong sound.
    ASSERT_FALSE(platform.played.empty()) << "the tap reached no button";
    EXPECT_TRUE(platform.Played(sound)) << sound;
    // Whatever the tap opened would lie over the window and catch the next tap, so both popups and
    // the open popup windows are closed and a frame is run.
    UIPvPInfoPopup::ReleaseDefault();
    UIPvPRankingPopup::ReleaseDefault();
    while (UI::Common::PopupWindow::UIPopupWindow::IsOpened()) UI::Common::PopupWindow::UIPopupWindow::CloseLastOpened();
    frames.Step();
  }
}

// The my-info page shows each record's grade with its icon.
// The shown page's tab caption takes the selected colour, the others stay
// white; the dimmed background closes the popup as the close button does.
TEST_F(PvpScreensTest, TheInfoPopupsTabsMarkTheShownPageAndItsDimmedBackgroundCloses) {
  ASSERT_NE(OpenWindow(), nullptr);
  platform.played.clear();
  UIPvPInfoPopup* popup = UIPvPInfoPopup::Show(2);
  ASSERT_NE(popup, nullptr);
  UICatagoryTab* tabs = popup->_tabs.Get();
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetTabCount(), 3);
  EXPECT_EQ(tabs->GetSelectedToggleOn(), 2) << "the page shown first is selected";
  // The first selection comes from opening the popup and not from a tap, so it must not sound like
  // one.
  EXPECT_FALSE(platform.Played("event:/es2d/ui/select_tab")) << "the first selection is silent";
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_popup_open")) << "the popup opens with its sound";
  // Page 2 is shown already, so the other two are visited, and each switch is a real change with
  // its own sound.
  for (int page : {1, 0}) {
    SCOPED_TRACE(page);
    platform.played.clear();
    tabs->SetToggleOn(page, false);
    EXPECT_FALSE(popup->_pages[2]->activeSelf()) << "the season page gave way";
    // Page 0 is left out here because the my-info page stays hidden until its records arrive, and
    // this test sends none.
    if (page == 1) EXPECT_TRUE(popup->_pages[1]->activeSelf());
    EXPECT_TRUE(platform.Played("event:/es2d/ui/select_tab"));
    for (int i = 0; i < 3; ++i) {
      const engine::TextBase* caption = tabs->TabItem(i) ? tabs->TabItem(i)->CaptionLabel() : nullptr;
      ASSERT_NE(caption, nullptr);
      EXPECT_EQ(caption->color(), i == page ? UIPvPInfoPopup::kSelectedTabCaption : engine::Color::White()) << i;
    }
  }
  // Show returns the same object when the popup is open, so a second call changes the page and
  // does not stack another popup.
  EXPECT_EQ(UIPvPInfoPopup::Show(2), popup) << "shown again, the open popup turns its tab";
  EXPECT_EQ(tabs->GetSelectedToggleOn(), 2);
  EXPECT_TRUE(popup->_pages[2]->activeSelf());
  platform.played.clear();
  ASSERT_TRUE(popup->_dimButton);
  popup->_dimButton->onClick.Invoke();
  EXPECT_EQ(UIPvPInfoPopup::GetDefault(), nullptr);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"});
}

TEST_F(PvpScreensTest, TheMyInfoPageShowsTheGradesIcons) {
  ASSERT_NE(OpenWindow(), nullptr);
  // Three different grades are used, so an icon that took its grade from the wrong field would
  // show.
  MirelPvpDataContext::Instance().pvpData.rank = 2;
  MirelPvpDataContext::Instance().bestRecord.curBestRank = 3;
  MirelPvpDataContext::Instance().bestRecord.prevBestRank = 1;
  UIPvPInfoPopup* popup = UIPvPInfoPopup::Show(0);
  ASSERT_NE(popup, nullptr);
  // The reply is empty on purpose: the icons take their grades from the data context set above,
  // and the call only triggers the drawing.
  KVNF::sc_pvp_best_rank_res reply;
  popup->_myInfo->SetBestRecords(reply);
  EXPECT_EQ(popup->_myInfo->_currentIcon->Grade(), 2);
  EXPECT_EQ(popup->_myInfo->_bestIcon->Grade(), 3);
  EXPECT_EQ(popup->_myInfo->_previousIcon->Grade(), 1);
}

// The page waits hidden for the records; points above 0 take the active
// background, none the inactive one.
TEST_F(PvpScreensTest, TheMyInfoPageWaitsForTheRecordsAndShowsWhetherThereArePoints) {
  ASSERT_NE(OpenWindow(), nullptr);
  UIPvPInfoPopup* popup = UIPvPInfoPopup::Show(0);
  ASSERT_NE(popup, nullptr);
  UIPvPMyInfo* mine = popup->_myInfo.Get();
  ASSERT_NE(mine, nullptr);
  // Hidden until SetBestRecords runs, so the player does not see the page with old or missing
  // records.
  EXPECT_FALSE(mine->sceneObject()->activeSelf());
  const struct {
    float points;
    // 0.9 is the telling case: a fraction below one whole point still counts as no points.
    bool active;
  } cases[] = {{0.0f, false}, {0.9f, false}, {1.0f, true}, {1250.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    MirelPvpDataContext::Instance().pvpData.point = c.points;
    // The background is chosen anew on each call, so the points are set in the context first.
    mine->SetBestRecords(KVNF::sc_pvp_best_rank_res());
    EXPECT_TRUE(mine->sceneObject()->activeSelf());
    EXPECT_EQ(mine->_activeBg->activeSelf(), c.active);
    EXPECT_EQ(mine->_inactiveBg->activeSelf(), !c.active);
  }
}

// The season page: its own gauge of the time left, "-" without a running
// ranking, and each open time in its active look only while it is open.
TEST_F(PvpScreensTest, TheSeasonPageShowsItsGaugeAndEachOpenTimeInItsLook) {
  const char* tz = std::getenv("TZ");
  // The old value is copied into a string, because the pointer from getenv may no longer hold
  // after setenv.
  const std::optional<std::string> oldTz = tz ? std::optional<std::string>(tz) : std::nullopt;
  // With local time equal to UTC, the open times below read the same before and after their
  // conversion.
  setenv("TZ", "UTC0", 1);
  tzset();
  // The clock is fixed at noon, so which of the open times is running does not depend on when the
  // test is run.
  DateTime::SetClock([] { return DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0, DateTime::Kind::Utc)->Ticks(); });
  ASSERT_NE(OpenWindow(), nullptr);
  MirelPvpDataContext& context = MirelPvpDataContext::Instance();
  // Half of a week's 604800 seconds, which puts the season page's gauge at 0.5.
  context.pvpData.remain_sec = 302400;
  context.ranking.status = 1;
  context.ranking.season = 7;
  UIPvPInfoPopup* popup = UIPvPInfoPopup::Show(2);
  ASSERT_NE(popup, nullptr);
  UIPvPSeasonInfo* season = popup->_seasonInfo.Get();
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(season->_seasonLabel->text(), "-");
  EXPECT_NEAR(season->_gauge->value(), 0.5f, 1e-5f);
  EXPECT_NEAR(popup->_gauge->value(), 0.0f, 1e-5f) << "the countdown gauge is the popup's own";
  context.ranking.status = 2;
  // The page reads the ranking status when it is shown, so it is shown again after the status has
  // changed to a running one.
  popup->ShowPage(2);
  EXPECT_EQ(season->_seasonLabel->text(), "S7");

  const auto time = [](int start, int end) {
    KVNF::PvpStageOpenTime t;
    t.set_starttime(start);
    t.set_endtime(end);
    return t;
  };
  // At noon the period from 11:00 to 13:00 is open. The one from 23:00 to 1:00 ends before it
  // starts and so never counts as open, and the one from 13:00 to 14:00 has yet to begin.
  season->SetOpenTimes({time(110000, 130000), time(230000, 10000), time(130000, 140000)});
  const bool open[] = {true, false, false};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(season->_activeSlots[i]->activeSelf(), open[i]);
    EXPECT_EQ(season->_inactiveSlots[i]->activeSelf(), !open[i]);
    // Both looks of a slot carry the same text, so switching between them changes only the style.
    EXPECT_EQ(season->_activeLabels[i]->text(), season->_inactiveLabels[i]->text());
  }
  // Three times were given, so the fourth slot shows neither of its looks.
  EXPECT_FALSE(season->_activeSlots[3]->activeSelf());
  EXPECT_FALSE(season->_inactiveSlots[3]->activeSelf());

  // The clock and the time zone belong to the whole process. Both are put back, and a variable
  // that was not set before is removed again and not left empty.
  DateTime::SetClock(nullptr);
  if (oldTz) {
    setenv("TZ", oldTz->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(PvpInfoPopupGauge, FillsFromATenthToNearlyFullOverAWeek) {
  EXPECT_NEAR(UIPvPInfoPopup::GaugeFill(1), 0.1f, 1e-5f);
  // One second adds less than the tolerance of the line above, so this strict comparison is what
  // shows that it moves the gauge at all.
  EXPECT_GT(UIPvPInfoPopup::GaugeFill(1), 0.1f);
  EXPECT_NEAR(UIPvPInfoPopup::GaugeFill(UIPvPInfoPopup::kWeekSeconds), 0.991f, 1e-5f);
}

// The window's own ranking view waits folded away in the grade style on the
// window's place; shown, it merges the window's pages and no other place's.
TEST_F(PvpScreensTest, TheWindowsRankingViewTakesTheWindowsPagesOnceShown) {
  UIPvPPanel* panel = OpenWindow();
  ASSERT_NE(panel, nullptr);
  UIPvPRanking* view = panel->_pvpRanking.Get();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->sceneObject()->activeSelf());
  // The view is set up before it is shown: its grade style and its place are already right while
  // it is still folded away.
  EXPECT_EQ(view->GetDropdownType(), UIPvPRanking::DropdownType::Grade);
  EXPECT_EQ(view->RankingPlaceID(), UIPvPRanking::RankingPlace::MainRanking);
  view->Show();
  frames.Step();
  // The next place number stands for another view, and its page must leave the list empty.
  view->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(UIPvPPanel::kMainRanking + 1, {{0, "Other"}}));
  EXPECT_TRUE(view->List().empty());
  view->On_sc_rank_list_res(AGENTTYPE::FIELD, 0, Page(UIPvPPanel::kMainRanking, {{1, "Second"}, {0, "First"}}));
  ASSERT_EQ(view->List().size(), 2u);
  EXPECT_EQ(view->List()[0].name(), "First");
}

// Every label of a PvP type entry shows the type's name; no type clears them.
TEST_F(PvpScreensTest, APvpTypeEntryShowsTheTypesNameOnEveryLabel) {
  strings.texts["pvp_name_arena"] = "Arena";
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Types");
  auto* item = UIViewPvpTypeItem::Build(root->transform())->GetComponent<UIViewPvpTypeItem>();
  ASSERT_NE(item, nullptr);
  item->Set(GamePvpTypeData::Get(1));
  // The entry has two labels, and the loops make sure that neither is forgotten when the name is
  // set or cleared.
  ASSERT_EQ(item->_labels.size(), 2u);
  for (const auto& label : item->_labels) EXPECT_EQ(label->text(), "Arena");
  item->Set(nullptr);
  for (const auto& label : item->_labels) EXPECT_EQ(label->text(), "");
  engine::SceneObject::Destroy(root);
}

// The place of an entry, on both kinds of ranking row.
TEST_F(PvpScreensTest, ARankingNumberShowsAMedalForTheFirstThreeAndTheFourthIconOtherwise) {
  struct Case {
    std::int64_t number;
    const char* shown;  // the one label shown
    bool ranked;        // the ranked label, else the unranked one
    int icon;
  };
  // Places here count from 1, unlike the ranks in replies. 3 is the last place with a medal and 4
  // the first without one; 0 stands for unplaced and shows "-" with the same icon as 4.
  const Case cases[] = {{0, "-", false, 3}, {1, "#1", true, 0}, {3, "#3", true, 2}, {4, "#4", false, 3},
                        {120, "#120", false, 3}};
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Row");
  PvpRankingNumber number;
  number.Build(root->transform(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    number.Set(c.number);
    const engine::RichTextLabel* label = c.ranked ? number._rankedLabel.Get() : number._unrankedLabel.Get();
    EXPECT_EQ(label->text(), c.shown);
    EXPECT_EQ(number._rankedLabel->sceneObject()->activeSelf(), c.ranked);
    EXPECT_EQ(number._unrankedLabel->sceneObject()->activeSelf(), !c.ranked);
    for (int i = 0; i < PvpRankingNumber::kPlaceIcons; ++i) EXPECT_EQ(number._places[i]->activeSelf(), i == c.icon);
  }
  // A hidden block is left as it was.
  number._block->SetActive(false);
  number.Set(2);
  EXPECT_EQ(number._unrankedLabel->text(), "#120");
  engine::SceneObject::Destroy(root);
}

// The shop move's scroll button always shows its cost: nothing, in the
// affordable colour, for a player at or below the free-move level; one
// scroll, in the default colour, above it. The question is in the big text.
TEST_F(PvpScreensTest, TheShopMoveShowsTheScrollCostFreeOrOne) {
  using namespace UI::Common::PopupWindow;
  struct Case {
    int level;
    std::int64_t cost;
    engine::Color color;
  };
  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
  // MirelUtil keeps values it has read, so its caches are emptied to make it read these rows, and
  // emptied again at the end so that later tests do not see them.
  MirelUtil::ResetCaches();
  // Level 0 moves for free and gets the affordable colour; level 5 is above the free level and
  // pays one scroll in the default colour.
  for (const Case& c : {Case{0, 0, MirelUtil::GetPositiveCountColor()}, Case{5, 1, engine::Color(0, 0, 0, 0)}}) {
    SCOPED_TRACE(c.level);
    actors.SetControlActor(50);
    actors.controlActorLevel = c.level;
    UIPvPPanel* panel = OpenWindow();
    ASSERT_NE(panel, nullptr);
    panel->OnClickShop();
    frames.Step();
    UIPopupWindow* window = UIPopupWindow::Get();
    ASSERT_NE(window, nullptr);
    ContextPopup* request = window->Request();
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(request->Contents.size(), 1u);
    auto* text = dynamic_cast<ContextPopupText*>(request->Contents[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Size, ContextPopupText::kBigSize);
    const ContextPopupButton* scroll = nullptr;
    // The scroll's button is found by item key 7000, so its position among the popup's buttons
    // does not matter.
    for (const auto& button : request->Buttons) {
      if (button && button->ItemKey == 7000) scroll = button.get();
    }
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->NeedItemCount, c.cost);
    // A cost of 0 would be easy to leave out of the button, so the count has to be forced to show.
    EXPECT_TRUE(scroll->IsForceShowCount);
    EXPECT_EQ(scroll->NeedItemCountColor, c.color);
    // Closed before the next level is tried, so that UIPopupWindow::Get then returns the window of
    // the new request.
    window->Close();
    frames.Step();
  }
  MirelUtil::ResetCaches();
}

}  // namespace
