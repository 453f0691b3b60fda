// The guild window's layouts, the common popup's founding and leaving
// dialogs, the member list and the information view, driven frame by frame
// with the guild manager answered by hand. The information view, the
// days' rewards, the join button, the look-only mode and the leaving are in
// UIGuildManagementPanelInfo_test.cpp.
#include "features/guilds/ui/UIGuildManagementPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/guilds/ui/UIGuildCommonPopup.h"
#include "features/guilds/ui/UIGuildMemberInfoListSubPanel.h"
#include "features/guilds/ui/UIGuildMemberListItem.h"
#include "engine/testing/UiTestScene.h"
#include "features/guilds/ui/testing/GuildWindow.h"
#include "engine/ui/RecyclingListView.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "services/testing/RecordingHud.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"

namespace {

using Sub = UIGuildManagementPanel::UIGuildSubPanelType;
using Layout = UIGuildManagementPanel::UIGuildPanelType;
using Popup = UIGuildCommonPopup::GuildPopupType;

// Joined is not called here, so the answered list holds no guild and the layout before joining is
// chosen.
TEST_F(GuildWindow, WithoutAGuildTheListAndTheFoundingPopupAreOffered) {
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(LastSent(GuildActionType::Enter), nullptr);
  EXPECT_EQ(w->CurrentPanelType(), Layout::JoinBefore);
  EXPECT_EQ(w->Tabs(), (std::vector<Sub>{Sub::RecommendList, Sub::Create}));
  EXPECT_EQ(w->CurrentSubPanelType(), Sub::RecommendList);
  ASSERT_NE(w->SubPanel(Sub::RecommendList), nullptr);
  EXPECT_NE(LastSent(GuildActionType::Recommend), nullptr);  // the list asks for itself

  // The founding popup is placed on this canvas. The pointer is static, so it is set just for the
  // selection and cleared right after, before the fixture's canvas can go away.
  UIManager::_ContentsCanvasObject = canvas->sceneObject();
  w->SelectTab(1);
  UIManager::_ContentsCanvasObject = nullptr;
  // Leaving a tab only switches its panel off. The panel stays in the window's map, and selecting
  // the tab again at the end of the test switches it back on.
  EXPECT_FALSE(w->SubPanel(Sub::RecommendList)->activeSelf());
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurPopupType(), Popup::Create);
  EXPECT_EQ(popup->sceneObject()->transform()->parent(), canvas->transform()) << "on the contents canvas";
  EXPECT_EQ(popup->sceneObject()->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
  EXPECT_TRUE(popup->acSmallPopup->activeSelf());
  EXPECT_TRUE(popup->acMoneyObj->activeSelf());
  w->SelectTab(0);
  EXPECT_TRUE(w->SubPanel(Sub::RecommendList)->activeSelf());
}

TEST_F(GuildWindow, EachSelectionOfTheFoundingTabOpensThePopupAgain) {
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  UIManager::_ContentsCanvasObject = canvas->sceneObject();
  w->SelectTab(1);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  popup->Hide();
  // Hide alone is not enough for the check below; a frame has to run before the popup is gone and
  // GetDefault returns null.
  Step();
  ASSERT_EQ(UIGuildCommonPopup::GetDefault(), nullptr);
  // The first tab is selected in between so that the next selection of the founding tab is a real
  // change of tab. It must open a new popup although the earlier one was closed by the player.
  w->SelectTab(0);
  w->SelectTab(1);
  UIManager::_ContentsCanvasObject = nullptr;
  ASSERT_NE(UIGuildCommonPopup::GetDefault(), nullptr);
  EXPECT_TRUE(UIGuildCommonPopup::GetDefault()->IsShow());
  EXPECT_EQ(UIGuildCommonPopup::GetDefault()->CurPopupType(), Popup::Create);
  EXPECT_FALSE(w->SubPanel(Sub::RecommendList)->activeSelf());
}

TEST_F(GuildWindow, ClosingAndReopeningAsksAgainAndBuildsAFreshWindow) {
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_NE(w, nullptr);
  // The recorder keeps what both windows send, so the requests are counted by action and compared
  // before and after. Exactly one more proves that reopening asks afresh and asks once.
  const auto joinListsSent = [this] {
    int n = 0;
    for (const KVNF::cs_guild_action_req* req : Sent())
      if (req->action() == static_cast<int>(GuildActionType::SearchJoinList)) ++n;
    return n;
  };
  const int before = joinListsSent();
  // After this and the step the window is destroyed and w must not be used any more. The new
  // window is not compared with w either, as it may be given the same address.
  w->OnHide(nullptr);
  Step();
  EXPECT_EQ(UIGuildManagementPanel::GetDefault(), nullptr);
  UIGuildManagementPanel* again = OpenWindow();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(joinListsSent(), before + 1);
  EXPECT_EQ(again->CurrentPanelType(), Layout::JoinBefore);
  EXPECT_EQ(again->CurrentSubPanelType(), Sub::RecommendList);
  ASSERT_NE(again->SubPanel(Sub::RecommendList), nullptr);
  EXPECT_TRUE(again->SubPanel(Sub::RecommendList)->activeSelf());
}

TEST_F(GuildWindow, FoundingChecksTheNameAndCostThenRebuildsTheWindow) {
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildCommonPopup* popup = UIGuildCommonPopup::GetDefault();
  struct Case {
    const char* name;
    const char* refusal;
  };
  // The names are judged after cleaning, with 2 to 15 characters allowed: none, one and sixteen
  // letters each bring their own message. The emoji literal is split before the B because a hex
  // escape takes in every hex digit that follows, and B is one.
  const Case cases[] = {{"", "guild_config_87"},
                        {"A", "guild_config_89"},
                        {"ABCDEFGHIJKLMNOP", "guild_config_90"},
                        {"\xF0\x9F\x98\x80" "B", "guild_config_89"}};  // the emoji goes: one character left
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing, a message left by an earlier case could satisfy the check. The "A" and the
    // emoji case expect the same key, so that mistake would go unseen.
    hud.calls.clear();
    popup->acGuildFieldName->SetTextWithoutNotify(c.name);
    Click(popup->acPositiveButton.Get());
    EXPECT_TRUE(hud.Has(std::string("OpenTopMessageByKey(") + c.refusal + ")"));
  }
  EXPECT_EQ(LastSent(GuildActionType::Create), nullptr);
  // The price is 100 here: 99 is refused with a message and exactly 100 is enough. The name has
  // fifteen letters, the longest that passes, so gold is the only thing left to refuse it.
  MirelPlayer::SetGold(99);
  popup->acGuildFieldName->SetTextWithoutNotify("ABCDEFGHIJKLMNO");
  Click(popup->acPositiveButton.Get());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(guild_make_msg_01)"));
  MirelPlayer::SetGold(100);
  Click(popup->acPositiveButton.Get());
  ASSERT_NE(LastSent(GuildActionType::Create), nullptr);
  EXPECT_EQ(LastSent(GuildActionType::Create)->guild_name(), "ABCDEFGHIJKLMNO");

