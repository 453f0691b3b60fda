#include <gtest/gtest.h>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "combat/MirelCombat.h"
#include "combat/buff/MirelActorBuffEffects.h"
#include "combat/range/MirelTargetFocusEffects.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelDoSkillManager.h"
#include "combat/skill/MirelProjectileItem.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/hud/UITargetBtnHUD.h"
#include "engine/ui/Button.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "combat/ui/hud/UISkillSlotIcon.h"
#include "combat/ui/skillsetting/UISkillSetEquipSlot.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"
#include "combat/ui/skillsetting/UISkillSettingPanel.h"
#include "combat/ui/skillsetting/UISkillSlotListItem.h"
#include "core/MirelHelper.h"
#include "core/MirelPlayer.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/UICharacterShowDamage.h"
#include "ui/hud/field/UIDamageAttribute.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "ui/hud/field/UINearTargetListPanel.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/hud/target/UISelectedActorInfo.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

namespace fs = std::filesystem;

// In the field the player selects the wolf of the sample world and uses the
// sword's skill from its slot: the request names the skill and the wolf,
// the server's cast puts the player in the skill state and its clip throws
// the skill's projectile at the wolf, the hit takes the
// wolf's hit points down and leaves the buff's look on it until the buff
// ends, the cool-down comes and goes on the slot, and a second use kills it.
// Each use is a finger on the skill HUD's first slot.
TEST_F(ClientMainRoadTest, ThePlayerFightsTheWolfWithASkillFromItsSlot) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // The forced first tutorial's overlay covers the HUD until it goes.
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(3001); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }))
      << "the relay start placed no slot";
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  EXPECT_EQ(slot->slotIndex, 1);
  EXPECT_EQ(slot->gameSkill->skillUseType, SkillUseType::Direct_Enemy);
  MirelActor* wolf = MirelActorManager::GetActor(3001);
  ASSERT_TRUE(wolf);
  const std::int64_t startHp = wolf->PlayerData().CurHP();
  ASSERT_TRUE(actors.SetTargetActor(3001));

  // The skill HUD shows the slot's skill on its first icon.
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }))
      << "the skill HUD shows no skill on its first slot";
  auto tapFirstSlot = [this] { road_.TapSkillSlot(1); };
  auto sentSkills = [this] {
    std::vector<std::string> texts;
    for (const devfield::DevFieldRequest& r : field_.Requests()) {
      if (r.name == "cs_channel_action_req" && r.text.find("id: 7 ") != std::string::npos) texts.push_back(r.text);
    }
    return texts;
  };
  tapFirstSlot();
  ASSERT_TRUE(Pump([&] { return !sentSkills().empty(); }, 600)) << ::testing::PrintToString(Requests());
  const std::string request = sentSkills().front();
  EXPECT_NE(request.find("value: 1101"), std::string::npos) << request;
  EXPECT_NE(request.find("target_id: 3001"), std::string::npos) << request;
  EXPECT_EQ(slot->GetUseStatus(), SkillSlotClickStatus::ReserveServer);
  // The server's cast: the player plays the skill; the slot's wait ends
  // with the cool-down.
  const std::int64_t self = actors.ControlActorId();
  bool cast = false;
  // As its clip starts the skill throws its projectile at the wolf.
  std::int64_t thrownAt = 0;
  auto watchProjectile = [&] {
    for (const auto& projectile : combat->DoSkillManager().Projectiles()) {
      if (projectile.Get() && !projectile.Get()->Targets().empty()) thrownAt = projectile.Get()->Targets()[0].targetId;
    }
  };
  ASSERT_TRUE(Pump([&] {
    cast |= actors.CurrentStateType(self) == MirelActorStateType::Skill;
    watchProjectile();
    return cast && slot->state == 2;
  }, 600));
  EXPECT_FLOAT_EQ(slot->duration, 500.0f);
  // The first icon counts the cool-down down in the sample's seconds text.
  const UISkillSlotEffect* coolDown = UISkillHUDPanel::Get()->GetCurrentUISkillSlotIcon(1)->SlotEffect();
  ASSERT_NE(coolDown, nullptr);
  EXPECT_TRUE(coolDown->coolTimeText->sceneObject()->activeInHierarchy());
  EXPECT_EQ(coolDown->coolTimeText->text(), "0s");
  ASSERT_TRUE(Pump([&] {
    watchProjectile();
    return thrownAt != 0;
  }, 600)) << "no projectile flew";
  EXPECT_EQ(thrownAt, 3001);
  ASSERT_TRUE(Pump([&] { return combat->DoSkillManager().Projectiles().empty(); }, 600)) << "it never arrived";
  // The hit: damage and the buff's look on the wolf.
  UICharacterShowDamage* texts = MirelHudField::DamageLayer();
  ASSERT_NE(texts, nullptr);
  ASSERT_TRUE(Pump([&] { return wolf->PlayerData().CurHP() < startHp; }, 600));
  EXPECT_EQ(wolf->PlayerData().CurHP(), 30);
  // The struck wolf turns on the player: a focus line runs from it to the
  // player for two seconds.
  const MirelTargetFocusEffect2* lines = MirelTargetFocusEffects::Find(wolf->InstanceID());
  ASSERT_NE(lines, nullptr) << "no focus line";
  ASSERT_EQ(lines->ActiveEffects().size(), 1u);
  EXPECT_EQ(lines->ActiveEffects()[0]->targetActorID, self);
  // The hit's damage text over the wolf, on the HUD's damage layer that the
  // play scene made from the HUD's template: the server's hit command
  // reaches combat's buff effects, which hand the text to the HUD; the
  // bleed the hit brings shows its abnormal text beside it.
  auto textOf = [&](int type) -> const ShowDamageData* {
    for (const ShowDamageData& d : texts->ShowDamageList()) {
      if (d.type == type && d.character.Get() == wolf) return &d;
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return textOf(ShowDamageType::Damage_Target) != nullptr; }, 10));
  engine::SceneObject* damageText = textOf(ShowDamageType::Damage_Target)->obj.Get();
  ASSERT_TRUE(Pump([&] { return damageText->activeSelf(); }, 10));
  EXPECT_EQ(textOf(ShowDamageType::Damage_Target)->damageAttribute->Label()->text(),
            std::to_string(startHp - wolf->PlayerData().CurHP()));
  if (wolf->Model().IsLoadedBaseModel()) {
    EXPECT_LT(engine::Vector3::Distance(damageText->transform()->position(), wolf->Position()), 3.0f);
  }
  ASSERT_TRUE(Pump([&] { return textOf(ShowDamageType::StateAbnormalDamage) != nullptr; }, 10));
  EXPECT_EQ(texts->ShowDamageList().size(), 2u);
  ASSERT_TRUE(Pump([&] { return texts->ShowDamageList().empty(); }, 120));
  EXPECT_FALSE(damageText->activeSelf());
  auto buffOn = [] {
    const GameActorBuffEffect* effects = MirelActorBuffEffects::Find(3001);
    return effects && effects->IsContainKey(2101);
  };
  ASSERT_TRUE(Pump(buffOn, 600));
  // The buff ends 1.5 s of client time later; the cool-down's end comes.
  ASSERT_TRUE(Pump([&] { return !buffOn(); }, 600));
  ASSERT_TRUE(Pump([&] { return slot->state == 0 && slot->GetUseStatus() == SkillSlotClickStatus::None; }, 3000));
  EXPECT_FALSE(coolDown->coolTimeText->sceneObject()->activeInHierarchy()) << "the count stays after the cool-down";
  // The second use, once the server's cool-down has run too, takes the
  // last hit points: the wolf dies.
  ASSERT_TRUE(Pump([&] {
    return combat->SkillSlotManager()->IsPossibleUseSkill() && LocalFieldRoad::ServerSkillReady(servers_);
  }, 3000));
  tapFirstSlot();
  ASSERT_TRUE(Pump([&] { return sentSkills().size() == 2; }, 600)) << ::testing::PrintToString(Requests());
  ASSERT_TRUE(Pump([&] {
    MirelActor* w = MirelActorManager::GetActor(3001);
    return !w || w->IsDead();
  }, 600));
}

