/*
 * Turns the stored JSON part into item records, edits them in memory and writes them back. Parse
 * is the one gate for stored data: CheckState runs it to get a message, while the constructor lets
 * its exception out. The editing methods work on one vector of records and note what they did
 * through Mark in a Changes map the caller owns. Pointers and references to records point into
 * that vector, so a new record or an erased one can leave them dangling.
 */
#include "tools/devfield/DevFieldInventory.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace devfield {

namespace {

// Size also falls back to this for the other inventories without a size of their own, such as raw
// materials and housing.
constexpr int kUserInvenSize = 1000;  // the account's currencies are not counted in slots

// The text thrown here is what CheckState hands back as the reason.
void Need(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// Types are checked before the values are read, and ranges and combinations only once the whole
// record is filled, so the later messages can name the item by its id.
DevFieldInventory::Item ItemFromJson(const nlohmann::json& j) {
  // "worn" is missing because it is never stored. A new stored member has to be added here and in
  // ItemToJson, or a kept part would be refused or lose it.
  static const std::set<std::string> kKnown = {"id", "key", "count", "inven", "equipped", "quickSlot", "autoUse", "locked", "elv", "colors", "price", "slot", "placed"};
  Need(j.is_object(), "an item is not an object");
  for (const auto& [name, value] : j.items()) Need(kKnown.contains(name), "an item has the unknown member \"" + name + "\"");
  for (const char* name : {"id", "key", "count", "inven", "quickSlot"}) {
    Need(j.contains(name) && j.at(name).is_number_integer(), std::string("an item's \"") + name + "\" is not a whole number");
  }
  Need(j.contains("equipped") && j.at("equipped").is_boolean(), "an item's \"equipped\" is not true or false");
  DevFieldInventory::Item item;
  item.id = j.at("id").get<std::int64_t>();
  item.key = j.at("key").get<int>();
  item.count = j.at("count").get<std::int64_t>();
  item.inven = j.at("inven").get<int>();
  item.equipped = j.at("equipped").get<bool>();
  item.quickSlot = j.at("quickSlot").get<int>();
  Need(!j.contains("autoUse") || j.at("autoUse").is_boolean(), "an item's \"autoUse\" is not true or false");
  item.autoUse = j.value("autoUse", false);
  Need(!j.contains("locked") || j.at("locked").is_boolean(), "an item's \"locked\" is not true or false");
  item.locked = j.value("locked", false);
  Need(!j.contains("elv") || j.at("elv").is_number_integer(), "an item's \"elv\" is not a whole number");
  item.elv = j.value("elv", 0);
  for (const char* name : {"price", "slot"})
    Need(!j.contains(name) || j.at(name).is_number_integer(), std::string("an item's \"") + name + "\" is not a whole number");
  // The type of the default decides the type read, so a plain 0 would read the price as an int.
  item.price = j.value("price", std::int64_t{0});
  item.slot = j.value("slot", 0);
  Need(!j.contains("placed") || j.at("placed").is_number_integer(), "an item's \"placed\" is not a whole number");
  item.placed = j.value("placed", std::int64_t{0});
  if (j.contains("colors")) {
    const nlohmann::json& colors = j.at("colors");
    Need(colors.is_array() && colors.size() <= 3, "an item's \"colors\" is not a list of up to three colours");
    for (const nlohmann::json& c : colors) {
      // A negative number is not unsigned and fails here. Colours written by ItemToJson come from
      // std::uint32_t and pass.
      Need(c.is_number_unsigned() && c.get<std::uint64_t>() <= 0xFFFFFFFFu, "an item's colour is not a 32-bit value");
      item.colors.push_back(c.get<std::uint32_t>());
    }
  }
  const std::string who = "item " + std::to_string(item.id);
  Need(item.id > 0 && item.key > 0, who + ": bad id or key");
  Need(item.count > 0, who + ": a count below 1");
  // The first test is a numeric range, so it takes in whatever inventories are numbered between
  // the two ends.
  Need((item.inven >= DevItemCatalog::kUserInven && item.inven <= DevItemCatalog::kDepository) ||
           item.inven == DevItemCatalog::kRawMaterial || item.inven == DevItemCatalog::kHousing ||
           item.inven == DevItemCatalog::kCostumeInven ||
           item.inven == DevItemCatalog::kPrivateShop || item.inven == DevItemCatalog::kPrivateShopCalculate,
       who + ": no such inventory");
  Need(item.quickSlot >= DevItemCatalog::kNoSlot && item.quickSlot <= 7, who + ": no such quick slot");
  Need(!(item.equipped && item.quickSlot != DevItemCatalog::kNoSlot), who + ": worn and on a quick slot");
  Need(!item.autoUse || item.quickSlot != DevItemCatalog::kNoSlot, who + ": used automatically off a quick slot");
  Need(!item.InUse() || item.inven == DevItemCatalog::kCharInven, who + ": in use outside the bag");
  // With a count of 1, a placed of 1 passes in the housing inventory and 2 is refused; elsewhere
  // only 0 passes.
  Need(item.placed >= 0 && item.placed <= item.count && (item.placed == 0 || item.inven == DevItemCatalog::kHousing),
       who + ": more placed on the land than held, or placed from outside the housing items");
  return item;
}

// Members at their default are left out, and ItemFromJson fills in the same defaults when reading.
nlohmann::json ItemToJson(const DevFieldInventory::Item& item) {
  nlohmann::json j = {{"id", item.id},       {"key", item.key},          {"count", item.count},
                      {"inven", item.inven}, {"equipped", item.equipped}, {"quickSlot", item.quickSlot}};
  if (item.autoUse) j["autoUse"] = true;
  if (item.locked) j["locked"] = true;
  if (item.elv != 0) j["elv"] = item.elv;
  if (!item.colors.empty()) j["colors"] = item.colors;
  if (item.price != 0) j["price"] = item.price;
  if (item.slot != 0) j["slot"] = item.slot;
  if (item.placed != 0) j["placed"] = item.placed;
  return j;
}

// The defaults are what a character without stored items starts from, before the start items are
// made.
struct Parsed {
  std::int64_t next = 1;
  std::vector<DevFieldInventory::Item> items;
  std::map<int, std::int64_t> cooling;
  nlohmann::json keyValues = nlohmann::json::array();
  int bagSize = 0;  // bought, 0 when none
  int storageSize = 0;
};

// Throws at the first thing wrong, so a caller gets either a whole Parsed or none.
Parsed Parse(const nlohmann::json& part) {
  Parsed p;
  for (const auto& [name, value] : part.items()) {
    Need(name == "next" || name == "items" || name == "cooling" || name == "keyValues" || name == "bagSize" ||
             name == "storageSize",
         "unknown member \"" + name + "\"");
  }
  // An empty part is a new character. One with other members but no items, such as {"next": 5}, is
  // refused, because it would otherwise pass for new and be given the start items.
  if (!part.contains("items")) {
    Need(part.size() == 0, "no \"items\"");
    return p;
  }
  Need(part.contains("next") && part.at("next").is_number_integer(), "\"next\" is not a whole number");
  p.next = part.at("next").get<std::int64_t>();
  Need(part.at("items").is_array(), "\"items\" is not a list");
  Need(part.at("items").size() <= DevFieldInventory::kMaxItems, "more items than a character may hold");
  std::set<std::int64_t> ids;
  for (const nlohmann::json& j : part.at("items")) {
    p.items.push_back(ItemFromJson(j));
    Need(ids.insert(p.items.back().id).second, "item " + std::to_string(p.items.back().id) + " is listed twice");
    // New records take their id from "next", so a stored id at or above it could be given out
    // twice. With "next" at 7, ids up to 6 pass.
    Need(p.items.back().id < p.next, "item " + std::to_string(p.items.back().id) + " is not below \"next\"");
  }
  if (part.contains("cooling")) {
    Need(part.at("cooling").is_object(), "\"cooling\" is not an object");
    for (const auto& [key, until] : part.at("cooling").items()) {
      // At most nine digits, so the largest key is 999999999, which fits an int and cannot make
      // std::stoi throw.
      const bool numeric = !key.empty() && key.size() < 10 && key.find_first_not_of("0123456789") == std::string::npos;
      Need(numeric && until.is_number_integer(), "a bad cool time of \"" + key + "\"");
      p.cooling[std::stoi(key)] = until.get<std::int64_t>();
    }
  }
  if (part.contains("keyValues")) {
    Need(part.at("keyValues").is_array() && part.at("keyValues").size() <= DevFieldInventory::kMaxKeyValues,
         "\"keyValues\" is not a list of at most " + std::to_string(DevFieldInventory::kMaxKeyValues) + " pairs");
    for (const nlohmann::json& pair : part.at("keyValues")) Need(pair.is_object(), "a key-value pair is not an object");
    p.keyValues = part.at("keyValues");
  }
  // A missing size leaves 0, which means none was bought; a stored 0 is refused, so the two cannot
  // be mixed up.
  const auto boughtSize = [&part](const char* name, int& out) {
    if (!part.contains(name)) return;
    const nlohmann::json& size = part.at(name);
    Need(size.is_number_integer() && size.get<std::int64_t>() >= 1 && size.get<std::int64_t>() <= 1000,
         "\"" + std::string(name) + "\" is not a whole number from 1 to 1000");
    out = size.get<int>();
  };
  boughtSize("bagSize", p.bagSize);
  boughtSize("storageSize", p.storageSize);
  return p;
}

}  // namespace

// The parsed result is thrown away. Errors of the JSON library are caught as well, and why may be
// null.
bool DevFieldInventory::CheckState(const nlohmann::json& part, std::string* why) {
  try {
    Parse(part);
    return true;
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return false;
  }
}

// Throws on a part that CheckState would refuse. Only the catalogue's address is kept, so it must
// outlive this object. A part counts as new when "items" is missing; an empty list is a character
// who has nothing and gets nothing.
DevFieldInventory::DevFieldInventory(const DevItemCatalog& catalog, const nlohmann::json& part) : catalog_(&catalog) {
  Parsed p = Parse(part);
  const bool fresh = !part.contains("items");
  next_ = p.next;
  items_ = std::move(p.items);
  cooling_ = std::move(p.cooling);
  keyValues_ = std::move(p.keyValues);
  bagSize_ = p.bagSize;
  storageSize_ = p.storageSize;
  if (!fresh) return;
  Changes ignored;
  for (const DevItemCatalog::Start& s : catalog.start) {
    // The start items bypass Add: each entry becomes one record with its full count, without
    // stacking or a check for room. The reference is used up before the next NewItem can move the
    // vector.
    Item& item = NewItem(s.key, s.count, s.inven, ignored);
    item.quickSlot = s.quickSlot;
    item.equipped = s.equipped;
  }
}

// Replaces the whole part. "items" is written even when empty, so the next load does not hand out
// the start items again. Sizes of 0 are left out because Parse refuses them.
void DevFieldInventory::Keep(nlohmann::json& part) const {
  nlohmann::json items = nlohmann::json::array();
  for (const Item& item : items_) items.push_back(ItemToJson(item));
  nlohmann::json cooling = nlohmann::json::object();
  for (const auto& [key, until] : cooling_) cooling[std::to_string(key)] = until;
  part = {{"next", next_}, {"items", std::move(items)}, {"cooling", std::move(cooling)}, {"keyValues", keyValues_}};
  if (bagSize_ > 0) part["bagSize"] = bagSize_;
  if (storageSize_ > 0) part["storageSize"] = storageSize_;
}

// The pointer holds until a record is added or erased; look the id up again after such a change.
DevFieldInventory::Item* DevFieldInventory::Find(std::int64_t id) {
  auto it = std::find_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
  return it == items_.end() ? nullptr : &*it;
}

const DevFieldInventory::Item* DevFieldInventory::Find(std::int64_t id) const {
  // Casting const away is harmless here, since the other Find changes nothing.
  return const_cast<DevFieldInventory*>(this)->Find(id);
}

void DevFieldInventory::MarkWorn(const std::vector<std::int64_t>& ids) {
  for (const std::int64_t id : ids) {
    // A copy standing on the land cannot be worn too: count 1 with placed 1 gives worn 0, so Free
    // is 0 and not -1. Count 2 with placed 1 gives worn 1, and Free is 0 again. Unknown ids are
    // passed over.
    if (Item* item = Find(id)) item->worn = item->count > item->placed ? 1 : 0;
  }
}

std::vector<const DevFieldInventory::Item*> DevFieldInventory::In(int inven) const {
  std::vector<const Item*> out;
  for (const Item& item : items_) {
    if (item.inven == inven) out.push_back(&item);
  }
  return out;
}

// The size is stored as given. Parse takes 1 to 1000, so a larger one would make a part that no
// longer loads.
void DevFieldInventory::SetBoughtSize(int inven, int size) {
  if (inven == DevItemCatalog::kCharInven) bagSize_ = size;
  if (inven == DevItemCatalog::kDepository) storageSize_ = size;
}

// Counts records, not copies: a stack of 50 takes one slot. Records on a quick slot still count.
int DevFieldInventory::Used(int inven) const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                        [inven](const Item& i) { return i.inven == inven && !i.equipped; }));
}

