/*
 * Exercises MirelQuests through its face and through the managers it exposes, with quest rows
 * given as JSON text and server answers fed in by hand. The fixtures build the test faces and row
 * tables ahead of the MirelQuests member, so they exist when its constructor runs and are still
 * there when its destructor does. Some checks read static state, such as the groggy flag, the
 * reward window hook and the scene lifecycle, which is not tied to one MirelQuests object. The
 * last two fixtures add packed UI templates, so real windows can be opened and their place among
 * siblings checked.
 */
#include "features/quests/MirelQuests.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/hud/QuestRewardWindow.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/npc/UINPCInteractionSimple.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/quest.pb.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

// Members are constructed in declaration order and destroyed in reverse, so quests must stay last.
class MirelQuestsTest : public ::testing::Test {
 protected:
  QuestsTestFaces faces;
  // One quest with one mission. The title's [m1_count] placeholder names the mission count, 3
  // here.
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "main_1", "quest_tab": "main", "occur_nid": 30001, "viewTeleport_Occur": true,
       "quest_title": "t_[m1_count]"}])",
                       .missions = R"([{"quest_id": "main_1", "type": 4, "count": 3}])"}};
  MirelQuests quests;
};

TEST_F(MirelQuestsTest, TheFaceAnswersFromTheStore) {
  // The false is the completion of the single mission; it comes back below as the one element of
  // missionCompleted.
  quests.SetData(QuestRecords::LoginList({QuestRecords::Quest("main_1", QuestStat::ACTIVE, {{0, false}})}));
  // 30001 is the quest row's occur_nid, which is how the NPC finds main_1.
  const std::vector<NpcQuestState> npc = quests.GetQuestsByNpcID(30001);
  ASSERT_EQ(npc.size(), 1u);
  EXPECT_EQ(npc[0].quest_tab, "main");
  EXPECT_EQ(npc[0].status, QuestStat::ACTIVE);
  // Text outside the brackets is kept and the placeholder takes the mission row's count, so
  // "x[m1_count]" gives "x3".
  EXPECT_EQ(quests.GetFormattedQuestParameters("main_1", "x[m1_count]"), "x3");
  const std::optional<QuestsFace::QuestProgress> state = quests.GetQuestState("main_1");
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->status, QuestStat::ACTIVE);
  EXPECT_EQ(state->missionCompleted, std::vector<bool>{false});
  // A quest that is not in the store gives an empty optional, not a default state.
  EXPECT_FALSE(quests.GetQuestState("main_9").has_value());

  // Holding an active quest is not enough for a target; one appears once the auto quest has been
  // sent.
  EXPECT_FALSE(quests.FastBtnTargetQuest().has_value());
  quests.AutoQuest().SendAutoQuest("main_1", quests.Manager().GetQuest("main_1"));
  const std::optional<MirelFastBtnQuest> target = quests.FastBtnTargetQuest();
  ASSERT_TRUE(target.has_value());
  EXPECT_TRUE(target->hasRow);
  EXPECT_TRUE(target->viewTeleport_Occur);
  EXPECT_EQ(target->missionCompleted, std::vector<bool>{false});

  // Null means that no reward answer has arrived for the quest yet.
  EXPECT_EQ(quests.GetQuestReward("main_1"), nullptr);
  KVNF::sc_reward_info_res res;
  res.add_reward()->set_quest_id("main_1");
  // Index 0 is the entry that add_reward() has just appended, so the item joins main_1's reward.
  res.mutable_reward(0)->add_item()->mutable_item()->set_key(101);
  quests.Manager().OnRewardInfoRes(res);
  const std::vector<KVNF::InvenItem>* reward = quests.GetQuestReward("main_1");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->at(0).item().key(), 101);
}

}  // namespace

