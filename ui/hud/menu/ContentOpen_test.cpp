/*
 * Checks which face call each content key leads to. The fixture puts recording doubles behind the
 * faces and lets them write to one shared log, so a test compares the complete list of calls made.
 * Run clears the log, executes the node with a key and returns what was recorded. The cases cover
 * the keys of the table that go through a face, the dungeon key inside an instant dungeon, and
 * keys without an entry.
 */
#include "ui/hud/menu/ContentOpen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingCrafting.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingExchange.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using Shortcut::ContentsUI::ContentOpen;

class ContentOpenTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    Ready();
    // The sinks are connected after Ready, so calls made during set-up do not enter the log. With
    // one log for all doubles, a call to a wrong face shows up as well as a missing one.
    for (RecordingDouble* face : std::vector<RecordingDouble*>{&chat, &collections, &crafting, &dungeons, &exchange,
                                                               &guilds, &privateLand, &pvp, &quests, &ui})
      face->sink = &log;
  }
  // Clearing first keeps the calls of an earlier key out of the result, which lets one test run
  // many keys. The log can be read straight after Execute because the node awaits nothing.
  std::vector<std::string> Run(const std::string& key) {
    log.clear();
    ContentOpen::Get()->SetOpenType(key).Execute();
    return log;
  }

  // Declared before the doubles that hold its address, so it is destroyed after them.
  std::vector<std::string> log;
  MirelHudMenu menu;
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
  RecordingCrafting crafting;
  ScopedFace<CraftingFace> craftingFace{&crafting};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingExchange exchange;
  ScopedFace<ExchangeFace> exchangeFace{&exchange};
  RecordingGuildsParties guilds;
  ScopedFace<GuildsPartiesFace> guildsFace{&guilds};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  // Not in the sink list of SetUp, so calls to this double do not appear in the log.
  RecordingMiniGames miniGames;
  ScopedFace<MiniGamesFace> miniGamesFace{&miniGames};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};

// The keys "skill" and "powersaving" are not listed, because their openers call a panel and the
// sleep mode directly and not a face whose calls are recorded.
TEST_F(ContentOpenTest, EachKeyOpensItsFeaturesPanel) {
  struct Case {
    const char* key;
    const char* call;
  };
  for (const Case& c : {Case{"pictorial", "OpenPictorialBookPanel()"}, Case{"collection", "OpenCollectionPanel()"},
                        Case{"exchange", "OpenExchangePanel(0)"}, Case{"housing", "OpenPrivateLandInformation()"},
                        Case{"constellation", "OpenConstellationPanel()"}, Case{"stamp", "OpenStampPanel()"},
                        Case{"quest", "OpenQuestInfoPanel(-1)"}, Case{"mission", "OpenMissionPanel()"},
                        Case{"dungeon", "ShowDungeonUI(0,false)"}, Case{"infinite", "OpenInstantMazePanel()"},
                        Case{"pvp", "OpenPvPPanel(pvp_raid_ai)"}, Case{"guild", "OpenGuildManagementPanel()"},
                        Case{"union_ranking", "OpenRankingPanel()"}, Case{"private_store", "OpenPrivateShop()"},
                        Case{"mail", "OpenPostBoxPanel()"}, Case{"fusion", "OpenFusion()"},
                        Case{"friend", "OpenFriendListPanel()"}, Case{"photo_mode", "OpenView(UIHudPhotoShoot)"}}) {
    // Comparing the whole vector makes an extra call fail the case too; the key is printed to tell
    // which one failed.
    EXPECT_EQ(Run(c.key), std::vector<std::string>{c.call}) << c.key;
  }
}

// Goes through the menu object and not through Run, so it reads the log directly; the log is still
// empty at that point.
TEST_F(ContentOpenTest, TheHudsFaceRunsTheNodeWithTheKeyItIsGiven) {
  menu.OpenContent("pvp");
  EXPECT_EQ(log, std::vector<std::string>{"OpenPvPPanel(pvp_raid_ai)"});
}

TEST_F(ContentOpenTest, InAnInstantDungeonTheDungeonKeyAsksToLeaveIt) {
  // Both flags are needed: with either one false, OpenDungeon takes the ShowDungeonUI branch.
  dungeons.hasInstantDungeonManager = true;
  dungeons.isAreaInstantDungeon = true;
  // The opener also closes the quick menu, which adds no entry to the log.
  EXPECT_EQ(Run("dungeon"), std::vector<std::string>{"ShowExistDungeonPopup()"});
}

TEST_F(ContentOpenTest, AnyOtherKeyOpensTheViewOfThatNameCaseAndAll) {
  // Differs from the table's "quest" in the first letter alone, which shows that case is not
  // folded.
  EXPECT_EQ(Run("Quest"), std::vector<std::string>{"OpenView(Quest)"});
  EXPECT_EQ(Run("UIOptionPanel"), std::vector<std::string>{"OpenView(UIOptionPanel)"});
}

}  // namespace
}  // namespace hud_menu_test
