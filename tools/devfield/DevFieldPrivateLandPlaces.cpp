#include "tools/devfield/DevFieldPrivateLandPlaces.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace devfield {

namespace {
namespace land_places {

using Json = nlohmann::json;
using Int = std::int64_t;

constexpr int kLandObject = 1;
constexpr int kOnLand = -1;

// A corner in land tiles, a base height and quarter turns (0 to 3).
struct Frame {
  Int x = 0, z = 0, y = 0;
  int quarter = 0;
};

// [x0, x1) x [z0, z1) x [y0, y1) in land tiles.
struct Box {
  Int x0 = 0, z0 = 0, x1 = 0, z1 = 0, y0 = 0, y1 = 0;
};

int At(const Json& array, std::size_t i, int otherwise) {
  return array.is_array() && array.size() > i && array[i].is_number_integer() ? array[i].get<int>() : otherwise;
}

Json Triple(const Json& o, const char* name) {
  const Json v = o.value(name, Json::array({0, 0, 0}));
  return v.is_array() ? v : Json::array({0, 0, 0});
}

int Quarter(int rotate) { return ((rotate % 360) + 360) % 360 / 90; }

// (a, b) turned by quarter turns (x, z) -> (z, -x).
void Turn(int quarter, Int a, Int b, Int& x, Int& z) {
  switch (quarter) {
    case 1: x = b; z = -a; break;
    case 2: x = -a; z = -b; break;
    case 3: x = -b; z = a; break;
    default: x = a; z = b; break;
  }
}

// The frame at offset (a, y, b) of `on`, turned further by `quarter`.
Frame Placed(const Frame& on, Int a, Int y, Int b, int quarter) {
  Int x = 0, z = 0;
  Turn(on.quarter, a, b, x, z);
  return {on.x + x, on.z + z, on.y + y, (on.quarter + quarter) % 4};
}

// The rectangle of w x d tiles at offset (a, b) of a frame, at its height.
Box Area(const Frame& f, Int a, Int b, Int w, Int d) {
  Int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  Turn(f.quarter, a, b, x0, z0);
  Turn(f.quarter, a + w, b + d, x1, z1);
  return {f.x + std::min(x0, x1), f.z + std::min(z0, z1), f.x + std::max(x0, x1), f.z + std::max(z0, z1), f.y, f.y};
}

bool Inside(const Box& b, const Box& area) {
  return b.x0 >= area.x0 && b.z0 >= area.z0 && b.x1 <= area.x1 && b.z1 <= area.z1;
}

// Boxes that share a tile and a height overlap; touching ones do not. A
// flat object is one tile tall here.
bool Overlap(const Box& a, const Box& b) {
  const Int ay1 = std::max(a.y1, a.y0 + 1);
  const Int by1 = std::max(b.y1, b.y0 + 1);
  return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1 && a.y0 < by1 && b.y0 < ay1;
}

const Json& TopsOf(const Json& land, const Json& o) {
  static const Json kNone = Json::array();
  const Json& tops = land.contains("tops") ? land.at("tops") : kNone;
  const std::string key = std::to_string(o.value("key", 0));
  return tops.is_object() && tops.contains(key) && tops.at(key).is_array() ? tops.at(key) : kNone;
}

std::optional<int> HeightLimit(const Json& land, int key) {
  const Json limits = land.value("heightLimits", Json::object());
  const std::string k = std::to_string(key);
  if (!limits.is_object() || !limits.contains(k) || !limits.at(k).is_number_integer()) return std::nullopt;
  return limits.at(k).get<int>();
}

bool TileInBounds(const Json& o) {
  const Json tile = Triple(o, "tile");
  for (std::size_t i = 0; i < 3; ++i) {
    const int v = At(tile, i, 0);
    if (v < -DevFieldPrivateLandPlaces::kTileBound || v > DevFieldPrivateLandPlaces::kTileBound) return false;
  }
  return true;
}

// One object and, once resolved, where it stands.
struct Entry {
  const Json* object = nullptr;
  int parent = kOnLand;  // the entry it stands on
  bool resolved = false;
  bool checked = false;  // its place is known (a parent without tops leaves it unknown)
  Frame surface;
  Box surfaceArea;
  Int bottom = 0;  // the base of what it stands on
  std::optional<int> limit;
  Frame frame;
  Box box;
};

class Places {
 public:
  Places(const Json& land, const Json& objects, const std::set<int>& ids) : land_(land), ids_to_check_(ids) {
    for (const Json& o : objects) {
      ids_.emplace(o.value("id", 0), entries_.size());
      Entry e;
      e.object = &o;
      entries_.push_back(e);
    }
  }

  bool AreValid() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (ids_to_check_.contains(entries_[i].object->value("id", 0)) && !Resolve(i)) return false;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (!e.checked || !ids_to_check_.contains(e.object->value("id", 0))) continue;
      if ((e.limit && *e.limit < e.box.y1 - e.bottom) || !IsSupported(i)) return false;
      for (std::size_t j = 0; j < entries_.size(); ++j) {
        if (j == i || !Resolve(j) || !entries_[j].checked || AreRelated(i, j)) continue;
        if (Overlap(e.box, entries_[j].box)) return false;
      }
    }
    return true;
  }

