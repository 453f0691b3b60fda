/*
 * Answers the collection list and action requests from the scenario's collections and the
 * character's own part. Both handlers parse the scenario into a local vector, and the helpers hand
 * around pointers into it, so the vector has to outlive every selection made from it. The part
 * stores just the registered orders and the favourite keys; completeness, progress, stats and
 * notices are worked out from them on each request. OnList reads the part, while OnAction checks
 * the request, changes the part and then computes its answer from the changed state, so that order
 * matters.
 */
#include "tools/devfield/DevFieldCollection.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "net/connector/records/collection_list.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;
using Collection = DevFieldCollection::Collection;
using Place = DevFieldCollection::Place;

constexpr const char* kDevFieldCollectionTag = "devfield";
constexpr const char* kFavorites = "favorites_";

// The values ServantFits compares with a Place, cut from a servant's JSON row.
struct Owned {
  int actorKey = 0;
  int rank = 0;
  int level = 0;
};

// The character's registered places of a collection.
std::set<int> Registered(const Json& part, int key) {
  // A set, so an order stored twice counts once when IsComplete compares sizes. Collection keys
  // are object members and therefore text: collection 101 is looked up as "101". A missing member
  // gives an empty set, the state of a character who registered nothing.
  std::set<int> orders;
  const auto regs = part.find("registered");
  if (regs == part.end() || !regs->is_object()) return orders;
  const auto it = regs->find(std::to_string(key));
  if (it == regs->end() || !it->is_array()) return orders;
  for (const Json& order : *it) orders.insert(order.get<int>());
  return orders;
}

bool IsFavorite(const Json& part, int key) {
  const auto favs = part.find("favorites");
  if (favs == part.end() || !favs->is_array()) return false;
  // Compares JSON numbers by value, so a key read from text as unsigned still equals the signed
  // one built here.
  return std::find(favs->begin(), favs->end(), Json(key)) != favs->end();
}

// Compares counts, not the orders themselves, which works because OnAction records only orders the
// collection has, each once. With places 1 and 2 and only 1 registered, 1 >= 2 is false. A
// collection without places would be complete at once; Parse refuses those.
bool IsComplete(const Json& part, const Collection& c) { return Registered(part, c.key).size() >= c.places.size(); }

// The servants the character owns: its servants part, or before it asked
// for them, the scenario's.
std::vector<Owned> OwnedServants(const DevFieldCall& call) {
  const Json& part = call.Part("servants");
  // The character's own list wins even when it is empty; only a part without a list falls back to
  // the scenario.
  const Json* list = part.contains("list") ? &part.at("list") : nullptr;
  if (!list && call.Scenario().servants.contains("owned")) list = &call.Scenario().servants.at("owned");
  std::vector<Owned> out;
  if (!list || !list->is_array()) return out;
  // A row that leaves out rank or level counts as rank 1 or level 1.
  for (const Json& s : *list) out.push_back({s.value("actorKey", 0), s.value("rank", 1), s.value("level", 1)});
  return out;
}

// One servant has to meet the whole demand; the rank of one and the level of another don't add up.
// A rank or level below 1 in the place asks for nothing: with rank 2 and level 0, a servant of
// rank 1 fails and one of rank 3 fits at whatever level.
bool ServantFits(const std::vector<Owned>& owned, const Place& place) {
  return std::any_of(owned.begin(), owned.end(), [&](const Owned& s) {
    return s.actorKey == place.servant && (place.rank < 1 || s.rank >= place.rank) &&
           (place.level < 1 || s.level >= place.level);
  });
}

// Whether something held or owned fits a free place of an incomplete collection.
bool HasFit(const DevFieldCall& call, const Json& part, const Collection& c, const std::vector<Owned>& owned) {
  if (IsComplete(part, c)) return false;
  const std::set<int> regs = Registered(part, c.key);
  for (const Place& place : c.places) {
    // Registered places are skipped before the bag is looked at, so an item that would fit only a
    // place already filled lights no notice.
    if (regs.count(place.order)) continue;
    if (place.servant > 0 && ServantFits(owned, place)) return true;
    if (place.item > 0 && DevFieldItems::Holding(call, place.item) > 0) return true;
  }
  return false;
}

