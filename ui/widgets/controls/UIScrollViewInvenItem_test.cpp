/*
 * Exercises the inventory item scroll view on a test bed that steps frames by hand. A test builds
 * the view, steps two frames so that its list exists, sets records, and reads back the list's
 * counts and the keys of the shown cells. Those keys come from the recording item service, which
 * notes the key set on a cell.
 */
#include "ui/widgets/controls/UIScrollViewInvenItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "ui/widgets/testing/RewardRecords.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using widgets_test::Record;

class UIScrollViewInvenItemTest : public widgets_test::WidgetsTestBed {
 protected:
  UIScrollViewInvenItem* Make() {
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Rewards", canvas->transform());
    return UIScrollViewInvenItem::Build(*root);
  }
  static std::vector<KVNF::InvenItem> Records(int n) {
    std::vector<KVNF::InvenItem> list;
    for (int i = 0; i < n; ++i) list.push_back(Record(1000 + i, 1));
    return list;
  }
  // Walks the shown cells in list order and looks up the key recorded for each; -1 marks a shown
  // cell that was given no item, so an unfilled cell fails the comparison.
  std::vector<int> ShownKeys(UIScrollViewInvenItem* view) {
    std::vector<int> keys;
    for (engine::RecyclingListItem* cell : view->ListView()->shownItems()) {
      auto it = items.listCells.find(cell->sceneObject());
      keys.push_back(it == items.listCells.end() ? -1 : it->second);
    }
    return keys;
  }

  // Members are destroyed in reverse order, so a ScopedFace goes before the recorder it points to;
  // keep this order of declaration.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
};

TEST_F(UIScrollViewInvenItemTest, AListSetBeforeSetUpIsShownOnceTheSetUpEnds) {
  UIScrollViewInvenItem* view = Make();
  view->SetInvenItems(Records(3));  // before the start routine: nothing to refresh yet
  EXPECT_EQ(view->ListView(), nullptr);
  frames.Step(2);
  ASSERT_NE(view->ListView(), nullptr);
  EXPECT_EQ(view->ListView()->itemCount(), 3);
  EXPECT_EQ(view->ListView()->arrangement(), engine::RecyclingListView::Arrangement::LeftToRight);
  EXPECT_EQ(ShownKeys(view), (std::vector<int>{1000, 1001, 1002}));
  EXPECT_TRUE(items.Has("SetListItemInvenItem(1000,12)"));
}

TEST_F(UIScrollViewInvenItemTest, ManyRecordsShowOnlyWhatFitsAndNoneGivesAnEmptyList) {
  UIScrollViewInvenItem* view = Make();
  frames.Step(2);
  // Twenty records but five cells, as 600 / 120 = 5, so itemCount and shownItemCount must differ.
  view->SetInvenItems(Records(20));
  EXPECT_EQ(view->ListView()->itemCount(), 20);
  EXPECT_EQ(view->ListView()->shownItemCount(), 5);  // a 600-wide view of 120-wide cells
  view->SetInvenItems(std::nullopt);
  EXPECT_EQ(view->ListView()->itemCount(), 0);
  EXPECT_EQ(view->ListView()->shownItemCount(), 0);
}

TEST_F(UIScrollViewInvenItemTest, TitlesByKeyOrText) {
  strings.texts["alli_war_reward_win"] = "Victory";
  UIScrollViewInvenItem* view = Make();
  // The title label is there right after Build, so this test steps no frame, unlike the list
  // tests.
  view->SetTitleByKey("alli_war_reward_win");
  EXPECT_EQ(view->_titleText->text(), "Victory");
  view->SetTitleByKey("");
  EXPECT_EQ(view->_titleText->text(), "");
  view->SetTitle("Draw");
  EXPECT_EQ(view->_titleText->text(), "Draw");
}

}  // namespace