 private:
  // Resolves the entry after the chain of parents it stands on; false for a
  // missing parent or panel, or parents that stand on each other.
  bool Resolve(std::size_t i) {
    std::vector<std::size_t> chain;
    for (std::optional<std::size_t> at = i; at && !entries_[*at].resolved;) {
      if (chain.size() > entries_.size()) return false;
      chain.push_back(*at);
      const int parent = entries_[*at].object->value("parent", 0);
      if (parent == 0 || parent == kLandObject) break;
      const auto found = ids_.find(parent);
      if (found == ids_.end()) return false;
      at = found->second;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (!Place(*it)) return false;
    }
    return true;
  }

  // Places an entry whose parent is resolved.
  bool Place(std::size_t i) {
    Entry& e = entries_[i];
    const Json& o = *e.object;
    e.resolved = true;
    const int parent = o.value("parent", 0);
    if (parent == 0 || parent == kLandObject) {
      const Json grid = land_.value("grid", Json::array());
      e.surfaceArea = {0, 0, At(grid, 0, 0), At(grid, 1, 0), 0, 0};
      e.limit = HeightLimit(land_, land_.value("skin", 0));
    } else {
      e.parent = static_cast<int>(ids_.at(parent));
      const Entry& under = entries_[static_cast<std::size_t>(e.parent)];
      const Json* top = TopOf(under, o.value("panel", 0));
      if (!under.checked || TopsOf(land_, *under.object).empty()) return true;
      if (top == nullptr) return false;
      const Json at = Triple(*top, "tile");
      const Json size = top->value("size", Json::array({0, 0}));
      e.surface = Placed(under.frame, At(at, 0, 0), At(at, 1, 0), At(at, 2, 0), 0);
      e.surfaceArea = Area(e.surface, 0, 0, At(size, 0, 0), At(size, 1, 0));
      e.bottom = under.frame.y;
      e.limit = HeightLimit(land_, under.object->value("key", 0));
    }
    const Json tile = Triple(o, "tile");
    const Json size = land_.value("sizes", Json::object()).value(std::to_string(o.value("key", 0)), Json::array());
    // The corner sits on the surface's tile; the object keeps its own turn.
    e.frame = Placed(e.surface, At(tile, 0, 0), At(tile, 1, 0), At(tile, 2, 0), 0);
    e.frame.quarter = Quarter(o.value("rotate", 0));
    e.box = Area(e.frame, 0, 0, At(size, 0, 1), At(size, 1, 1));
    e.box.y1 = e.box.y0 + At(size, 2, 0);
    e.checked = true;
    return true;
  }

  const Json* TopOf(const Entry& e, int panel) const {
    for (const Json& top : TopsOf(land_, *e.object)) {
      if (top.is_object() && top.value("id", 0) == panel) return &top;
    }
    return nullptr;
  }

  // Within its surface, or within a top of an object standing on the same
  // surface, at whatever height.
  bool IsSupported(std::size_t i) {
    const Entry& e = entries_[i];
    if (Inside(e.box, e.surfaceArea)) return true;
    for (std::size_t j = 0; j < entries_.size(); ++j) {
      const Entry& s = entries_[j];
      if (j == i || !Resolve(j) || !s.checked || !SameSurface(e, s)) continue;
      for (const Json& top : TopsOf(land_, *s.object)) {
        if (!top.is_object()) continue;
        const Json at = Triple(top, "tile");
        const Json size = top.value("size", Json::array({0, 0}));
        const Frame f = Placed(s.frame, At(at, 0, 0), At(at, 1, 0), At(at, 2, 0), 0);
        if (Inside(e.box, Area(f, 0, 0, At(size, 0, 0), At(size, 1, 0)))) return true;
      }
    }
    return false;
  }

  // The land's objects share its grid whatever panel they name.
  static bool SameSurface(const Entry& a, const Entry& b) {
    if (a.parent != b.parent) return false;
    return a.parent == kOnLand || a.object->value("panel", 0) == b.object->value("panel", 0);
  }

  // One stands in or on the other, directly or through others.
  bool AreRelated(std::size_t a, std::size_t b) const { return IsUnder(a, b) || IsUnder(b, a); }

  bool IsUnder(std::size_t under, std::size_t above) const {
    for (int at = entries_[above].parent; at != kOnLand; at = entries_[static_cast<std::size_t>(at)].parent) {
      if (static_cast<std::size_t>(at) == under) return true;
    }
    return false;
  }

  const Json& land_;
  const std::set<int>& ids_to_check_;
  std::vector<Entry> entries_;
  std::map<int, std::size_t> ids_;
};

}  // namespace land_places
}  // namespace

bool DevFieldPrivateLandPlaces::AreValid(const nlohmann::json& land, const nlohmann::json& objects,
                                         const std::set<int>& ids) {
  const nlohmann::json grid = land.value("grid", nlohmann::json::array());
  if (!grid.is_array() || grid.size() < 2) return true;
  for (const nlohmann::json& o : objects) {
    if (ids.contains(o.value("id", 0)) && !land_places::TileInBounds(o)) return false;
  }
  return land_places::Places(land, objects, ids).AreValid();
}

}  // namespace devfield
