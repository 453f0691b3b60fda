#pragma once

#include <tuple>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/topbar/UITopBar.h"

namespace engine {
class SceneObject;
}

namespace UI::OfflineReward {

class UIViewOfflineRewardInformation;
class UIViewOwnedServantList;

// The offline-reward screen: what a minute away earns at the character's
// level and the guardians that count, under the top bar; it asks for the
// level table when it is created.
class UIOfflineRewardInformation : public Core::UI::BaseUIView<UIOfflineRewardInformation>,
                                   public Core::UI::IAttachChild<UI::Common::TopBar::UITopBar> {
 public:
  using AttachTypes = std::tuple<UI::Common::TopBar::UITopBar>;
  static constexpr const char* kViewName = "offline_reward";
  static constexpr const char* kTemplatePath = "GUI/Templates/OfflineReward/UIOfflineRewardInformation";
  static constexpr const char* kBuilder = "UIOfflineRewardInformation";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kViewName, .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIViewOfflineRewardInformation> _currentReward;
  engine::Ref<UIViewOwnedServantList> _ownedServants;
  engine::Ref<UI::Common::TopBar::UITopBar> _topBar;

  void OnAttached(UI::Common::TopBar::UITopBar* child) override;

 protected:
  void Awake() override;
};

}  // namespace UI::OfflineReward
