/*
 * Drives a MirelContentMapChecker through locked-key lists, unlock entries, presentations,
 * condition texts and the server check, and reads back what the recording services caught. The
 * fixture builds a small contents-map table and collects in `directed` the names handed to the
 * content-open directing. Directings wait in the MirelEventSequanceManager queue, so a test
 * changes the checker first, runs the queue next and looks at `directed` last. The queue and the
 * row keys are static state shared by the tests, so each test has to leave them empty.
 */
#include "features/tutorials/unlock/MirelContentMapChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameContentsMapData.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/MirelEventSequanceManager.h"
#include "ui/hud/menu/ContentsButtonType.h"

namespace {

// Numeric content types that the checker resolves to the "worldmap" and "pictorial" rows below;
// kNone has no row and therefore counts as open.
constexpr int kWorldmap = 17, kPictorial = 61, kNone = 0;

// Rows: the world map in two stages (901, 902), contents 5 and 6 opened
// at once with the directing, 7 and 1234 with a common display, 66 (the
// guardian) and 70 kept until the content's screen opens.
class MirelContentMapCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tables.Add("GameContentsMapData", R"([
      {"key": 901, "contentsType": "worldmap", "contentsLv": 1, "conditionType": "level", "conditionValue01_i": 30},
      {"key": 902, "contentsType": "worldmap", "contentsLv": 2, "conditionType": "level", "conditionValue01_i": 40},
      {"key": 5, "contentsType": "friend", "contentsLv": 1, "conOpenActType": "instantly", "contentsOpenName": "open_friend"},
      {"key": 6, "contentsType": "friend", "contentsLv": 2, "conOpenActType": "instantly", "contentsOpenName": "open_friend2"},
      {"key": 7, "contentsType": "postbox", "contentsLv": 1, "conOpenActType": "viewType", "conOpenActTypeStr01": "open_post",
       "conOpenActTypeValue01": 3, "conOpenActTypeValue02": 4000},
      {"key": 1234, "contentsType": "guild", "contentsLv": 1, "conOpenActType": "viewType"},
      {"key": 66, "contentsType": "guardian", "contentsLv": 1, "conditionType": "tutorial"},
      {"key": 70, "contentsType": "pictorial", "contentsLv": 1, "conOpenActType": "UI", "contentsOpenName": "open_book"}
    ])").Open();
    // Needs the rows, so it comes after Open(); TearDown drops the keys again.
    GameContentsMapData::ReadAllKey();
    // The text key is "comn_contentsOpen_" plus the row's conditionType, and {0} takes
    // conditionValue01_i, so row 901 with 30 reads "Opens at level 30".
    strings.texts["comn_contentsOpen_level"] = "Opens at level {0}";
    strings.texts["open_post"] = "The post box is open";
    checker.SetContentOpenPlay([this](const std::string& name) { directed.push_back(name); });
  }

  void TearDown() override {
    // The queue outlives the fixture: an entry left here would still be waiting when the next test
    // runs its presentations.
    MirelEventSequanceManager::Clear();
    GameContentsMapData::Keys.reset();
  }

  // One entry names the key that opens and the key that becomes locked in its place: Unlock(5, 6)
  // on the list {5, 902} leaves {902, 6}.
  static std::vector<KVNF::PCControlUnlockedContents> Unlock(int unlocked, int locked) {
    KVNF::PCControlUnlockedContents entry;
    entry.set_unlocked_contents_key(unlocked);
    entry.set_locked_contents_key(locked);
    return {entry};
  }
  // Runs the presentation queue until it is empty.
  static void RunPresentations() {
    // The limit of 100 steps ends the loop even when an entry never finishes, so a stuck
    // presentation cannot keep the test running forever.
    for (int i = 0; i < 100 && !MirelEventSequanceManager::Entries().empty(); ++i) {
      MirelEventSequanceManager::ManualUpdate(1.0f);
    }
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Each face is declared after the recorder it points to. Members are destroyed in reverse order,
  // so the face goes before its recorder does.
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  // Declared after the faces, so the checker is destroyed while they are still in place.
  MirelContentMapChecker checker;
  std::vector<std::string> directed;
};

