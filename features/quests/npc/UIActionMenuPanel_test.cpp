/*
 * Checks the action menu panel and the NPC menu button against recording doubles and small JSON
 * row tables. The first fixture builds the panel straight on a scene object, which is enough for
 * its labels, presses and pool. The second opens it through the view manager, because only an
 * opened panel is found when the friend list grows. Buttons are addressed by their place in the
 * row, so the expected label lists also document the indexes used for the presses.
 */
#include "features/quests/npc/UIActionMenuPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/quests/npc/UIActionMenuButton.h"
#include "features/quests/npc/UIActionMenuContent.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingItems.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class ActionMenuPanel : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Show adds no buttons without a control actor or a party manager, so both are set up for each
    // test. Actor 700 must exist as well, or the NPC greeting would be skipped.
    faces.SpawnPlayer(5, "Hero");
    faces.actors.AddActor(700).info.gameActorDataKey = 5001;
    parties.hasPartyManager = true;
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("panel");
    UIActionMenuPanel::BuildTemplate(*object);
    panel = object->GetComponent<UIActionMenuPanel>();
  }
  void TearDown() override {
    // The friend list and the friend hook are static and outlive the fixture, so they are reset
    // here to keep one test's friends and handler out of the next.
    MirelPlayer::ClearHaveFriend();
    MirelPlayer::OnFriendAdded = nullptr;
    EngineTest::TearDown();
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& b : panel->Buttons()) out.push_back(b->Label());
    return out;
  }

  QuestsTestFaces faces;
  // Each double is declared before the scope that points to it. Members are destroyed in reverse
  // order, so the scope ends while its double still exists.
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingInputCamera camera;
  ScopedFace<InputCameraFace> cameraFace{&camera};
  // The smith row has two abilities but one value, and the second ability has no handler. That
  // covers both the short array and the unknown name.
  QuestRowTables rows{{.actors = R"([{"key": 5001, "stringKey": "smith", "type": "npc", "klass": "smith",
                                      "DialogueSound": "smith"}])",
                       .actionMenus = R"([{"key": 9, "type": "npc", "klass": "smith",
                                           "ability": ["call_colosseum_list", "call_unknown"],
                                           "abilityValue": ["1"], "abilityIcon": ["i1", "i2"],
                                           "abilityString": ["am_1", "am_2"]}])",
                       .strings = R"([{"key": "am_1", "text": "Arena"}, {"key": "am_2", "text": "Other"},
                                      {"key": "friendUI_friend_call", "text": "Add friend"},
                                      {"key": "menu_icon_party", "text": "Invite"},
                                      {"key": "btn_action06", "text": "Info"},
                                      {"key": "btn_action05", "text": "Whisper"},
                                      {"key": "btn_action02", "text": "Follow"},
                                      {"key": "btn_action02_2", "text": "Stop following"},
                                      {"key": "btn_action_housing_visit", "text": "Visit"}])"}};
  UIActionMenuPanel* panel = nullptr;
};

TEST_F(ActionMenuPanel, AnNpcGetsItsRowsServicesAndItsGreetingOnlyWhenNewlySelected) {
  const auto smith = GameActorData::Find(5001);
  panel->Show("npc-guid", "Smith", smith, 700);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Arena", "Other"}));
  EXPECT_EQ(panel->Buttons()[0]->IconPath(), "UI/Mirel2/RuntimeLoad/i1.png");
  EXPECT_EQ(faces.platform.Count("Play3dShot(event:/se3d/npc/smith/smith_hi"), 1);
  // The second Show makes the last and the current selection both 700, so the count of greetings
  // stays at 1 while the row is rebuilt.
  panel->Show("npc-guid", "Smith", smith, 700);
  EXPECT_EQ(faces.platform.Count("Play3dShot(event:/se3d/npc/smith/smith_hi"), 1) << "the same NPC again";
  panel->Buttons()[1]->_button->onClick.Invoke();  // no handler: nothing
  EXPECT_TRUE(faces.connector.SentOf<KVNF::cs_freefight_entry_list_req>().empty());
  panel->Buttons()[0]->_button->onClick.Invoke();
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_freefight_entry_list_req>().size(), 1u);
  // The cursor is hidden after Invoke whatever it returns, so the press on the unknown ability
  // counts too.
  EXPECT_EQ(camera.Count("HideSelectCursor"), 2);  // after each press
}

TEST_F(ActionMenuPanel, APlayerGetsTheInviteWhileAllowedAndTheFriendRequestKeepsThePanelOpen) {
  parties.availableInviteParty = true;
  // The null actor data is what makes the panel treat the target as a player.
  panel->Show("pc-2", "Peer", nullptr, 800);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Invite", "Info", "Whisper", "Add friend"}));
  // Index 3 is the friend button only while the invite is shown; without the invite it moves to
  // index 2.
  panel->Buttons()[3]->_button->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_friend_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  // 1 is the request action on the wire, not the ActionType value of the button.
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->guid(), "pc-2");
  EXPECT_EQ(sent[0]->nickname(), "Peer");
  parties.availableInviteParty = false;
  // Refresh takes the guid, name and id stored by Show, but asks again whether inviting is
  // allowed, so only the invite disappears.
  panel->Refresh();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Info", "Whisper", "Add friend"}));
}

