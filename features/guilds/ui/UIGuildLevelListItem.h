#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// A level number of the level and buff view, lit while its skill is in force.
class UIGuildLevelListItem : public engine::Behaviour {
 public:
  static UIGuildLevelListItem* Build(engine::Transform* parent);
  void SetData(const KVNF::GuildBenefit* guildBenefit, int level);
  void SetUIActive(bool active);
  bool IsActiveShown() const;

  engine::Ref<engine::Text> _skillLevelText;
  engine::Ref<engine::SceneObject> _levelNormalIcon;
  engine::Ref<engine::SceneObject> _levelActiveIcon;
};