// Selects by sort name, or for a favourites sort by category and mark: "favorites_equip" is cut to
// "equip" and matches the marked collections of that category. The pointers lead into the vector
// passed in.
std::vector<const Collection*> OfSort(const std::vector<Collection>& all, const Json& part, const std::string& sort) {
  std::vector<const Collection*> out;
  const bool favorites = sort.rfind(kFavorites, 0) == 0;
  const std::string category = favorites ? sort.substr(std::char_traits<char>::length(kFavorites)) : std::string();
  for (const Collection& c : all) {
    if (favorites ? (c.category == category && IsFavorite(part, c.key)) : c.sort == sort) out.push_back(&c);
  }
  // OnList pages by index into this list, so equal orders must fall the same way on each request;
  // the stable sort keeps them in scenario order.
  std::stable_sort(out.begin(), out.end(), [](const Collection* a, const Collection* b) { return a->order < b->order; });
  return out;
}

// Adds up the stats by key over the category's complete collections. Two of them granting 5 and 3
// of stat 1 give a single entry of 8. A stat key of 0 means the collection grants nothing, and the
// map puts the entries in ascending key order.
void AddStats(const std::vector<Collection>& all, const Json& part, const std::string& category,
              google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) {
  std::map<int, double> sums;
  for (const Collection& c : all) {
    if (c.category == category && c.statKey > 0 && IsComplete(part, c)) sums[c.statKey] += c.statValue;
  }
  for (const auto& [key, value] : sums) {
    KVNF::TextItem& stat = *stats.Add();
    stat.set_string_id(key);
    stat.set_fvalue(value);
  }
}

// Complete and total collections of a selection.
std::pair<int, int> Progress(const std::vector<const Collection*>& list, const Json& part) {
  int done = 0;
  for (const Collection* c : list) done += IsComplete(part, *c) ? 1 : 0;
  return {done, static_cast<int>(list.size())};
}

// Turns the whole vector into the pointer list Progress takes.
std::vector<const Collection*> All(const std::vector<Collection>& all) {
  std::vector<const Collection*> out;
  for (const Collection& c : all) out.push_back(&c);
  return out;
}

void FillUnit(const Collection& c, const Json& part, KVNF::Clt_ListUnit& unit) {
  const std::set<int> regs = Registered(part, c.key);
  unit.set_clt_key(c.key);
  unit.set_clt_order(c.order);
  unit.set_complete(IsComplete(part, c) ? 1 : 0);
  unit.set_favorite(IsFavorite(part, c.key) ? 1 : 0);
  for (const Place& place : c.places) {
    KVNF::Clt_ListUnitItem& item = *unit.add_items();
    item.set_order(place.order);
    item.set_is_regist(regs.count(place.order) ? 1 : 0);
    // Parse lets through only places with either an item or a servant, so exactly one of the two
    // branches fills the entry.
    if (place.item > 0) {
      item.mutable_item()->mutable_item()->set_key(place.item);
      item.mutable_item()->mutable_item()->set_count(1);
    }
    if (place.servant > 0) {
      item.set_summon_actorkey(place.servant);
      item.set_summon_rank(place.rank);
      item.set_summon_lv(place.level);
    }
  }
}

void FillRegist(const Collection& c, const Json& part, KVNF::Clt_RegistOrder& entry) {
  entry.set_clt_key(c.key);
  entry.set_complete(IsComplete(part, c) ? 1 : 0);
  entry.set_favorite(IsFavorite(part, c.key) ? 1 : 0);
  // Lists the registered orders alone, ascending because they come from a set.
  for (int order : Registered(part, c.key)) entry.add_reg_order(order);
}

void AddNotices(const DevFieldCall& call, const std::vector<Collection>& all, const Json& part,
                KVNF::sc_clt_list_res& res) {
  const std::vector<Owned> owned = OwnedServants(call);
  std::set<std::string> lit;
  for (const Collection& c : all) {
    // Once a sort is lit its other collections are skipped, which spares their bag lookups. The
    // set also gives one notice per sort, in alphabetical order.
    if (!lit.count(c.sort) && HasFit(call, part, c, owned)) lit.insert(c.sort);
  }
  for (const std::string& sort : lit) {
    KVNF::Notice& notice = *res.add_notices();
    notice.set_category_str(sort);
    notice.set_value(1);
  }
}

// The first collection with the key wins, since Parse does not compare keys. The result points
// into the vector and is null for an unknown key.
const Collection* FindCollection(const std::vector<Collection>& all, int key) {
  for (const Collection& c : all) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

}  // namespace

