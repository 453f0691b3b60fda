#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/session/model/DataNode.h"

namespace Core::Shortcut {

// A group of the groups file: steps run one after the other, each node's
// end starting the next; after the last, the group's end callback gets the
// group's key. The step index is never rewound, so running a finished group
// again only reports its end.
class DataGroup {
 public:
  std::string Key;
  // Only each entry's Key is used: the node definition to run.
  std::vector<DataNode> Shortcuts;

  void SetOnGroupEnd(std::function<void(const std::string&)> on_group_end) { _onGroupEnd = std::move(on_group_end); }
  void Execute();
  int ExecuteNodeIndex() const { return _executeNodeIndex; }

 private:
  int _executeNodeIndex = 0;
  std::function<void(const std::string&)> _onGroupEnd;
};

}  // namespace Core::Shortcut
