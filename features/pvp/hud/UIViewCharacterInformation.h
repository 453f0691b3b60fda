#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/MirelPlayerOpposition.h"

class MirelActor;
class MirelPlayerData;
class UIBuffState;
class UIHPGauge;

namespace Core::UI::View::Element {
class ElementSaveColor;
}
namespace engine {
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace UI::HUD::Pvp {

// One fighter's block in the arena: name, level, hit-point gauge, the
// attribute and tendency colours, the weapon type icon and the buffs,
// followed each frame while the fighter stands in the field. An id without
// a loaded actor leaves the block empty. The block hears the buff icon
// notifications of every actor while it exists and keeps its fighter's.
class UIViewCharacterInformation : public engine::Behaviour {
 public:
  static UIViewCharacterInformation* Build(engine::Transform* parent, const char* name, float x);

  UIViewCharacterInformation* SetActor(std::int64_t instance_id);
  UIViewCharacterInformation* SetActor(MirelActor* actor);
  MirelActor* Actor() const;
  std::int64_t ShownHp() const { return _beforeHp; }
  std::int64_t ShownMaxHp() const { return _beforeMaxHp; }
  int ShownOpposition() const { return _opposition; }
  int ShownTendencyLevel() const { return _tendencyLevel; }
  const std::string& ShownWeaponIcon() const { return _itemTypeIcon; }

  void AddBuff(MirelActor& actor, int buff_key, std::int64_t buff_id, float time_out, int buff_effect_count,
               MirelPlayerOpposition opposition);
  void UpdateBuff(MirelActor& actor, float time_out, std::int64_t buff_id, int buff_count);
  void RemoveBuff(MirelActor& actor, std::int64_t buff_id);
  void SetAttribute(int opposition);

  engine::Ref<engine::RichTextLabel> _nameLabel, _levelLabel;
  engine::Ref<UIHPGauge> _hpGauge;
  engine::Ref<UIBuffState> _buffState;
  engine::Ref<engine::Image> _weaponImage;
  engine::Ref<Core::UI::View::Element::ElementSaveColor> _tendencyColor, _attributeColor;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  bool IsMine(const MirelActor& actor) const;
  void ShowMaxHp(std::int64_t maxHp, std::int64_t hp);
  void ShowCurHp(std::int64_t hp);
  void SetTendency(int level);
  void RequestWeaponIcon(const std::string& itemTypeIcon);
  static std::string WeaponIconOf(const MirelPlayerData& data);

  engine::Ref<MirelActor> _actor;
  std::int64_t _actorId = 0;
  std::int64_t _beforeHp = -1;
  std::int64_t _beforeMaxHp = -1;
  int _opposition = 0;
  int _tendencyLevel = 0;
  std::string _itemTypeIcon;
  // The buff icon notices are heard while this lives.
  std::shared_ptr<void> _buffIcons;
};

}  // namespace UI::HUD::Pvp
