/*
 * Answers the two pictorial book requests and counts kills for the book's monsters. Both requests
 * parse the scenario's book anew and read the character's marks from its "pictorialBook" part;
 * points, ranks, level and notices are worked out from those marks on each answer and not stored.
 * A kill only raises a count, and the rank it reaches gives nothing until an action claims it. An
 * action checks everything first, then sets the mark, answers, and gives the book points last.
 * Servant pages go through the same requests but leave their rules to DevFieldPictorialServants.
 */
#include "tools/devfield/DevFieldPictorialBook.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/collection_book.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPictorialServants.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
using Book = DevFieldPictorialBook::Book;
using Slot = DevFieldPictorialBook::Slot;
using Monster = DevFieldPictorialBook::Monster;
using Servants = DevFieldPictorialServants;

constexpr const char* kDevFieldPictorialBookTag = "devfield";
constexpr int kContextNoticesOnly = 7;

// Key of a slot in the "items" map: group 301, slot 1 gives "301#1". Marks already kept are found
// by this text, so another format would lose sight of them.
std::string SlotId(const Slot& s) { return std::to_string(s.group) + "#" + std::to_string(s.slot); }
// Key in the "kills" and "rewarded" maps: tower 1, floor 1, actor 20001 gives "1#1#20001". The
// monster's slot number is not part of it and can change without losing the count.
std::string MonsterId(const Monster& m) {
  return std::to_string(m.tower) + "#" + std::to_string(m.floor) + "#" + std::to_string(m.actor);
}

// A missing map, a missing id and a value that is no integer all read as 0, so a character who
// never touched the book needs no prepared entries.
int ValueIn(const Json& part, const char* map, const std::string& id) {
  const auto it = part.find(map);
  if (it == part.end() || !it->is_object()) return 0;
  const auto v = it->find(id);
  return v == it->end() || !v->is_number_integer() ? 0 : v->get<int>();
}

int Bits(const Json& part, const Slot& s) { return ValueIn(part, "items", SlotId(s)); }
int Kills(const Json& part, const Monster& m) { return ValueIn(part, "kills", MonsterId(m)); }
int Rewarded(const Json& part, const Monster& m) { return ValueIn(part, "rewarded", MonsterId(m)); }

// Counts the leading ranks whose kill count is met. With ranks 1, 3, 5 and 4 kills, 1 and 3 are
// met and 5 is not, so the rank is 2. Stopping at the first unmet rank is right only because Parse
// insists on sorted ranks.
int CurrentRank(const Json& part, const Monster& m) {
  const int kills = Kills(part, m);
  int rank = 0;
  while (rank < static_cast<int>(m.ranks.size()) && kills >= m.ranks[static_cast<std::size_t>(rank)]) ++rank;
  return rank;
}

struct Points {
  int current = 0;
  int total = 0;
};

// A slot gives all of its points or none, depending on the rarity bit alone.
Points SlotPoints(const Json& part, const Slot& s) {
  return {(Bits(part, s) & DevFieldPictorialBook::kRarityBit) ? s.points : 0, s.points};
}
// Only claimed ranks count, not reached ones. With three ranks of 2 points each and one claimed,
// this gives 2 of 6.
Points MonsterPoints(const Json& part, const Monster& m) {
  return {Rewarded(part, m) * m.points, static_cast<int>(m.ranks.size()) * m.points};
}

// Servants, slots and monsters add into one map, so entries that share a filter number share one
// sum. Entries with nothing gained still create their filter, and a category therefore shows its
// total from the start.
std::map<int, Points> PointsByFilter(const DevFieldCall& call, const Book& book, const Json& part) {
  std::map<int, Points> out;
  for (const Servants::Entry& e : book.servants) {
    const Servants::Points p = Servants::PointsOf(call, part, e);
    out[e.filter].current += p.current;
    out[e.filter].total += p.total;
  }
  for (const Slot& s : book.slots) {
    const Points p = SlotPoints(part, s);
    out[s.filter].current += p.current;
    out[s.filter].total += p.total;
  }
  for (const Monster& m : book.monsters) {
    const Points p = MonsterPoints(part, m);
    out[DevFieldPictorialBook::kMonsterFilter].current += p.current;
    out[DevFieldPictorialBook::kMonsterFilter].total += p.total;
  }
  return out;
}

