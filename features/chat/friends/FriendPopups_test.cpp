// The find-user popup and the user info popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/InputField.h"
#include "features/chat/friends/UIFindUserPopup.h"
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"
#include "features/chat/view/UIActorInfoSummary.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingServants.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/modelview/UIModelView.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The name is "n" plus the guid, so "g2" is called "ng2". That lets a test tell the name in the
// slot from the nickname an answer carries beside it.
KVNF::LoginPCSlot Found(const std::string& guid) {
  KVNF::LoginPCSlot slot;
  slot.set_guid(guid);
  slot.mutable_create_data()->set_pc_name("n" + guid);
  slot.mutable_data()->set_level(3);
  slot.mutable_data()->mutable_culture()->set_continent("EU");
  slot.mutable_data()->mutable_culture()->set_language("en");
  return slot;
}

// Runs both popups and a real MirelFriendListManager on recorded services. Requests are read back
// from the connector, and answers are handed straight to the manager or the popup, so a test
// decides when and in what order they arrive.
class FriendPopupsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The only actor row is key 8; a slot with another actor key, such as 404 in the last test,
    // names an unknown actor.
    tables.Add("GameActorData", R"([{"key": 8, "stringKey": "hero", "klass": "humanM"}])").Open({}, true);
    AddTemplate(std::string(UIFindUserPopup::kTemplatePath) + ".template", "UIFindUserPopup",
                UIFindUserPopup::BuildTemplate);
    AddTemplate(std::string(UIFriendSimplelInfoPopup::kTemplatePath) + ".template", "UIFriendSimplelInfoPopup",
                UIFriendSimplelInfoPopup::BuildTemplate);
    Pack();
    // Only these two keys have a text. The other messages are expected as "W!" followed by their
    // key.
    strings.texts = {{"System_error", "error"}, {"systemMsg_chasearch_notFind", "not found"}};
  }

  // The connector keeps what earlier steps of a test sent, so tests compare counts or look at the
  // last request.
  std::vector<const KVNF::cs_friend_list_req*> Searches() { return connector.SentOf<KVNF::cs_friend_list_req>(); }
  std::vector<const KVNF::cs_detail_pc_info_req*> Details() { return connector.SentOf<KVNF::cs_detail_pc_info_req>(); }
  // Answers the find-user search (action 3) with guids g0, g1 and so on. A FindUser must come
  // before each call, because the manager drops an answer that has no callback waiting under its
  // action.
  void SearchAnswer(int count) {
    KVNF::sc_friend_list_res res;
    res.set_action(3);
    for (int i = 0; i < count; ++i) *res.add_result() = Found("g" + std::to_string(i));
    manager->On_sc_friend_list_res(AGENTTYPE::FIELD, 0, res);
    frames.Step();
  }
  // The nickname of the answer and the name inside the slot differ on purpose: nick against "n"
  // plus guid. The aid 77 is the id the party tests put in the member list, and housing value 2 is
  // the setting that tests change when they want the land closed.
  static KVNF::sc_detail_pc_info_res Detail(const std::string& guid, const std::string& nick, int relation) {
    KVNF::sc_detail_pc_info_res res;
    res.set_context(1);
    res.set_guid(guid);
    res.set_nickname(nick);
    res.set_aid(77);
    KVNF::LoginPCSlot* slot = res.mutable_slot();
    *slot = Found(guid);
    slot->mutable_extra()->set_friend_status(relation);
    slot->set_housing_open(2);
    return res;
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before its recorder.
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
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  tablebuilder::FixtureTables tables;
  // Declared last, so the faces are in place when Start runs and the manager is destroyed before
  // them. A test may reset it to see a popup work without a manager.
  std::unique_ptr<MirelFriendListManager> manager = [] {
    auto m = std::make_unique<MirelFriendListManager>();
    m->Start();
    return m;
  }();
};

