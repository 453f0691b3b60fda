/*
 * Runs the NPC list inside the minimap view against recording services and checks its order, row
 * texts, quest handling and taps. SetUp opens the view and takes the list panel from it; each test
 * then spawns NPCs or fills world map records, shows the list, and reads the outcome from the
 * entries, the rows or the recorded requests. NPCs and quests are set up before the list is shown,
 * or followed by a raised quest update, because the entries are a snapshot taken at each rebuild.
 */
#include "ui/hud/field/UINpcLocationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "net/connector/records/quest.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/UINpcIcon.h"
#include "ui/hud/field/UINpcListItem.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"

namespace {

using field_test::kElderKey;
using field_test::kMapNpcType;
using field_test::kPotionKey;
using field_test::kTowerKey;
using ShowType = UINpcLocationPanel::QuestHUDShowType;

class UINpcLocationPanelTest : public field_test::FieldHudTestBed {
 protected:
  void SetUp() override {
    FieldHudTestBed::SetUp();
    // The texts must be in place before the view opens, since the panel writes its union button
    // label when it wakes.
    strings.texts = {{"ability_potion", "Potions"}, {"actor_elder_name", "Elder"}, {"union_name", "Union"}};
    view = UIMinimapNpcTarget::OpenAndGet();
    ASSERT_NE(view, nullptr);
    npcs = view->NpcLocationPanel();
    ASSERT_NE(npcs, nullptr);
    Frame();
  }
  MirelActor* Npc(std::int64_t id, int key, const std::string& name) {
    MirelActor* npc = SpawnOther(id, key, kMapNpcType, 100, 100, name, {2, 0, 0});
    // Guids follow from the ids, so 300 becomes "npc300"; rows, selection and requests are matched
    // by that text.
    npc->SetGuid("npc" + std::to_string(id));
    return npc;
  }
  std::vector<std::string> Guids() const {
    std::vector<std::string> guids;
    for (const auto& data : npcs->NpcDatas()) guids.push_back(data.actor_guid);
    return guids;
  }
  UINpcListItem* Row(const std::string& guid) {
    // Searches the shown rows only, so an entry scrolled out of view yields null just like an
    // unknown guid.
    for (engine::RecyclingListItem* item : npcs->_scrollListView->shownItems())
      if (auto* row = item->sceneObject()->GetComponent<UINpcListItem>(); row && row->NpcListGuid == guid) return row;
    return nullptr;
  }

  // The list shows in the view's NPC mode, as a town shows it.
  void ShowInGame() { view->SetHUDMode(UIMinimapNpcTarget::HUDMode::Near_NPC, true, true); }

