#pragma once

#include "ui/framework/IUIHandler.h"

namespace Core::UI {

// Answered by open views that refresh their contents after a reconnect.
class IRefreshLayerUIContents : public IUIHandler {
 public:
  virtual void OnRefresh() = 0;
};

}  // namespace Core::UI
