/*
 * Turns the \"items\" section of a scenario into a catalog and answers lookups on it. Parsing
 * stops at the first wrong entry with a std::runtime_error that names it, so a caller gets a whole
 * catalog or none. The kinds are read first, because boxes, parts, start items, drops and the
 * coins of the size steps must name a kind that exists. Afterwards lookups return pointers into
 * the catalog's own vectors, which hold only as long as those vectors are not changed.
 */
#include "tools/devfield/DevItemCatalog.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include "engine/io/Json.h"

namespace devfield {

namespace {

// The largest count a stack, a start item or a drop may hold.
constexpr std::int64_t kMaxCount = 1'000'000'000;

// An unknown member is an error, so a misspelt name cannot silently leave a default in force.
void OnlyKnown(const nlohmann::json& entry, const std::set<std::string>& known, const std::string& what) {
  if (!entry.is_object()) throw std::runtime_error(what + " is not an object");
  for (const auto& [name, value] : entry.items()) {
    if (!known.contains(name)) throw std::runtime_error(what + ": unknown member \"" + name + "\"");
  }
}

std::int64_t Number(const nlohmann::json& entry, const char* name, std::int64_t fallback, std::int64_t low,
                    std::int64_t high, const std::string& what) {
  const auto it = entry.find(name);
  if (it == entry.end()) {
    // A fallback below the lowest allowed value marks the member as required. Key passes 0 with a
    // low of 1, so a missing key throws, while a count passes 1 and 1, so a missing count is 1.
    if (fallback < low) throw std::runtime_error(what + ": no \"" + name + "\"");
    return fallback;
  }
  // A number written with a fraction is refused even if it is whole, such as 2.0.
  if (!it->is_number_integer()) throw std::runtime_error(what + ": \"" + name + "\" is not a whole number");
  const std::optional<std::int64_t> n = engine::Json::Integer(*it, low, high);
  if (!n) {
    throw std::runtime_error(what + ": \"" + name + "\" is out of range (" + std::to_string(low) + " to " +
                             std::to_string(high) + ")");
  }
  return *n;
}

int Key(const nlohmann::json& entry, const std::string& what) {
  // The upper bound is the largest 32-bit int, so the cast loses nothing.
  return static_cast<int>(Number(entry, "key", 0, 1, 0x7FFFFFFF, what));
}

std::vector<DevItemCatalog::Count> Counts(const nlohmann::json& entry, const char* name, const std::string& what) {
  std::vector<DevItemCatalog::Count> out;
  const auto it = entry.find(name);
  // Leaving the list out is fine and gives no items, but a list that is present must not be empty.
  if (it == entry.end()) return out;
  if (!it->is_array() || it->empty()) throw std::runtime_error(what + ": \"" + name + "\" is not a list of items");
  for (const nlohmann::json& c : *it) {
    const std::string where = what + " " + name;
    OnlyKnown(c, {"key", "count"}, where);
    out.push_back({Key(c, where), Number(c, "count", 1, 1, kMaxCount, where)});
  }
  return out;
}

const nlohmann::json& List(const nlohmann::json& items, const char* name) {
  // Static, because the function returns a reference and the empty list has to outlive the call.
  static const nlohmann::json kNone = nlohmann::json::array();
  const auto it = items.find(name);
  if (it == items.end()) return kNone;
  if (!it->is_array()) throw std::runtime_error(std::string("items: \"") + name + "\" is not a list");
  return *it;
}

DevItemCatalog::Kind ParseKind(const nlohmann::json& k, std::size_t i) {
  // Errors name the entry by its position until the key is read, and by the key from then on.
  std::string what = "item kind " + std::to_string(i);
  OnlyKnown(k, {"key", "filter", "stackMax", "equipSlot", "heal", "coolTimeMs", "box", "parts", "stats", "inven", "owner", "rarity"}, what);
  DevItemCatalog::Kind kind;
  kind.key = Key(k, what);
  what = "item kind " + std::to_string(kind.key);
  kind.filter = static_cast<int>(Number(k, "filter", 0, 0, 22, what));
  kind.stackMax = Number(k, "stackMax", 1, 1, kMaxCount, what);
  kind.equipSlot = static_cast<int>(Number(k, "equipSlot", DevItemCatalog::kNoSlot, DevItemCatalog::kNoSlot, 25, what));
  kind.heal = Number(k, "heal", 0, 0, kMaxCount, what);
  kind.coolTimeMs = static_cast<int>(Number(k, "coolTimeMs", 0, 0, 3'600'000, what));
  kind.box = Counts(k, "box", what);
  kind.parts = Counts(k, "parts", what);
  kind.stats = Counts(k, "stats", what);
  kind.owner = static_cast<int>(Number(k, "owner", 0, 0, std::numeric_limits<int>::max(), what));
  kind.rarity = static_cast<int>(Number(k, "rarity", 0, 0, std::numeric_limits<int>::max(), what));
  // Asked for first because the fallback 0 lies below the allowed range, so Number would throw for
  // a kind without the member. The range 7 to 12 still lets 9, 10 and 11 through, which the next
  // check refuses.
  if (k.contains("inven")) {
    kind.inven = static_cast<int>(Number(k, "inven", 0, DevItemCatalog::kRawMaterial, DevItemCatalog::kCostumeInven, what));
    if (kind.inven != DevItemCatalog::kRawMaterial && kind.inven != DevItemCatalog::kHousing &&
        kind.inven != DevItemCatalog::kCostumeInven) {
      throw std::runtime_error(what + ": \"inven\" is neither the raw materials' (7), the housing items' (8) nor the costumes' (12)");
    }
  }
  if (kind.Equipment() && (kind.stackMax != 1 || kind.Potion() || kind.Box())) {
    throw std::runtime_error(what + ": equipment is a single item that is neither a potion nor a box");
  }
  if (kind.Potion() && kind.Box()) throw std::runtime_error(what + ": a potion is no box");
  return kind;
}

}  // namespace

DevItemCatalog DevItemCatalog::Parse(const nlohmann::json& items) {
  OnlyKnown(items, {"bagSize", "storageSize", "kinds", "start", "drops", "bagSteps", "storageSteps"}, "items");
  DevItemCatalog c;
  // The catalog's own initial sizes serve as the fallbacks.
  c.bagSize = static_cast<int>(Number(items, "bagSize", c.bagSize, 1, 1000, "items"));
  c.storageSize = static_cast<int>(Number(items, "storageSize", c.storageSize, 1, 1000, "items"));
  const nlohmann::json& kinds = List(items, "kinds");
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Kind kind = ParseKind(kinds[i], i);
    if (c.Find(kind.key)) throw std::runtime_error("item kind " + std::to_string(kind.key) + " is listed twice");
    c.kinds.push_back(std::move(kind));
  }
  auto known = [&c](int key, const std::string& what) {
    if (!c.Find(key)) throw std::runtime_error(what + ": item " + std::to_string(key) + " is no kind of \"kinds\"");
    return c.Find(key);
  };
  // Runs after all kinds are read, so a box may hold a kind that is listed after it.
  for (const Kind& kind : c.kinds) {
    for (const auto* list : {&kind.box, &kind.parts}) {
      for (const Count& n : *list) known(n.key, "item kind " + std::to_string(kind.key));
    }
  }
  const nlohmann::json& start = List(items, "start");
  for (std::size_t i = 0; i < start.size(); ++i) {
    const std::string what = "start item " + std::to_string(i);
    OnlyKnown(start[i], {"key", "count", "inven", "quickSlot", "equipped"}, what);
    Start s;
    s.key = Key(start[i], what);
    const Kind* kind = known(s.key, what);
    // The kind's own stack size is the limit, so one start entry never holds more than a single
    // stack.
    s.count = Number(start[i], "count", 1, 1, kind->stackMax, what);
    s.inven = static_cast<int>(Number(start[i], "inven", kind->Home(), kUserInven, kDepository, what));
    s.quickSlot = static_cast<int>(Number(start[i], "quickSlot", kNoSlot, kNoSlot, 7, what));
    if (s.quickSlot != kNoSlot && (!kind->Potion() || s.inven != kCharInven)) {
      throw std::runtime_error(what + ": only a potion in the bag goes on a quick slot");
    }
    // Checked before the read below, since value() would throw the JSON library's own type error,
    // without the entry's name.
    if (start[i].contains("equipped") && !start[i].at("equipped").is_boolean()) {
      throw std::runtime_error(what + ": \"equipped\" is not true or false");
    }
    s.equipped = start[i].value("equipped", false);
    if (s.equipped && (!kind->Equipment() || s.inven != kCharInven || s.count != 1)) {
      throw std::runtime_error(what + ": only one piece of equipment in the bag is worn");
    }
    // Only earlier entries are compared, which is enough: of two pieces worn in the same slot, the
    // second one read is refused.
    const bool placeTaken = std::any_of(c.start.begin(), c.start.end(), [&](const Start& other) {
      const Kind* worn = other.equipped ? c.Find(other.key) : nullptr;
      return s.equipped && worn && worn->equipSlot == kind->equipSlot;
    });
    if (placeTaken) throw std::runtime_error(what + ": another start item is worn in its place");
    c.start.push_back(s);
  }
  const nlohmann::json& drops = List(items, "drops");
  for (std::size_t i = 0; i < drops.size(); ++i) {
    const std::string what = "drop " + std::to_string(i);
    OnlyKnown(drops[i], {"monster", "key", "count"}, what);
    Drop d;
    d.monster = Number(drops[i], "monster", 0, 1, INT64_MAX, what);
    d.key = Key(drops[i], what);
    d.count = Number(drops[i], "count", 1, 1, known(d.key, what)->stackMax, what);
    c.drops.push_back(d);
  }
  const auto parseSteps = [&](const char* member, const char* name, int start, std::vector<StorageStep>& out) {
    const nlohmann::json& steps = List(items, member);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const std::string what = std::string(name) + " step " + std::to_string(i);
      OnlyKnown(steps[i], {"slotCount", "coinType", "coinAmount"}, what);
      StorageStep step;
      // Each step must be larger than the one before, and the first larger than the starting size.
      // With a size of 20 and a step to 30, the next step must be at least 31.
      const int below = out.empty() ? start : out.back().slotCount;
      step.slotCount = static_cast<int>(Number(steps[i], "slotCount", 0, below + 1, 1000, what));
      step.coinType = static_cast<int>(Number(steps[i], "coinType", 0, 1, 0x7FFFFFFF, what));
      known(step.coinType, what);
      step.coinAmount = Number(steps[i], "coinAmount", 0, 0, kMaxCount, what);
      out.push_back(step);
    }
  };
  parseSteps("bagSteps", "bag", c.bagSize, c.bagSteps);
  parseSteps("storageSteps", "storage", c.storageSize, c.storageSteps);
  return c;
}

const DevItemCatalog::StorageStep* DevItemCatalog::NextStep(int inven, int size) const {
  const std::vector<StorageStep>* steps = inven == kCharInven ? &bagSteps : inven == kDepository ? &storageSteps : nullptr;
  if (!steps) return nullptr;
  // The steps rise, so the first one above the size is the next. With steps of 30 and 40, a size
  // of 30 gives 40, and a size of 40 gives null, as does any other inventory.
  for (const StorageStep& step : *steps) {
    if (step.slotCount > size) return &step;
  }
  return nullptr;
}

const DevItemCatalog::Kind* DevItemCatalog::Find(int key) const {
  for (const Kind& kind : kinds) {
    if (kind.key == key) return &kind;
  }
  return nullptr;
}

}  // namespace devfield
