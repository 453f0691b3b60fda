#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
}

// One servant's card in the servant list: its name (plain text), level and
// rarity, a dead mark and the selection frame; a tap raises the click
// callback with the servant.
class UIViewServantIcon : public engine::Behaviour {
 public:
  static UIViewServantIcon* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _nameText, _levelText, _rarityText;
  engine::Ref<engine::SceneObject> _selectFrame, _deadMark;
  engine::Ref<engine::Button> _button;
  std::function<void(std::int32_t actorKey)> OnClickIcon;

  // None empties the card.
  void SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  void SetSelect(bool selected);
  std::int32_t ActorKey() const { return _actorKey; }
  void Click();

 private:
  std::int32_t _actorKey = 0;
};
