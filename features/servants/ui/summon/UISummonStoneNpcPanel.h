#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
class TargetInformation;
}  // namespace Data::Servant

class UIServantFilter;
class UISummonStoneListItem;

// The summon stone NPC's window, a content of the contents top bar. In make
// mode it lists the servants the player has soul stone pieces of but does
// not own, each made from its pieces and its price; a made servant is
// presented by the summon result window while this window hides. In revive
// mode it lists the player's dead servants, each revived for its price. The
// list follows the servant information while the window is shown, highest
// actor key first, through the embedded servant filter; while a normal tutorial points at a listed servant it
// opens at that servant. The window slides in when made and out before it
// is released.
class UISummonStoneNpcPanel : public KVUI::UITemplateBehaviour<UISummonStoneNpcPanel>, public IMainLayerUIContents {
 public:
  enum class SmStoneMode { MAKE_SMSTONE = 0, REVIVE_SMSTONE = 1 };

  static constexpr const char* kBuilder = "UISummonStoneNpcPanel";
  static constexpr const char* kTemplatePath = "GUI/Templates/FunctionalNPC/UISummonStoneNpcPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr float kSlideSeconds = 0.4f;
  static UISummonStoneNpcPanel* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<UIServantFilter> _filter;
  engine::Ref<engine::Text> _titleText, _emptyText;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _rowTemplate;
  engine::Ref<engine::RectTransform> _targetFrame, _startFrame;
  SmStoneMode smStoneMode = SmStoneMode::MAKE_SMSTONE;

  // values[0]: the mode, as the mode or its name ("MAKE_SMSTONE",
  // "REVIVE_SMSTONE").
  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& values) override;
  void OnHide(ShowUIContentsParam* param) override;
  void Hide();
  void Refresh(Data::Servant::TargetInformation& target);
  int GetTutorialTargetIndex() const;
  void OnUpdateSummonStoneList(int index, UISummonStoneListItem* row);

  const std::vector<std::shared_ptr<Data::Servant::DataInformation>>& ServantList() const { return _servantList; }
  UICommonScrollView<UISummonStoneListItem>* ListView() const { return _uiServantListView.get(); }
  // The list position the last refresh opened at.
  int StartIndex() const { return _startIndex; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SlideIn();
  // The filter beside the list changed: the list is made again.
  void OnFilterChanged();
  void MakeListView();
  void OnMade(int actorKey);

  std::vector<std::shared_ptr<Data::Servant::DataInformation>> _servantList;
  std::unique_ptr<UICommonScrollView<UISummonStoneListItem>> _uiServantListView;
  engine::EventToken _token{};
  int _startIndex = 0;
};
