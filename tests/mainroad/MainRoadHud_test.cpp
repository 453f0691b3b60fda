#include <gtest/gtest.h>

#include <memory>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "actor/MirelControlActor.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/GameQuickMenuData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/io/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "services/HudFace.h"
#include "services/SettingsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "settings/options/UIAccountLinkView.h"
#include "settings/options/UIAccountServices.h"
#include "settings/options/UIGameOptionListItem.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/store/MirelSetting.h"
#include "ui/hud/contents/UIContentsButton.h"
#include "ui/hud/contents/UIContentsMenuPanel.h"
#include "ui/hud/field/UIMessageQuestProgress.h"
#include "ui/hud/field/UIPartyMemberListPanel.h"
#include "ui/hud/menu/UIHUDCharacterInformation.h"
#include "ui/hud/menu/UIHUDMenu.h"
#include "ui/hud/menu/UIHUDQuestAndParty.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "ui/hud/menu/UITopButtonTemplate.h"
#include "ui/hud/menu/UIViewQuickMenuButton.h"
#include "ui/hud/menu/UIWealthInfoHUD.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "ui/hud/notice/MirelAlarmControl.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/hud/notice/MirelIntegratedAlarm.h"
#include "ui/hud/notice/UIIntegratedAlarmItem.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

namespace fs = std::filesystem;

// The selected character's login notices light the friend request; in play
// the action center lists it, and its list shows the sample's line.
TEST_F(ClientMainRoadTest, TheActionCenterListsTheLoginsFriendRequestInPlay) {
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  EXPECT_EQ(HudFace::Get().GetNoticeValue("friend_recv"), 1);
  MirelIntegratedAlarm& alarm = *MirelIntegratedAlarm::getDefault();
  ASSERT_TRUE(Pump([&alarm] { return alarm.ShowingItems().size() == 1; }));
  EXPECT_EQ(alarm.ShowingItems()[0]->Data.KeyStr(), "friend_recv");
  alarm.Show();
  ASSERT_NE(UIIntegratedAlarmPanel::Get(), nullptr);
  ASSERT_TRUE(Pump([] {
    UIIntegratedAlarmPanel* panel = UIIntegratedAlarmPanel::Get();
    auto* row = panel ? panel->sceneObject()->GetComponentInChildren<UIIntegratedAlarmItem>() : nullptr;
    return row && row->_nameText->text() == "A friend request is waiting";
  }));
  // The option window's alarm tab reaches the same entries.
  const std::vector<ActionCenterOption> options = HudFace::Get().ActionCenterOptions();
  ASSERT_EQ(options.size(), 4u);
  EXPECT_EQ(options[0].noticeKey, "friend_recv");
  MirelLanguageSetting::_languageApp = language;
}

// In play the quest-and-party block makes the party column behind its
// quest tab, a quest progress message shows the sample's text on its line
// for the time limit's five seconds, and the HUD menu's button refresh
// reaches the skill HUD.
TEST_F(ClientMainRoadTest, TheQuestProgressLineAndThePartyColumnAreThereInPlay) {
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([] { return UIPartyMemberListPanel::IsOpened(); })) << "no party column in play";
  EXPECT_TRUE(HudFace::Get().HasPartyMemberList());
  EXPECT_FALSE(HudFace::Get().IsPartyListActive());
  // The block's tabs, its arrow and the quest HUD each stand in a place of
  // their own.
  using UI::HUD::QuestAndParty::UIHUDQuestAndParty;
  ASSERT_TRUE(Pump([] { return UIHUDQuestAndParty::Get() && UIHUDQuest::Get(); }));
  UIHUDQuestAndParty* block = UIHUDQuestAndParty::Get();
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts({{"tabs", block->_tabRoot.Get()},
                                                            {"arrow", block->_arrows[0]->sceneObject()},
                                                            {"quests", UIHUDQuest::Get()->sceneObject()}}),
            "");
  HudFace::Get().QuestProgressMessageAdd("comn_move", HudFace::kMsgQuestTimeLimit);
  ASSERT_TRUE(Pump([] {
    UIMessageQuestProgress* line = UIMessageQuestProgress::Get();
    return line && line->CurrentText() == "Move";
  }));
  EXPECT_FLOAT_EQ(UIMessageQuestProgress::Get()->TimeLimit(), 5.0f);
  EXPECT_TRUE(Pump([] { return !UIMessageQuestProgress::IsOpened(); }, 30 * 7));
  // The HUD menu's button refresh makes the skill HUD's auto-battle button
  // follow the AI mode again.
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() && UISkillHUDPanel::Get(); }));
  engine::SceneObject* autoOn = UISkillHUDPanel::Get()->_autoButton._autoOn.Get();
  ASSERT_NE(autoOn, nullptr);
  const bool on = !TutorialsFace::Get().IsAIModeState(TutorialsFace::AI_NONE);
  autoOn->SetActive(!on);
  HudFace::Get().RefreshHudMenuButton();
  EXPECT_EQ(autoOn->activeSelf(), on);
  MirelLanguageSetting::_languageApp = language;
}

