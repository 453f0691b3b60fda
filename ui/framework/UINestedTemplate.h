#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/UITemplateBehaviourBase.h"

// Marks a nested template panel and its template address in a template.
class UINestedTemplate : public engine::Behaviour {
 public:
  engine::Ref<KVUI::UITemplateBehaviourBase> panel;
  std::string templatePath;
};
