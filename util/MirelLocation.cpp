/*
 * Fills both forms of a position from one: Get settles the capsule id and calls SetCoord, which
 * stores the input as given and has WorldFace convert the other.
 */
#include "util/MirelLocation.h"

#include <string>

#include "services/WorldFace.h"

MirelLocation MirelLocation::Get(const engine::Vector3& coord, CoordType type, std::string_view capsule_id) {
  MirelLocation location;
  std::string id(capsule_id);
  if (id.empty()) id = WorldFace::Get().CurrentLoadCapsuleGUID();
  location.SetCoord(coord, type, std::string_view(id));
  return location;
}

void MirelLocation::SetCoord(const engine::Vector3& coord, CoordType type, std::optional<std::string_view> capsule_id) {
  // A missing id returns before any write; an empty one goes on and is replaced below.
  if (!capsule_id) return;
  WorldFace& world = WorldFace::Get();
  std::string id(*capsule_id);
  if (id.empty()) id = world.CurrentLoadCapsuleGUID();
  if (!world.HasCapsuleManager()) {
    serverCoord = coord;
    clientCoord = coord;
    return;
  }
  if (type == CoordType::Server) {
    serverCoord = coord;
    clientCoord = world.ServerToClientCoord(coord, id);
  } else {
    clientCoord = coord;
    serverCoord = world.ClientToServerCoord(coord, id);
  }
}
