#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "features/guilds/model/GuildActionType.h"
#include "net/connector/records/guild.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Dropdown;
class SceneObject;
class Text;
}  // namespace engine
class UICatagoryTab;
class UICommonLoopListView;
class UIGuildMemberListItem;

// The member list of the guild window: a guild's members (the player's own
// guild or another), and for the own guild's staff and captain the players
// who applied. The list sorts by login time or level in either direction;
// each row offers what the viewer's grade allows. Rebuilt from the replies
// of the guild manager. Main thread only.
class UIGuildMemberInfoListSubPanel : public KVUI::UITemplateBehaviour<UIGuildMemberInfoListSubPanel> {
 public:
  enum class SubMenuType : int { None = 0, MemberList = 1, WaittngList = 2 };
  enum class SortType : int { LoginTime = 0, UserLevel = 1 };
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildMemberInfoListSubPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  void Set(std::int64_t guildID);
  void OnChangeCatagoryTab(int index);
  void OnValueChangedSortFilter(int index);
  void OnClickChangeSortFilter();
  // Sorts the members by the keys (stable).
  static void Sort(std::vector<KVNF::GuildMember>& members, SortType type, bool option);

  SubMenuType CurSubmenuType() const { return _curSubmenuType; }
  const std::vector<SubMenuType>& SubMenus() const { return _lstSubMenuTypes; }
  UICatagoryTab* SubMenuTabs() const { return _acCatagoryTab.Get(); }
  const std::vector<KVNF::GuildMember>& Members() const { return _lstGuildMembers; }
  // The row binder of the list: the member at the index on the row.
  void OnMemberListUpdate(int index, UIGuildMemberListItem* item);
  // The rows in view, in list order.
  std::vector<UIGuildMemberListItem*> Rows() const;
  bool IsEmptyShown() const;

  engine::Ref<UICatagoryTab> _acCatagoryTab;
  engine::Ref<UICommonLoopListView> _uiMemberListScrollView;
  engine::Ref<engine::Dropdown> acSortFilterDropDown;
  engine::Ref<engine::Button> acSortOptionButton;
  engine::Ref<engine::SceneObject> acSortOptionArrowImage;
  engine::Ref<engine::SceneObject> acEmptyPanel;
  engine::Ref<engine::Text> acEmptyText;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGetGuildInfoForTabs(int result);
  void OnGuildMemberListResponse(int result);
  void OnGetGuildInfo(int result);
  void OnGuildWattingMemberList(int result);
  void SortAndShow();
  // The direction button's caption and arrow for the sort direction.
  void ShowSortOption();
  void Rebuild();
  void NoticeUpdate();
  std::int64_t MyGuildId() const;
  GuildGradeType MyGrade() const;

  SubMenuType _curSubmenuType = SubMenuType::None;
  std::vector<SubMenuType> _lstSubMenuTypes;
  std::vector<KVNF::GuildMember> _lstGuildMembers;
  std::optional<KVNF::Guild> _guild;
  SortType _sortType = SortType::LoginTime;
  bool _sortOption = true;
  std::int64_t targetGuildID = 0;
  bool _isCloseIntegratedAlarm = false;
  int _noticeToken = 0;
};
