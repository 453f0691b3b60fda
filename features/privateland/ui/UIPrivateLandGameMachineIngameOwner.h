#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Data::PrivateLand {
class DataPlacementObject;
}

namespace UI::PrivateLand {
class UIViewGameMachineCoinStat;
}  // namespace UI::PrivateLand

namespace UI::PrivateLand::GameMachineIngameOwner {

// The owner's view of one of the own game machines, in play: its coin
// statistics, a red dot while it holds fewer chips than its minimum, and
// the button that opens its settings in a common popup. The NPC
// interaction menu opens it for a touched machine of the own land and
// closes it when the menu hides. Main thread only.
class UIPrivateLandGameMachineIngameOwner : public Core::UI::BaseUIView<UIPrivateLandGameMachineIngameOwner> {
 public:
  static constexpr const char* kBuilder = "UIPrivateLandGameMachineIngameOwner";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPrivateLandGameMachineIngameOwner",
            .Path = "GUI/Templates/PrivateLand/UIPrivateLandGameMachineIngameOwner",
            .Layer = Core::UI::Layer::Contents,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  static constexpr const char* kTitleKey = "roulette_ui_msg08";
  static constexpr int kIngameOwnerUi = 1;

  // The record of a machine the player may see as its owner: an actor of
  // the own current land standing for a placed machine whose machine row
  // asks for the owner view; none otherwise.
  static std::shared_ptr<Data::PrivateLand::DataPlacementObject> OwnedMachineOf(std::int64_t actorId);
  // Opens the view for that actor's machine; false (nothing opened) without one.
  static bool OpenFor(std::int64_t actorId);

  void Set(std::shared_ptr<Data::PrivateLand::DataPlacementObject> placementObject);
  void OnClickSetting();
  const std::shared_ptr<Data::PrivateLand::DataPlacementObject>& PlacementObject() const { return _placementObject; }

  engine::Ref<UIViewGameMachineCoinStat> _coinStat;
  engine::Ref<engine::Button> _buttonSetting;
  engine::Ref<engine::SceneObject> _reddot;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Data::PrivateLand::DataPlacementObject> _placementObject;
};

}  // namespace UI::PrivateLand::GameMachineIngameOwner
