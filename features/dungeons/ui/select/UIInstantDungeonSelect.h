#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace KVNF {
class sc_instance_dungeon_list_res;
}  // namespace KVNF
namespace engine {
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UIInstantDungeonSelectTogleItem;

// The instant dungeon menu inside the dungeon window: four entries in a
// fixed order (daily, solo, party, guild), each with its title, info
// button, notice mark, entrance button and lock cover. The window fills it
// from the dungeon list reply; an entrance button of an open entry reports
// its dungeon group to the window. The guild entry stays covered.
class UIInstantDungeonSelect : public UIWindow {
 public:
  enum class DungeonType : int { Attribute = 0, Alone = 1, Party = 2, Guild = 3, Max = 3 };
  static constexpr int kEntries = 4;
  static constexpr int kKeyedEntries = 3;
  // opend_group_type of the list reply.
  static constexpr int kOpenSolo = 1;
  static constexpr int kOpenParty = 2;
  static constexpr int kOpenDaily = 3;
  static constexpr const char* kWindowType = "UIInstantDungeon";

  static UIInstantDungeonSelect* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _backgroundSelect, _dailyModeGuidPopup;
  std::array<engine::Ref<UIInstantDungeonSelectTogleItem>, kEntries> _dungeonToggleItem;
  engine::Ref<engine::RichTextLabel> _infoText;

  void SetData(const KVNF::sc_instance_dungeon_list_res& result);
  void Show();
  void Hide();
  void OnDungeonSelectToggleValueChanged(int groupKey);
  void UpdateDungeonLock();

  // An open entry's entrance button with its dungeon group; the dungeon
  // window observes it.
  engine::Event<int> DungeonChosen;
  bool IsOpendDailyDungeon() const { return _isOpendDailyDungeon; }
  bool IsOpendAloneDungeon() const { return _isOpendAloneDungeon; }
  bool IsOpendPartyDungeon() const { return _isOpendPartyDungeon; }
  int SelectedDungeonGroupKey() const { return _selectedDungeonGroupKey; }
  UIInstantDungeonSelectTogleItem* Entry(DungeonType type) const;

 protected:
  void Start() override;

 private:
  int _selectedDungeonGroupKey = 0;
  bool _isOpendDailyDungeon = false;
  bool _isOpendAloneDungeon = false;
  bool _isOpendPartyDungeon = false;
};
