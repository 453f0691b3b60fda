/*
 * Helpers that bring the client to a known state and find shop slots for the tests. Entering play
 * comes first, since the quest and season pass steps need a running session. Each step pumps the
 * client until the expected state shows, and a fatal failure ends only the helper it occurs in, so
 * callers wrap these calls in ASSERT_NO_FATAL_FAILURE.
 */
#include "tests/cashshop/CashShopRoadTest.h"

#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/ui/UICashShopPageContents.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/quests/MirelQuests.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"

void CashShopRoadTest::EnterPlayWithGold() {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  // Later tests count exact sums from this 500, such as 500 - 15 after the banner potion.
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kGold) == 500; })) << "no gold";
}

void CashShopRoadTest::HandInTheWolfQuest() {
  constexpr long long kWolf = 3001;
  auto* quests = dynamic_cast<MirelQuests*>(&QuestsFace::Get());
  ASSERT_NE(quests, nullptr);
  QuestManager& manager = quests->Manager();
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, kWolfQuest, 77, nullptr);
  // The wolves are struck only once the quest stands as accepted, and it is handed in only once
  // completable.
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kWolfQuest, QuestStat::ACCEPTED); }, 600));
  const char* struck = road_.StrikeDown(servers_, kWolf, 2);
  ASSERT_EQ(struck, nullptr) << struck;
  ASSERT_TRUE(Pump([&] { return manager.CheckQuestState(kWolfQuest, QuestStat::COMPLETABLE); }, 3000));
  manager.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, kWolfQuest, 78, nullptr);
  ASSERT_TRUE(Pump([&] { return manager.IsCompletedQuestList(kWolfQuest); }, 600)) << "the quest was not handed in";
}

void CashShopRoadTest::OpenTheSeasonPass() {
  ASSERT_NO_FATAL_FAILURE(EnterPlayWithGold());
  CashShopFace::Get().ShowSeasonPassPanel(-1);
  // The panel can exist before its data, so both are awaited and callers may then use Get()
  // directly.
  ASSERT_TRUE(Pump([] {
    UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Get();
    return panel && panel->IsDataReady();
  }, 600)) << "the season pass never showed";
}

UICashShopPageGridPack* CashShopRoadTest::ShownGrid() {
  UICashShopPanel* panel = UICashShopPanel::GetDefault();
  if (!panel || !panel->IsShow() || !panel->pageContents) return nullptr;
  auto* grid = dynamic_cast<UICashShopPageGridPack*>(panel->pageContents->CurContents());
  // An empty list counts as not shown, so a test can poll this while the page fills.
  return grid && grid->List() && grid->List()->GetItemTotalCount() > 0 ? grid : nullptr;
}

UICashShopPageItem* CashShopRoadTest::SlotOf(int uid) {
  UICashShopPageGridPack* grid = ShownGrid();
  if (!grid) return nullptr;
  for (int i = 0; i < grid->List()->GetItemTotalCount(); ++i) {
    UICashShopPageItem* slot = grid->List()->Get(i);
    // A cell may be null and is passed over.
    if (slot && slot->Uid() == uid) return slot;
  }
  return nullptr;
}
