/*
 * Feeds hand-built chat messages to one panel line and checks the texts, visible parts and
 * alignment that result. The fixture makes the piece templates available, builds the line on the
 * test canvas and sets the local player's id; each line test then calls SetData and reads the
 * pieces back through Texts. Two tests call SetData several times on the same line, so they also
 * prove that nothing of the previous message stays behind. Expected captions such as
 * W!chat_ui_cat_world are string keys with a prefix, not translated text.
 */
#include "features/chat/view/UIMainChattingItem.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/view/ChattingMarkup.h"
#include "features/chat/view/UIMainChattingDateItem.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/ChatType.h"
#include "util/MirelUtil.h"

namespace {

constexpr std::int64_t kUIMainChattingItemTestMe = 7001;
constexpr std::int64_t kUIMainChattingItemTestPeer = 7002;

class PanelLineTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    UIMainChattingItem::RegisterPieceTemplates();
    // Each lambda looks its builder up by name when the template is built and calls the result at
    // once, so RegisterPieceTemplates must have run by then.
    for (const char* builder : {"UIMainChattingItemText", "UISUbChattingItemText"}) {
      AddTemplate(std::string("GUI/Templates/Chatting/Component/") + builder + ".template", builder,
                  [builder = std::string(builder)](engine::SceneObject& root) {
                    engine::TemplateRegistry::Find(builder)(root, engine::TemplateParams{});
                  });
    }
    Pack();
    // The id is static and would outlive this test, which is why TearDown puts -1 back.
    MirelPlayer::instanceId = kUIMainChattingItemTestMe;
    line = UIMainChattingItem::Build("line", *canvas->sceneObject());
    frames.Step();
  }
  void TearDown() override {
    MirelPlayer::instanceId = -1;
    WidgetsTestBed::TearDown();
  }
  // The default is a world-channel message from the peer. Time stamp and whisper target stay at
  // their defaults, so a test that needs them sets them on the returned copy.
  static ChattingMsgStruct Line(const std::string& text, std::int64_t sender = kUIMainChattingItemTestPeer) {
    ChattingMsgStruct m;
    m.chatType = static_cast<int>(ChatType::COMMON);
    m.chatCategoryType = ChatCategoryType::WORLD;
    m.sender_id = sender;
    m.sender_name = sender == kUIMainChattingItemTestMe ? "Hero" : "Peer";
    m.message = text;
    return m;
  }
  // Looks at direct children only, in sibling order. A child without a Text is skipped, but one
  // with an empty text still adds an entry, so the comparisons also catch surplus empty pieces.
  static std::vector<std::string> Texts(engine::SceneObject* container) {
    std::vector<std::string> out;
    for (int i = 0; i < container->transform()->childCount(); ++i) {
      if (auto* t = container->transform()->GetChild(i)->sceneObject()->GetComponent<engine::Text>()) {
        out.push_back(t->text());
      }
    }
    return out;
  }

  RecordingStrings strings;
  // Members are destroyed in reverse order, so the scoped face goes before the recorder it points
  // to. Keep this order.
  ScopedFace<StringsFace> stringsFace{&strings};
  UIMainChattingItem* line = nullptr;
};

TEST_F(PanelLineTest, OthersLinesSitLeftWithNameChannelAndTimeAndOnesOwnSitRight) {
  ChattingMsgStruct theirs = Line("good day");
  theirs.timeStamp = 1766800000;
  line->SetData(theirs, false, false);
  frames.Step(12);
  const std::string nbsp = ChattingMarkup::kNoBreakSpace;
  // The space typed in the message comes out as a no-break space, so a comparison with a plain
  // "good day" would fail.
  EXPECT_EQ(Texts(line->context.Get()), std::vector<std::string>{"good" + nbsp + "day"});
  EXPECT_EQ(line->senderText->text(), "Peer");
  EXPECT_EQ(line->senderTypeText->text(), "[W!chat_ui_cat_world]");
  EXPECT_TRUE(line->timeStampContext->activeSelf());
  EXPECT_EQ(Texts(line->timeStampContext.Get()),
            std::vector<std::string>{MirelUtil::ConvertUnixTimestampToLocalDate(1766800000, "HH:mm")});
  EXPECT_EQ(line->verticalLayoutGroup->childAlignment(), engine::TextAnchor::LowerLeft);

  // The same line now takes a message of the local player: the text moves to myContext, and the
  // container filled by the first message has to end up both empty and inactive.
  line->SetData(Line("mine", kUIMainChattingItemTestMe), true, false);
  frames.Step(12);
  EXPECT_EQ(Texts(line->myContext.Get()), std::vector<std::string>{"mine"});
  EXPECT_TRUE(Texts(line->context.Get()).empty());
  EXPECT_FALSE(line->context->activeSelf());
  EXPECT_EQ(line->verticalLayoutGroup->childAlignment(), engine::TextAnchor::LowerRight);
  EXPECT_FALSE(line->timeStampContext->activeSelf()) << "a line without a time stamp shows no time";
}

