// The roulette tables of the field server: after the play start a round
// opens its betting window, the ball runs to the scenario's next number and
// the result pays the winning cells; bets take the chips when placed and
// are refused outside the window, above the table's maximum, without the
// chips, for other values and for names that are no bet cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "tools/devfield/DevFieldRoulette.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldRoulette;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using Player = devfield::testing::DevFieldPlayer;
using Change = KVNF::PCUpdateCasinoActor_Roulette;

// NextChange passes over updates of any other id, so a bet on another table can only show up in
// these tests as silence or as missing chips.
constexpr std::int64_t kTable = 6001;
constexpr int kChips = 143;
constexpr int kCurrencies = 1;

class DevFieldRouletteTest : public ::testing::Test {
 protected:
  // Has to run under ASSERT_NO_FATAL_FAILURE: a failed ASSERT in here only leaves this helper, and
  // the test would go on with no server or player.
  void Start(int bettingMs) {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    // The timings and results are overwritten before the scenario moves into the server; the
    // tables and the chips held stay as the file has them.
    s->roulette["bettingMs"] = bettingMs;
    s->roulette["launchMs"] = 100;
    s->roulette["resultMs"] = 100;
    s->roulette["results"] = nlohmann::json::array({17, 0});
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<DevFieldServer>(std::move(*s));
    field->Attach(gw);
    dev = std::make_unique<Player>(gw.Port());
    ASSERT_TRUE(dev->Open());
    dev->EnterWithTheBags("dev");
  }
  // Runs after a failed Start too, hence the check on field. The player goes first and the gateway
  // last, as each is built on the one before.
  void TearDown() override {
    dev.reset();
    if (field) field->Detach();
    gw.Stop();
  }
  // The next change of the table that passes `take`, within `ms` (the
  // rounds go on pushing meanwhile).
  std::optional<Change> NextChange(const std::function<bool(const Change&)>& take, int ms = 2000) {
    // The end is fixed once, so pushes that don't match can't stretch the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      const int left = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
      // The cast rounds down, so with 0.4 ms left it gives 0; the max keeps the wait at 1 ms or
      // more.
      const auto push = dev->Next<KVNF::sc_channel_update_push>(std::max(left, 1));
      if (!push) return std::nullopt;
      // Whatever is read on the way is used up, including the rest of a matching push, so tests
      // must ask for changes in the order they arrive.
      for (const KVNF::PCUpdate& u : push->pcupdate()) {
        if (u.id() == kTable && u.update_casino_info().has_update_roulette() &&
            take(u.update_casino_info().update_roulette())) {
          return u.update_casino_info().update_roulette();
        }
      }
    }
    return std::nullopt;
  }
  // A change made by a bet carries the betting status as well, so waiting for kBetting can also
  // stop at one of those.
  std::optional<Change> NextStatus(int status, int ms = 2000) {
    return NextChange([status](const Change& c) { return c.status() == status; }, ms);
  }
  // Sends without waiting for an answer; tests tell a refusal by NextBet staying empty and the
  // chips staying put.
  void Bet(std::int64_t value, const std::string& cell, std::int64_t table = kTable) {
    KVNF::cs_channel_action_req req;
    KVNF::Command& command = *req.mutable_command();
    command.set_id(DevFieldRoulette::kCommandCasinoRoulette);
    command.set_target_id(table);
    command.set_value(value);
    command.set_string_value(cell);
    dev->Send(req);
  }
  std::optional<Change> NextBet(int ms = 1000) {
    return NextChange([](const Change& c) { return c.update_bettings_size() > 0; }, ms);
  }

  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;
  std::unique_ptr<Player> dev;
};

