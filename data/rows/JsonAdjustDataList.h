#pragma once

#include <vector>

#include "data/rows/JsonAutoRegistAdjust.h"
#include "data/rows/JsonManualRegistAdjust.h"

// The JSON form of the attribution event table.
struct JsonAdjustDataList {
  std::vector<JsonManualRegistAdjust> manualRegistAdjust;
  std::vector<JsonAutoRegistAdjust> autoRegistAdjust;
};
