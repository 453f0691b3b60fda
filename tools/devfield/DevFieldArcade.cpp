/*
 * Records arcade scores, lists them by rank and checks the saved ones when a state file is read. A
 * score must pass the memo check and then the stage limits before it is written twice: to the
 * character's own part, and to the game's table shared by all sessions. The table is sorted on
 * writing, so a listing only walks it and takes each rank from the position. Refusals travel as
 * the result code of an ordinary answer that still echoes the request. The entry OnSet builds is
 * the one FillEntry reads and CheckState verifies, so its fields must change in all three.
 */
#include "tools/devfield/DevFieldArcade.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
// One key for the shared tables, the character's part and the state check; the part is found and
// checked under the same name.
constexpr const char* kFeature = "arcade";
constexpr int kNoCharacter = 1;

// The game's table, sorted: by score, then the earlier entry first.
Json& Table(DevFieldCall& call, const std::string& game) {
  Json& tables = call.World().Shared(kFeature);
  // A game not seen before gets an empty array, for a list request too, so callers can take its
  // size and walk it at once.
  if (!tables.contains(game)) tables[game] = Json::array();
  return tables[game];
}

// Times are whole seconds, so two equal scores can tie on both keys. The stable sort then keeps
// their order, and as Record appends the new entry last, the earlier one stays ahead.
void Sort(Json& table) {
  std::stable_sort(table.begin(), table.end(), [](const Json& a, const Json& b) {
    if (a["total"].get<int>() != b["total"].get<int>()) return a["total"].get<int>() > b["total"].get<int>();
    return a["time"].get<std::int64_t>() < b["time"].get<std::int64_t>();
  });
}

// The rank is a position and is not stored, so the caller passes it in. The five scores are read
// by fixed index, so an entry must hold all five.
void FillEntry(KVNF::GameCenterRankInfo& info, const Json& entry, int rank) {
  info.set_user_guid(entry["guid"].get<std::string>());
  info.set_name(entry["name"].get<std::string>());
  info.set_memo(entry["memo"].get<std::string>());
  info.set_rank(rank);
  info.set_total_score(entry["total"].get<int>());
  info.set_regist_time(entry["time"].get<std::int64_t>());
  const Json& s = entry["scores"];
  info.set_score1(s[0]);
  info.set_score2(s[1]);
  info.set_score3(s[2]);
  info.set_score4(s[3]);
  info.set_score5(s[4]);
}

// Keeps the entry when it beats the character's last one (or is its first).
void Record(Json& table, Json entry) {
  const auto it = std::find_if(table.begin(), table.end(), [&](const Json& e) { return e["guid"] == entry["guid"]; });
  // An equal score is dropped as well, which keeps the earlier time. After 500, a 300 or another
  // 500 changes nothing, while a 900 replaces the entry.
  if (it != table.end() && (*it)["total"].get<int>() >= entry["total"].get<int>()) return;
  // The old entry goes before the new one is added, so a character has at most one row in a table.
  if (it != table.end()) table.erase(it);
  table.push_back(std::move(entry));
  Sort(table);
}

// Whether a run of the game's stages could score this: the stage reached
// (score1; one past the last after an all clear) is one of the game's, and
// the total is within what the stages up to it give at most.
bool Reachable(const DevFieldCall& call, const KVNF::cs_gamecenter_ranking_set_req& req) {
  // An unknown game yields null here, which is no object, so its stages are null too and the score
  // is refused below.
  const Json& game = call.Scenario().arcade.value(req.game_id(), Json());
  const Json& stages = game.is_object() ? game.value("stages", Json()) : Json();
  if (!stages.is_array() || stages.empty()) return false;
  const int count = static_cast<int>(stages.size());
  // With stages of 100 and 200 points, 1 to 3 are accepted, 3 being the all clear.
  if (req.score1() < 1 || req.score1() > count + 1) return false;
  for (const int part : {req.score2(), req.score3(), req.score4(), req.score5()}) {
    if (part < 0) return false;
  }
  std::int64_t most = 0;
  // The all clear is one past the array, so the count bounds the loop. With stages [100, 200],
  // stage 1 allows 100 and stages 2 and 3 allow 300. A stage that is not an integer adds nothing.
  for (int i = 0; i < std::min(req.score1(), count); ++i) {
    most += stages[static_cast<std::size_t>(i)].is_number_integer() ? stages[static_cast<std::size_t>(i)].get<std::int64_t>() : 0;
  }
  return req.total_score() >= 0 && req.total_score() <= most;
}

