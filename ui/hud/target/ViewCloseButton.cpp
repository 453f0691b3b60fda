/*
 * Connects a button's click to closing a view. A null button is accepted and ignored, and the view
 * is held by a Ref that is tested at each click.
 */
#include "ui/hud/target/ViewCloseButton.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/BaseUIView.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

void ViewCloseButton::Bind(engine::Button* button, Core::UI::BaseUIView<void>& view) {
  if (!button) return;
  engine::Ref<Core::UI::BaseUIView<void>> self(&view);
  EngineEventExtensions::AddListener(
      button->onClick,
      [self] {
        if (self) self->Close();
      },
      UISoundType::PopupClose);
}
