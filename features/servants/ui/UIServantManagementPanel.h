#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
class TargetInformation;
}  // namespace Data::Servant

class UIServantDetailPopup;
class UIViewDetailEvolution;
class UIViewDetailInformation;
class UIViewDetailSkill;
class UIViewServantDefaultInformation;
class UIViewServantList;

// The servant management window: the list of the player's own servants,
// the selected servant's header (name as plain text, level, rarity, dead
// mark, battle power), its summary strip with the renaming and its
// information tab with the food level-up. It holds no servant of its own:
// the selected servant is the servant information's, and the window
// redraws whenever that changes. Each hiding tells the server the window
// closed.
class UIServantManagementPanel : public Core::UI::BaseUIView<UIServantManagementPanel> {
 public:
  static constexpr const char* kBuilder = "UIServantManagementPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/Servant/UIServantManagementPanel";
  static constexpr const char* kId = "guardian_management";
  static constexpr const char* kTagId = "pet_manage";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = kId,
            .Path = kTemplatePath,
            .Layer = Core::UI::Layer::Contents,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The window's push of the screen event (0 opened, 1 closed).
  static void SendInteraction(int eventType);

  engine::Ref<engine::Text> _titleText, _nameText, _levelText, _rarityText, _deadText, _battlePowerTitle,
      _battlePowerText, _emptyText;
  engine::Ref<engine::SceneObject> _emptyGroup, _header;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<UIViewServantList> _uiViewServantList;
  engine::Ref<UIViewServantDefaultInformation> _uiViewSummary;
  engine::Ref<UIViewDetailInformation> _uiViewInformation;
  engine::Ref<UIViewDetailEvolution> _uiViewEvolution;
  engine::Ref<UIViewDetailSkill> _uiViewSkill;
  engine::Ref<UIServantDetailPopup> _uiViewDetail;

  const std::string& Id() override;
  void Refresh(Data::Servant::TargetInformation& target);
  UIViewServantList* ServantList() const;
  UIViewDetailInformation* Information() const;
  UIViewServantDefaultInformation* Summary() const;
  UIViewDetailEvolution* Evolution() const;
  UIViewDetailSkill* Skill() const;
  UIServantDetailPopup* Detail() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawHeader(Data::Servant::DataInformation& servant);

  std::string _id = kId;
  std::shared_ptr<Data::Servant::DataInformation> _beforeSelectServant;
  engine::EventToken _token{};
};