  UIMinimapNpcTarget* view = nullptr;
  UINpcLocationPanel* npcs = nullptr;
};

TEST_F(UINpcLocationPanelTest, ShopsRankAboveTowerKeepersAndBothAboveOrdinaryNpcs) {
  // Spawned from lowest to highest rank, so the expected order cannot come from the collecting
  // order alone.
  Npc(300, kElderKey, "");
  Npc(301, kTowerKey, "Keeper");
  Npc(302, kPotionKey, "Mia");
  ShowInGame();
  EXPECT_EQ(Guids(), (std::vector<std::string>{"npc302", "npc301", "npc300"}));
  EXPECT_EQ(npcs->NpcDatas()[0].sort_key, 10);
  EXPECT_EQ(npcs->NpcDatas()[1].sort_key, 6);
  EXPECT_EQ(npcs->NpcDatas()[2].sort_key, 1);
  // The shop's row names its ability and loads its icon; an NPC without a
  // display name shows its row's name.
  ASSERT_NE(Row("npc302"), nullptr);
  EXPECT_EQ(Row("npc302")->nameText->text(), "Mia (Potions)");
  EXPECT_EQ(Row("npc302")->orderText->text(), "1");
  bool iconAsked = false;
  // The path is the fixed icon folder, the menu's icon name and ".png" joined together. Looking at
  // the pending requests is enough, as the sprite itself need not arrive.
  for (const auto& request : assets.pending) iconAsked = iconAsked || request.path == "UI/Mirel/Npc_Icon/ingame_npc_potion.png";
  EXPECT_TRUE(iconAsked);
  EXPECT_EQ(Row("npc300")->nameText->text(), "Elder");
}

// The NPC's leading quest is the one that counts least: one still to hand out
// takes the lead from a completable one and the NPC gets no quest weight.
TEST_F(UINpcLocationPanelTest, TheLeadingQuestIsTheOneThatCountsLeast) {
  struct Case {
    std::vector<NpcQuestState> quests;
    std::string lead;
    int sortKey;
  };
  // Each key is the base 1 plus the quest value times 10000. An active side quest has value 0 and
  // leaves 1, an accepted repeat quest has 11 and gives 110001, and a completable main quest has
  // 23 and gives 230001. In the last case both quests weigh the same, and the first one leads.
  const std::vector<Case> cases = {
      {{{"q_side", "sub", MirelFastBtnQuest::ACTIVE}, {"q_main", "main", MirelFastBtnQuest::COMPLETABLE}}, "q_side", 1},
      {{{"q_main", "main", MirelFastBtnQuest::COMPLETABLE}, {"q_rep", "repeat", MirelFastBtnQuest::ACCEPTED}},
       "q_rep", 1 + 110000},
      {{{"q_a", "main", MirelFastBtnQuest::COMPLETABLE}, {"q_b", "main", MirelFastBtnQuest::COMPLETABLE}}, "q_a",
       1 + 230000},
  };
  Npc(300, kElderKey, "Elder");
  ShowInGame();
  npcs->Show(ShowType::InGame);
  for (const Case& c : cases) {
    quests.npcQuests[kElderKey] = c.quests;
    // The raised update reaches the listener the panel registered when it was enabled, so each
    // case is ranked anew without another Show.
    quests.RaiseUpdateQuests();
    ASSERT_FALSE(npcs->NpcDatas().empty());
    const auto& elder = npcs->NpcDatas().front();
    ASSERT_EQ(elder.actor_guid, "npc300");
    EXPECT_EQ(elder.quest_id, c.lead);
    EXPECT_EQ(elder.sort_key, c.sortKey) << c.lead;
  }
}

// An NPC whose leading quest is completable runs it at a tap; one that also
// offers a quest walks there instead.
// While shown, the list follows the quest store's updates; hidden, it no
// longer listens.
TEST_F(UINpcLocationPanelTest, AnOpenListRebuildsOnQuestUpdatesAndAClosedOneStopsListening) {
  Npc(300, kElderKey, "Elder");
  ShowInGame();
  npcs->Show(ShowType::InGame);
  ASSERT_TRUE(npcs->sceneObject()->activeInHierarchy());
  ASSERT_EQ(npcs->NpcDatas().size(), 1u);
  // The entry starts without a quest, so the id found after the update can only come from the
  // rebuild.
  EXPECT_TRUE(npcs->NpcDatas().front().quest_id.empty());
  quests.npcQuests[kElderKey] = {{"q_main", "main", MirelFastBtnQuest::COMPLETABLE}};
  quests.RaiseUpdateQuests();
  EXPECT_EQ(npcs->NpcDatas().front().quest_id, "q_main");
  // Deactivating the object directly, not through Hide, shows that the listener is given up in
  // OnDisable, whatever turns the panel off.
  npcs->sceneObject()->SetActive(false);
  EXPECT_TRUE(quests.updateListeners.empty());
}

TEST_F(UINpcLocationPanelTest, ATapOnACompletableQuestRunsItAndOtherTapsWalkThereAndASecondTapStops) {
  Npc(300, kElderKey, "Elder");
  Npc(301, kTowerKey, "Keeper");
  // Only the elder has a quest, so the two NPCs cover both branches of a tap: the quest request
  // for npc300 and the walk request for npc301.
  quests.npcQuests[kElderKey] = {{"q_main", "main", MirelFastBtnQuest::COMPLETABLE}};
  ShowInGame();
  Row("npc300")->itemBtn->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_quest_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "q_main");
  EXPECT_EQ(sent[0]->action(), UINpcLocationPanel::kAutoQuestAction);
  EXPECT_EQ(npcs->SelectedNpcInstanceGuid(), "npc300");
  // The row is looked up by guid for each tap, because a refresh may give a row object another
  // entry.
  Row("npc301")->itemBtn->onClick.Invoke();
  EXPECT_TRUE(worldMap.Has("SendTTowermapDestReq(npc301)"));
  EXPECT_TRUE(Row("npc301")->selectedFrame->activeSelf());
  EXPECT_FALSE(Row("npc300")->selectedFrame->activeSelf());
  // Counted just before the second tap, so the quest and walk requests sent earlier cannot stand
  // in for the stop.
  const std::size_t before = connector.sent.size();
  Row("npc301")->itemBtn->onClick.Invoke();
  EXPECT_EQ(npcs->SelectedNpcInstanceGuid(), "");
  EXPECT_GT(connector.sent.size(), before);  // the stop
}

