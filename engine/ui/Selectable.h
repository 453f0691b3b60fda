#pragma once

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Image;

// Base of the controls: interactable (also through canvas groups), a
// selection state from pointer enter / exit / down / up and selection, and
// the transition that shows the state on the target graphic (colour tint,
// sprite swap, or an animation trigger name that is recorded).
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
  enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

  struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
  };
  struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition transition);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& state);
  const AnimationTriggers& animationTriggers() const { return animationTriggers_; }
  void SetAnimationTriggers(const AnimationTriggers& triggers) { animationTriggers_ = triggers; }
  // The trigger the last Animation transition fired (empty before any).
  const std::string& lastAnimationTrigger() const { return lastTrigger_; }
  NavigationMode navigation() const { return navigation_; }
  void SetNavigation(NavigationMode mode) { navigation_ = mode; }

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  // The target graphic as an image (sprite swaps), or null.
  Image* image() const;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }

  // Makes this the event system's selected object.
  void Select();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  Selectable() = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override;

  // Shows a state on the target; overrides may add their own looks (call
  // the base for the kit's transition).
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Re-evaluates the state and shows it when it changed.
  void EvaluateAndTransitionToSelectionState();

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  AnimationTriggers animationTriggers_;
  std::string lastTrigger_;
  NavigationMode navigation_ = NavigationMode::Automatic;
  Ref<Graphic> targetGraphic_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool groupsAllow_ = true;
  SelectionState shownState_ = SelectionState::Normal;
  bool shown_ = false;
};

}  // namespace engine
