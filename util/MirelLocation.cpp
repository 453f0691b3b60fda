#include "util/MirelLocation.h"

#include <string>

#include "util/MirelCapsuleService.h"

MirelLocation MirelLocation::Get(const engine::Vector3& coord, CoordType type, std::string_view capsule_id) {
  MirelLocation location;
  std::string id(capsule_id);
  if (id.empty())
    if (auto* service = MirelCapsuleService::Get()) id = service->CurrentLoadCapsuleGUID();
  location.SetCoord(coord, type, std::string_view(id));
  return location;
}

void MirelLocation::SetCoord(const engine::Vector3& coord, CoordType type, std::optional<std::string_view> capsule_id) {
  if (!capsule_id) return;
  MirelCapsuleService* service = MirelCapsuleService::Get();
  std::string id(*capsule_id);
  if (id.empty() && service) id = service->CurrentLoadCapsuleGUID();
  if (!service || !service->HasManager()) {
    serverCoord = coord;
    clientCoord = coord;
    return;
  }
  if (type == CoordType::Server) {
    serverCoord = coord;
    clientCoord = service->ServerToClientCoord(coord, id);
  } else {
    clientCoord = coord;
    serverCoord = service->ClientToServerCoord(coord, id);
  }
}
