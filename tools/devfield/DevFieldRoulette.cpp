/*
 * Runs the roulette tables of the scenario as one round per session, shared by all its tables.
 * OnPlayStart resets everything; the first accepted bet starts a timer, and from there Launch,
 * Result and OpenRound follow one another by timers until betting is open again. The phase, the
 * drawn number and the tables bet on live in the session's link part, the bets and totals in the
 * character's part. Chips are taken when a bet is placed and paid back with the winnings in
 * Result.
 */
#include "tools/devfield/DevFieldRoulette.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

constexpr const char* kDevFieldRouletteTag = "devfield";
// The three timers of a round. OnPlayStart cancels them by these names, so a further timer has to
// join its loop as well.
constexpr const char* kLaunchTimer = "roulette.launch";
constexpr const char* kResultTimer = "roulette.result";
constexpr const char* kNextTimer = "roulette.next";
constexpr std::array<std::int64_t, 8> kChipValues = {1, 2, 5, 10, 20, 25, 50, 100};
constexpr std::array<int, 18> kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

const Json& Setting(const DevFieldCall& call) { return call.Scenario().roulette; }

// Gives the fallback for a missing key as well as for a value that is not an integer.
int Int(const Json& j, const char* key, int fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Finds the table by id in the scenario; null when the scenario has no table list or none with
// that id.
const Json* TableOf(const DevFieldCall& call, std::int64_t id) {
  const auto tables = Setting(call).find("tables");
  if (tables == Setting(call).end() || !tables->is_array()) return nullptr;
  for (const Json& t : *tables) {
    if (t.value("id", std::int64_t{0}) == id) return &t;
  }
  return nullptr;
}

// The numbers of a cell name ("07", "01_04"...); empty for any other text.
std::vector<int> NumbersOf(const std::string& cell) {
  std::vector<int> numbers;
  // Two digits per number and one underscore between them make a length of 3k - 1: "07" has 2
  // characters, "01_04" has 5. An empty text fails here too.
  if (cell.size() % 3 != 2) return {};
  for (std::size_t at = 0; at < cell.size(); at += 3) {
    if (at + 2 > cell.size() || (at + 2 < cell.size() && cell[at + 2] != '_')) return {};
    int n = -1;
    const auto [ptr, ec] = std::from_chars(cell.data() + at, cell.data() + at + 2, n);
    // Both characters must be used up, so "1x" is refused although a number was read from it.
    // Numbers end at 36.
    if (ec != std::errc() || ptr != cell.data() + at + 2 || n < 0 || n > 36) return {};
    numbers.push_back(n);
  }
  return numbers;
}

// Checks that the numbers lie together on a layout with three numbers to a row, where a row starts
// at 1, 4, 7 and so on. They must be in ascending order: "01_04" passes, "04_01" does not. Zero is
// accepted only alone.
bool IsInside(const std::vector<int>& n) {
  auto step = [&](std::size_t i, int d) { return n[i + 1] - n[i] == d; };
  switch (n.size()) {
    case 1: return true;
    // Neighbours are 3 apart across rows, like 1 and 4, or 1 apart within a row. 3 and 4 are
    // refused, since 3 ends its row.
    case 2: return n[0] > 0 && (step(0, 3) || (step(0, 1) && n[0] % 3 != 0));
    case 3: return n[0] % 3 == 1 && step(0, 1) && step(1, 1);
    // A square of four such as 1, 2, 4, 5: the steps are 1, 2, 1, and the first number may not end
    // a row.
    case 4: return n[0] > 0 && n[0] % 3 != 0 && step(0, 1) && step(1, 2) && step(2, 1);
    case 6: return n[0] % 3 == 1 && step(0, 1) && step(1, 1) && step(2, 1) && step(3, 1) && step(4, 1);
    default: return false;
  }
}

// The ratio is 36 / count - 1, so four numbers pay 8. The default serves six numbers, the only
// other count IsInside accepts.
int InsideRatio(std::size_t count) {
  switch (count) {
    case 1: return 35;
    case 2: return 17;
    case 3: return 11;
    case 4: return 8;
    default: return 5;
  }
}

// Whether an outside cell wins with the number, and its ratio.
std::optional<int> OutsideRatio(const std::string& cell, int n) {
  // A known cell that loses gives 0, an unknown name gives no value; IsCell depends on that
  // difference. Zero loses on all these cells, which is why the tests by remainder also ask for n
  // > 0.
  if (cell == "1to12") return n >= 1 && n <= 12 ? 2 : 0;
  if (cell == "13to24") return n >= 13 && n <= 24 ? 2 : 0;
  if (cell == "25to36") return n >= 25 && n <= 36 ? 2 : 0;
  if (cell == "3to36") return n > 0 && n % 3 == 0 ? 2 : 0;
  if (cell == "2to35") return n > 0 && n % 3 == 2 ? 2 : 0;
  if (cell == "1to34") return n > 0 && n % 3 == 1 ? 2 : 0;
  if (cell == "1to18") return n >= 1 && n <= 18 ? 1 : 0;
  if (cell == "19to36") return n >= 19 ? 1 : 0;
  if (cell == "even") return n > 0 && n % 2 == 0 ? 1 : 0;
  if (cell == "odd") return n % 2 == 1 ? 1 : 0;
  if (cell == "red") return DevFieldRoulette::IsRed(n) ? 1 : 0;
  if (cell == "black") return n > 0 && !DevFieldRoulette::IsRed(n) ? 1 : 0;
  return std::nullopt;
}

// What one character keeps of a table: its bets by cell and their total.
Json& TableState(const DevFieldCall& call, std::int64_t id) {
  Json& tables = call.Part(DevFieldRoulette::kFeature)["tables"];
  // The entry is created on first use, so callers can read and write it at once. Ids become text
  // because JSON object keys are strings.
  Json& t = tables[std::to_string(id)];
  if (!t.is_object()) t = Json{{"bets", Json::object()}, {"total", 0}};
  return t;
}

// The round as the session runs it: its phase, when the phase ends, the
// result number.
Json& Round(const DevFieldCall& call) { return call.LinkPart(DevFieldRoulette::kFeature); }

// The round's change to every table the character bet on in it.
void PushTables(const DevFieldCall& call, const std::function<void(std::int64_t, KVNF::PCUpdateCasinoActor_Roulette&)>& fill) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  const Json& round = call.LinkPart(DevFieldRoulette::kFeature);
  // The list is walked as a copy. Only tables with an accepted bet in this round are on it; for
  // the others the fill function is not called.
  for (const Json& t : round.value("tables", Json::array())) {
    if (!t.is_number_integer()) continue;
    const std::int64_t id = t.get<std::int64_t>();
    KVNF::PCUpdate& update = *push.add_pcupdate();
    update.set_id(id);
    fill(id, *update.mutable_update_casino_info()->mutable_update_roulette());
  }
  if (push.pcupdate_size() > 0) call.Push(push);
}

