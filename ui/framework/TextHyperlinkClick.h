#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace Core::UI::View::Element {

class TextElement;

// Reports a tap on a link of the TextElement on its object; takes pointer
// hits only while the text has links.
class TextHyperlinkClick : public engine::UIBehaviour,
                           public engine::IPointerClickHandler,
                           public engine::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  // The link under a screen point, or none.
  const struct HyperlinkData* LinkAt(engine::Vector2 screenPoint, const engine::Camera* camera) const;

 private:
  TextElement* Text() const;
  mutable engine::Ref<TextElement> _text;
};

}  // namespace Core::UI::View::Element
