/*
 * Collects the actions of one step by scanning the whole list, as equal steps need not be
 * neighbours; no match gives an empty list.
 */
#include "features/tutorials/data/DataActionGroup.h"

namespace Data::Tutorial {

std::vector<std::shared_ptr<DataAction>> DataActionGroup::GetByStep(int step) const {
  std::vector<std::shared_ptr<DataAction>> found;
  for (const auto& action : _actions) {
    if (action->Step == step) found.push_back(action);
  }
  return found;
}

}  // namespace Data::Tutorial