bool Claimable(const Json& part, const Monster& m) { return Rewarded(part, m) < CurrentRank(part, m); }

// The copies of `key` that can go into a slot: held in the bag or the
// housing bag, unused, unlocked and, for a housing object, not standing on
// the character's land.
std::vector<DevFieldInventory::Item> FreeCopies(const DevFieldCall& call, int key) {
  std::vector<DevFieldInventory::Item> out;
  const std::set<std::int64_t> placed = DevFieldPrivateLand::PlacedItemIds(call);
  for (const int inven : {DevItemCatalog::kCharInven, DevItemCatalog::kHousing}) {
    for (const DevFieldInventory::Item& held : DevFieldItems::ItemsIn(call, inven)) {
      if (held.key != key || held.equipped || held.locked || placed.contains(held.id)) continue;
      out.push_back(held);
    }
  }
  return out;
}

bool Fits(const DevFieldCall& call, const Json& part, const Slot& s) {
  // The bit is tested first, so the bags are not searched for a slot that is already filled.
  return !(Bits(part, s) & DevFieldPictorialBook::kRarityBit) && !FreeCopies(call, s.item).empty();
}

// The level, the points per category and the notices, on any answer.
template <class Res>
void FillBook(const DevFieldCall& call, const Book& book, const Json& part, Res& res) {
  // Reads the marks as they stand now, so an action has to change them before it calls this.
  const std::map<int, Points> points = PointsByFilter(call, book, part);
  // Sets, because several claimable monsters on one tower, or several fitting slots in one group,
  // must give a single notice. Servant groups go into the same set as item groups.
  std::set<int> towers;
  std::set<int> groups;
  for (const Monster& m : book.monsters) {
    if (Claimable(part, m)) towers.insert(m.tower);
  }
  for (const Slot& s : book.slots) {
    if (Fits(call, part, s)) groups.insert(s.group);
  }
  for (const Servants::Entry& e : book.servants) {
    if (Servants::Claimable(call, part, e)) groups.insert(e.group);
  }
  for (const auto& [category, indexes] : {std::pair{1, towers}, std::pair{2, groups}}) {
    for (int index : indexes) {
      KVNF::Notice& notice = *res.add_notices();
      notice.set_category(category);
      notice.set_index(index);
      notice.set_value(1);
    }
  }
  // Only the list answer carries progress and level. With if constexpr this block is not compiled
  // for the action answer, whose record therefore does not need these fields.
  if constexpr (std::is_same_v<Res, KVNF::sc_collection_book_list_res>) {
    int exp = 0;
    for (const auto& [filter, p] : points) {
      KVNF::PictorialProgress& progress = *res.add_progress();
      progress.set_filter_key(filter);
      progress.set_current_pp(p.current);
      progress.set_total_pp(p.total);
      exp += p.current;
    }
    // The lower bound of 1 keeps a scenario value of 0 or less from causing a division by zero.
    // With 20 per level and 47 points, the level is 1 + 47 / 20 = 3 and 7 points count towards the
    // next.
    const int per = std::max(1, book.expPerLevel);
    res.set_pictorial_lv(1 + exp / per);
    res.set_pictorial_exp(exp % per);
    res.set_pictorial_max_exp(per);
  }
}

template <class T>
void FillMonster(const Json& part, const Monster& m, T& record) {
  record.set_key(m.actor);
  record.set_slotnum(m.slot);
  record.set_min_lvl(m.minLv);
  record.set_max_lvl(m.maxLv);
  record.set_current_rank(CurrentRank(part, m));
  record.set_kill_count(Kills(part, m));
  // The last claimed rank is set only on the record type for registered monsters; the other type
  // is filled without it.
  if constexpr (std::is_same_v<T, KVNF::Collection_Mons_Regist>) record.set_last_reward_rank(Rewarded(part, m));
}

