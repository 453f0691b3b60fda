/*
 * Checks the item cell against two item rows, with recorders standing in for the item, settings
 * and tooltip services. The tests draw a cell by key or from a held item, then read the icon's
 * parts back. Touches are played by switching the icon's toggle, and the recorder tells which
 * tooltip was asked for.
 */
#include "ui/widgets/itemicon/ItemIconCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "net/session/testing/ItemRowTables.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

// Row 1 is a weapon, so it draws its tier and opens the twin tooltip; row 2 is a material and gets
// neither.
constexpr const char* kCellRows = R"([
    {"Key": 1, "sort": "weapon", "itemtype": "sword", "equipItemSortType": 1, "equipItemType": 14, "itemDivision": 1, "icon": "sword", "tier": 3, "rarity": "unique"},
    {"Key": 2, "sort": "material", "itemtype": "ore", "carryMax": 99, "stackMax": 99, "icon": "ore", "rarity": "magic"}])";

class ItemIconCellTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::SceneObject::CreateWith<engine::RectTransform>("Cell");
  }
  // Reads the part's own active flag and not that of its parents.
  static bool Shown(const engine::Component* part) { return part && part->sceneObject()->activeSelf(); }
  static std::string Count(const UIInvenItem& icon) {
    return Shown(icon.countText.Get()) ? icon.countText->text() : std::string();
  }

  // Each face is declared after the recorder it points to, so it is destroyed before it.
  ItemRowTables rows{kCellRows};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  engine::SceneObject* object = nullptr;
};

TEST_F(ItemIconCellTest, AKeyShowsItsRowsTierRarityAndCountFromTwoOn) {
  struct Case {
    const char* name;
    int key;
    std::int64_t count;
    bool shown;
    std::string star;
    std::string count_text;
  };
  // One cell serves all the cases, so the ore after the sword also proves that the star "3" has
  // been cleared.
  ItemIconCell cell(*object);
  for (const Case& c : {Case{"gear with its tier", 1, 1, true, "3", ""}, Case{"a stack", 2, 12, true, "", "12"},
                        Case{"one of a stack", 2, 1, true, "", ""}, Case{"a key without a row", 999, 5, false, "", ""}}) {
    EXPECT_EQ(cell.Show(c.key, c.count), c.shown) << c.name;
    UIInvenItem& icon = *cell.Icon();
    EXPECT_EQ(object->activeSelf(), c.shown) << c.name;
    if (!c.shown) continue;
    EXPECT_EQ(icon.gameItemData()->Key, c.key) << c.name;
    EXPECT_TRUE(Shown(icon.rarityGradeImg.Get())) << c.name;
    EXPECT_EQ(Shown(icon.starLevelText.Get()) ? icon.starLevelText->text() : std::string(), c.star) << c.name;
    EXPECT_EQ(Count(icon), c.count_text) << c.name;
    EXPECT_TRUE(icon.Toggle()->IsInteractable()) << c.name << ": a touch reaches the cell";
  }
}

TEST_F(ItemIconCellTest, ATouchOpensTheItemsTooltipAndClosingItTurnsTheCellOff) {
  ItemIconCell cell(*object);
  ASSERT_TRUE(cell.Show(1, 1));
  cell.Icon()->SetisOn(true);
  ASSERT_TRUE(tooltips.lastIconTooltip.has_value());
  ASSERT_NE(tooltips.lastIconTooltip->item, nullptr);
  EXPECT_EQ(tooltips.lastIconTooltip->item->record().item().key(), 1);
  EXPECT_EQ(tooltips.Count("ShowItemIconTwinTooltip"), 1) << "gear opens the twin tooltip";
  // Closing turns the toggle off through the callback that the icon put in the request.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(cell.Icon()->isOn());

  ASSERT_TRUE(cell.Show(2, 3));
  cell.Icon()->SetisOn(true);
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip"), 1);

  // Silent, so no handler runs; the toggle is off again and the next SetisOn(true) is a real
  // change.
  cell.Icon()->SetIsOnWithoutNotify(false);
  cell.SetTouchTooltip(false);
  cell.Icon()->SetisOn(true);
  // The 2 are the twin tooltip of the sword and the single one of the ore, both opened above.
  EXPECT_EQ(tooltips.Count("ShowItemIcon"), 2) << "without the touch tooltip a touch opens none";
}

TEST_F(ItemIconCellTest, AHeldItemShowsItsOwnCountAndNoneHidesTheCell) {
  ItemIconCell cell(*object);
  auto ore = std::make_shared<KVNFCopyClass::InvenItem>();
  // The item has id 70 and a count of 40, which the checks below read back.
  ore->CopyEx(InvenItemRecords::Record(70, 2, 40));
  ASSERT_TRUE(cell.Show(ore));
  ASSERT_NE(cell.Icon()->InvenItem(), nullptr);
  EXPECT_EQ(cell.Icon()->InvenItem()->Id(), 70);
  EXPECT_EQ(Count(*cell.Icon()), "40");
  EXPECT_FALSE(cell.Show(nullptr));
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace
