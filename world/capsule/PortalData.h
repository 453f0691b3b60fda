#pragma once

#include <string>

#include "engine/math/Vector3.h"

// One portal record of a capsule in the capsule table.
struct PortalData {
  engine::Vector3 localPos;
  std::string from_cuid;
  int from_idx = 0;
  std::string dest_cuid;
  int dest_idx = 0;
  int portalType = 0;
  std::string portalTemplate;
  int portalForm = 0;
  bool bBossRoomDir = false;

  bool IS_VALID() const { return !from_cuid.empty(); }
  bool CHECK_VALID() const { return !from_cuid.empty(); }
};
