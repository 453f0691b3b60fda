#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// A level dot of the level and buff view, lit with its arrow while its
// skill is in force.
class UIGuildLevelDotListItem : public engine::Behaviour {
 public:
  static UIGuildLevelDotListItem* Build(engine::Transform* parent);
  void SetData(const KVNF::GuildBenefit* guildBenefit, int level);
  void SetUIActive(bool active);

  engine::Ref<engine::SceneObject> _levelNormalDot;
  engine::Ref<engine::SceneObject> _levelActiveDot;
  engine::Ref<engine::SceneObject> _levelActiveArrow;
};
