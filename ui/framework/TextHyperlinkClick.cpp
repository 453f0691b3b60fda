/*
 * Finds which link of the text element on the same object lies under a click and reports its name.
 * The screen point is converted to the text's local space and tested against the rectangles the
 * text recorded while building its mesh.
 */
#include "ui/framework/TextHyperlinkClick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/framework/TextElement.h"

namespace Core::UI::View::Element {

// Looks the element up on first use, and again whenever the kept reference is empty.
TextElement* TextHyperlinkClick::Text() const {
  if (!_text) _text = sceneObject()->GetComponent<TextElement>();
  return _text.Get();
}

bool TextHyperlinkClick::IsRaycastLocationValid(engine::Vector2, const engine::Camera*) const {
  TextElement* text = Text();
  return text && !text->Hyperlinks().empty();
}

const HyperlinkData* TextHyperlinkClick::LinkAt(engine::Vector2 screenPoint, const engine::Camera* camera) const {
  TextElement* text = Text();
  if (!text) return nullptr;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(engine::RectTransform::Of(text), screenPoint,
                                                                         camera, local))
    return nullptr;
  // Left and bottom edges count as inside, right and top edges don't, so neighbours sharing an
  // edge never both match. The first link hit wins.
  for (const HyperlinkData& link : text->Hyperlinks())
    for (const engine::Rect& r : link.Colliders)
      if (local.x >= r.x && local.y >= r.y && local.x < r.x + r.width && local.y < r.y + r.height) return &link;
  return nullptr;
}

void TextHyperlinkClick::OnPointerClick(engine::PointerEventData& eventData) {
  TextElement* text = Text();
  if (!text || text->Hyperlinks().empty()) return;
  if (const HyperlinkData* link = LinkAt(eventData.position, eventData.pressEventCamera()))
    if (text->OnCkickHyperlink) text->OnCkickHyperlink(link->Name);
}

}  // namespace Core::UI::View::Element