  // The answer with an error code must leave the popup open, so the player can try again. The
  // count of requests is taken after it, so that only what the accepted answer sets off is
  // measured.
  Answer(GuildActionType::Create, {}, 0x20003);  // refused: the popup stays
  EXPECT_NE(UIGuildCommonPopup::GetDefault(), nullptr);
  const std::size_t sentBefore = Sent().size();
  Answer(GuildActionType::Create);
  // The closing bracket matters: guild_make_msg_01 from the gold check is still among the recorded
  // calls and begins with the same key.
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(guild_make_msg)"));
  Step();
  EXPECT_EQ(UIGuildCommonPopup::GetDefault(), nullptr);
  EXPECT_GT(Sent().size(), sentBefore);  // the window asks for the joined list again
  // From here the joined list holds the new guild. The window that is already open takes the two
  // answers and changes its layout, its tabs and its title without being opened again.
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
  // SetText tells the field's listeners, as typing does, and the filter runs from there. The
  // founding test uses SetTextWithoutNotify, which leaves the cleaning to the confirm button.
  popup->acGuildFieldName->SetText("Wol ves");
  EXPECT_EQ(popup->acGuildFieldName->text(), "Wolves");
  // A character beyond the basic plane takes a surrogate pair in UTF-16, so one emoji has length
  // 2. CleanName removes the spaces and the three-byte character between the letters, and the
  // letters close up to "AB".
  EXPECT_EQ(UIGuildCommonPopup::Utf16Length("\xF0\x9F\x98\x80"), 2);
  EXPECT_EQ(UIGuildCommonPopup::CleanName("  A\xEF\xBF\xBD" "B  "), "AB");
}

