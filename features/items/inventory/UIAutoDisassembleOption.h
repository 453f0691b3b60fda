#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class Param;
}

// One rarity row of the automatic disassembly rules: the rarity's name and
// a row of stars, the highest tier that is taken apart. Pressing the
// highest lit star takes it away; pressing an unlit one lights every star
// up to it.
class UIAutoDisassembleOption : public engine::Behaviour {
 public:
  static constexpr int kStarCount = 5;
  // A row's frame: the rarity's name and the five stars.
  static constexpr engine::Vector2 kSize{500.0f, 60.0f};

  engine::Ref<engine::RichTextLabel> _rarityText;
  std::vector<engine::Ref<engine::Button>> _tierButtons;
  std::vector<engine::Ref<engine::SceneObject>> _starsActive;
  std::vector<engine::Ref<engine::SceneObject>> _starsInactive;

  // A row under the parent with its label, stars and star buttons wired.
  static UIAutoDisassembleOption* Build(engine::Transform* parent);

  void SetSlider(int rarity, int tier);
  void SetTier(int tier);
  void OnClickTier(int tier);
  int Tier() const { return _tier; }

  // The rows of a rule stored by id: row i shows the tier stored under id
  // i + 1 (none: 0), whatever else the list holds or lacks.
  static void ShowStoredTiers(const std::vector<engine::Ref<UIAutoDisassembleOption>>& rows,
                              const std::vector<KVNF::Param>& stored);
  // The rows' tiers as a change of the rule: id i + 1 with the tier, or in
  // the deletions when the tier is 0; the cached list takes the new tiers.
  static void CollectTiers(const std::vector<engine::Ref<UIAutoDisassembleOption>>& rows,
                           std::vector<KVNF::Param>& cached, std::vector<KVNF::Param>& updateList,
                           std::vector<int>& deleteList);
  // The stored value of an id, when the list holds it.
  static const KVNF::Param* FindId(const std::vector<KVNF::Param>& list, int id);

 private:
  int _tier = 0;
};
