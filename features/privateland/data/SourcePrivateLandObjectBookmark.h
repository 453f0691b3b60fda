#pragma once

#include <vector>

#include "net/connector/records/shared_commands.pb.h"
#include "net/session/model/BaseSource.h"

namespace KVNF {
class sc_pc_option_change_res;
}

namespace Data::PrivateLand {

// The player's bookmarked structure keys from an option answer of the
// bookmark type; any other answer leaves the source unmarked.
class SourcePrivateLandObjectBookmark : public Core::DataObserver::BaseSource<SourcePrivateLandObjectBookmark> {
 public:
  static constexpr int kOptionTypeBookmark = 5;

  SourcePrivateLandObjectBookmark& Set(const KVNF::sc_pc_option_change_res& packet);

  std::vector<KVNF::Param> Params;

 protected:
  void OnReset() override { Params.clear(); }
};

}  // namespace Data::PrivateLand
