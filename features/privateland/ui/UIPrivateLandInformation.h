#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "features/privateland/data/PrivateLandInformation.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::PrivateLand {

class UIViewAbility;
class UIViewInformation;

// The private land window, a content of the contents top bar, with its
// information and ability tabs. Every selection of a tab, and every
// opening, asks the server for that tab's content; nothing is kept
// between openings (the window is released when hidden). Main thread only.
class UIPrivateLandInformation : public UIPanel<UIPrivateLandInformation>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateLand/UIPrivateLandInformation";
  static constexpr const char* kBuilder = "UIPrivateLandInformation";
  static constexpr int kTabInformation = 0;
  static constexpr int kTabAbility = 1;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  // Pushes the window on the contents top bar; pops it again when it is
  // already shown (the housing key's toggle).
  static void Toggle();

  void OnSelectTab(int index);
  // The top bar's refresh: the information tab asks again.
  void OnRefresh() override;
  int SelectedTab() const { return _selectTab; }

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

  engine::Ref<Core::UI::View::Element::ElementToggle> _tabInformation, _tabAbility;
  engine::Ref<engine::RichTextLabel> _labelInformation, _labelAbility;
  engine::Ref<UIViewInformation> _viewInformation;
  engine::Ref<UIViewAbility> _viewAbility;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Request(Data::PrivateLand::PrivateLandInformation infoType);

  int _selectTab = kTabInformation;
};

}  // namespace UI::PrivateLand
