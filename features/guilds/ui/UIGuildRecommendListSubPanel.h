#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "features/guilds/model/GuildActionType.h"
#include "features/guilds/ui/GuildUiTypes.h"
#include "net/connector/records/guild.pb.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class UICommonLoopListView;
class UIGuildListItem;

// The guild window's list before joining: the recommended guilds (asked
// for again on every activation) or those a name search found, each with
// the join button of the player's situation, and the counter of the
// player's pending applications. Main thread only.
class UIGuildRecommendListSubPanel : public KVUI::UITemplateBehaviour<UIGuildRecommendListSubPanel> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Guild/UIGuildRecommendListSubPanel";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  void OnClickedGuildSearchButton();
  // The join type of a listed guild for the player.
  static Define::Guild::UIGuildJoinButtonType JoinTypeOf(const KVNF::Guild& guild, int playerDimension,
                                                         const std::vector<KVNF::Guild_JoinRemainedTime>& remained,
                                                         bool isWaiting);
  const std::vector<KVNF::Guild>& Guilds() const { return _lstGuildList; }
  // The row binder of the list: the guild at the index on the row.
  void OnGuildListItemUpdate(int index, UIGuildListItem* item);
  // The rows in view, in list order.
  std::vector<UIGuildListItem*> Rows() const;

  engine::Ref<UICommonLoopListView> _uiGuildListScrollView;
  engine::Ref<engine::InputField> acSearchGuildInputField;
  engine::Ref<engine::Text> acSearchPlaceholder;
  engine::Ref<engine::Button> acSearchGuildButton;
  engine::Ref<engine::Text> acCountLabelText;
  engine::Ref<engine::Text> acCountLabelTitleText;
  engine::Ref<engine::Text> acGuildNameText;
  engine::Ref<engine::Text> acPersonelText;
  engine::Ref<engine::Text> acGuildPublicStateText;
  engine::Ref<engine::Text> acGuildDetailText;
  engine::Ref<engine::Text> acMySubScribeText;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnGuildListResponse(GuildActionType action);
  void OnGuildRemainingTime();
  void Rebuild();

  std::vector<KVNF::Guild> _lstGuildList;
  std::vector<KVNF::Guild_JoinRemainedTime> _lstGuildJoinRemainedTime;
};
