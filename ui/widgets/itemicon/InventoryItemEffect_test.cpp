/*
 * Runs the effect component against a small stand-alone template, stepping frames until loads and
 * recycling finish. One test follows an effect to its anchor, the other stops it during the load
 * and reuses its object from the pool.
 */
#include "ui/widgets/itemicon/InventoryItemEffect.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/testing/UITestBed.h"
#include "ui/widgets/itemicon/InventoryItemRarityEffect.h"

namespace {

class ItemEffects : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(InventoryItemEffect::EFFECT_TYPE_EFFECT_PATH[0], "eff_inventory_enchant12_rare", [](engine::SceneObject& root) {
      engine::RectTransform::Of(&root)->SetSizeDelta({50, 50});
      auto* rarity = root.AddComponent<InventoryItemRarityEffect>();
      // Three variants make 0 to 2 the valid rarities.
      for (int i = 0; i < 3; ++i)
        rarity->rarityEffects.emplace_back(engine::SceneObject::CreateWith<engine::RectTransform>("rarity", root.transform()));
    });
    Pack();
    // Level 3 lets effects play; at 2, PlayEffect would return before listing anything.
    settings.graphicsLevel = 3;
    effects = InventoryItemEffect::Instance();
  }
  engine::Transform* Anchor() {
    engine::SceneObject* anchor = engine::SceneObject::CreateWith<engine::RectTransform>("enchantEffectParent");
    // Twice the template's 50 by 50, so that the fitted scale is easy to tell from 1.
    engine::RectTransform::Of(anchor)->SetSizeDelta({100, 100});
    return anchor->transform();
  }
  bool Arrive() {
    return frames.StepUntil([&] { return effects->PendingCount() == 0; });
  }

  // Declared before settingsFace, which takes its address, and therefore destroyed after it.
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  InventoryItemEffect* effects = nullptr;
};

TEST_F(ItemEffects, AnArrivedEffectCoversItsAnchorAndShowsTheRarity) {
  engine::Transform* anchor = Anchor();
  effects->PlayHighEnchantEffect(anchor, 1);
  ASSERT_TRUE(Arrive());
  ASSERT_EQ(effects->ActiveCount(), 1u);
  ASSERT_EQ(anchor->childCount(), 1);
  engine::Transform* effect = anchor->GetChild(0);
  EXPECT_FLOAT_EQ(effect->localScale().x, 2.0f);
  auto* rarity = effect->sceneObject()->GetComponent<InventoryItemRarityEffect>();
  EXPECT_FALSE(rarity->rarityEffects[0]->activeSelf());
  EXPECT_TRUE(rarity->rarityEffects[1]->activeSelf());
  engine::testing::LogCapture log;
  // Index 3 is one past the end: it is logged, and variant 1 stays visible.
  rarity->ShowRarityEffect(3);
  EXPECT_TRUE(log.Contains("Invalid rarity index: 3"));
  EXPECT_TRUE(rarity->rarityEffects[1]->activeSelf());
}

TEST_F(ItemEffects, AnEffectStoppedWhileLoadingGoesToThePoolAndIsReusedAfterClear) {
  engine::Transform* first = Anchor();
  effects->PlayHighEnchantEffect(first, 0);
  effects->StopEffect(first);
  // Arrive would not do here: stopping has already emptied the pending list, while the object
  // still has to load and wait a frame.
  ASSERT_TRUE(frames.StepUntil([&] { return effects->PoolCount() == 1; }));
  EXPECT_EQ(first->childCount(), 0);
  // Nothing is active, and the pooled object outlives the call.
  effects->Clear();
  EXPECT_EQ(effects->PoolCount(), 1u);
  engine::Transform* second = Anchor();
  effects->PlayHighEnchantEffect(second, 2);
  EXPECT_EQ(effects->ActiveCount(), 1u);  // at once, without loading
  EXPECT_EQ(effects->PoolCount(), 0u);
  EXPECT_EQ(second->childCount(), 1);
}

}  // namespace
