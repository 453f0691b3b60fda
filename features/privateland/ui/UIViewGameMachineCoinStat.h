#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace Data::PrivateLand {
class DataPlacementObject;
}

namespace UI::PrivateLand {

// A game machine's coin statistics: the coin gauge's zones with the
// minimum, default and current chips marked and labelled.
class UIViewGameMachineCoinStat : public engine::Behaviour {
 public:
  static constexpr const char* kChipIcon = "UI/Mirel/Item_Icon/goods/i_iGM_chip01.png";

  static UIViewGameMachineCoinStat* Build(engine::Transform* parent);
  void Set(const Data::PrivateLand::DataPlacementObject* private_land_object);
  void Set(std::int64_t min_coin, std::int64_t default_coin, std::int64_t current_coin);

  engine::Ref<engine::RectTransform> _bar, _offZone, _safeZone, _revenueZone, _minPoint, _defaultPoint, _currentPoint;
  engine::Ref<engine::RichTextLabel> _minLabel, _defaultLabel, _currentLabel;
  engine::Ref<engine::Image> _chipIcon;
};

}  // namespace UI::PrivateLand
