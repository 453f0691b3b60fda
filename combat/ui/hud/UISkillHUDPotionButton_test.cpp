/*
 * Checks the potion button by clicking it through OnPotionClicked and counting the channel actions
 * that a recording connector caught. The fixture supplies the control actor and the equipped
 * potion through global state, and the tests vary HP, potion amount, summon list and clock around
 * the click.
 */
#include "combat/ui/hud/UISkillHUDPotionButton.h"

#include <gtest/gtest.h>

#include "actor/MirelControlActor.h"
#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The potion button alone, with a player of 50 / 100 HP and an equipped
// potion.
class UISkillHUDPotionButtonTest : public widgets_test::WidgetsTestBed {
 protected:
  // The base test bed comes up first, and the actor must exist before SetHp writes its player
  // data.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    selfObject = engine::SceneObject::Create("Self");
    self = selfObject->AddComponent<MirelControlActor>();
    SetHp(50);
    MirelControlActor::SetControlActor(self);
    MirelPlayer::EquippedPotionItemObserver.SetValue({.ID = 77, .Key = 5001, .CurrentAmount = 3});
  }
  // The potion observer and the control actor are global, so both are cleared before the actor's
  // object is destroyed; otherwise the next test would start with a stale pointer.
  void TearDown() override {
    MirelPlayer::EquippedPotionItemObserver.SetValue({});
    MirelControlActor::SetControlActor(nullptr);
    engine::SceneObject::Destroy(selfObject);
    WidgetsTestBed::TearDown();
  }
  void SetHp(std::int64_t hp) {
    KVNF::PC pc;
    pc.set_hp(hp);
    pc.set_hp_max(100);
    self->PlayerData().SetPlayerData(pc);
  }
  // Counts only item uses of potion 77, so a request with another action id or potion does not add
  // to it.
  int Uses() const {
    int n = 0;
    for (const auto* req : connector.SentOf<KVNF::cs_channel_action_req>())
      n += req->command().id() == UISkillHUDPotionButton::kItemUse && req->command().sub_id() == 77 ? 1 : 0;
    return n;
  }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  engine::SceneObject* selfObject = nullptr;
  MirelControlActor* self = nullptr;
  UISkillHUDPotionButton button;
};

TEST_F(UISkillHUDPotionButtonTest, AHurtPlayerUsesTheEquippedPotionOncePerCoolTime) {
  button.OnPotionClicked();
  EXPECT_EQ(Uses(), 1) << "the first use does not wait ten seconds from the clock's start";
  button.OnPotionClicked();
  EXPECT_EQ(Uses(), 1) << "within the cool time";
  // 10.5 s is just past the 10 s cool time, which must be exceeded and not merely reached.
  frames.StepSeconds(10.5);
  button.OnPotionClicked();
  EXPECT_EQ(Uses(), 2);
}

TEST_F(UISkillHUDPotionButtonTest, NothingIsUsedAtFullHPWithoutPotionsOrForASummonedMemberThatIsGone) {
  SetHp(100);
  button.OnPotionClicked();
  EXPECT_EQ(Uses(), 0) << "everyone at full HP";
  hud.partySummons = {4242};
  button.OnPotionClicked();
  EXPECT_EQ(Uses(), 0) << "a listed summon that is not there is not hurt";
  // The player is hurt again, so the empty potion stack is the only reason left to refuse.
  SetHp(50);
  MirelPlayer::EquippedPotionItemObserver.SetValue({.ID = 77, .Key = 5001, .CurrentAmount = 0});
  button.OnPotionClicked();
  EXPECT_EQ(Uses(), 0) << "no potion left";
  MirelPlayer::EquippedPotionItemObserver.SetValue({.ID = 77, .Key = 5001, .CurrentAmount = 3});
  button._usingType = 14;
  SetHp(100);
  button.OnPotionClicked();
  // The total over all action types is 1, which also shows that the refused clicks above sent
  // nothing.
  EXPECT_EQ(connector.SentOf<KVNF::cs_channel_action_req>().size(), 1u) << "another action type needs no one hurt";
}

}  // namespace