// The tabs' red dots follow the notice tree while the window is open: the
// information tab for the attendance and its reward, the member tab (and
// the member list's applicants tab) for waiting applicants.
TEST_F(GuildWindow, TheTabsRedDotsFollowTheNoticesWhileShown) {
  Joined(5001, "Wolves", 3);
  // The value is there before the window opens, so the first check covers the dots set on showing.
  // The later ones cover the changes that NotifyNotices reports while the window is open.
  hud.noticeValues = {{"guild_attendance", 1}};
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_EQ(w->CurrentPanelType(), Layout::JoinAfter);
  const auto dot = [](UICatagoryTab* tabs, int index) { return tabs->TabItem(index)->acNotice->activeSelf(); };
  EXPECT_TRUE(dot(w->TabStrip(), 0));
  EXPECT_FALSE(dot(w->TabStrip(), 1));
  // The whole map is replaced, so the attendance value disappears as the applicants' value
  // arrives. One dot has to go out and the other come on in the same update.
  hud.noticeValues = {{"guild_waitting_member", 2}};
  hud.NotifyNotices();
  EXPECT_FALSE(dot(w->TabStrip(), 0));
  EXPECT_TRUE(dot(w->TabStrip(), 1));

  // The member list has its own tab strip, apart from the window's, with the applicants at index
  // 1. Both strips follow the same notice value, so clearing it has to put out both dots.
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_NE(list->SubMenuTabs(), nullptr);
  EXPECT_TRUE(dot(list->SubMenuTabs(), 1));
  hud.noticeValues.clear();
  hud.NotifyNotices();
  EXPECT_FALSE(dot(list->SubMenuTabs(), 1));
  EXPECT_FALSE(dot(w->TabStrip(), 1));
}

// A real tap on the member list's sort drop-down opens its list.
TEST_F(GuildWindow, ATapOnTheMemberSortOpensItsList) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  AnswerInfo(Guild(5001, "Wolves"));
  Step();
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  engine::Dropdown* sort = list->acSortFilterDropDown.Get();
  ASSERT_NE(sort, nullptr);
  // The tap goes through the input at the centre of the drop-down, not through a direct call. It
  // would miss if the drop-down had no proper place yet or something lay over it, which is why a
  // step runs first.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(sort->sceneObject())));
  EXPECT_TRUE(sort->isExpanded());
}

TEST_F(GuildWindow, TheMemberListShowsApplicantsToTheCaptainWhoAcceptsThem) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  ASSERT_EQ(w->CurrentPanelType(), Layout::JoinAfter);
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(LastSent(GuildActionType::GetGuildInfo), nullptr);
  // Selecting the tab asks for the guild's information first. Its answer gives the sub tabs, and
  // the request for the members has gone out by then.
  EXPECT_EQ(LastSent(GuildActionType::GetGuildInfo)->guild_id(), 5001);
  AnswerInfo(Guild(5001, "Wolves"));
  EXPECT_EQ(list->SubMenus().size(), 2u);  // the captain sees the applicants' tab
  ASSERT_NE(LastSent(GuildActionType::JoinedMemberList), nullptr);
  AnswerMembers(GuildActionType::JoinedMemberList, {Member(1001, "Hero", 3)});
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->Rows().size(), 1u);

  list->OnChangeCatagoryTab(1);
  ASSERT_NE(LastSent(GuildActionType::WattingMemberList), nullptr);
  EXPECT_EQ(hud.Count("CloseNoticeAtLastTime(guild_waitting_member)"), 1)
      << "the applicants' tab closes their action-center entry for good";
  // Going back and forth selects the applicants' tab a second time. The count has to stay at 1, so
  // the panel must remember that it has closed the entry.
  list->OnChangeCatagoryTab(0);
  list->OnChangeCatagoryTab(1);
  EXPECT_EQ(hud.Count("CloseNoticeAtLastTime(guild_waitting_member)"), 1) << "once in the panel's life";
  // The same action is answered twice: an empty list shows the empty state, and the next answer
  // fills the list with a row.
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
  // The approval names the applicant by member id and carries the grade to be given, so the
  // applicant goes from grade 0 to 1.
  EXPECT_EQ(approve->dst_id(), 1002);
  EXPECT_EQ(approve->dst_member_grade(), 1);
}