void NothingMade(const std::vector<KVNF::InvenItem>&) {}

// At least 1 ms, whatever the scenario says, since the value is also used as a timer's delay.
int BettingMs(const DevFieldCall& call) { return std::max(Int(Setting(call), "bettingMs", 15000), 1); }

std::string ColorOf(int number) {
  // Zero has to be handled first: it is not red and would otherwise come out as black.
  if (number == 0) return "green";
  return DevFieldRoulette::IsRed(number) ? "red" : "black";
}

}  // namespace

bool DevFieldRoulette::IsRed(int number) { return std::find(kRed.begin(), kRed.end(), number) != kRed.end(); }

bool DevFieldRoulette::IsCell(const std::string& cell) {
  // Tests whether there is a value, not what it is: for number 0 a known outside cell gives 0 and
  // still counts as a cell.
  if (OutsideRatio(cell, 0)) return true;
  const std::vector<int> n = NumbersOf(cell);
  return !n.empty() && IsInside(n) && (n.size() == 1 || n[0] > 0);
}

// The winnings per chip, or 0 when the bet loses or the cell is unknown. "01_04" gives 17 for the
// number 4 and 0 for the number 2; "red" gives 1 for 3.
int DevFieldRoulette::Ratio(const std::string& cell, int number) {
  if (const std::optional<int> outside = OutsideRatio(cell, number)) return *outside;
  if (!IsCell(cell)) return 0;
  const std::vector<int> n = NumbersOf(cell);
  return std::find(n.begin(), n.end(), number) != n.end() ? InsideRatio(n.size()) : 0;
}