void FillSlot(const DevFieldCall& call, const Json& part, const Slot& s, KVNF::Collection_Item_RegistState& state) {
  state.set_slotnum(s.slot);
  state.set_state(Bits(part, s));
  state.mutable_item()->mutable_item()->set_key(s.item);
  state.mutable_item()->mutable_item()->set_count(1);
  // A filled slot takes no further item, so its record ends here. An open slot goes on to list
  // each free copy the player could put in.
  if (Bits(part, s) & DevFieldPictorialBook::kRarityBit) return;
  for (const DevFieldInventory::Item& held : FreeCopies(call, s.item)) {
    *state.add_item_list() = DevFieldItems::RecordOf(call.Scenario().items, held);
  }
}

void AnswerFloor(const Book& book, const Json& part, int tower, int floor,
                 KVNF::sc_collection_book_list_res& res) {
  Points sub;
  int maxFloor = 0;
  KVNF::CollectionList& list = *res.mutable_collections();
  for (const Monster& m : book.monsters) {
    if (m.tower != tower) continue;
    // Taken before the floor is compared, so the highest floor covers the whole tower and not just
    // the floor asked for.
    maxFloor = std::max(maxFloor, m.floor);
    if (m.floor != floor) continue;
    const Points p = MonsterPoints(part, m);
    sub.current += p.current;
    sub.total += p.total;
    // A monster counts as registered once its first rank is claimed. Kills alone leave it in the
    // unregistered lists, even when a rank is ready.
    if (Rewarded(part, m) > 0) {
      FillMonster(part, m, m.towerMonster ? *list.add_regist_tower_monsters() : *list.add_regist_field_monsters());
    } else {
      FillMonster(part, m, m.towerMonster ? *list.add_notreg_tower_monsters() : *list.add_notreg_field_monsters());
    }
  }
  res.set_max_floor(maxFloor);
  res.mutable_towerinfo()->set_towerkey(tower);
  res.mutable_towerinfo()->set_max_floor(maxFloor);
  res.set_sub_current_pp(sub.current);
  res.set_sub_total_pp(sub.total);
}

void AnswerGroup(const DevFieldCall& call, const Book& book, const Json& part, int group, int slotnum,
                 KVNF::sc_collection_book_list_res& res) {
  Servants::Points servants;
  // The servants are asked first. A true result means they filled the group's page and its points,
  // so the item slots are not looked at.
  if (Servants::AnswerGroup(call, part, book.servants, group, *res.mutable_collections(), servants)) {
    res.set_sub_current_pp(servants.current);
    res.set_sub_total_pp(servants.total);
    return;
  }
  Points sub;
  for (const Slot& s : book.slots) {
    if (s.group != group) continue;
    const Points p = SlotPoints(part, s);
    sub.current += p.current;
    sub.total += p.total;
    // The subtotal above counts every slot of the group, while the records can be narrowed to one
    // slot; slot number 0 lists them all.
    if (slotnum == 0 || s.slot == slotnum) FillSlot(call, part, s, *res.mutable_collections()->add_registstate_units());
  }
  res.set_sub_current_pp(sub.current);
  res.set_sub_total_pp(sub.total);
}

// Null when the book has no such entry. The pointer leads into the book that was passed in, so it
// must not outlive it; the same holds for FindServant and FindSlot.
const Monster* FindMonster(const Book& book, int tower, int floor, int actor) {
  for (const Monster& m : book.monsters) {
    if (m.tower == tower && m.floor == floor && m.actor == actor) return &m;
  }
  return nullptr;
}

const Servants::Entry* FindServant(const Book& book, int group, int actor) {
  for (const Servants::Entry& e : book.servants) {
    if (e.group == group && e.actor == actor) return &e;
  }
  return nullptr;
}

bool IsServantGroup(const Book& book, int group) {
  for (const Servants::Entry& e : book.servants) {
    if (e.group == group) return true;
  }
  return false;
}

const Slot* FindSlot(const Book& book, int group, int slot) {
  for (const Slot& s : book.slots) {
    if (s.group == group && s.slot == slot) return &s;
  }
  return nullptr;
}

}  // namespace

