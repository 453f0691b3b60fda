#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "features/guilds/ui/GuildAttendanceRewardInfo.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class Guild;
class sc_reward_info_res;
}  // namespace KVNF
class UIGuildAttendanceRewardItem;

// The rewards of guild attendance as a row of item icons with counts; a
// touch on an icon opens the item's tooltip. Destroyed when hidden.
class UIGuildAttendanceRewardPopup : public KVUI::UITemplateBehaviour<UIGuildAttendanceRewardPopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildAttendanceRewardPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static constexpr int kPoolStart = 5;

  // The reward lines of a reward answer: per attendance tier the last item
  // of the tier's reward entry (an entry without items: an empty line).
  static std::vector<GuildAttendanceRewardInfo> LinesOf(const KVNF::sc_reward_info_res& res);

  void SetLastAttendance(const std::vector<GuildAttendanceRewardInfo>& list, const KVNF::Guild& guild,
                         std::int64_t yesterDayTime = 0);
  void SetTodayAttendance(const std::vector<GuildAttendanceRewardInfo>& list, const KVNF::Guild& guild,
                          std::int64_t remainTimeByTmrw = 0);
  void Show();
  void Hide() override;
  bool IsShow() const override;
  // The reward items in use, in order.
  std::vector<UIGuildAttendanceRewardItem*> Items() const;

  engine::Ref<engine::Button> _buttonBg;
  engine::Ref<engine::Text> _richTextLabelTitle;
  engine::Ref<engine::Button> _buttonClose;
  engine::Ref<engine::SceneObject> _rewardList;
  engine::Ref<engine::Text> _richTextLabelDesc;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::Text> _richTextLabelOk;
  engine::Ref<engine::SceneObject> _transformTooltiptarget;

 protected:
  void Awake() override;

 private:
  void InitOnce();
  void Fill(const std::vector<GuildAttendanceRewardInfo>& list);
  UIGuildAttendanceRewardItem* Take();

  std::vector<engine::Ref<UIGuildAttendanceRewardItem>> _pool;
  std::size_t _inUse = 0;
  bool _isInit = false;
};
