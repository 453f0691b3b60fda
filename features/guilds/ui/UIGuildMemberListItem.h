#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/guilds/ui/UIGuildMemberListItemData.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the guild member list: a member's grade, level, name, item
// level, online state or time since the last login, today's attendance,
// missions and contribution, and what the viewer's grade allows on it
// (grade changes and expelling for the captain, accepting or refusing an
// applicant, leaving from the own row). Main thread only.
class UIGuildMemberListItem : public engine::Behaviour {
 public:
  static UIGuildMemberListItem* Build(engine::Transform* parent);
  static constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

  void SetData(const UIGuildMemberListItemData& data, bool isWattingListItem, bool isDetail);
  void Refresh();
  void OnSelectFrame(bool active);
  void OnValueChangedGuildGrade(int index);
  // The visit to the member's housing, or why not.
  void OnClickMoveHousing();
  // The member's summary popup, from the detailed character information.
  void OpenSummary();
  static constexpr int kHousingVisitable = 2;
  static constexpr int kVisitHousingAction = 8;
  // The last-login text of a member offline for the seconds, and whether a
  // captain that long away is warned about.
  static std::string LastLoginText(std::int64_t elapsedSeconds, bool* longAway);
  // The attendance of the day: the same UTC calendar date, year included,
  // so that an attendance on the same day of an earlier year does not read
  // as today's.
  static bool AttendedToday(std::int64_t lastAttendanceUtcSeconds, std::int64_t nowUtcSeconds);
  static std::int64_t NowUtcSeconds();
  static std::string GradeCaption(GuildGradeType grade);

  const UIGuildMemberListItemData& Data() const { return _data; }
  bool IsWattingListItem() const { return _isWattingListItem; }

  engine::Ref<engine::Image> acGradeSymbol;
  engine::Ref<engine::SceneObject> acKingIcon;
  engine::Ref<engine::Button> acWarningButton;
  engine::Ref<engine::Text> acGradeText;
  engine::Ref<engine::Text> acCharLevel;
  engine::Ref<engine::Text> acCharName;
  engine::Ref<engine::Text> acFPText;
  engine::Ref<engine::Text> acAttendanceTimeText;
  engine::Ref<engine::Image> acLoginIcon;
  engine::Ref<engine::SceneObject> acAttendanceLabel;
  engine::Ref<engine::SceneObject> acCheckLabel;
  engine::Ref<engine::SceneObject> acUnCheckLabel;
  engine::Ref<engine::SceneObject> acSelectFrame;
  engine::Ref<engine::Button> acSubScriptionButton;
  engine::Ref<engine::Button> acDetailStatusButton;
  engine::Ref<engine::Button> acWaitingDetailStatusButton;
  engine::Ref<engine::SceneObject> acManageButtons;
  engine::Ref<engine::Button> acManageButton;
  engine::Ref<engine::SceneObject> acKickOrApprove;
  engine::Ref<engine::Button> acAproveButton;
  engine::Ref<engine::Button> acKickOutButton;
  engine::Ref<engine::Text> acContributionText;
  engine::Ref<engine::Text> acMissionCountText;
  engine::Ref<engine::Dropdown> acGuildGradeDropDown;
  engine::Ref<engine::Text> acGuildGradeText;
  engine::Ref<engine::Button> acHousingButton;
  std::vector<engine::Ref<engine::SceneObject>> acHousingIconArray;
  engine::Ref<engine::SceneObject> acHousingLockIconImage;

 protected:
  void Awake() override;

 private:
  void RefreshLogin();
  void RefreshHousing();
  void RefreshManage();
  void OpenLeaveOrExpel(bool leave);
  void SendGrade(GuildGradeType grade, bool reopen);
  void ConfirmCaptain();
  void Approve();
  void KickOut();

  UIGuildMemberListItemData _data;
  bool _isWattingListItem = false;
  bool _isDetail = false;
  bool _isHousingOpen = false;
  bool _isRestrictedHousing = false;
};
