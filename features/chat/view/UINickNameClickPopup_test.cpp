/*
 * Runs the name menu against recording services and checks what it shows, which calls it makes and
 * when it closes. Some tests open it through a real chat line's sender click, which also covers
 * the line's highlight; others call Show directly to choose the id and guid. The handlers are
 * called directly rather than through button clicks, while outside presses go through simulated
 * input and so exercise Update.
 */
#include "features/chat/view/UINickNameClickPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/chat/view/UIChattingItem.h"
#include "net/connector/records/player_reports.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr std::int64_t kUINickNameClickPopupTestMe = 7001;
constexpr std::int64_t kUINickNameClickPopupTestPeer = 7002;

class NickNameMenuTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The path constant has no extension, so it is added here. The template must be packed before
    // CreateOrGetDefault can build the popup from it.
    AddTemplate(std::string(UINickNameClickPopup::kTemplatePath) + ".template", "UINickNameClickPopup",
                [](engine::SceneObject& root) { UINickNameClickPopup::BuildTemplate(root); });
    Pack();
    actors.controlActorId = kUINickNameClickPopupTestMe;
    // The index expression is there for its effect: it creates a default entry for the local
    // player's actor.
    actors.spawned[kUINickNameClickPopupTestMe];
    line = UIChattingItem::Build("line", *canvas->sceneObject());
    popup = UINickNameClickPopup::CreateOrGetDefault();
    frames.Step();
  }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingActors actors;
  // The menu reaches its services through static Get calls, so these scoped faces are what makes
  // it talk to the recorders.
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingGuildsParties parties;
  ScopedFace<GuildsPartiesFace> partiesFace{&parties};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  UIChattingItem* line = nullptr;
  UINickNameClickPopup* popup = nullptr;
};

TEST_F(NickNameMenuTest, ALineClickMarksTheLineAndTheMenuShowsTheNameWithoutBrackets) {
  ASSERT_NE(popup, nullptr);
  ChattingMsgStruct m;
  m.chatType = 1;
  m.chatCategoryType = ChatCategoryType::COMMON;
  m.sender_id = kUINickNameClickPopupTestPeer;
  // The brackets are part of the sender name here, so the two "Peer" checks below prove that both
  // the stored name and the label lost them.
  m.sender_name = "[Peer]";
  m.message = "hi";
  line->SetData(m);
  line->OnClickSender();
  // Half opacity is the highlight; closing the menu brings it back to 0, as checked at the end.
  EXPECT_FLOAT_EQ(line->chatBtnBack->color().a, 0.5f);
  EXPECT_TRUE(popup->IsShow());
  EXPECT_EQ(popup->cur_nick, "Peer");
  EXPECT_EQ(popup->nickNameText->text(), "Peer");
  EXPECT_FALSE(popup->invitePartyBtn->interactable()) << "no party manager";
  popup->OnClickWhisper();  // no full chat panel: the menu only closes
  EXPECT_FALSE(chat.Has("PrepareWhisper(Peer)"));
  EXPECT_FALSE(popup->IsShow());
  EXPECT_FLOAT_EQ(line->chatBtnBack->color().a, 0.0f);
}

// A touch beside the menu closes it and clears the line's mark, as a mouse
// press does; one on the menu leaves it.
TEST_F(NickNameMenuTest, ATouchOrAMousePressBesideTheMenuClosesItAndOneOnItDoesNot) {
  ChattingMsgStruct m;
  m.chatType = 1;
  m.chatCategoryType = ChatCategoryType::COMMON;
  m.sender_id = kUINickNameClickPopupTestPeer;
  m.sender_name = "Peer";
  m.message = "hi";
  line->SetData(m);
  // Both rounds use the same line and menu, so the first has to leave the menu closed and the
  // highlight cleared for the second to start from.
  for (const bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "touch");
    input.SetUseMouse(mouse);
    line->OnClickSender();
    ASSERT_TRUE(popup->IsShow());
    // The name label lies within the window, so its centre is a point on the menu.
    const engine::Vector2 on = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(popup->nickNameText->sceneObject()));
    input.Tap(on);
    EXPECT_TRUE(popup->IsShow()) << "a press on the menu";
    // The window is 220 units wide, and a shift of 3000 to the right lands well beside it.
    input.Tap({on.x + 3000.0f, on.y});
    EXPECT_FALSE(popup->IsShow()) << "a press beside it";
    EXPECT_FLOAT_EQ(line->chatBtnBack->color().a, 0.0f);
  }
}

TEST_F(NickNameMenuTest, OnesOwnNameOpensNothingAndClearsTheMark) {
  // Set by hand because Show is called directly here, not by a sender click. Without it the alpha
  // might be 0 from the start and the last check would prove nothing.
  line->SetAlpha(0.5f);
  popup->Show(0, 0, 0, "Hero", kUINickNameClickPopupTestMe, "", line);
  EXPECT_FALSE(popup->IsShow());
  EXPECT_FLOAT_EQ(line->chatBtnBack->color().a, 0.0f);
}

TEST_F(NickNameMenuTest, OnlyTheAnswerToTheMenusOwnInvitationQuestionIsTaken) {
  popup->Show(0, 0, 0, "Peer", kUINickNameClickPopupTestPeer, "", nullptr);
  // The menu is open but no lookup is pending, so even a well-formed guid is ignored.
  popup->ShowPartyInvitationPopup("1002@acc");  // nothing was asked
  EXPECT_EQ(parties.Count("UIShowPartyInvitationPopup"), 0);
  popup->OnClickInviteParty();
  const auto asked = connector.SentOf<KVNF::cs_detail_pc_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->nickname(), "Peer");
  // The context constant is local to the menu's source file, so its value is repeated here and has
  // to change with it.
  EXPECT_EQ(asked[0]->context(), 2);
  popup->ShowPartyInvitationPopup("");  // abnormal: the menu stays
  EXPECT_TRUE(popup->IsShow());
  // The lookup for Peer is still pending at this point, because the empty guid did not end it.
  // Showing the menu for id 7003 does end it, so the next guid is ignored and the count stays 0.
  popup->Show(0, 0, 0, "Other", kUINickNameClickPopupTestPeer + 1, "", nullptr);  // another player's menu
  popup->ShowPartyInvitationPopup("1002@acc");
  EXPECT_EQ(parties.Count("UIShowPartyInvitationPopup"), 0);
  popup->OnClickInviteParty();
  popup->ShowPartyInvitationPopup("1003@acc");
  // The invitation combines the second player's stored name and id with the guid from the answer.
  EXPECT_TRUE(parties.Has("UIShowPartyInvitationPopup(Other,1003@acc,7003)"));
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(NickNameMenuTest, TheInfoAndWhisperButtonsReachTheirScreens) {
  // The first test leaves this unset and sees no whisper; with a panel present but not shown, the
  // menu has to show it first.
  chat.chattingPanel = true;
  popup->Show(0, 0, 0, "Peer", kUINickNameClickPopupTestPeer, "", nullptr);
  popup->OnClickWhisper();
  EXPECT_TRUE(chat.Has("ShowChattingPanel()"));
  EXPECT_TRUE(chat.Has("PrepareWhisper(Peer)"));
  // Needed again because the whisper closed the menu and wiped the stored name.
  popup->Show(0, 0, 0, "Peer", kUINickNameClickPopupTestPeer, "", nullptr);
  popup->OnClickInfo();
  // Show was given an empty guid, so the recorded call has nothing before the comma.
  EXPECT_TRUE(chat.Has("ShowUserInfoPopup(,Peer)"));
  EXPECT_FALSE(popup->IsShow());
}

}  // namespace
