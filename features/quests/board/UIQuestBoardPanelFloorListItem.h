#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

// A floor cell of the public quest board: the localised title of a floor
// its quests stand on, pressable. Main thread only.
class UIQuestBoardPanelFloorListItem : public engine::Behaviour {
 public:
  // A new cell's parts under `parent`.
  static UIQuestBoardPanelFloorListItem* Build(engine::Transform* parent);

  // Shows the text of the floor's title key.
  void SetFloor(const std::string& questSubTabTitle);
  void SetOnClickListener(std::function<void()> listener) { _onClickListener = std::move(listener); }
  void OnClick();

  engine::Ref<engine::Text> _floorText;
  engine::Ref<engine::Button> _button;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClickListener;
};
