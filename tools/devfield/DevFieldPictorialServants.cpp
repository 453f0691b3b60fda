/*
 * Builds the servant pages of the pictorial book and books the claims made on them. Parse turns
 * the scenario into entries, and the other methods join an entry with the servants owned, the
 * skins held and the claims in the `part` passed in; no state is kept here. Claim and ClaimSkin
 * write without asking whether the claim is due, so a caller must first compare Rewarded with
 * Rank, or check SkinState, as ClaimAll does. Points gained are returned and not paid out here.
 */
#include "tools/devfield/DevFieldPictorialServants.h"

#include <stdexcept>
#include <string>

#include "net/connector/records/collection_book.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldScenario.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
using Entry = DevFieldPictorialServants::Entry;

// The key a claim is stored under, for example "501#1"; SkinId adds the item, as in "501#1#7311".
// With another format, stored claims would no longer be found and could be made again.
std::string EntryId(const Entry& e) { return std::to_string(e.group) + "#" + std::to_string(e.slot); }
std::string SkinId(const Entry& e, int item) { return EntryId(e) + "#" + std::to_string(item); }

bool SkinClaimed(const Json& part, const Entry& e, int item) {
  const auto map = part.find("servantSkins");
  // A missing map or a value of the wrong type reads as not claimed instead of throwing.
  if (map == part.end() || !map->is_object()) return false;
  const auto v = map->find(SkinId(e, item));
  return v != map->end() && v->is_boolean() && v->get<bool>();
}

void FillSkin(const Entry& e, int item, int state, KVNF::Collection_Item_RegistState& r) {
  r.set_slotnum(e.slot);
  r.set_state(state);
  r.mutable_item()->mutable_item()->set_key(item);
}

// The character's servants as the servants part has them, or as the
// scenario starts them.
const Json* OwnedList(const DevFieldCall& call) {
  const Json& part = call.Part("servants");
  // An empty list still counts as the character's own, so the scenario's servants do not come back
  // for someone who has none.
  if (part.contains("list") && part.at("list").is_array()) return &part.at("list");
  const Json& scenario = call.Scenario().servants;
  const auto it = scenario.find("owned");
  return it != scenario.end() && it->is_array() ? &*it : nullptr;
}

int RankRows(const DevFieldCall& call) {
  const Json& scenario = call.Scenario().servants;
  const auto it = scenario.find("ranks");
  // Without a rank table a servant has one rank, which keeps the page's total above zero.
  return it != scenario.end() && it->is_array() ? static_cast<int>(it->size()) : 1;
}

// A template so that the registered and the not registered records, which share these setters, are
// filled alike.
template <class Record>
void Fill(const Entry& e, int rank, Record& r) {
  r.set_key(e.actor);
  r.set_slotnum(e.slot);
  r.set_min_lvl(1);
  r.set_max_lvl(1);
  r.set_current_rank(rank);
}

}  // namespace

// A missing group, slot, actor or servant list throws through at(), while filter and points fall
// back to 3 and 1. A book without servantGroups gives no entries.
std::vector<Entry> DevFieldPictorialServants::Parse(const Json& book) {
  std::vector<Entry> out;
  for (const Json& g : book.value("servantGroups", Json::array())) {
    const int group = g.at("group").get<int>();
    for (const Json& s : g.at("servants")) {
      Entry e{group, g.value("filter", 3), s.at("slot").get<int>(), s.at("actor").get<int>(), g.value("points", 1)};
      if (e.group < 1 || e.slot < 1 || e.actor < 1) throw std::runtime_error("a book servant that is not one: " + s.dump());
      out.push_back(e);
    }
  }
  return out;
}

int DevFieldPictorialServants::Rank(const DevFieldCall& call, int actor) {
  const Json* owned = OwnedList(call);
  if (!owned) return 0;
  for (const Json& s : *owned) {
    // An owned servant without a stored rank counts as rank 1, since 0 means not owned.
    if (s.value("actorKey", 0) == actor) return s.value("rank", 1);
  }
  return 0;
}

// The "servants" map read here belongs to the book part and holds claimed ranks; it is not the
// character's "servants" part that OwnedList reads.
int DevFieldPictorialServants::Rewarded(const Json& part, const Entry& e) {
  const auto map = part.find("servants");
  if (map == part.end() || !map->is_object()) return 0;
  const auto v = map->find(EntryId(e));
  return v == map->end() || !v->is_number_integer() ? 0 : v->get<int>();
}

