/*
 * These tests run the real friend list manager and a panel built from its packed template, with
 * recording faces standing where the services would be. SetUp shows the panel, which sends the
 * first list request through the recorded connector. A test then feeds server messages to the
 * manager with Answer or Acted, and the manager updates the panel. Results are read from the
 * panel's parts, the manager's lists and the recorded calls. Frames have to be stepped by hand,
 * since list building, sprite loads, fades and countdowns depend on them.
 */
#include "features/chat/friends/UIFriendListPanel.h"

#include <gtest/gtest.h>

#include "engine/tween/Tween.h"

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPvp.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The name is derived from the guid, so "q" is called "name-q", and the character id is fixed at
// 7; later expectations rely on both. In these tests an online value of 1 means logged in and 0
// means offline.
KVNF::LoginPCSlot Slot(const std::string& guid, int online, int slotIndex = 0) {
  KVNF::LoginPCSlot slot;
  slot.set_guid(guid);
  slot.set_slot_index(slotIndex);
  slot.set_char_id(7);
  slot.mutable_create_data()->set_pc_name("name-" + guid);
  slot.mutable_data()->set_level(12);
  slot.mutable_extra()->set_online_status(online);
  return slot;
}

class UIFriendListPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIFriendListPanel::kTemplatePath) + ".template", "UIFriendListPanel",
                UIFriendListPanel::BuildTemplate);
    // The sprites are stored under the path that LoadSprite puts together, as a failed load would
    // leave the header icon unset.
    for (const char* icon : UIFriendListPanel::kHeaderIcons)
      AddAsset(std::string("UI/Mirel/Common/") + icon, engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    // The template and sprites have to be added before packing, and packing must come before the
    // panel is created from them.
    Pack();
    // Only texts whose wording a test checks are given: the waiting time of a request and the
    // message of an empty friends list.
    strings.texts = {{"Friend_request_02", "{0} min"}, {"UI_friend1", "no friends"}};
    manager.Start();
    panel = UIFriendListPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
    ASSERT_NE(panel, nullptr);
    // A null param is allowed and means that no slide is registered.
    panel->OnShow(nullptr, {});
    // Start waits for the end of a frame before it builds the list view, so Row() would give null
    // without these steps.
    frames.Step(2);
  }

  // Delivers a list answer through the manager's own handler, then steps one frame. The action
  // tells which list it is: 0 for friends, 1 for received requests and 4 for recommendations. The
  // timeout is in milliseconds and matters for the recommendation countdown.
  void Answer(int action, const std::vector<KVNF::LoginPCSlot>& slots, int timeoutMs = 0) {
    KVNF::sc_friend_list_res res;
    res.set_action(action);
    res.set_recommand_timeout(timeoutMs);
    for (const auto& slot : slots) *res.add_result() = slot;
    manager.On_sc_friend_list_res(AGENTTYPE::FIELD, 0, res);
    frames.Step();
  }
  // Delivers the server's answer to a friend action, with the same action numbers that LastAction
  // reads from the sent requests.
  void Acted(int action, const std::string& guid) {
    KVNF::sc_friend_action_res res;
    res.set_action(action);
    res.set_guid(guid);
    manager.On_sc_friend_action_res(AGENTTYPE::FIELD, 0, res);
    frames.Step();
  }
  // Gives the newest recorded list request, or null when none was sent, so tests assert on null
  // before reading it.
  const KVNF::cs_friend_list_req* LastListRequest() {
    auto sent = connector.SentOf<KVNF::cs_friend_list_req>();
    return sent.empty() ? nullptr : sent.back();
  }
  const KVNF::cs_friend_action_req* LastAction() {
    auto sent = connector.SentOf<KVNF::cs_friend_action_req>();
    return sent.empty() ? nullptr : sent.back();
  }

  // Members are destroyed in reverse order, so the manager goes before the faces and the recorders
  // they point to. The manager therefore has to stay below them.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  MirelFriendListManager manager;
  UIFriendListPanel* panel = nullptr;
};

