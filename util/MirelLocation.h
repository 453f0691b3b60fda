#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector3.h"

// One world position in two forms: server coordinates relative to a map
// capsule, and client world coordinates, converted through the capsule
// manager (WorldFace).
struct MirelLocation {
  enum class CoordType { Server = 0, Client = 1 };

  engine::Vector3 serverCoord;
  engine::Vector3 clientCoord;

  static MirelLocation zero() { return MirelLocation{}; }
  void SetZero() { *this = MirelLocation{}; }

  // An empty capsule id means the capsule being played.
  static MirelLocation Get(const engine::Vector3& coord, CoordType input_coord_type, std::string_view capsule_id);
  // A missing capsule id (nullopt) leaves the location as it is. Without a
  // capsule manager both coordinates become coord.
  void SetCoord(const engine::Vector3& coord, CoordType input_coord_type, std::optional<std::string_view> capsule_id);
  // The same for a protocol position record (x(), y(), z()); a missing
  // record is the zero vector.
  template <class PositionRecord>
  void SetCoord(const PositionRecord* coord, CoordType input_coord_type, std::optional<std::string_view> capsule_id) {
    engine::Vector3 v = coord ? engine::Vector3(coord->x(), coord->y(), coord->z()) : engine::Vector3();
    SetCoord(v, input_coord_type, capsule_id);
  }
};
