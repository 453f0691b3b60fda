/*
 * Looks up a tutorial group by key; the shared pointer it returns keeps the group alive even after
 * the catalogue is rebuilt.
 */
#include "features/tutorials/data/Main.h"

namespace Data::Tutorial {

std::shared_ptr<DataActionGroup> Main::GetActionGroupByKey(int key) {
  const TargetTutorial* information = Information();
  if (!information) return nullptr;
  for (const auto& group : information->ActionGroups()) {
    if (group->Key == key) return group;
  }
  return nullptr;
}

}  // namespace Data::Tutorial