TEST_F(UIFriendListPanelTest, ShowingAsksForTheFriendsAndListsThemWithTheCap) {
  ASSERT_NE(LastListRequest(), nullptr);
  EXPECT_EQ(LastListRequest()->action(), 0);
  Answer(0, {Slot("a", 1), Slot("b", 0)});
  // The friends tab writes the count and the cap together; 200 is the panel's default cap.
  EXPECT_EQ(panel->_countText->text(), "2/200");
  EXPECT_FALSE(panel->_emptyListPanel->activeSelf());
  ASSERT_NE(panel->Row(0), nullptr);
  EXPECT_EQ(panel->Row(0)->Guid(), "a");
  EXPECT_TRUE(panel->Row(0)->HasFlag(UIFriendListItem::Login));
  // The first friend is online and the second is not, which is the only difference between them
  // that decides the whisper button.
  EXPECT_TRUE(panel->Row(0)->_whisperButton->interactable());
  EXPECT_FALSE(panel->Row(1)->_whisperButton->interactable());
  EXPECT_TRUE(panel->Row(0)->_favoriteButton->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->Row(0)->_acceptButton->sceneObject()->activeSelf());

  panel->OnRefresh();
  // An empty answer must turn the message on and bring the count to "0/200", not leave the two
  // earlier friends standing.
  Answer(0, {});
  EXPECT_EQ(panel->_countText->text(), "0/200");
  EXPECT_TRUE(panel->_emptyListPanel->activeSelf());
  EXPECT_EQ(panel->_emptyListText->text(), "no friends");
}

TEST_F(UIFriendListPanelTest, TheHeaderIconFollowsTheTab) {
  struct Case {
    int tab;
    const char* icon;
  } cases[] = {{0, "qb_common_2022_icon03.png"}, {1, "qb_common_2022_icon05.png"}, {3, "qb_common_2022_icon05.png"},
               {0, "qb_common_2022_icon03.png"}};
  for (const Case& c : cases) {
    // In the first case the panel is already on tab 0, so this returns at once and the request
    // from SetUp is still the last one. The closing case goes back to tab 0 and takes its icon
    // from the sprite cache.
    panel->OnValueChangedTab(c.tab);
    ASSERT_NE(LastListRequest(), nullptr);
    // Answering with the action last asked for spares the table a mapping from tabs to actions.
    Answer(LastListRequest()->action(), {Slot("a", 1)});
    frames.Step();
    const engine::Sprite* shown = panel->_headerIcon->sprite();
    ASSERT_NE(shown, nullptr) << c.tab;
    EXPECT_NE(shown->name().find(c.icon), std::string::npos) << c.tab << " shows " << shown->name();
  }
}

TEST_F(UIFriendListPanelTest, ShowingSlidesTheContentInOverADarkeningBackdrop) {
  // SetUp showed the panel without a param, so that one is hidden and a new one is created to be
  // shown with a param.
  panel->OnHide(nullptr);
  frames.Step();
  panel = UIFriendListPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
  ShowUIContentsParam* param = ShowUIContentsParam::Pop("");
  panel->OnShow(param, {});
  ASSERT_EQ(param->ShowAnimations().size(), 1u);
  EXPECT_EQ(param->ShowAnimations()[0].tweenObject.Get(), panel->_panelRoot.Get());
  EXPECT_EQ(param->ShowAnimations()[0].toPos, panel->_moveTargetPos->transform()->position());
  ShowUIContentsParam::Push(param);
  const float start = panel->_blackBackdrop->color().a;
  // A quarter of 0.3 is 0.075, which leaves room for an early step but still fails if the backdrop
  // keeps an old, darker value.
  EXPECT_LT(start, UIFriendListPanel::kBackdropAlpha / 4) << "starts from clear";
  frames.Step(3);
  EXPECT_GT(panel->_blackBackdrop->color().a, start);
  frames.Step(600);
  const float settled = panel->_blackBackdrop->color().a;
  // The last step may go a little past 0.3, so the test asks for at least that much and not for
  // equality.
  EXPECT_GE(settled, UIFriendListPanel::kBackdropAlpha);
  frames.Step(10);
  // An unchanged alpha over ten more frames shows that the fade routine has ended.
  EXPECT_EQ(panel->_blackBackdrop->color().a, settled) << "stops once dark enough";
}

