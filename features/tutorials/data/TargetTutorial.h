#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/tutorials/data/DataActionGroup.h"
#include "features/tutorials/data/SourceTestTutorialSet.h"
#include "features/tutorials/data/SourceTutorialSet.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::Tutorial {

// The tutorial catalogue: one group per tutorial of the last push that
// carried any, in record order, and that push's quest id; or the
// developers' test tutorials, one group per step list, steps ascending.
class TargetTutorial : public Core::DataObserver::BaseTarget<TargetTutorial>,
                       public Core::DataObserver::ITarget<SourceTutorialSet, SourceTestTutorialSet> {
 public:
  void OnUpdate(SourceTutorialSet& source) override;
  void OnUpdate(SourceTestTutorialSet& source) override;

  const std::vector<std::shared_ptr<DataActionGroup>>& ActionGroups() const { return _actionGroups; }
  std::string QuestId;

  // One group built from a server record.
  static std::shared_ptr<DataActionGroup> MakeGroup(const KVNF::TutorialDisplay& record);

 private:
  std::vector<std::shared_ptr<DataActionGroup>> _actionGroups;
};

}  // namespace Data::Tutorial
