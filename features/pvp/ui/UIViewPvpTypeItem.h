#pragma once

#include <string>
#include <vector>

#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PVP {

// One PvP type entry: its labels (the plain and the selected look) all show
// the name of the type.
class UIViewPvpTypeItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIViewPvpTypeItem";

  // The entry's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  // Every label shows the text of the row's name key; no row clears them.
  void Set(const GamePvpTypeData::ConstPtr& type);
  std::string Text() const;

  std::vector<engine::Ref<engine::RichTextLabel>> _labels;
};

}  // namespace UI::PVP