// In play the contents menu opens by name over the HUD with every content
// unlocked (no content is locked without the tutorials' rows); its option
// button closes it and opens the option window under the contents top bar.
TEST_F(ClientMainRoadTest, TheContentsMenusOptionButtonOpensTheOptionWindow) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  UIFrameworkFace::Get().OpenView("UIContentsMenuPanel");
  ASSERT_TRUE(Pump([] { return UIContentsMenuPanel::IsOpened(); }));
  UIContentsMenuPanel* menu = UIContentsMenuPanel::Get();
  ASSERT_EQ(menu->Contents().size(), UIContentsMenuPanel::_commonContensMenuList.size());
  for (const auto& button : menu->Contents()) EXPECT_FALSE(button->IsLocked()) << static_cast<int>(button->ButtonType());
  menu->_optionBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow() && !UIContentsMenuPanel::IsOpened();
  }));
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
}

// In play a tap on the HUD menu's sub-menu button slides in the quick menu,
// whose contents line (the sample's quick-menu row) opens the contents
// menu by its view name; the quick menu closes and the contents menu stays.
TEST_F(ClientMainRoadTest, ATapThroughTheQuickMenusContentsLineOpensTheContentsMenu) {
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() != nullptr; })) << "no HUD menu in play";
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  engine::testing::UiTestInput input(frames_);
  const auto centre = [](engine::Component* c) {
    return engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()));
  };
  UITopButtonTemplate* subMenu = UI::HUD::Menu::UIHUDMenu::Get()->GetTopButton(ContentsButtonType::SubMenuBtn);
  ASSERT_NE(subMenu, nullptr);
  input.Tap(centre(subMenu->_actionBtn.Get()));
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  UI::HUD::Menu::UIViewQuickMenuButton* line = nullptr;
  ASSERT_TRUE(Pump([&line] {
    for (auto* b : UI::HUD::Menu::UIHUDQuickMenu::Get()->sceneObject()->GetComponentsInChildren<
                   UI::HUD::Menu::UIViewQuickMenuButton>())
      if (b->data() && b->data()->key.str() == "UIContentsMenuPanel") line = b;
    return line != nullptr;
  })) << "the quick menu has no contents line";
  EXPECT_EQ(line->_name->text(), "Contents");
  Pump([] { return false; }, 30);  // the quick menu has slid in
  input.Tap(centre(line->_button.Get()));
  ASSERT_TRUE(Pump([] { return UIContentsMenuPanel::IsOpened(); })) << "the contents menu did not open";
  EXPECT_TRUE(Pump([] { return !UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  Pump([] { return false; }, 30);
  EXPECT_TRUE(UIContentsMenuPanel::IsOpened()) << "the contents menu closed on the tap that opened it";
  MirelLanguageSetting::_languageApp = language;
}

// In play the option window opens from the settings face as a full-screen
// content; a graphics level chosen on its graphic tab is stored and reaches
// the engine's quality preset at once, and closing the window sends the
// battle options back to the field server.
TEST_F(ClientMainRoadTest, TheOptionWindowOpensInPlayAndAChosenGraphicsLevelApplies) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  const auto optionChanges = servers_.FieldCount("cs_pc_option_change_req");
  SettingsFace::Get().OpenGameOptionWindow();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow();
  }));
  UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
  EXPECT_EQ(panel->OpenTab(), UIGameOptionSettingPanel::kBattleTab);
  ASSERT_TRUE(Pump([panel] { return !panel->BattleOptions().rows().empty(); }))
      << ::testing::PrintToString(Requests());
  panel->_categoryTabs[UIGameOptionSettingPanel::kGraphicTab]->toggle->SetIsOn(true);
  ASSERT_TRUE(panel->acGraphicOptionScrollView->sceneObject()->activeInHierarchy());
  UIGameOptionListItem* levelRow = nullptr;
  ASSERT_TRUE(Pump([panel, &levelRow] {
    for (UIGameOptionListItem* cell : panel->GraphicList()->GetPhysicsArray())
      if (cell && cell->sceneObject()->activeInHierarchy() && cell->Index() == 3) levelRow = cell;
    return levelRow != nullptr;
  }));
  levelRow->_ToggleButtons[MirelSetting::QualityLevel::LOWEST]->SetIsOn(true);
  EXPECT_EQ(MirelSetting::Instance()->GraphicsLevel(), MirelSetting::QualityLevel::LOWEST);
  EXPECT_EQ(engine::Prefs::Instance().GetInt("GraphicsLevel", -1), MirelSetting::QualityLevel::LOWEST);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
  ASSERT_TRUE(Pump([this, optionChanges] { return servers_.FieldCount("cs_pc_option_change_req") == optionChanges + 2; }))
      << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_pc_option_set_push_req"), 0u);
}