// The length is the text as typed; the search carries it trimmed. Blanks
// alone are no name.
TEST_F(FriendPopupsTest, NicknamesAreCountedAsTypedAndSentWithoutTheirSurroundingSpace) {
  UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault();
  ASSERT_NE(popup, nullptr);
  struct Case {
    std::string typed;
    const char* message;  // nullptr: the search goes out
    std::string sent;
  };
  // The lower limit of 2 and the upper limit of 12 apply to the typed text. " a " counts 3 and is
  // searched as "a", while " abcdefghijkl " counts 14 and is refused although 12 letters remain
  // after trimming. One blank is reported as too short, but four blanks pass the length check and
  // are reported as a missing name.
  const Case cases[] = {
      {"", "W!charCreate_UI_makename", ""},
      {"    ", "W!charCreate_UI_makename", ""},
      {"a", "W!charCreate_UI_need2text", ""},
      {" ", "W!charCreate_UI_need2text", ""},
      {" ab ", nullptr, "ab"},
      {" a ", nullptr, "a"},
      {"abcdefghijkl", nullptr, "abcdefghijkl"},
      {" abcdefghijkl ", "W!charCreate_UI_minname12", ""},
      {"abcdefghijklm", "W!charCreate_UI_minname12", ""},
  };
  for (const Case& c : cases) {
    ui.boxes.clear();
    // Requests of earlier cases stay in the connector, so each case checks the growth, not the
    // total.
    const std::size_t before = Searches().size();
    const bool started = popup->FindUser(c.typed);
    EXPECT_EQ(started, c.message == nullptr) << "'" << c.typed << "'";
    if (c.message) {
      ASSERT_EQ(ui.boxes.size(), 1u) << c.typed;
      EXPECT_EQ(ui.boxes[0].text, c.message);
      EXPECT_EQ(Searches().size(), before);
    } else {
      ASSERT_EQ(Searches().size(), before + 1);
      EXPECT_EQ(Searches().back()->action(), 3);
      EXPECT_EQ(Searches().back()->nickname(), c.sent);
    }
  }
}

TEST_F(FriendPopupsTest, ShortResultsAreFilledUpWithEmptyRowsAndASecondSearchReplacesTheFirst) {
  UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault();
  popup->Show(true);
  frames.Step();
  EXPECT_TRUE(popup->IsEmptyTextShown());
  ASSERT_TRUE(popup->FindUser("abc"));
  SearchAnswer(3);
  // Three results are padded to five rows: rows 0 to 2 hold users, rows 3 and 4 are blank.
  EXPECT_EQ(popup->RowCount(), 5);
  EXPECT_FALSE(popup->IsEmptyTextShown());
  ASSERT_NE(popup->Row(2), nullptr);
  EXPECT_FALSE(popup->Row(2)->IsEmpty());
  EXPECT_EQ(popup->Row(2)->NickName(), "ng2");
  EXPECT_TRUE(widgets.Has("SetCountryLanguageIcon(true,EU,en)"));
  EXPECT_TRUE(popup->Row(3)->IsEmpty());
  EXPECT_TRUE(popup->Row(4)->IsEmpty());
  // The first answer used up the waiting callback, so a second search has to be sent before
  // another answer is taken.
  ASSERT_TRUE(popup->FindUser("abc"));
  SearchAnswer(7);
  // Seven results exceed the five rows of the padding, so there are no blank rows.
  EXPECT_EQ(popup->RowCount(), 7);
  ASSERT_TRUE(popup->FindUser("abc"));
  SearchAnswer(0);
  // With no result at all the empty text comes back; blank rows alone do not stand for "nobody
  // found".
  EXPECT_TRUE(popup->IsEmptyTextShown());
}

TEST_F(FriendPopupsTest, TheBackgroundAndTheCloseButtonHideTheFindUserPopup) {
  UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault();
  // The same popup serves both passes, so hiding must leave it in a state from which Show works
  // again.
  for (engine::Button* button : {popup->_backgroundButton.Get(), popup->_closeButton.Get()}) {
    popup->Show(true);
    frames.Step();
    ASSERT_TRUE(popup->IsShow());
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_FALSE(popup->IsShow()) << button->sceneObject()->name();
  }
}