TEST_F(UIFriendListPanelTest, TheRecommendationCountdownRunsDownAndFreesTheRefresh) {
  panel->OnValueChangedTab(1);
  ASSERT_EQ(LastListRequest()->action(), 4);
  // 90000 milliseconds become a countdown of 90 seconds.
  Answer(4, {Slot("r", 0)}, 90000);
  EXPECT_TRUE(panel->_refreshButton->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_refreshButton->interactable());
  frames.StepSeconds(0.5f);
  // About 89.5 seconds are left; the panel cuts that to 89 and adds 1, which is 90 seconds or
  // "01:30".
  EXPECT_EQ(panel->_refreshTimeText->text(), "01:30");
  frames.StepSeconds(89.0f);
  // About half a second is left, which still reads as one second.
  EXPECT_EQ(panel->_refreshTimeText->text(), "00:01");
  frames.StepSeconds(1.0f);
  // The countdown has passed 90 seconds, so the finish handler has written the zero and freed the
  // button.
  EXPECT_EQ(panel->_refreshTimeText->text(), "00:00");
  EXPECT_TRUE(panel->_refreshButton->interactable());
  panel->OnClickRefresh();
  ASSERT_NE(LastAction(), nullptr);
  EXPECT_EQ(LastAction()->action(), 7);
  // Renewing the recommendations is aimed at no single user, so the guid is empty.
  EXPECT_EQ(LastAction()->guid(), "");
  EXPECT_FALSE(panel->_refreshButton->interactable());
}

TEST_F(UIFriendListPanelTest, CountdownsOfAnHourOrMoreShowTheHours) {
  EXPECT_EQ(UIFriendListPanel::RemainText(59), "00:59");
  // 3599 is the last value without hours and 3600 the first with them.
  EXPECT_EQ(UIFriendListPanel::RemainText(3599), "59:59");
  EXPECT_EQ(UIFriendListPanel::RemainText(3600), "1:00:00");
  // 7322 is 2 x 3600 + 2 x 60 + 2, so each of the three fields has to read 2.
  EXPECT_EQ(UIFriendListPanel::RemainText(7322), "2:02:02");
}

TEST_F(UIFriendListPanelTest, AReceivedRequestLapsesAndLeavesTheList) {
  panel->OnValueChangedTab(3);
  KVNF::LoginPCSlot request = Slot("q", 0);
  // The request has 30 seconds left, which is less than a whole minute and so reads "0 min". The
  // other request gets no time and must stay in the list.
  request.mutable_extra()->set_friendcmdtime(30);
  Answer(1, {request, Slot("keep", 0)});
  ASSERT_NE(panel->Row(0), nullptr);
  // The row is found by its guid, so the test does not depend on the order of the received list.
  UIFriendListItem* row = panel->Row(0)->Guid() == "q" ? panel->Row(0) : panel->Row(1);
  EXPECT_EQ(row->_requestTimeText->text(), "0 min");
  EXPECT_TRUE(row->_acceptButton->sceneObject()->activeSelf());
  EXPECT_TRUE(row->_rejectButton->sceneObject()->activeSelf());
  const int pool = manager.PoolCount();
  // One second more than the request had left.
  frames.StepSeconds(31.0f);
  EXPECT_EQ(manager.ReceiveRequestList().size(), 1u);
  EXPECT_EQ(manager.ReceiveRequestList()[0]->record().guid(), "keep");
  EXPECT_EQ(panel->_countText->text(), "1");
  // The lapsed record goes back to the manager's pool, which grows by exactly one.
  EXPECT_EQ(manager.PoolCount(), pool + 1);
}