// In play the skill HUD's auto button asks for the player's stored
// auto-battle settings and marks that auto battle uses skills.
TEST_F(ClientMainRoadTest, TheAutoButtonShowsTheStoredAutoBattleSettingInPlay) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() != nullptr; })) << "no skill HUD in play";
  auto askedForAutoBattle = [this] {
    for (const devfield::DevFieldRequest& r : field_.Requests()) {
      if (r.name == "cs_pc_option_change_req" && r.text.find("type: 8") != std::string::npos) return true;
    }
    return false;
  };
  ASSERT_TRUE(Pump(askedForAutoBattle)) << ::testing::PrintToString(Requests());
  const UISkillHUDAutoButton& autoButton = UISkillHUDPanel::Get()->AutoButton();
  ASSERT_TRUE(Pump([&] { return autoButton._skillOn->activeSelf(); })) << "the answer was not shown";
  EXPECT_FALSE(autoButton._skillOff->activeSelf());
}

// In play an empty skill slot opens the skill screen: the field server's
// skill list fills the sword tree, and the level-up button's request comes
// back with the skill's next level, which the screen shows.
TEST_F(ClientMainRoadTest, AnEmptySlotOpensTheSkillScreenWhereTheSlashLevelsUp) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }))
      << "the skill HUD shows no skill on its first slot";
  const auto tap = [this](const engine::Component* c) {
    const auto corners = engine::RectTransform::Of(c)->GetWorldCorners();
    engine::ManualInputSource& touches = engine::Input::manualSource();
    touches.BeginTouch(2, {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    Pump([] { return false; }, 1);
    touches.EndTouch(2);
  };
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  const UISkillSlotIcon* empty = UISkillHUDPanel::Get()->GetCurrentUISkillSlotIcon(2);
  ASSERT_NE(empty, nullptr);
  ASSERT_EQ(empty->context().SkillKey, -1);
  tap(empty);
  ASSERT_TRUE(Pump([] { return UIContentsTopbar::IsShow<UISkillSettingPanel>(); }, 60)) << "the skill screen did not open";
  UISkillSettingPanel* panel = UISkillSettingPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([&] { return panel->Selected() != nullptr; }, 600)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_skill_list_req"), 1u);
  EXPECT_EQ(panel->Selected()->SkillKey, 1101);
  EXPECT_EQ(panel->Selected()->SkillLevel, 1);
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->curLvText->text(), "Lv.1");
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->maxLvText->text(), "3");
  // The equip area draws the sword's slots: the slash sits in the first.
  const UISkillSetEquipSlot* equip = panel->EquipSlot();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->Item(1).SkillKey(), 1101);
  EXPECT_TRUE(equip->Item(1).ItemActive());
  EXPECT_EQ(equip->Item(1).IconPath(), "icon_skill_slash.png");
  EXPECT_FALSE(equip->Item(2).ItemActive());
  // A finger on the screen's level-up button: the skill screen lies on the
  // field's content canvas, which takes touches while the HUD is hidden.
  tap(panel->acSkillLvlUpBtn.Get());
  ASSERT_TRUE(Pump([&] { return panel->Selected()->SkillLevel == 2; }, 600)) << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_skill_change_req"), 1u);
  EXPECT_EQ(panel->uiSkillSetSelectDescriptionPanel->curLvText->text(), "Lv.2");
  EXPECT_EQ(MirelPlayer::haveSkillDataDic.at(1101)->level(), 2);
  UIContentsTopbar::PopContent<UISkillSettingPanel>();
  ASSERT_TRUE(Pump([] { return !UIContentsTopbar::IsShow<UISkillSettingPanel>(); }, 60));
}