// Real taps: on the nickname field it takes the typing, on Find the typed
// name is searched, on Close the popup hides.
TEST_F(FriendPopupsTest, ATapOnTheFieldFindAndCloseReachesEach) {
  using engine::testing::UiTestScene;
  UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault();
  ASSERT_NE(popup, nullptr);
  popup->Show(true);
  // On the bed's screen canvas, where the event system casts its ray.
  popup->transform()->SetParent(canvas->transform(), false);
  frames.Step();
  // Taps the centre of the part's rectangle through the input system, so a part covered by another
  // one would not get the tap. The frame step lets the event system handle it before the next
  // check.
  const auto tap = [&](const engine::Component* part) {
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject())));
    frames.Step();
  };
  tap(popup->_input.Get());
  EXPECT_TRUE(popup->_input->isFocused());
  // Sets the text directly; only the focus is tested through the tap.
  popup->_input->SetText("hero");
  tap(popup->_findButton.Get());
  ASSERT_EQ(Searches().size(), 1u);
  tap(popup->_closeButton.Get());
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(FriendPopupsTest, ARowOpensTheUserInfoByItsGuid) {
  UIFindUserPopup* popup = UIFindUserPopup::CreateOrGetDefault();
  ASSERT_TRUE(popup->FindUser("abc"));
  SearchAnswer(1);
  popup->Row(0)->OnClickInfo();
  // The press sends one detail request, by guid and not by name, and the info popup is already
  // open before the answer arrives.
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(Details()[0]->guid(), "g0");
  EXPECT_EQ(Details()[0]->context(), 1);
  EXPECT_TRUE(UIFriendSimplelInfoPopup::GetDefault()->IsShow());
}

