#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/worldmap/floorinfo/TTowerAppearMonsterData.h"
#include "features/worldmap/floorinfo/WorldmapItemSlots.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"
#include "ui/widgets/tabs/UICatagoryTab.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNF {
class sc_drop_info_res;
}
namespace KVNFCopyClass {
class InvenItem;
}
class UIMonsterDropInfoSlotItem;
class WorldmapManager;

// The monster tabs of the world map info popup (a floor's field or its
// tower): monster slots on the left (at least six), and on the right the
// drops of the selected monster, asked from the server (at least twenty
// slots), or its story text; the move button walks the player to the
// monster of the last drop request. Monsters of stages not visited yet are
// listed locked: no drop request, no move, the not-visited message. The
// world map manager it is bound to outlives it (both belong to the open
// map); its answer handlers stay registered until it is destroyed.
class UIMonsterDropInfo : public UIWindow {
 public:
  enum class TabType : int { DropItem = 0, Story = 1 };
  enum DropInfoState : int { None = 0, Field = 1, Tower = 2, All = 2147483647 };

  static constexpr int NOT_FOUND_ACTOR_KEY = 999999;
  static constexpr int DUMMY_MONSTER_LIMIT = 6;
  static constexpr int DUMMY_ITEM_LIMIT = 20;
  static constexpr int kByMonster = 2;

  UIMonsterDropInfo();
  ~UIMonsterDropInfo() override;
  static UIMonsterDropInfo* Build(engine::Transform* parent);
  static const MirelNetworkMethodTable<UIMonsterDropInfo>& NetworkMethods();

  void Bind(WorldmapManager* manager) { _manager = manager; }
  void InitControl();
  void Show(int towerKey, int floor, const std::string& indoorSuid, const std::vector<TTowerAppearMonsterData>& monsters,
            MirelAreaType areaType);
  void Hide();
  bool IsShow() const;
  bool CheckOpenDropInfo(MirelAreaType areaType) const;
  void OnChangeCatagoryTab(int index);
  void OnClickMove();
  // Hides the info popup holding this content (after an accepted walk).
  void CloseHost();
  void On_sc_drop_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_drop_info_res& res);

  TabType CurrentTab() const { return static_cast<TabType>(_tabIndex); }
  int SelectIndex() const { return _selectIndex; }
  const std::vector<TTowerAppearMonsterData>& Monsters() const { return _lstAppearMonster; }
  const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& DropItems() const { return _lstDropItem; }
  // The monster list: as many entries as monsters, only the slots in view
  // made; the slot of an entry in view, else none.
  int MonsterSlotCount() const;
  UIMonsterDropInfoSlotItem* MonsterSlot(int index) const;
  UICommonScrollView<UIMonsterDropInfoSlotItem>* MonsterList() const { return _monsterList.get(); }
  // The drop grid: as many entries as drop items, only the slots in view made.
  int DropSlotCount() const { return _dropSlots.Count(); }
  WorldmapItemSlots::Cells* DropSlotList() const { return _dropSlots.List(); }

  engine::Ref<engine::SceneObject> _leftObject;
  engine::Ref<engine::SceneObject> _monsterListScrollView;
  engine::Ref<engine::SceneObject> _rightObject;
  engine::Ref<engine::SceneObject> _rightActivePanel;
  engine::Ref<engine::SceneObject> _rightInactivePanel;
  engine::Ref<engine::Text> _rightInactiveMessageText;
  engine::Ref<UICatagoryTab> _uiCatagoryTab;
  engine::Ref<engine::SceneObject> _dropItemScrollView;
  engine::Ref<engine::SceneObject> _monsterStoryScrollView;
  engine::Ref<engine::SceneObject> _toolTipRectItem;
  engine::Ref<engine::Text> _monsterStoryText;
  engine::Ref<engine::Button> _moveBtn;
  engine::Ref<engine::Text> _moveText;

 protected:
  void OnDestroy() override;

 private:
  void SelectMonster(int index, bool isActive);
  void SetTab(TabType tab);
  void SetStoryText();
  static bool NamesMonster(const TTowerAppearMonsterData& data);
  void SendDropInfo();
  void OnDropInfoRes(const KVNF::sc_drop_info_res& res);
  void RebuildMonsterSlots();
  void RefreshMonsterSlots();
  void UpdateMonsterSlot(int index, UIMonsterDropInfoSlotItem& slot);
  void RebuildDropSlots();
  void MakeMonsterList();

  WorldmapManager* _manager = nullptr;
  int _curDropInfoState = None;
  MirelAreaType _curAreaType = MirelAreaType::None;
  TTowerAppearMonsterData _curTTowerAppearMonsterData;
  std::vector<TTowerAppearMonsterData> _lstAppearMonster;
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> _lstDropItem;
  std::unique_ptr<UICommonScrollView<UIMonsterDropInfoSlotItem>> _monsterList;
  WorldmapItemSlots _dropSlots;
  int _ttowerKey = 0;
  int _floor = 0;
  std::string _indoor_suid;
  int _selectIndex = 0;
  int _tabIndex = -1;
  bool _isInit = false;
};
