#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace UI::PrivateLand::Editing {

class UIViewAbilityItem;

// The edit panel's ability change rows: after objects are placed or taken
// back, one row per main-ability and beauty entry of their housing items,
// newest on top, each fading out on its own. Rows live in a pool. Main
// thread only.
class UIViewAbility : public engine::Behaviour {
 public:
  static constexpr std::int32_t kMainAbility = 1;
  static constexpr std::int32_t kBeautyPoint = 15;

  static UIViewAbility* Build(engine::Transform* parent);

  void Set(bool isIncrease, const std::vector<std::int64_t>& itemIds);
  void Set(bool isIncrease, const std::vector<std::int32_t>* objectIds);

  // The rows taken from the pool, first sibling first.
  std::vector<UIViewAbilityItem*> ShownRows() const;
  void Push(UIViewAbilityItem* row);

 protected:
  // A new row under the view.
  virtual UIViewAbilityItem* MakeRow();

 private:
  UIViewAbilityItem* Pop();

  std::vector<engine::Ref<UIViewAbilityItem>> _free;
};

}  // namespace UI::PrivateLand::Editing
