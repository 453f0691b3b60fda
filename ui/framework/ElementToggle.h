#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Core::UI::View::Element {

// A two-state element: a primary click or a submit flips it while it is
// active and interactable. Its `on` and `off` objects show the state. With a
// maximum change count, only that many raised changes are accepted; the
// click event still fires after that.
class ElementToggle : public engine::UIBehaviour, public engine::IPointerClickHandler, public engine::ISubmitHandler {
 public:
  engine::Event<bool> OnToggleChange;
  engine::Event<bool> OnToggleClick;
  bool Interactable = true;
  engine::Ref<engine::SceneObject> on;
  engine::Ref<engine::SceneObject> off;
  int maxChangeCount = 0;
  int changeCount = 0;

  bool IsToggle() const { return _isToggle; }
  // Stores the state without any side effect.
  void SetIsToggle(bool value) { _isToggle = value; }
  ElementToggle* SetToggle(bool state, bool raise);
  ElementToggle* ExecuteOnToggleChange();
  void RefreshOnOff();

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  void Press();

  bool _isToggle = false;
};

}  // namespace Core::UI::View::Element
