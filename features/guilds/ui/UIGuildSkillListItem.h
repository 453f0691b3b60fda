#pragma once

#include <optional>
#include <vector>

#include "data/rows/GameSkillGuildSpControlLevelData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/shared_content.pb.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class UIGuildSkillListSlotItem;

// One guild level's skill group in the level and buff view: its name and
// growth level, its five skills with the chosen one, and for the guild's
// captain the growth and choice, confirmed in the common popup. Every
// binding sets the whole row anew, so that a row shown for another level
// keeps nothing of the one before. Main thread only.
class UIGuildSkillListItem : public engine::Behaviour {
 public:
  static constexpr int kSlots = 5;
  static UIGuildSkillListItem* Build(engine::Transform* parent);

  void SetData(int index, const KVNF::GuildBenefit* guildSkillInfo, const KVNF::Guild* curGuildInfo);
  void OnClickGrowLevelUp();
  void SelectSkillSlotChange(int index, bool value);

  int GuildLevel() const { return _guildLevel; }
  int GroupLevel() const { return _groupLevel; }
  int SelectedSlot() const { return _selectedSlotIndex; }
  bool IsGuildMaster() const { return _isGuildMaster; }
  const std::vector<engine::Ref<UIGuildSkillListSlotItem>>& Slots() const { return slots; }

  std::vector<engine::Ref<UIGuildSkillListSlotItem>> slots;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Button> growButton;
  engine::Ref<engine::Button> infoButton;
  // The skills' detail: each skill of the group's first growth level with
  // its value at the shown growth level.
  engine::Ref<engine::SceneObject> detailPopup;
  engine::Ref<engine::Button> detailExitButton;
  std::vector<engine::Ref<engine::Image>> detailImages;
  std::vector<engine::Ref<engine::Text>> detailTexts;
  // One object per slot each.
  std::vector<engine::Ref<engine::SceneObject>> selectedBackgrounds;
  std::vector<engine::Ref<engine::SceneObject>> selectedLines;
  std::vector<engine::Ref<engine::SceneObject>> selectedSymbols;
  std::vector<engine::Ref<engine::SceneObject>> selectedLights;
  std::vector<engine::Ref<engine::SceneObject>> deactivationSymbols;
  std::vector<engine::Ref<engine::SceneObject>> deactivationObjects;

  void ShowDetail(bool shown);
  // The skill level rows of the detail, in slot order; emptied while the
  // row is disabled.
  const std::vector<GameSkillGuildSpControlLevelData::Ptr>& SkillLevelRows() const { return _skillLevelRows; }
  // The last skill key the detail looked up; -1 before any.
  int SelectSkillKey() const { return _selectSkillKey; }

 protected:
  void OnDisable() override;

 private:
  void ShowDecorations(bool levelDown);
  void FillDetail(int level, int growth);

  int _index = -1;
  std::optional<KVNF::GuildBenefit> _serverInfo;
  int _guildLevel = -1;
  int _groupLevel = 0;
  bool _active = false;
  bool _levelDownDeactivated = false;
  int _selectedSlotIndex = -1;
  bool _isGuildMaster = false;
  std::vector<GameSkillGuildSpControlLevelData::Ptr> _skillLevelRows;
  int _selectSkillKey = -1;
};
