#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/quests/model/QuestRewardInfoData.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class Image;
class RawImage;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine
namespace KVNF {
class sc_reward_info_res;
}
class QuestAutoQuest;
class QuestManager;
class UICatagoryTab;
class UIQuestBoardPanelFloorListItem;
class UIQuestBoardPanelPrivateQuest;
class UIQuestBoardPanelPublicQuest;
class UIQuestInfoPanelRowItem;
class UIQuestInfoPanelTabFulfillGradeListItem;
class UIQuestInfoPanelTabFulfillMedalPanel;

// The quest board an NPC opens, a main content of the contents top bar:
// the public board (quests open to everyone, tab "board") and the private
// board (repeat quests taken by grade, tab "repeat"). The panel owns what
// both tabs share: the tab group, one recycling list of quest rows that the
// shown tab binds, the empty-list notice, the lock of the repeat content,
// the sort weights by quest status and the relay of reward requests; it
// tells the server when the board opens and closes. Main thread only.
class UIQuestBoardPanel : public KVUI::UITemplateBehaviour<UIQuestBoardPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UIQuestBoardPanel";
  static constexpr const char* kBuilder = "UIQuestBoardPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr const char* kUiTagId = "quest_board";
  static const std::array<const char*, 2> SUB_TAB_ID;

  using RowBinder = std::function<void(int index, UIQuestInfoPanelRowItem* target)>;
  using RewardInfoCallback = std::function<void(const QuestRewardInfoData&)>;

  static UIQuestBoardPanel* BuildTemplate(engine::SceneObject& root);

  UIQuestBoardPanel();
  ~UIQuestBoardPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

  void MakeQuestList(int count);
  void SetUpdateQuestListEvent(RowBinder binder) { _eventQuestListItem = std::move(binder); }
  void ClearUpdateQuestListEvent() { _eventQuestListItem = nullptr; }
  void SendRewardReq(const std::vector<std::string>& questIds, RewardInfoCallback callback);
  // Rows are listed by descending weight of their status.
  static int GetRowDataSortByQuestStatus(int status);
  // cs_ui_interaction_push of the board: event type 0 on opening, 1 on closing.
  static void UIInteractionPushFromQuestBoard(int event_type);
  void OnChangeCatagoryTab(int index);
  void OnClickContentConditionButton();
  void OnUpdateQuestListItem(int index, UIQuestInfoPanelRowItem* cell);

  int CurTabIndex() const { return _curTabIndex; }
  int QuestListCount() const { return _questListCount; }
  bool IsContentOpen() const { return _isContentOpen; }
  bool IsEmptyShown() const;
  UIQuestBoardPanelPublicQuest* PublicQuest() const { return _publicQuest.get(); }
  UIQuestBoardPanelPrivateQuest* PrivateQuest() const { return _privateQuest.get(); }
  UICommonScrollView<UIQuestInfoPanelRowItem>* QuestList() const { return _uiQuestScrollView.get(); }

  engine::Ref<engine::RawImage> _blurBackGroundImage;
  engine::Ref<UICatagoryTab> _CatagoryTab;
  engine::Ref<engine::SceneObject> _publicQuestView;
  engine::Ref<engine::SceneObject> _privateQuestView;
  engine::Ref<engine::ScrollRect> _questScrollRect;
  engine::Ref<UIQuestInfoPanelRowItem> _rowItem;
  engine::Ref<engine::SceneObject> _emptyPanel;
  engine::Ref<engine::Text> _emptyText;
  engine::Ref<engine::Image> _lockIconImage;
  engine::Ref<engine::Button> _contentConditionButton;
  engine::Ref<engine::SceneObject> _tooltipAnchor;
  // The public board's floor list.
  engine::Ref<engine::ScrollRect> _floorScrollRect;
  engine::Ref<UIQuestBoardPanelFloorListItem> _floorItem;
  // The private board's grade list, its caption and the medal panel.
  engine::Ref<engine::ScrollRect> _gradeScrollRect;
  engine::Ref<UIQuestInfoPanelTabFulfillGradeListItem> _gradeItem;
  engine::Ref<engine::Text> _gradeText;
  engine::Ref<UIQuestInfoPanelTabFulfillMedalPanel> _medalPanel;

 private:
  void InitControl();
  void BuildQuestList();
  void SetOpenContent();
  void OnRewardInfo(const KVNF::sc_reward_info_res& res);

  std::unique_ptr<UIQuestBoardPanelPublicQuest> _publicQuest;
  std::unique_ptr<UIQuestBoardPanelPrivateQuest> _privateQuest;
  std::unique_ptr<UICommonScrollView<UIQuestInfoPanelRowItem>> _uiQuestScrollView;
  RowBinder _eventQuestListItem;
  RewardInfoCallback EventRewardInfo;
  int _curTabIndex = -1;
  int _questListCount = 0;
  bool _isContentOpen = true;
  std::string _contentConditionStr;
  bool _isInit = false;
  engine::EventToken rewardToken_{};
};