namespace {

// The NPC menu, the input keys and the HUD's alarm push the mission window
// by its type name.
TEST_F(MirelQuestsTest, TheLocalPlayersFallLocksTheQuestRowsUntilItEnds) {
  quests.SetActorGroggyState(true);
  EXPECT_TRUE(UIHUDQuest::IsGroggy());
  // The flag is read through a static call, so switching it off also leaves it cleared for later
  // tests.
  quests.SetActorGroggyState(false);
  EXPECT_FALSE(UIHUDQuest::IsGroggy());
}

TEST_F(MirelQuestsTest, TheMissionWindowIsAContentPanelOfItsTypeName) {
  EXPECT_TRUE(KVUI::UITemplateBehaviourManager::IsRegistered("UIMissionPanel"));
}

TEST_F(MirelQuestsTest, ThePlaySceneUnloadForgetsTheSelectedQuest) {
  quests.SetData(QuestRecords::LoginList({QuestRecords::Quest("main_1", QuestStat::ACTIVE, {{0, false}})}));
  quests.Manager().SetSelectedQuestId("main_1");
  SceneLifecycle::Start(LifecycleScene::Play);
  SceneLifecycle::Unload(LifecycleScene::Play);
  EXPECT_EQ(quests.Manager().SelectedQuestId(), "");
  // Ends the scene only after the check, so the empty selection is the work of the unload alone.
  SceneLifecycle::End(LifecycleScene::Play);
}

TEST_F(MirelQuestsTest, TheTowerMissionListHearsRewardAnswersUntilItStops) {
  EXPECT_TRUE(quests.DungeonSubQuests().empty());
  int refreshes = 0;
  const std::uint64_t id = quests.ListenQuestRefresh([&] { ++refreshes; });
  // The id counter starts at 0, and that value must not be handed out as an id.
  ASSERT_NE(id, 0u);
  const KVNF::sc_reward_info_res answer;
  // Raises the event directly, without OnRewardInfoRes, so only the reward-answer half of the
  // listener's two subscriptions is tested.
  quests.Manager()._EventRewardInfoRes.Invoke(answer);
  quests.StopListenQuestRefresh(id);
  // The first answer took the count from 0 to 1; this one comes after the stop and must leave it
  // there.
  quests.Manager()._EventRewardInfoRes.Invoke(answer);
  EXPECT_EQ(refreshes, 1);
}

// The reward windows hand the dialog player its next quest while the
// quests live.
TEST(MirelQuestsHooks, TheRewardWindowsReachTheDialogPlayersNextQuestWhileTheQuestsLive) {
  QuestsTestFaces faces;
  QuestRowTables rows{{}};
  {
    // The inner block ends the life of quests while faces and rows still exist, which lets the
    // hook be checked on both sides of the destructor.
    MirelQuests quests;
    ASSERT_TRUE(static_cast<bool>(QuestRewardWindow::checkNextQuest));
    QuestRewardWindow::checkNextQuest("main_unknown");  // no follow-up: the dialog stops
  }
  // A hook left set here would call into a destroyed MirelQuests.
  EXPECT_FALSE(static_cast<bool>(QuestRewardWindow::checkNextQuest));
}

}  // namespace

namespace {

// The simple NPC interaction window moves right after a sibling (the world
// map panel opening over it), from before or after it; without the window,
// or under another parent, nothing moves.
class SimpleWindowPlacementTest : public ui_test::UITestBed {
 protected:
  // Runs after the fixture's members are constructed, so quests already exists when the templates
  // are added and packed.
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UINPCInteractionSimple::kTemplatePath) + ".template", "UINPCInteractionSimple",
                [](engine::SceneObject& root) {
                  root.ReplaceTransform<engine::RectTransform>();
                  UINPCInteractionSimple::BuildTemplate(root);
                });
    Pack();
  }
  void TearDown() override {
    // The default window is held statically, so it is released before the test bed is torn down.
    UINPCInteractionSimple::ReleaseDefault();
    UITestBed::TearDown();
  }

  QuestsTestFaces faces;
  QuestRowTables rows{{.quests = "[]"}};
  MirelQuests quests;
};