DevFieldPictorialBook::Book DevFieldPictorialBook::Parse(const Json& book) {
  Book out;
  // Fields read with value() have a default and may be left out; those read with at() are
  // required, and their absence throws.
  out.expPerLevel = book.value("expPerLevel", 20);
  for (const Json& g : book.value("groups", Json::array())) {
    const int group = g.at("group").get<int>();
    for (const Json& s : g.at("slots")) {
      Slot slot{group, g.value("filter", 2), s.at("slot").get<int>(), s.at("item").get<int>(), s.value("points", 1)};
      if (slot.group < 1 || slot.slot < 1 || slot.item < 1) throw std::runtime_error("a book slot that is not one: " + s.dump());
      out.slots.push_back(slot);
    }
  }
  for (const Json& j : book.value("monsters", Json::array())) {
    Monster m;
    m.tower = j.at("tower").get<int>();
    m.floor = j.at("floor").get<int>();
    m.slot = j.value("slot", 1);
    m.actor = j.at("actor").get<int>();
    m.targets = j.value("targets", std::vector<long long>{});
    m.towerMonster = j.value("tower_monster", false);
    m.stageType = j.value("stageType", 0);
    m.minLv = j.value("minLv", 1);
    m.maxLv = j.value("maxLv", 1);
    m.ranks = j.value("ranks", std::vector<int>{});
    m.points = j.value("points", 1);
    // Equal neighbours pass as sorted: with ranks 3, 3 the third kill reaches two ranks at once.
    // Counts of 0 or less are turned away, since they would be reached without a kill.
    const bool ordered = std::is_sorted(m.ranks.begin(), m.ranks.end()) &&
                         std::all_of(m.ranks.begin(), m.ranks.end(), [](int k) { return k > 0; });
    if (m.tower < 1 || m.floor < 1 || m.actor < 1 || m.ranks.empty() || !ordered) {
      throw std::runtime_error("a book monster that is not one: " + j.dump());
    }
    out.monsters.push_back(std::move(m));
  }
  out.servants = DevFieldPictorialServants::Parse(book);
  return out;
}

void DevFieldPictorialBook::Register(DevFieldRegistry& registry) {
  registry.Add("cs_collection_book_list_req", OnList);
  registry.Add("cs_collection_book_action_req", OnAction);
  registry.AddKill(OnKill);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldPictorialBook::CheckState(const Json& part, std::string* why) {
  bool ok = part.is_object();
  for (const char* map : {"items", "kills", "rewarded", "servants", "skills"}) {
    // A missing map is fine, as it reads as zeros. After the first failure the remaining maps are
    // skipped, so a later good one cannot turn the result back to true.
    if (!ok || !part.contains(map)) continue;
    const Json& values = part.at(map);
    ok = values.is_object() && std::all_of(values.begin(), values.end(), [](const Json& v) {
           // The upper bound also keeps each value within an int, which is how ValueIn reads it.
           return engine::Json::Integer(v, 0, kMaxCount).has_value();
         });
  }
  if (!ok && why) *why = "the pictorial book part is not maps of registered items, kills and claimed ranks of monsters and servants";
  return ok;
}

void DevFieldPictorialBook::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_collection_book_list_req>();
  KVNF::sc_collection_book_list_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_group_key(req.group_key());
  res.set_ttowerkey(req.ttowerkey());
  res.set_floor(req.floor());
  res.set_collection_req_type(req.collection_req_type());
  // Touching the field makes it present in the answer even when no page is filled in below.
  res.mutable_collections();
  const Book book = Parse(call.Scenario().pictorialBook);
  const Json& part = call.Part(kFeature);
  FillBook(call, book, part, res);
  // A tower wins over a group when a request names both. With neither, or in the notices-only
  // context, the answer keeps just what FillBook put in.
  if (req.context() != kContextNoticesOnly) {
    if (req.ttowerkey() > 0) {
      AnswerFloor(book, part, req.ttowerkey(), req.floor(), res);
    } else if (req.group_key() > 0) {
      AnswerGroup(call, book, part, req.group_key(), req.slotnum(), res);
    }
  }
  call.Answer(res);
}