// In the field the selected-target panel follows the player's target: the
// wolf's name and hit points, the hit taking them down and the buff's icon
// while it lasts; another target takes the panel over, and untargeting it
// closes the panel.
// The project's layers are named by the time the field opens: the wolf's
// actor stands on the character layer, and a tap on it picks it through
// that layer, so the selected-target panel shows it.
TEST_F(ClientMainRoadTest, ATapOnTheWolfPicksItThroughTheCharacterLayer) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  const int character = engine::Layers::NameToLayer("Character");
  ASSERT_GE(character, 0);
  EXPECT_EQ(MirelHelper::CharacterLayer, character);
  EXPECT_GE(MirelHelper::CharacterTLayer, 0);
  EXPECT_GE(MirelHelper::EnemyTargetOutLineLayer, 0);
  EXPECT_EQ(MirelHelper::WalkableGroundLayer, engine::Layers::NameToLayer("WalkableGround"));
  engine::testing::LogCapture log;
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump(WolfStands)) << "the wolf's model never loaded";
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  MirelActor* wolf = MirelActorManager::GetActor(3001);
  const int layer = wolf->sceneObject()->layer();
  EXPECT_TRUE(layer == character || layer == MirelHelper::CharacterTLayer) << layer;
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "layer -1"), 0);
  HudFace& hud = HudFace::Get();
  ASSERT_FALSE(hud.IsSelectActorInfoShow());
  // A finger down and up on the wolf's body, where the main camera shows it.
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 body = wolf->Position() + engine::Vector3{0.0f, 0.6f, 0.0f};
  const engine::Vector3 point = camera->WorldToScreenPoint(body);
  ASSERT_GT(point.z, 0.0f);
  engine::ManualInputSource& touches = engine::Input::manualSource();
  touches.BeginTouch(2, {point.x, point.y});
  Pump([] { return false; }, 1);
  touches.EndTouch(2);
  ASSERT_TRUE(Pump([&] { return hud.IsSelectActorInfoShow(); }, 60)) << "the tap picked nothing at " << point.x << ","
                                                                      << point.y;
  EXPECT_EQ(hud.SelectActorInfoActorID(), 3001);
  // The pick stands at the wolf's centre socket and keeps where the tap hit it.
  const MirelPickableObject& pick = wolf->GetPickableObject();
  EXPECT_NE(pick.targetTransform.Get(), wolf->transform());
  EXPECT_LT(engine::Vector3::Distance(pick.hitPoint, body), 1.0f);
}

