#pragma once

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A clickable control: a left click or a submit on an active, interactable
// button raises onClick. Code can raise it directly (onClick.Invoke()).
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  // Raises onClick when active and interactable.
  void Press();
};

}  // namespace engine