// A long member list scrolls: every member gets a row in turn, and a
// tapped row shows its select frame.
TEST_F(GuildWindow, EveryMemberIsReachedByScrollingAndATapSelectsTheRow) {
  Joined(5001, "Wolves", 1);
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  AnswerInfo(Guild(5001, "Wolves"));
  std::vector<KVNF::GuildMember> members;
  for (int i = 0; i < 25; ++i) {
    KVNF::GuildMember m = Member(2000 + i, "M" + std::to_string(i), 1);
    // Member i gets level i + 1, so sorting by level with the lowest first gives a known order: M0
    // with level 1 at the top and M24 with level 25 at index 24.
    m.set_char_level(i + 1);
    members.push_back(m);
  }
  AnswerMembers(GuildActionType::JoinedMemberList, members);
  AnswerInfo(Guild(5001, "Wolves"));
  Step(2);
  list->OnValueChangedSortFilter(1);  // by level, lowest first
  Step();
  std::vector<UIGuildMemberListItem*> rows = list->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), members.size()) << "only the rows in view are made";
  EXPECT_EQ(rows.front()->acCharName->text(), "M0");
  rows.front()->sceneObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(rows.front()->acSelectFrame->activeSelf());
  // Rows are reused while scrolling, so the rows fetched earlier may now show other members. The
  // list is therefore asked for its rows again after the move, and M24 is looked for by its text.
  list->_uiMemberListScrollView->ListView()->MovePanelToItemIndex(24);
  Step(2);
  bool sawLast = false;
  for (UIGuildMemberListItem* row : list->Rows()) sawLast = sawLast || row->acCharName->text() == "M24";
  EXPECT_TRUE(sawLast);
}

TEST_F(GuildWindow, AnotherGuildsMembersOfferOnlyTheirHousing) {
  Joined(9, "Mine", 3);
  UIGuildManagementPanel* w = OpenWindow();
  // Init switches the open window to the look at guild 5001, while the player's own guild stays 9.
  // The captain's grade there must give no rights here: there is no applicants' tab, and the rows
  // have no manage button or grade drop-down.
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
    // Both rows have the button, but only one housing can be visited. Of the two calls one ends in
    // a message and the other in a request, for pc-1003.
    row->OnClickMoveHousing();
  }
  // The opening bracket keeps calls of OpenTopMessageByKey out of the count.
  EXPECT_EQ(hud.Count("OpenTopMessage("), 1);  // the closed housing says so
  // The summary opens the user summary popup, which asks for the details.
  list->Rows()[0]->acDetailStatusButton->onClick.Invoke();
  EXPECT_EQ(chat.Count("ShowUserInfoPopup"), 1);
  EXPECT_EQ(chat.Count("ShowUserInfoPopup(" + list->Rows()[0]->Data().Guid + ","), 1);
  const auto visits = connector.SentOf<KVNF::cs_friend_action_req>();
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0]->guid(), "pc-1003");
}

TEST_F(GuildWindow, TheRowsShowTheCaptainsSymbolAndWhoIsOnline) {
  struct Case {
    const char* name;
    int grade;
    bool online;
    bool symbol;
    engine::Color icon;
  };
  // A member who is away gets a black icon at an alpha of 168 / 255, about 0.66, and one who is
  // online gets plain white. The cases mix grade and presence, so that neither can stand in for
  // the other.
  const engine::Color away(0, 0, 0, 168 / 255.0f);
  const Case cases[] = {
      {"Hero", 3, true, true, engine::Color::White()},
      {"Staffer", 2, false, false, away},
      {"Crewman", 1, true, false, engine::Color::White()},
      {"Chief", 3, false, true, away},
  };
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  AnswerInfo(Guild(5001, "Wolves"));
  std::vector<KVNF::GuildMember> members;
  std::int64_t id = 1001;
  for (const Case& c : cases) {
    KVNF::GuildMember m = Member(id++, c.name, c.grade);
    m.set_online(c.online);
    members.push_back(m);
  }
  AnswerMembers(GuildActionType::JoinedMemberList, members);
  AnswerInfo(Guild(5001, "Wolves"));
  ASSERT_EQ(list->Rows().size(), std::size(cases));
  // The rows are found by name, as the list sorts them itself and need not keep the order in which
  // the members were sent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIGuildMemberListItem* row = nullptr;
    for (UIGuildMemberListItem* r : list->Rows()) {
      if (r->acCharName->text() == c.name) row = r;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->acGradeSymbol->sceneObject()->activeSelf(), c.symbol);
    EXPECT_EQ(row->acLoginIcon->color(), c.icon);
  }
}