int DevFieldInventory::Size(int inven) const {
  // The larger of the two wins: a catalogue size of 30 with 40 bought gives 40, and a catalogue
  // later raised to 50 gives 50.
  if (inven == DevItemCatalog::kCharInven) return std::max(catalog_->bagSize, bagSize_);
  if (inven == DevItemCatalog::kDepository) return std::max(catalog_->storageSize, storageSize_);
  if (inven == DevItemCatalog::kPrivateShop) return kShopSlots;
  return kUserInvenSize;
}

// Counts copies, including those worn, placed or on a quick slot, so it can be more than what is
// free to leave.
std::int64_t DevFieldInventory::Total(int key, int inven) const {
  std::int64_t total = 0;
  for (const Item& item : items_) total += item.inven == inven && item.key == key ? item.count : 0;
  return total;
}

// Folds several changes of one record into the net one. Added then deleted leaves no entry,
// deleted then added becomes updated, and an added record stays added however often it is updated.
// So a record placed elsewhere and back ends as updated in its first inventory and is absent from
// the second.
void DevFieldInventory::Mark(Changes& changes, int inven, std::int64_t id, int key, Change change) {
  auto& of = changes[inven];
  auto it = of.find(id);
  if (it == of.end()) {
    of.emplace(id, Changed{change, key});
  } else if (it->second.change == Change::kAdded && change == Change::kDeleted) {
    of.erase(it);
  } else if (it->second.change == Change::kDeleted && change == Change::kAdded) {
    it->second.change = Change::kUpdated;
  } else if (it->second.change != Change::kAdded) {
    it->second.change = change;
  }
}

