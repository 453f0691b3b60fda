#pragma once

#include <memory>
#include <vector>

#include "features/tutorials/data/DataAction.h"

namespace Data::Tutorial {

// One tutorial: its key, its type (forced 0, guide 1, simple guide 2), the
// type's option and its actions. The position of an action in the list is
// the step index of the play items.
class DataActionGroup {
 public:
  int Key = 0;
  int Type = 0;
  // For a guide, 0 makes it mark its quest as helped.
  int TypeOption = 0;

  const std::vector<std::shared_ptr<DataAction>>& Actions() const { return _actions; }
  void AddAction(std::shared_ptr<DataAction> action) { _actions.push_back(std::move(action)); }
  // The actions whose step is `step`, in list order.
  std::vector<std::shared_ptr<DataAction>> GetByStep(int step) const;

 private:
  std::vector<std::shared_ptr<DataAction>> _actions;
};

}  // namespace Data::Tutorial
