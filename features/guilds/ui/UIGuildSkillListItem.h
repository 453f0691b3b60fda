#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/connector/records/guild.pb.h"
#include "net/connector/records/shared_content.pb.h"

namespace engine {
class Button;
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
  std::vector<engine::Ref<engine::SceneObject>> selectedBackgrounds;
  std::vector<engine::Ref<engine::SceneObject>> deactivationSymbols;

 private:
  void ShowDecorations(bool levelDown);

  int _index = -1;
  std::optional<KVNF::GuildBenefit> _serverInfo;
  int _guildLevel = -1;
  int _groupLevel = 0;
  bool _active = false;
  bool _levelDownDeactivated = false;
  int _selectedSlotIndex = -1;
  bool _isGuildMaster = false;
};
