/*
 * Runs a real chat line on a test canvas with in-memory templates and checks the texts that end up
 * under its container. The fixture registers the builders, packs the templates and builds one
 * line; each test then fills it or calls LineText directly. Loads finish over frames, so the tests
 * step the frames before they look at pieces.
 */
#include "features/chat/view/UIChattingItem.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/ChatType.h"

namespace {

constexpr std::int64_t kUIChattingItemTestMe = 7001;
constexpr std::int64_t kUIChattingItemTestPeer = 7002;

class ChatLineTest : public widgets_test::WidgetsTestBed {
 protected:
  // The order matters: the templates' callbacks look up builders by name, so these are registered
  // first, and the templates have to be added before Pack. The player id is set to 7001 so that
  // lines from 7002 count as someone else's.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    UIChattingItem::RegisterPieceTemplates();
    for (const char* address : {UIChattingItem::kTextAddress, UIChattingItem::kUnderbarAddress,
                                UIChattingItem::kEventTriggerAddress}) {
      AddPiece(address);
    }
    Pack();
    MirelPlayer::instanceId = kUIChattingItemTestMe;
    line = UIChattingItem::Build("line", *canvas->sceneObject());
    frames.Step();
  }
  void TearDown() override {
    // The id is static and would otherwise carry over into the next test.
    MirelPlayer::instanceId = -1;
    WidgetsTestBed::TearDown();
  }
  void AddPiece(const char* address) {
    const std::string builder = std::string(address) == UIChattingItem::kTextAddress       ? "UICIText"
                                : std::string(address) == UIChattingItem::kUnderbarAddress ? "UICITextUnderbar"
                                                                                           : "UICIEventTrigger";
    AddTemplate(address, builder, [builder](engine::SceneObject& root) {
      engine::TemplateRegistry::Find(builder)(root, engine::TemplateParams{});
    });
  }
  // With no target and a sender named "Peer", a line of the default type is headed "[Peer] ";
  // tests change the fields they care about.
  static ChattingMsgStruct Line(const std::string& text, int type = static_cast<int>(ChatType::COMMON)) {
    ChattingMsgStruct m;
    m.chatType = type;
    m.chatCategoryType = ChatCategoryType::COMMON;
    m.sender_id = kUIChattingItemTestPeer;
    m.sender_name = "Peer";
    m.message = text;
    return m;
  }
  // The texts of the pieces under the line's container, in sibling order.
  std::vector<std::string> Pieces() const {
    std::vector<std::string> out;
    engine::Transform* context = line->acContext->transform();
    for (int i = 0; i < context->childCount(); ++i) {
      engine::SceneObject* piece = context->GetChild(i)->sceneObject();
      if (engine::Text* text = piece->GetComponent<engine::Text>()) out.push_back(text->text());
    }
    return out;
  }

  // Declared before the face that holds its address, so it is built earlier and destroyed later.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  UIChattingItem* line = nullptr;
};

// A system line has no header, so the first piece is plain "see ". The item tag leaves no object,
// yet the empty text after it still makes a piece, hence the closing "".
TEST_F(ChatLineTest, ASystemLineShowsAUserTagAsALinkWithItsUnderlineAndClickArea) {
  line->SetData(Line("see <user key=\"k7\" value=\"Bob\"/> now<item key=\"1\" value=\"2\"/>",
                     static_cast<int>(ChatType::SYSTEM)));
  // The underline and click area are requested only after the link has arrived, so the steps must
  // cover two loads in a row.
  frames.Step(12);
  EXPECT_EQ(Pieces(), (std::vector<std::string>{"see ", "Bob", " now", ""}));
  engine::Transform* link = line->acContext->transform()->GetChild(1);
  ASSERT_EQ(link->childCount(), 2);
  EXPECT_EQ(link->GetChild(0)->sceneObject()->GetComponent<engine::Text>()->text(), "______");
  EXPECT_EQ(line->remainAsyncLoad(), 0);
}

// The same tag in a common line stays inside one single piece, with rich text off, so the label
// doesn't interpret it either.
TEST_F(ChatLineTest, APlayersLineShowsTheTagsItTypedAsPlainText) {
  line->SetData(Line("see <user key=\"k7\" value=\"Bob\"/> now"));
  frames.Step(12);
  const std::string nbsp = UIChattingItem::kNoBreakSpace;
  EXPECT_EQ(Pieces(), std::vector<std::string>{"[Peer]" + nbsp + "see <user key=\"k7\" value=\"Bob\"/> now"});
  EXPECT_FALSE(line->acContext->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Text>()->supportRichText());
  EXPECT_EQ(line->senderNickName, "Peer");
  EXPECT_EQ(line->senderId, kUIChattingItemTestPeer);
}

TEST_F(ChatLineTest, WrittenLineBreaksShowAsLineBreaks) {
  // In the source "\\n" is a backslash and an n, as a player would type them. The last backslash
  // has no n after it and must survive.
  line->SetData(Line("one\\ntwo\\n\\nthree\\"));
  frames.Step(12);
  const std::string nbsp = UIChattingItem::kNoBreakSpace;
  EXPECT_EQ(Pieces(), std::vector<std::string>{"[Peer]" + nbsp + "one\ntwo\n\nthree\\"});
}

TEST_F(ChatLineTest, WhispersAreHeadedByDirectionAndOneToAnAbsentPlayerHasNoSender) {
  const std::string nbsp = UIChattingItem::kNoBreakSpace;
  ChattingMsgStruct received = Line("hi");
  received.target_id = kUIChattingItemTestMe;
  EXPECT_EQ(UIChattingItem::LineText(received), "From." + nbsp + "[Peer]" + nbsp + "hi");
  ChattingMsgStruct sent = received;
  sent.sender_id = kUIChattingItemTestMe;
  sent.target_name = "Bob";
  EXPECT_EQ(UIChattingItem::LineText(sent), "To." + nbsp + "[Bob]" + nbsp + "hi");
  // Status 2 replaces header and message alike; the "W!" in the expected text comes from the
  // string fake, followed by the key.
  sent.target_status = 2;
  line->SetData(sent);
  frames.Step(12);
  EXPECT_EQ(Pieces(), std::vector<std::string>{"W!systemMsg_chasearch_offline"});
  EXPECT_EQ(line->senderId, 0);
  EXPECT_EQ(line->senderNickName, "");
}

// Covers three cases: a reset before any piece arrives, two fills with no frame between them,
// where only the later may show, and an empty message that clears a filled line.
TEST_F(ChatLineTest, ALineResetWhileItsPiecesLoadStaysEmptyAndARefillShowsOnlyTheNewText) {
  line->SetData(Line("first"));
  line->Reset();
  frames.Step(12);
  EXPECT_TRUE(Pieces().empty());
  line->SetData(Line("second"));
  line->SetData(Line("third"));
  frames.Step(12);
  EXPECT_EQ(Pieces().size(), 1u);
  EXPECT_NE(Pieces()[0].find("third"), std::string::npos);
  line->SetData(ChattingMsgStruct{});
  frames.Step(12);
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(ChatLineTest, TheBackAlphaMarksTheLine) {
  line->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(line->chatBtnBack->color().a, 0.5f);
  line->SetAlpha(0.0f);
  EXPECT_FLOAT_EQ(line->chatBtnBack->color().a, 0.0f);
}

}  // namespace
