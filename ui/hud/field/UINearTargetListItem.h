#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

class MirelActor;
class MirelPlayerData;
class UINpcIcon;
namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

// One row of the near-target list: the actor's number, HP, level and name,
// element, weapon, boss, PK, loot-ownership and quest marks; a tap reports
// the row to the list.
class UINearTargetListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr const char* kTemplateName = "UIListItem";
  static constexpr int kValueTypeKeyInt = 1;  // the tutorial's dynamic-item KEY_INT
  // The tag the rows answer the tutorials under (by their actor row key).
  static constexpr const char* kTutorialTag = "d_near_target_item";

  // A row under `parent`, with the widgets it looks up.
  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(int index, int order, MirelActor* actor);
  void SetHp(std::int64_t curHp, std::int64_t maxHp);
  // The icon of the first equipped weapon, the fist without one.
  void SetWeaponType(const MirelPlayerData& playdata);
  // The icon of the weapon-type row of an item type, loaded for the row;
  // none for an empty type or a type without a row.
  void GetWeaponSprite(const std::string& type, std::function<void(engine::Sprite*)> onResult);
  void SetAttribute(int opposition);
  void SetAttribute(const std::string& elementType);
  void SetOwnship(const MirelPlayerData& playdata);
  void SetQuestIcon(const std::string& quest_type, int quest_status);
  void SetNPCIcon(const std::string& spritePath);
  void SetSelectedFrame(bool show);
  void SetShowGroggyIcon(bool value);
  void SetOnClickListener(std::function<void(UINearTargetListItem*)> listener) { _onClickListener = std::move(listener); }
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) override;

  std::int64_t InstanceId = -1;
  MirelActor* Actor() const { return _actor.Get(); }
  int Index() const { return _Index; }
  bool IsOwned() const { return _isOwned; }

  engine::Ref<engine::Text> orderText;
  engine::Ref<engine::SceneObject> hpPanel;
  engine::Ref<engine::Image> hpFillImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> buttonImage;
  engine::Ref<engine::SceneObject> selectedFrame;
  engine::Ref<engine::SceneObject> bossImage;
  engine::Ref<engine::Image> attributeImage;
  engine::Ref<engine::Image> weaponImage;
  engine::Ref<engine::SceneObject> groggyIcon;
  engine::Ref<engine::SceneObject> pkIcon;
  engine::Ref<engine::SceneObject> questIconBg;
  engine::Ref<engine::Image> questIconImage;
  engine::Ref<UINpcIcon> npcIcon;
  engine::Ref<engine::SceneObject> ownershipIconImage;

 protected:
  void OnDisable() override;

 private:
  void InitControl();
  void SetName(MirelActor& actor);
  void SetMonster(MirelActor& actor);
  void HideMarks();
  void StopListening();
  void SetSprite(const engine::Ref<engine::Image>& image, engine::Sprite* sprite);

  std::function<void(UINearTargetListItem*)> _onClickListener;
  engine::Ref<MirelActor> _actor;
  int _Index = -1;
  bool _isOwned = false;
  bool _isInit = false;
  engine::EventToken _playerDataToken;
};