void OnSet(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_gamecenter_ranking_set_req>();
  KVNF::sc_gamecenter_ranking_set_res res;
  res.set_context(req.context());
  res.set_game_id(req.game_id());
  res.set_device_id(req.device_id());
  res.set_total_score(req.total_score());
  res.set_memo(req.memo());
  res.set_score1(req.score1());
  res.set_score2(req.score2());
  res.set_score3(req.score3());
  res.set_score4(req.score4());
  res.set_score5(req.score5());
  const DevFieldScenario::Character* character = call.Character();
  // The character is tested first, and a result of 0 from here on implies there is one; the lines
  // below dereference it on that ground.
  int result = character ? DevFieldServant::CheckName(req.memo()) : kNoCharacter;
  if (result == 0 && !Reachable(call, req)) {
    engine::Log::Info("devfield", "{} scored {} at stage {} of {}, which no run reaches; refused", character->id,
                      req.total_score(), req.score1(), req.game_id());
    result = DevFieldArcade::kUnreachable;
  }
  if (result == 0) {
    Json entry = {{"guid", character->guid},
                  {"name", call.World().CharacterName(character->id)},
                  {"memo", req.memo()},
                  {"total", req.total_score()},
                  {"time", DevFieldWorld::NowMs() / 1000},
                  {"scores", {req.score1(), req.score2(), req.score3(), req.score4(), req.score5()}}};
    // A first score finds null here. Otherwise only a higher total replaces the best, the same
    // rule Record applies to the table. The entry is copied here because the next line moves it
    // away.
    Json& best = call.Part(kFeature)[req.game_id()];
    if (best.is_null() || best["total"].get<int>() < req.total_score()) best = entry;
    Record(Table(call, req.game_id()), std::move(entry));
  }
  res.set_result(result);
  call.Answer(res);
}

void OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_gamecenter_ranking_list_req>();
  KVNF::sc_gamecenter_ranking_list_res res;
  res.set_context(req.context());
  res.set_game_id(req.game_id());
  res.set_device_id(req.device_id());
  res.set_user_id(req.user_id());
  res.set_start_rank(req.start_rank());
  res.set_end_rank(req.end_rank());
  const Json& table = Table(call, req.game_id());
  KVNF::GameCenterRank_GetRankRangeResult* list = res.mutable_list();
  list->set_total_rank_count(static_cast<int>(table.size()));
  // With a user id the requested range is ignored. Record keeps one row per guid, so this adds one
  // entry or, for a user without a score, none; the result is 0 either way.
  if (!req.user_id().empty()) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (table[i]["guid"] == req.user_id()) FillEntry(*list->add_range_info(), table[i], static_cast<int>(i) + 1);
    }
  } else {
    const int start = std::max(0, req.start_rank());
    // Positions count from 0 and the end is included. For 1 to 1000 in a table of two, the end is
    // min(1000, 30, 1) = 1, so one entry of rank 2 is listed. An empty table gives an end of -1
    // and the loop does not run.
    const int end = std::min({req.end_rank(), start + DevFieldArcade::kMaxListed - 1, static_cast<int>(table.size()) - 1});
    for (int i = start; i <= end; ++i) FillEntry(*list->add_range_info(), table[static_cast<std::size_t>(i)], i + 1);
  }
  res.set_result(0);
  call.Answer(res);
}

}  // namespace

void DevFieldArcade::Register(DevFieldRegistry& registry) {
  registry.Add("cs_gamecenter_ranking_set_req", OnSet);
  registry.Add("cs_gamecenter_ranking_list_req", OnList);
  registry.AddState(kFeature, CheckState);
}

// The character's best of each game, by game id: an entry as the table
// keeps it (texts, an int total, a time, five int scores).
bool DevFieldArcade::CheckState(const Json& part, std::string* why) {
  // A character without any arcade score has no part, which is valid.
  if (part.is_null()) return true;
  const auto bad = [&](const Json& what) {
    if (why) *why = "the arcade part is not one: " + engine::Json::Excerpt(what);
    return false;
  };
  if (!part.is_object()) return bad(part);
  // OnSet reads the kept total with get<int>, which throws on a text, so the type and range are
  // settled when the state is read.
  const auto isInt = [](const Json& v) { return engine::Json::Integer(v, INT32_MIN, INT32_MAX).has_value(); };
  for (const auto& [game, entry] : part.items()) {
    if (!entry.is_object()) return bad(entry);
    for (const char* text : {"guid", "name", "memo"}) {
      if (!entry.contains(text) || !entry.at(text).is_string()) return bad(entry);
    }
    if (!entry.contains("total") || !isInt(entry.at("total"))) return bad(entry);
    if (!entry.contains("time") || !engine::Json::Integer(entry.at("time"), INT64_MIN, INT64_MAX)) return bad(entry);
    // The pointer stays null when the scores are missing, and the test below stops on that before
    // it looks at the array.
    const Json* scores = entry.contains("scores") ? &entry.at("scores") : nullptr;
    if (!scores || !scores->is_array() || scores->size() != 5 || !std::all_of(scores->begin(), scores->end(), isInt)) {
      return bad(entry);
    }
  }
  return true;
}

}  // namespace devfield
