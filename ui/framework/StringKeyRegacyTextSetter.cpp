/*
 * Finds the text if none was assigned and fills it from the key. A non-empty result marks the work
 * as done, so later enables leave the text alone.
 */
#include "ui/framework/StringKeyRegacyTextSetter.h"

#include "engine/core/SceneObject.h"

#include "ui/framework/ExtensionRichTextLabel.h"

void StringKeyRegacyTextSetter::OnEnable() {
  if (!_text) _text = sceneObject()->GetComponent<engine::Text>();
  engine::Text* text = _text.Get();
  if (!text || !_stringValue.empty()) return;
  _stringValue = ExtensionRichTextLabel::Localised(_stringKey);
  text->SetText(_stringValue);
}
