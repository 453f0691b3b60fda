#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace KVNFCopyClass {
class InvenItem;
}

// A section of an item tooltip: it takes the shown item and decides by
// itself whether it has anything to show.
class UIItemTooltipBaseItem : public engine::Behaviour {
 public:
  // Fills the section from the item (may be null); the base shows nothing.
  virtual void SetData(const KVNFCopyClass::InvenItem* item);
  // The section's height while its object is active, else 0.
  float GetHeight();

 protected:
  void ShowSelf(bool on);

  engine::Ref<engine::RectTransform> rect;
};
