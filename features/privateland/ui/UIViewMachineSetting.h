#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/privateland/ui/ContextPopupMachineSetting.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace Data::PrivateLand {
class TargetPrivateLandCapsules;
}

namespace UI::PrivateLand {
class UIViewGameMachineCoinStat;
}

namespace UI::Common::PopupWindow {

// The game-machine setting section: the chips inside against the machine's
// default, the player's chips, and the buttons to fill up to the default,
// collect the surplus, collect all (while closed) and switch the machine
// on or off. A machine placed during the current edit changes only
// locally until the edit is saved. Main thread only.
class UIViewMachineSetting : public Core::UI::BaseUIView<UIViewMachineSetting>,
                             public Core::UI::IUIContext<ContextPopupMachineSetting> {
 public:
  static constexpr const char* kBuilder = "UIViewMachineSetting";
  static constexpr int kActionMachineChips = 16;
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewMachineSetting",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  struct Amounts {
    std::string fill, collect, collectAll;
  };
  // The amount labels for the chips inside, the default and the player's chips.
  static Amounts AmountTexts(std::int64_t current, std::int64_t defaultCoin, std::int64_t playerChips);

  void OnSetContext(const std::shared_ptr<ContextPopupMachineSetting>& context) override;
  void RefreshPrivateLandCapsules(Data::PrivateLand::TargetPrivateLandCapsules& target);
  void Refresh();
  void SendGameMachineCoinAdd(std::int64_t delta_coin);
  void OnClickOnOff();
  void OnClickCollectAll();
  void OnClickCollect();
  void OnClickFill();

  engine::Ref<engine::Image> _icon;
  // The chip icons beside the owned chips and the buttons' amounts.
  std::vector<engine::Ref<engine::Image>> _chipIcons;
  engine::Ref<engine::RichTextLabel> _name, _machineTitle, _userTitle, _ownedTitle, _ownedChips, _fillLabel,
      _collectLabel, _collectAllLabel, _fillAmount, _collectAmount, _collectAllAmount;
  engine::Ref<engine::Button> _buttonOnOff, _buttonFill, _buttonCollect, _buttonCollectAll;
  engine::Ref<engine::SceneObject> _onMark, _offMark, _progressMark;
  engine::Ref<UI::PrivateLand::UIViewGameMachineCoinStat> _coinStat;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Data::PrivateLand::DataPlacementObject> _object;
  bool _subscribed = false;
};

}  // namespace UI::Common::PopupWindow