TEST_F(SimpleWindowPlacementTest, TheSimpleWindowMovesRightAfterTheGivenSibling) {
  engine::SceneObject* holder = engine::SceneObject::Create("holder");
  engine::SceneObject* lone = engine::SceneObject::Create("lone", holder->transform());
  quests.PlaceNPCInteractionSimpleAfter(*lone);  // no window yet: nothing to move
  UINPCInteractionSimple* window = UINPCInteractionSimple::CreateOrGetDefault();
  ASSERT_NE(window, nullptr);
  engine::Transform* parent = window->sceneObject()->transform()->parent();
  engine::SceneObject* map = engine::SceneObject::Create("map", parent);
  engine::SceneObject* other = engine::SceneObject::Create("other", parent);
  engine::Transform* moving = window->sceneObject()->transform();
  // With the window at 0, map at 1 and other at 2, taking the window out shifts map to 0. The
  // right target is therefore 1; map's old index plus one would put the window behind other.
  moving->SetAsFirstSibling();
  quests.PlaceNPCInteractionSimpleAfter(*map);
  EXPECT_EQ(moving->GetSiblingIndex(), map->transform()->GetSiblingIndex() + 1) << "from before the map";
  // Coming from behind, the window's removal does not shift map, so map's index plus one is
  // already the target.
  moving->SetAsLastSibling();
  quests.PlaceNPCInteractionSimpleAfter(*map);
  EXPECT_EQ(moving->GetSiblingIndex(), map->transform()->GetSiblingIndex() + 1) << "from after the map";
  // Checks that the window landed between the two and did not pass other.
  EXPECT_EQ(other->transform()->GetSiblingIndex(), moving->GetSiblingIndex() + 1);
  const int before = moving->GetSiblingIndex();
  quests.PlaceNPCInteractionSimpleAfter(*lone);
  EXPECT_EQ(moving->GetSiblingIndex(), before) << "another parent's object moves nothing";
  engine::Object::Destroy(holder);
}

// The quest HUD goes into the place the quest-and-party block gives it,
// opened first when it is not open yet, and stays the one view.
class QuestHudPlacementTest : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UIHUDQuest::kTemplatePath) + ".template", "UIHUDQuest", [](engine::SceneObject& root) {
      root.ReplaceTransform<engine::RectTransform>();
      UIHUDQuest::BuildTemplate(root);
    });
    // The view type is registered with the UI manager before the test body asks for the HUD.
    Core::UI::Manager::Register<UIHUDQuest>();
    Pack();
    // A fatal failure in SetUp keeps the test body from running without a manager.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }

  QuestsTestFaces faces;
  RecordingSettings settings;
  // Holds the address of settings, so it is declared after it and destroyed before it.
  ScopedFace<SettingsFace> settingsFace{&settings};
  QuestRowTables rows{{.quests = "[]"}};
  MirelQuests quests;
};

TEST_F(QuestHudPlacementTest, TheQuestHudOpensInTheGivenPlaceAndFollowsItsVisibility) {
  engine::SceneObject* block = engine::SceneObject::CreateWith<engine::RectTransform>("Block");
  quests.PlaceQuestHud(*block->transform());
  UIHUDQuest* view = UIHUDQuest::Get();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform()->parent(), block->transform());
  quests.SetQuestHudActive(true);
  // The same pointer shows that activating the HUD reuses the placed view and opens no second one.
  EXPECT_EQ(UIHUDQuest::Get(), view);
  EXPECT_TRUE(quests.IsQuestHudActive());
  // Only the parent is switched off, so the HUD's answer has to take its parents into account, not
  // just its own flag.
  block->SetActive(false);
  EXPECT_FALSE(quests.IsQuestHudActive());
  engine::Object::Destroy(block);
}

}  // namespace
