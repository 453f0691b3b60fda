#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_content.pb.h"
#include "ui/framework/ShownSprite.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One of the five skills of a guild skill row: its icon (tinted when
// chosen), value, and the rings of a chosen skill in force or out of it.
class UIGuildSkillListSlotItem : public engine::Behaviour {
 public:
  static UIGuildSkillListSlotItem* Build(engine::Transform* parent);

  void SetData(int guildLevel, int skillIndex, bool isGuildMaster, const KVNF::GuildBenefit* serverGuildSkill);
  void AddOnClickItemListener(std::function<void(int, bool)> listener) { _onClick = std::move(listener); }
  void OnClickItemEvent();
  // The tint of a chosen skill by slot, as an HTML colour text.
  static const char* GetActiveColorGuildSkill(int slotIndex);
  bool IsSelected() const { return _selected; }
  int SkillKey() const { return _skillKey; }

  engine::Ref<engine::Image> skillIcon;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Button> selectButton;
  engine::Ref<engine::SceneObject> deactivatedRing;
  engine::Ref<engine::SceneObject> selectedRing;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The icon shown: the one of an earlier binding (a recycled slot) is given
  // back when the new one arrives, and one arriving for an earlier binding
  // is given back unshown.
  ShownSprite _icon;
  int _index = -1;
  int _skillKey = -1;
  bool _selected = false;
  std::function<void(int, bool)> _onClick;
};
