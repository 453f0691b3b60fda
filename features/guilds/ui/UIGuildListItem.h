#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/guilds/ui/UIGuildListItemData.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One guild of the recommendation and search list: name, introduction,
// member count, alliance mark, the join button of the player's situation
// and the info button that previews the guild in the guild window.
class UIGuildListItem : public engine::Behaviour {
 public:
  using Data = UIGuildListItemData;
  static UIGuildListItem* Build(engine::Transform* parent);

  void SetData(const Data& data);
  void OnClickedInfoButton();
  void OnResponseRemainingTime();
  const Data& GetData() const { return _data; }

  engine::Ref<engine::Text> acGuildNameText;
  engine::Ref<engine::Text> acIsOpenText;
  engine::Ref<engine::Text> acMemberCountText;
  engine::Ref<engine::Button> acJoinButton;
  engine::Ref<engine::Text> acJoinButtonText;
  engine::Ref<engine::Button> acInfoButton;
  engine::Ref<engine::SceneObject> acAllianceIcon;
  std::vector<engine::Ref<engine::Image>> _buttonImages;

 private:
  Data _data;
  bool _isInit = false;
};
