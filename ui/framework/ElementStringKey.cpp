/*
 * On start, passes _key to the rich text label on the same object, or does nothing without one.
 */
#include "ui/framework/ElementStringKey.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/ExtensionRichTextLabel.h"

namespace UI::Common::Element {

void ElementStringKey::Start() {
  if (auto* label = sceneObject()->GetComponent<engine::RichTextLabel>()) ExtensionRichTextLabel::SetTextByKey(label, _key);
}

}  // namespace UI::Common::Element