TEST_F(ClientMainRoadTest, TheSelectedTargetPanelFollowsThePlayersTarget) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(3001) && actors.HasActor(2002); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
  HudFace& hud = HudFace::Get();
  EXPECT_FALSE(hud.IsSelectActorInfoShow());

  ASSERT_TRUE(actors.SetTargetActor(3001));
  ASSERT_TRUE(hud.IsSelectActorInfoShow());
  EXPECT_EQ(hud.SelectActorInfoActorID(), 3001);
  UISelectedActorInfo* panel = MirelSelectActorInfo::getDefault()->CurrentView();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
  EXPECT_NE(panel->_nameText->text().find("Wolf"), std::string::npos) << panel->_nameText->text();
  EXPECT_EQ(panel->_uiHPGauge->MaxHP(), 100);
  EXPECT_EQ(panel->_uiHPGauge->CurHP(), 80);

  // The skill's hit and its buff reach the panel.
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  combat->SkillSlotManager()->OnClickSkillBtn(slot, 1.0f, -1, {});
  ASSERT_TRUE(Pump([&] { return panel->_uiHPGauge->CurHP() < 80; }, 1200));
  EXPECT_EQ(panel->_uiHPGauge->CurHP(), 30);
  ASSERT_TRUE(Pump([&] { return panel->_buffState->GetBuffCount() == 1; }, 600));
  ASSERT_TRUE(Pump([&] { return panel->_buffState->GetBuffCount() == 0; }, 600));

  // Another target takes the panel; untargeting it closes the panel.
  ASSERT_TRUE(actors.SetTargetActor(2002));
  EXPECT_EQ(hud.SelectActorInfoActorID(), 2002);
  MirelControlActor::Get()->UnTarget();
  EXPECT_FALSE(hud.IsSelectActorInfoShow());
}

// The skill HUD's target cancel button shows while the player has a target
// and hides when the target is dropped.
TEST_F(ClientMainRoadTest, TheSkillHudsTargetCancelButtonFollowsThePlayersTarget) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(3001); })) << "the wolf never came";
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->_uiTargetBtnHUD.Get(); }));
  const auto cancelShown = [] {
    return UISkillHUDPanel::Get()->_uiTargetBtnHUD->_targetCancelBtn->sceneObject()->activeSelf();
  };
  EXPECT_FALSE(cancelShown());
  ASSERT_TRUE(actors.SetTargetActor(3001));
  ASSERT_TRUE(Pump(cancelShown)) << "no cancel button for the target";
  MirelControlActor::Get()->UnTarget();
  EXPECT_TRUE(Pump([&] { return !cancelShown(); })) << "the cancel button stayed";
}

// In play the minimap area opens with the HUD; its near tab searches the
// actors in sight and lists the wolf of the add push with its name.
TEST_F(ClientMainRoadTest, TheMinimapsNearTabListsTheWolfInSight) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([] { return ActorsFace::Get().HasActor(3001); })) << "the wolf never came";
  ASSERT_TRUE(Pump([] { return UIMinimapNpcTarget::IsOpened(); }));
  EXPECT_TRUE(HudFace::Get().HasMinimapNavigation());
  UIMinimapNpcTarget* view = UIMinimapNpcTarget::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CurMode(), UIMinimapNpcTarget::HUDMode::MiniMap);
  view->OnClickCatagoryTab(1, true);
  EXPECT_EQ(view->CurMode(), UIMinimapNpcTarget::HUDMode::Near_Target);
  UINearTargetListPanel* near = view->NearTargetListPanel();
  auto listsWolf = [near] {
    for (const auto& actor : near->Targets())
      if (actor.Get() && actor->InstanceID() == 3001) return true;
    near->FindTargets();
    return false;
  };
  ASSERT_TRUE(Pump(listsWolf, 600)) << "the wolf never came into the list";
  UINearTargetListItem* row = nullptr;
  for (int i = 0; i < static_cast<int>(near->Targets().size()); ++i)
    if (near->Targets()[static_cast<std::size_t>(i)]->InstanceID() == 3001) row = near->ShownRow(i);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->nameText->text().find("]"), std::string::npos) << row->nameText->text();
}

}  // namespace
