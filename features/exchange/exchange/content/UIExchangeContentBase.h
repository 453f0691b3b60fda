#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIExchangePanel;

// The base of the exchange panel's tab contents (search, sell, settlement,
// settlement record): shown with the tab's argument list, hidden when
// another tab shows. Both do nothing by default.
class UIExchangeContentBase : public engine::Component {
 public:
  virtual void OnShow(const std::vector<std::any>& param);
  virtual void OnHide();

  // The owning panel, set when the panel's template is built.
  engine::Ref<UIExchangePanel> _UIExchangePanel;
};
