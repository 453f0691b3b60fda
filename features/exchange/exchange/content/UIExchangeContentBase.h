#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

class UIExchangePanel;
namespace engine {
class SceneObject;
}

// The base of the exchange panel's tab contents (search, sell, settlement,
// settlement record): shown with the tab's argument list, hidden when
// another tab shows. Both do nothing by default. A behaviour, so that a
// content can listen while it is shown.
class UIExchangeContentBase : public UIWindow {
 public:
  virtual void OnShow(const std::vector<std::any>& param);
  virtual void OnHide();

  // The owning panel, set when the panel's template is built.
  engine::Ref<UIExchangePanel> _UIExchangePanel;
  // The panel's tooltip target, where the contents' exchange tooltips open;
  // none without a panel.
  engine::Ref<engine::SceneObject> _toolTipTarget;
};
