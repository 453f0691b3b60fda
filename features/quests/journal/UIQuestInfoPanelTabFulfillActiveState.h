#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class QuestSubTab;
}

// One look of a repeat-quest grade cell (selected or not): the grade's
// name, and the in-progress text and decoration of an active grade.
class UIQuestInfoPanelTabFulfillActiveState : public engine::Behaviour {
 public:
  // A new look's parts under `parent`.
  static UIQuestInfoPanelTabFulfillActiveState* Build(const std::string& name, engine::Transform* parent);

  void Set(const KVNF::QuestSubTab& subtab);

  engine::Ref<engine::Text> _TextGrade;
  engine::Ref<engine::Text> _TextProgress;
  engine::Ref<engine::Image> _ImageDoingDeco;
};
