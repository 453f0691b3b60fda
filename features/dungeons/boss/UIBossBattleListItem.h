#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One row of the boss battle list: its number, level and name, HP bar,
// boss mark, weapon and element icons. It reads the actor through the
// actors' face. Main thread only.
class UIBossBattleListItem : public engine::Behaviour {
 public:
  static constexpr const char* kFistIcon = "ingame_weapon_fist_icon";
  static constexpr int kPlayerActorType = 0;  // ActorType PC
  static UIBossBattleListItem* Build(engine::Transform* parent, const char* name);

  engine::Ref<engine::RichTextLabel> orderText, nameText;
  engine::Ref<engine::SceneObject> hpPanel, selectedFrame;
  engine::Ref<engine::Image> hpBgImage, hpFillImage, bossImage, attributeImage, weaponImage;
  engine::Ref<engine::Button> button;

  // The row shows the actor under the display number; nothing for an
  // actor that is not in the field or has no actor row.
  void SetData(int index, std::int64_t actorId);
  void SetHp(std::int64_t curHp, std::int64_t maxHp);
  void SetSelectedFrame(bool show);
  void SetOnClickListener(std::function<void(UIBossBattleListItem*)> listener) {
    _onClickListener = std::move(listener);
  }
  std::int64_t InstanceId() const { return _instanceId; }
  int Index() const { return _Index; }
  const std::string& WeaponIcon() const { return _weaponIcon; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetWeaponType(int weaponItemKey);
  void SetName(const std::string& prefix, int level, const std::string& name);

  std::function<void(UIBossBattleListItem*)> _onClickListener;
  std::int64_t _instanceId = 0;
  int _Index = 0;
  std::string _weaponIcon;
  // The name label's own colour, for an actor without a head plate (a reused row must not keep another's).
  std::optional<engine::Color> _ownNameColor;
};