TEST_F(DevFieldRouletteTest, ARoundTakesTheBetRunsToTheServersNumberAndPaysTheWin) {
  ASSERT_NO_FATAL_FAILURE(Start(1500));
  const std::int64_t before = dev->Held(kCurrencies, kChips);
  // The sums below start from the scenario's 300 chips: 300 - 35 = 265 after both bets.
  ASSERT_EQ(before, 300);
  Bet(25, "17");
  const auto bet = NextBet();
  ASSERT_TRUE(bet);
  EXPECT_EQ(bet->status(), DevFieldRoulette::kBetting) << "the first bet starts the betting time";
  EXPECT_EQ(bet->timeout(), 1500);
  EXPECT_EQ(bet->update_bettings(0).player_aid(), 1001);
  EXPECT_EQ(bet->update_bettings(0).position(), "17");
  EXPECT_EQ(bet->update_bettings(0).point(), 25);
  EXPECT_EQ(bet->update_bettings(0).diff(), 25);
  EXPECT_EQ(bet->update_summary(0).betting_total(), 25);
  Bet(10, "red");
  ASSERT_TRUE(NextBet());
  EXPECT_EQ(dev->Held(kCurrencies, kChips), before - 35);

  // The wait must outlast the 1500 ms of betting that the first bet began.
  const auto launch = NextStatus(DevFieldRoulette::kLaunch, 3000);
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->last_position(), "17");
  EXPECT_EQ(launch->last_color(), "black");
  EXPECT_EQ(launch->last_animation(), "launch_01");
  const auto result = NextStatus(DevFieldRoulette::kResult);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->update_results_size(), 1);
  // The win is counted without the stake: 25 * 35 = 875. 17 is black, so the 10 on red are lost.
  EXPECT_EQ(result->update_results(0).win(), 25 * 35);
  EXPECT_EQ(result->update_results(0).lose(), 10);
  ASSERT_EQ(result->last_win_position_list_size(), 1);
  EXPECT_EQ(result->last_win_position_list(0), "17");
  // The stake went at placement, so the win brings back 36 times 25: 265 + 900 = 1165.
  EXPECT_EQ(dev->Held(kCurrencies, kChips), before - 35 + 25 * 36);

  const auto next = NextStatus(DevFieldRoulette::kBetting);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->update_summary(0).betting_total(), 0);
  EXPECT_EQ(next->del_results_aid(0), 1001);
  EXPECT_FALSE(NextStatus(DevFieldRoulette::kLaunch, 300)) << "the next round waits for its first bet";
}

TEST_F(DevFieldRouletteTest, BetsAreRefusedOutsideTheRules) {
  ASSERT_NO_FATAL_FAILURE(Start(3000));
  Bet(30, "17");               // no chip value
  Bet(10, "16_18");            // no bet cell
  Bet(10, "17", 4001);         // no table
  Bet(10, "17", 6002);         // a table of another capsule
  // Fills the table to exactly its maximum, which is still allowed; one more chip would make 101.
  Bet(100, "01");
  ASSERT_TRUE(NextBet());
  Bet(1, "02");                // over the maximum of 100
  EXPECT_FALSE(NextBet(400));
  // 300 - 100: had one of the earlier bets been taken, fewer chips would be left.
  EXPECT_EQ(dev->Held(kCurrencies, kChips), 200);
}

TEST_F(DevFieldRouletteTest, ABetAfterTheWindowClosesIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Start(200));
  Bet(5, "17");
  ASSERT_TRUE(NextBet());
  ASSERT_TRUE(NextStatus(DevFieldRoulette::kLaunch, 3000));
  Bet(5, "17");
  // The wait is shorter than the 100 ms launch because the first bet wins on 17: 295 holds only
  // until the result pays 5 * 36.
  EXPECT_FALSE(NextBet(50));
  EXPECT_EQ(dev->Held(kCurrencies, kChips), 295);
}

TEST(DevFieldRouletteCells, TheCellsAndTheirRatios) {
  struct Case {
    const char* cell;
    int number;
    int ratio;
  };
  // The ratio follows from how many numbers a cell covers, 36 / n - 1: one gives 35, two 17, three
  // 11, four 8, six 5, twelve 2, eighteen 1. On 0 both "odd" and "even" lose.
  for (const Case c : {Case{"17", 17, 35}, Case{"00", 0, 35}, Case{"16_17", 17, 17}, Case{"14_17", 17, 17},
                       Case{"16_17_18", 17, 11}, Case{"13_14_16_17", 17, 8}, Case{"13_14_15_16_17_18", 17, 5},
                       Case{"13to24", 17, 2}, Case{"2to35", 17, 2}, Case{"odd", 17, 1}, Case{"black", 17, 1},
                       Case{"red", 17, 0}, Case{"even", 0, 0}, Case{"odd", 0, 0}, Case{"18", 17, 0}}) {
    EXPECT_EQ(DevFieldRoulette::Ratio(c.cell, c.number), c.ratio) << c.cell << " " << c.number;
  }
  // Ratio gives 0 for a losing cell and for a bad name alike, so names are checked through IsCell.
  // The list has a number past 36, single digits, a trailing underscore, and numbers that don't
  // lie together on the layout, such as 03 and 04, which sit in different rows.
  for (const char* bad : {"37", "00_01", "03_04", "16_18", "1_2", "17_", "x", "02_03_04", "01_02_04"}) {
    EXPECT_FALSE(DevFieldRoulette::IsCell(bad)) << bad;
  }
}

}  // namespace
