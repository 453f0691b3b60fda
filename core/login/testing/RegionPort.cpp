/*
 * Answers region queries with a copy of the test's list.
 */
#include "core/login/testing/RegionPort.h"

namespace logintest {

std::vector<std::string> RegionPort::RegionName() { return regions; }

}  // namespace logintest
