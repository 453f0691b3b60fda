#include "ui/framework/ParticleAsync.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

using UI::Util::Particle::ParticleAsync;

class ParticleEffects : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate("GUI/Effects/Test/Plain.template", "Plain", [](engine::SceneObject&) {});
    Pack();
    effects = engine::SceneObject::Create("Effects")->AddComponent<ParticleAsync>();
    effects->_paths = {"GUI/Effects/Test/Plain"};
  }
  ParticleAsync* effects = nullptr;
};

// An effect without any particle system has nothing that could die out: it
// is left shown, as looping effects are, instead of being hidden at once.
TEST_F(ParticleEffects, AnEffectWithoutParticleSystemsStaysShown) {
  effects->Play();
  ASSERT_TRUE(frames.StepUntil([&] { return !effects->Particles().empty() && effects->Particles()[0]->Object; }));
  engine::SceneObject* instance = effects->Particles()[0]->Object.Get();
  EXPECT_EQ(instance->transform()->parent(), effects->transform());
  frames.Step(5);
  EXPECT_TRUE(instance->activeSelf());
}

}  // namespace
