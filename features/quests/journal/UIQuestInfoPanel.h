#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
class ScrollRect;
class SceneObject;
}  // namespace engine
namespace KVNF {
class sc_reward_info_res;
}
class QuestAutoQuest;
class QuestManager;
class UICatagoryTab;
class UIQuestInfoPanelFloorListItem;
class UIQuestInfoPanelRowItem;
class UIQuestInfoPanelTabMain;

// The quest journal, a main content of the contents top bar: four tabs
// (main, side, public board and private board quests), each showing the
// floors of its quests beside the quest rows of the selected floor. The
// fourth tab is locked while the repeat-quest content is closed, and its
// mark follows the quest medals held. Opened on a tab, or on the first tab
// with a quest in progress. Main thread only.
class UIQuestInfoPanel : public KVUI::UITemplateBehaviour<UIQuestInfoPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Quest/UIQuestInfoPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int kRepeatContentType = 120;
  static const std::array<const char*, 4> TAB_ID;

  static UIQuestInfoPanel* BuildTemplate(engine::SceneObject& root);
  // Pushes the journal on the top bar, on the tab when one is given (0 to 3).
  static void Open(std::vector<std::any> paramArray = {});
  static bool IsOpen();

  UIQuestInfoPanel();
  ~UIQuestInfoPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;
  // The first tab, skipping a closed repeat tab, with an accepted or
  // completable quest that is not a tower-dungeon quest; 0 when none.
  int GetFirstQuestTabIndex() const;
  void OnChangeCatagoryTab(int index);
  // The repeat tab's notice lit while quest medals are held.
  void OnChangeQuestMedal(std::int64_t medalCount);
  // The tabs' marks from their quest tab notices, heard while the journal
  // is shown; the repeat mark only while its content is open.
  void NoticeUpdate();
  void SendRewardReq(const std::vector<std::string>& questIds, std::function<void()> callback);
  void OnClickContentConditionButton();

  int SelectedIndex() const { return _selectedIndex; }
  bool IsRepeatQuestTabOpen() const { return _isRepeatQuestTabOpen; }
  bool IsRepeatTabMarked() const;
  bool IsEmptyShown() const;
  UIQuestInfoPanelTabMain* TabMain() const { return _uiMainTabPanel.get(); }
  UICommonScrollView<UIQuestInfoPanelRowItem>* QuestList() const { return _uiQuestScrollView.get(); }
  UICommonScrollView<UIQuestInfoPanelFloorListItem>* FloorList() const { return _uiFloorScrollView.get(); }

  engine::Ref<engine::RawImage> _mainCamBackGndRawImage;
  engine::Ref<UICatagoryTab> _CatagoryTab;
  engine::Ref<engine::Image> _lockIconImage;
  engine::Ref<engine::Button> _contentConditionButton;
  engine::Ref<engine::ScrollRect> _floorScrollRect;
  engine::Ref<UIQuestInfoPanelFloorListItem> _floorItem;
  engine::Ref<engine::ScrollRect> _questScrollRect;
  engine::Ref<UIQuestInfoPanelRowItem> _rowItem;
  engine::Ref<engine::SceneObject> _emptyPanel;
  engine::Ref<engine::Text> _emptyText;
  // Where the rows' item tooltips open.
  engine::Ref<engine::SceneObject> _tooltipAnchor;

 private:
  void InitControl();
  void SetOpenContent();
  void RefreshLists();
  // The shown floors changed: the floor list is made anew from its first floor.
  void RemakeFloorList();
  void OnRewardInfo(const KVNF::sc_reward_info_res& res);
  void OnDestroy() override;
  void UnsubscribeNotices();

  std::unique_ptr<UIQuestInfoPanelTabMain> _uiMainTabPanel;
  std::unique_ptr<UICommonScrollView<UIQuestInfoPanelFloorListItem>> _uiFloorScrollView;
  std::unique_ptr<UICommonScrollView<UIQuestInfoPanelRowItem>> _uiQuestScrollView;
  std::function<void()> EventRewardInfo;
  int _selectedIndex = 0;
  bool _isRepeatQuestTabOpen = true;
  std::string _contentConditionStr;
  bool _isInit = false;
  int noticeToken_ = 0;
  bool isNoticeSubscribed_ = false;
  engine::EventToken medalToken_{};
  engine::EventToken rewardToken_{};
};
