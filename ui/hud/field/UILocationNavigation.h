#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "ui/hud/field/LocationNaviItemType.h"
#include "ui/hud/field/WorldMapNotice.h"

class MirelActor;
class MirelPortalIdentifier;
class UILocationItem;
namespace engine {
class Button;
class Canvas;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_privateshop_item_action_res;
}

// The round compass of the minimap area: markers for the portals of the
// player's capsule, the party members in sight, quest NPCs and players who
// need rescue, each by direction and distance and turned with the camera;
// the player's heading, a north point, the stage name, the world-map button
// and the channel change button with its cool time.
class UILocationNavigation : public engine::Behaviour, public MirelNetworkLifetime {
 public:
  static constexpr int kPoolBatch = 10;
  static constexpr float kPartyTick = 0.5f;

  // The compass's parts under `root`, with the widgets it looks up.
  static UILocationNavigation* Build(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UILocationNavigation>& NetworkMethods();

  UILocationNavigation();
  ~UILocationNavigation() override;

  void UpdateNaviItem(float addCamDgree);
  void InitNavi();
  void SetStageName();
  void UpdatePortalNaviItem(MirelPortalIdentifier* portal);
  void AddSOSItem(std::int64_t aid);
  void RemoveSOSItem(std::int64_t aid);
  void RemoveAllSOSItem();
  void AddQuestItem(LocationNaviItemType type, int actorKey, const engine::Vector3& pos);
  void RemoveQuestItem(int actorKey);
  void ClearQuestItem();
  void StartChangeChannelExpireTime(double expireSeconds);
  void ShowChangeChannelBtn(bool bShow);
  static bool CheckOpenPrivateShopContent();
  static bool CheckOpenDimensionContent();
  void ShowChangeChannelDimensionButton(bool isShow);
  void SetEnableWorldmap(bool enabled);
  void SetMiniMapButtonState(bool isActive) { SetEnableWorldmap(isActive); }
  void Show();
  void Hide();
  void ShowNoticeIcon(bool show);
  void OnClickMinimapButton();
  void OnClickChangeChannelButton();
  void OnChangeChannelActive(bool isActive);
  void UpdateParty();
  void On_sc_privateshop_item_action_res(AGENTTYPE agent, std::int64_t context,
                                         const KVNF::sc_privateshop_item_action_res& msg);

  bool IsChangeChannelCoolTime() const { return _isChangeChannelCoolTime; }
  const std::vector<UILocationItem*>& PortalItems() const { return lstPortalItem; }
  const std::vector<UILocationItem*>& PartyItems() const { return lstPartyNaviItem; }
  const std::vector<UILocationItem*>& QuestItems() const { return lstQuestItem; }
  const std::vector<UILocationItem*>& SOSItems() const { return lstSOSitem; }

  engine::Ref<engine::Transform> _markerParent;
  engine::Ref<engine::Transform> _centerImage;
  engine::Ref<engine::Transform> _northPoint;
  engine::Ref<engine::SceneObject> _floorRewardAlarm;
  engine::Ref<engine::Button> _buttonBg;
  engine::Ref<engine::Button> _buttonChannelchange;
  engine::Ref<engine::Text> _richTextLabelChannelnumber;
  engine::Ref<engine::Text> _richTextLabelCapsuleName;
  // The marker the template dresses; a marker taken from the pool takes its icons' pictures.
  engine::Ref<UILocationItem> _itemLook;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  UILocationItem* AddNaviItem(LocationNaviItemType type, const engine::Vector3& pos, bool bArrivePortal,
                              MirelPortalIdentifier* portalIdentifier, bool isBossEffect, int partyNumber);
  void AddPortalNaviItem(MirelPortalIdentifier& portal);
  void ReturnItem(UILocationItem* item);
  void ReturnAll(std::vector<UILocationItem*>& list);
  std::vector<UILocationItem*>* ListOf(LocationNaviItemType type);
  UILocationItem* PopItem();
  void Grow();
  void OnRemoveActor(MirelActor& actor, int reason);
  engine::Routine CoolTimeStep();
  void StopCoolTime();

  std::vector<UILocationItem*> lstPortalItem;
  std::vector<UILocationItem*> lstPartyNaviItem;
  std::vector<UILocationItem*> lstQuestItem;
  std::vector<UILocationItem*> lstSOSitem;
  std::vector<UILocationItem*> lstFriendItem;
  std::vector<UILocationItem*> _pool;
  engine::Ref<engine::Transform> _poolRoot;
  engine::Ref<engine::Canvas> _canvas;
  float itemUpdateTick = kPartyTick;
  engine::Vector3 _northPointY;
  bool _isOpenContentWorldmap = false;
  double _changeChannelExpireTime = 0.0;
  bool _isChangeChannelCoolTime = false;
  engine::RoutineHandle _coolTimeRoutine;
  bool _isChangeableDimension = false;
  bool _isChangeableChannel = false;
  engine::EventToken _canvasToken;
  // The floor-reward dot: the world map's red dot.
  WorldMapNotice _floorRewardNotice;
  engine::EventToken _removeToken;
};
