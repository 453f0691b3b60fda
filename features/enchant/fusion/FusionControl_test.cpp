/*
 * Drives the one FusionControl instance through sent requests and delivered answers. SetUp() fills
 * the slots with two hats; a test then sends a fusion and either hands over an answer with
 * Deliver() or lets time run out. The checks read the sent requests, the message boxes, the top
 * messages and whether the window takes input, which a costume request turns off and a matching
 * answer or the time limit turns on again.
 */
#include "features/enchant/fusion/FusionControl.h"

#include <gtest/gtest.h>

#include "features/enchant/fusion/testing/FusionRecords.h"
#include "features/enchant/fusion/testing/FusionScene.h"
#include "services/InvenType.h"
#include "services/testing/RecordingServants.h"

namespace {

using TryType = FusionCostumeControlContext::FusionTryType;
constexpr int kCostumes = Define::Inventory::kCostumeInven;

// A unique hat whose fusion row asks two stones beside two hats.
class FusionControlTest : public FusionScene {
 protected:
  void SetUp() override {
    FusionScene::SetUp();
    Rows(FusionRecords::kCostumeItemRows, FusionRecords::kCostumeFusionRows);
    control = FusionControl::Instance();
    frames.Step();  // the controller registers its handler when it wakes
    control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
    for (int id = 1; id <= 2; ++id) {
      auto item = std::make_shared<KVNF::InvenItem>();
      item->mutable_item()->set_id(id);
      item->mutable_item()->set_key(43);
      // The item has to be in the inventory before it is attached, because the context looks it up
      // by id. The first hat takes slot 0 and, being unique, also marks slot 2 for the extra
      // material; the second takes slot 1, so two hats are enough to count as all registered.
      items.items[{kCostumes, id}] = item;
      control->OnAttachFusionItem(id);
    }
  }
  FusionControl* control = nullptr;
};

TEST_F(FusionControlTest, TheFusionRequestNamesTheCostumesThenTheExtraMaterialAndLocksTheWindow) {
  ASSERT_TRUE(control->IsAllRegistedItem());
  control->SendCostumeFusionActionReq();
  auto sent = connector.SentOf<KVNF::cs_fusion_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 3);
  EXPECT_EQ(sent[0]->count(), 1);
  ASSERT_EQ(sent[0]->ids_size(), 3);
  EXPECT_EQ(sent[0]->ids(0).inven_type(), kCostumes);
  EXPECT_EQ(sent[0]->ids(1).item_id(), 2);
  // The extra material shares the list with the costumes and is told apart by inven_type 0; it
  // comes after them.
  EXPECT_EQ(sent[0]->ids(2).inven_type(), 0);
  EXPECT_EQ(sent[0]->ids(2).item_id(), 900);
  EXPECT_FALSE(control->CanvasInteractable());
  EXPECT_EQ(platform.played.back(), "event:/se2d/item/fusion_progress");
}

TEST_F(FusionControlTest, ASuccessWithoutTheWindowsDirectingEndsAtOnce) {
  control->SendCostumeFusionActionReq();
  EXPECT_FALSE(control->CanvasInteractable());
  Deliver(FusionRecords::Made(2, 44));
  EXPECT_TRUE(control->CanvasInteractable());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(hud.Has("OpenTopMessageByKey(fusionUI_fail_sysmsg)"));
}

TEST_F(FusionControlTest, AFailureEndsWithItsMessage) {
  control->SendCostumeFusionActionReq();
  // Made(2, 44) in the test before ends without a message, while this answer brings the failure
  // message. Neither is a rejected answer, so input simply comes back.
  Deliver(FusionRecords::Made(1, 43));
  EXPECT_TRUE(control->CanvasInteractable());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(fusionUI_fail_sysmsg)"));
}

TEST_F(FusionControlTest, RejectedAnswersSayWhyUnlockTheWindowAndEmptyTheSlots) {
  KVNF::sc_fusion_action_res refused;
  refused.set_action(3);
  refused.set_result(7);
  KVNF::sc_fusion_action_res empty;
  empty.set_action(3);
  KVNF::sc_fusion_action_res batch;
  batch.set_action(5);
  batch.add_once_result();
  // A nonzero result is shown as it is, here 7. With result 0 the content decides: a single fusion
  // without a unit gives kNoSingleUnit (1002), and a batch whose one entry is empty gives
  // kNoBatchUnit (1003).
  struct Case {
    KVNF::sc_fusion_action_res res;
    std::string text;
  } cases[] = {{refused, "abnormal response has occurred - result:7"},
               {empty, "abnormal response has occurred - result:1002"},
               {batch, "abnormal response has occurred - result:1003"}};
  for (const Case& c : cases) {
    ui.boxes.clear();
    control->SendCostumeFusionActionReq();
    Deliver(c.res);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, c.text);
    EXPECT_TRUE(control->CanvasInteractable());
  }
  EXPECT_EQ(control->CosmeticContext().RegistedItemCount(), 0);
}

// A servant answer without units is the fusion's failure, not a fault.
TEST_F(FusionControlTest, AServantAnswerWithoutUnitsEndsAsAFailure) {
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
  KVNF::sc_fusion_action_res none;
  // Action 1 marks a servant answer. It is handled as one although the costume tab is selected and
  // this test has sent no request.
  none.set_action(1);
  none.add_del_sm_actor_keys(5);
  Deliver(none);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(hud.Has("OpenTopMessageByKey(fusionUI_fail_sysmsg)"));
  EXPECT_TRUE(control->CanvasInteractable());
  EXPECT_FALSE(servants.Has("RemoveServant(5)")) << "no servant was used up";
}

TEST_F(FusionControlTest, AnOverdueAnswerCountsAsNoAnswer) {
  control->SendCostumeFusionActionReq();
  // 29 of the 30 seconds leave the request waiting; the 2 seconds after that bring the total to 31
  // and pass the limit.
  frames.StepSeconds(FusionControl::kReplySeconds - 1);
  EXPECT_FALSE(control->CanvasInteractable());
  frames.StepSeconds(2);
  EXPECT_TRUE(control->CanvasInteractable());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "abnormal response has occurred - result:-1");
  Deliver(FusionRecords::Made(2, 44));  // the late answer still shows its result
  EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(FusionControlTest, AMileageFusionSendsTheGaugesRowAndOtherActionsAreIgnored) {
  // Clear() empties the slots filled in SetUp() and also sets the try type back to NONE, so the
  // mileage type must be set after it.
  control->CosmeticContext().Clear();
  control->CosmeticContext().SetSelectedFusionTryType(TryType::MILEAGE);
  control->SendCostumeFusionActionReq();
  auto sent = connector.SentOf<KVNF::cs_fusion_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 4);
  EXPECT_EQ(sent[0]->key(), 12);
  // Neither code belongs to a fusion answer the controller handles, so the wait goes on and input
  // stays off.
  for (int action : {0, 6}) {
    KVNF::sc_fusion_action_res other = FusionRecords::Made(2, 1);
    other.set_action(action);
    Deliver(other);
    EXPECT_FALSE(control->CanvasInteractable()) << action;  // not an answer to this request
  }
}

}  // namespace
