#include "ui/hud/menu/UIHUDCharacterInformation.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelControlActor.h"
#include "combat/buff/MirelBuffManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/ReturnManagementItemList.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/menu/UIHudSettingPk.h"
#include "ui/hud/target/UIActorStatusInfoPopup.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace {

using UI::HUD::CharacterInformation::UIHUDCharacterInformation;
using UI::HUD::Setting::UIHudSettingPk;

class UIHUDCharacterInformationTest : public target_test::TargetTestBed {
 protected:
  void AddTemplates() override {
    AddTemplate(std::string(UIHUDCharacterInformation::kTemplatePath) + ".template", "UIHUDCharacterInformation",
                [](engine::SceneObject& root) { UIHUDCharacterInformation::BuildTemplate(root); });
    AddTemplate(std::string(UIHudSettingPk::kTemplatePath) + ".template", "UIHudSettingPk",
                [](engine::SceneObject& root) { UIHudSettingPk::BuildTemplate(root); });
    AddTemplate(std::string(UIActorStatusInfoPopup::kTemplatePath) + ".template", "UIActorStatusInfoPopup",
                UIActorStatusInfoPopup::BuildTemplate);
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    menu = std::make_unique<MirelHudMenu>();
    self = SpawnSelf();
    ASSERT_NE(self, nullptr);
    KVNF::PC pc = Record(1, target_test::kPlayerKey, target_test::kPlayerType, 800, 1000);
    pc.set_name("Mira");
    pc.set_level(12);
    self->PlayerData().SetPlayerData(pc);
  }
  void TearDown() override {
    UIActorStatusInfoPopup::ReleaseDefault();
    menu.reset();
    TargetTestBed::TearDown();
  }

  UIHUDCharacterInformation* Open() {
    UIHUDCharacterInformation* view = UIHUDCharacterInformation::OpenAndGet();
    Frame();
    return view;
  }
  void Update(const std::function<void(KVNF::PC&)>& change) {
    KVNF::PC pc = Record(1, target_test::kPlayerKey, target_test::kPlayerType, self->PlayerData().CurHP(),
                         self->PlayerData().MaxHP());
    pc.set_name("Mira");
    pc.set_level(self->PlayerData().Level());
    change(pc);
    self->PlayerData().SetPlayerData(pc);
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& part) { return part && part->activeSelf(); }

  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  std::unique_ptr<MirelHudMenu> menu;
  MirelControlActor* self = nullptr;
};

TEST_F(UIHUDCharacterInformationTest, ShowsThePlayerAndFollowsHpAndLevel) {
  UIHUDCharacterInformation* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_nameText->text(), "Mira");
  EXPECT_EQ(view->_levelText->text(), "Lv12");
  EXPECT_FALSE(Shown(view->_partyLeaderImage));
  EXPECT_FALSE(Shown(view->_partyIcon));
  EXPECT_FALSE(Shown(view->_statusPopupTemplate));
  EXPECT_EQ(view->_hpGauge->acGaugeText->text(), "800/1000");
  Update([](KVNF::PC& pc) {
    pc.set_hp(300);
    pc.set_level(13);
  });
  EXPECT_EQ(view->_levelText->text(), "Lv12");  // on the next frame
  Frame();
  EXPECT_EQ(view->_levelText->text(), "Lv13");
  Frame(30);
  EXPECT_EQ(view->_hpGauge->acGaugeText->text(), "300/1000");
}

TEST_F(UIHUDCharacterInformationTest, HpBelowTheAutoPotionRateRefreshesThePotionAlertOnEachChange) {
  settings.autoPotionHpRateUser = 0.5f;
  Open();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 0);  // 800 of 1000
  Update([](KVNF::PC& pc) { pc.set_hp(400); });
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 1);
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 1);  // no change, no refresh
  Update([](KVNF::PC& pc) { pc.set_hp(300); });
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 2);
  settings.isShowPotionEmptyAlert = false;
  Update([](KVNF::PC& pc) { pc.set_hp(200); });
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 2);
}

TEST_F(UIHUDCharacterInformationTest, BuffsOfThePlayerGoToTheNormalRowAndMarkedOnesToBoth) {
  UIHUDCharacterInformation* view = Open();
  MirelActor* wolf = SpawnOther(2, target_test::kMonsterKey, target_test::kMonsterType);
  ASSERT_NE(wolf, nullptr);
  MirelBuffManager::AddBuffIcon(*self, 2101, 55, 0.0f, 0, MirelPlayerOpposition::None);
  MirelBuffManager::AddBuffIcon(*wolf, 2101, 56, 0.0f, 0, MirelPlayerOpposition::None);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 1);
  EXPECT_EQ(view->_buffState->Buffs().count(55), 1u);
  // Its effect data does not mark it for the abnormal-state display.
  EXPECT_EQ(view->_buffStateHighLight->GetBuffCount(), 0);
  view->AddBuff(1, 2102, 57, 0.0f, 0, MirelPlayerOpposition::None);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 2);
  MirelBuffManager::RemoveBuffIcon(*self, 55);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 1);
}

