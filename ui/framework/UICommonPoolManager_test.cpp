/*
 * Tests the pool with real scene objects: a list holding a header and one row, and a clone
 * function that counts its calls. The counter shows when the pool makes a batch, while active
 * flags, parents and sibling indices show what Pop and Push do to an item.
 */
#include "ui/framework/UICommonPoolManager.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"

namespace {

class UIRow : public engine::Behaviour {};

using UICommonPoolManagerTest = engine::testing::EngineTest;

struct Screen {
  engine::SceneObject* list = engine::SceneObject::Create("List");
  // Stands before the row, so a clone found at sibling index 0 must have been moved there.
  engine::SceneObject* first = engine::SceneObject::Create("Header", list->transform());
  UIRow* item = engine::SceneObject::Create("Row", list->transform())->AddComponent<UIRow>();
  int clones = 0;
  // The function holds this, so the Screen has to stay in place while the pool can still make
  // clones.
  UICommonPoolManager<UIRow>::CloneFn Clone() {
    return [this](engine::Transform* parent) {
      ++clones;
      return engine::SceneObject::Create("Row(Clone)", parent)->AddComponent<UIRow>();
    };
  }
};

TEST_F(UICommonPoolManagerTest, TheFirstPopIsTheItemItselfAndTheClonesFollowBesideIt) {
  Screen screen;
  UICommonPoolManager<UIRow> pool(screen.item, 2, screen.Clone());
  EXPECT_EQ(screen.clones, 2);
  EXPECT_FALSE(screen.item->sceneObject()->activeSelf());

  UIRow* a = pool.Pop(UICommonPoolManager<UIRow>::Sibling::Last);
  EXPECT_EQ(a, screen.item);
  EXPECT_TRUE(a->sceneObject()->activeSelf());
  UIRow* b = pool.Pop(UICommonPoolManager<UIRow>::Sibling::First);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->transform()->parent(), screen.list->transform());
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 0);
  UIRow* c = pool.Pop(UICommonPoolManager<UIRow>::Sibling::None);
  UIRow* d = pool.Pop(UICommonPoolManager<UIRow>::Sibling::Last);  // empty: a new batch of two
  ASSERT_NE(c, nullptr);
  ASSERT_NE(d, nullptr);
  // Two clones come from construction and two from the refill: the first three Pops used up the
  // row and the first batch.
  EXPECT_EQ(screen.clones, 4);
  EXPECT_EQ(d->transform()->GetSiblingIndex(), screen.list->transform()->childCount() - 1);
  EXPECT_EQ(pool.ActivatedCount(), 4);

  pool.Push(b);
  EXPECT_FALSE(b->sceneObject()->activeSelf());
  EXPECT_EQ(pool.ActivatedCount(), 3);
  // One clone of the second batch still waits, so getting b back shows that the item returned last
  // goes out first.
  EXPECT_EQ(pool.Pop(UICommonPoolManager<UIRow>::Sibling::None), b);
}

TEST_F(UICommonPoolManagerTest, ClearingSkipsItemsDestroyedMeanwhileAndEmptiesTheList) {
  Screen screen;
  UICommonPoolManager<UIRow> pool(screen.item, 1, screen.Clone());
  UIRow* a = pool.Pop(UICommonPoolManager<UIRow>::Sibling::Last);
  UIRow* b = pool.Pop(UICommonPoolManager<UIRow>::Sibling::Last);
  // Destroyed at once, so the entry for b in the activated list is already stale when the list is
  // cleared.
  engine::Object::DestroyImmediate(b->sceneObject());
  const int waiting = pool.PooledCount();
  pool.ClearActivatedList();
  EXPECT_EQ(pool.ActivatedCount(), 0);
  EXPECT_TRUE(pool.GetActivatedList().empty());
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  EXPECT_EQ(pool.PooledCount(), waiting + 1);
  // The destroyed one is never handed out again.
  EXPECT_EQ(pool.Pop(UICommonPoolManager<UIRow>::Sibling::None), a);
  // The pool is empty by now, so this Pop has to make a new clone.
  UIRow* next = pool.Pop(UICommonPoolManager<UIRow>::Sibling::None);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->sceneObject()->activeSelf());
}

TEST_F(UICommonPoolManagerTest, APoolWithoutABatchHandsOutTheItemThenNone) {
  engine::testing::LogCapture logs;
  Screen screen;
  // A batch size of 0 makes no clones, so the row is the one item to hand out.
  UICommonPoolManager<UIRow> pool(screen.item, 0, screen.Clone());
  EXPECT_EQ(pool.Pop(UICommonPoolManager<UIRow>::Sibling::None), screen.item);
  EXPECT_EQ(pool.Pop(UICommonPoolManager<UIRow>::Sibling::None), nullptr);
  EXPECT_EQ(pool.ActivatedCount(), 1);
}

}  // namespace
