#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class Transform;
}  // namespace engine

namespace Data::PrivateLand {
class DataPlacementObject;
}

namespace UI::PrivateLand {
class UIViewGameMachineItem;
}

namespace UI::PrivateLand::Editing {

// One placed copy in the placed-object list: its name, icon, unit cost and
// main ability, or for a game machine its coin gauge (off, safe and revenue
// zones over 1.3 times the machine's default coins, with a marker at the
// current coins) and its settings button; it can be selected or taken
// back. Main thread only.
class UIPlacementObject : public engine::Behaviour {
 public:
  static UIPlacementObject* Build(engine::Transform* parent);

  UIPlacementObject* Set(std::int32_t objectId);
  void Refresh();
  void SetGauge(std::int64_t minimum, std::int64_t defaultCoins, std::int64_t current);
  std::int32_t ObjectId() const;
  const std::shared_ptr<Data::PrivateLand::DataPlacementObject>& ObjectData() const { return _objectData; }

  engine::Ref<engine::Button> _buttonSelect, _buttonGameMachineOption, _buttonObjectRecall;
  engine::Ref<engine::Image> _imageIcon, _imagePlacementCost;
  engine::Ref<engine::RichTextLabel> _labelName, _labelCost, _labelStat;
  // The coin block with its gauge.
  engine::Ref<UI::PrivateLand::UIViewGameMachineItem> _gameMachineBlock;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Data::PrivateLand::DataPlacementObject> _objectData;
};

}  // namespace UI::PrivateLand::Editing
