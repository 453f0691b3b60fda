#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/CombatFace.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class MirelActor;
class UIBuffState;

// One slot of the maze HUD's summon bar: the servant in it (its name,
// level, element and weapon icons, hit points and death mark) from the
// server's record, or live from its actor once the servant stands in the
// field, the buffs on that actor, and a selection frame. A tap picks the
// servant, or selects the slot when it is empty. The item listens to its
// actor's hit points with its own listener only, and to the buff events
// while it is active.
class UIHUDInstantMazeSummonInfoItem : public engine::Behaviour {
 public:
  static UIHUDInstantMazeSummonInfoItem* Build(engine::Transform* parent, const char* name, float x);

  engine::Ref<engine::SceneObject> _content, _deathMark, _selectFrame;
  engine::Ref<engine::Image> _imageHpGauge, _imageAttribute, _imageWeapon;
  engine::Ref<UIBuffState> _uiviewUibuffstate;
  engine::Ref<engine::RichTextLabel> _levelLabel, _nameLabel;
  engine::Ref<engine::Button> _buttonSelect;

  void SetIndex(int index) { _index = index; }
  int Index() const { return _index; }
  void SetSlot(const KVNF::ThumbnailMonster* thumbnailMonster);
  void SetEmptySlot();
  void ClearData();
  void SetUpdateActor(std::int64_t actorId);
  void SetDefaultInfo();
  void SetActiveSelect(bool value);
  void SetHp(std::int64_t curHp, std::int64_t maxHp);
  void UpdateAttribute(int opposition);
  void UpdateWeapon(int actorKey);
  void AddBuff(MirelActor& actor, int buff_key, std::int64_t buff_id, float time_out, int buff_effect_count,
               MirelPlayerOpposition opposition);
  void UpdateBuff(MirelActor& actor, float time_out, std::int64_t buff_id, int buff_count);
  void RemoveBuff(MirelActor& actor, std::int64_t buff_id);
  // Keeps the icons of the bound actor's own buff row; removes every icon
  // otherwise.
  void RemoveBuffAll();
  void OnClickSelect();
  const std::optional<KVNF::ThumbnailMonster>& Thumbnail() const { return _thumbnailMonster; }
  std::optional<std::int64_t> BoundActor() const { return _actorInfo; }
  const std::string& ActorKlass() const { return _actorKlass; }
  int Opposition() const { return _opposition; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unbind();
  void SetLevel();
  void OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max);
  bool IsBound(const MirelActor& actor) const;
  void SubscribeBuffs();
  void UnsubscribeBuffs();
  void ReleaseWeaponSprite();

  int _index = -1;
  std::optional<KVNF::ThumbnailMonster> _thumbnailMonster;
  std::optional<std::int64_t> _actorInfo;
  std::optional<engine::EventToken> _hpToken;
  int _opposition = 0;
  std::string _actorKlass;
  // Held while the slot hears the buff icons.
  std::shared_ptr<void> _buffIcons;
};
