// The main road's quests in play: the NPC menu's storage service, the
// quest HUD's settle button, the mission window's daily mission and the
// elder's dialogs.

#include <gtest/gtest.h>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "features/items/storage/UIItemStoragePanel.h"
#include "features/quests/MirelQuests.h"
#include "features/quests/dialog/UINPCGameDialog.h"
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/hud/UIHUDQuestMission.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/framework/UIHorizontalScrollText.h"
#include "features/quests/hud/UIHUDQuestSettle.h"
#include "features/quests/hud/UIQuestRewardPanel.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionListPanel.h"
#include "features/quests/mission/UIMissionPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/QuestsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

// The NPC menu's storage service opens the items' storage screen on the
// contents top bar, also right after the menu's cash shop service ran.
TEST_F(ClientMainRoadTest, TheNpcMenusStorageServiceOpensTheStorageScreen) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  UIContentsTopbar::CreateOrGetDefault();
  ASSERT_TRUE(quests->NpcMenu().Invoke("call_UI_cashshop", {}));
  ASSERT_TRUE(quests->NpcMenu().Invoke("call_storage", {}));
  ASSERT_TRUE(Pump([] { return UIItemStoragePanel::GetDefault() && UIItemStoragePanel::GetDefault()->IsShow(); }, 600))
      << "the storage screen did not open";
  UIContentsTopbar::Hide(true, false);
  ASSERT_TRUE(Pump([] { return !UIItemStoragePanel::GetDefault() || !UIItemStoragePanel::GetDefault()->IsShow(); }));
}

// The quest HUD lists the accepted quest with its count, which the pushed
// kill moves; the settlement quest the wolf's kill also finishes is handed
// in from the settle button.
TEST_F(ClientMainRoadTest, TheQuestHudFollowsTheAcceptedQuestAndTheSettleButtonHandsInTheSettlementQuest) {
  constexpr const char* kQuest = "main_100_1_1";
  constexpr const char* kSettle = "settle_100_1";
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // The forced first tutorial's overlay covers the HUD until it goes.
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  ASSERT_TRUE(Pump([] { return UIHUDQuest::Get() != nullptr; }, 600)) << "the quest HUD never opened";
  // The settlement quest starts in progress: the settle button shows it, unlit.
  ASSERT_TRUE(Pump([] { return UIHUDQuestSettle::Get() != nullptr; }, 600)) << "no settle button";
  EXPECT_EQ(UIHUDQuestSettle::Get()->_questId, kSettle);
  EXPECT_FALSE(UIHUDQuestSettle::Get()->IsQuestCompleteable());

  auto row = [](const std::string& id) { return HudQuestRow(id); };
  auto count = [&](const std::string& id) {
    UIHUDQuestMission* mission = row(id);
    return mission && !mission->_missionCounts.empty() ? mission->_missionCounts[0]->text() : std::string();
  };
  ASSERT_TRUE(Pump([&] { return row(kQuest) != nullptr; }, 600)) << "the offered quest is not listed";
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, kQuest, 77, nullptr);
  ASSERT_TRUE(Pump([&] { return count(kQuest) == "0/1"; }, 600)) << count(kQuest);
  EXPECT_EQ(row(kQuest)->_uiviewQuestTitleScrollText->_textValue->text(), "The wolf at the gate");
  EXPECT_EQ(row(kQuest)->_missionScrollTexts[0]->_textValue->text(), "Defeat the wolf");

  ASSERT_NO_FATAL_FAILURE(SlashTheWolfUntil([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }));
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kSettle, QuestStat::COMPLETABLE); }, 3000))
      << "the kill was not counted";
  // The hand-in text replaces the finished quest's count; the settle button lights.
  ASSERT_TRUE(Pump(
      [&] { return row(kQuest) && row(kQuest)->_missionScrollTexts[0]->_textValue->text() != "Defeat the wolf"; },
      600));
  UIHUDQuestSettle* settle = UIHUDQuestSettle::Get();
  ASSERT_NE(settle, nullptr);
  EXPECT_TRUE(settle->IsQuestCompleteable());
  settle->_buttonAction->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return manager.GetQuest(kSettle) == nullptr; }, 600)) << "the settlement quest stayed";
  EXPECT_TRUE(manager.IsCompletedQuestList(kSettle));
  ASSERT_TRUE(Pump([] { return !UIHUDQuestSettle::IsOpened(); }, 600)) << "the settle button stayed";
  // The hand-in's reward window lists the reward and goes with its OK.
  ASSERT_TRUE(Pump([] { return UIQuestRewardPanel::IsOpened(); }, 600)) << "no reward window";
  UIQuestRewardPanel* reward = UIQuestRewardPanel::Get();
  EXPECT_EQ(reward->_title->text(), "Quest complete");
  EXPECT_EQ(reward->_subTitle->text(), "Settle in");
  ASSERT_EQ(reward->_invenItemDataList.size(), 1u);
  EXPECT_EQ(reward->_invenItemDataList[0]->Key(), 5001);
  ASSERT_TRUE(Pump([&] { return reward->_buttonOk->interactable(); }, 600));
  reward->_buttonOk->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return !UIQuestRewardPanel::IsOpened(); }, 600)) << "the reward window stayed";
}

