// The instant maze floor in the field server: an entry needs the
// character's own servants chosen; an accepted one pushes the waiting
// room's countdown, the floor's monsters and the battle's start, and
// the servants strike the monsters down one by one and the last one's fall
// clears the floor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "tools/devfield/DevFieldDungeon.h"
#include "tools/devfield/DevFieldMaze.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldMaze;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

constexpr int kFloor = 4001;

class DevFieldMazeTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    dev = &Join("dev");
  }
  void Adjust(DevFieldScenario& scenario) override {
    scenario.dungeons["maze"]["floors"][0]["countdownSec"] = 1;
    scenario.dungeons["maze"]["floors"][0]["fallEveryMs"] = 200;
  }
  void Control(int controlType, const std::vector<int>& stones, std::int64_t context, int floor = kFloor) {
    KVNF::cs_instance_dungeon_control_req req;
    req.set_context(context);
    req.set_control_type(controlType);
    req.set_dungeon_id(floor);
    for (int stone : stones) req.add_select_stones(stone);
    dev->Send(req);
  }
  std::optional<KVNF::sc_instance_dungeon_control_res> Enter(std::vector<int> stones, std::int64_t context,
                                                             int floor = kFloor) {
    Control(1, stones, context, floor);
    return dev->Next<KVNF::sc_instance_dungeon_control_res>();
  }
  std::optional<KVNF::PCControlInstanceDungeon> NextState(int ms = 2000) {
    const auto push = dev->NextWhere<KVNF::sc_channel_update_push>(
        [](const KVNF::sc_channel_update_push& p) {
          return p.controlupdate_size() == 1 && p.controlupdate(0).has_update_instance_dungeon();
        },
        ms);
    if (!push) return std::nullopt;
    return push->controlupdate(0).update_instance_dungeon();
  }
  void Exit() { Control(4, {}, 7); }
  // An accepted entry with the first own servant: the waiting room's state.
  std::optional<KVNF::PCControlInstanceDungeon> EnterTheWaitingRoom(std::int64_t context) {
    const auto answer = Enter({40001}, context);
    if (!answer || answer->result() != 0) return std::nullopt;
    return NextState();
  }
  Player* dev = nullptr;
};

TEST_F(DevFieldMazeTest, AnEntryWithoutOwnServantsIsRefused) {
  for (const std::vector<int>& stones : {std::vector<int>{}, std::vector<int>{49999}, std::vector<int>{40001, 40001}}) {
    const auto answer = Enter(stones, 5);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result(), DevFieldMaze::kChooseStonesCount) << stones.size() << " stones";
  }
}

TEST_F(DevFieldMazeTest, AnEntryCountsDownPushesTheMonstersWhichFallAndClearTheFloor) {
  const auto waiting = EnterTheWaitingRoom(6);
  ASSERT_TRUE(waiting) << "the entry was refused";
  EXPECT_EQ(waiting->dungeon_id(), kFloor);
  EXPECT_EQ(waiting->dungeontype(), DevFieldMaze::kMazeType);
  EXPECT_EQ(waiting->status(), DevFieldMaze::kStatusLoadingWait);
  EXPECT_EQ(waiting->pc_status_remain_sec(), 1);
  const auto monsters = dev->Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(monsters);
  ASSERT_EQ(monsters->pc_size(), 2);
  EXPECT_EQ(monsters->pc(0).hp(), 60);
  const auto battle = NextState();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->status(), DevFieldMaze::kStatusStart);
  EXPECT_EQ(battle->remain_sec(), 300);
  for (int i = 0; i < 2; ++i) {
    const auto falls = dev->Next<KVNF::sc_channel_command_push>(2500);
    ASSERT_TRUE(falls) << "monster " << i << " did not fall";
    EXPECT_EQ(falls->pc(0).id(), 3101 + i);
  }
  const auto cleared = NextState(3000);
  ASSERT_TRUE(cleared);
  ASSERT_TRUE(cleared->has_result());
  EXPECT_EQ(cleared->result().result(), DevFieldMaze::kWin);
  EXPECT_EQ(cleared->result().pc_rank_info().cur_rank(), 10);
  EXPECT_EQ(cleared->result().exit_duration(), 15000);
}