void DevFieldInventory::Touch(const Item& item, Changes& changes) {
  Mark(changes, item.inven, item.id, item.key, Change::kUpdated);
}

// Checks neither stack size nor room; that is up to the caller. next_ only grows, so the id of an
// erased record is not used again. The reference holds until the next record is added or erased.
DevFieldInventory::Item& DevFieldInventory::NewItem(int key, std::int64_t count, int inven, Changes& changes) {
  Item item;
  item.id = next_++;
  item.key = key;
  item.count = count;
  item.inven = inven;
  items_.push_back(item);
  Mark(changes, inven, item.id, key, Change::kAdded);
  return items_.back();
}

bool DevFieldInventory::Add(int key, std::int64_t count, int inven, Changes& changes) {
  const DevItemCatalog::Kind* kind = catalog_->Find(key);
  if (!kind || count < 1) return false;
  // First tops up stacks, then makes new records. With a stack limit of 10 and records of 8 and
  // 10, adding 15 puts 2 on the first, leaves 13 and makes records of 10 and 3. Worn records are
  // passed over, and so are full ones, which keeps the difference to the limit above 0.
  for (Item& item : items_) {
    if (count == 0) break;
    if (item.inven != inven || item.key != key || item.equipped || item.count >= kind->stackMax) continue;
    const std::int64_t onto = std::min(count, kind->stackMax - item.count);
    item.count += onto;
    count -= onto;
    Touch(item, changes);
  }
  while (count > 0) {
    // Checked again for each new record, since the one before took a slot. The second limit spans
    // all inventories and matches the one Parse enforces on load.
    if (Used(inven) >= Size(inven) || static_cast<int>(items_.size()) >= kMaxItems) return false;
    const std::int64_t stack = std::min(count, kind->stackMax);
    NewItem(key, stack, inven, changes);
    count -= stack;
  }
  return true;
}

