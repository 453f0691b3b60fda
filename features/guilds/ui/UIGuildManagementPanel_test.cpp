// The guild window's layouts, the common popup's founding and leaving
// dialogs, the member list and the information view, driven frame by frame
// with the guild manager answered by hand.
#include "features/guilds/ui/UIGuildManagementPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "data/rows/GameGuildLevelData.h"
#include "features/guilds/ui/GuildDynamicMenuItem.h"
#include "features/guilds/ui/UIGuildAttendanceRewardPopup.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildInfoDetailSubPanel.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildMemberListItem.h"
#include "features/guilds/ui/UIGuildMessagePopup.h"
#include "features/guilds/ui/testing/GuildUiTestBed.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingHud.h"

namespace {

using Sub = UIGuildManagementPanel::UIGuildSubPanelType;
using Layout = UIGuildManagementPanel::UIGuildPanelType;
using Popup = UIGuildCommonPopup::GuildPopupType;

class GuildWindow : public GuildUiTestBed {
 protected:
  UIGuildMemberInfoListSubPanel* MemberList(UIGuildManagementPanel* w, Sub type = Sub::MemberList) {
    engine::SceneObject* o = w->SubPanel(type);
    return o ? o->GetComponent<UIGuildMemberInfoListSubPanel>() : nullptr;
  }
  UIGuildInfoDetailSubPanel* Info(UIGuildManagementPanel* w, Sub type = Sub::Info) {
    engine::SceneObject* o = w->SubPanel(type);
    return o ? o->GetComponent<UIGuildInfoDetailSubPanel>() : nullptr;
  }
  void AnswerInfo(const KVNF::Guild& g) {
    Answer(GuildActionType::GetGuildInfo, [&](KVNF::sc_guild_action_res& r) { *r.add_guild_list() = g; });
  }
  void AnswerMembers(GuildActionType action, const std::vector<KVNF::GuildMember>& members) {
    Answer(action, [&](KVNF::sc_guild_action_res& r) {
      for (const KVNF::GuildMember& m : members) *r.add_guild_member_list() = m;
    });
  }
};

TEST_F(GuildWindow, WithoutAGuildTheListAndTheFoundingPopupAreOffered) {
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(LastSent(GuildActionType::Enter), nullptr);
  EXPECT_EQ(w->CurrentPanelType(), Layout::JoinBefore);
  EXPECT_EQ(w->Tabs(), (std::vector<Sub>{Sub::RecommendList, Sub::Create}));
  EXPECT_EQ(w->CurrentSubPanelType(), Sub::RecommendList);
  ASSERT_NE(w->SubPanel(Sub::RecommendList), nullptr);
  EXPECT_NE(LastSent(GuildActionType::Recommend), nullptr);  // the list asks for itself

  w->SelectTab(1);
  EXPECT_FALSE(w->SubPanel(Sub::RecommendList)->activeSelf());
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), Popup::Create);
  EXPECT_TRUE(popup->acSmallPopup->activeSelf());
  EXPECT_TRUE(popup->acMoneyObj->activeSelf());
  w->SelectTab(0);
  EXPECT_TRUE(w->SubPanel(Sub::RecommendList)->activeSelf());
}

