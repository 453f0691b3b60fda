#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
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

class UIViewPrivateLandHigh;
class UIViewPrivateLandSkin;

// The land management panel, a child content of the contents top bar: the
// land's height tab and its skin tab, each asking the server for its list
// when selected. Released when hidden. Main thread only.
class UIPrivateLandSkinManagement : public UIPanel<UIPrivateLandSkinManagement>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateLand/UIPrivateLandSkinManagement";
  static constexpr const char* kBuilder = "UIPrivateLandSkinManagement";
  static constexpr int kTabHeight = 0;
  static constexpr int kTabSkin = 1;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void OnSelectTab(int index);
  int SelectedTab() const { return _selectTab; }

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

  engine::Ref<Core::UI::View::Element::ElementToggle> _tabHeight, _tabSkin;
  engine::Ref<engine::RichTextLabel> _labelHeight, _labelSkin;
  engine::Ref<UIViewPrivateLandHigh> _viewHigh;
  engine::Ref<UIViewPrivateLandSkin> _viewSkin;

 protected:
  void Awake() override;

 private:
  int _selectTab = -1;
};

}  // namespace UI::PrivateLand
