/*
 * Fills the label from the key on enabling and remembers the result. If the lookup gave an empty
 * string, nothing counts as done and the next enable tries again.
 */
#include "ui/framework/StringKeySetter.h"

#include "engine/core/SceneObject.h"

#include "ui/framework/ExtensionRichTextLabel.h"

void StringKeySetter::OnEnable() {
  if (!_label) _label = sceneObject()->GetComponent<engine::RichTextLabel>();
  engine::RichTextLabel* label = _label.Get();
  if (!label || !_stringValue.empty()) return;
  _stringValue = ExtensionRichTextLabel::Localised(_stringKey);
  label->SetText(_stringValue);
}