// Grade 2 lies between the two other cases: the applicants' tab is there as for the captain, but
// the row's group with the accept button stays hidden.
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

TEST_F(GuildWindow, EachShowingOfTheMemberListStartsInTheFirstSortDirection) {
  Joined(5001, "Wolves", 3);
  UIGuildManagementPanel* w = OpenWindow();
  w->SelectTab(1);
  UIGuildMemberInfoListSubPanel* list = MemberList(w);
  ASSERT_NE(list, nullptr);
  engine::Text* caption = UiParts::CaptionOf(list->acSortOptionButton.Get());
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "W!guild_config_41");
  // One click turns the direction, which changes the caption and mirrors the arrow by a y scale of
  // -1. All three have to be restored together, or the caption would name a direction that the
  // list does not use.
  Click(list->acSortOptionButton.Get());
  EXPECT_EQ(caption->text(), "W!guild_config_40");
  EXPECT_FLOAT_EQ(list->acSortOptionArrowImage->transform()->localScale().y, -1);
  // Set is what runs for a new showing of the panel. Calling it on the open list shows that the
  // turned direction does not survive.
  list->Set(5001);
  EXPECT_EQ(caption->text(), "W!guild_config_41") << "the caption follows the direction that Set restores";
  EXPECT_FLOAT_EQ(list->acSortOptionArrowImage->transform()->localScale().y, 1);
}

TEST_F(GuildWindow, MemberSortingAndLastLoginTexts) {
  std::vector<KVNF::GuildMember> members = {Member(1, "a", 1), Member(2, "b", 1), Member(3, "c", 1)};
  members[0].set_char_level(20);
  members[1].set_char_level(5);
  members[1].set_online(true);
  members[2].set_char_level(20);
  members[2].set_online(true);
  // The last argument is true for ascending, so b with level 5 comes first. Descending puts the
  // two members of level 20 in front, and between them a, who is offline, comes before c, who is
  // online.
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
  // The cases sit around the steps of the text: minutes, then hours up to and including one whole
  // day, then days, then two texts for longer absences. Only the ten days raise the warning; 40
  // and 61 days have their own texts and do not.
  const Case cases[] = {{30 * 60, "W!guild_config_54", false}, {5 * 3600, "W!guild_config_55", false},
                        {day, "W!guild_config_55", false},      {10 * day, "W!guild_config_56", true},
                        {40 * day, "W!guild_config_38", false}, {61 * day, "W!guild_config_37", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The flag starts at false for each case, so a warning from the case before cannot carry over.
    bool warned = false;
    EXPECT_EQ(UIGuildMemberListItem::LastLoginText(c.seconds, &warned), c.text);
    EXPECT_EQ(warned, c.warned);
  }
  // A key without a text comes back as W! and the key, which hides the number. Giving this key a
  // format makes the hours visible: one day in seconds divided by 3600 is 24.
  strings.texts["guild_config_55"] = "{0} h";
  EXPECT_EQ(UIGuildMemberListItem::LastLoginText(day, nullptr), "24 h");  // a whole day reads as 24 hours
  // The time is one hour into day 400. An attendance ten seconds into that day counts, while 400 -
  // 365 = day 35 at the same hour does not, so a comparison by the day of the year alone would
  // fail here.
  const std::int64_t now = 400 * day + 3600;
  EXPECT_TRUE(UIGuildMemberListItem::AttendedToday(400 * day + 10, now));
  EXPECT_FALSE(UIGuildMemberListItem::AttendedToday(now - 365 * day, now));  // the same day a year before
}

}  // namespace
