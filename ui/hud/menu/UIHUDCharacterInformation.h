/*
 * Keeps a HUD block current in two ways: level and HP changes appear on a later frame, while
 * buffs, element and tendency arrive through subscriptions whose handles the view stores. Weapon
 * type and party marks are pushed in through the public setters. The status popup has its own
 * path, where a request takes a callback and its answer can also be handed to a static handler.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "combat/buff/MirelBuffManager.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/OptionAttribute.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace KVNF {
class sc_management_item_list_res;
}

class MirelControlActor;
class UIBuffState;
class UIHPGauge;

namespace UI::HUD::CharacterInformation {

// The player's own portrait block of the HUD: nickname, level, HP gauge,
// two buff rows (every buff, and those marked for the abnormal-state
// display), the weapon-type and element icons, the tendency mark and the
// party marks. A tap opens the status popup, filled from a fresh stats
// answer. It follows the controlled actor only.
class UIHUDCharacterInformation : public Core::UI::BaseUIView<UIHUDCharacterInformation> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/CharacterInformation/UIHUDCharacterInformation";
  static constexpr const char* kBuilder = "UIHUDCharacterInformation";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIHUDCharacterInformation", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Starting value of _weaponType, so WeaponType() gives 4 and not 0 until a weapon has been set.
  static constexpr int kWeaponNone = 4;  // WeaponItemType.None

  void PlayAnimation(Core::UI::View::Element::PlayType playType);
  void ShowPartyLeaderIconMe(bool value);
  void ShowPartyIconMe(bool isShow, int partyNum);
  void SetCharacter();
  void UpdateCharacterData();
  void SetShowCharacterInfo(bool value);
  void AddBuff(std::int64_t ownerAid, int buffKey, std::int64_t buffId, float timeOut, int buffEffectCount,
               MirelPlayerOpposition opposition);
  // Takes buffId and no buffKey: the id names one running buff, so two buffs with the same key
  // stay distinct when one is updated or removed.
  void UpdateBuff(std::int64_t buffId, float timeOut, int buffCount);
  void RemoveBuff(std::int64_t buffId);
  void SetWeaponType(int type, const std::string& itemTypeIcon);
  void SetAttribute(int opposition);
  void SetTendencyState(int tendencyLevel);

  // ---- the status popup ----
  using PCStatCallback = std::function<void(const KVNF::sc_management_item_list_res&)>;
  void OnClickActorInfoHudButton();
  void PCStatUpdate();
  void RequestPCStat(PCStatCallback reqResponseEvent);
  // Static, so an answer needs no view to land on. The tests call it with null and after the popup
  // is released.
  static void OnResponsePCStat(const KVNF::sc_management_item_list_res* msg);

  int WeaponType() const { return _weaponType; }
  int Opposition() const { return static_cast<int>(_opposition); }

  // ---- template parts ----
  engine::Ref<Core::UI::View::Element::ElementProductionEdgeClose> _edgeSlide;
  engine::Ref<engine::SceneObject> _root;
  engine::Ref<UIHPGauge> _hpGauge;
  engine::Ref<UIBuffState> _buffState;
  engine::Ref<UIBuffState> _buffStateHighLight;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Image> _attributeImage;
  engine::Ref<engine::Image> _weaponTypeImage;
  engine::Ref<engine::SceneObject> _partyLeaderImage;
  engine::Ref<engine::SceneObject> _partyIcon;
  engine::Ref<engine::Text> _partyIconText;
  engine::Ref<engine::Button> _statusButton;
  engine::Ref<engine::SceneObject> _statusSummaryTemplate;
  engine::Ref<engine::SceneObject> _statusPopupTemplate;
  engine::Ref<engine::SceneObject> _lawful;
  engine::Ref<engine::SceneObject> _chaotic;
  engine::Ref<engine::SceneObject> _neutral;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyHp(std::int64_t hp, std::int64_t maxHp);
  void SetLevelText(int level);
  void ListenBuffs();
  void ListenOpposition(MirelControlActor& self);
  void StopListeningOpposition();
  // The buff manager also reports buffs of other actors, so an event has to be matched to the
  // player before it may touch the rows.
  bool IsOwnBuff(const MirelActor& actor) const;

  int _weaponType = kWeaponNone;
  MirelPlayerOpposition _opposition = MirelPlayerOpposition::None;
  // The remembered values start at -1, which keeps a real 0 distinguishable from nothing stored
  // yet.
  int _prvLevel = -1;
  std::int64_t _prvHp = -1;
  std::int64_t _prvMaxHp = -1;
  std::int64_t _prvExp = -1;
  std::int64_t _prvMaxExp = -1;

  MirelBuffManager::AddHandle _onAddBuff;
  MirelBuffManager::RemoveHandle _onRemoveBuff;
  MirelBuffManager::UpdateHandle _onUpdateBuff;
  // StopListeningOpposition takes no argument, so the actor given to ListenOpposition has to be
  // remembered here along with its tokens.
  engine::Ref<MirelControlActor> _oppositionSource;
  engine::EventToken _oppositionToken;
  engine::EventToken _tendencyToken;
};

}  // namespace UI::HUD::CharacterInformation
