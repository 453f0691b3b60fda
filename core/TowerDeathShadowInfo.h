#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace KVNF {
class TTower_DeathShadowInfo;
}
namespace KVNFCopyClass {
class InvenItem;
}

// One death shadow of the player in the tower, as the client keeps it.
class TowerDeathShadowInfo {
 public:
  int samsaraidx = 0;
  std::string suid;
  std::string cuid;
  int floor = 0;
  engine::Vector3 position{};
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> lstDropItems;

  void SetData(const KVNF::TTower_DeathShadowInfo& deathShadowInfo);
};
