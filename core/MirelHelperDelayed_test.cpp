/*
 * Checks what MirelHelper's two delayed queues deliver when they are popped, and what they drop.
 * Each test fills a static queue, pops it and compares the ids that a recording receiver noted. As
 * the queues and the main scene are static, the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include "core/MirelGetItemMessage.h"
#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/testing/RecordingWidgets.h"
#include "net/connector/records/shared_items.pb.h"

namespace {

class CountingMessage : public MirelGetItemMessage {
 public:
  // Keeps a reference to the vector, which therefore has to outlive the message.
  explicit CountingMessage(std::vector<int>& shown, int id) : shown_(shown), id_(id) {}
  void Show() override { shown_.push_back(id_); }

 private:
  std::vector<int>& shown_;
  int id_;
};

class DelayedTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MirelHelper::ResetForTests();
  }
  void TearDown() override {
    // Resets the hub before the engine's own teardown, in the reverse order of SetUp.
    MirelHelper::ResetForTests();
    EngineTest::TearDown();
  }
};

TEST_F(DelayedTest, ItemMessagesShowInOrderOnce) {
  MirelHelper::PopDelayedItemMessage();  // nothing queued: nothing happens
  std::vector<int> shown;
  MirelHelper::PushDelayedItemMessage({std::make_shared<CountingMessage>(shown, 1), std::make_shared<CountingMessage>(shown, 2)});
  MirelHelper::PopDelayedItemMessage();
  // The second pop finds an empty queue; were the messages kept, shown would be 1, 2, 1, 2.
  MirelHelper::PopDelayedItemMessage();
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
}

TEST_F(DelayedTest, DisplaysAreCopiedAndShownByTheMainScene) {
  class Host : public MirelSceneBehaviour {};
  MirelHelper::mirelMainScene = engine::SceneObject::Create("main")->AddComponent<Host>();
  std::vector<int> shown;
  class Display : public RecordingWidgets {
   public:
    explicit Display(std::vector<int>& ids) : ids_(ids) {}
    void ShowCommonDisplay(const std::vector<std::shared_ptr<KVNF::CommonDisplay>>& list) override {
      for (const auto& d : list) ids_.push_back(d->id());
    }
   private:
    std::vector<int>& ids_;
  } display_{shown};
  ScopedFace<WidgetsFace> widgets{&display_};
  MirelHelper::PushDelayedCommonDisplay({});
  EXPECT_EQ(MirelHelper::DelayedCommonDisplayCount(), 0u);
  KVNF::CommonDisplay display;
  display.set_id(5);
  MirelHelper::SetDelayedCommonDisplay();
  // The null entry is skipped, so one record with id 5 is queued.
  MirelHelper::PushDelayedCommonDisplay({&display, nullptr});
  display.set_id(6);  // the receiver reuses its record
  MirelHelper::PopDelayedCommonDisplay();
  EXPECT_FALSE(MirelHelper::IsDelayedCommonDisplay());
  EXPECT_EQ(shown, std::vector<int>{5});
  MirelHelper::mirelMainScene = nullptr;
  // This record has id 6; had it been delivered without a main scene, shown would hold 5 and 6.
  MirelHelper::PushDelayedCommonDisplay({&display});
  MirelHelper::PopDelayedCommonDisplay();  // no main scene: dropped
  EXPECT_EQ(MirelHelper::DelayedCommonDisplayCount(), 0u);
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
