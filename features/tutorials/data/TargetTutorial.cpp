/*
 * Rebuilds the tutorial catalogue from whichever source is handed to OnUpdate. Both overloads
 * clear the old groups first, so server and test tutorials do not mix. Groups are shared pointers,
 * so a holder of an old group keeps it after the rebuild.
 */
#include "features/tutorials/data/TargetTutorial.h"

#include <algorithm>

namespace Data::Tutorial {

std::shared_ptr<DataActionGroup> TargetTutorial::MakeGroup(const KVNF::TutorialDisplay& record) {
  auto group = std::make_shared<DataActionGroup>();
  group->Key = record.key();
  group->Type = record.type();
  group->TypeOption = record.typeoption01();
  // Actions keep the record's order, which fixes their step index; they are not sorted by step.
  for (const KVNF::TutorialDisplay_Data& data : record.datas()) {
    auto action = std::make_shared<DataAction>();
    action->Set(data);
    group->AddAction(std::move(action));
  }
  return group;
}

void TargetTutorial::OnUpdate(SourceTutorialSet& source) {
  _actionGroups.clear();
  for (const KVNF::TutorialDisplay& record : source.Tutorials()) _actionGroups.push_back(MakeGroup(record));
  // Only the first record's quest id is used, and the check keeps front() off an empty list. The
  // test overload leaves QuestId alone.
  if (!source.Tutorials().empty()) QuestId = source.Tutorials().front().quest_id();
}

void TargetTutorial::OnUpdate(SourceTestTutorialSet& source) {
  _actionGroups.clear();
  for (const GameTutorialData::List& rows : source.lstTutorialData()) {
    // Key and type come from the first row, so a list without one makes no group.
    if (rows.empty() || !rows.front()) continue;
    auto group = std::make_shared<DataActionGroup>();
    group->Key = rows.front()->key;
    group->Type = rows.front()->type;
    group->TypeOption = 0;
    std::vector<std::shared_ptr<DataAction>> actions;
    for (const GameTutorialData::Ptr& row : rows) {
      if (!row) continue;
      auto action = std::make_shared<DataAction>();
      action->Set(*row);
      actions.push_back(std::move(action));
    }
    // Test rows may come in any order, so they are sorted before they get their positions in the
    // group.
    std::sort(actions.begin(), actions.end(), [](const auto& a, const auto& b) { return a->Step < b->Step; });
    for (auto& action : actions) group->AddAction(std::move(action));
    _actionGroups.push_back(std::move(group));
  }
}

}  // namespace Data::Tutorial
