/*
 * Sets the label's text by its string key; without a label it does nothing.
 */
#include "ui/framework/RichTextLabelStringID.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/ExtensionRichTextLabel.h"

void RichTextLabelStringID::Start() {
  if (auto* label = sceneObject()->GetComponent<engine::RichTextLabel>()) ExtensionRichTextLabel::SetTextByKey(label, _stringId);
}
