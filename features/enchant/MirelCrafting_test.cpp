/*
 * Checks how MirelCrafting deals with a fusion controller that may or may not exist, and what the
 * end of a play scene does to the mileage subscribers. The controller and its observers are static
 * and outlive a single test, so both the fixture and the tests clean them up themselves.
 */
#include "features/enchant/MirelCrafting.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"
#include "features/enchant/fusion/FusionControl.h"
#include "services/InvenType.h"
#include "services/testing/RecordingItems.h"

namespace {

class MirelCraftingTest : public engine::testing::EngineTest {
 protected:
  // Cleared on both sides of a frame, so that a controller made again during that frame does not
  // reach the next test.
  void TearDown() override {
    FusionControl::ClearVariablesSingleton();
    frames.Step();
    FusionControl::ClearVariablesSingleton();
    EngineTest::TearDown();
  }
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  // Declared last and so destroyed first, while the items face is still in place.
  MirelCrafting crafting;
};

TEST_F(MirelCraftingTest, TheFusionQuestionsAnswerFromTheControllerAndNothingWithoutOne) {
  EXPECT_FALSE(crafting.IsCanAddFusionItem());
  EXPECT_FALSE(crafting.IsContainRegitedItem(1));
  EXPECT_EQ(crafting.FusionStatDetailsParent(), nullptr);
  crafting.OnAttachFusionItem(1);  // no controller: nothing is made
  EXPECT_FALSE(FusionControl::IsCheckInstance());

  FusionControl* control = FusionControl::Instance();
  // The costume tab is chosen before asking, since whether another item fits depends on the
  // controller's current tab.
  control->OnSetFusionTab(static_cast<int>(FusionControl::FusionTabType::CostumeEquip));
  auto costume = std::make_shared<KVNF::InvenItem>();
  costume->mutable_item()->set_id(7);
  costume->mutable_item()->set_key(41);
  // Filed under the costume inventory and id 7, the same id that is attached below.
  items.items[{Define::Inventory::kCostumeInven, 7}] = costume;
  EXPECT_TRUE(crafting.IsCanAddFusionItem());
  crafting.OnAttachFusionItem(7);
  EXPECT_TRUE(crafting.IsContainRegitedItem(7));
  // One costume is registered, but the slots are not all filled yet.
  EXPECT_FALSE(crafting.IsAllRegistedItem());
  crafting.OnDeAttachCostumeFusionItem(7);  // a costume leaves through its slot only
  EXPECT_TRUE(control->IsContainRegitedItem(7));
}

TEST_F(MirelCraftingTest, ThePlaySceneEndLetsGoOfTheMileageGaugesSubscribers) {
  int heroCalls = 0;
  // The observer is static, so it takes a subscriber before any controller exists.
  FusionControl::FusionServantMileageHeroObserver.Attach([&heroCalls](const std::int64_t&) { ++heroCalls; });
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);  // no controller yet: the subscriber stays
  EXPECT_TRUE(FusionControl::FusionServantMileageHeroObserver.IsExistEvent());

  FusionControl::Instance();
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(FusionControl::FusionServantMileageHeroObserver.IsExistEvent());
  // Calls are compared with this count and not with zero, because earlier steps may already have
  // notified the subscriber.
  const int callsBefore = heroCalls;
  FusionControl::FusionServantMileageHeroObserver.SetValue(5);
  EXPECT_EQ(heroCalls, callsBefore);
  // The callback refers to the local heroCalls, so it must not stay attached after the test
  // returns.
  FusionControl::FusionServantMileageHeroObserver.Clear();
}

}  // namespace
