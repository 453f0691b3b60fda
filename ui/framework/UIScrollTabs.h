#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

// A tab group in a scroll list.
class UIScrollTabs : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
};
