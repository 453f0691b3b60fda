#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"

namespace engine {
class SceneObject;
}

class UIActorModelViewPanel;

// A screen's 3D model view: the actor model view panel on an area of the
// screen, whose model loads while the area is shown (with its screen) and
// unloads when it is hidden or goes. The model asked for last is kept, so
// the screen shown again shows it again.
class UIModelView : public engine::Behaviour {
 public:
  // The view on `area`: the panel's template built there, the view beside it.
  static UIModelView* Build(engine::SceneObject& area);

  // Shows the context's model: at once while the area is shown, else when
  // it is shown next.
  void Show(const UIActorModelViewContext& context);
  // Unloads the model and forgets it.
  void Clear();

  UIActorModelViewPanel* Panel() const { return panel_.Get(); }
  bool HasModel() const { return context_.has_value(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<UIActorModelViewPanel> panel_;
  std::optional<UIActorModelViewContext> context_;
};
