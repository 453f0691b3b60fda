/*
 * Drives a UIHeadEmoticonPool against recorded actors, strings and assets and checks which chat
 * lines put an emoticon over a head. Each test hands chat lines to the pool, then reads InUse for
 * what is showing and PooledCount for what is free. The two counts need not add up to kPoolSize,
 * because a replaced item leaves InUse before it is back in the pool. Stepping the frame clock
 * past two seconds brings the items home.
 */
#include "features/chat/emoticon/UIHeadEmoticonPool.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "features/chat/emoticon/UIEmoticonItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/ChatType.h"

namespace {

constexpr std::int64_t kPeer = 40, kOther = 41;

class HeadEmoticons : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // One emoticon row (10) and one motion row (20), so a test can pick by key a line that shows
    // and a line that does not.
    tables
        .Add("GameEmotionData", R"([
          {"key": 10, "emotionTab": "emoticon", "iconImage": "emo_a", "eff_socket01": "null", "eff_res01": "null"},
          {"key": 20, "emotionTab": "motion", "iconImage": "mo_a", "eff_socket01": "null", "eff_res01": "null"}])")
        .Open({}, true);
    Pack();
    // The HUD canvas is set before the pool is built, and the first test expects a shown item to
    // be a child of this canvas.
    UIManager::_HUDCanvasObject = canvas->sceneObject();
    // Both senders count as spawned with a loaded model; the last test takes that flag away to see
    // the line ignored.
    for (std::int64_t id : {kPeer, kOther}) actors.spawned[id].baseModelLoaded = true;
    pool = std::make_unique<UIHeadEmoticonPool>();
  }
  void TearDown() override {
    // The pool goes first, while the canvas and the test bed it was built on still exist.
    pool.reset();
    UIManager::_HUDCanvasObject = nullptr;
    WidgetsTestBed::TearDown();
  }
  static ChattingMsgStruct Emotion(std::int64_t sender, int kind, int key, int size = 0) {
    ChattingMsgStruct line;
    line.chatType = static_cast<int>(ChatType::EMOTION);
    line.chatCategoryType = static_cast<ChatCategoryType>(kind);
    line.sender_id = sender;
    line.emotion_key = key;
    line.emotion_value = size;
    return line;
  }
  // InUse runs from the oldest item to the newest, and at() throws if fewer are showing.
  UIEmoticonItem* Shown(std::size_t i) const { return pool->InUse().at(i).Get(); }

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  std::unique_ptr<UIHeadEmoticonPool> pool;
};

TEST_F(HeadEmoticons, AnEmoticonShowsOverItsSenderScaledByItsSizeForTwoSeconds) {
  ASSERT_EQ(pool->PooledCount(), UIHeadEmoticonPool::kPoolSize);
  pool->AttacheEmoticon(Emotion(kPeer, 0, 10, 5));
  ASSERT_EQ(pool->InUse().size(), 1u);
  UIEmoticonItem* item = Shown(0);
  EXPECT_TRUE(item->sceneObject()->activeSelf());
  EXPECT_EQ(item->onwer_id, kPeer);
  EXPECT_EQ(item->Context().targetCharID, kPeer);
  EXPECT_EQ(item->Context().key, 10);
  EXPECT_FALSE(item->IsScrollItem());
  // Size 5 doubles the item in x, while z keeps its scale of 1.
  EXPECT_FLOAT_EQ(item->transform()->localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(item->transform()->localScale().z, 1.0f);
  EXPECT_EQ(item->transform()->parent(), canvas->transform());
  // A tenth of a second past the two seconds, so the result does not hang on the exact frame.
  frames.StepSeconds(2.1);
  EXPECT_TRUE(pool->InUse().empty());
  EXPECT_FALSE(item->sceneObject()->activeSelf());
  EXPECT_EQ(pool->PooledCount(), UIHeadEmoticonPool::kPoolSize);
}

TEST_F(HeadEmoticons, ASecondEmoticonOfTheSameActorReplacesTheFirstAtOnce) {
  pool->AttacheEmoticon(Emotion(kPeer, 0, 10));
  UIEmoticonItem* first = Shown(0);
  pool->AttacheEmoticon(Emotion(kOther, 2, 10));
  pool->AttacheEmoticon(Emotion(kPeer, 0, 10));
  ASSERT_EQ(pool->InUse().size(), 2u);
  EXPECT_FALSE(first->sceneObject()->activeSelf());
  EXPECT_EQ(Shown(0)->onwer_id, kOther);
  EXPECT_EQ(Shown(1)->onwer_id, kPeer);
  // Three items are out here: the replaced one, already hidden and out of InUse, and the two that
  // show.
  EXPECT_EQ(pool->PooledCount(), UIHeadEmoticonPool::kPoolSize - 3) << "the first goes back at its own time";
  frames.StepSeconds(2.1);
  EXPECT_EQ(pool->PooledCount(), UIHeadEmoticonPool::kPoolSize);
}

TEST_F(HeadEmoticons, AMotionAnUnknownOrUnloadedSenderOrASpentPoolShowNothing) {
  pool->AttacheEmoticon(Emotion(kPeer, 1, 20));  // a motion
  pool->AttacheEmoticon(Emotion(99, 0, 10));     // no such actor
  actors.spawned[kOther].baseModelLoaded = false;
  pool->AttacheEmoticon(Emotion(kOther, 0, 10));
  pool->AttacheEmoticon(ChattingMsgStruct{});
  EXPECT_TRUE(pool->InUse().empty());
  // One sender more than the pool has items. The ids differ, so no line replaces an earlier one,
  // and the last sender finds the pool empty.
  for (std::int64_t id = 100; id < 100 + static_cast<std::int64_t>(UIHeadEmoticonPool::kPoolSize) + 1; ++id) {
    actors.spawned[id].baseModelLoaded = true;
    pool->AttacheEmoticon(Emotion(id, 0, 10));
  }
  EXPECT_EQ(pool->InUse().size(), UIHeadEmoticonPool::kPoolSize);
  EXPECT_EQ(pool->PooledCount(), 0u);
}

}  // namespace
