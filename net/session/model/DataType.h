#pragma once

#include <string>
#include <vector>

#include "net/session/model/ParameterType.h"

namespace Core::Shortcut {

// Describes a node kind's parameters for the node editing tool; neither
// file stores it and nothing reads it at run time.
struct DataType {
  std::string Name;
  std::vector<Core::Shortcut::ParameterType> ParameterType;
};

}  // namespace Core::Shortcut
