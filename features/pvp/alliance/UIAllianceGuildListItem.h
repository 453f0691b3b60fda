#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One guild of an alliance's guild list: its place and name.
class UIAllianceGuildListItem : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "UIAllianceGuildListItem";

  // The entry's object, named after the template, under `parent`.
  static engine::SceneObject* Build(engine::Transform* parent);

  // "{0}. {1}": the place (index + 1) and the name, shown as typed.
  void SetGuildName(int index, const std::string& name);

  engine::Ref<engine::RichTextLabel> guildNameText;
};
