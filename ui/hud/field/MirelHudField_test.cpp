/*
 * Checks that the play scene gets its damage and PK layers when MirelHudField has registered their
 * templates, and gets none without them.
 */
#include "ui/hud/field/MirelHudField.h"

#include <gtest/gtest.h>

#include "core/play/testing/MirelPlaySceneTestFixture.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/assets/TemplateRegistry.h"
#include "net/session/MirelNetwork.h"
#include "ui/hud/field/UICharacterShowDamage.h"
#include "ui/hud/field/UICharacterShowPKMessage.h"

namespace {

class MirelHudFieldTest : public PlaySceneTest {
 protected:
  // The connection flag and the template registry are static and outlive a test, so both are reset
  // here to keep one test's templates from the next.
  void TearDown() override {
    MirelNetwork::IsConnect = false;
    engine::TemplateRegistry::Clear();
    PlaySceneTest::TearDown();
  }
};

TEST_F(MirelHudFieldTest, ThePlaySceneMakesBothLayersFromTheHudsTemplatesAndTheFieldHudDrivesThem) {
  // Must come before CreateScene, since its constructor registers the templates that the scene
  // makes the layers from.
  MirelHudField field;
  MirelNetwork::IsConnect = true;
  CreateScene(false);
  Frame(2);
  UICharacterShowDamage* damage = MirelHudField::DamageLayer();
  UICharacterShowPKMessage* pk = MirelHudField::PKMessageLayer();
  ASSERT_NE(damage, nullptr);
  ASSERT_NE(pk, nullptr);
  // Eighteen templates, each pooled in a first batch.
  for (int i = 0; i < UICharacterShowDamage::kTemplateCount; ++i)
    EXPECT_EQ(damage->PooledCount(i), UICharacterShowDamage::kPoolBatch);
  // The actors are the doubles' here: an unknown actor shows nothing.
  field.ShowDamageLong(7, 1, 100, 0, ShowDamageType::Damage_Target, engine::Color::White());
  // Type 0 would show as PK_Kill, but actor 7 is unknown, so the call ends before it reaches the
  // layer.
  field.ShowPKMessage(7, 2, 0, "");
  field.UpdateShowDamage(*damage->sceneObject());
  field.UpdateShowMessage(*pk->sceneObject());
  EXPECT_TRUE(damage->ShowDamageList().empty());
  EXPECT_TRUE(pk->MessageList().empty());
}

TEST_F(MirelHudFieldTest, WithoutTheHudsTemplatesThePlaySceneMakesNoLayers) {
  // No MirelHudField is made here, and the two builders are removed in case they are already
  // registered.
  engine::TemplateRegistry::Unregister(UICharacterShowDamage::kBuilder);
  engine::TemplateRegistry::Unregister(UICharacterShowPKMessage::kBuilder);
  MirelNetwork::IsConnect = true;
  CreateScene(false);
  Frame(2);
  EXPECT_EQ(MirelHudField::DamageLayer(), nullptr);
  EXPECT_EQ(MirelHudField::PKMessageLayer(), nullptr);
}

}  // namespace