TEST_F(MirelContentMapCheckerTest, AStageOpensWhenItAndTheLowerStagesAreUnlocked) {
  const auto level1 = GameContentsMapData::FindContentMapByKey(901);
  const auto level2 = GameContentsMapData::FindContentMapByKey(902);
  // Before any list every content with a row is closed; one without is open.
  EXPECT_FALSE(checker.IsOpenContents(level1.get()));
  EXPECT_FALSE(checker.IsOpenContents(kWorldmap));
  EXPECT_TRUE(checker.IsOpenContents(kNone));
  EXPECT_TRUE(checker.IsOpenContents(std::string("no_such_content")));
  // A null row is closed, the opposite of a type without a row. The cast names the row overload.
  EXPECT_FALSE(checker.IsOpenContents(static_cast<const GameContentsMapData*>(nullptr)));

  // The type overload asks about the first-level row, 901. Key 902 is level 2, above it, and does
  // not close it, while asking about row 902 itself meets its own locked key.
  checker.ChangeLockedContentsList({902});
  EXPECT_TRUE(checker.IsOpenContents(kWorldmap));
  EXPECT_TRUE(checker.IsOpened(kWorldmap));
  EXPECT_FALSE(checker.IsOpenContents(level2.get()));

  // Row 902 is not in this list but stays closed: 901 has the same type and a level at or below
  // its own, 1 against 2.
  checker.ChangeLockedContentsList({901});
  EXPECT_FALSE(checker.IsOpenContents(std::string("worldmap")));
  EXPECT_FALSE(checker.IsOpenContents(level2.get()));

  // Clearing does not return to the state before the first list, where each row counts as locked:
  // afterwards stage 2 is open, and so is stage 1 below it.
  checker.Clear();
  EXPECT_TRUE(checker.IsOpenContents(level2.get()));
}

TEST_F(MirelContentMapCheckerTest, AReplacedListPresentsWhatLeftIt) {
  int changes = 0, once = 0;
  checker.AddConditionListener([&] { ++changes; });
  // With no earlier list to compare with, this one queues no directing, but the listener still
  // runs and `changes` becomes 1.
  checker.ChangeLockedContentsList({5, 6});
  checker.AddChangeOnce([&] { ++once; });
  // From {5, 6} to {6}, key 5 has left. Its row is "instantly", so "open_friend" is queued; 6 is
  // still locked and stays silent.
  checker.ChangeLockedContentsList({6});
  RunPresentations();
  EXPECT_EQ(directed, std::vector<std::string>{"open_friend"});
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(once, 1);

  // An empty list presents nothing, but every row gets its side effects
  // without their effect.
  combat.skillHud = true;
  // Key 6 leaves the list here, yet "open_friend2" is not directed: `directed` keeps its one
  // entry.
  checker.ChangeLockedContentsList({});
  RunPresentations();
  EXPECT_EQ(directed.size(), 1u);
  EXPECT_TRUE(combat.Has("SummonCommandContentsOpenCheck(true)"));
  // The one-shot callback was dropped after its first run, so this second change does not count
  // again.
  EXPECT_EQ(once, 1);
}

TEST_F(MirelContentMapCheckerTest, AnUnlockMovesToTheNextStage) {
  int changes = 0, once = 0;
  // Set before the listeners are added, so their counts start with the unlock below.
  checker.ChangeLockedContentsList({5, 902});
  checker.AddConditionListener([&] { ++changes; });
  checker.AddChangeOnce([&] { ++once; });
  checker.UpdateUnlcokedContentsList(Unlock(5, 6));
  // An assert, because the next line dereferences the optional.
  ASSERT_TRUE(checker.LockedKeys());
  // Key 5 is taken out and its next stage is appended, so 902 moves to the front.
  EXPECT_EQ(*checker.LockedKeys(), (std::vector<int>{902, 6}));
  RunPresentations();
  EXPECT_EQ(directed, std::vector<std::string>{"open_friend"});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(once, 1);
  // The pictorial book (70) has no lock here, so its opening is written.
  EXPECT_TRUE(checker.IsOpenContents(kPictorial));
  // 13 is the checker's kPictorialManualKey.
  EXPECT_TRUE(platform.Has("WriteDefaultManualKey(13)"));

  // A key that is not locked is skipped; the one-shot callback is empty now.
  checker.AddChangeOnce([&] { ++once; });
  checker.UpdateUnlcokedContentsList(Unlock(5, 0));
  EXPECT_EQ(changes, 1);
  // One-shot callbacks run even when the update changes nothing, while the condition listeners do
  // not. The count is 2 and not 3 because the first callback is already gone.
  EXPECT_EQ(once, 2);
  EXPECT_EQ(*checker.LockedKeys(), (std::vector<int>{902, 6}));
}

TEST_F(MirelContentMapCheckerTest, AViewTypeOpeningShowsACommonDisplay) {
  checker.ShowContentsOpenMessage(7);
  checker.ShowContentsOpenMessage(1234);
  checker.ShowContentsOpenMessage(4242);  // no row: nothing
  // Displays appear without running the queue. The assert guards the indexing below.
  ASSERT_EQ(widgets.commonDisplays.size(), 2u);
  const KVNF::CommonDisplay& post = *widgets.commonDisplays[0];
  // For both keys the layer is 5001 plus the key's last three digits: 7 gives 5008, and 1234 gives
  // 234 + 5001 = 5235.
  EXPECT_EQ(post.layer(), 5008);
  EXPECT_EQ(post.button_type(), 1);
  // View type and duration come from conOpenActTypeValue01 and 02, and the text from the string
  // key in conOpenActTypeStr01.
  EXPECT_EQ(post.view_type(), 3);
  EXPECT_EQ(post.hide_duration(), 4000);
  EXPECT_EQ(post.text().context(), "The post box is open");
  EXPECT_EQ(widgets.commonDisplays[1]->layer(), 234 + 5001);
}

