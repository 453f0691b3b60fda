#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/connector/records/collection_book.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

class ControlEquipment;
class ControlMonster;
class ControlServant;
class ShowUIContentsParam;
class UIPictorialIndexList;
class UIPictorialPanel;
class UIPictorialSelectPanel;
class UIPictorialSkillListPanel;
class UIPictorialTab;
namespace engine {
class Button;
class RawImage;
class Transform;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The pictorial book, a main content of the contents top bar. It opens on
// the category select screen; a category fills the tab strip, and a tab is
// handed to the controller of its kind, which fills the index on the left
// and the board on the right. The book's list and action replies and its
// red-dot notices go to the controller of the shown tab. The top bar's back
// button leads from a category back to the select screen.
class UIPictorialBookPanel : public KVUI::UITemplateBehaviour<UIPictorialBookPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PictorialBook/UIPictorialBookPanel";
  static constexpr const char* kBuilder = "UIPictorialBookPanel";
  static constexpr float kEffectLifeTime = 2.0f;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static void Open();

  engine::Ref<engine::RawImage> MainCamBackGndRawImage;
  // The root's entrance slides it from the origin marker to the target one.
  engine::Ref<engine::SceneObject> acMoveOriginPos, acMoveTargetPos;
  engine::Ref<engine::SceneObject> PanelRoot;
  engine::Ref<engine::SceneObject> LeftBg;
  engine::Ref<UIPictorialSelectPanel> _uiPictorialSelectPanel;
  engine::Ref<UIPictorialTab> ScrollRectTabList;
  engine::Ref<UIPictorialIndexList> ScrollRectIndexList;
  engine::Ref<UIPictorialIndexList> ScrollRectMonsterIndexList;
  engine::Ref<UIPictorialPanel> PanelCollection;
  engine::Ref<engine::SceneObject> PanelSkill;
  engine::Ref<UIPictorialSkillListPanel> _skillListPanel;
  engine::Ref<engine::Button> _acRegistAllButton;
  engine::Ref<engine::RichTextLabel> _acRegistAllText;
  engine::Ref<engine::SceneObject> eff_CollectionBoard_IconPortraitglow;
  engine::Ref<engine::SceneObject> _tooltipRect;

  UIPictorialBookPanel();
  ~UIPictorialBookPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;

  UIPictorialTab* GetUITabPanel() { return ScrollRectTabList.Get(); }
  UIPictorialIndexList* GetUICollectionIndexList() { return ScrollRectIndexList.Get(); }
  UIPictorialIndexList* GetUICollectionMonsterIndexList() { return ScrollRectMonsterIndexList.Get(); }
  UIPictorialPanel* GetUICollectionPanel() { return PanelCollection.Get(); }
  int GetCurrentSelectFilterKey() const { return _currentSelectedFilterKey; }
  void SetRegistAllEvent(std::function<void()> callback);
  void RemoveRegistAllEvent();
  void SetEnableRegistAllButton(bool enable);
  bool IsShow() const;
  // The book-skill page's reset price again, when it shows.
  void UpdateResetItem();
  UIPictorialSkillListPanel* GetSkillPanel() { return _skillListPanel.Get(); }
  ControlEquipment* Equipment() { return _ctrlEquipment.get(); }
  ControlEquipment* ControllerOf(const std::string& tab);
  ControlMonster* Monster() { return _ctrlMonster.get(); }
  ControlServant* Servant() { return _ctrlServant.get(); }
  // A copy of the portrait glow at the reference cell and of the board's
  // point effect, both gone after lifeTime seconds; the glow copy is
  // returned.
  engine::SceneObject* PlayIconPortraitEffect(engine::Transform* reference, float lifeTime);

  void ShowPanelRoot(int filterKey);
  void OnClickTopBarBackBtn();
  void OnValueChangedListenerForTab(const std::string& tab);
  void OnCollectionBookListRes(const KVNF::sc_collection_book_list_res& res);
  void OnCollectionBookActionRes(const KVNF::sc_collection_book_action_res& res);
  void NoticeUpdate();
  bool IsClientNotice() const { return bIsClientNotice; }
  void OnClickRegistAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  void SendOnlyGetNoticesReq();
  template <class Reply>
  void Route(const Reply& res);
  engine::Routine PlaceMonsterTooltip();
  void ShowTower(const std::string& tab);
  bool IsServantTab(const std::string& tab) const;
  void ShowSkillPanel(bool show);

  std::unique_ptr<ControlEquipment> _ctrlEquipment;
  std::unique_ptr<ControlEquipment> _ctrlHousing;
  std::unique_ptr<ControlEquipment> _ctrlMaking;
  std::unique_ptr<ControlMonster> _ctrlMonster;
  std::unique_ptr<ControlServant> _ctrlServant;
  int _currentSelectedFilterKey = -1;
  bool bIsClientNotice = false;
  std::function<void()> _registAllClickEvent;
  bool _isInit = false;
  engine::EventToken listToken_;
  engine::EventToken actionToken_;
  engine::EventToken noticeToken_;
  bool listening_ = false;
  int resourceWatch_ = 0;
};
