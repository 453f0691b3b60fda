#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
}

// A row of the level-up comparison: the current and the next text.
class UISkillLevelUpInfoSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _curText;
  engine::Ref<engine::RichTextLabel> _nextText;

  void SetData(const std::string& curText, const std::string& nextText);
};
