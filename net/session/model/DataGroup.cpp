/*
 * Runs a group's steps as a chain: each node's end callback calls Execute again, until the index
 * reaches the list's size.
 */
#include "net/session/model/DataGroup.h"

#include "net/session/model/Shortcut.h"

namespace Core::Shortcut {

void DataGroup::Execute() {
  if (_executeNodeIndex < static_cast<int>(Shortcuts.size())) {
    const std::string& step = Shortcuts[static_cast<std::size_t>(_executeNodeIndex)].Key;
    // Advanced before the node runs, so a node that ends at once already finds the next step.
    ++_executeNodeIndex;
    Shortcut::ExecuteNodeByData(step, [this](INode&) { Execute(); });
    return;
  }
  // Taken out of the member before the call, so it fires once and may itself set a new callback.
  if (auto onGroupEnd = std::move(_onGroupEnd)) {
    _onGroupEnd = nullptr;
    onGroupEnd(Key);
  }
}

}  // namespace Core::Shortcut