TEST_F(UIFriendListPanelTest, AcceptingAsksFirstAndSendsTheAcceptAction) {
  panel->OnValueChangedTab(3);
  Answer(1, {Slot("q", 0)});
  panel->Row(0)->_acceptButton->onClick.Invoke();
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The click may only open the box; the action is sent when the recorded confirm callback is run
  // below.
  EXPECT_EQ(LastAction(), nullptr) << "nothing goes out before the confirmation";
  ui.boxes[0].onConfirm();
  ASSERT_NE(LastAction(), nullptr);
  EXPECT_EQ(LastAction()->action(), 2);
  EXPECT_EQ(LastAction()->guid(), "q");
  EXPECT_EQ(LastAction()->nickname(), "name-q");
  // The manager's answer asks for the tab again while it is shown.
  const std::size_t asked = connector.SentOf<KVNF::cs_friend_list_req>().size();
  Acted(2, "q");
  // Counted from just before the answer, so exactly one new request must come from it, and it must
  // ask for the received list (action 1).
  EXPECT_EQ(connector.SentOf<KVNF::cs_friend_list_req>().size(), asked + 1);
  EXPECT_EQ(LastListRequest()->action(), 1);
}

TEST_F(UIFriendListPanelTest, TheStarFlipsAtOnceAndTheAnswerSortsBookmarkedFriendsFirst) {
  Answer(0, {Slot("a", 1, 0), Slot("b", 1, 1)});
  UIFriendListItem* second = panel->Row(1);
  ASSERT_EQ(second->Guid(), "b");
  second->OnClickFavorite();
  // No answer has been delivered yet, so the star must have changed on the click alone.
  EXPECT_TRUE(second->_starIcon->activeSelf());
  ASSERT_NE(LastAction(), nullptr);
  EXPECT_EQ(LastAction()->action(), 6);
  EXPECT_TRUE(LastAction()->bookmark());
  Acted(6, "b");
  // b has the higher slot index and could only come first through its bookmark.
  EXPECT_EQ((*panel->ShownList())[0]->record().guid(), "b");
}

TEST_F(UIFriendListPanelTest, ASentRequestMarksTheRecommendedUserWhileThePanelShows) {
  panel->OnValueChangedTab(1);
  Answer(4, {Slot("r", 1)});
  panel->Row(0)->OnClickSendRequest();
  ASSERT_EQ(ui.sectionPopups.size(), 1u);
  // This request is confirmed in a section popup, while accepting a request uses a message box.
  ui.sectionPopups[0].onConfirm();
  EXPECT_EQ(LastAction()->action(), 1);
  Acted(1, "r");
  // The mark is kept in the manager's record as well as on the row, so a later bind of the same
  // record can show it again.
  EXPECT_EQ(manager.RecommandList()[0]->record().extra().friend_status(), 1);
  EXPECT_FALSE(panel->Row(0)->_sendRequestButton->interactable());
}

TEST_F(UIFriendListPanelTest, OpeningARowsInfoMakesItThePanelsSelectedRow) {
  Answer(0, {Slot("a", 1), Slot("b", 0)});
  ASSERT_NE(panel->Row(1), nullptr);
  EXPECT_EQ(panel->SelectedItem(), nullptr);
  panel->Row(1)->_infoButton->onClick.Invoke();
  // The row reports itself through the onSelect handler that BindRow sets; the second click below
  // must replace the first choice.
  EXPECT_EQ(panel->SelectedItem(), panel->Row(1));
  panel->Row(0)->_infoButton->onClick.Invoke();
  EXPECT_EQ(panel->SelectedItem(), panel->Row(0));
}

