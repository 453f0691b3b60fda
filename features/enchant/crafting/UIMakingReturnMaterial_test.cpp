#include "features/enchant/crafting/UIMakingReturnMaterial.h"

#include <gtest/gtest.h>

#include "engine/testing/UiTestScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/testing/CraftingScene.h"
#include "net/connector/records/items.pb.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

class ReturnMaterialTest : public CraftingScene {
 protected:
  void SetUp() override {
    CraftingScene::SetUp();
    Rows("[]", "[]", R"([{"Key": 10, "sort": "material", "tier": 2}])");
    cellObject = UIMakingReturnMaterial::Build(canvas->transform());
    cell = cellObject->GetComponent<UIMakingReturnMaterial>();
  }
  static KVNF::Production_Cost Cost(int key, std::int64_t count) {
    KVNF::Production_Cost cost;
    cost.set_item_id(key);
    cost.set_item_count(count);
    return cost;
  }
  engine::SceneObject* cellObject = nullptr;
  UIMakingReturnMaterial* cell = nullptr;
};

// The cell draws the cost's item from its row alone with the amount beside
// it; its touch opens the item's tooltip beside the icon.
TEST_F(ReturnMaterialTest, TheCellShowsTheItemAndItsAmountAndOpensItsTooltipBesideTheIcon) {
  engine::RectTransform* view = engine::RectTransform::Of(UiParts::Rect(canvas->transform(), "tooltipView", {10, 10}));
  tooltips.singleTooltipRect = view;
  cell->Set(Cost(10, 7));
  EXPECT_EQ(cell->AmountText()->text(), "7");
  const UIInvenItem* icon = cell->IconSlot()->GetComponent<UIInvenItem>();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->gameItemData(), nullptr);
  EXPECT_EQ(icon->gameItemData()->Key, 10);
  int told = 0;
  cell->onClick = [&told](int key) { told = key; };
  cellObject->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(10)"));
  EXPECT_EQ(told, 10);
  tooltips.singleTooltipRect = nullptr;
}

// A tap on the icon, as on the amount, opens the item's tooltip.
TEST_F(ReturnMaterialTest, ATapOnTheIconOrTheAmountOpensTheTooltip) {
  cell->Set(Cost(10, 7));
  frames.Step();
  for (engine::SceneObject* part : {cell->IconSlot(), cell->AmountText()->sceneObject()}) {
    SCOPED_TRACE(part->name());
    tooltips.calls.clear();
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(part)));
    EXPECT_TRUE(tooltips.Has("ShowItemSummary(10)"));
  }
}

// A cost whose key has no row shows no item and opens nothing.
TEST_F(ReturnMaterialTest, ACostWithoutAnItemRowOpensNothing) {
  cell->Set(Cost(99, 3));
  EXPECT_EQ(cell->AmountText()->text(), "3");
  cell->OnClick();
  EXPECT_FALSE(tooltips.Has("ShowItemSummary(99)"));
}

}  // namespace