// A friend is offered the visit in place of the request. A panel that is
// not the last opened view keeps its buttons when the friend list grows.
TEST_F(ActionMenuPanel, AFriendIsOfferedTheVisitOnceTheFriendListGrows) {
  panel->Show("pc-2", "Peer", nullptr, 800);
  EXPECT_EQ(Labels().back(), "Add friend");
  // The panel was built directly and never opened as a view, so the lookup of the last opened
  // panel does not find it and the row stays as it was.
  MirelPlayer::AddHaveFriend("pc-2");
  EXPECT_EQ(Labels().back(), "Add friend") << "not opened: not refreshed";
  // An explicit rebuild reads the friend list again and swaps the last button.
  panel->Refresh();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Info", "Whisper", "Visit"}));
  panel->Buttons()[2]->_button->onClick.Invoke();
  const auto sent = faces.connector.SentOf<KVNF::cs_friend_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 8);
  EXPECT_EQ(sent[0]->guid(), "pc-2");
}

// Both in the party: follow the member, or stop following the one followed.
TEST_F(ActionMenuPanel, APartyMemberIsFollowedOrNoLonger) {
  const std::int64_t me = faces.actors.ControlActorId();
  KVNF::PartyMember mine;
  mine.set_id(me);
  // The target's guid and the player's id are entered separately because FollowType requires both
  // to be in the party.
  parties.partyGuids.insert("pc-2");
  parties.partyMembers.insert(me);
  // The double keeps a pointer to this record, so the loop below can change the follow target
  // without storing it again.
  parties.storedMembers[me] = &mine;
  KVNF::PartyMember peer;
  peer.set_id(800);
  peer.set_guid("pc-2");
  // The record is copied into the list, so its id and guid have to be set before this line.
  parties.membersWithoutMe.push_back(peer);
  struct Case {
    std::int64_t following;
    const char* label;
  };
  // Following 0 matches no member and offers to follow; following 800 matches the peer's id and
  // offers to stop.
  for (const Case& c : {Case{0, "Follow"}, Case{800, "Stop following"}}) {
    mine.set_follow_target_id(c.following);
    panel->Show("pc-2", "Peer", nullptr, 800);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Info", "Whisper", c.label, "Add friend"}));
  }
  // The row now reads Stop following at index 2. Both variants of the button open the same popup,
  // which is given the guid.
  panel->Buttons()[2]->_button->onClick.Invoke();
  EXPECT_TRUE(parties.Has("UIShowFollowSelectPopup(pc-2)"));
  parties.partyMembers.clear();  // the player left: no follow button
  panel->Show("pc-2", "Peer", nullptr, 800);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Info", "Whisper", "Add friend"}));
}

// What each player button asks of its subsystem.
TEST_F(ActionMenuPanel, ThePlayerButtonsReachTheirSubsystems) {
  parties.availableInviteParty = true;
  struct Case {
    int index;
    RecordingDouble* target;
    const char* call;
  };
  const Case cases[] = {
      {0, &parties, "UIShowPartyInvitationPopup(Peer,pc-2,800)"},
      {1, &chat, "ShowUserInfoPopup(pc-2,Peer)"},
      {2, &chat, "PrepareWhisper(Peer)"},
  };
  for (const Case& c : cases) {
    // A press closes the panel, so the row is shown afresh for each case.
    panel->Show("pc-2", "Peer", nullptr, 800);
    // The count is taken just before the press, so the check below proves that this press cleared
    // the target exactly once.
    const int cleared = faces.pvp.Count("ClearPKTarget");
    panel->Buttons()[static_cast<std::size_t>(c.index)]->_button->onClick.Invoke();
    EXPECT_TRUE(c.target->Has(c.call)) << c.call;
    EXPECT_EQ(faces.pvp.Count("ClearPKTarget"), cleared + 1) << c.call;
  }
}