TEST_F(GuildWindow, FoundingChecksTheNameAndCostThenRebuildsTheWindow) {
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  struct Case {
    const char* name;
    const char* refusal;
  };
  const Case cases[] = {{"", "guild_config_87"},
                        {"A", "guild_config_89"},
                        {"ABCDEFGHIJKLMNOP", "guild_config_90"},
                        {"\xF0\x9F\x98\x80" "B", "guild_config_89"}};  // the emoji goes: one character left
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hud.calls.clear();
    popup->acGuildFieldName->SetTextWithoutNotify(c.name);
    Click(popup->acPositiveButton.Get());
    EXPECT_TRUE(hud.Has(std::string("OpenTopMessageByKey(") + c.refusal + ")"));
  }
  EXPECT_EQ(LastSent(GuildActionType::Create), nullptr);
  MirelPlayer::SetGold(99);
  popup->acGuildFieldName->SetTextWithoutNotify("ABCDEFGHIJKLMNO");
  Click(popup->acPositiveButton.Get());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(guild_make_msg_01)"));
  MirelPlayer::SetGold(100);
  Click(popup->acPositiveButton.Get());
  ASSERT_NE(LastSent(GuildActionType::Create), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::Create)->guild_name(), "ABCDEFGHIJKLMNO");

  Answer(GuildActionType::Create, {}, 0x20003);  // refused: the popup stays
  EXPECT_NE(UIGuildCommonPopup::GetDefault(), nullptr);
  const std::size_t sentBefore = Sent().size();
  Answer(GuildActionType::Create);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(guild_make_msg)"));
  Step();
  EXPECT_EQ(UIGuildCommonPopup::GetDefault(), nullptr);
  EXPECT_GT(Sent().size(), sentBefore);  // the window asks for the joined list again
  Joined(5001, "Wolves", 3);
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  EXPECT_EQ(w->CurrentPanelType(), Layout::JoinAfter);
  EXPECT_EQ(w->Tabs(), (std::vector<Sub>{Sub::Info, Sub::MemberList, Sub::GuildBuffList}));
  EXPECT_EQ(w->Title(), "Wolves");
}

TEST_F(GuildWindow, TheNameFilterDropsSpacesWhileTyping) {
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  popup->acGuildFieldName->SetText("Wol ves");
  EXPECT_EQ(popup->acGuildFieldName->text(), "Wolves");
  EXPECT_EQ(UIGuildCommonPopup::Utf16Length("\xF0\x9F\x98\x80"), 2);
  EXPECT_EQ(UIGuildCommonPopup::CleanName("  A\xEF\xBF\xBD" "B  "), "AB");
}

TEST_F(GuildWindow, TheMemberListShowsApplicantsToTheCaptainWhoAcceptsThem) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_EQ(w->CurrentPanelType(), Layout::JoinAfter);
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(LastSent(GuildActionType::GetGuildInfo), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::GetGuildInfo)->guild_id(), 5001);
  AnswerInfo(Guild(5001, "Wolves"));
  EXPECT_EQ(list->SubMenus().size(), 2u);  // the captain sees the applicants' tab
  ASSERT_NE(LastSent(GuildActionType::JoinedMemberList), nullptr);
  AnswerMembers(GuildActionType::JoinedMemberList, {Member(1001, "Hero", 3)});
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->Rows().size(), 1u);

  list->OnChangeCatagoryTab(1);
  ASSERT_NE(LastSent(GuildActionType::WattingMemberList), nullptr);
  AnswerMembers(GuildActionType::WattingMemberList, {});
  EXPECT_TRUE(list->IsEmptyShown());
  AnswerMembers(GuildActionType::WattingMemberList, {Member(1002, "<b>Peer</b>", 0)});
  ASSERT_EQ(list->Rows().size(), 1u);
  UIGuildMemberListItem* row = list->Rows()[0];
  EXPECT_EQ(row->acCharName->text(), "<b>Peer</b>");
  EXPECT_FALSE(row->acCharName->supportRichText());  // a name is shown as typed
  EXPECT_TRUE(row->acKickOrApprove->activeSelf());
  Click(row->acAproveButton.Get());
  const KVNF::cs_guild_action_req* approve = LastSent(GuildActionType::Approve);
  ASSERT_NE(approve, nullptr);
  EXPECT_EQ(approve->dst_id(), 1002);
  EXPECT_EQ(approve->dst_member_grade(), 1);
}

