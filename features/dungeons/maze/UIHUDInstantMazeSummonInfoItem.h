#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "net/connector/records/shared_items.pb.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One slot of the maze HUD's summon bar: the servant in it (its name,
// level, hit points and death mark) from the server's record, or live from
// its actor once the servant stands in the field, and a selection frame.
// A tap picks the servant, or selects the slot when it is empty. The item
// listens to its actor's hit points with its own listener only.
class UIHUDInstantMazeSummonInfoItem : public engine::Behaviour {
 public:
  static UIHUDInstantMazeSummonInfoItem* Build(engine::Transform* parent, const char* name, float x);

  engine::Ref<engine::SceneObject> _content, _deathMark, _selectFrame;
  engine::Ref<engine::Image> _imageHpGauge;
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
  void OnClickSelect();
  const std::optional<KVNF::ThumbnailMonster>& Thumbnail() const { return _thumbnailMonster; }
  std::optional<std::int64_t> BoundActor() const { return _actorInfo; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unbind();
  void SetLevel();
  void OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max);

  int _index = -1;
  std::optional<KVNF::ThumbnailMonster> _thumbnailMonster;
  std::optional<std::int64_t> _actorInfo;
  std::optional<engine::EventToken> _hpToken;
};