void DevFieldInventory::Take(std::int64_t id, std::int64_t count, Changes& changes) {
  Item* item = Find(id);
  if (!item) return;
  // Cut to what is there: taking 8 from a record of 5 removes it, and the caller is not told of
  // the missing 3.
  item->count -= std::min(count, item->count);
  if (item->count > 0) {
    Touch(*item, changes);
    return;
  }
  // Marked before the erase, which shifts the following records down and leaves item pointing at
  // another one or past the end.
  Mark(changes, item->inven, item->id, item->key, Change::kDeleted);
  items_.erase(items_.begin() + (item - items_.data()));
}

bool DevFieldInventory::Move(std::int64_t id, std::int64_t count, int inven, Changes& changes) {
  Item* item = Find(id);
  if (!item || count < 1 || count > item->count) return false;
  // Copied first because Take may erase the record. Only the key reaches Add, so enchant level,
  // colours and price do not come along; Place is the one that carries them.
  const int key = item->key;
  Take(id, count, changes);
  return Add(key, count, inven, changes);
}

DevFieldInventory::Item* DevFieldInventory::Place(std::int64_t id, std::int64_t count, int inven, Changes& changes) {
  Item* item = Find(id);
  if (!item || count < 1 || count > item->count) return nullptr;
  if (count == item->count) {
    // The record keeps its id and all its other fields. Changes are kept per inventory, so one
    // move is told as a deletion in the old one and an addition in the new.
    Mark(changes, item->inven, item->id, item->key, Change::kDeleted);
    item->inven = inven;
    Mark(changes, inven, item->id, item->key, Change::kAdded);
    return item;
  }
  item->count -= count;
  Touch(*item, changes);
  // A copy, because NewItem may reallocate the vector and leave item dangling. Enchant level,
  // colours and price go with the split-off part; its other fields, such as the quick slot and the
  // lock, start at their defaults.
  const Item source = *item;
  Item& placed = NewItem(source.key, count, inven, changes);
  placed.elv = source.elv;
  placed.colors = source.colors;
  placed.price = source.price;
  return &placed;
}

// An end that has already passed is still returned, so the caller compares it with the present
// time.
std::int64_t DevFieldInventory::CoolingUntil(int key) const {
  auto it = cooling_.find(key);
  return it == cooling_.end() ? 0 : it->second;
}

// A later call for the same key replaces the earlier end, even with a sooner one.
void DevFieldInventory::StartCooling(int key, std::int64_t untilMs) { cooling_[key] = untilMs; }

}  // namespace devfield