TEST_F(UIHUDCharacterInformationTest, MarksFollowTendencyAndParty) {
  UIHUDCharacterInformation* view = Open();
  struct Case {
    int level;
    bool lawful, neutral, chaotic;
  };
  for (const Case& c : {Case{3, true, false, false}, Case{0, false, true, false}, Case{-2, false, false, true}}) {
    menu->SetCharacterTendencyState(c.level);
    EXPECT_EQ(Shown(view->_lawful), c.lawful) << c.level;
    EXPECT_EQ(Shown(view->_neutral), c.neutral) << c.level;
    EXPECT_EQ(Shown(view->_chaotic), c.chaotic) << c.level;
  }
  // The player's own tendency changes move the marks too.
  Update([](KVNF::PC& pc) { pc.set_tendency_level(5); });
  self->PlayerData().OnChangeTendencyState.Invoke(5);
  EXPECT_TRUE(Shown(view->_lawful));
  menu->ShowPartyLeaderIconMe(true);
  menu->ShowPartyIconMe(true, 3);
  EXPECT_TRUE(Shown(view->_partyLeaderImage));
  EXPECT_TRUE(Shown(view->_partyIcon));
  EXPECT_EQ(view->_partyIconText->text(), "P3");
  menu->SetShowCharacterInfo(false);
  EXPECT_FALSE(Shown(view->_root));
}

TEST_F(UIHUDCharacterInformationTest, TheSameWeaponTypeKeepsItsIconAndANewOneLoads) {
  UIHUDCharacterInformation* view = Open();
  EXPECT_EQ(view->WeaponType(), UIHUDCharacterInformation::kWeaponNone);
  menu->SetCharacterWeaponType(16, "it_sword");
  EXPECT_EQ(view->WeaponType(), 16);
  EXPECT_EQ(assets.PendingPaths().size(), 1u);
  menu->SetCharacterWeaponType(16, "it_sword");
  EXPECT_EQ(assets.PendingPaths().size(), 1u);
  menu->SetCharacterWeaponType(32, "it_bow");
  EXPECT_EQ(view->WeaponType(), 32);
  EXPECT_EQ(assets.PendingPaths().size(), 2u);
  // An element outside Fire to Darkness hides the element icon.
  view->SetAttribute(9);
  EXPECT_FALSE(view->_attributeImage->sceneObject()->activeSelf());
  self->PlayerData().OnChangeOpposition.Invoke(0);
  EXPECT_EQ(view->Opposition(), 0);
}

TEST_F(UIHUDCharacterInformationTest, TheStatusButtonAsksForStatsAndTheAnswerFillsThePopup) {
  UIHUDCharacterInformation* view = Open();
  // The popup on the test canvas (the client's UI manager places it on its own).
  UIActorStatusInfoPopup::CreateOrGetDefault(canvas->transform())->Hide();
  view->OnClickActorInfoHudButton();
  const auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0]->pcstat());
  EXPECT_GT(sent[0]->context(), 0);
  UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShow());
  KVNF::sc_management_item_list_res res;
  res.set_context(sent[0]->context());
  res.mutable_pcstat()->add_detail_stat();
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(res.context(), res));
  // A second press closes the popup without asking again.
  view->OnClickActorInfoHudButton();
  EXPECT_FALSE(popup->IsShow());
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u);
  // The listing's stat record reaches the local player's data.
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  KVNF::sc_management_item_list_res listing;
  listing.mutable_pcstat()->set_ap(77);
  Network::Field::ReturnManagementItemList handler;
  handler.Receive(0, listing);
  EXPECT_EQ(MirelControlActor::Get()->PlayerData().Ap(), 77);
  // An answer without a popup is dropped.
  UIActorStatusInfoPopup::ReleaseDefault();
  UIHUDCharacterInformation::OnResponsePCStat(&res);
  UIHUDCharacterInformation::OnResponsePCStat(nullptr);
}

// ---- the PK setting ----

class UIHudSettingPkTest : public UIHUDCharacterInformationTest {
 protected:
  void SetUp() override {
    UIHUDCharacterInformationTest::SetUp();
    rows.natures = {{0, {"#FFFFFF", "nature_calm"}}, {-1, {"#FF0000", "nature_evil"}}};
    strings.texts = {{"battle_mode_config_08", "Area: {0}"}, {"battle_mode_config_10", "free"},
                     {"battle_mode_config_12", "Tendency: {0}"}, {"battle_mode_config_13", "Value: {0}"},
                     {"nature_calm", "Calm"}, {"nature_evil", "Evil"}};
  }
  UIHudSettingPk* OpenPk(int pkType, bool pkOn) {
    Update([pkOn](KVNF::PC& pc) { pc.set_pk(pkOn); });
    UIHudSettingPk* view = UIHudSettingPk::OpenAndGet();
    Frame();
    view->ApplyStatus(pkType);
    return view;
  }
  std::vector<bool> Toggles() const {
    std::vector<bool> out;
    for (const auto* req : connector.SentOf<KVNF::cs_channel_toggle_pk_req>()) out.push_back(req->toggle_on());
    return out;
  }

