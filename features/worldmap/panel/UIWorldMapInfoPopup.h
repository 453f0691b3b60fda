#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/worldmap/floorinfo/TTowerAppearMonsterData.h"
#include "features/worldmap/floorinfo/IWorldMapInfoHost.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace KVNF {
class TTowerInfo;
class sc_ttowermap_info_res;
}  // namespace KVNF

class MirelWorldmap;
class UICatagoryTab;
class UIFloorRewardInfo;
class UIMonsterDropInfo;
class UIWorldmapPanel;
class WorldmapManager;

// The floor info popup of the world map: for one tower floor the monsters
// of its field, the monsters of its tower interior and the floor's clear
// reward, in three tabs. Opening it asks the server for the floor's
// monster list; the tower overall answer refreshes it too. While it is open
// the map takes no touches and the contents top bar is hidden. One at a
// time (the default instance), released when it closes. Main thread only.
class UIWorldMapInfoPopup : public KVUI::UITemplateBehaviour<UIWorldMapInfoPopup>, public ISubLayerUIContents,
                            public IWorldMapInfoHost {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/WorldMap/UIWorldMapInfoPopup";
  static constexpr const char* kBuilder = "UIWorldMapInfoPopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void RegisterTemplate();
  static UIWorldMapInfoPopup* BuildTemplate(engine::SceneObject& root);

  enum class InfoTabType : int { MonsterInfo_Field = 0, MonsterInfo_Tower = 1, FloorRewardInfo = 2 };
  static constexpr int kInfoType = 2;
  static constexpr int kDimensionKey = 1;

  UIWorldMapInfoPopup();

  // The manager the popup asks and its tabs claim rewards through; it
  // outlives the popup (both belong to the open map).
  void Bind(WorldmapManager* manager) { _manager = manager; }
  // The world map panel it opens over (its default instance otherwise).
  void SetPanel(UIWorldmapPanel* panel);
  void Show(int tabType, const std::string& title, int towerKey, int floor, std::function<void()> closeEvent);
  bool IsShow() const override;
  void Hide() override;
  // Shows or hides the notice mark of one category tab.
  void SetCategoryNotice(int tab, bool on) override;
  void OnDestroy() override;
  void SetTitle(const std::string& title);
  void SetData(const KVNF::sc_ttowermap_info_res& res);
  void SetData(int towerKey, const KVNF::TTowerInfo& info);
  void OnChangeCatagoryTab(int type);
  void NoticeUpdate();

  InfoTabType CurTabType() const { return _curTabType; }
  int CurrentTTowerKey() const { return _currentTTowerKey; }
  int TargetFloor() const { return _targetFloor; }
  const std::string& FieldSuid() const { return _field_suid; }
  const std::string& TowerSuid() const { return _tower_suid; }
  const std::vector<TTowerAppearMonsterData>& FieldMonsterInfo() const { return _fieldMonsterInfo; }
  const std::vector<TTowerAppearMonsterData>& TowerMonsterInfo() const { return _towerMonsterInfo; }

  engine::Ref<engine::Button> _backgroundButton;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<UICatagoryTab> _uiCategoryTab;
  engine::Ref<engine::SceneObject> _titleParent;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<UIMonsterDropInfo> _uiMonsterDropInfo;
  engine::Ref<UIFloorRewardInfo> _uiFloorRewardInfo;
  std::vector<std::string> tabNames;

 private:
  void InitControl();
  MirelWorldmap* Worldmap() const;

  engine::Ref<UIWorldmapPanel> _uiWorldmapPanel;
  WorldmapManager* _manager = nullptr;
  std::vector<TTowerAppearMonsterData> _fieldMonsterInfo;
  std::vector<TTowerAppearMonsterData> _towerMonsterInfo;
  InfoTabType _curTabType = InfoTabType::FloorRewardInfo;
  bool _isInit = false;
  bool _selecting = false;
  std::function<void()> OnCloseEvent;
  int _currentTTowerKey = 0;
  int _targetFloor = 0;
  std::string _field_suid;
  std::string _tower_suid;
  int _noticeToken = 0;
};