TEST_F(UIFriendListPanelTest, AnOnlineFriendsWhisperReadiesTheOpenChatPanel) {
  Answer(0, {Slot("on", 1), Slot("off", 0)});
  UIFriendListItem* on = panel->Row(0)->Guid() == "on" ? panel->Row(0) : panel->Row(1);
  UIFriendListItem* off = on == panel->Row(0) ? panel->Row(1) : panel->Row(0);
  on->_whisperButton->onClick.Invoke();
  // With no chat panel open the click must not prepare a whisper; the same click works once
  // chattingPanel is set.
  EXPECT_FALSE(chat.Has("PrepareWhisper(name-on)")) << "no chat panel was opened yet";
  chat.chattingPanel = true;
  // The handler is called directly because an offline friend's button is not interactable, so this
  // checks that the handler refuses by itself.
  off->OnClickWhisper();
  EXPECT_EQ(chat.Count("PrepareWhisper"), 0) << "an offline friend hears no whisper";
  on->_whisperButton->onClick.Invoke();
  EXPECT_TRUE(chat.Has("PrepareWhisper(name-on)"));
  EXPECT_TRUE(chat.chattingPanelShown);
}

TEST_F(UIFriendListPanelTest, AFriendThePartyMayTakeIsInvitedFromTheRow) {
  Answer(0, {Slot("a", 1)});
  EXPECT_TRUE(panel->Row(0)->HasFlag(UIFriendListItem::FullParty)) << "the party manager takes no one";
  EXPECT_FALSE(panel->Row(0)->_partyButton->interactable());
  parties.availableInviteParty = true;
  // The row reads the party's state when it is bound, so changing the flag above shows only after
  // a new answer.
  panel->OnRefresh();
  Answer(0, {Slot("a", 1)});
  EXPECT_FALSE(panel->Row(0)->HasFlag(UIFriendListItem::FullParty));
  EXPECT_TRUE(panel->Row(0)->_partyButton->interactable());
  panel->Row(0)->_partyButton->onClick.Invoke();
  // The arguments are the name, guid and character id that Slot gave the friend.
  EXPECT_TRUE(parties.Has("UIShowPartyInvitationPopup(name-a,a,7)"));
  // The popup answers later; by then a party push has rebound the row (the
  // friend joined the party by another way).
  ASSERT_TRUE(parties.invitationAnswer);
  parties.partyGuids = {"a"};
  parties.RaisePartyPush();
  // Icon 1 marks a friend who is already in the party. It differs from the inviting icon 0, so the
  // two answers below can be told apart.
  ASSERT_EQ(panel->Row(0)->PartyIconIndex(), 1);
  parties.invitationAnswer(false);
  EXPECT_EQ(panel->Row(0)->PartyIconIndex(), 1) << "a declined invitation changes nothing";
  parties.invitationAnswer(true);
  EXPECT_EQ(panel->Row(0)->PartyIconIndex(), 0) << "a sent invitation shows the inviting icon";
  EXPECT_TRUE(panel->Row(0)->_partyIcons[0]->activeSelf());
  EXPECT_TRUE(panel->Row(0)->_partyBackImages[0]->activeSelf());
}

TEST_F(UIFriendListPanelTest, TheLanguageBackShowsWhenTheCulturesLanguageOrContinentIsKnown) {
  // The tables must be open before the answer binds the rows that look the culture up in them.
  tablebuilder::FixtureTables tables;
  tables.Add("GameLanguageData", R"([{"tag": "en", "iso": "en", "app": "eng", "trans": "en", "contentlanguage": "EN",
                                     "contentlanguage_name": "opt_lang_eng"}])")
      .Add("GameNationInfoData", R"([{"alpha2": "KR", "desc": "", "continent": "asia", "name": "Korea",
                                      "icon": "flag_kr", "continentIcon": "ic_continent_asia"}])")
      .Open();
  struct Case {
    const char* language;
    const char* continent;
    bool shown;
  };
  // The tables know only the language "en" and the continent "asia". The first case matches by
  // language, the second by continent and the third by neither, so either match alone must be
  // enough.
  const Case cases[] = {{"en", "europe", true}, {"zz", "asia", true}, {"zz", "europe", false}};
  std::vector<KVNF::LoginPCSlot> slots;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Rising slot indices keep the rows in the order of the cases after the friends are sorted.
    KVNF::LoginPCSlot slot = Slot("g" + std::to_string(i), 1, static_cast<int>(i));
    slot.mutable_data()->mutable_culture()->set_language(cases[i].language);
    slot.mutable_data()->mutable_culture()->set_continent(cases[i].continent);
    slots.push_back(slot);
  }
  Answer(0, slots);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    UIFriendListItem* row = panel->Row(static_cast<int>(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_languageBack->activeSelf(), cases[i].shown) << cases[i].language << " " << cases[i].continent;
  }
}