// Key, category, sort and places must be present, as at() throws without them. The rest has
// defaults: the order falls back to the key, and a rank or level of 0 asks for nothing. One bad
// collection fails the whole list.
std::vector<Collection> DevFieldCollection::Parse(const Json& collections) {
  std::vector<Collection> out;
  for (const Json& j : collections.value("list", Json::array())) {
    Collection c;
    c.key = j.at("key").get<int>();
    c.category = j.at("category").get<std::string>();
    c.sort = j.at("sort").get<std::string>();
    c.order = j.value("order", c.key);
    for (const Json& p : j.at("places")) {
      c.places.push_back({p.at("order").get<int>(), p.value("item", 0), p.value("servant", 0), p.value("rank", 0),
                          p.value("level", 0)});
    }
    if (j.contains("stat")) {
      c.statKey = j.at("stat").value("key", 0);
      c.statValue = j.at("stat").value("value", 0.0);
    }
    // The unequal test of two conditions demands exactly one: item 2102 with servant 0 passes,
    // while both or neither is refused.
    const bool placesNamed = std::all_of(c.places.begin(), c.places.end(),
                                         [](const Place& p) { return p.order > 0 && (p.item > 0) != (p.servant > 0); });
    if (c.key < 1 || c.sort.empty() || c.places.empty() || !placesNamed) {
      throw std::runtime_error("a collection that is not one: " + j.dump());
    }
    out.push_back(std::move(c));
  }
  return out;
}

void DevFieldCollection::Register(DevFieldRegistry& registry) {
  registry.Add("cs_clt_list_req", OnList);
  registry.Add("cs_clt_action_req", OnAction);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldCollection::CheckState(const Json& part, std::string* why) {
  // The object test has to come first, because at() throws on other types. Either member may be
  // missing, as in the part of a character who has done nothing yet.
  const bool ok = part.is_object() && (!part.contains("registered") || part.at("registered").is_object()) &&
                  (!part.contains("favorites") || part.at("favorites").is_array());
  if (!ok && why) *why = "the collections part is not an object of registered places and favourites";
  return ok;
}

void DevFieldCollection::OnList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_clt_list_req>();
  KVNF::sc_clt_list_res res;
  call.Fill(res);
  res.set_context(req.context());
  res.set_sort(req.sort());
  res.set_include_stat(req.include_stat());
  res.set_include_notice(req.include_notice());
  res.set_info_type(req.info_type());
  const std::vector<Collection> all = Parse(call.Scenario().collections);
  const Json& part = call.Part(kFeature);
  const auto [done, total] = Progress(All(all), part);
  res.set_total_progress(done);
  res.set_total_progress_max(total);
  if (req.include_notice() != 0) AddNotices(call, all, part, res);
  if (req.sort().empty()) {
    // The map sorts the categories by name, so the answer's order does not depend on the
    // scenario's.
    std::map<std::string, std::vector<const Collection*>> byCategory;
    for (const Collection& c : all) byCategory[c.category].push_back(&c);
    for (const auto& [category, list] : byCategory) {
      KVNF::Clt_Progress& progress = *res.add_category_progress();
      progress.set_category(category);
      const auto [current, max] = Progress(list, part);
      progress.set_current(current);
      progress.set_max(max);
    }
    return call.Answer(res);
  }
  const std::vector<const Collection*> list = OfSort(all, part, req.sort());
  const bool favorites = req.sort().rfind(kFavorites, 0) == 0;
  std::string category = favorites ? req.sort().substr(std::char_traits<char>::length(kFavorites)) : std::string();
  // A plain sort does not carry its category, so the first collection of that sort supplies it. An
  // unknown sort leaves it empty, with a progress of 0 of 0.
  for (const Collection& c : all) {
    if (category.empty() && c.sort == req.sort()) category = c.category;
  }
  res.set_category(category);
  // For a favourites sort this counts the marked collections, not the whole category.
  const auto [sortDone, sortTotal] = Progress(list, part);
  res.set_sort_progress(sortDone);
  res.set_sort_progress_max(sortTotal);
  if (req.include_stat() != 0) AddStats(all, part, category, *res.mutable_stat());
  // With 95 collections, a start of 40 gives indexes 40 to 79 and a next index of 80; a start of
  // 80 gives 80 to 94 and no next index. A negative start counts as 0, and one past the end yields
  // an empty page.
  const int start = std::max(0, req.start_idx());
  const int end = std::min(static_cast<int>(list.size()), start + kPage);
  for (int i = start; i < end; ++i) {
    if (req.info_type() == 1) {
      FillRegist(*list[static_cast<std::size_t>(i)], part, *res.add_reg_list());
    } else {
      FillUnit(*list[static_cast<std::size_t>(i)], part, *res.add_list());
    }
  }
  if (end < static_cast<int>(list.size())) res.set_next_idx(end);
  call.Answer(res);
}