TEST_F(GuildWindow, AnotherGuildsMembersOfferOnlyTheirHousing) {
  Joined(9, "Mine", 3);
  UIGuildManagementPanel* w = OpenWindow();
  w->Init(Layout::InfoPreview, 5001);
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w, Sub::OtherGuildMemberList);
  ASSERT_NE(list, nullptr);
  AnswerInfo(Guild(5001, "Wolves"));
  EXPECT_EQ(list->SubMenus().size(), 1u);
  ASSERT_NE(LastSent(GuildActionType::JoinedMemberList), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::JoinedMemberList)->guild_id(), 5001);
  KVNF::GuildMember closed = Member(1002, "Peer", 1);
  KVNF::GuildMember open = Member(1003, "Other", 1);
  open.set_housing_open(UIGuildMemberListItem::kHousingVisitable);
  AnswerMembers(GuildActionType::JoinedMemberList, {closed, open});
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->Rows().size(), 2u);
  for (UIGuildMemberListItem* row : list->Rows()) {
    EXPECT_FALSE(row->acManageButton->sceneObject()->activeSelf());
    EXPECT_FALSE(row->acGuildGradeDropDown->sceneObject()->activeSelf());
    EXPECT_FALSE(row->acAttendanceLabel->activeSelf());
    EXPECT_TRUE(row->acHousingButton->sceneObject()->activeSelf());
    row->OnClickMoveHousing();
  }
  EXPECT_EQ(hud.Count("OpenTopMessage("), 1);  // the closed housing says so
  list->Rows()[0]->acDetailStatusButton->onClick.Invoke();
  const auto asked = connector.SentOf<KVNF::cs_detail_pc_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->nickname(), "Peer");
  KVNF::sc_detail_pc_info_res detail;
  detail.set_nickname("Peer");
  Manager().On_sc_detail_pc_info_res(AGENTTYPE::FIELD, 0, detail);
  EXPECT_EQ(chat.Count("ShowFriendSummary"), 1);
  const auto visits = connector.SentOf<KVNF::cs_friend_action_req>();
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0]->guid(), "pc-1003");
}

TEST_F(GuildWindow, AStaffViewerSeesApplicantsButCannotAcceptThem) {
  Joined(5001, "Wolves", 2);
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->SubMenus().size(), 2u);
  list->OnChangeCatagoryTab(1);
  AnswerMembers(GuildActionType::WattingMemberList, {Member(1002, "Peer", 0)});
  ASSERT_EQ(list->Rows().size(), 1u);
  EXPECT_FALSE(list->Rows()[0]->acKickOrApprove->activeSelf());
}

