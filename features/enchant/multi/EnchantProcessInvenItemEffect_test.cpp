// The run's item effects: one of a kind per cell, reused from the pool.
#include "features/enchant/multi/EnchantProcessInvenItemEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineTest.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"

namespace {

class EnchantProcessInvenItemEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* holder = engine::SceneObject::Create("Effects");
    effects = holder->AddComponent<EnchantProcessInvenItemEffect>();
    const auto make = [this](const char* name) {
      return [this, name](engine::Transform* parent) {
        ++made;
        engine::SceneObject* effect = engine::SceneObject::Create(name, parent);
        effect->AddComponent<engine::ParticleSystem>();
        return effect;
      };
    };
    effects->_enchantTargetItemEffect = make("target");
    effects->_enchantFailItemEffect = make("fail");
    effects->_enchantSuccessEffect = make("success");
    cellA = engine::SceneObject::Create("CellA")->transform();
    cellB = engine::SceneObject::Create("CellB")->transform();
  }

  EnchantProcessInvenItemEffect* effects = nullptr;
  engine::Transform* cellA = nullptr;
  engine::Transform* cellB = nullptr;
  int made = 0;
};

TEST_F(EnchantProcessInvenItemEffectTest, AnEffectAttachesToItsCellOncePerKindAndPlays) {
  effects->PlayTargetEffect(cellA);
  effects->PlayTargetEffect(cellA);  // the same kind on the same cell: nothing more
  effects->PlayFailEffect(cellB);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(effects->ActiveTypeOn(cellA), EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET);
  EXPECT_EQ(effects->ActiveTypeOn(cellB), EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL);
  engine::Transform* shown = cellA->Find("target");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->sceneObject()->activeSelf());
  EXPECT_TRUE(shown->sceneObject()->GetComponent<engine::ParticleSystem>()->isPlaying());
  effects->PlayTargetEffect(nullptr);
  EXPECT_EQ(made, 2);
}

TEST_F(EnchantProcessInvenItemEffectTest, ClearingReturnsTheEffectsToThePoolForTheNextPlay) {
  effects->PlaySuccessEffect(cellA);
  effects->PlayFailEffect(cellB);
  effects->Clear();
  EXPECT_EQ(effects->ActiveTypeOn(cellA), -1);
  EXPECT_EQ(cellA->Find("success"), nullptr) << "a cleared effect goes back under the holder";
  EXPECT_EQ(effects->PooledCount(), 2u);
  effects->PlaySuccessEffect(cellB);
  EXPECT_EQ(made, 2) << "the pooled success effect is used again";
  EXPECT_EQ(effects->PooledCount(), 1u);
  EXPECT_EQ(effects->ActiveTypeOn(cellB), EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS);
  effects->PlayTargetEffect(cellA);
  EXPECT_EQ(made, 3) << "no target effect was pooled";
}

TEST_F(EnchantProcessInvenItemEffectTest, AKindWithoutATemplateShowsNothing) {
  effects->_enchantFailItemEffect = nullptr;
  effects->PlayFailEffect(cellA);
  EXPECT_EQ(effects->ActiveTypeOn(cellA), -1);
  EXPECT_EQ(made, 0);
}

// A level cell's particle group plays when turned on and hides when off.
TEST_F(EnchantProcessInvenItemEffectTest, ALevelCellsEffectPlaysAndHides) {
  UIMultipleEnchantProcessPopup::LevelItem cell;
  cell._effectObject = engine::SceneObject::Create("effectObject");
  auto* particles =
      engine::SceneObject::Create("particles", cell._effectObject->transform())->AddComponent<engine::ParticleSystem>();
  cell._effectObject->SetActive(false);
  UIMultipleEnchantProcessPopup::SetEffectActive(cell, true);
  EXPECT_TRUE(cell._effectObject->activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  UIMultipleEnchantProcessPopup::SetEffectActive(cell, false);
  EXPECT_FALSE(cell._effectObject->activeSelf());
}

}  // namespace