TEST_F(UIFriendListPanelTest, TheRowsPartyStateFollowsTheInvitationThePartyAndEachPartyPush) {
  using State = UIFriendListItem::PartyState;
  parties.availableInviteParty = true;
  KVNF::LoginPCSlot full = Slot("d", 1, 3);
  // Three members count as a full party here, so d cannot be invited although online.
  full.mutable_extra()->set_party_member_count(3);
  Answer(0, {Slot("a", 1, 0), Slot("b", 0, 1), Slot("c", 1, 2), full});
  ASSERT_EQ(panel->Row(0)->Guid(), "a");
  EXPECT_EQ(panel->Row(0)->GetPartyState(), State::PosibleParty);
  EXPECT_EQ(panel->Row(0)->PartyIconIndex(), 0);
  // The OffLine state covers every friend who cannot be invited here, whether logged out, in a
  // full party or already in the player's party; the icon index tells the last one (1) from the
  // others (2).
  EXPECT_EQ(panel->Row(1)->GetPartyState(), State::OffLine) << "not logged in";
  EXPECT_EQ(panel->Row(1)->PartyIconIndex(), 2);
  EXPECT_EQ(panel->Row(3)->GetPartyState(), State::OffLine) << "a full party";
  EXPECT_EQ(panel->Row(3)->PartyIconIndex(), 2);

  // The pair is the elapsed and the total time: 2 of 30 seconds.
  parties.inviteRemainTimes["a"] = {2.0f, 30.0f};
  parties.partyGuids = {"c"};
  // No new list is answered; the push alone has to bring the rows up to date.
  parties.RaisePartyPush();
  EXPECT_EQ(panel->Row(0)->GetPartyState(), State::RequestingParty);
  EXPECT_FLOAT_EQ(panel->Row(0)->PartyInviteElapsed(), 2.0f);
  EXPECT_FLOAT_EQ(panel->Row(0)->PartyInviteTotal(), 30.0f);
  EXPECT_FALSE(panel->Row(0)->_partyButton->interactable());
  EXPECT_EQ(panel->Row(2)->GetPartyState(), State::OffLine) << "already in the party";
  EXPECT_EQ(panel->Row(2)->PartyIconIndex(), 1);
  EXPECT_TRUE(panel->Row(2)->_partyIcons[1]->activeSelf());
  EXPECT_FALSE(panel->Row(2)->_partyIcons[0]->activeSelf());
}

TEST_F(UIFriendListPanelTest, TheRowsInvitationButtonTakesThePartyStateAndCountsDownAPendingInvitation) {
  using State = UIFriendListItem::PartyState;
  parties.availableInviteParty = true;
  Answer(0, {Slot("a", 1, 0), Slot("b", 0, 1)});
  ASSERT_EQ(panel->Row(0)->Guid(), "a");
  // Looks the state up by the row's own button object, so it shows what that row last passed on.
  const auto stateOf = [&](int row) { return parties.partyRequestStates[panel->Row(row)->_partyRequest.Get()]; };
  EXPECT_EQ(stateOf(0), static_cast<int>(State::PosibleParty));
  EXPECT_EQ(stateOf(1), static_cast<int>(State::OffLine));
  parties.inviteRemainTimes["a"] = {2.0f, 30.0f};
  // Cleared so that the status call expected below can only come from the push.
  parties.calls.clear();
  parties.RaisePartyPush();
  EXPECT_EQ(stateOf(0), static_cast<int>(State::RequestingParty));
  EXPECT_TRUE(parties.Has("SetPartyRequestButtonStatus(1,2,30)"));
  // Only the friends tab carries the invitation button.
  panel->OnValueChangedTab(1);
  Answer(4, {Slot("r", 1)});
  EXPECT_FALSE(panel->Row(0)->_partyRequest->activeSelf());
}