void DevFieldRoulette::Register(DevFieldRegistry& registry) {
  // Answer parts run only for successful answers, so a refused play start leaves the round as it
  // was.
  registry.AddAnswerPart("sc_channel_playstart_res", OnPlayStart);
  registry.AddAction(kCommandCasinoRoulette, OnBet);
  registry.AddState(kFeature, CheckState);
}

// Missing fields count as empty or 0. Stakes must be whole and not negative, because Result reads
// them as integers without checking again.
bool DevFieldRoulette::CheckState(const Json& part, std::string* why) {
  // {"tables": {"<id>": {"bets": {"<cell>": N...}, "total": N}...}}
  const auto whole = [](const Json& n) { return engine::Json::Integer(n, 0, INT64_MAX).has_value(); };
  const auto table = [&](const Json& t) {
    if (!t.is_object() || !whole(t.value("total", Json(0)))) return false;
    const Json bets = t.value("bets", Json::object());
    return bets.is_object() && std::all_of(bets.begin(), bets.end(), whole);
  };
  const Json tables = part.is_object() ? part.value("tables", Json::object()) : Json();
  // The limit is that of an int, the type in which Launch reads the turn.
  const bool turn = part.is_object() && engine::Json::Integer(part.value("turn", Json(0)), 0, INT32_MAX).has_value();
  if (turn && tables.is_object() && std::all_of(tables.begin(), tables.end(), table)) return true;
  if (why) *why = "the roulette part is not {\"tables\": {id: {\"bets\": {...}, \"total\": N}}, \"turn\": N}";
  return false;
}

void DevFieldRoulette::OnPlayStart(const DevFieldCall& call, google::protobuf::Message&) {
  if (Setting(call).value("tables", Json::array()).empty() || !call.State()) return;
  // A new play start (another channel, a reconnect) finds the tables open
  // for the first bet of a round, as their spawn records show them.
  for (const char* timer : {kLaunchTimer, kResultTimer, kNextTimer}) call.World().CancelTimer(call.Session().characterId, timer);
  // The timers are cancelled just before this, so no step of the earlier round can run on the
  // fresh one.
  Round(call) = Json{{"phase", kBetting}, {"started", false}, {"tables", Json::array()}};
  KVNF::sc_channel_add_push add;
  for (const Json& t : Setting(call).value("tables", Json::array())) {
    // Clears the tables of all capsules, not just the one entered. The turn beside them stays, so
    // the sequence of results goes on.
    TableState(call, t.value("id", std::int64_t{0})) = Json{{"bets", Json::object()}, {"total", 0}};
    // A table whose NPC the scenario gives stands in its capsule.
    const auto npc = t.find("npc");
    if (npc == t.end() || t.value("capsule", std::string()) != call.Session().capsule) continue;
    if (!google::protobuf::util::JsonStringToMessage(npc->dump(), add.add_pc()).ok()) {
      engine::Log::Warning(kDevFieldRouletteTag, "the roulette table {} has no valid NPC record", t.value("id", 0));
      // The record was appended before it was parsed, so a failed one has to be taken out again.
      add.mutable_pc()->RemoveLast();
    }
  }
  if (add.pc_size() > 0) call.Push(add);
}

void DevFieldRoulette::OpenRound(DevFieldCall& call) {
  const int bettingMs = BettingMs(call);
  // Betting is open again but no time runs yet: the duration is announced, and the timer waits for
  // the first bet.
  Round(call)["phase"] = kBetting;
  Round(call)["started"] = false;
  const std::int64_t me = call.Session().characterId;
  PushTables(call, [&](std::int64_t id, KVNF::PCUpdateCasinoActor_Roulette& r) {
    r.set_status(kBetting);
    r.set_duration(0);
    r.set_timeout(bettingMs);
    r.add_del_results_aid(me);
    KVNF::PCCasinoActor_RouletteSummary& summary = *r.add_update_summary();
    summary.set_player_aid(me);
    summary.set_betting_total(0);
    // Only tables that were bet on need this, and those are just the ones PushTables visits.
    TableState(call, id) = Json{{"bets", Json::object()}, {"total", 0}};
  });
  // Emptied only after the push, which takes its tables from this list.
  Round(call)["tables"] = Json::array();
  call.World().MarkChanged();
}

