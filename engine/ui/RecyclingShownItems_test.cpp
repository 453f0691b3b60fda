#include "engine/ui/RecyclingShownItems.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingListItem.h"

namespace engine {
namespace {

using testing::UiTestScene;

// A window of rows over a pool of one row template, moved by Cover as a
// view moves it while it scrolls.
class RecyclingShownItemsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
    parent = UiTestScene::MakeRect("content", canvas->transform(), {0, 0}, {100, 400});
    pool.Add(RecyclingItemPool::ItemTemplate{"Row", [this](Transform* p) {
                                               ++built;
                                               return UiTestScene::MakeRect("row", p, {0, 0}, {100, 50})->sceneObject();
                                             }});
  }

  // Covers first..last taking rows from the pool; answers the items offered
  // in the order they were.
  std::vector<int> CoverWith(int first, int last, const RecyclingShownItems::Skip& skip = nullptr) {
    std::vector<int> offered;
    shown.Cover(first, last, pool, skip, [&](int index) -> RecyclingListItem* {
      offered.push_back(index);
      if (index == noRow) return nullptr;
      return pool.Take("Row", parent);
    });
    return offered;
  }

  std::vector<int> ShownIndexes() const {
    std::vector<int> out;
    for (RecyclingListItem* item : shown.InIndexOrder()) out.push_back(item->itemIndex());
    return out;
  }

  RectTransform* parent = nullptr;
  RecyclingItemPool pool;
  RecyclingShownItems shown;
  int built = 0;
  int noRow = -1;
};

TEST_F(RecyclingShownItemsTest, AMovedWindowBindsOnlyTheItemsThatCameInReusingTheRowsThatLeft) {
  EXPECT_EQ(CoverWith(0, 3), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2, 3}));
  RecyclingListItem* rowOf0 = shown.Find(0);
  RecyclingListItem* rowOf2 = shown.Find(2);

  EXPECT_EQ(CoverWith(2, 5), (std::vector<int>{4, 5}));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(built, 4);  // the rows of 0 and 1 came back for 4 and 5
  EXPECT_EQ(shown.Find(2), rowOf2);
  EXPECT_EQ(shown.Find(0), nullptr);
  EXPECT_TRUE(rowOf0->sceneObject()->activeSelf());  // taken again

  // Back up: the items above come in, from the first.
  EXPECT_EQ(CoverWith(0, 3), (std::vector<int>{0, 1}));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(built, 4);

  // An empty window sends every row back to the pool, turned off.
  EXPECT_TRUE(CoverWith(4, 3).empty());
  EXPECT_TRUE(shown.empty());
  for (RecyclingListItem* row : pool.created()) EXPECT_FALSE(row->sceneObject()->activeSelf());
}

TEST_F(RecyclingShownItemsTest, SkippedItemsAndItemsWithoutARowTakeNoPlace) {
  noRow = 2;
  EXPECT_EQ(CoverWith(0, 4, [](int index) { return index == 1; }), (std::vector<int>{0, 2, 3, 4}));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 3, 4}));
  // The item that gave no row is offered again the next time, the skipped
  // one is not.
  EXPECT_EQ(CoverWith(0, 4, [](int index) { return index == 1; }), (std::vector<int>{2}));
}

TEST_F(RecyclingShownItemsTest, AnEntryWhoseRowIsGoneIsOfferedAgain) {
  CoverWith(0, 2);
  Object::DestroyImmediate(shown.Find(1)->sceneObject());
  EXPECT_EQ(CoverWith(0, 2), (std::vector<int>{1}));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RecyclingShownItemsTest, RowsThatLeaveGoWhereTheViewSendsThemNewestFirst) {
  CoverWith(0, 3);
  std::vector<int> left;
  shown.Cover(
      2, 3, [&left](RecyclingListItem* row) { left.push_back(row->itemIndex()); }, nullptr, nullptr);
  EXPECT_EQ(left, (std::vector<int>{1, 0}));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{2, 3}));
}

TEST_F(RecyclingShownItemsTest, APoolMakesRowsAsItsBuilderLeavesThemAndDiscardsOne) {
  pool.Add(RecyclingItemPool::ItemTemplate{"Off", [](Transform* p) {
                                             SceneObject* row = UiTestScene::MakeRect("off", p, {0, 0}, {10, 10})->sceneObject();
                                             row->SetActive(false);
                                             return row;
                                           }});
  RecyclingListItem* made = pool.Make("Off", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->sceneObject()->activeSelf());
  EXPECT_EQ(made->templateName(), "Off");
  EXPECT_EQ(pool.Make("None", parent), nullptr);

  RecyclingListItem* taken = pool.Take("Row", parent);
  ASSERT_EQ(pool.created().size(), 2u);
  Ref<SceneObject> gone(taken->sceneObject());
  pool.Discard(taken);
  EXPECT_EQ(pool.created(), (std::vector<RecyclingListItem*>{made}));
  frames.Step();
  EXPECT_FALSE(gone);
  // A discarded row is never handed out again.
  EXPECT_NE(pool.Take("Row", parent), nullptr);
  EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace engine
