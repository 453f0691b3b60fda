#include "features/enchant/dyeing/MirelDyeingPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "actor/presentation/MirelActorAsset.h"
#include "core/MirelHelper.h"
#include "engine/testing/EngineTest.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

using Status = MirelDyeingPanel::ColorStatus;

constexpr std::uint32_t kRed = 0xFF000001u;  // a table colour as stored (status 1)

class DyeingTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    tables
        .Add("GameDyeData", R"([
          {"Key": 1, "hex_color_code": "default", "need_item_key": 7001, "need_item_count": 1},
          {"Key": 2, "hex_color_code": "#FF0000", "need_item_key": 7002, "need_item_count": 2},
          {"Key": 3, "hex_color_code": "rainbow", "need_item_key": 7003, "need_item_count": 5}])")
        .Open();
    panel.Show();
  }
  // An item whose stored colours are `colors`.
  void Pick(std::int64_t id, std::vector<std::uint32_t> colors) {
    KVNF::InvenItem item;
    item.mutable_item()->set_id(id);
    for (std::uint32_t c : colors) item.mutable_item()->add_color(c);
    panel.SetDyeTarget(&item, &asset, 3);
  }
  const MirelDyeingPanel::ItemDyeAttribute& State(std::size_t i = 0) { return panel.DyeAttributes().at(i); }

  tablebuilder::FixtureTables tables;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  MirelActorAsset asset;
  MirelDyeingPanel panel;
};

TEST_F(DyeingTest, ThePartsColourListMarksWhatItShowsNow) {
  Pick(1, {0x12345600u, kRed});  // part 0 default whatever its bytes, part 1 the table's red
  panel.OnClickColorParts(0);
  ASSERT_EQ(panel.ColorList().size(), 3u);
  EXPECT_TRUE(panel.ColorList()[0].isDefaultColor);
  EXPECT_TRUE(panel.ColorList()[0].isSetOnColor);
  EXPECT_EQ(panel.ColorList()[0].itemKey, 7001);
  EXPECT_TRUE(panel.ColorList()[2].isPaletteIcon);
  panel.OnClickColorParts(1);
  EXPECT_FALSE(panel.ColorList()[0].isSetOnColor);
  EXPECT_TRUE(panel.ColorList()[1].isSetOnColor);
  EXPECT_EQ(panel.ColorList()[1].itemCount, 2);
}

TEST_F(DyeingTest, PickingWhatThePartShowsIsNoChangeAPaletteColourAlwaysIs) {
  Pick(1, {kRed});
  panel.OnClickColorParts(0);
  panel.OnClickColorPick(1, engine::Color(1, 0, 0, 1), Status::COLOR_PICK, false);
  EXPECT_FALSE(panel.HasPendingChange());
  panel.OnClickColorPick(2, engine::Color(1, 0, 0, 1), Status::PALLETE, false);
  EXPECT_TRUE(panel.HasPendingChange());
  EXPECT_EQ(panel.CostList(), (std::vector<std::pair<int, std::int64_t>>{{7003, 5}}));
  panel.OnClickColorPick(2, engine::Color(1, 0, 0, 1), Status::PALLETE, true);  // unselected
  EXPECT_FALSE(panel.HasPendingChange());

  panel.OnClickColorParts(1);  // a default part picked as default
  panel.OnClickColorPick(0, engine::Color(0, 0, 0, 1), Status::EMPTY, false);
  EXPECT_FALSE(panel.HasPendingChange());
}