TEST_F(UINpcLocationPanelTest, ARowsQuestMarkerStandsForTheNpcsQuestsInOrder) {
  Npc(300, kElderKey, "Elder");
  Npc(302, kPotionKey, "Mia");
  // The side quest comes first in the store, and the marker is expected to receive the ids in that
  // same order, with no sorting by type or status.
  quests.npcQuests[kElderKey] = {{"q_side", "sub", MirelFastBtnQuest::ACTIVE},
                                 {"q_main", "main", MirelFastBtnQuest::COMPLETABLE}};
  ShowInGame();
  ASSERT_NE(Row("npc300"), nullptr);
  const engine::SceneObject* elder = Row("npc300")->uiQuestIcon.Get();
  const engine::SceneObject* mia = Row("npc302")->uiQuestIcon.Get();
  ASSERT_NE(elder, nullptr);
  EXPECT_EQ(worldMap.questIconLists[elder], (std::vector<std::string>{"q_side", "q_main"}));
  // The entry must exist and be empty: the marker call is made for an NPC without quests too,
  // instead of being left out.
  ASSERT_TRUE(worldMap.questIconLists.contains(mia));
  EXPECT_TRUE(worldMap.questIconLists[mia].empty()) << "a row without quests forgets what it stood for";
}

TEST_F(UINpcLocationPanelTest, ANameWithALineBreakShowsOnOneLine) {
  // The literal holds one real line break and, after "Elder", a backslash followed by the letter
  // n; each has to come out as a single space.
  Npc(300, kElderKey, "Old\nElder\\nof the hill");
  ShowInGame();
  EXPECT_EQ(Row("npc300")->nameText->text(), "Old Elder of the hill");
}

TEST_F(UINpcLocationPanelTest, TheWorldMapsRecordsAreListedOnceByGuid) {
  // The second "w1" record has zero offsets, so the position 11 and 2 checked below proves that
  // the first record was kept. The potion seller comes last here but ranks 10 against 1, which
  // puts "w2" in front and "w1" at index 1.
  worldMap.areaNpcs = {{kElderKey, "w1", "cap1", {10, 0, 0}, {1, 0, 2}}, {kElderKey, "w1", "cap1", {}, {}},
                       {kPotionKey, "w2", "cap1", {}, {}}};
  ShowInGame();
  // Showing the list again with the other type replaces the entries collected in play by the world
  // map's records.
  npcs->Show(ShowType::Worldmap);
  EXPECT_EQ(Guids(), (std::vector<std::string>{"w2", "w1"}));
  EXPECT_FLOAT_EQ(npcs->NpcDatas()[1].pos.x, 11.0f);
  EXPECT_FLOAT_EQ(npcs->NpcDatas()[1].pos.z, 2.0f);
  EXPECT_TRUE(worldMap.Has("ResetNPCIcon()"));
  npcs->ClearNPCListUI();
  EXPECT_TRUE(npcs->NpcDatas().empty());
}

}  // namespace