// In play the option window's account tab shows the character's guid as
// the member id and, for the development sign-in, the notice that no other
// account can be linked; the field server's answer shows the coupon button,
// and the customer-service button asks the field server for its address.
TEST_F(ClientMainRoadTest, TheAccountTabInPlayShowsTheMemberIdAndTheServersCouponSwitch) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  SettingsFace::Get().OpenGameOptionWindow();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow();
  }));
  UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_pc_option_coupon_status_check_req") == 1; }));
  panel->_categoryTabs[UIGameOptionSettingPanel::kAccountTab]->toggle->SetIsOn(true);
  ASSERT_TRUE(panel->acSocialOptionView->activeInHierarchy());
  UIAccountLinkView& links = panel->AccountLinks();
  EXPECT_EQ(links.SocialMemberID->text(), "pc-1001");
  EXPECT_TRUE(links.CannotObject->activeSelf());
  EXPECT_FALSE(links.GoogleLoginButton->activeSelf());
  ASSERT_TRUE(Pump([panel] { return panel->AccountServices().CouponButton->activeSelf(); }));
  EXPECT_EQ(servers_.FieldCount("cs_pc_option_account_link_list_req"), 0u);
  panel->AccountServices().OnClickedCustomerButton();
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_pc_option_cs_link_req") == 1; }));
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
}

// In play the HUD main menu stands on the HUD; its sub-menu button slides in
// the quick menu, whose option button opens the option window.
TEST_F(ClientMainRoadTest, TheHudMenuOpensTheQuickMenuWhoseOptionButtonOpensTheOptionWindow) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() != nullptr; })) << "no HUD menu in play";
  UI::HUD::Menu::UIHUDMenu* menu = UI::HUD::Menu::UIHUDMenu::Get();
  EXPECT_TRUE(HudFace::Get().HasHudMenu());
  ASSERT_NE(menu->GetTopButton(ContentsButtonType::SubMenuBtn), nullptr);
  menu->GetTopButton(ContentsButtonType::SubMenuBtn)->_actionBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  EXPECT_TRUE(HudFace::Get().HasHudQuickMenu());
  UI::HUD::Menu::UIHUDQuickMenu::Get()->_optionButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] {
    UIGameOptionSettingPanel* panel = UIGameOptionSettingPanel::GetDefault();
    return panel && panel->IsShow();
  }));
  ASSERT_TRUE(Pump([] { return !UI::HUD::Menu::UIHUDQuickMenu::IsOpened(); }));
  UIContentsTopbar::PopContent<UIGameOptionSettingPanel>();
  ASSERT_TRUE(Pump([] { return UIGameOptionSettingPanel::GetDefault() == nullptr; }));
}

