#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/IRefreshLayerUIContents.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace engine {
class Button;
class RawImage;
class SceneObject;
class Texture2D;
}  // namespace engine
namespace KVNF {
class Guild;
}
class UICatagoryTab;
class UIGuildCommonPopup;
class UIGuildSettingPopup;

// The guild window, a main content of the contents top bar. Opening it asks
// for the player's joined guilds and then enters the guild; the answers
// choose the layout: the recommended guilds and the founding popup before
// joining, the guild's information, members and level view after, or
// another guild's information, members and level view when looking at it.
// Each tab's sub panel is made on its first selection and kept until the
// window closes, which destroys it. Main thread only.
class UIGuildManagementPanel : public KVUI::UITemplateBehaviour<UIGuildManagementPanel>, public IMainLayerUIContents, public Core::UI::IRefreshLayerUIContents {
 public:
  enum class UIGuildPanelType : int { None = 0, JoinBefore = 1, JoinAfter = 2, InfoPreview = 3 };
  enum class UIGuildSubPanelType : int {
    None = 0, Info = 1, RecommendList = 2, Create = 3, MemberList = 4, OtherInfo = 5, OtherGuildMemberList = 6,
    GuildBuffList = 7,
  };
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildManagementPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  // Pushes the window on the top bar: the player's own layout, or with a
  // guild id and a close callback the look at that guild only.
  static void Open();
  static void OpenForDetailInfo(std::int64_t guildId, std::function<void()> onClose);
  // Asks for the guild; found, the window opens on it as a child content
  // whose close pops it.
  static void ShowGuildDetailInfo(std::int64_t guildID);
  static std::string GetSubPanelTypeName(UIGuildSubPanelType type);

  UIGuildManagementPanel();
  ~UIGuildManagementPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& arguments) override;
  void OnHide(ShowUIContentsParam* param) override;

  void Show();
  void ShowForDetailInfo(std::int64_t guid, std::function<void()> OnClose);
  void Init(UIGuildPanelType initType, std::int64_t guildID);
  void ReDrawPanel();
  void OnRefresh() override { ReDrawPanel(); }
  void SetTitleText(const std::string& title);
  void ShowGuildSettingPopup(const KVNF::Guild& guild);
  void OnClickBack();
  void Hide();
  bool IsShow() const;
  // The tabs' red dots from the notice values.
  void NoticeUpdate();

  UIGuildPanelType CurrentPanelType() const { return _currentPanelType; }
  UIGuildSubPanelType CurrentSubPanelType() const { return _currentSubPanelType; }
  const std::vector<UIGuildSubPanelType>& Tabs() const { return _lstSubMenuPanelTypeData; }
  std::int64_t InfoTargetGuildID() const { return infoTargetGuildID; }
  const std::string& MemberPopupGuid() const { return _guildmemberPopupGuid; }
  const std::string& Title() const { return _title; }
  // The sub panel made for the type, none before its first selection.
  engine::SceneObject* SubPanel(UIGuildSubPanelType type) const;
  // A tab selected as a touch would.
  void SelectTab(int index);
  void OnGuildMenuItemValueChanged(int index, bool changedValue);
  UICatagoryTab* TabStrip() const { return acMenuTabGroup.Get(); }

  engine::Ref<engine::SceneObject> acWindow;
  engine::Ref<engine::RawImage> MainCamBackGndRawImage;
  engine::Ref<UICatagoryTab> acMenuTabGroup;
  engine::Ref<engine::SceneObject> acContentsPanel;
  engine::Ref<engine::Button> acBackButton;

 protected:
  void Awake() override { InitOnce(); }
  void OnDisable() override;

 private:
  void InitOnce();
  void Enter();
  void ChoiceLayout();
  void SetActiveSubPanel(UIGuildSubPanelType type, bool isActive);
  engine::SceneObject* MakeSubPanel(UIGuildSubPanelType type);
  void LoadSubPanel(UIGuildSubPanelType type, engine::SceneObject* panel);
  std::int64_t JoinedGuildId() const;

  UIGuildPanelType _currentPanelType = UIGuildPanelType::None;
  std::map<UIGuildSubPanelType, engine::Ref<engine::SceneObject>> _dicSubPanel;
  UIGuildSubPanelType _currentSubPanelType = UIGuildSubPanelType::None;
  std::vector<UIGuildSubPanelType> _lstSubMenuPanelTypeData;
  std::int64_t infoTargetGuildID = 0;
  engine::Ref<UIGuildSettingPopup> _uiGuildSettingPopup;
  bool isInit = false;
  bool isOnlyDetailInfo = false;
  std::string _guildmemberPopupGuid;
  std::string titleStr;
  std::string _title;
  engine::Texture2D* backgroundTexture = nullptr;
  bool _isInitNotice = false;
  int _noticeToken = 0;
  std::function<void()> EventClosePanel;
};