// The mission window, pushed by its name from the NPC menu, lists the daily
// mission from the field server's tab list; once the wolf fell (the window
// closed, since it covers the HUD) it opens again on the completable mission
// and claims it.
TEST_F(ClientMainRoadTest, TheMissionWindowListsTheDailyMissionAndClaimsItOnceTheWolfFalls) {
  constexpr const char* kMission = "daily_m_100_1";
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // The forced first tutorial's overlay covers the HUD until it goes.
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  ASSERT_TRUE(quests->NpcMenu().Invoke("call_UI_mission", {}));
  ASSERT_TRUE(Pump([] { return UIMissionPanel::Get() && !UIMissionPanel::Get()->MissionList().empty(); }, 600))
      << ::testing::PrintToString(Requests());
  UIMissionPanel* panel = UIMissionPanel::Get();
  ASSERT_EQ(panel->MissionList().size(), 1u);
  EXPECT_EQ(panel->MissionList()[0]->quest_id(), kMission);
  EXPECT_EQ(panel->MissionList()[0]->status(), QuestStat::ACCEPTED);
  UIContentsTopbar::Hide(true, false);
  ASSERT_TRUE(Pump([] { return UIMissionPanel::Get() == nullptr; })) << "the window was not released";

  ASSERT_NO_FATAL_FAILURE(SlashTheWolfUntil([] { return !ActorsFace::Get().HasActor(3001); }));
  QuestsFace::Get().OpenMissionPanel();
  auto completable = [] {
    UIMissionPanel* open = UIMissionPanel::Get();
    return open && !open->MissionList().empty() && open->MissionList()[0]->status() == QuestStat::COMPLETABLE;
  };
  ASSERT_TRUE(Pump(completable, 3000)) << "the kill did not reach the mission window";
  panel = UIMissionPanel::Get();
  UIMissionItem* item = nullptr;
  ASSERT_TRUE(Pump([&] {
    engine::RecyclingListItem* shown = panel->_uiMissionList->ListView()->GetShownItemByItemIndex(0);
    item = shown ? shown->sceneObject()->GetComponent<UIMissionItem>() : nullptr;
    return item && item->_curState == UIMissionItem::MissionState::Completable;
  }, 600));
  item->_button->onClick.Invoke();
  // The claim goes out, the field server drops the mission and the window,
  // asking for its tab again, lists it no more.
  ASSERT_TRUE(Pump([&] { return panel->MissionList().empty(); }, 600))
      << "the claimed mission stayed listed: " << ::testing::PrintToString(Requests());
  EXPECT_EQ(servers_.FieldCount("cs_quest_action_req"), 1u);
}

