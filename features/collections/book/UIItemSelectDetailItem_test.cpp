// A cell of the book's item pick lists: the item drawn as a housing shop
// item, its selection, its lock and its press.
#include "features/collections/book/UIItemSelectDetailItem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "services/testing/RecordingItems.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr int kBadgeLock = 2;

class UIItemSelectDetailItemTest : public widgets_test::WidgetsTestBed {};

TEST_F(UIItemSelectDetailItemTest, DrawsTheItemShowsItsPickAndLockAndRunsTheListener) {
  UIItemSelectDetailItem* cell = UIItemSelectDetailItem::Build(canvas->transform());
  KVNF::InvenItem chair;
  chair.mutable_item()->set_key(8103);
  cell->Set(chair);
  EXPECT_TRUE(items_.Has("SetListItemInvenItem(8103,19)")) << "drawn as a housing shop item";
  EXPECT_FALSE(cell->IsLocked());
  EXPECT_FALSE(cell->IsSelected());
  cell->SetSelected(true);
  EXPECT_TRUE(cell->IsSelected());

  chair.add_icon_badge(kBadgeLock);
  cell->Set(chair);
  EXPECT_TRUE(cell->IsLocked());

  int presses = 0;
  cell->OnClickButton();
  cell->SetOnClickButtonListener([&presses] { ++presses; });
  cell->OnClickButton();
  EXPECT_EQ(presses, 1);
  engine::Object::DestroyImmediate(cell->sceneObject());
}

}  // namespace
