#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/housing_exchange.pb.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::PrivateLand {

// One land height in the height tab: the height in metres, whether it is
// in use, selected, or still locked behind items.
class UIViewPrivateLandHighItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);
  void SetData(const KVNF::Housing_info_StageHigh_Slot_Info& slot, std::function<void()> on_click);
  void SetSelect(bool selected);
  void SetEquip(bool equipped);
  const KVNF::Housing_info_StageHigh_Slot_Info& HighInformation() const { return _slot; }

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _selected, _equipped, _lock;
  engine::Ref<engine::RichTextLabel> _high, _equippedLabel;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClick;
  KVNF::Housing_info_StageHigh_Slot_Info _slot;
};

}  // namespace UI::PrivateLand