  RecordingContentRows rows;
  ScopedFace<ContentRowsFace> rowsFace{&rows};
};

TEST_F(UIHudSettingPkTest, EachAreaTypeHasItsTextAndChoice) {
  using Mode = UIHudSettingPk::SelectModeType;
  struct Case {
    int type;
    const char* key;
    Mode mode;
  };
  for (const Case& c : {Case{0, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE},
                        Case{1, "battle_mode_config_10", Mode::ONLY_SELECT_ATTACK},
                        Case{2, "battle_mode_config_10", Mode::SELECT_ALL},
                        Case{3, "battle_mode_config_10", Mode::ONLY_SELECT_ATTACK},
                        Case{4, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE},
                        Case{5, "battle_mode_config_11", Mode::ONLY_SELECT_ATTACK},
                        Case{6, "battle_mode_config_11", Mode::SELECT_ALL},
                        Case{7, "battle_mode_config_15", Mode::ONLY_SELECT_ATTACK},
                        Case{8, "battle_mode_config_15", Mode::SELECT_ALL},
                        Case{9, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE},
                        Case{42, "battle_mode_config_09", Mode::ONLY_SELECT_PEACE}}) {
    const UIHudSettingPk::AreaRule rule = UIHudSettingPk::RuleOf(c.type);
    EXPECT_STREQ(rule.areaTextKey, c.key) << c.type;
    EXPECT_EQ(rule.mode, c.mode) << c.type;
  }
}

TEST_F(UIHudSettingPkTest, InAToggleAreaPeaceAsksTheServerAndShowsAtOnce) {
  UIHudSettingPk* view = OpenPk(2, true);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsPeaceSelected());
  EXPECT_FALSE(view->_peaceDisabled->activeSelf());
  EXPECT_FALSE(view->_attackDisabled->activeSelf());
  EXPECT_EQ(view->_areaDescText->text(), "Area: free");
  EXPECT_EQ(view->_tendencyDescText->text(), "Tendency: Calm");
  EXPECT_EQ(view->_tendencyValueText->text(), "Value: <color=#FFFFFF>0</color>");
  view->OnChangeAttackToggle();  // attack already chosen
  EXPECT_TRUE(Toggles().empty());
  view->OnClickPeaceBtn();
  EXPECT_EQ(Toggles(), std::vector<bool>{false});
  EXPECT_TRUE(view->IsPeaceSelected());
  view->OnClickPeaceBtn();
  EXPECT_EQ(Toggles().size(), 1u);
}

TEST_F(UIHudSettingPkTest, InAFreeAreaPeaceIsDimmedAndTapsChangeNothing) {
  UIHudSettingPk* view = OpenPk(1, false);
  EXPECT_FALSE(view->IsPeaceSelected());
  EXPECT_TRUE(view->_peaceDisabled->activeSelf());
  EXPECT_FALSE(view->_attackDisabled->activeSelf());
  EXPECT_FLOAT_EQ(view->_peaceGraphics[1]->color().a, UIHudSettingPk::kDimmedAlpha);
  EXPECT_FLOAT_EQ(view->_attackGraphics[1]->color().a, 1.0f);
  view->OnClickPeaceBtn();
  view->OnChangeAttackToggle();
  EXPECT_TRUE(Toggles().empty());
  EXPECT_FALSE(view->IsPeaceSelected());
}

TEST_F(UIHudSettingPkTest, TheDescriptionTabFillsItsTextOnce) {
  UIHudSettingPk* view = OpenPk(2, false);
  EXPECT_TRUE(view->IsPeaceSelected());
  EXPECT_EQ(view->_descriptionText->text(), "");
  view->OnChangeCatagoryTab(1);
  EXPECT_FALSE(view->_settingPanel->activeSelf());
  EXPECT_TRUE(view->_descriptionPanel->activeSelf());
  EXPECT_EQ(view->_descriptionText->text(), "W!battle_mode_config_00");
  view->_descriptionText->SetText("read");
  view->OnChangeCatagoryTab(0);
  view->OnChangeCatagoryTab(1);
  EXPECT_EQ(view->_descriptionText->text(), "read");
  // A tendency change while the view is open applies the status again.
  Open();
  Update([](KVNF::PC& pc) {
    pc.set_tendency_level(-1);
    pc.set_tendency_exp(-250);
  });
  menu->SetCharacterTendencyState(-1);
  EXPECT_EQ(view->_tendencyDescText->text(), "Tendency: Evil");
  EXPECT_EQ(view->_tendencyValueText->text(), "Value: <color=#FF0000>-250</color>");
}

}  // namespace
