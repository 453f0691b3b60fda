#pragma once

#include <memory>
#include <string>

#include "net/session/model/IValue.h"

namespace Core::Shortcut {

// A node definition of the nodes file: its name, the registry key of the
// node kind to run and the parameter object handed to Execute (read by that
// kind's own parameter reader; none when the file gives none or the kind is
// unknown).
struct DataNode {
  std::string Key;
  std::string NodeTypeName;
  std::shared_ptr<IValue> Value;
};

}  // namespace Core::Shortcut
