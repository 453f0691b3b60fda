#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "features/dungeons/maze/UIDungeonSelect.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class SceneObject;
}  // namespace engine

class UIInstantMazeInfo;

// The instant maze's content panel under the contents top bar. It shows
// the maze page's dungeon selection once the server's group list is in,
// and the maze information screen of the card picked; while the
// information screen shows, the top bar's back button returns to the
// cards instead of closing the panel. Every hide releases it.
class UIInstantMazePanel : public KVUI::UITemplateBehaviour<UIInstantMazePanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InstantMaze/UIInstantMazePanel";
  static constexpr const char* kBuilder = "UIInstantMazePanel";
  static constexpr int kMazeGroupPage = 2;

  enum class ShowType : int { None = 0, Select = 1, Info = 2 };

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _rootObject;
  engine::Ref<UIDungeonSelect> _uiDungeonSelect;
  engine::Ref<UIInstantMazeInfo> _uiInstantMazeInfo;
  engine::Ref<engine::SceneObject> _subContentObject;
  // Where item tooltips of the maze screens open.
  engine::Ref<engine::SceneObject> _tooltipAnchor;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  void OnRefresh() override;
  void SetDungeonShowType(ShowType type);
  void Refresh();
  void OnClickDungeonSelect(const UIDungeonSelect::DungeonGroupPageInfo& dungeonInfo);
  void OnClickTopBarBackBtn();
  void SetRootActive(bool value);
  engine::SceneObject* GetSubContentRoot() const { return _subContentObject.Get(); }

  ShowType CurShowType = ShowType::None;
  std::optional<UIDungeonSelect::DungeonGroupPageInfo> CurSelectedDungeonInfo;

 private:
  // The show type change; a refresh shows the view again without a second
  // back entry on the top bar (the one the first show pushed is still there).
  void ShowView(ShowType type, bool pushBackEntry);

  bool _isInit = false;
};
