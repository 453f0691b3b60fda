#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "features/guilds/ui/GuildRwdResource.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace KVNF {
class Guild;
class sc_guild_action_res;
}  // namespace KVNF
class UIGuildRewardItem;

// The guild's attendance rewards as four boxes, each marked once the
// guild's attendance reaches what it needs: yesterday's (collectable
// today) or today's with the time left in the day. A touch on a box shows
// its item's tooltip. Destroyed when hidden.
class UIGuildRwdPopup : public KVUI::UITemplateBehaviour<UIGuildRwdPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildRwdPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr int _maxItemCount = 4;
  static constexpr float kBoxSpacing = 210;

  // Both fillings show at most four boxes; a shorter list shows as many
  // boxes as it has.
  void SetLastAttendance(const std::vector<GuildRwdResource>& list, const KVNF::Guild& guild, std::int64_t yesterDayTime);
  void SetTodayAttendance(const std::vector<GuildRwdResource>& list, const KVNF::Guild& guild,
                          std::int64_t remainTimeByTmrw);
  void Show();
  void Hide() override;
  bool IsShow() const override;
  void OnGuildAttendanceRewardResponse(const KVNF::sc_guild_action_res& record);
  // The hours and minutes left until the end of the UTC day.
  static void TimeLeftInDay(std::int64_t nowUtcSeconds, int* hours, int* minutes);
  std::vector<UIGuildRewardItem*> Boxes() const;

  engine::Ref<engine::Text> mainText;
  engine::Ref<engine::Text> subText;
  engine::Ref<engine::Text> attendanceCountText;
  engine::Ref<engine::SceneObject> remainTimeIcon;
  engine::Ref<engine::Text> remainTimeText;
  engine::Ref<engine::Button> positiveButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> darkBackground;
  engine::Ref<engine::SceneObject> boxes;
  engine::Ref<engine::SceneObject> tooltipAnchor;

 protected:
  void Awake() override;

 private:
  void Fill(const std::vector<GuildRwdResource>& list, int count);
  static std::string DateText(const char* key, std::int64_t utcSeconds);

  std::vector<engine::Ref<UIGuildRewardItem>> _pool;
  std::size_t _inUse = 0;
  std::int64_t _yesterDayTime = -1;
};
