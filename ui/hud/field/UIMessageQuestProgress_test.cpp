/*
 * Drives the message line from the node or the field HUD through to the text, width and time on
 * show. Time is stepped by hand: a frame hook copies the engine's real time into the shared clock
 * that the view reads, so the durations measured here are exact to about a frame. Messages are
 * added first and checked after a step, because the view takes them up in its own update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/Manager.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/QuestProgressMessageAdd.h"
#include "ui/hud/field/UIMessageQuestProgress.h"

namespace {

using Shortcut::Message::QuestProgressMessageAdd;

// The quest progress line, opened and fed through its node on the manual
// clock; the shared real-time clock follows the engine's each frame.
class QuestProgressMessageTest : public ui_test::UITestBed {
 protected:
  // The hook runs in PreUpdate so that the shared clock already holds the new time when the view
  // updates in that frame. The template is added before Pack and under the view's own path, which
  // is where opening the view looks for it.
  void SetUp() override {
    UITestBed::SetUp();
    clockHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate, [] {
      MirelClock::SetRealtimeSinceStartup(static_cast<float>(engine::Time::realtimeSinceStartup()));
    });
    AddTemplate(std::string(UIMessageQuestProgress::kTemplatePath) + ".template", "UIMessageQuestProgress",
                UIMessageQuestProgress::BuildTemplate);
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    strings.texts = {{"quest_done", "Quest done"}, {"mission_done", "Mission done"}};
    // The shared clock starts past the first message's time, as it does
    // once the game has run for a while.
    frames.StepSeconds(3.0);
  }
  // The hook goes first, so no later frame can write the clock again after it is set back to 0.
  // The clock is shared state and would otherwise carry this test's time into the next.
  void TearDown() override {
    engine::Engine::RemoveFrameHook(clockHook_);
    MirelClock::SetRealtimeSinceStartup(0.0f);
    UITestBed::TearDown();
  }

  static void Add(const std::string& text, EMsgType type) { QuestProgressMessageAdd::Get()->Set(text, type).Execute(); }
  static UIMessageQuestProgress* View() { return UIMessageQuestProgress::Get(); }
  static float Width() { return engine::RectTransform::Of(View()->sceneObject())->rect().width; }
  // Seconds until the shown text changes or the view closes.
  float SecondsShown() {
    // Needs an open view. The result runs over by up to a frame, hence the tolerances of the
    // callers, and two equal texts in a row would count as one. The 30 s cap ends the loop if the
    // view never moves on.
    const std::string text = View()->CurrentText();
    double seconds = 0.0;
    // IsOpened is asked first, since the text can't be read once the view has closed.
    while (UIMessageQuestProgress::IsOpened() && View()->CurrentText() == text && seconds < 30.0) {
      frames.Step();
      seconds += frames.frameDelta();
    }
    return static_cast<float>(seconds);
  }

  // Each recorder is declared before the face that points to it, so it is built earlier and
  // destroyed later.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  MirelHudField field;  // registers the view and the node

 private:
  int clockHook_ = 0;
};

// The quest case after the mission case also shows that the width goes back from 380 to 600. Each
// case ends with the view closed, so the next one opens it anew.
TEST_F(QuestProgressMessageTest, EachKindShowsForItsTimeAtItsWidth) {
  struct Case {
    EMsgType type;
    float seconds;
    float width;
  };
  const std::vector<Case> cases = {{EMsgType::eMsgQuest, 2.5f, 600.0f},
                                   {EMsgType::eMsgMission, 2.5f, 380.0f},
                                   {EMsgType::eMsgQuestTimeLimit, 5.0f, 600.0f},
                                   {EMsgType::eMsgTimeCrystal, 2.5f, 600.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Add("line", c.type);
    ASSERT_TRUE(UIMessageQuestProgress::IsOpened());
    frames.Step();
    EXPECT_EQ(View()->CurrentText(), "line");
    EXPECT_FLOAT_EQ(View()->TimeLimit(), c.seconds);
    EXPECT_FLOAT_EQ(Width(), c.width);
    EXPECT_NEAR(SecondsShown(), c.seconds, 0.05);
    EXPECT_FALSE(UIMessageQuestProgress::IsOpened());
  }
}

// "one" and "two" have a message behind them and pass in 0.1 s each; "three" is last and gets the
// full 2.5 s. SecondsShown returns with the next text already on show, so the checks can follow
// one another directly.
TEST_F(QuestProgressMessageTest, ABurstOfMissionMessagesSkipsThroughToTheLast) {
  Add("one", EMsgType::eMsgMission);
  Add("two", EMsgType::eMsgMission);
  Add("three", EMsgType::eMsgMission);
  frames.Step();
  ASSERT_EQ(View()->CurrentText(), "one");
  EXPECT_NEAR(SecondsShown(), 0.1, 0.04);
  ASSERT_EQ(View()->CurrentText(), "two");
  EXPECT_NEAR(SecondsShown(), 0.1, 0.04);
  ASSERT_EQ(View()->CurrentText(), "three");
  EXPECT_FLOAT_EQ(View()->TimeLimit(), 2.5f);
}

TEST_F(QuestProgressMessageTest, AMessageOnShowKeepsItsTimeWhenOthersArrive) {
  Add("first", EMsgType::eMsgMission);
  frames.Step();
  ASSERT_FLOAT_EQ(View()->TimeLimit(), 2.5f);
  frames.StepSeconds(1.0);
  Add("second", EMsgType::eMsgMission);
  EXPECT_EQ(View()->CurrentText(), "first");
  EXPECT_FLOAT_EQ(View()->TimeLimit(), 2.5f);
  // One of the 2.5 s is already used, so 1.5 s remain although a second mission message now waits.
  EXPECT_NEAR(SecondsShown(), 1.5, 0.05);
  EXPECT_EQ(View()->CurrentText(), "second");
}

TEST_F(QuestProgressMessageTest, AfterTheLastMessageTheViewClosesAndTheNodeOpensItAgain) {
  field.QuestProgressMessageAdd("quest_done", 0);
  frames.Step();
  EXPECT_EQ(View()->CurrentText(), "Quest done");
  // 2.6 s is just past the 2.5 s of a lone quest message.
  frames.StepSeconds(2.6);
  EXPECT_FALSE(UIMessageQuestProgress::IsOpened());
  field.QuestProgressMessageAdd("mission_done", 1);
  ASSERT_TRUE(UIMessageQuestProgress::IsOpened());
  frames.Step();
  EXPECT_EQ(View()->CurrentText(), "Mission done");
  EXPECT_EQ(View()->CurrentType(), EMsgType::eMsgMission);
}

// A flood of well over a hundred messages is shown in full, in order.
TEST_F(QuestProgressMessageTest, ABurstOfMoreThanAHundredMessagesIsShownInFullInOrder) {
  constexpr int kBurst = 130;
  for (int i = 0; i < kBurst; ++i) Add("m" + std::to_string(i), EMsgType::eMsgMission);
  // All 130 still wait: adding opens the view but no message is taken out before a frame runs.
  EXPECT_EQ(View()->WaitingCount(), static_cast<std::size_t>(kBurst));
  std::vector<std::string> shown;
  // The frame limit bounds the loop; the messages need about 129 * 0.1 + 2.5 = 15.4 s.
  for (int frame = 0; frame < 2000 && UIMessageQuestProgress::IsOpened(); ++frame) {
    frames.Step();
    if (!UIMessageQuestProgress::IsOpened()) break;
    const std::string text = View()->CurrentText();
    // A message spans several frames, so a text is noted only when it changes. This works because
    // the 130 texts all differ.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], "m" + std::to_string(i));
}

// A kind the view does not know shows as a quest message; the node forgets
// its values when it ends.
TEST_F(QuestProgressMessageTest, AnUnknownKindShowsAsAQuestMessageAndTheNodeStartsFromDefaults) {
  // 42 matches no kind and falls back to the quest kind with its 2.5 s.
  field.QuestProgressMessageAdd("quest_done", 42);
  frames.Step();
  EXPECT_EQ(View()->CurrentType(), EMsgType::eMsgQuest);
  EXPECT_FLOAT_EQ(View()->TimeLimit(), 2.5f);
  auto node = QuestProgressMessageAdd::Get();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetValueObject(), nullptr);
}

}  // namespace