TEST_F(PanelLineTest, ASystemLineHidesTheNameRowAndItsLinksAndItemsButShowsOtherTags) {
  ChattingMsgStruct system = Line("a <user key=\"k\" value=\"v\"/>b<item key=\"1\" value=\"2\"/><x key=\"k\" value=\"v\"/>");
  system.chatType = static_cast<int>(ChatType::SYSTEM);
  system.timeStamp = 1766800000;
  line->SetData(system, false, true);
  frames.Step(12);
  const std::string nbsp = ChattingMarkup::kNoBreakSpace;
  // The message holds three tags with plain text around them: "a ", user, "b", item, "", x, "".
  // The user and item tags add no piece, while the unknown x tag appears as written, which leaves
  // five entries, two of them empty.
  EXPECT_EQ(Texts(line->context.Get()), (std::vector<std::string>{"a" + nbsp, "b", "", "<x key=\"k\" value=\"v\"/>", ""}));
  EXPECT_FALSE(line->sender->activeSelf());
  // The time is hidden even though this message carries a time stamp.
  EXPECT_FALSE(line->timeStampContext->activeSelf());
}

TEST_F(PanelLineTest, WhispersNameTheirDirectionAndOneToAnAbsentPlayerHasNoName) {
  ChattingMsgStruct sent = Line("hi", kUIMainChattingItemTestMe);
  sent.target_id = kUIMainChattingItemTestPeer;
  sent.target_name = "Bob";
  line->SetData(sent, true, false);
  const std::string nbsp = ChattingMarkup::kNoBreakSpace;
  // The name row can be read straight after SetData; the text pieces further down are read only
  // after frames have been stepped.
  EXPECT_EQ(line->senderText->text(), "To." + nbsp + "Bob");
  ChattingMsgStruct received = Line("hi");
  // With the local player as target, the name shown is the sender's, so no target_name is needed
  // here.
  received.target_id = kUIMainChattingItemTestMe;
  line->SetData(received, false, false);
  EXPECT_EQ(line->senderText->text(), "From." + nbsp + "Peer");
  EXPECT_EQ(line->senderId, kUIMainChattingItemTestPeer);
  // The same whisper with this status loses its name, its "hi" is replaced by the offline notice,
  // and senderId drops from the peer's id, left by the call before, to 0.
  sent.target_status = 2;
  line->SetData(sent, true, false);
  frames.Step(12);
  EXPECT_EQ(line->senderText->text(), "");
  EXPECT_EQ(Texts(line->myContext.Get()), std::vector<std::string>{"W!systemMsg_chasearch_offline"});
  EXPECT_EQ(line->senderId, 0);
}

TEST_F(PanelLineTest, TheDateSeparatorShowsTheLocalDate) {
  UIMainChattingDateItem* date = UIMainChattingDateItem::Build("date", *canvas->sceneObject());
  date->SetData(1766800000);
  // The expected text comes from the same converter, so the test does not depend on the time zone
  // of the machine.
  EXPECT_EQ(date->dateText->text(), MirelUtil::ConvertUnixTimestampToLocalDate(1766800000, "d"));
  date->Reset();
  EXPECT_EQ(date->dateText->text(), "");
}

}  // namespace
