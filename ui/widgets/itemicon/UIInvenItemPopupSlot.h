#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/IPopupItemSlot.h"

class UIInvenItem;

namespace engine {
class Transform;
}

// An item icon as the slot that message boxes and popup sections fill: it
// sits on the icon's own object and shows the record it is given on the
// icon.
class UIInvenItemPopupSlot : public engine::Behaviour, public IPopupItemSlot {
 public:
  // A new icon object under `parent` with its slot.
  static UIInvenItemPopupSlot* Create(engine::Transform* parent);

  UIInvenItem* Icon() const { return icon_.Get(); }

  // A private copy of the record, drawn with the preset; the count shows
  // for stacks above 1.
  void SetItemData(const KVNF::InvenItem& item, std::int32_t preset, bool useTooltip, bool viewOnly,
                   std::int64_t count) override;
  void SetSlotActive(bool active) override;

 private:
  engine::Ref<UIInvenItem> icon_;
};
