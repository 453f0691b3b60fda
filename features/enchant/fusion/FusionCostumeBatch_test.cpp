/*
 * Checks the batch choice on its own through Eligible() and Plan(), then the controller's way of
 * using it, from the two shortage messages to the confirmed request. Costume() gives out ids from
 * 1 in order of creation and appends to the shared list, so the expected ids follow from the order
 * in which a test makes its costumes.
 */
#include "features/enchant/fusion/FusionCostumeBatch.h"

#include <gtest/gtest.h>

#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/testing/FusionScene.h"
#include "services/InvenType.h"

namespace {

constexpr int kRarityText = 10;  // the item property that carries its rarity

// Normal hats (41) and magic shoes (42), each fusion costing 100 gold.
class CostumeBatchTest : public FusionScene {
 protected:
  void SetUp() override {
    FusionScene::SetUp();
    Rows(R"([
          {"Key": 41, "sort": "costume", "itemtype": "hat", "rarity": "normal"},
          {"Key": 42, "sort": "costume", "itemtype": "shoes", "rarity": "magic"},
          {"Key": 43, "sort": "costume", "itemtype": "cape", "rarity": "normal"},
          {"Key": 44, "sort": "costume", "itemtype": "belt", "rarity": "normal"}])",
         R"([
          {"stringKey": "41", "requiredItemkey": 101, "itemCount": 100},
          {"stringKey": "42", "requiredItemkey": 101, "itemCount": 100},
          {"stringKey": "43", "requiredItemkey": 101, "itemCount": 100},
          {"stringKey": "44", "requiredItemkey": 101, "itemCount": 100}])");
    // 1000 covers ten fusions at 100 each, so the balance stops no triple unless a test lowers it.
    items.haveInvenItemCounts[101] = 1000;
  }
  FusionCostumeBatch::Item Costume(int key, int rarity) {
    auto item = std::make_shared<KVNF::InvenItem>();
    item->mutable_item()->set_id(++next_);
    item->mutable_item()->set_key(key);
    KVNF::TextItem* text = item->add_property();
    text->set_id(kRarityText);
    text->set_fvalue(static_cast<float>(rarity));
    list.push_back(item);
    return item;
  }

  std::vector<FusionCostumeBatch::Item> list;
  std::int64_t next_ = 0;
};

TEST_F(CostumeBatchTest, OneTripleOfEachRarityIsTakenAndTheLeftoversStay) {
  for (int i = 0; i < 4; ++i) Costume(41, 1);
  for (int i = 0; i < 5; ++i) Costume(42, 2);
  const FusionCostumeBatch batch = FusionCostumeBatch::Plan(FusionCostumeBatch::Eligible(list));
  // The hats have ids 1 to 4 and the shoes 5 to 9. One triple fits into each group, which leaves
  // 4, 8 and 9 behind.
  EXPECT_EQ(batch.ids, (std::vector<std::int64_t>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(batch.normalCount, 3);
  EXPECT_EQ(batch.magicCount, 3);
  EXPECT_FALSE(batch.leak);
}

TEST_F(CostumeBatchTest, WornOwnedLockedAndHigherCostumesStayOut) {
  Costume(41, 1)->set_equipped(true);  // worn, whatever its slot
  Costume(41, 1)->set_owner_actorkey(7);
  // This badge makes GetLockState() report a lock, so the costume drops out although it is neither
  // worn nor owned.
  Costume(41, 1)->add_icon_badge(2);
  Costume(41, 3);
  Costume(41, 1);
  const std::vector<FusionCostumeBatch::Item> eligible = FusionCostumeBatch::Eligible(list);
  ASSERT_EQ(eligible.size(), 1u);
  // Ids 1 to 4 each fail a different condition; only the fifth costume, which is plain, passes.
  EXPECT_EQ(eligible[0]->item().id(), 5);
}

TEST_F(CostumeBatchTest, ARunningCostAboveTheBalanceEndsTheGroup) {
  // 150 pays for the first triple (100) but not for the running cost of both (200), so the second
  // is refused and leak is set.
  items.haveInvenItemCounts[101] = 150;
  for (int i = 0; i < 6; ++i) Costume(41, 1);
  const FusionCostumeBatch batch = FusionCostumeBatch::Plan(FusionCostumeBatch::Eligible(list));
  EXPECT_EQ(batch.ids.size(), 3u);
  EXPECT_TRUE(batch.leak);
}

TEST_F(CostumeBatchTest, TheControllerAsksFirstThenSendsOneFusionPerTriple) {
  items.hasItemQueryManager = true;
  FusionControl* control = FusionControl::Instance();
  // Two costumes cannot make a triple whatever their types, which brings the first of the two
  // shortage messages.
  Costume(41, 1);
  Costume(41, 1);
  items.invenLists[Define::Inventory::kCostumeInven] = list;
  control->SendAutoCostumeFusionActionReq();
  ASSERT_EQ(hud.topTexts.size(), 1u);
  EXPECT_EQ(hud.topTexts[0], "일괄 합성 가능한 아이템이 부족합니다.");

  Costume(43, 1);  // three normal costumes of three types: no triple
  // A braced list is evaluated from left to right, so list[0] and list[2] are copied before
  // Costume() appends to the list and may move its storage.
  items.invenLists[Define::Inventory::kCostumeInven] = {list[0], list[2], Costume(44, 1)};
  control->SendAutoCostumeFusionActionReq();
  ASSERT_EQ(hud.topTexts.size(), 2u);
  EXPECT_EQ(hud.topTexts[1], "W!smfusionUI_fusion_all_lack");

  // The list now also holds four shoes, so one magic triple is possible and one shoe is left over.
  for (int i = 0; i < 4; ++i) Costume(42, 2);
  items.invenLists[Define::Inventory::kCostumeInven] = list;
  control->SendAutoCostumeFusionActionReq();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_FALSE(ui.boxes[0].modal);
  // The request waits for the confirmation: opening the box alone sends nothing.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_fusion_action_req>().empty());
  ui.boxes[0].onConfirm();
  auto sent = connector.SentOf<KVNF::cs_fusion_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 5);
  ASSERT_EQ(sent[0]->once_size(), 1);  // the magic triple; the normal ones differ in type
  EXPECT_EQ(sent[0]->once(0).ids_size(), 3);
  // A batch carries its ids inside the once entries, one entry per triple, and leaves the
  // request's own id list empty.
  EXPECT_TRUE(sent[0]->ids().empty());
  EXPECT_TRUE(control->CanvasInteractable());
}

}  // namespace