TEST_F(DyeingTest, TheDyeRequestCutsTrailingZeroValuesAndKeepsEveryItemsChanges) {
  Pick(1, {});
  panel.OnClickColorParts(0);
  panel.OnClickColorPick(1, engine::Color(1, 0, 0, 1), Status::COLOR_PICK, false);
  Pick(2, {});
  panel.OnClickColorParts(2);
  panel.OnClickColorPick(1, engine::Color(1, 0, 0, 1), Status::COLOR_PICK, false);
  Pick(1, {});  // back on the first item: its change is still pending
  EXPECT_TRUE(State(0).HasPending());

  ASSERT_TRUE(panel.OnClickDyeBtn());
  ASSERT_EQ(items.Count("SendInvenItemChange"), 1);
  const KVNF::cs_management_item_change_req& req = items.lastItemChange;
  EXPECT_EQ(req.action(), 17);
  ASSERT_EQ(req.dye_info_size(), 2);
  ASSERT_EQ(req.dye_info(0).color_size(), 1);  // parts 1 and 2 stay default
  EXPECT_EQ(req.dye_info(0).color(0), kRed);
  ASSERT_EQ(req.dye_info(1).color_size(), 3);
  EXPECT_EQ(req.dye_info(1).color(0), 0u);
  EXPECT_EQ(req.dye_info(1).color(2), kRed);
}

TEST_F(DyeingTest, AReturnToTheDefaultSendsTheDefaultColourWithoutStatus) {
  Pick(1, {kRed});
  panel.OnClickColorParts(0);
  panel.OnClickColorPick(0, engine::Color(0.2f, 0.4f, 0.6f, 1), Status::EMPTY, false);
  ASSERT_TRUE(panel.OnClickDyeBtn());
  const std::uint32_t sent = items.lastItemChange.dye_info(0).color(0);
  EXPECT_EQ(MirelHelper::UInt32ToAInt(sent), 0);
  EXPECT_NE(sent, 0u);
}

TEST_F(DyeingTest, CancelDropsEveryPendingChangeAndARefusedDyeKeepsThem) {
  Pick(1, {});
  panel.OnClickColorParts(0);
  panel.OnClickColorPick(1, engine::Color(1, 0, 0, 1), Status::COLOR_PICK, false);
  KVNF::sc_management_item_change_res refused;
  refused.set_result(3);
  panel.OnResponseChangeDyeColor(refused);
  EXPECT_TRUE(panel.HasPendingChange());
  panel.OnClickCancelBtn();
  EXPECT_FALSE(panel.HasPendingChange());
  EXPECT_TRUE(panel.CostList().empty());
  EXPECT_FALSE(panel.OnClickDyeBtn());  // nothing to send
}

TEST_F(DyeingTest, ASuccessfulDyeStartsOverFromTheItemsNewColours) {
  Pick(1, {});
  panel.OnClickColorParts(0);
  panel.OnClickColorPick(1, engine::Color(1, 0, 0, 1), Status::COLOR_PICK, false);
  auto dyed = std::make_shared<KVNF::InvenItem>();
  dyed->mutable_item()->set_id(1);
  dyed->mutable_item()->add_color(kRed);
  items.items[{0, 1}] = dyed;
  panel.OnResponseChangeDyeColor(KVNF::sc_management_item_change_res());
  EXPECT_FALSE(panel.HasPendingChange());
  ASSERT_EQ(panel.DyeAttributes().size(), 1u);
  EXPECT_EQ(State().setOnColorStateArray[0], 1);
  EXPECT_TRUE(panel.ColorList()[1].isSetOnColor);
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(dye_finish)"));
}

TEST_F(DyeingTest, AnAnswerAfterThePanelIsGoneIsDropped) {
  items.hasItemQueryManager = true;
  auto gone = std::make_unique<MirelDyeingPanel>();
  gone->Show();
  KVNF::InvenItem item;
  item.mutable_item()->set_id(1);
  gone->SetDyeTarget(&item, &asset, 3);
  gone->OnClickColorParts(0);
  gone->OnClickColorPick(1, engine::Color(1, 0, 0, 1), Status::COLOR_PICK, false);
  ASSERT_TRUE(gone->OnClickDyeBtn());
  ASSERT_EQ(items.itemChanges.size(), 1u);
  EXPECT_TRUE(items.itemChanges[0].busyIndicator);
  gone.reset();
  items.itemChanges[0].onAnswer(KVNF::sc_management_item_change_res());
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(dye_finish)"));
}

}  // namespace
