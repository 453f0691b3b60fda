// The HUD character information: the player's name, HP and level, the
// potion alert, the buff rows, the marks, the weapon icon and the status
// popup. Its PK setting's tests are in UIHudSettingPk_test.cpp.
#include "ui/hud/menu/UIHUDCharacterInformation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelControlActor.h"
#include "combat/buff/MirelBuffManager.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/menu/ReturnManagementItemList.h"
#include "ui/hud/menu/testing/UIHUDCharacterInformationTest.h"
#include "ui/hud/target/UIActorStatusInfoPopup.h"
#include "ui/hud/target/UIBuffHighLightIcon.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"

namespace {

using UI::HUD::CharacterInformation::UIHUDCharacterInformation;

// Changing the player's record does not touch the texts by itself. The view picks the change up
// while frames run, which is why the old level is still expected right after Update.
TEST_F(UIHUDCharacterInformationTest, ShowsThePlayerAndFollowsHpAndLevel) {
  UIHUDCharacterInformation* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_nameText->text(), "Mira");
  EXPECT_EQ(view->_levelText->text(), "Lv12");
  EXPECT_FALSE(Shown(view->_partyLeaderImage));
  EXPECT_FALSE(Shown(view->_partyIcon));
  EXPECT_FALSE(Shown(view->_statusPopupTemplate));
  // The gauge text reads current/maximum, so the fixture's player starts at 800 of 1000.
  EXPECT_EQ(view->_hpGauge->acGaugeText->text(), "800/1000");
  Update([](KVNF::PC& pc) {
    pc.set_hp(300);
    pc.set_level(13);
  });
  EXPECT_EQ(view->_levelText->text(), "Lv12");  // on the next frame
  Frame();
  EXPECT_EQ(view->_levelText->text(), "Lv13");
  // The level is checked after one frame, but the gauge text gets 30 more, which leaves room for a
  // gauge that moves to its new value gradually.
  Frame(30);
  EXPECT_EQ(view->_hpGauge->acGaugeText->text(), "300/1000");
}

TEST_F(UIHUDCharacterInformationTest, HpBelowTheAutoPotionRateRefreshesThePotionAlertOnEachChange) {
  // Set before the view opens, so the first HP reading is already compared with this rate:
  // 800/1000 is 0.8, above 0.5, and no refresh is expected.
  settings.autoPotionHpRateUser = 0.5f;
  Open();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 0);  // 800 of 1000
  // 400/1000 is 0.4, below the rate of 0.5, so the next frame has to refresh the alert once.
  Update([](KVNF::PC& pc) { pc.set_hp(400); });
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 1);
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 1);  // no change, no refresh
  Update([](KVNF::PC& pc) { pc.set_hp(300); });
  Frame();
  EXPECT_EQ(combat.Count("UpdateAutoPotionAlert"), 2);
  // With the alert switched off, even 200/1000, or 0.2, must leave the count at 2.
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
  // The wolf's buff has the same key as the player's, so the owner is what must keep id 56 out of
  // the rows.
  MirelBuffManager::AddBuffIcon(*wolf, 2101, 56, 0.0f, 0, MirelPlayerOpposition::None);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 1);
  EXPECT_EQ(view->_buffState->Buffs().count(55), 1u);
  // Its effect data does not mark it for the abnormal-state display.
  EXPECT_EQ(view->_buffStateHighLight->GetBuffCount(), 0);
  // Calls the view directly instead of going through the manager; buff 57 joins 55 and the row
  // holds two.
  view->AddBuff(1, 2102, 57, 0.0f, 0, MirelPlayerOpposition::None);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 2);
  // Removal goes by id: 55 leaves and 57 stays, so the count falls from 2 to 1.
  MirelBuffManager::RemoveBuffIcon(*self, 55);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 1);
  // A marked buff shows in both rows, in the highlight row with its time gauge.
  MirelBuffManager::AddBuffIcon(*self, target_test::kHighLightBuffKey, 58, 5.0f, 0, MirelPlayerOpposition::None);
  EXPECT_EQ(view->_buffState->GetBuffCount(), 2);
  // ASSERT ends the test here if the row is empty, because at(58) on the next line would throw for
  // a missing id.
  ASSERT_EQ(view->_buffStateHighLight->GetBuffCount(), 1);
  engine::SceneObject* marked = view->_buffStateHighLight->Buffs().at(58).buffObj.Get();
  ASSERT_NE(marked, nullptr);
  EXPECT_NE(marked->GetComponent<UIBuffHighLightIcon>(), nullptr);
}

