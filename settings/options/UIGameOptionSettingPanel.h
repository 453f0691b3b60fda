#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "net/session/MirelNetworkMethod.h"
#include "settings/options/UIBattleOptionRows.h"
#include "settings/options/UIGameOptionData.h"
#include "settings/options/UIPushAlramOptions.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIPanel.h"
#include "ui/widgets/topbar/IMainLayerUIContents.h"

namespace KVNF {
class sc_link_guest_res;
class sc_pc_option_account_link_list_res;
class sc_pc_option_coupon_status_check_res;
class sc_pc_option_cs_link_res;
class sc_pc_option_set_push_res;
}
namespace engine {
class Button;
class Image;
class RawImage;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine
class UIAccountLinkView;
class UIAccountServices;
class UICatagoryTabItem;
class UIGameOptionListItem;

// The option window of the field: a full-screen content of the contents
// top bar with six tabs (battle, game, graphic, account, alarm and the
// developer tab, shown only with the developer option, which opens the
// developer settings popup). Four tabs are recycling lists of option rows
// over the local settings and the window's copy of the server options; the
// account tab holds the member id, the account links and services and the
// push switches. A fresh instance is made for each opening and released
// when it hides: closing saves the settings store, sends the battle
// options and, when a switch changed, the push setting.
class UIGameOptionSettingPanel : public UIPanel<UIGameOptionSettingPanel>, public IMainLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Common/UIGameOptionSettingPanel";
  static constexpr const char* kBuilderName = "UIGameOptionSettingPanel";
  static constexpr int kTabCount = 6;
  static constexpr int kBattleTab = 0, kGameTab = 1, kGraphicTab = 2, kAccountTab = 3, kAlarmTab = 4, kDeveloperTab = 5;
  using Rows = std::vector<std::shared_ptr<UIGameOptionData>>;
  using ListView = UICommonScrollView<UIGameOptionListItem>;

  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIGameOptionSettingPanel>& NetworkMethods();

  UIGameOptionSettingPanel();
  ~UIGameOptionSettingPanel() override;

