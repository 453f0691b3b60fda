// The items face's icons: the inventory item icon a face call builds on an
// object, its tooltip and click listener, list cells and popup slots.
#include "features/items/MirelItems.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/widgets/itemicon/UIInvenItemPopupSlot.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItemForRecyclingListItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using InvenItemRecords::Record;

// Runs a real MirelItems face against a one-row item table and recorders for tooltips and
// platform, so a test can call the face on a plain object and then read the icon it left there.
// The members' order matters: a recorder is declared before the ScopedFace that points at it, and
// `items` before `itemsFace`, so the pointer is withdrawn before its target is destroyed.
class ItemIconFaceTest : public engine::testing::EngineTest {
 protected:
  // Makes an object with a RectTransform and no icon component, so an icon found on it later must
  // have been put there by a face call.
  static engine::SceneObject* Bare(engine::Transform* parent = nullptr) {
    return engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem", parent);
  }

  ItemsTestFaces faces;
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  // The records in these tests use key 200, so this row must keep that key. Record(5, 200, 3)
  // reads as id 5, key 200, count 3.
  ItemRowTables rows{R"([{"Key": 200, "sort": "potion", "itemtype": "potionUse", "carryMax": 99, "icon": "potion"}])"};
  MirelItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
};

TEST_F(ItemIconFaceTest, TheIconIsBuiltOnFirstUseAndTheListenerDecidesOnTheTooltip) {
  engine::SceneObject* object = Bare();
  KVNFCopyClass::InvenItem item;
  item.CopyEx(Record(5, 200, 3));
  // This first call adds the icon component; the later calls on the same object must find that
  // one, which the component count at the end of the test checks.
  items.SetInvenItemData(*object, item, InvenItemIconPreset::QuestRewardItem, false, false);
  UIInvenItem* icon = object->GetComponent<UIInvenItem>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->countText->text(), "3");
  items.SetInvenItemUseTooltip(*object, true);
  std::vector<bool> heard;
  // The comma expression notes the state and then returns false. That false is what holds the
  // tooltip back below, although tooltips were just turned on.
  items.SetInvenItemClickListener(*object, [&](bool isOn) { return heard.push_back(isOn), false; });
  icon->SetisOn(true);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(tooltips.Count("ShowItemIcon"), 0);
  // Besides staying silent, this leaves the toggle off, so the next SetisOn(true) is a real change
  // from off to on.
  items.SetInvenItemToggle(*object, false);  // no notification
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(icon->isOn());
  // With a null listener nobody can refuse, so the same toggle now asks for the tooltip of item 5.
  items.SetInvenItemClickListener(*object, nullptr);
  icon->SetisOn(true);
  EXPECT_TRUE(tooltips.Has("ShowItemIconSingleTooltip(5,0)"));
  EXPECT_EQ(object->GetComponents<UIInvenItem>().size(), 1u);
}

TEST_F(ItemIconFaceTest, TheCompareArrowAndTheDoubleTapButtonFollowTheirCalls) {
  engine::SceneObject* object = Bare();
  KVNFCopyClass::InvenItem item;
  item.CopyEx(Record(9, 200, 1));
  items.SetInvenItemData(*object, item, InvenItemIconPreset::QuestRewardItem, false, false);
  UIInvenItem* icon = object->GetComponent<UIInvenItem>();
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->arrowIconImg && icon->doubleClickButton);
  items.SetInvenItemArrowIcon(*object, true, true);
  EXPECT_TRUE(icon->arrowIconImg->sceneObject()->activeSelf());
  items.SetInvenItemArrowIcon(*object, false, false);
  EXPECT_FALSE(icon->arrowIconImg->sceneObject()->activeSelf());
  std::vector<std::int64_t> pressed;
  // The listener gets the item's id, 9 from the record above, not a position or a table key.
  items.SetInvenItemDoubleClickListener(*object, [&pressed](std::int64_t id) { pressed.push_back(id); });
  items.ActiveInvenItemDoubleClickButton(*object, true, "Equip");
  ASSERT_TRUE(icon->doubleClickButton->sceneObject()->activeSelf());
  EXPECT_EQ(icon->doubleClickText->text(), "Equip");
  // Invoking onClick stands in for the pointer, so this covers what the button does and not how a
  // tap finds it.
  icon->doubleClickButton->onClick.Invoke();
  EXPECT_EQ(pressed, std::vector<std::int64_t>{9});
  EXPECT_FALSE(icon->doubleClickButton->sceneObject()->activeSelf()) << "the button hides once pressed";
}

TEST_F(ItemIconFaceTest, ListCellsKeepOneCopyAndPopupSlotsAreMadeUnderTheParent) {
  engine::SceneObject* cell = Bare();
  items.SetListItemInvenItem(*cell, Record(6, 200, 2), InvenItemIconPreset::QuestRewardItem);
  auto* listItem = cell->GetComponent<UIInvenItemForRecyclingListItem>();
  ASSERT_NE(listItem, nullptr);
  // Kept to compare identity: the second call must write into this same object, so its id turns
  // from 6 to 7 while the pointer stays equal.
  const auto copy = listItem->CellItem();
  items.SetListItemInvenItem(*cell, Record(7, 200, 9), InvenItemIconPreset::QuestRewardItem);
  EXPECT_EQ(listItem->CellItem(), copy);
  EXPECT_EQ(copy->Id(), 7);
  EXPECT_EQ(listItem->_uiInvenItem->countText->text(), "9");
  // Nothing in this test turned tooltips on; the list-cell call does it by itself.
  EXPECT_TRUE(listItem->_uiInvenItem->UseTooltip());

  engine::SceneObject* parent = Bare();
  IPopupItemSlot* slot = items.CreateInvenItemSlot(parent->transform());
  ASSERT_NE(slot, nullptr);
  // The face returns just the slot interface, so the cast is needed to reach the icon behind it.
  auto* popupSlot = dynamic_cast<UIInvenItemPopupSlot*>(slot);
  ASSERT_NE(popupSlot, nullptr);
  UIInvenItem* slotIcon = popupSlot->Icon();
  ASSERT_NE(slotIcon, nullptr);
  EXPECT_EQ(slotIcon->transform()->parent(), parent->transform());
  slot->SetItemData(Record(8, 200, 4), 0, false, true, 4);
  EXPECT_EQ(slotIcon->countText->text(), "4");
  // Hiding the slot deactivates the icon's own object, not the parent it was made under.
  slot->SetSlotActive(false);
  EXPECT_FALSE(slotIcon->sceneObject()->activeSelf());
}

}  // namespace