void DevFieldRoulette::Launch(DevFieldCall& call) {
  const Json& s = Setting(call);
  const Json results = s.value("results", Json::array({0}));
  Json& part = call.Part(kFeature);
  const int turn = part.value("turn", 0);
  // The scenario's results are used in turn and start over at the end: with three results, turn 4
  // takes index 1. An empty list gives 0.
  const Json& pick = results.empty() ? Json(0) : results[static_cast<std::size_t>(turn) % results.size()];
  // A result above 36 becomes 36, a negative one 0, and anything but an integer 0.
  const int number = pick.is_number_integer() ? std::clamp(pick.get<int>(), 0, 36) : 0;
  // Starts again at 0 instead of overflowing, which also keeps the turn within what CheckState
  // accepts.
  part["turn"] = turn < INT32_MAX ? turn + 1 : 0;
  const int launchMs = std::max(Int(s, "launchMs", 6000), 1);
  Json& round = Round(call);
  // From here OnBet refuses bets, so the stakes cannot change once the number is known.
  round["phase"] = kLaunch;
  // Kept in the round because Result runs later from a timer and reads it there.
  round["number"] = number;
  PushTables(call, [&](std::int64_t, KVNF::PCUpdateCasinoActor_Roulette& r) {
    r.set_status(kLaunch);
    r.set_duration(0);
    r.set_timeout(launchMs);
    r.set_last_position(std::to_string(number));
    r.set_last_animation(s.value("launch", std::string("launch_01")));
    r.set_last_color(ColorOf(number));
  });
  call.World().MarkChanged();
  call.World().StartTimer(call.Session(), kResultTimer, launchMs, Result);
}

void DevFieldRoulette::Result(DevFieldCall& call) {
  const Json& s = Setting(call);
  const int resultMs = std::max(Int(s, "resultMs", 4000), 1);
  const int chipKey = Int(s, "chipKey", 143);
  Json& round = Round(call);
  const int number = round.value("number", 0);
  round["phase"] = kResult;
  const std::int64_t me = call.Session().characterId;
  std::int64_t payout = 0;
  // Reports each table by itself while adding up a single payout over all of them.
  PushTables(call, [&](std::int64_t id, KVNF::PCUpdateCasinoActor_Roulette& r) {
    r.set_status(kResult);
    r.set_duration(0);
    r.set_timeout(resultMs);
    r.set_last_position(std::to_string(number));
    r.set_last_color(ColorOf(number));
    std::int64_t win = 0;
    std::int64_t lose = 0;
    const Json& bets = TableState(call, id)["bets"];
    for (const auto& [cell, stake] : bets.items()) {
      const std::int64_t amount = stake.get<std::int64_t>();
      const int ratio = Ratio(cell, number);
      if (ratio > 0) {
        win += amount * ratio;
        // The stake left the character when the bet was placed, so a win returns it on top of the
        // winnings: 10 chips on "01_04" with number 4 show a win of 170 and pay 180.
        payout += amount * (ratio + 1);
        r.add_last_win_position_list(cell);
      } else {
        lose += amount;
      }
    }
    // A table without bets shows the number but gets no result for the player.
    if (!bets.empty()) {
      KVNF::PCCasinoActor_RouletteResult& result = *r.add_update_results();
      result.set_player_aid(me);
      result.set_win(win);
      result.set_lose(lose);
    }
  });
  if (payout > 0) {
    const int given = DevFieldItems::Exchange(call, {}, {{chipKey, payout}}, NothingMade);
    // A payout that fails is only logged; the round still goes on to the next one.
    if (given != 0) engine::Log::Warning(kDevFieldRouletteTag, "the roulette payout of {} could not be given ({})", payout, given);
  }
  call.World().MarkChanged();
  call.World().StartTimer(call.Session(), kNextTimer, resultMs, OpenRound);
}