TEST_F(UIHUDCharacterInformationTest, MarksFollowTendencyAndParty) {
  UIHUDCharacterInformation* view = Open();
  struct Case {
    int level;
    bool lawful, neutral, chaotic;
  };
  // A positive level lights the lawful mark, zero the neutral one and a negative level the chaotic
  // one. Checking the three marks for each level also proves that the previous mark goes out.
  for (const Case& c : {Case{3, true, false, false}, Case{0, false, true, false}, Case{-2, false, false, true}}) {
    menu->SetCharacterTendencyState(c.level);
    EXPECT_EQ(Shown(view->_lawful), c.lawful) << c.level;
    EXPECT_EQ(Shown(view->_neutral), c.neutral) << c.level;
    EXPECT_EQ(Shown(view->_chaotic), c.chaotic) << c.level;
  }
  // The player's own tendency changes move the marks too.
  Update([](KVNF::PC& pc) { pc.set_tendency_level(5); });
  // The record is changed first and the event raised after it, so a listener sees 5 whether it
  // reads the argument or the record. The loop ended on -2, so the lawful mark has to come on
  // anew.
  self->PlayerData().OnChangeTendencyState.Invoke(5);
  EXPECT_TRUE(Shown(view->_lawful));
  menu->ShowPartyLeaderIconMe(true);
  menu->ShowPartyIconMe(true, 3);
  EXPECT_TRUE(Shown(view->_partyLeaderImage));
  EXPECT_TRUE(Shown(view->_partyIcon));
  EXPECT_EQ(view->_partyIconText->text(), "P3");
  // Hides the root object while the view itself stays open, so its parts can still be read.
  menu->SetShowCharacterInfo(false);
  EXPECT_FALSE(Shown(view->_root));
}

TEST_F(UIHUDCharacterInformationTest, TheSameWeaponTypeKeepsItsIconAndANewOneLoads) {
  UIHUDCharacterInformation* view = Open();
  EXPECT_EQ(view->WeaponType(), UIHUDCharacterInformation::kWeaponNone);
  // A player without an element shows no element icon from the start.
  EXPECT_FALSE(view->_attributeImage->sceneObject()->activeSelf());
  // Nothing in this test completes a load, so the number of pending paths serves as a count of the
  // icon loads asked for.
  menu->SetCharacterWeaponType(16, "it_sword");
  EXPECT_EQ(view->WeaponType(), 16);
  EXPECT_EQ(assets.PendingPaths().size(), 1u);
  // The type is unchanged, so a second pending path here would mean the same icon was loaded
  // again.
  menu->SetCharacterWeaponType(16, "it_sword");
  EXPECT_EQ(assets.PendingPaths().size(), 1u);
  menu->SetCharacterWeaponType(32, "it_bow");
  EXPECT_EQ(view->WeaponType(), 32);
  EXPECT_EQ(assets.PendingPaths().size(), 2u);
  // An element outside Fire to Darkness hides the element icon.
  view->SetAttribute(9);
  EXPECT_FALSE(view->_attributeImage->sceneObject()->activeSelf());
  // Zero is a real element value and has to get through; it comes by the player's event this time,
  // not by a call on the view.
  self->PlayerData().OnChangeOpposition.Invoke(0);
  EXPECT_EQ(view->Opposition(), 0);
}

TEST_F(UIHUDCharacterInformationTest, TheStatusButtonAsksForStatsAndTheAnswerFillsThePopup) {
  UIHUDCharacterInformation* view = Open();
  // The popup on the test canvas (the client's UI manager places it on its own).
  UIActorStatusInfoPopup::CreateOrGetDefault(canvas->transform())->Hide();
  // The button toggles the popup. It is hidden at this point, so this press opens it and sends the
  // request.
  view->OnClickActorInfoHudButton();
  const auto sent = connector.SentOf<KVNF::cs_management_item_list_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0]->pcstat());
  EXPECT_GT(sent[0]->context(), 0);
  UIActorStatusInfoPopup* popup = UIActorStatusInfoPopup::GetDefault();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShow());
  KVNF::sc_management_item_list_res res;
  // The answer repeats the request's context, because ApplyEvent uses that number to find the
  // waiting callback; it returns true when one took the answer.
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

TEST_F(UIHUDCharacterInformationTest, EachPartHasItsOwnPlaceAndATapOnThePortraitAsksForStats) {
  UIHUDCharacterInformation* view = Open();
  // The neutral mark stands for the three tendency marks here; the lawful and chaotic ones are not
  // measured.
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                {{"portrait", view->_statusButton->sceneObject()}, {"name", view->_nameText->sceneObject()},
                 {"level", view->_levelText->sceneObject()}, {"hp", view->_hpGauge->sceneObject()},
                 {"buffs", view->_buffState->sceneObject()}, {"marked buffs", view->_buffStateHighLight->sceneObject()},
                 {"element", view->_attributeImage->sceneObject()}, {"weapon", view->_weaponTypeImage->sceneObject()},
                 {"leader", view->_partyLeaderImage.Get()}, {"party", view->_partyIcon.Get()},
                 {"tendency", view->_neutral.Get()}}),
            "");
  UIActorStatusInfoPopup::CreateOrGetDefault(canvas->transform())->Hide();
  frames.StepSeconds(1.0);  // the portrait has slid in
  // Drops sounds played while the view opened, so the comparison below sees the tap's click alone.
  platform.played.clear();
  // The tap goes through the input path at the button's centre, unlike the direct handler call in
  // the test above, so a part lying over the portrait would make this fail.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(view->_statusButton->sceneObject())));
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_common_click"});
  EXPECT_EQ(connector.SentOf<KVNF::cs_management_item_list_req>().size(), 1u);
}

// ---- the PK setting ----

}  // namespace