TEST_F(UIFriendListPanelTest, HousingVisitsAnswerByTheLandsState) {
  KVNF::LoginPCSlot locked = Slot("l", 1);
  // A housing value of 1 is closed to visitors and 2 is open: the first gives only a message, the
  // second sends action 8 with the owner's guid.
  locked.set_housing_open(1);
  KVNF::LoginPCSlot open = Slot("o", 1);
  open.set_housing_open(2);
  Answer(0, {locked, open});
  UIFriendListItem* lockedRow = panel->Row(0)->Guid() == "l" ? panel->Row(0) : panel->Row(1);
  UIFriendListItem* openRow = lockedRow == panel->Row(0) ? panel->Row(1) : panel->Row(0);
  lockedRow->OnClickHousing();
  EXPECT_EQ(hud.Count("OpenTopMessage(W!Friend_err_msg_01"), 1);
  openRow->OnClickHousing();
  EXPECT_EQ(LastAction()->action(), 8);
  EXPECT_EQ(LastAction()->guid(), "o");
}

TEST_F(UIFriendListPanelTest, TheReceivedTabIsMarkedWhileRequestsWait) {
  // Index 3 is the received requests tab. The mark is read afresh at each call, before and after
  // the notice.
  auto mark = [&] { return panel->_tabGroup->TabItem(3)->acNotice->activeSelf(); };
  EXPECT_FALSE(mark());
  hud.noticeStates["friend_recv"] = true;
  hud.NotifyNotices();
  EXPECT_TRUE(mark());
}

TEST_F(UIFriendListPanelTest, WithAGameCameraTheScreenShowsTheBlurredField) {
  EXPECT_FALSE(panel->_backgroundImage->sceneObject()->activeSelf());
  panel->OnHide(nullptr);
  frames.Step();
  // The camera gets a position only now, as the picture is taken while showing; the panel from
  // SetUp was shown without one and kept its background off.
  camera.gameCamera = engine::Vector3();
  panel = UIFriendListPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
  panel->OnShow(nullptr, {});
  EXPECT_TRUE(panel->_backgroundImage->sceneObject()->activeSelf());
  EXPECT_GT(camera.Count("CaptureBlurBackGroundImage"), 0);
}

TEST_F(UIFriendListPanelTest, HidingReleasesThePanelAndShowingAgainOpensTheFriendsTab) {
  panel->OnValueChangedTab(2);
  engine::SceneObject* root = panel->_panelRoot.Get();
  // A slide of one second is still running when the panel is hidden in the next step.
  engine::Tween::Move(root->transform(), {10, 0, 0}, 1.0f);
  panel->OnHide(nullptr);
  // Checked before the next frame, because root belongs to the panel that is released by then.
  EXPECT_FALSE(engine::Tween::IsTweening(root)) << "the root's slide ends with the hiding";
  frames.Step();
  EXPECT_EQ(UIFriendListPanel::GetDefault(), nullptr);
  EXPECT_TRUE(hud.noticeListeners.empty());
  panel = UIFriendListPanel::CreateOrGetDefault(canvas->sceneObject()->transform());
  panel->OnShow(nullptr, {});
  // The old panel was left on tab 2, and the new one must not take that over.
  EXPECT_EQ(panel->SelectedTabType(), FriendListTabType::FriendList);
  EXPECT_EQ(LastListRequest()->action(), 0);
}

TEST_F(UIFriendListPanelTest, TheFindButtonPlaysTheMatchingSoundAlone) {
  // Drops what was played during SetUp. The whole list is compared below, so an additional click
  // sound would fail the test.
  platform.played.clear();
  panel->_findButton->onClick.Invoke();
  EXPECT_EQ(platform.played, (std::vector<std::string>{"event:/se2d/ui/ui_matching_made"}));
}

}  // namespace