// An NPC menu button with an item cost follows the player's stock of the
// item while it is enabled, and refuses a press the player cannot pay for.
TEST_F(ActionMenuPanel, AMenuButtonsCostFollowsTheStockWhileItIsEnabled) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("button");
  UIActionMenuContent* button = UIActionMenuContent::Build(*object);
  // Clear comes first because it would wipe a listener, key and cost set before it.
  button->Clear();
  int pressed = 0;
  button->SetListener([&] { ++pressed; });
  faces.items.itemCounts[300] = 2;
  button->SetUseItem(300, 5);
  EXPECT_EQ(button->_richTextLabelUseItemCount->text(), "2 / 5");
  // Index 1 is the colour for a short stock, expected here since 2 is less than 5.
  const engine::Color warning = button->_elementSaveColorUseItemCount->colors[1];
  EXPECT_EQ(button->_richTextLabelUseItemCount->color(), warning);
  // OnClick is called directly, so this covers the payment check and not the button's own wiring.
  // The listener must stay uncalled when the message opens.
  button->OnClick();
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(faces.hud.Has("OpenTopMessageByKey(systemMsg_notenought_money)"));
  // Changing the double's stock raises no event by itself, so the label keeps the old count until
  // item 300 is announced.
  faces.items.itemCounts[300] = 7;
  faces.items.RaiseUpdateResourceItems(301, 1);  // another item: no change
  EXPECT_EQ(button->_richTextLabelUseItemCount->text(), "2 / 5");
  // The new text comes from the stock set above; the 7 passed with the event is not used by the
  // button.
  faces.items.RaiseUpdateResourceItems(300, 7);
  EXPECT_EQ(button->_richTextLabelUseItemCount->text(), "7 / 5");
  EXPECT_EQ(button->_richTextLabelUseItemCount->color(), button->_elementSaveColorUseItemCount->colors[0]);
  button->OnClick();
  EXPECT_EQ(pressed, 1);
  // Disabling the object must remove the stock registration, and enabling it must add exactly one
  // again, because the item key is still set.
  object->SetActive(false);
  EXPECT_TRUE(faces.items.resourceItemEvents.empty());
  object->SetActive(true);
  EXPECT_EQ(faces.items.resourceItemEvents.size(), 1u);
  engine::SceneObject::Destroy(object);
}


// The panel opened through the view manager: the last opened one is rebuilt
// when a friend is added, a closed one is not.
class OpenedActionMenuPanel : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The template is added under the panel's own path and builder name, so opening the view runs
    // the same BuildTemplate as the other fixture does by hand.
    AddTemplate(std::string(UIActionMenuPanel::kTemplatePath) + ".template", UIActionMenuPanel::kBuilder,
                UIActionMenuPanel::BuildTemplate);
    Core::UI::Manager::Register<UIActionMenuPanel>();
    Pack();
    faces.SpawnPlayer(5, "Hero");
    faces.parties.hasPartyManager = true;
  }
  void TearDown() override {
    MirelPlayer::ClearHaveFriend();
    MirelPlayer::OnFriendAdded = nullptr;
    WidgetsTestBed::TearDown();
  }
  // ShowPlayer adds the friend button last, so the last label tells request from visit. The row
  // must not be empty, as back() on an empty vector is undefined.
  static std::string LastLabel(const UIActionMenuPanel& view) { return view.Buttons().back()->Label(); }

  QuestsTestFaces faces;
  QuestRowTables rows{{.strings = R"([{"key": "friendUI_friend_call", "text": "Add friend"},
                                      {"key": "btn_action06", "text": "Info"},
                                      {"key": "btn_action05", "text": "Whisper"},
                                      {"key": "btn_action_housing_visit", "text": "Visit"}])"}};
};

TEST_F(OpenedActionMenuPanel, OnlyTheLastOpenedPanelIsRefreshedWhenAFriendIsAdded) {
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  ASSERT_NE(UIActionMenuPanel::Information(), nullptr);
  UIActionMenuPanel* view = UIActionMenuPanel::OpenAndGet();
  ASSERT_NE(view, nullptr);
  frames.Step();
  view->Show("pc-2", "Peer", nullptr, 800);
  EXPECT_EQ(LastLabel(*view), "Add friend");
  // No Refresh is called here: the label can change only through the friend hook finding this
  // opened panel.
  MirelPlayer::AddHaveFriend("pc-2");
  EXPECT_EQ(LastLabel(*view), "Visit");

  // A second guid is needed because pc-2 is already a friend and would show the visit from the
  // start.
  view->Show("pc-3", "Other", nullptr, 801);
  engine::Ref<UIActionMenuPanel> closed(view);
  UIActionMenuPanel::CloseAll(true);
  frames.Step();
  MirelPlayer::AddHaveFriend("pc-3");
  // Closing may destroy the panel, in which case there is nothing left to compare. If it still
  // exists, it must have kept its old row.
  if (UIActionMenuPanel* still = closed.Get()) EXPECT_EQ(LastLabel(*still), "Add friend");
}

// The panel makes its buttons ahead on its first showing and takes them
// from that pool; a refresh gives the buttons back and takes them again, so
// no button is made twice for the same row of buttons.
TEST_F(ActionMenuPanel, ButtonsComeFromAPoolMadeAheadOnTheFirstShowing) {
  // Counts the layer's children whether active or hidden, so pooled buttons are included.
  auto made = [this] {
    return static_cast<int>(panel->_actionMenuLayer->transform()->childCount());
  };
  EXPECT_EQ(made(), 0);
  panel->Show("pc-2", "Peer", nullptr, 800);
  const int first = made();
  // The row itself needs only three buttons here; the rest of the children are spares.
  EXPECT_GE(first, 10) << "the pool is made ahead";
  // Spare buttons must be hidden, so the number of active children has to equal the length of the
  // row.
  int active = 0;
  for (int i = 0; i < first; ++i)
    active += panel->_actionMenuLayer->transform()->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, static_cast<int>(panel->Buttons().size()));
  // The rebuild returns three buttons and takes three, so the number of children must not grow.
  panel->Refresh();
  EXPECT_EQ(made(), first) << "the buttons are taken again from the pool";
}

}  // namespace
