#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "features/guilds/model/GuildActionType.h"
#include "features/guilds/ui/GuildUiTypes.h"
#include "net/connector/records/guild.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace engine
namespace KVNF {
class sc_reward_info_res;
}
class GuildDynamicMenuItem;
class UIGuildInfoDetailSubPanelAllianceInfoItem;

// The information sub panel of the guild window: one guild's name with its
// world, level and experience, members, public state, join mode, language
// and last season's attendance, and a page view of its notice and
// introduction. For the player's own guild it adds the day's attendance
// with its rewards, the captain's settings, invitation and text editing,
// and the ordeal tower box; for another guild the join button of the
// player's situation. Main thread only.
class UIGuildInfoDetailSubPanel : public KVUI::UITemplateBehaviour<UIGuildInfoDetailSubPanel> {
 public:
  enum class UIGuildDeatailTabType : int { Notice = 0, Intro = 1 };
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildInfoDetailSubPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr int kTodayRewardsContext = 2;
  static constexpr int kLastRewardsContext = 1;

  void Set(std::int64_t guildID);
  // The experience fraction of a guild level and its text; 0 and "Exp 0%"
  // at the top level, at level 0 and where the level rows do not tell.
  static float ExpFraction(int level, std::int64_t exp, int levelCount);
  // The join type of another guild for the player (own guild: none).
  static Define::Guild::UIGuildJoinButtonType JoinTypeOf(const KVNF::Guild& guild, std::int64_t playerGuildId,
                                                         int playerDimension, std::int64_t remainedMsec,
                                                         bool isWaiting);
  void SetPopupData(const KVNF::sc_reward_info_res& res, int context);
  // Asks for the rewards of the keys, nothing when there are none; the
  // answer fills the attendance reward popup's view of the context (today
  // 2, last attendance 1).
  void SendQuestRewardItems(const std::vector<std::int32_t>& keys, std::int64_t context);

  const std::optional<KVNF::Guild>& Guild() const { return guild; }
  GuildGradeType MyGrade() const { return _myGrade; }
  bool IsMyGuild() const { return _isMyGuild; }
  Define::Guild::UIGuildJoinButtonType JoinType() const { return _joinType; }
  GuildDynamicMenuItem* Carousel() const { return acMenuTabScrollBar.Get(); }

  engine::Ref<engine::Button> acSettingButton;
  engine::Ref<engine::Button> acContentsButton;
  engine::Ref<engine::Button> acJoinButton;
  engine::Ref<engine::Text> _uiJoinButtonText;
  std::vector<engine::Ref<engine::Image>> _uiJoinButtonImages;
  engine::Ref<engine::Button> acAtdButton;
  engine::Ref<engine::Text> acAtdButtonText;
  engine::Ref<engine::SceneObject> acAtdNoticeImage;
  engine::Ref<engine::Button> acGuildInviteButton;
  engine::Ref<engine::Text> acGuildInviteButtonText;
  engine::Ref<GuildDynamicMenuItem> acMenuTabScrollBar;
  engine::Ref<engine::Slider> acGuildExpSlider;
  engine::Ref<engine::Text> acGuildLevelText;
  engine::Ref<engine::Text> acGuildExpText;
  std::vector<engine::Ref<engine::Text>> _uiInfoText;
  std::vector<engine::Ref<engine::Text>> _uiTitleText;
  engine::Ref<engine::Text> rightTitleText;
  engine::Ref<UIGuildInfoDetailSubPanelAllianceInfoItem> acAlianceInfoItem;

 protected:
  void Awake() override;

 private:
  bool Initialise();
  void OnGuildInfoResponse(int result);
  void OnGuildRemainingTime();
  void OnResponseRemainingTime();
  void OnJoinedGuildMemberListResponse();
  void OnGuildAttendanceResponse(int result);
  void OnGuildAttInfoResponse();
  void SetCarousel();
  void SetCarouselClick();
  void SetInviteButton(bool full);

  std::optional<KVNF::Guild> guild;
  GuildGradeType _myGrade = GuildGradeType::None;
  bool _isMyGuild = false;
  int _guildMaxLevel = 0;
  std::vector<UIGuildDeatailTabType> _lstTabName;
  bool _bIsAwakeInIt = false;
  Define::Guild::UIGuildJoinButtonType _joinType = Define::Guild::UIGuildJoinButtonType::None;
  std::int64_t _shownGuildId = 0;
};