// Leaving in the waiting room: the battle's start, the falls and the
// clear of the run left never come; a new entry runs the floor afresh.
TEST_F(DevFieldMazeTest, LeavingTheFloorEarlyCancelsTheRunsPushesStillToCome) {
  const auto waiting = EnterTheWaitingRoom(8);
  ASSERT_TRUE(waiting) << "the entry was refused";
  ASSERT_EQ(waiting->status(), DevFieldMaze::kStatusLoadingWait);
  ASSERT_TRUE(dev->Next<KVNF::sc_channel_add_push>());
  Exit();
  const auto left = NextState();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->dungeon_id(), 0) << "leaving pushes no dungeon";
  // The countdown (1 s), both falls (200 ms each) and the clear would be
  // over by now.
  EXPECT_FALSE(NextState(1800)) << "a push of the run left came";
  EXPECT_FALSE(dev->Next<KVNF::sc_channel_command_push>(100)) << "a monster of the run left fell";

  const auto waitingAgain = EnterTheWaitingRoom(9);
  ASSERT_TRUE(waitingAgain) << "the second entry was refused";
  EXPECT_EQ(waitingAgain->status(), DevFieldMaze::kStatusLoadingWait);
  const auto monsters = dev->Next<KVNF::sc_channel_add_push>();
  ASSERT_TRUE(monsters);
  EXPECT_EQ(monsters->pc(0).hp(), 60) << "the monsters of the run left were not struck";
  const auto battle = NextState();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->status(), DevFieldMaze::kStatusStart);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(dev->Next<KVNF::sc_channel_command_push>(2500)) << "monster " << i;
  const auto cleared = NextState(3000);
  ASSERT_TRUE(cleared);
  EXPECT_TRUE(cleared->has_result());
}

// Two floors: the sample's floor leads to floor 4002, a group of its own
// (open by its level alone). Floor 4002 is entered only once the
// character has cleared the floor before it, and the clear is kept.
class DevFieldMazeFloorsTest : public DevFieldMazeTest {
 protected:
  static constexpr int kSecondFloor = 4002;
  void Adjust(DevFieldScenario& scenario) override {
    DevFieldMazeTest::Adjust(scenario);
    nlohmann::json& floors = scenario.dungeons["maze"]["floors"];
    nlohmann::json second = floors[0];
    floors[0]["next"] = kSecondFloor;
    second["id"] = kSecondFloor;
    floors.push_back(second);
    scenario.dungeons["groups"].push_back(
        {{"index", 402}, {"type", 4}, {"page", 2}, {"dungeons", {{{"id", kSecondFloor}, {"level", 1}}}}});
  }
  bool KeptCleared(int floor) const {
    const auto state = field->CharacterState(1001);
    if (!state || !state->features.contains("dungeons")) return false;
    const nlohmann::json cleared = state->features.at("dungeons").value("cleared", nlohmann::json::array());
    return std::find(cleared.begin(), cleared.end(), floor) != cleared.end();
  }
};

TEST_F(DevFieldMazeFloorsTest, TheNextFloorOpensOnlyOnceTheFloorBeforeIsCleared) {
  const auto early = Enter({40001}, 3, kSecondFloor);
  ASSERT_TRUE(early);
  EXPECT_EQ(early->result(), devfield::DevFieldDungeon::kClearLowDungeon);
  EXPECT_EQ(early->context(), 3);
  EXPECT_FALSE(NextState(300)) << "a refused entry starts no run";
  EXPECT_FALSE(KeptCleared(kFloor));

  ASSERT_TRUE(EnterTheWaitingRoom(4));
  std::optional<KVNF::PCControlInstanceDungeon> state;
  do {
    state = NextState(3000);
  } while (state && !state->has_result());
  ASSERT_TRUE(state) << "the first floor was not cleared";
  EXPECT_TRUE(KeptCleared(kFloor));
  Exit();
  ASSERT_TRUE(dev->Next<KVNF::sc_instance_dungeon_control_res>());

  const auto entered = Enter({40001}, 5, kSecondFloor);
  ASSERT_TRUE(entered);
  EXPECT_EQ(entered->result(), 0);
}

// A character whose own servants are no longer the scenario's: it kept
// only the second wolf.
class DevFieldMazeOwnServantsTest : public DevFieldMazeTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path dir_;
};

void DevFieldMazeOwnServantsTest::SetUp() {
  devfield::testing::DevFieldRoadTest::SetUp();
  if (HasFatalFailure()) return;
  char pattern[] = "/tmp/devfield-maze-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
  const nlohmann::json servants = {{"list", {{{"actorKey", 40002}, {"rank", 1}, {"level", 10}, {"hp", 200}}}}};
  std::ofstream(dir_ / "state.json") << nlohmann::json{
      {"version", 1},
      {"characters",
       {{{"id", 1001}, {"hp", 100}, {"hpMax", 100}, {"capsule", "cap1"}, {"pos", {0, 0, 0, 0}},
         {"features", {{"servants", servants}}}}}}};
  std::string error;
  ASSERT_TRUE(field->UseStateFile(dir_ / "state.json", &error)) << error;
  dev = &Join("dev");
}

void DevFieldMazeOwnServantsTest::TearDown() {
  devfield::testing::DevFieldRoadTest::TearDown();
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

// The servants chosen are the character's own, not those the scenario
// starts a character with.
TEST_F(DevFieldMazeOwnServantsTest, AnEntryTakesOnlyTheCharactersOwnServants) {
  const auto gone = Enter({40001}, 5);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->result(), DevFieldMaze::kChooseStonesCount) << "a servant the character no longer has";
  const auto kept = Enter({40002}, 6);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->result(), 0);
}

}  // namespace
