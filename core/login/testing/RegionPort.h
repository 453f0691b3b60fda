#pragma once

#include <string>
#include <vector>

#include "services/testing/RecordingConnector.h"

namespace logintest {

// A connector whose region list a test sets.
class RegionPort : public RecordingConnector {
 public:
  std::vector<std::string> RegionName() override;
  std::vector<std::string> regions{"GB"};
};

}  // namespace logintest