TEST_F(FriendPopupsTest, OpeningByNicknameAsksByNicknameUntilAnAnswerGivesTheGuid) {
  UIFriendSimplelInfoPopup::Show("", "Pal", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  // With an empty guid the request carries the nickname, the only thing known about the user so
  // far.
  ASSERT_EQ(Details().size(), 1u);
  EXPECT_EQ(Details()[0]->nickname(), "Pal");
  EXPECT_FALSE(popup->IsContentShown());
  // No answer has come yet, so a refresh has to ask by nickname again.
  popup->RequestUpdate();
  EXPECT_EQ(Details().back()->nickname(), "Pal");
  popup->Process_detail_pc_info_res(Detail("7@77", "Pal", 0));
  EXPECT_TRUE(popup->IsContentShown());
  ASSERT_TRUE(popup->_actorInfoSummary);
  // The summary takes the name from the slot's creation data, "n7@77", and not the nickname "Pal"
  // of the answer.
  EXPECT_EQ(popup->_actorInfoSummary->Data().NickName, "n7@77") << "the stat summary shows the slot";
  // From here on the guid of the answer is used and the nickname stays empty, so the request names
  // the user in one way only.
  popup->RequestUpdate();
  EXPECT_EQ(Details().back()->guid(), "7@77");
  EXPECT_EQ(Details().back()->nickname(), "");
}

TEST_F(FriendPopupsTest, ALateAnswerForAnotherUserIsDropped) {
  UIFriendSimplelInfoPopup::Show("1@1", "First", nullptr);
  // The second Show turns the same popup to another user while the first request is still
  // unanswered.
  UIFriendSimplelInfoPopup::Show("2@2", "Second", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  popup->Process_detail_pc_info_res(Detail("1@1", "First", 3));
  EXPECT_FALSE(popup->IsContentShown());
  // Guid() tells whose answer was taken, not who was asked for, so it is still empty although
  // "2@2" was requested.
  EXPECT_EQ(popup->Guid(), "");
  popup->Process_detail_pc_info_res(Detail("2@2", "Second", 3));
  EXPECT_EQ(popup->Guid(), "2@2");
  EXPECT_EQ(popup->_nameText->text(), "Second");
}

TEST_F(FriendPopupsTest, AUserAskedForByNicknameTakesTheAnswerInTheServersSpelling) {
  UIFriendSimplelInfoPopup::Show("", "pal", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Details().back()->nickname(), "pal");
  // "Pal" must match the requested "pal" in spite of the capital letter; a case-sensitive
  // comparison would drop this answer as one for another user.
  popup->Process_detail_pc_info_res(Detail("5@5", "Pal", 0));
  EXPECT_EQ(popup->Guid(), "5@5");
  EXPECT_EQ(popup->_nameText->text(), "Pal");
}

TEST_F(FriendPopupsTest, TheRelationPicksTheFriendButtonAndItsAction) {
  struct Case {
    int relation;
    bool request;  // the request button shows, else the cancel button
    const char* caption;
    bool interactable;
    int action;
  };
  // The relations are the values of FriendStatusType. None, RequestBlock and ReceiveRequest use
  // the request button, SendRequest and Friend the cancel button, and one of the two is hidden
  // each time. For 2 and 4 the button shows its caption but cannot be pressed.
  const Case cases[] = {
      {0, true, "W!UI_friend_add", true, 1},     {1, false, "W!UI_friend_invite1", true, 4},
      {2, true, "W!UI_friend_invite2", false, 1}, {3, false, "W!UI_friend_del", true, 3},
      {4, true, "W!UI_friend_invite3", false, 2},
  };
  for (const Case& c : cases) {
    UIFriendSimplelInfoPopup::Show("5@5", "Pal", nullptr);
    UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
    popup->Process_detail_pc_info_res(Detail("5@5", "Pal", c.relation));
    engine::Button* shown = c.request ? popup->_friendRequestButton.Get() : popup->_friendCancelButton.Get();
    engine::Button* hidden = c.request ? popup->_friendCancelButton.Get() : popup->_friendRequestButton.Get();
    EXPECT_TRUE(shown->sceneObject()->activeSelf()) << c.relation;
    EXPECT_FALSE(hidden->sceneObject()->activeSelf()) << c.relation;
    EXPECT_EQ(UiParts::CaptionOf(shown)->text(), c.caption);
    EXPECT_EQ(shown->interactable(), c.interactable) << c.relation;
    // Emptied so that the single popup expected below belongs to this case.
    ui.sectionPopups.clear();
    // Called directly, not through the button, so the action can be checked for relations 2 and 4
    // as well, where the button is not interactable.
    popup->OnClickFriendButton();
    ASSERT_EQ(ui.sectionPopups.size(), 1u);
    // The click only opens a question; the test confirms it before looking for the action request.
    ui.sectionPopups[0].onConfirm();
    const auto actions = connector.SentOf<KVNF::cs_friend_action_req>();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back()->action(), c.action) << c.relation;
    EXPECT_EQ(actions.back()->guid(), "5@5");
    // Closes this popup and lets a frame pass before the next case opens one, which is why the
    // pointer is fetched again in each pass.
    popup->Hide(false);
    frames.Step();
  }
}

TEST_F(FriendPopupsTest, AClosedLandCannotBeVisitedAndAFailedLookUpClosesThePopup) {
  UIFriendSimplelInfoPopup::Show("5@5", "Pal", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  KVNF::sc_detail_pc_info_res res = Detail("5@5", "Pal", 3);
  // Housing value 1 closes the land to this viewer, even though relation 3 makes them a friend.
  // The lock shows, and of the three icons the first two are on and the last is off.
  res.mutable_slot()->set_housing_open(1);
  popup->Process_detail_pc_info_res(res);
  EXPECT_TRUE(popup->_lockImage->activeSelf());
  const bool closedIcons[] = {true, true, false};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(popup->_housingIcons[i]->activeSelf(), closedIcons[i]) << i;
  popup->OnClickMoveHousing();
  // The text is matched up to the key, without the closing bracket, so further arguments of the
  // call do not matter.
  EXPECT_EQ(hud.Count("OpenTopMessage(W!Friend_err_msg_01"), 1);

  // A failed answer still carries the guid, which ties it to the user being shown. The popup stays
  // until the message is confirmed and is gone a frame later.
  KVNF::sc_detail_pc_info_res failed;
  failed.set_result(2);
  failed.set_guid("5@5");
  popup->Process_detail_pc_info_res(failed);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "not found");
  ui.boxes[0].onConfirm();
  frames.Step();
  EXPECT_EQ(UIFriendSimplelInfoPopup::GetDefault(), nullptr);
}

TEST_F(FriendPopupsTest, ASlotOpensOnceItsOnlineStateIsKnownOrAtOnceWithoutTheManager) {
  KVNF::LoginPCSlot slot = Found("x");
  slot.set_char_id(9);
  slot.set_lastaccesstime(100);
  // The guid is put together from the slot's char id and the number passed in: 9 and 44 give
  // "9@44". The slot's own guid "x" is not used.
  UIFriendSimplelInfoPopup::Show(slot, "Ranked", 44);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  ASSERT_EQ(connector.SentOf<KVNF::cs_char_online_status_info_req>().size(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_char_online_status_info_req>()[0]->guid(), "9@44");
  // The content waits for the online state, which reaches the popup through the manager's online
  // status callback.
  EXPECT_FALSE(popup->IsContentShown());
  KVNF::sc_char_online_status_info_res online;
  online.set_guid("9@44");
  online.set_online_status(1);
  manager->On_sc_char_online_status_info_res(AGENTTYPE::FIELD, 0, online);
  EXPECT_TRUE(popup->IsContentShown());
  EXPECT_FALSE(popup->IsOffLine());
  popup->Hide(false);
  frames.Step();

  // With no manager there is nobody to ask, so the content shows at once. The slot carries no
  // online status, and the user therefore counts as offline.
  manager.reset();
  UIFriendSimplelInfoPopup::Show(slot, "Ranked", 44);
  popup = UIFriendSimplelInfoPopup::GetDefault();
  EXPECT_TRUE(popup->IsContentShown());
  EXPECT_TRUE(popup->IsOffLine());
  EXPECT_EQ(popup->Guid(), "9@44");
}

TEST_F(FriendPopupsTest, TheLocalPlayersOwnInfoOffersNoFriendOrWhisper) {
  KVNF::PC self;
  self.set_id(1001);
  self.set_guid("1@1");
  self.set_name("Me");
  // The control actor has the same guid as the user shown below, which makes this the player's own
  // info.
  actors.CreateControlActor(self);
  actors.controlActorDisplayName = "Me";
  UIFriendSimplelInfoPopup::Show("1@1", "Me", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  KVNF::sc_detail_pc_info_res res = Detail("1@1", "Me", 0);
  res.mutable_slot()->mutable_extra()->set_online_status(1);
  // The same value 1 that locks the land for a friend leaves it open to its owner, so the lock is
  // hidden and the icons are the reverse of the closed ones.
  res.mutable_slot()->set_housing_open(1);
  popup->Process_detail_pc_info_res(res);
  EXPECT_FALSE(popup->_friendRequestButton->interactable());
  EXPECT_FALSE(popup->_whisperButton->interactable());
  EXPECT_FALSE(popup->_lockImage->activeSelf());
  const bool openIcons[] = {false, false, true};
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(popup->_housingIcons[i]->activeSelf(), openIcons[i]) << i;
  popup->OnClickMoveHousing();
  // The visit is sent as a friend action request with action 8.
  EXPECT_EQ(connector.SentOf<KVNF::cs_friend_action_req>().back()->action(), 8);
  popup->_backgroundButton->onClick.Invoke();
  frames.Step();
  EXPECT_EQ(UIFriendSimplelInfoPopup::GetDefault(), nullptr) << "a press beside the popup closes it";
}

TEST_F(FriendPopupsTest, TheWhisperButtonReadiesTheChatPanelAndClosesThePopup) {
  chat.chattingPanel = true;
  bool whispered = false;
  // The callback holds a reference to the local flag, so it may run only while this test is still
  // running.
  UIFriendSimplelInfoPopup::Show("5@5", "Pal", [&](bool isWhisper) { whispered = isWhisper; });
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  KVNF::sc_detail_pc_info_res res = Detail("5@5", "Pal", 3);
  // The whisper button is expected to be usable here for an online user who is not the player.
  res.mutable_slot()->mutable_extra()->set_online_status(1);
  popup->Process_detail_pc_info_res(res);
  ASSERT_TRUE(popup->_whisperButton->interactable());
  popup->_whisperButton->onClick.Invoke();
  EXPECT_TRUE(chat.Has("PrepareWhisper(Pal)"));
  EXPECT_TRUE(whispered);
  frames.Step();
  EXPECT_EQ(UIFriendSimplelInfoPopup::GetDefault(), nullptr);
}

TEST_F(FriendPopupsTest, ThePartyButtonInvitesAnOnlineUserOnlyWhereThePlayerMayInvite) {
  using State = UIFriendSimplelInfoPopup::PartyButtonState;
  struct Case {
    bool online, member, inParty, leads;
    State state;
  };
  // Inviting needs an online user outside the party and a player who is either in no party or
  // leads it. A player who is in a party without leading it gets the OffLine state even for an
  // online user. Membership comes first: an offline member still gives MyParty.
  const Case cases[] = {
      {true, false, false, false, State::PosibleParty}, {true, false, true, true, State::PosibleParty},
      {true, false, true, false, State::OffLine},       {true, true, true, false, State::MyParty},
      {false, false, false, false, State::OffLine},     {false, true, true, false, State::MyParty},
  };
  KVNF::PC self;
  self.set_id(1001);
  self.set_guid("1@1");
  actors.CreateControlActor(self);
  for (const Case& c : cases) {
    parties.partyMembers.clear();
    // 77 is the aid that Detail puts in the answer; membership is looked up by it and not by guid.
    if (c.member) parties.partyMembers.insert(77);
    parties.inParty = c.inParty;
    // 1001 is the local player's id, and 0 stands for a leader who is somebody else.
    parties.leaderId = c.leads ? 1001 : 0;
    UIFriendSimplelInfoPopup::Show("5@5", "Pal", nullptr);
    UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
    KVNF::sc_detail_pc_info_res res = Detail("5@5", "Pal", 3);
    res.mutable_slot()->mutable_extra()->set_online_status(c.online ? 1 : 0);
    popup->Process_detail_pc_info_res(res);
    EXPECT_EQ(popup->PartyState(), c.state) << c.online << c.member << c.inParty << c.leads;
    // The invitation button itself shows the state.
    EXPECT_EQ(parties.partyRequestStates[popup->_partyRequest.Get()], static_cast<int>(c.state));
    // Showing the popup may have recorded calls too; clearing them leaves just those of the click.
    parties.calls.clear();
    // Invoked on the event itself, so the OffLine cases also prove that the handler opens neither
    // popup.
    popup->_partyButton->onClick.Invoke();
    EXPECT_EQ(parties.Has("UIShowPartyInvitationPopup(Pal,5@5,77)"), c.state == State::PosibleParty);
    // A party member's button offers to follow, or to stop following.
    EXPECT_EQ(parties.Has("UIShowFollowSelectPopup(5@5)"), c.state == State::MyParty);
    EXPECT_EQ(popup->_partyButton->interactable(), c.state != State::OffLine);
    popup->Hide(false);
    frames.Step();
  }
}

// A slot worn in a sword (dyed) with a look hat, one servant, actor row 8.
KVNF::sc_detail_pc_info_res Dressed(const std::string& guid, int actorKey) {
  KVNF::sc_detail_pc_info_res res;
  res.set_context(1);
  res.set_guid(guid);
  res.set_nickname("Pal");
  KVNF::LoginPCSlot* slot = res.mutable_slot();
  *slot = Found(guid);
  slot->mutable_create_data()->set_actor_key(actorKey);
  // The worn item 700 stands in three lists of the slot: as a bare key, as an item with its
  // colour, and as a detail record. The look item 900 stands only in the appearance details, so a
  // test can tell the two sources apart.
  slot->mutable_data()->add_equipped_item(700);
  KVNF::Item* dyed = slot->mutable_data()->add_equipped_item_info();
  dyed->set_key(700);
  dyed->add_color(0x112233FF);
  slot->mutable_data()->set_enchant_lv(7);
  slot->mutable_data()->add_summons()->set_actor_key(55);
  slot->mutable_extra()->add_equipped_item_detail()->mutable_item()->set_key(700);
  slot->mutable_extra()->add_equipped_appearance_item_detail()->mutable_item()->set_key(900);
  return res;
}

TEST_F(FriendPopupsTest, EitherAnswerOfTheFollowPopupClosesThePopup) {
  KVNF::PC self;
  self.set_id(1001);
  self.set_guid("1@1");
  actors.CreateControlActor(self);
  parties.partyMembers.insert(77);
  parties.inParty = true;
  for (const bool answer : {true, false}) {
    UIFriendSimplelInfoPopup::Show("5@5", "Pal", nullptr);
    UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
    KVNF::sc_detail_pc_info_res res = Detail("5@5", "Pal", 3);
    res.mutable_slot()->mutable_extra()->set_online_status(1);
    popup->Process_detail_pc_info_res(res);
    ASSERT_EQ(popup->PartyState(), UIFriendSimplelInfoPopup::PartyButtonState::MyParty);
    // Cleared in each pass, so the check after the click proves that this click asked for a new
    // answer.
    parties.followAnswer = nullptr;
    popup->_partyButton->onClick.Invoke();
    ASSERT_TRUE(parties.followAnswer);
    frames.Step();
    EXPECT_EQ(UIFriendSimplelInfoPopup::GetDefault(), popup) << "open until the answer";
    // Both yes and no close the popup; it goes because an answer was given, not because of which
    // one.
    parties.followAnswer(answer);
    frames.Step();
    EXPECT_EQ(UIFriendSimplelInfoPopup::GetDefault(), nullptr) << answer;
  }
}

TEST_F(FriendPopupsTest, TheUserShowsInTheirEquipmentLookAndServants) {
  UIFriendSimplelInfoPopup::Show("g1", "", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  // Nine records exist before any data, so the equipment views have something to show from the
  // start.
  EXPECT_EQ(popup->NormalEquipItems().size(), 9u) << "blank records until an answer";
  popup->Process_detail_pc_info_res(Dressed("g1", 8));
  EXPECT_TRUE(popup->IsContentShown());
  // Row 0 holds the worn items and row 1 the look items, each filled from its own detail list.
  EXPECT_EQ(items_.userInfoEquipKeys[0], std::vector<int>{700});
  EXPECT_EQ(items_.userInfoEquipKeys[1], std::vector<int>{900});
  EXPECT_TRUE(popup->_modelView->HasModel());
  ASSERT_TRUE(popup->Servant(0).has_value());
  // The slot has one servant with actor key 55, so view 0 shows it and views 1 and 2 have nothing
  // to show.
  EXPECT_EQ(servants.servantItems[popup->_servantItems[0].Get()], 55);
  EXPECT_FALSE(popup->_servantItems[1]->activeSelf()) << "views past the servants hide";
  EXPECT_FALSE(popup->_servantItems[2]->activeSelf());
}

// The summary's detail button opens the user's detailed stats in place of
// the content, which comes back when the stats close.
TEST_F(FriendPopupsTest, TheDetailButtonShowsTheUsersStatsInPlaceOfTheContent) {
  UIFriendSimplelInfoPopup::Show("g1", "", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  UIActorInfoSummary* summary = popup->_actorInfoSummary.Get();
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(summary->acDetailStatButton->sceneObject()->activeSelf()) << "hidden until the answer";
  engine::SceneObject* stats = popup->_statusInfoPopup.Get();
  ASSERT_NE(stats, nullptr);
  EXPECT_FALSE(stats->activeSelf()) << "starts hidden";
  KVNF::sc_detail_pc_info_res res = Dressed("g1", 8);
  // Three detail stats go in, which is the 3 expected in the recorded call below.
  for (int id : {8, 46, 47}) res.mutable_slot()->mutable_data()->mutable_pcstat()->add_detail_stat()->set_string_id(id);
  popup->Process_detail_pc_info_res(res);
  EXPECT_EQ(hud.Count("SetActorStatusInfoPopupStats(3)"), 1);
  EXPECT_TRUE(summary->acDetailStatButton->sceneObject()->activeSelf());
  summary->acDetailStatButton->onClick.Invoke();
  EXPECT_TRUE(stats->activeSelf());
  EXPECT_FALSE(popup->IsContentShown()) << "the stats stand in for the content";
  // The stats are closed through the HUD service, and the popup must notice that to bring its
  // content back.
  hud.HideActorStatusInfoPopup(*stats);
  EXPECT_TRUE(popup->IsContentShown());
}

TEST_F(FriendPopupsTest, WithoutServantsTheFirstViewShowsEmptyAndAnUnknownActorHidesTheContent) {
  UIFriendSimplelInfoPopup::Show("g1", "", nullptr);
  UIFriendSimplelInfoPopup* popup = UIFriendSimplelInfoPopup::GetDefault();
  KVNF::sc_detail_pc_info_res res = Dressed("g1", 8);
  // With no servants the first view stays visible and is given key 0 as its empty state, unlike
  // the other views, which hide.
  res.mutable_slot()->mutable_data()->clear_summons();
  popup->Process_detail_pc_info_res(res);
  EXPECT_TRUE(popup->_servantItems[0]->activeSelf());
  EXPECT_EQ(servants.servantItems[popup->_servantItems[0].Get()], 0);
  popup->Hide(false);

  UIFriendSimplelInfoPopup::Show("g2", "", nullptr);
  popup = UIFriendSimplelInfoPopup::GetDefault();
  // Actor key 404 has no row in the actor table, so the answer is received but there is no content
  // to show.
  popup->Process_detail_pc_info_res(Dressed("g2", 404));
  EXPECT_FALSE(popup->IsContentShown());
}

}  // namespace
