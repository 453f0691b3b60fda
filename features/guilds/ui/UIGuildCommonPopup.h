#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "features/guilds/ui/GuildUiTypes.h"
#include "features/guilds/ui/UIGuildListItemData.h"
#include "features/guilds/ui/UIGuildMemberListItemData.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One popup for twelve guild dialogs: founding a guild, inviting a
// character, applying to a guild or taking an application back, reading an
// applicant's message, choosing, growing or changing a guild skill,
// expelling a member, leaving the guild and typing a guild name to search.
// The opener sets the mode and its data on the default instance and calls
// Show; the popup checks what was typed, sends the guild action and, on the
// answer, refreshes the guild window and closes. Main thread only.
class UIGuildCommonPopup : public KVUI::UITemplateBehaviour<UIGuildCommonPopup>, public ISubLayerUIContents {
 public:
  enum class GuildPopupType : int {
    None = 0, Create = 1, Invite = 2, Cancel = 3, Join = 4, Request = 5, SubScription = 6, SkillSelect = 7,
    SkillGrowing = 8, SkillChange = 9, KickOut = 10, Withdraw = 11, SearchGuild = 12,
  };
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildCommonPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr int kNameMin = 2;
  static constexpr int kNameMax = 15;

  // The opening sequence: the default instance with the mode, under the
  // parent as its last child, shown.
  static UIGuildCommonPopup* Open(GuildPopupType type, engine::Transform* parent = nullptr);
  // The last steps of every opening, once the mode and data are set: under
  // the parent (none: the contents canvas, where the guild screens are) as
  // its last child, shown.
  void ShowUnder(engine::Transform* parent = nullptr);

  void Show(std::function<void()> ignored = {});
  void SetData(GuildPopupType popupType);
  void Hide() override;
  bool IsShow() const override;
  void ShowTitle(bool isActive);
  void SetPopupType(GuildPopupType type) { _curPopupType = type; }
  void SetGuildData(const UIGuildListItemData& data) { _guildData = data; }
  void SetGuildMemberData(const UIGuildMemberListItemData& memberData, int diffLevel) {
    _guildMemberData = memberData;
    _kickOutDiffLevel = diffLevel;
  }
  void SetSkillUpData(const Define::Guild::GuildSkillListData& data, int index) {
    _guildSkillListData = data;
    _skillUpindex = index;
  }
  const Define::Guild::GuildSkillListData& SkillUpData() const { return _guildSkillListData; }
  void SetMessage(const std::string& message) { _message = message; }
  void SetOnClickMediumPositiveButtonListener(std::function<void(int, bool)> callback) {
    _onClickPositiveButton = std::move(callback);
  }
  void SetOnClickPositiveButtonWithUserInputListner(std::function<void(bool, const std::string*)> callback) {
    _onClickPositiveButtonWithUserInput = std::move(callback);
  }
  // The waiting-time message of the kept reply of the action type.
  static void OnEventRemainingTime(int actionType);
  // Name input while typing: no white space, only allowed characters.
  void OnNameChanged(const std::string& text);
  // The name as sent: trimmed, without emoji of the pictograph blocks and
  // replacement characters; and its length in UTF-16 code units.
  static std::string CleanName(const std::string& text);
  static int Utf16Length(const std::string& text);

  GuildPopupType CurPopupType() const { return _curPopupType; }
  void OnClickedCloseButton();
  void OnClickedPositive();

  // ---- template controls ----
  engine::Ref<engine::SceneObject> _blackBg;
  engine::Ref<engine::SceneObject> acSmallPopup;
  engine::Ref<engine::InputField> acGuildFieldName;
  engine::Ref<engine::Text> acGuildFieldNamePlaceholder;
  engine::Ref<engine::Button> acPositiveButton;
  engine::Ref<engine::Button> acNegativeButton;
  engine::Ref<engine::Button> acExitButton;
  engine::Ref<engine::Text> acTitle;
  engine::Ref<engine::Text> acNonTitle;
  engine::Ref<engine::Text> acMainText;
  engine::Ref<engine::Text> acSubText;
  engine::Ref<engine::SceneObject> acMoneyObj;
  engine::Ref<engine::Text> acMoneyText;
  engine::Ref<engine::SceneObject> acMediumPopup;
  engine::Ref<engine::Button> acMediumPositiveButton;
  engine::Ref<engine::Button> acMediumNegativeButton;
  engine::Ref<engine::Button> acMediumExitButton;
  engine::Ref<engine::Text> acKickOutDescText;
  engine::Ref<engine::Text> acSelectDescText;
  engine::Ref<engine::Text> acCurSkillLevelText;
  engine::Ref<engine::Text> acNextSkillLevelText;
  engine::Ref<engine::Text> acReselectCurSkillLevelText;
  engine::Ref<engine::Text> acReselectNextSkillLevelText;
  engine::Ref<engine::Text> acGrowingDescText;
  engine::Ref<engine::SceneObject> moneyHorzObj;
  engine::Ref<engine::SceneObject> TextLevel;
  engine::Ref<engine::SceneObject> ReSelectTextLevel;
  engine::Ref<engine::SceneObject> KickOutLevel;
  engine::Ref<engine::SceneObject> resourceLeftItem;
  engine::Ref<engine::Image> resourceLeftItemIcon;
  engine::Ref<engine::Text> resourceLeftItemText;
  engine::Ref<engine::SceneObject> resourceRightItem;
  engine::Ref<engine::Image> resourceRightItemIcon;
  engine::Ref<engine::Text> resourceRightItemText;
  engine::Ref<engine::Text> acKickOutCurSkillLevelText;
  engine::Ref<engine::Text> acKickOutNextSkillLevelText;
  engine::Ref<engine::SceneObject> acLargePopup;
  engine::Ref<engine::InputField> acLargeGuildReqFieldname;
  engine::Ref<engine::Button> acLargeExitButton;
  engine::Ref<engine::Button> acLargePositiveButton;
  engine::Ref<engine::Button> acLargeNegativeButton;
  engine::Ref<engine::Text> acLargeMainText;

 protected:
  void Awake() override { InitControl(); }
  // Cost icons still loading are dropped with the popup.
  void OnDestroy() override;

 private:
  using Type = GuildPopupType;
  void InitControl();
  void ResetLayout();
  void LayoutSmall(Type type);
  void LayoutLarge(Type type);
  void LayoutMedium(Type type);
  void SetCostSlots();
  // The item's icon into the slot's image once loaded (nothing for a key
  // without an item row).
  void LoadCostIcon(int itemKey, engine::Image* icon, int setting);
  void OnClickedacCreateButton();
  void Invite();
  void CancelApplication();
  void Join();
  void Apply();
  void ChooseSkill();
  void GrowSkill();
  void Expel();
  void Leave();
  void Search();
  // The guild window shown again and its current sub panel redrawn.
  static void RefreshWindow(bool show);

  std::function<void(int, bool)> _onClickPositiveButton;
  std::function<void(bool, const std::string*)> _onClickPositiveButtonWithUserInput;
  Type _curPopupType = Type::None;
  UIGuildListItemData _guildData;
  UIGuildMemberListItemData _guildMemberData;
  int _skillUpindex = -1;
  Define::Guild::GuildSkillListData _guildSkillListData;
  std::string _message;
  int _kickOutDiffLevel = 0;
  // Counts the cost slots' fillings: an icon asked for an earlier filling
  // (the popup shown again) arrives too late to be shown.
  int _costSetting = 0;
  bool _useValidInput = false;
};
