// The run's item effects: one of a kind per cell, reused from the pool.
#include "features/enchant/multi/EnchantProcessInvenItemEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineTest.h"
#include "features/enchant/multi/UIMultipleEnchantLevelItem.h"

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

// An effect's sound starts again with each play and stops when cleared;
// a source without a clip stays silent.
TEST_F(EnchantProcessInvenItemEffectTest, AnEffectsSoundRestartsWithEachPlayAndStopsWhenCleared) {
  engine::AudioSource* sound = nullptr;
  engine::AudioSource* silent = nullptr;
  effects->_enchantFailItemEffect = [&](engine::Transform* parent) {
    engine::SceneObject* effect = engine::SceneObject::Create("fail", parent);
    sound = effect->AddComponent<engine::AudioSource>();
    sound->clip = "multi_enchant_fail";
    silent = engine::SceneObject::Create("quiet", effect->transform())->AddComponent<engine::AudioSource>();
    return effect;
  };
  effects->PlayFailEffect(cellA);
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_FALSE(silent->isPlaying());
  effects->Clear();
  EXPECT_FALSE(sound->isPlaying());
  effects->PlayFailEffect(cellB);
  EXPECT_TRUE(sound->isPlaying()) << "the pooled effect sounds again";
}

TEST_F(EnchantProcessInvenItemEffectTest, AKindWithoutATemplateShowsNothing) {
  effects->_enchantFailItemEffect = nullptr;
  effects->PlayFailEffect(cellA);
  EXPECT_EQ(effects->ActiveTypeOn(cellA), -1);
  EXPECT_EQ(made, 0);
}

// A level cell's particle group plays when turned on and hides when off.
TEST_F(EnchantProcessInvenItemEffectTest, ALevelCellsEffectPlaysAndHides) {
  UIMultipleEnchantLevelItem* cell =
      UIMultipleEnchantLevelItem::Build(engine::SceneObject::Create("Levels")->transform(), "level0", {60, 60}, {0, 0});
  auto* particles = cell->_effectObject->transform()->Find("particles")->sceneObject()->GetComponent<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_FALSE(cell->_effectObject->activeSelf());
  cell->SetEffectActive(true);
  EXPECT_TRUE(cell->_effectObject->activeSelf());
  EXPECT_TRUE(particles->isPlaying());
  cell->SetEffectActive(false);
  EXPECT_FALSE(cell->_effectObject->activeSelf());
}

// A level cell's fill rises over the given time and ends at exactly 1; a
// ratio set meanwhile ends it; a cell out of the scene, or no time, starts
// no fill.
TEST_F(EnchantProcessInvenItemEffectTest, ALevelCellFillsOverItsTimeAndEndsFull) {
  UIMultipleEnchantLevelItem* cell =
      UIMultipleEnchantLevelItem::Build(engine::SceneObject::Create("Levels")->transform(), "level0", {60, 60}, {0, 0});
  cell->PlayCompleteRatio(2.0f);
  frames.StepSeconds(1.0);
  EXPECT_GT(cell->CompleteRatio(), 0.0f);
  EXPECT_LT(cell->CompleteRatio(), 1.0f);
  // Started again: the running fill stops and the new one starts from 0.
  cell->PlayCompleteRatio(2.0f);
  frames.Step();
  EXPECT_LT(cell->CompleteRatio(), 0.25f);
  frames.StepSeconds(2.5);
  EXPECT_FLOAT_EQ(cell->CompleteRatio(), 1.0f);

  // A ratio set while a fill rises ends the fill.
  cell->PlayCompleteRatio(2.0f);
  frames.StepSeconds(0.5);
  cell->SetCompleteRatio(0.0f);
  frames.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(cell->CompleteRatio(), 0.0f);

  cell->PlayCompleteRatio(0.0f);
  frames.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(cell->CompleteRatio(), 0.0f);
  cell->sceneObject()->SetActive(false);
  cell->PlayCompleteRatio(1.0f);
  cell->sceneObject()->SetActive(true);
  frames.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(cell->CompleteRatio(), 0.0f);
}

}  // namespace