// Checks the bet completely, takes the chips, records the bet and then pushes the change. The
// checks come first so that a refused bet costs nothing and leaves no trace in the state.
void DevFieldRoulette::OnBet(DevFieldCall& call) {
  const KVNF::Command& bet = call.Request<KVNF::cs_channel_action_req>().command();
  const Json* table = TableOf(call, bet.target_id());
  const std::string& cell = bet.string_value();
  const std::int64_t amount = bet.value();
  // A copy of the round as it was before this bet; changes further down go through Round again.
  const Json round = Round(call);
  // A refusal is logged and nothing is pushed to the player.
  auto refuse = [&](const char* why) {
    engine::Log::Info(kDevFieldRouletteTag, "roulette bet of {} on {} at {} refused: {}", amount, cell, bet.target_id(), why);
  };
  if (!table || !call.State()) return refuse("no such table");
  // A table that stands in a capsule is played there only.
  const std::string stands = table->value("capsule", std::string());
  if (!stands.empty() && stands != call.Session().capsule) return refuse("the table stands in another capsule");
  const bool started = round.value("started", false);
  // Before the first bet there is no end time, so only the phase counts. Afterwards the clock is
  // checked too, which closes betting on time even if the launch timer fires late.
  if (round.value("phase", 0) != kBetting ||
      (started && DevFieldWorld::NowMs() >= round.value("endsAt", std::int64_t{0}))) {
    return refuse("betting is closed");
  }
  // One bet is one chip: 15 is refused and has to be placed as 10 and 5.
  if (std::find(kChipValues.begin(), kChipValues.end(), amount) == kChipValues.end()) return refuse("no chip value");
  if (!IsCell(cell)) return refuse("no bet cell");
  Json& state = TableState(call, bet.target_id());
  const std::int64_t total = state.value("total", std::int64_t{0});
  // The maximum covers all cells of the table together: with 90 placed and a maximum of 100, a
  // chip of 20 is refused. A table without "maxbet" accepts no bet.
  if (total + amount > table->value("maxbet", std::int64_t{0})) return refuse("over the table's maximum");
  const int chipKey = Int(Setting(call), "chipKey", 143);
  if (DevFieldItems::Holding(call, chipKey) < amount) return refuse("too few chips");
  // The chips are taken before anything is recorded; if that fails, bets and total are still
  // unchanged.
  if (DevFieldItems::Exchange(call, {{chipKey, amount}}, {}, NothingMade) != 0) return refuse("the chips could not be taken");
  Json& tables = Round(call)["tables"];
  if (!tables.is_array()) tables = Json::array();
  // Each table is listed once, or PushTables would report it twice and Result would pay its bets
  // twice.
  if (std::find(tables.begin(), tables.end(), Json(bet.target_id())) == tables.end()) tables.push_back(bet.target_id());
  // Bets on the same cell add up: 5 and then 10 give 15, sent below as the point, with 10 as the
  // difference.
  const std::int64_t onCell = state["bets"].value(cell, std::int64_t{0}) + amount;
  state["bets"][cell] = onCell;
  state["total"] = total + amount;
  call.World().MarkChanged();
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(bet.target_id());
  KVNF::PCUpdateCasinoActor_Roulette& r = *update.mutable_update_casino_info()->mutable_update_roulette();
  // Later bets, on this or another table, neither restart the timer nor move the end of betting.
  if (!started) {
    // The round's first bet starts its betting time.
    const int bettingMs = BettingMs(call);
    Json& open = Round(call);
    open["started"] = true;
    open["endsAt"] = DevFieldWorld::NowMs() + bettingMs;
    r.set_status(kBetting);
    r.set_duration(0);
    r.set_timeout(bettingMs);
    call.World().StartTimer(call.Session(), kLaunchTimer, bettingMs, Launch);
  }
  KVNF::PCCasinoActor_RouletteBetting& b = *r.add_update_bettings();
  b.set_player_aid(call.Session().characterId);
  b.set_position(cell);
  b.set_point(onCell);
  b.set_diff(amount);
  KVNF::PCCasinoActor_RouletteSummary& summary = *r.add_update_summary();
  summary.set_player_aid(call.Session().characterId);
  summary.set_betting_total(total + amount);
  call.Push(push);
}

}  // namespace devfield
