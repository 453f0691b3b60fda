#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine
namespace KVNF {
class InvenItem;
class RewardSelectInfo;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}

class UICommonSelectRewardGroup;

// The choice among a quest's selectable rewards: one group per group key,
// in the order the keys first appear in the quest's rewards. Every change
// tells the caller whether each group is complete and, when it is, the
// selection records to send with the quest's completion.
class UICommonSelectRewardPanel : public KVUI::UITemplateBehaviour<UICommonSelectRewardPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UICommonSelectRewardPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  // The template: the children the panel looks up, wired.
  static void BuildTemplate(engine::SceneObject& root);

  using SelectEvent = std::function<void(bool complete, const std::vector<KVNF::RewardSelectInfo>* records)>;

  engine::Ref<engine::RectTransform> _groupParent;
  engine::Ref<UICommonSelectRewardGroup> _groupTemplate;
  engine::Ref<engine::Transform> _tooltipAnchor;

  UICommonSelectRewardPanel();
  ~UICommonSelectRewardPanel() override;

  void Show(const std::string& questId, SelectEvent onSelectItemEvent);
  // Forgets everything and releases the default instance.
  void Hide();
  const std::vector<engine::Ref<UICommonSelectRewardGroup>>& Groups() const { return _activeRewardGroupList; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void InitControl();
  engine::Routine StartRoutineBody();
  void SetRewardData(const std::string& questId);
  void SetSelectRewardGroup();
  void OnSelectedRewardItem(bool changed);

  std::string _questId;
  std::vector<KVNF::InvenItem> _totalRewardList;
  std::map<int, std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>> _selectableRewardItemDic;
  std::vector<int> _groupOrder;
  std::vector<engine::Ref<UICommonSelectRewardGroup>> _activeRewardGroupList;
  SelectEvent EventOnClickSelectItem;
  bool _isInit = false;
};