TEST_F(MirelContentMapCheckerTest, AUIOpeningWaitsForItsScreen) {
  checker.ChangeLockedContentsList({70});
  // Row 70 is of the "UI" kind, so its key is kept in the UI-open list instead of its directing
  // being queued.
  checker.UpdateUnlcokedContentsList(Unlock(70, 0));
  RunPresentations();
  EXPECT_TRUE(directed.empty());
  const auto row = GameContentsMapData::FindContentMapByKey(70);
  EXPECT_TRUE(checker.HasUIOpenEvent(row.get()));

  // No kept key has this content type, so nothing is queued and 70 goes on waiting.
  checker.ShowContentsUIOpenEvent("constellation");
  RunPresentations();
  EXPECT_TRUE(directed.empty());
  checker.ShowContentsUIOpenEvent("pictorial");
  RunPresentations();
  EXPECT_EQ(directed, std::vector<std::string>{"open_book"});
  EXPECT_FALSE(checker.HasUIOpenEvent(row.get()));
}

TEST_F(MirelContentMapCheckerTest, ConditionTextsAndButtons) {
  const auto level1 = GameContentsMapData::FindContentMapByKey(901);
  EXPECT_EQ(checker.GetOpeningConditionString(level1.get()), "Opens at level 30");
  EXPECT_EQ(checker.GetOpeningConditionString(static_cast<const GameContentsMapData*>(nullptr)),
            "contentsData is NULL");
  // Any other condition type is its text as it stands, the missing-key form included.
  const auto guardian = GameContentsMapData::FindContentMapByKey(66);
  EXPECT_EQ(checker.GetOpeningConditionString(guardian.get()), "W!comn_contentsOpen_tutorial");
  // Without its quest or item row the text is empty.
  EXPECT_EQ(checker.GetOpeningConditionString("quest", 0, "no_quest", 0, ""), "");
  EXPECT_EQ(checker.GetOpeningConditionString("item", 0, "", 0, "", 999999, 1), "");

  checker.ShowOpeningCondition(kWorldmap);
  // The last two values are kConditionMessageSeconds and kConditionMessageLayer.
  EXPECT_TRUE(hud.Has("OpenTopMessage(Opens at level 30,3,100)"));

  auto type = [](ContentsButtonType b) { return MirelContentMapChecker::GetContentsType(static_cast<int>(b)); };
  // 0 means no content locks the button; the world map button gives it although the "worldmap"
  // type has rows.
  EXPECT_EQ(type(ContentsButtonType::WorldMap), 0);
  EXPECT_EQ(type(ContentsButtonType::ShopSeasonPass), 136);
  EXPECT_EQ(type(ContentsButtonType::QuestFulfill), 120);
  EXPECT_EQ(type(ContentsButtonType::CashShop), 72);
}

TEST_F(MirelContentMapCheckerTest, FirstRowsByKeyAndName) {
  // The key only selects the type: 902 is stage 2, and the result is the type's first-level row,
  // 901.
  const auto byKey = MirelContentMapChecker::FindFirstContentsMapDataByKey(902);
  ASSERT_TRUE(byKey);
  EXPECT_EQ(byKey->key, 901);
  EXPECT_FALSE(MirelContentMapChecker::FindFirstContentsMapDataByKey(4242));
  EXPECT_FALSE(MirelContentMapChecker::FindFirstContentMapDataByOpenContentName(""));
  const auto byName = MirelContentMapChecker::FindFirstContentMapDataByOpenContentName("open_book");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->key, 70);
}

TEST_F(MirelContentMapCheckerTest, AContentCheckAsksTheFieldServerAndEveryAnswerReachesTheLastCallback) {
  // The request goes out through the connector face, so the recorder must be in place before it is
  // made.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  std::vector<int> first, second;
  checker.RequestContentMapCheck(kWorldmap, [&first](const KVNF::sc_contentsmap_check_res& res) {
    first.push_back(res.unlocked_key());
  });
  const auto sent = connector.SentOf<KVNF::cs_contentsmap_check_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->contents_type(), kWorldmap);
  EXPECT_EQ(sent[0]->context(), 0);

  KVNF::sc_contentsmap_check_res res;
  res.set_contents_type(kWorldmap);
  res.set_unlocked_key(901);
  // The handler is called directly, in place of an answer arriving from the field server.
  checker.On_sc_contentsmap_check_res(AGENTTYPE::FIELD, 0, res);
  checker.On_sc_contentsmap_check_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(first, (std::vector<int>{901, 901})) << "the callback stays for later answers";

  checker.RequestContentMapCheck(kPictorial, [&second](const KVNF::sc_contentsmap_check_res& answer) {
    second.push_back(answer.unlocked_key());
  });
  res.set_unlocked_key(70);
  checker.On_sc_contentsmap_check_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(first.size(), 2u) << "a new request replaces the callback";
  EXPECT_EQ(second, (std::vector<int>{70}));
}

}  // namespace
