#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class Housing_info_games;
}

namespace UI::PrivateLand {

// A game machine's coin gauge in the information tab's list: the off,
// safe and revenue zones over a scale of 1.3 times the machine's default
// chips, the point of the chips inside, and whether the machine runs.
class UIViewGameMachineItem : public engine::Behaviour {
 public:
  // Where the zones lie on a bar of a width (x and width of each zone, and
  // the current point's x).
  struct Zones {
    float offX = 0, offWidth = 0, safeX = 0, safeWidth = 0, revenueX = 0, revenueWidth = 0, currentX = 0;
  };
  static constexpr float kScale = 1.3f;
  static Zones Layout(std::int64_t min_coin, std::int64_t default_coin, std::int64_t current_coin, float width);

  static UIViewGameMachineItem* Build(engine::Transform* parent);
  void Set(const KVNF::Housing_info_games& game_machine);
  void Set(std::int64_t min_coin, std::int64_t default_coin, std::int64_t current_coin);

  engine::Ref<engine::RectTransform> _bar, _offZone, _safeZone, _revenueZone, _currentPoint;
  engine::Ref<engine::RichTextLabel> _currentCoin;
  engine::Ref<engine::SceneObject> _offMark, _onMark, _redDot;
};

}  // namespace UI::PrivateLand