// In play the HUD shows the player's portrait (name, level, HP) and the
// resource bar with the sample table's resources.
TEST_F(ClientMainRoadTest, ThePlayHudShowsThePlayersPortraitAndTheResourceBar) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  using UI::HUD::CharacterInformation::UIHUDCharacterInformation;
  ASSERT_TRUE(Pump([] { return UIHUDCharacterInformation::Get() != nullptr && MirelControlActor::Get(); }))
      << "no portrait in play";
  UIHUDCharacterInformation* portrait = UIHUDCharacterInformation::Get();
  const MirelPlayerData& player = MirelControlActor::Get()->PlayerData();
  ASSERT_TRUE(Pump([portrait, &player] { return portrait->_nameText->text() == player.nickName; }));
  EXPECT_FALSE(player.nickName.empty());
  EXPECT_EQ(portrait->_levelText->text(), "Lv" + std::to_string(player.Level()));
  // Name, level, HP gauge and the two buff rows each stand in a place of
  // their own.
  EXPECT_EQ(engine::testing::UiTestScene::OverlappingParts(
                {{"name", portrait->_nameText->sceneObject()}, {"level", portrait->_levelText->sceneObject()},
                 {"hp", portrait->_hpGauge->sceneObject()}, {"buffs", portrait->_buffState->sceneObject()},
                 {"marked buffs", portrait->_buffStateHighLight->sceneObject()}}),
            "");
  using UI::HUD::WealthInfo::UIWealthInfoHUD;
  ASSERT_TRUE(Pump([] { return UIWealthInfoHUD::Get() != nullptr; })) << "no resource bar in play";
  const auto& items = UIWealthInfoHUD::Get()->Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->CurItemKey(), 101);
  EXPECT_EQ(items[1]->CurItemKey(), 2);
  // The HUD menu's first run set the skill HUD's auto button: off, no AI
  // mode runs.
  ASSERT_TRUE(Pump([] { return UI::HUD::Menu::UIHUDMenu::Get() && UISkillHUDPanel::Get(); }));
  frames_.Step();
  UISkillHUDAutoButton& autoButton = UISkillHUDPanel::Get()->AutoButton();
  EXPECT_TRUE(autoButton._autoOff->activeSelf());
  EXPECT_FALSE(autoButton._autoOn->activeSelf());
}

// In play the purchaseable-slot entry of the action center opens the
// inventory on its second category through the items' shortcut node, and
// while it is up neither inventory entry may be listed.
TEST_F(ClientMainRoadTest, ThePurchaseableInventoryEntryOpensTheInventoryOnItsSecondTab) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("inven_notice_purchaseable");
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->IsCanOpen());
  control->Excute();
  ASSERT_TRUE(Pump([] {
    UIInventoryPanel* panel = UIInventoryPanel::GetDefault();
    return panel && panel->IsShow();
  })) << "the inventory never opened";
  EXPECT_EQ(UIInventoryPanel::GetDefault()->TabIndex(), 1);
  EXPECT_FALSE(control->IsCanOpen());
  EXPECT_FALSE(MirelAlarmControl::CreateAndGet("inven_notice")->IsCanOpen());
  UIContentsTopbar::PopContent<UIInventoryPanel>();
  ASSERT_TRUE(Pump([] { return !UIInventoryPanel::IsOpen(); }));
}

}  // namespace
