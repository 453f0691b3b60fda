#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "services/HudFace.h"

namespace engine {
class Component;
class SceneObject;
}

namespace KVNF {
class PCControlFixActor;
class PCControlTTowerDungeon;
class ThumbnailMonster;
}  // namespace KVNF
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

class UIChangeChannelDimensionAnswer;
class UICharacterShowDamage;
class UICharacterShowPKMessage;
class CharacterTopInfoPlate;
class UILocationNavigation;
class UIPartyMemberListPanel;

// The field share of the HUD's face: the floating-text layers of the play
// scene, the character HUD panel, the experience strip and the wave title.
// The HUD's face implementation owns one and forwards these operations to
// it; making it registers the built-in templates of the layers and of the
// actors' top info plate, the builders and view classes of the field HUD's
// views, and the handler of the dimension change answer.
class MirelHudField {
 public:
  MirelHudField();
  ~MirelHudField();

  void UpdateShowDamage(engine::SceneObject& layer);
  void UpdateShowMessage(engine::SceneObject& layer);
  CharacterTopInfoPlate* CharacterTopInfo(engine::SceneObject& plate);
  void ShowDamageStrKey(std::int64_t actorId, std::int64_t ownerId, const std::string& key, int showDurationMs,
                        int showType, const engine::Color& color, const std::string& iconName);
  void ShowDamageLong(std::int64_t actorId, std::int64_t ownerId, std::int64_t value, int showDurationMs, int showType,
                      const engine::Color& color);
  void ShowPKMessage(std::int64_t actorId, int itemCount, int type, const std::string& iconPath);

  bool HasCharacterInfoHud();
  void InitCharacterInfoHud();
  void OpenCharacterInfoHud(engine::Component* parent);
  void SetCharacterInfoChatOffset(bool value);
  void SetHUDLayoutGroupShown(bool shown);
  void ShowGiveUpButton(bool value);
  bool HasExpSystemHud();
  void ShowExpSystemHud(bool show);
  void PlayWaveTitle(const std::string& text, float seconds);

  // The minimap area and its compass, when the view is open.
  bool HasMinimapNavigation();
  void UpdateMinimapNaviItem(float cameraYaw);
  void FindNearMinimapTarget();
  // The last opened minimap view switched on or off.
  void ShowMinimapNpcTarget(bool show);
  // The field views of the HUD shown or hidden as a kind; false for a view
  // that is not (or not only) one of the field's.
  bool SetViewForUIType(HudFace::HudView view, bool shown);
  void ShowMinimapHudPanel();
  void SetMinimapHudPanelShown(bool shown);
  // The character info panel's touch pad shown or hidden, and given back
  // its earlier state (only while the panel is open).
  void SetShowTouchDPad(bool value);
  void RevertShowTouchDPad();
  void RemoveAllSOSItem();
  void AddSOSItem(std::int64_t actorId);
  void AddQuestAcceptNaviItem(int actorKey, const engine::Vector3& pos);
  void RemoveSOSItem(std::int64_t actorId);
  void ShowChangeChannelBtn(bool show);
  void StartChangeChannelExpireTime(double expireSeconds);
  void SetEnableWorldmap(bool value);
  void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& list);
  void ChangeMinimapPrologue(bool value);
  void SetMinimapBattleModeHUD(bool isActive, bool isBattleUser);
  void UpdateMinimapDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo);
  void ResetMinimapDungeonPlayerStatus();
  void SetMinimapLayout(int index);
  void UpdatePortalNaviItem(const std::string& cuid, int index);
  // The compass marks the local player's portals anew and names the stage.
  void InitMinimapNavigation();

  // Shortcut.Message.QuestProgressMessageAdd.SetByKey(key, type), run; a
  // kind outside the known ones shows as a quest message.
  void QuestProgressMessageAdd(const std::string& messageKey, int type);
  void QuestProgressMessageAddText(const std::string& text, int type);

  // The party column, when it is open.
  bool HasPartyMemberList();
  // The instant-dungeon entry changed: the slot types follow it, and a solo
  // dungeon selects the party tab.
  void CheckInstantDungeonPartyList();
  void ApplyPartyControl(const KVNF::ThumbnailMonster& thumbnail);
  // The summon entry of the actor key shows its rescue countdown; its actor
  // instance id, none without the column or the entry.
  std::optional<std::int64_t> ShowRescueTimer(int actorKey, float remainSeconds, float totalSeconds);

  // The party section of the quest-and-party block: the column opens with
  // the section's first use and then follows its tab (active or not); the
  // show mode (MaxShow 0, MinShow 1) and the layout go to it. The block's
  // party-tab action is kept and given to the column whenever it opens: a
  // member added after the start and a solo instant dungeon run it.
  int PartyListShowMode();
  void SetPartyListShowMode(int mode);
  void SetPartyListLayout(int index);
  void SetPartyListActive(bool active);
  bool IsPartyListActive();
  void PlacePartyList(engine::Transform& parent);
  void SetOnAddedPartyMember(std::function<void()> callback);

  // The play scene's layers, none without the scene or the layer.
  static UICharacterShowDamage* DamageLayer();
  static UICharacterShowPKMessage* PKMessageLayer();
  // The compass of the open minimap view, none without it.
  static UILocationNavigation* Compass();

 private:
  UIPartyMemberListPanel* PartyList(bool open);

  std::unique_ptr<UIChangeChannelDimensionAnswer> dimensionAnswer_;
  std::function<void()> onSelectPartyTab_;
};