bool DevFieldPictorialServants::Claimable(const DevFieldCall& call, const Json& part, const Entry& e) {
  if (Rewarded(part, e) < Rank(call, e.actor)) return true;
  // Skins are looked at whatever the rank, so a held skin can wait even for a servant that is not
  // owned.
  for (const int item : Skins(call, e.actor)) {
    if (SkinState(call, part, e, item) == kSkinReady) return true;
  }
  return false;
}

std::vector<int> DevFieldPictorialServants::Skins(const DevFieldCall& call, int actor) {
  std::vector<int> out;
  const Json& scenario = call.Scenario().servants;
  const auto it = scenario.find("skins");
  if (it == scenario.end() || !it->is_array()) return out;
  for (const Json& skin : *it) {
    if (skin.is_object() && skin.value("actorKey", 0) == actor && skin.value("item", 0) > 0) {
      out.push_back(skin.value("item", 0));
    }
  }
  return out;
}

int DevFieldPictorialServants::SkinState(const DevFieldCall& call, const Json& part, const Entry& e, int item) {
  // The claim is checked first, so a claimed skin stays claimed even if the item is no longer
  // held.
  if (SkinClaimed(part, e, item)) return kSkinClaimed;
  return DevFieldItems::Holding(call, item) > 0 ? kSkinReady : kSkinNone;
}

DevFieldPictorialServants::Points DevFieldPictorialServants::PointsOf(const DevFieldCall& call, const Json& part,
                                                                      const Entry& e) {
  // With 3 rank rows, 1 point each, rank 1 claimed and one unclaimed skin, this gives 1 of 3 and
  // the loop below makes it 1 of 4.
  Points p{Rewarded(part, e) * e.points, RankRows(call) * e.points};
  for (const int item : Skins(call, e.actor)) {
    if (SkinClaimed(part, e, item)) p.current += e.points;
    p.total += e.points;
  }
  return p;
}

bool DevFieldPictorialServants::AnswerGroup(const DevFieldCall& call, const Json& part,
                                            const std::vector<Entry>& entries, int group, KVNF::CollectionList& list,
                                            Points& sub) {
  bool any = false;
  for (const Entry& e : entries) {
    if (e.group != group) continue;
    any = true;
    const Points p = PointsOf(call, part, e);
    // The sums are added to what `sub` already holds, so the caller sets its start.
    sub.current += p.current;
    sub.total += p.total;
    const int rank = Rank(call, e.actor);
    if (rank > 0) {
      KVNF::Collection_Mons_Regist& r = *list.add_regist_summonned_monsters();
      Fill(e, rank, r);
      r.set_last_reward_rank(Rewarded(part, e));
    } else {
      Fill(e, 0, *list.add_notreg_summonned_monsters());
    }
    for (const int item : Skins(call, e.actor)) FillSkin(e, item, SkinState(call, part, e, item), *list.add_regist_skins());
  }
  return any;
}

int DevFieldPictorialServants::Claim(const DevFieldCall& call, Json& part, const Entry& e, int rank,
                                     KVNF::CollectionChangeList& changes) {
  // Worked out before the new rank is stored, because Rewarded reads that same value: from rank 1
  // to 3 at 2 points it is (3 - 1) * 2 = 4, and after the write it would be 0.
  const int gained = (rank - Rewarded(part, e)) * e.points;
  part["servants"][EntryId(e)] = rank;
  KVNF::Collection_Mons_Regist& r = *changes.add_update_summonned_monsters();
  // The record carries the rank the servant stands at, which may be higher than the rank claimed.
  Fill(e, Rank(call, e.actor), r);
  r.set_last_reward_rank(rank);
  return gained;
}

int DevFieldPictorialServants::ClaimSkin(Json& part, const Entry& e, int item, KVNF::CollectionChangeList& changes) {
  part["servantSkins"][SkinId(e, item)] = true;
  FillSkin(e, item, kSkinClaimed, *changes.add_update_summon_skins());
  return e.points;
}

// With nothing waiting it notes no change and returns 0.
int DevFieldPictorialServants::ClaimAll(const DevFieldCall& call, Json& part, const Entry& e,
                                        KVNF::CollectionChangeList& changes) {
  int gained = 0;
  const int rank = Rank(call, e.actor);
  if (Rewarded(part, e) < rank) gained += Claim(call, part, e, rank, changes);
  for (const int item : Skins(call, e.actor)) {
    if (SkinState(call, part, e, item) == kSkinReady) gained += ClaimSkin(part, e, item, changes);
  }
  return gained;
}

}  // namespace devfield
