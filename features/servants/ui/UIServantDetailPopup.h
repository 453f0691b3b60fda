#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

class UIViewDetailEvolution;
class UIViewDetailInformation;
class UIViewDetailSkill;

// The servant window's detail area: a strip of four tabs (information,
// skills, equipment, rank-up), each showing its tab view for the selected
// servant of the servant information. Tabs are named by their objects'
// names; a tab whose view the area lacks shows none. Showing the area
// starts on the first tab.
class UIServantDetailPopup : public engine::Behaviour {
 public:
  static constexpr int kTabs = 4;
  static constexpr std::array<const char*, kTabs> kTabNames{
      "element_toggle_tab_information", "element_toggle_tab_skill", "element_toggle:tab_item",
      "element_toggle_tab_evolve"};
  // The tab views are built under `root` by the caller and handed in.
  static UIServantDetailPopup* BuildTemplate(engine::SceneObject& root, engine::SceneObject& tabStrip);

  std::array<engine::Ref<engine::Button>, kTabs> _tabs;
  engine::Ref<engine::SceneObject> _skillReddot, _evolveReddot;
  engine::Ref<UIViewDetailInformation> _uiViewDetailInformation;
  engine::Ref<UIViewDetailEvolution> _uiViewEvolution;
  engine::Ref<UIViewDetailSkill> _uiViewDetailSkill;
  std::function<void()> OnHideEvent;
  std::function<void(int)> OnSelectTabEvent;

  void Show();
  void Hide();
  void OnSelectTab(int index);
  // Redraws the shown tab for the selected servant.
  void Refresh();
  void RefreshReddot();
  int SelectedTab() const { return _selectedTab; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string TabName(int index) const;
  // The skill tab opens on the servant's first skill unless one of its
  // skills is shown already.
  static void SelectFirstSkill();

  int _selectedTab = -1;
  int _noticeToken = 0;
};
