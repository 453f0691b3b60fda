#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/hud/field/PartySlotType.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

// The empty view of a party slot: the "+" button, the icon of the kind of
// entry the slot takes (a player or a servant), the servant lock while the
// guardian content is closed, and the ready effect.
class UIPartyMemberEmptySlot : public engine::Behaviour {
 public:
  using ClickEvent = std::function<void(PartySlotType)>;

  // The view under `parent`, with the widgets it looks up.
  static UIPartyMemberEmptySlot* Build(engine::Transform* parent);

  void InitControl();
  void SetSlotType(PartySlotType type);
  void SetActiveButton(bool value);
  // Changes the effect only when its active state differs.
  void SetActiveEffect(bool value);
  void SetOnClickEvent(ClickEvent onClick) { OnClickEmptySlot = std::move(onClick); }
  PartySlotType CurSlotType() const { return _curSlotType; }

  engine::Ref<engine::Button> _plusButton;
  engine::Ref<engine::SceneObject> _userIcon;
  engine::Ref<engine::SceneObject> _servantIcon;
  engine::Ref<engine::SceneObject> _servantLockIcon;
  engine::Ref<engine::SceneObject> _readyEffect;
  ClickEvent OnClickEmptySlot;

 protected:
  void Awake() override { InitControl(); }

 private:
  static bool IsGuardianOpen();

  PartySlotType _curSlotType = PartySlotType::None;
  bool _isInit = false;
};