// The sample world's elder is talked to: the control actor is sent to him,
// his menu opens with the quest's accept dialog, the two pages play with
// the typewriter and the accept button takes the quest; once the wolf is
// killed his complete dialog hands it in.
TEST_F(ClientMainRoadTest, TheElderIsTalkedToAndHisDialogsTakeAndHandInTheQuest) {
  constexpr const char* kQuest = "main_100_1_1";
  constexpr std::int64_t kElderId = 4001;
  const NullableString language = MirelLanguageSetting::_languageApp;
  MirelLanguageSetting::_languageApp = NullableString("eng");
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  // The forced first tutorial's overlay covers the HUD until it goes.
  ASSERT_NO_FATAL_FAILURE(LetTheFirstTutorialAndTheEventPageGo());
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  MirelDialogManager& dialog = quests->Dialog();
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return actors.HasActor(kElderId); })) << "the elder never came";
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::ACTIVE); }));

  ASSERT_TRUE(Pump([&] { return actors.IsReadyToPick(true); }));
  actors.DoMoveTargetActor(kElderId, 3, false);  // NpcTalk: the walk is the client's own (false)
  ASSERT_TRUE(Pump([&] { return dialog.CurrentQuestId() == kQuest; })) << "no dialog with the elder";
  EXPECT_TRUE(QuestsFace::Get().IsNPCInteractionMenuShown());
  EXPECT_TRUE(QuestsFace::Get().IsDialogShow());
  UINPCGameDialog* window = UINPCGameDialog::GetDefault();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShow());
  EXPECT_EQ(window->parts._nickNameText->text(), "Elder");
  ASSERT_TRUE(Pump([&] { return !dialog.IsTyping(); }, 600));
  EXPECT_EQ(window->parts.Text(), "Wolves prowl by the old road, Tester. Will you drive one off?");

  ASSERT_TRUE(Pump([&] { return window->parts._buttonNext->sceneObject()->activeInHierarchy(); }));
  for (int i = 0; i < 10; ++i) Pump([] { return false; }, 1);  // past the button guard
  QuestsFace::Get().DoClickSpaceKey();
  ASSERT_TRUE(Pump([&] { return dialog.RemainingPages() == 0 && !dialog.IsTyping(); }, 600));
  EXPECT_EQ(window->parts._nickNameText->text(), "Tester");
  EXPECT_EQ(window->parts.Text(), "Leave it to me.");
  ASSERT_TRUE(window->parts._questAcceptBtn->sceneObject()->activeInHierarchy());
  // The last accept page shows the quest's rewards in the window's strip.
  UIQuestPreviewRewardPanel* preview = window->GetQuestRewardPanel();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsShow());
  EXPECT_EQ(preview->CurrentQuestId(), kQuest);
  EXPECT_FALSE(preview->Rewards().empty());
  window->parts._questAcceptBtn->onClick.Invoke();

  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::ACCEPTED); }))
      << "the quest was not accepted";
  EXPECT_FALSE(QuestsFace::Get().IsNPCInteractionMenuShown());
  EXPECT_EQ(dialog.CurrentQuestId(), "");
  EXPECT_FALSE(window->IsShow());

  // The wolf's kill makes the quest completable; the elder's complete
  // dialog hands it in with its finish button.
  ActorsFace& field = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] { return field.HasActor(3001); })) << "the wolf never came";
  auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
  ASSERT_NE(combat, nullptr);
  ASSERT_TRUE(Pump([&] { return combat->SkillSlotManager() && MirelControlActorSkillSlot::GetSlotByKey(1101); }));
  const std::shared_ptr<GameSkillSlot> slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
  ASSERT_TRUE(field.SetTargetActor(3001));
  ASSERT_TRUE(Pump([] { return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101; }));
  for (int hit = 0; hit < 2 && !manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); ++hit) {
    ASSERT_TRUE(Pump([&] {
      return combat->SkillSlotManager()->IsPossibleUseSkill() && slot->state == 0 &&
             LocalFieldRoad::ServerSkillReady(servers_);
    }));
    road_.TapSkillSlot(1);
    ASSERT_TRUE(Pump([&] { return slot->state != 0 || manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }));
  }
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kQuest, QuestStat::COMPLETABLE); }));
  // Still beside him after the fight: the player reaches him at once.
  ASSERT_TRUE(Pump([&] { return field.IsReadyToPick(true); }));
  QuestsFace::Get().ShowNPCActionMenu(kElderId);
  ASSERT_TRUE(Pump([&] { return dialog.CurrentQuestId() == kQuest && !dialog.IsTyping(); }))
      << "no complete dialog with the elder";
  EXPECT_TRUE(dialog.IsCompletedQuest());
  EXPECT_EQ(window->parts.Text(), "The road is safe again. Thank you.");
  ASSERT_TRUE(window->parts._questFinishBtn->sceneObject()->activeInHierarchy());
  window->parts._questFinishBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return manager.GetQuest(kQuest) == nullptr; })) << "the quest was not handed in";
  EXPECT_TRUE(manager.IsCompletedQuestList(kQuest));
  ASSERT_TRUE(Pump([] { return !QuestsFace::Get().IsNPCInteractionMenuShown(); }));
  MirelLanguageSetting::_languageApp = language;
}

}  // namespace
