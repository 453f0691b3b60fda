#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/hud/field/WorldMapNotice.h"

class UICatagoryTab;
class UILocationNavigation;
class UINearTargetListPanel;
class UINpcLocationPanel;
class UIWeatherForecastPanel;
namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class PCControlFixActor;
class PCControlTTowerDungeon;
}  // namespace KVNF
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}  // namespace google::protobuf

// The HUD corner of the field screen: three tabs switch the area between
// the compass, the near-target or NPC list, and in boss battles the boss
// battle panel. It also hosts the weather forecast, shows the tower floor
// and slides its content between a wide and a narrow position.
class UIMinimapNpcTarget : public Core::UI::BaseUIView<UIMinimapNpcTarget> {
 public:
  enum class HUDMode : int { None = 0, MiniMap = 1, Near_Target = 2, Near_NPC = 3, Battle_User = 4, Battle_Spectator = 5 };
  enum class ShowMode : int { MaxShow = 0, MinShow = 1, ForceMaxShow = 2 };
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIMinimapNpcTarget";
  static constexpr const char* kBuilder = "UIMinimapNpcTarget";
  static constexpr float kBattleListDelay = 1.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIMinimapNpcTarget", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIMinimapNpcTarget();
  ~UIMinimapNpcTarget() override;

  void SetHUDMode(HUDMode mode, bool value, bool useRefresh);
  void FindNearTarget();
  void FindNpcLocation();
  void SetBattleModeHUD(bool isActive, bool isBattleUser);
  void SetSwitchBossModeTab(bool isBattleTab);
  HUDMode GetCurrentNearMode() const;
  HUDMode GetCurrentBattleMode() const { return _isBattleTabActive ? HUDMode::Battle_Spectator : HUDMode::Battle_User; }
  void SetShowMode(ShowMode showMode);
  bool IsShowMode(ShowMode showMode) const { return _curShowMode == showMode; }
  void SetShowTab(bool isShow);
  void SetShowHUDPanel(bool isShow);
  // The layout variant of that index, through the view's copy-layout
  // component when it has one.
  void SetLayout(int index);
  void SetFloor();
  void SetMinimapTabState();
  void ClearNPCList();
  void UpdateDungeonPlayerStatus(const KVNF::PCControlTTowerDungeon& dungeonInfo);
  void UpdateDungeonBossStatus(const google::protobuf::RepeatedPtrField<KVNF::PCControlFixActor>& fixActors);
  void ResetDungeonPlayerStatus();
  void SetBattleList();
  void ChangeProllogueUI(bool value);
  void SetSelectActor(std::int64_t /*actor_instance_id*/) {}
  void OnClickCatagoryTab(int index, bool isOn);
  void OnChangeHUDCanvasState(bool isShow);
  // The world map's red dot on the compass tab.
  void ShowNoticeMinimap();
  // A step of the tutorials that show the compass (5 and 10; 10 also keeps
  // the world map shut until it stops).
  void OnTutorialEvent(int tutorialKey, int eventStatus);
  static constexpr int kCompassTutorial = 5;
  static constexpr int kWorldmapTutorial = 10;

  HUDMode CurMode() const { return _curMode; }
  UILocationNavigation* LocationNavigation() const { return _uiLocationNavigation.Get(); }
  UINearTargetListPanel* NearTargetListPanel() const { return _uiNearTargetListPanel.Get(); }
  UINpcLocationPanel* NpcLocationPanel() const { return _uiNpcLocationPanel.Get(); }
  // The records the boss battle panel was last given.
  const KVNF::PCControlTTowerDungeon* DungeonInfo() const { return _dungeonInfo.get(); }
  bool IsBattleListPending() const { return _battleListCall != 0; }

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<UICatagoryTab> _changeCatagoryTab;
  std::vector<engine::Ref<engine::SceneObject>> _minimapTabUnionArray;
  std::vector<engine::Ref<engine::SceneObject>> _minimapTabTowerArray;
  engine::Ref<engine::Text> _activeFloorText;
  engine::Ref<engine::Text> _inactiveFloorText;
  engine::Ref<UILocationNavigation> _uiLocationNavigation;
  engine::Ref<engine::SceneObject> _targetActorPanel;
  engine::Ref<engine::SceneObject> _bossBattleActorPanel;
  engine::Ref<UINearTargetListPanel> _uiNearTargetListPanel;
  engine::Ref<UINpcLocationPanel> _uiNpcLocationPanel;
  engine::Ref<UIWeatherForecastPanel> _uiWeatherForecastPanel;
  engine::Ref<engine::Transform> _moveContent;
  engine::Ref<engine::Transform> _minShowModeTarget;
  float _tweenTimeMinimap = 0.4f;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InitControl();
  int TabOfMode(HUDMode mode) const;
  void ShowPanels(HUDMode mode);
  void Slide(float toX);
  void StopBattleListCall();

  bool _isInit = false;
  bool _isBattleTabActive = false;
  HUDMode _curMode = HUDMode::None;
  int _prevClickCatagoryTab = -1;
  std::uint64_t _battleListCall = 0;
  ShowMode _curShowMode = ShowMode::MinShow;
  float _originPos = 0.0f;
  bool isAnimatable = true;
  std::unique_ptr<KVNF::PCControlTTowerDungeon> _dungeonInfo;
  std::vector<KVNF::PCControlFixActor> _fixActors;
  engine::EventToken _canvasToken;
  WorldMapNotice _worldMapNotice;
  int _tutorialListener = 0;
};