void DevFieldCollection::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_clt_action_req>();
  KVNF::sc_clt_action_res res;
  call.Fill(res);
  res.set_action(req.action());
  res.set_clt_key(req.clt_key());
  res.set_order(req.order());
  const std::vector<Collection> all = Parse(call.Scenario().collections);
  const Collection* c = FindCollection(all, req.clt_key());
  // Every path ends in either this or the answer lambda below, so a request gets one reply.
  const auto refuse = [&](int result) {
    engine::Log::Info(kDevFieldCollectionTag, "collection action {} on {} refused with {}", req.action(), req.clt_key(), result);
    res.set_result(result);
    call.Answer(res);
  };
  // This check comes before c is dereferenced and before the part is fetched for writing. A
  // refusal here goes out without sort and category.
  if (!c || !call.State() || (req.action() != 1 && req.action() != 2)) return refuse(kUnknown);
  res.set_sort(c->sort);
  res.set_category(c->category);
  Json& part = call.Part(kFeature);
  // Reads the part when called, not when defined, so it must run after the change to report the
  // new state. Only this path marks the world as changed; refusals don't.
  const auto answer = [&] {
    const Collection& col = *c;
    res.set_favorite(IsFavorite(part, col.key) ? 1 : 0);
    res.set_complete(IsComplete(part, col) ? 1 : 0);
    const auto [done, total] = Progress(All(all), part);
    res.set_total_progress(done);
    res.set_total_progress_max(total);
    const auto [sortDone, sortTotal] = Progress(OfSort(all, part, col.sort), part);
    res.set_sort_progress(sortDone);
    res.set_sort_progress_max(sortTotal);
    AddStats(all, part, col.category, *res.mutable_stat());
    call.World().MarkChanged();
    call.Answer(res);
  };
  if (req.action() == 2) {
    // The index creates a missing member as null, which the next line turns into an array. The
    // action is a toggle: the same request sent twice restores the earlier state.
    Json& favs = part["favorites"];
    if (!favs.is_array()) favs = Json::array();
    const auto it = std::find(favs.begin(), favs.end(), Json(c->key));
    if (it == favs.end()) {
      favs.push_back(c->key);
    } else {
      favs.erase(it);
    }
    return answer();
  }
  const auto place = std::find_if(c->places.begin(), c->places.end(), [&](const Place& p) { return p.order == req.order(); });
  if (place == c->places.end()) return refuse(kUnknown);
  // Tested before the item, so repeating a finished registration gives kRegistered, although the
  // item has left the bag.
  if (Registered(part, c->key).count(place->order)) return refuse(kRegistered);
  const auto record = [&] {
    // Missing levels come into being here: the index makes the object and push_back turns a null
    // entry into an array.
    part["registered"][std::to_string(c->key)].push_back(place->order);
    engine::Log::Info(kDevFieldCollectionTag, "registered place {} of collection {}", place->order, c->key);
  };
  // The servant is neither taken nor marked as used, so it can fill places in other collections
  // too. The item id and inventory of the request are not read.
  if (place->servant > 0) {
    if (!ServantFits(OwnedServants(call), *place)) return refuse(kNotFit);
    record();
    return answer();
  }
  // The place asks for an item above 0 here, as Parse allows none without item or servant, so a
  // key of 0 can't match.
  if (DevFieldItems::HeldKeyIn(call, req.item_id(), req.inven_type()) != place->item) return refuse(kNotFit);
  // A place holds one copy: the rest of a pile stays in the bag.
  const int result = DevFieldItems::TakeCopy(call, req.item_id(), [&] {
    record();
    answer();
  });
  // The success answer was already sent inside the callback, so only a refusal is left to send.
  // This relies on a result other than 0 meaning that the callback did not run; otherwise the
  // request would be answered twice.
  if (result != 0) refuse(kNotFit);
}

}  // namespace devfield