TEST_F(GuildWindow, MemberSortingAndLastLoginTexts) {
  std::vector<KVNF::GuildMember> members = {Member(1, "a", 1), Member(2, "b", 1), Member(3, "c", 1)};
  members[0].set_char_level(20);
  members[1].set_char_level(5);
  members[1].set_online(true);
  members[2].set_char_level(20);
  members[2].set_online(true);
  UIGuildMemberInfoListSubPanel::Sort(members, UIGuildMemberInfoListSubPanel::SortType::UserLevel, true);
  EXPECT_EQ(members[0].char_name(), "b");
  UIGuildMemberInfoListSubPanel::Sort(members, UIGuildMemberInfoListSubPanel::SortType::UserLevel, false);
  EXPECT_EQ(members[0].char_name(), "a");  // offline before online within a level
  EXPECT_EQ(members[1].char_name(), "c");

  struct Case {
    std::int64_t seconds;
    const char* text;
    bool warned;
  };
  const std::int64_t day = UIGuildMemberListItem::kDaySeconds;
  const Case cases[] = {{30 * 60, "W!guild_config_54", false}, {5 * 3600, "W!guild_config_55", false},
                        {day, "W!guild_config_55", false},      {10 * day, "W!guild_config_56", true},
                        {40 * day, "W!guild_config_38", false}, {61 * day, "W!guild_config_37", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    bool warned = false;
    EXPECT_EQ(UIGuildMemberListItem::LastLoginText(c.seconds, &warned), c.text);
    EXPECT_EQ(warned, c.warned);
  }
  strings.texts["guild_config_55"] = "{0} h";
  EXPECT_EQ(UIGuildMemberListItem::LastLoginText(day, nullptr), "24 h");  // a whole day reads as 24 hours
  const std::int64_t now = 400 * day + 3600;
  EXPECT_TRUE(UIGuildMemberListItem::AttendedToday(400 * day + 10, now));
  EXPECT_FALSE(UIGuildMemberListItem::AttendedToday(now - 365 * day, now));  // the same day a year before
}

TEST_F(GuildWindow, TheInformationOfTheOwnGuildOffersTheCaptainsEditors) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  ASSERT_NE(info, nullptr);
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_TRUE(info->Guild().has_value());
  EXPECT_TRUE(info->acSettingButton->sceneObject()->activeSelf());
  EXPECT_FALSE(info->acJoinButton->sceneObject()->activeSelf());
  EXPECT_EQ(info->acGuildExpText->text(), "Exp 50%");
  GuildDynamicMenuItem* pages = info->Carousel();
  ASSERT_EQ(pages->GetScrollSnapNumberOfPanel(), 2);
  ASSERT_TRUE(pages->HasClickListener());
  pages->Click();
  UIGuildMessagePopup* editor = UIGuildMessagePopup::GetDefault();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->acMessageInputField->text(), "notice");
  editor->acMessageInputField->SetTextWithoutNotify("meet at noon");
  Click(editor->acMessageConfirmButton.Get());
  ASSERT_NE(LastSent(GuildActionType::NoticeMsg), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::NoticeMsg)->guild_notice_msg(), "meet at noon");
  Answer(GuildActionType::NoticeMsg, {}, 0x20029);
  Step();
  EXPECT_EQ(UIGuildMessagePopup::GetDefault(), nullptr);  // a refused text closes the editor too
  pages->GoToPage(1);
  pages->Click();
  ASSERT_NE(UIGuildMessagePopup::GetDefault(), nullptr);
  EXPECT_EQ(UIGuildMessagePopup::GetDefault()->acMessageInputField->text(), "intro");
}

TEST_F(GuildWindow, TheDaysRewardsAnswerOnlyTheirOwnRequest) {
  Joined(5001, "Wolves", 1);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  AnswerInfo(Guild(5001, "Wolves"));
  Answer(GuildActionType::GetRemainingTime);
  ASSERT_NE(LastSent(GuildActionType::JoinedMemberList), nullptr);
  KVNF::GuildMember me = Member(1001, "Hero", 1);
  me.set_guid("pc-1001");
  AnswerMembers(GuildActionType::JoinedMemberList, {me});  // attended already
  EXPECT_EQ(info->acAtdButtonText->text(), "W!guild_config_attend_complete");
  Click(info->acAtdButton.Get());
  const auto asked = connector.SentOf<KVNF::cs_reward_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->reward_key_size(), 2);
  KVNF::sc_reward_info_res other;
  other.add_reward()->add_item()->mutable_item()->set_count(5);
  other.add_reward();
  EXPECT_FALSE(MirelNetowrkEventReceiver::ApplyEvent(UIGuildInfoDetailSubPanel::kTodayRewardsContext, other));
  EXPECT_EQ(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);  // another requester's answer
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(asked[0]->context(), other));
  ASSERT_NE(UIGuildAttendanceRewardPopup::GetDefault(), nullptr);
  EXPECT_EQ(UIGuildAttendanceRewardPopup::GetDefault()->Items().size(), 2u);
}