  void OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) override;
  void OnHide(ShowUIContentsParam* param) override;
  bool IsShow() const;

  void On_sc_pc_option_set_push_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_pc_option_set_push_res& res);
  void On_sc_pc_option_coupon_status_check_res(AGENTTYPE agent, std::int64_t context,
                                               const KVNF::sc_pc_option_coupon_status_check_res& res);
  void On_sc_pc_option_cs_link_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_pc_option_cs_link_res& res);
  void On_sc_pc_option_account_link_list_res(AGENTTYPE agent, std::int64_t context,
                                             const KVNF::sc_pc_option_account_link_list_res& res);
  // The main scene's guest-link result while the window is shown.
  void On_sc_link_guest_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_link_guest_res& res);

  // The fill callbacks of the four lists: the row description at the index,
  // with the list's change callback, goes to the row view. An index outside
  // the list fills nothing.
  void UpdateOptionGraphicListItem(int index, UIGameOptionListItem* view);
  void UpdateOptionGameListItem(int index, UIGameOptionListItem* view);
  void UpdateOptionBattleListItem(int index, UIGameOptionListItem* view);
  void UpdateOptionAlaramListItem(int index, UIGameOptionListItem* view);

  // Fades the black backdrop in to an alpha of 0.3 over the game camera's
  // capture (a routine to start).
  engine::Routine IncrementBackScreenAlpha();

  // The change callbacks of the four lists: the visible rows of that list
  // are bound again.
  void OnChangeOptionGraphicValue(const std::string& rowName, int value);
  void OnChangeOptionGameValue(const std::string& rowName, int value);
  void OnChangeOptionBattleValue(const std::string& rowName, int value);
  void OnChangeOptionAlaramValue(const std::string& rowName, int value);

  const Rows& GraphicRows() const { return _gameGraphicOptionList; }
  const Rows& GameRows() const { return _gameGameOptionList; }
  const Rows& AlarmRows() const { return _gameAlaramOptionList; }
  const UIBattleOptionRows& BattleOptions() const { return *battle_; }
  UIPushAlramOptions& PushOptions() { return push_; }
  UIAccountLinkView& AccountLinks() { return *links_; }
  UIAccountServices& AccountServices() { return *services_; }
  ListView* GraphicList() const { return _optionsGraphicScrollView.get(); }
  ListView* GameList() const { return _optionsGameScrollView.get(); }
  ListView* BattleList() const { return _optionsBattleScrollView.get(); }
  ListView* AlarmList() const { return _optionsAlaramScrollView.get(); }
  int OpenTab() const;

  // --- template elements ---
  engine::Ref<engine::Image> background_black01;
  engine::Ref<engine::SceneObject> acViewWindow;
  engine::Ref<engine::Button> acCloseButton;
  engine::Ref<engine::ScrollRect> acBattleOptionScrollView;
  engine::Ref<engine::ScrollRect> acGameOptionScrollView;
  engine::Ref<engine::ScrollRect> acGraphicOptionScrollView;
  engine::Ref<engine::ScrollRect> acAlaramOptionScrollView;
  engine::Ref<engine::SceneObject> acSocialOptionView;
  engine::Ref<engine::SceneObject> acUIOptionListItem;
  engine::Ref<UIGameOptionListItem> acUIOptionListItemComponent;
  engine::Ref<engine::Button> acReturnToSelectButton;
  engine::Ref<engine::RichTextLabel> acReturnToSelectButtonText;
  engine::Ref<engine::RichTextLabel> acTitle;
  engine::Ref<engine::SceneObject> acCategoryTabPanel;
  std::vector<engine::Ref<UICatagoryTabItem>> _categoryTabs;
  engine::Ref<engine::RawImage> MainCamBackGndRawImage;
  engine::Ref<engine::SceneObject> CommentBubble;
  engine::Ref<engine::RichTextLabel> CommentBubbleText;
  engine::Ref<engine::SceneObject> IdBack;
  engine::Ref<engine::RichTextLabel> IdText;
  engine::Ref<engine::Button> acLogoutSocialButton;
  engine::Ref<engine::RichTextLabel> acLogoutSocialButtonText;
  engine::Ref<engine::SceneObject> PushAlramSource;
  engine::Ref<engine::SceneObject> PushMessageBox;
  engine::Ref<engine::RichTextLabel> PushMessageBox_Text;
  engine::Ref<engine::Button> PushMessageBoxButton;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetUpTabs();
  void SelectFirstTab();
  void OnTabToggle(int index, bool isOn);
  void ShowView(int firstOn);
  void ShowReturnToSelectPopup();
  void SetLinkGuestResult(bool set);
  void OpenDeveloperSettings();
  using Fill = void (UIGameOptionSettingPanel::*)(int, UIGameOptionListItem*);
  using Change = void (UIGameOptionSettingPanel::*)(const std::string&, int);
  std::unique_ptr<ListView> MakeList(engine::ScrollRect* scroll, int rowCount, Fill fill);
  void FillRow(const Rows& rows, int index, UIGameOptionListItem* view, Change onChange);

  std::array<std::string, kTabCount> optionTabStr;
  std::array<std::string, 2> _strOffOn;
  Rows _gameGraphicOptionList;
  Rows _gameGameOptionList;
  Rows _gameAlaramOptionList;
  std::unique_ptr<UIBattleOptionRows> battle_;
  UIPushAlramOptions push_;
  std::shared_ptr<UIAccountLinkView> links_;
  std::shared_ptr<UIAccountServices> services_;
  std::unique_ptr<ListView> _optionsGraphicScrollView;
  std::unique_ptr<ListView> _optionsGameScrollView;
  std::unique_ptr<ListView> _optionsBattleScrollView;
  std::unique_ptr<ListView> _optionsAlaramScrollView;
  bool hidden_ = false;
};
