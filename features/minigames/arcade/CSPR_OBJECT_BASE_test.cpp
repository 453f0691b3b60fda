/*
 * Checks sprite objects: how actions advance frame by frame, which callbacks run in a step, where
 * an object sits in the scene and when objects collide. The SpriteObjectTest cases build actions
 * by hand and step one bare object without a game, so only frame delays and queued entries drive
 * it. The CollisionTest cases turn on a whole test game, because collision areas and text pictures
 * come from loaded pack data. In both, a step's outcome is read back from the object's public
 * state.
 */
#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"

#include <gtest/gtest.h>

#include "features/minigames/arcade/testing/ArcadeTestPack.h"

namespace {

// Builds an action with one frame per delay, numbered from 0. The frames have no layers, since
// mLayerCnt stays 0, so such an action tests timing alone.
std::unique_ptr<DAT_ACTION> Action(std::initializer_list<int> delays) {
  auto a = std::make_unique<DAT_ACTION>(0, static_cast<int>(delays.size()));
  int i = 0;
  for (int d : delays) {
    DAT_FRAME_HEAD h;
    h.mFrameIndex = static_cast<std::int16_t>(i);
    h.mDelay = static_cast<std::int16_t>(d);
    a->mDatFrame[i++] = std::make_unique<DAT_FRAME>(h);
  }
  return a;
}

class SpriteObjectTest : public ::testing::Test {
 protected:
  // Takes over the actions and counts calls of the last-frame callback. Init comes first because
  // it is given the action count that the m_Act indices then rely on.
  void Make(std::vector<std::unique_ptr<DAT_ACTION>> actions) {
    obj.Init(3, static_cast<int>(actions.size()), nullptr);
    for (std::size_t i = 0; i < actions.size(); ++i) obj.m_Act[i] = std::move(actions[i]);
    obj.SetAnimation(true);
    obj.m_FuncLastFrame = [this](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { ++lastFrameCalls; };
  }
  // The frame shown in each of n steps.
  std::vector<int> Run(int n) {
    std::vector<int> frames;
    for (int i = 0; i < n; ++i) {
      // The frame is read before the step advances it, so entry i is what step i showed and the
      // first entry is the starting frame.
      frames.push_back(obj.GetFrame());
      obj.ProcessDrawAfterFuntions(nullptr);
    }
    return frames;
  }

  CSPR_OBJECT_BASE obj;
  int lastFrameCalls = 0;
};

TEST_F(SpriteObjectTest, DelaysAndAHoldingFrame) {
  std::vector<std::unique_ptr<DAT_ACTION>> acts;
  // The list is filled by push_back because a braced initializer list can only be copied from, and
  // unique_ptr cannot be copied.
  acts.push_back(Action({0, 2, 255}));
  Make(std::move(acts));
  // A delay of d shows a frame for d + 1 steps: delay 0 gives frame 0 one step and delay 2 gives
  // frame 1 three. Delay 255 holds frame 2, and the callback runs on each of its three held steps.
  EXPECT_EQ(Run(7), (std::vector<int>{0, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(lastFrameCalls, 3);
}

TEST_F(SpriteObjectTest, LoopingActionCallsTheEndEveryWrap) {
  std::vector<std::unique_ptr<DAT_ACTION>> acts;
  acts.push_back(Action({1, 1}));
  Make(std::move(acts));
  EXPECT_EQ(Run(8), (std::vector<int>{0, 0, 1, 1, 0, 0, 1, 1}));
  // Frame 1 is shown in four steps but the callback runs twice, once each time its delay has run
  // out and the action wraps.
  EXPECT_EQ(lastFrameCalls, 2);
}

TEST_F(SpriteObjectTest, QueuedEntriesSwitchOrHoldTheLastFrame) {
  std::vector<std::unique_ptr<DAT_ACTION>> acts;
  acts.push_back(Action({0, 0}));
  acts.push_back(Action({0}));
  acts.push_back(Action({0}));
  acts.push_back(Action({0, 0, 0}));
  Make(std::move(acts));
  obj._nextActions.Enqueue(3);
  // Two steps use up both frames of action 0. The queued 3 is then taken instead of looping, and
  // the last-frame callback is not called for that end.
  Run(2);
  EXPECT_EQ(obj.GetAction(), 3);
  EXPECT_EQ(obj.GetFrame(), 0);
  EXPECT_EQ(lastFrameCalls, 0);
  // Entry -2 switches to no action but holds the last frame. Three steps show frames 0, 1 and 2,
  // and the third leaves frame 2 in place.
  obj._nextActions.Enqueue(-2);
  Run(3);
  EXPECT_EQ(obj.GetFrame(), 2);
  // The last frame stays two more steps, then the action loops.
  EXPECT_EQ(Run(2), (std::vector<int>{2, 2}));
  EXPECT_EQ(obj.GetFrame(), 0);
  // With four actions, 9 names none of them, so the end of action 3 simply leads back to its frame
  // 0.
  obj._nextActions.Enqueue(9);
  obj.SetAction(3, 2);
  Run(1);
  EXPECT_EQ(obj.GetAction(), 3);
  EXPECT_EQ(obj.GetFrame(), 0);
}

TEST_F(SpriteObjectTest, SetActionKeepsTheFrameWhenItFits) {
  std::vector<std::unique_ptr<DAT_ACTION>> acts;
  acts.push_back(Action({0, 0, 0, 0, 0, 0}));
  acts.push_back(Action({0}));
  acts.push_back(Action({0, 0, 0, 0, 0, 0, 0, 0}));
  acts.push_back(Action({0, 0, 0, 0}));
  Make(std::move(acts));
  obj.SetFrame(5);
  obj.m_bDelayTick = 1;
  // Action 2 has eight frames, so frame 5 still exists there and the running delay count is kept
  // too.
  obj.SetAction(2);
  EXPECT_EQ(obj.GetFrame(), 5);
  EXPECT_EQ(obj.m_bDelayTick, 1);
  // Action 3 has four frames, so frame 5 does not fit and the frame falls back to 0, while the
  // delay count stays at 1.
  obj.SetAction(3);
  EXPECT_EQ(obj.GetAction(), 3);
  EXPECT_EQ(obj.GetFrame(), 0);
  EXPECT_EQ(obj.m_bDelayTick, 1);
  // Frame 4 is one past the last frame of action 3, so the request is ignored; so is the unknown
  // action 10 below.
  obj.SetFrame(4);
  EXPECT_EQ(obj.GetFrame(), 0);
  obj.SetAction(10);
  EXPECT_EQ(obj.GetAction(), 3);
  EXPECT_EQ(obj.m_bActionCount(), 4);
}

TEST_F(SpriteObjectTest, SwitchedOffCallbacksStillAnimate) {
  std::vector<std::unique_ptr<DAT_ACTION>> acts;
  acts.push_back(Action({0, 0}));
  Make(std::move(acts));
  int mainCalls = 0;
  obj.m_Func = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { ++mainCalls; };
  obj.m_bDontRunFunc = true;
  obj.ProcessDrawFirstFunctions(nullptr);
  // The third entry shows that the action wrapped after frame 1, yet neither callback was counted.
  EXPECT_EQ(Run(3), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(mainCalls, 0);
  EXPECT_EQ(lastFrameCalls, 0);
}

// In the first step the next callback moves into the empty main slot and runs at once, adding 1.
// It replaces itself through its self argument, so the second step adds 2, and that one clears the
// slot. The second callback adds 9 in all three steps.
TEST_F(SpriteObjectTest, NextMainCallbackTakesOverAnEmptySlot) {
  Make({});
  std::vector<int> seen;
  obj.m_FuncNext = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK& self) {
    seen.push_back(1);
    self = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK& again) {
      seen.push_back(2);
      again.Clear();
    };
  };
  obj.m_FuncSec = [&](CMainCore*, CSPR_OBJECT_BASE*, TFUNC_CALLBACK&) { seen.push_back(9); };
  for (int i = 0; i < 3; ++i) obj.ProcessDrawFirstFunctions(nullptr);
  EXPECT_EQ(seen, (std::vector<int>{1, 9, 2, 9, 9}));
  EXPECT_FALSE(obj.m_FuncNext);
}

TEST_F(SpriteObjectTest, PositionAndViewSortingOrders) {
  Make({});
  obj.SetXY(150, 50);
  // 150 pixels become 1.5 scene units, and the sign of y flips because pixels count downwards.
  EXPECT_FLOAT_EQ(obj.sceneX(), 1.5f);
  EXPECT_FLOAT_EQ(obj.sceneY(), -0.5f);
  // Layer 2 gets its renderers before the view changes, so that there is something to number: the
  // image gets 4020 and the text two more.
  obj.sprImageLayer[2] = std::make_unique<ArcadeSpriteRenderer>();
  obj.sprTextLayer[2] = std::make_unique<ArcadeSpriteRenderer>();
  EXPECT_EQ(obj._ChangeView(4), 255);
  EXPECT_EQ(obj.sprImageLayer[2]->sortingOrder, 4020);
  EXPECT_EQ(obj.sprTextLayer[2]->sortingOrder, 4022);
  EXPECT_TRUE(obj.activeSelf());
  obj.Setm_bView(0);
  EXPECT_FALSE(obj.activeSelf());
  // View 0 switches the object off but is still its current view.
  EXPECT_TRUE(obj.IsView(0));
}

class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pack.AddPicture(0, 10, 10, {255, 0, 0, 255});
    pack.SetActions(ArcadeActionFileBytes().Action(0, 1).Frame(0, 0, 1).Image(0, 2, 3, 0));
    core.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
    core.OnTurnON();
    a = core.game().AddObj(1, 1, false, {0}, 1);
    b = core.game().AddObj(2, 1, false, {0}, 1);
  }
  // The game is given a pointer to the pack's resources, so the pack is declared first and
  // destroyed last.
  ArcadeTestPack pack;
  ArcadeTestGame core;
  CSPR_OBJECT_BASE* a = nullptr;
  CSPR_OBJECT_BASE* b = nullptr;
};

TEST_F(CollisionTest, EdgesCountAsInside) {
  a->SetXY(0, 0);
  EXPECT_EQ(a->GetImageSizeX(), 10);
  // The 10 by 10 picture sits at offset (2, 3), so with the object at (0, 0) it covers x 2 to 12
  // and y 3 to 13, both ends included.
  EXPECT_TRUE(a->IsCol(12, 13, 0));
  EXPECT_TRUE(a->IsCol(2, 3, 0));
  EXPECT_FALSE(a->IsCol(13, 13, 0));
  // The point (5, 5) lies inside the picture, but the object has no layer 4 to test it against.
  EXPECT_FALSE(a->IsCol(5, 5, 4));
}

TEST_F(CollisionTest, TouchingRectanglesCollideOnTheEdge) {
  a->SetXY(0, 0);
  // The second picture now covers x 12 to 22 and shares only the line x = 12 with the first. The
  // stored point is the middle of that contact: x 12, and y 8 between 3 and 13.
  b->SetXY(10, 0);
  EXPECT_TRUE(a->IsCol(*b, 0, 0));
  EXPECT_EQ(a->m_LastColX, 12);
  EXPECT_EQ(a->m_LastColY, 8);
  b->SetXY(11, 0);
  EXPECT_FALSE(a->IsCol(*b, 0, 0));
  EXPECT_TRUE(a->IsCol(0, 2, 0, 3, 0));
}

TEST_F(CollisionTest, ChangedTextsGetNewPictures) {
  pack.AddFontSheet();
  pack.SetActions(ArcadeActionFileBytes().Action(0, 1).Frame(0, 0, 1).Text(0, 0, 0, 255, "A"));
  // The fixture's game was turned on with the image action, so a second game is started from the
  // replaced action data.
  ArcadeTestGame other;
  other.SetGamePack(&pack.resources, ArcadeTestPack::kPackId);
  other.OnTurnON();
  auto* obj = other.game().AddObj(1, 1, false, {0}, 1);
  other.Steps(1);
  DAT_TEXT* text = obj->GetDataText(0, 0, 0);
  ASSERT_NE(text, nullptr);
  // Holding the old picture keeps it alive, so the new one cannot reuse its address and the
  // inequality below is meaningful.
  auto first = text->sprite;
  ASSERT_NE(first, nullptr);
  text->SetszString("AB");
  obj->RefreshTextObj();
  EXPECT_NE(text->sprite, first);
  EXPECT_EQ(text->sprite->rectW, 16);
  EXPECT_FALSE(text->dirty());
  text->SetszString("");
  obj->RefreshTextObj();
  EXPECT_EQ(text->sprite, nullptr);
  EXPECT_EQ(obj->GetDataText(0, 0, 5), nullptr);
}

}  // namespace
