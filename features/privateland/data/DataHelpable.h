#pragma once

#include <cstdint>
#include <string>

namespace KVNF {
class PrivateStage_Default_Info_Help;
}

namespace Data::PrivateLand {

// One help count of the land: a point type and its count.
struct DataHelpable {
  std::string Type;
  std::int32_t Value = 0;

  static DataHelpable From(const KVNF::PrivateStage_Default_Info_Help& help);
};

}  // namespace Data::PrivateLand
