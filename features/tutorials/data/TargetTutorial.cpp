#include "features/tutorials/data/TargetTutorial.h"

namespace Data::Tutorial {

std::shared_ptr<DataActionGroup> TargetTutorial::MakeGroup(const KVNF::TutorialDisplay& record) {
  auto group = std::make_shared<DataActionGroup>();
  group->Key = record.key();
  group->Type = record.type();
  group->TypeOption = record.typeoption01();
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
  if (!source.Tutorials().empty()) QuestId = source.Tutorials().front().quest_id();
}

}  // namespace Data::Tutorial