TEST_F(GuildWindow, TheExperienceOfLevelsWithoutRowsOrWithOneThresholdIsZero) {
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(3, 400, 3), 0.0f);  // the top level
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(0, 400, 3), 0.0f);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(7, 400, 9), 0.0f);  // no rows of level 7 and 8
  tables.reset();
  tables = std::make_unique<tablebuilder::FixtureTables>();
  tables->Add("GameGuildLevelData", R"([{"level": 1, "nextLevelExp": 100}, {"level": 2, "nextLevelExp": 100},
                                        {"level": 3, "nextLevelExp": 300}])")
      .Open();
  GameGuildLevelData::ReadAll();
  EXPECT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(1, 100, 3), 0.0f);  // two levels at one threshold
  EXPECT_FLOAT_EQ(UIGuildInfoDetailSubPanel::ExpFraction(2, 200, 3), 0.5f);
}

TEST_F(GuildWindow, ACrewMemberReadsTheNoticeButCannotEditIt) {
  Joined(5001, "Wolves", 1);
  UIGuildManagementPanel* w = OpenWindow();
  UIGuildInfoDetailSubPanel* info = Info(w);
  AnswerInfo(Guild(5001, "Wolves"));
  EXPECT_EQ(info->Carousel()->GetScrollSnapNumberOfPanel(), 2);
  EXPECT_FALSE(info->Carousel()->HasClickListener());
  EXPECT_FALSE(info->acSettingButton->sceneObject()->activeSelf());
}

TEST_F(GuildWindow, AnotherGuildsJoinButtonFollowsThePlayersSituation) {
  using J = Define::Guild::UIGuildJoinButtonType;
  KVNF::Guild g = Guild(7, "Bears");
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, false), J::Request);
  g.set_join_type(true);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, false), J::Join);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 9, kDimension, 0, false), J::Unfeasible);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 1000, false), J::Unfeasible);
  g.set_open(false);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, false), J::Unfeasible);
  EXPECT_EQ(UIGuildInfoDetailSubPanel::JoinTypeOf(g, 0, kDimension, 0, true), J::Cancel);
}

TEST_F(GuildWindow, TheLookOnlyModeClosesThroughItsOpener) {
  int closed = 0;
  UIGuildManagementPanel* w = UIGuildManagementPanel::CreateOrGetDefault(canvas->transform());
  Step();
  const std::int64_t wide = 0x1'0000'0007LL;
  w->OnShow(nullptr, {std::any(wide), std::any(std::function<void()>([&] { ++closed; }))});
  Answer(GuildActionType::SearchJoinList);
  Answer(GuildActionType::Enter);
  EXPECT_EQ(w->CurrentPanelType(), Layout::InfoPreview);
  EXPECT_EQ(w->InfoTargetGuildID(), wide);
  ASSERT_NE(LastSent(GuildActionType::GetGuildInfo), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::GetGuildInfo)->guild_id(), wide);
  const std::size_t sent = Sent().size();
  w->OnClickBack();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Sent().size(), sent);  // no layout rebuilt
}

TEST_F(GuildWindow, LeavingFromTheOwnRowSwitchesToTheLayoutBeforeJoining) {
  Joined(5001, "Wolves", 1);
  MirelPlayer::instanceId = 1001;
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  AnswerInfo(Guild(5001, "Wolves"));
  AnswerMembers(GuildActionType::JoinedMemberList, {Member(1001, "Hero", 1)});
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->Rows().size(), 1u);
  UIGuildMemberListItem* row = list->Rows()[0];
  ASSERT_TRUE(row->acManageButton->sceneObject()->activeSelf());
  Click(row->acManageButton.Get());
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), Popup::Withdraw);
  Click(popup->acMediumPositiveButton.Get());
  ASSERT_NE(LastSent(GuildActionType::Withdraw), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::Withdraw)->guild_id(), 5001);
  Answer(GuildActionType::Withdraw);
  EXPECT_EQ(w->CurrentPanelType(), Layout::JoinBefore);
  ASSERT_FALSE(ui.boxes.empty());
  MirelPlayer::instanceId = -1;
}

}  // namespace
