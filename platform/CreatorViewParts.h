#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextInputField.h"
#include "engine/ui/RichTextLabel.h"

// The object-tree pieces that the creator support views build from: a
// named UI child, a named label and a named input field (with its text and
// placeholder labels) under a parent.
class CreatorViewParts {
 public:
  static engine::SceneObject* Child(const char* name, engine::Transform* parent) {
    return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  }
  static engine::RichTextLabel* Label(const char* name, engine::Transform* parent) {
    return Child(name, parent)->AddComponent<engine::RichTextLabel>();
  }
  static engine::RichTextInputField* Input(const char* name, engine::Transform* parent) {
    engine::SceneObject* input = Child(name, parent);
    auto* field = input->AddComponent<engine::RichTextInputField>();
    field->SetTextComponent(Label("Text", input->transform()));
    field->SetPlaceholder(Label("Placeholder", input->transform()));
    return field;
  }
};
