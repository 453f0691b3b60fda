#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One success-rate line of the enchant: the item's tier as its star text,
// the level it goes from and to (or the success caption for a single
// enchant), and the rate in percent with four decimals.
class UIMultipleEnchantPercentItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetMultipleEnchant(int tier, int startEnchant, int nextEnchant, float successPercent);
  void SetSingleEnchant(float successPercent);
  // The three texts, space-separated.
  std::string Line() const;
  // "{rate:F4}%".
  static std::string Rate(double percent);

  engine::Ref<engine::RichTextLabel> _starLevelText, _nextEnchantText, _successPercentText;
};
