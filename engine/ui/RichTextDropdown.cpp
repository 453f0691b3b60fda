/*
 * Builds the label of a dropdown item as a child object stretched over the item, with a
 * RichTextLabel on it.
 */
#include "engine/ui/RichTextDropdown.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace engine {

TextBase* RichTextDropdown::CreateItemLabel(SceneObject& item) {
  SceneObject* o = SceneObject::CreateWith<RectTransform>("Item Label", item.transform());
  RectTransform::Of(o)->SetStretch();
  return o->AddComponent<RichTextLabel>();
}

}  // namespace engine
