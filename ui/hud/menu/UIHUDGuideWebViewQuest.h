#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/quest.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class Text;
}  // namespace engine

namespace UI::HUD::Menu {

// The list the HUD menu's alert tutorial button opens under itself: the
// quests of the tab "alert_tutorial" that can be completed now, each with
// its first reward; a tapped row completes its quest. It closes when the
// list comes back empty and on a press outside it.
class UIHUDGuideWebViewQuest : public Core::UI::BaseUIView<UIHUDGuideWebViewQuest> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/Menu/UIHUDGuideWebViewQuest";
  static constexpr const char* kBuilder = "UIHUDGuideWebViewQuest";
  static constexpr const char* kTab = "alert_tutorial";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDGuideWebViewQuest", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void Refresh();
  void RefreshList(engine::RecyclingListItem* row, int index);

  std::vector<KVNF::Quest_Reward> _rewards;
  bool _initListView = false;
  bool _isClosable = true;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::RecyclingListView> _listView;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnList(const KVNF::sc_quest_completable_list_res& res);
};

}  // namespace UI::HUD::Menu