void DevFieldPictorialBook::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_collection_book_action_req>();
  KVNF::sc_collection_book_action_res res;
  call.Fill(res);
  res.set_group_key(req.group_key());
  res.set_action(req.action());
  res.set_slot_num(req.slot_num());
  res.set_rank_value(req.rank_value());
  const Book book = Parse(call.Scenario().pictorialBook);
  // Used only while nothing has been changed, so a refusal has no marks to take back.
  const auto refuse = [&](int result) {
    engine::Log::Info(kDevFieldPictorialBookTag, "pictorial action {} refused with {}", req.action(), result);
    res.set_result(result);
    call.Answer(res);
  };
  // The character's state is checked before its part is fetched below, and any action other than 1
  // or 2 ends here.
  if (!call.State() || (req.action() != 1 && req.action() != 2)) return refuse(kUnknown);
  Json& part = call.Part(kFeature);
  int gained = 0;
  // Answers, then gives the points gained (given after the answer, outside
  // any other change of the character's items).
  const auto answer = [&] {
    res.set_pp_diff(gained);
    FillBook(call, book, part, res);
    call.World().MarkChanged();
    call.Answer(res);
  };
  // Reads the points gained at the time it is called, so it has to run after the claim has added
  // them.
  const auto grant = [&] { DevFieldItems::Give(call, {{kPointItem, gained}}, "book points"); };
  // Claims every rank above the last claimed up to `rank`.
  const auto claim = [&](const Monster& m, int rank) {
    // The difference must be taken before the next line overwrites the old mark. With 2 points per
    // rank, going from claimed rank 1 to rank 3 gives 2 * (3 - 1) = 4. The record is filled after
    // the mark is set, so it shows the new rank.
    gained += m.points * (rank - Rewarded(part, m));
    part["rewarded"][MonsterId(m)] = rank;
    KVNF::CollectionChangeList& changes = *res.mutable_collecion_change_list();
    FillMonster(part, m, m.towerMonster ? *changes.add_update_tower_monsters() : *changes.add_update_field_monsters());
    engine::Log::Info(kDevFieldPictorialBookTag, "claimed rank {} of monster {} on tower {} floor {}", rank, m.actor, m.tower, m.floor);
  };
  // Action 2 on a tower claims whatever is ready on one floor and needs no monster key. If no
  // points came of it, the request is refused.
  if (req.ttowerkey() > 0 && req.action() == 2) {
    for (const Monster& m : book.monsters) {
      if (m.tower != req.ttowerkey() || m.floor != req.floor()) continue;
      if (Claimable(part, m)) claim(m, CurrentRank(part, m));
    }
    if (gained == 0) return refuse(kNotFit);
    answer();
    return grant();
  }
  if (req.ttowerkey() > 0) {
    const Monster* m = FindMonster(book, req.ttowerkey(), req.floor(), req.mon_key());
    if (!m) return refuse(kUnknown);
    // Claimed ranks are never below 0, so a request for rank 0 or less also ends here as already
    // registered.
    if (req.rank_value() <= Rewarded(part, *m)) return refuse(kRegistered);
    // A claim takes every rank reached up to the one named.
    if (req.rank_value() > CurrentRank(part, *m)) return refuse(kNotFit);
    claim(*m, req.rank_value());
    answer();
    return grant();
  }
  // Has to come before the slot lookup: a servant group has its own claims, and its requests must
  // not fall through to the item slots.
  if (IsServantGroup(book, req.group_key())) {
    KVNF::CollectionChangeList& changes = *res.mutable_collecion_change_list();
    if (req.action() == 2) {
      for (const Servants::Entry& e : book.servants) {
        if (e.group == req.group_key()) gained += Servants::ClaimAll(call, part, e, changes);
      }
      if (gained == 0) return refuse(kNotFit);
      answer();
      return grant();
    }
    const Servants::Entry* e = FindServant(book, req.group_key(), req.mon_key());
    // An item key turns the request into a skin claim; without one it is a rank claim. An unknown
    // servant skips this block and is refused just below it.
    if (e && req.itemkey() > 0) {
      const std::vector<int> skins = Servants::Skins(call, e->actor);
      if (std::find(skins.begin(), skins.end(), req.itemkey()) == skins.end()) return refuse(kUnknown);
      const int state = Servants::SkinState(call, part, *e, req.itemkey());
      if (state == Servants::kSkinClaimed) return refuse(kRegistered);
      if (state != Servants::kSkinReady) return refuse(kNotFit);
      gained = Servants::ClaimSkin(part, *e, req.itemkey(), changes);
      engine::Log::Info(kDevFieldPictorialBookTag, "claimed skin {} of servant {} in book group {}", req.itemkey(), e->actor, e->group);
      answer();
      return grant();
    }
    if (!e || req.rank_value() < 1) return refuse(kUnknown);
    // The same order of checks as for monsters: claimed ranks first, then ranks not reached yet.
    if (req.rank_value() <= Servants::Rewarded(part, *e)) return refuse(kRegistered);
    if (req.rank_value() > Servants::Rank(call, e->actor)) return refuse(kNotFit);
    gained = Servants::Claim(call, part, *e, req.rank_value(), changes);
    engine::Log::Info(kDevFieldPictorialBookTag, "claimed rank {} of servant {} in book group {}", req.rank_value(), e->actor, e->group);
    answer();
    return grant();
  }
  const Slot* s = FindSlot(book, req.group_key(), req.slot_num());
  // Item slots are filled one at a time, so action 2 on an item group is refused as unknown.
  if (!s || req.action() != 1) return refuse(kUnknown);
  if (Bits(part, *s) & kRarityBit) return refuse(kRegistered);
  // The request names one particular copy by its id. Its key must be the slot's item, and it may
  // lie in either of the two bags.
  const bool held = DevFieldItems::HeldKeyIn(call, req.itemid(), DevItemCatalog::kCharInven) == s->item ||
                    DevFieldItems::HeldKeyIn(call, req.itemid(), DevItemCatalog::kHousing) == s->item;
  // A housing object standing on the land stays there.
  if (!held || DevFieldPrivateLand::PlacedItemIds(call).contains(req.itemid())) return refuse(kNotFit);
  // The mark, the points and the answer are all made in the callback, as part of taking the item.
  // The refusal after it relies on a nonzero result meaning that the callback did not run, since
  // otherwise the request would be answered twice.
  const int result = DevFieldItems::TakeCopy(call, req.itemid(), [&] {
    // The rarity bit is added with an or, so other bits of the slot stay: 1 becomes 3. FillSlot
    // then sees the slot as filled and lists no more copies.
    part["items"][SlotId(*s)] = Bits(part, *s) | kRarityBit;
    gained = s->points;
    FillSlot(call, part, *s, *res.mutable_collecion_change_list()->add_update_items());
    engine::Log::Info(kDevFieldPictorialBookTag, "registered item {} in slot {} of book group {}", s->item, s->slot, s->group);
    answer();
  });
  if (result != 0) return refuse(kNotFit);
  // Runs after TakeCopy has returned, so the points are not given in the middle of the change that
  // removes the item.
  grant();
}

void DevFieldPictorialBook::OnKill(DevFieldCall& call, std::int64_t target) {
  if (!call.State()) return;
  const Book book = Parse(call.Scenario().pictorialBook);
  for (const Monster& m : book.monsters) {
    // There is no stop at the first match: a target listed by several entries counts for each of
    // them.
    if (std::find(m.targets.begin(), m.targets.end(), target) == m.targets.end()) continue;
    Json& part = call.Part(kFeature);
    // The count stops at kMaxCount: at 1,000,000,000 kills the smaller value is 999,999,999, and
    // adding 1 gives the same count again. It therefore stays within what CheckState accepts.
    part["kills"][MonsterId(m)] = std::min(Kills(part, m), kMaxCount - 1) + 1;
    call.World().MarkChanged();
  }
}

}  // namespace devfield
