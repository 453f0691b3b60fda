#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/party/ui/PartyContentsSelector.h"
#include "features/party/ui/PartyCreateData.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/party.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// Puts the player's party on the party board: a contents (a tower, by
// floor, or an instant dungeon), the floor or dungeon, the goal (a
// dungeon's difficulty), a lowest level and an introduction, sent as one
// board creation request. The choices are stored per character and per
// contents (and as the last ones used) in the preference store, so that
// the popup reopens on them; a stored value that does not read as a
// choice record is ignored. The contents choice is PartyContentsSelector's;
// nothing is sent for a choice that names no row. Single instance; every
// reply to the creation closes it.
class UIPartyCreatePopup : public KVUI::UITemplateBehaviour<UIPartyCreatePopup>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Party/UIPartyCreatePopup";
  static constexpr const char* kBuilder = "UIPartyCreatePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIPartyCreatePopup>& NetworkMethods();
  static constexpr const char* kLastSetting = "last_setting";
  static constexpr int kMessageLimit = 60;


  // ---- template parts ----
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::RichTextLabel> _contentsLabel;
  engine::Ref<engine::Dropdown> _contentsDropdown;
  engine::Ref<engine::Dropdown> _dungeonDropdown;
  engine::Ref<engine::RichTextLabel> _targetLabel;
  engine::Ref<engine::Button> _floorButton;
  engine::Ref<engine::RichTextLabel> _floorText;
  engine::Ref<engine::RichTextLabel> _goalLabel;
  engine::Ref<engine::Dropdown> _goalDropdown;
  engine::Ref<engine::RichTextLabel> _levelLabel;
  engine::Ref<engine::Button> _levelButton;
  engine::Ref<engine::RichTextLabel> _levelText;
  engine::Ref<engine::InputField> _messageInput;
  engine::Ref<engine::RichTextLabel> _messagePlaceholder;
  engine::Ref<engine::Button> _createButton;
  engine::Ref<engine::RichTextLabel> _createText;
  engine::Ref<engine::Button> _cancelButton;
  engine::Ref<engine::RichTextLabel> _cancelText;
  engine::Ref<engine::Button> _closeButton;

  void Show();
  void Hide() override;
  bool IsShow() const override;
  bool IsDungeonList() const { return _selector && _selector->IsDungeonList(); }
  const PartyCreateData& Data() const { return _data; }
  const std::vector<std::string>& ContentsNames() const;
  PartyContentsSelector* Selector() { return _selector.get(); }

  // The lock state of the party dungeons is asked of the dungeons; their
  // reply (one entry per dungeon id) comes to SetDungeonLocks.
  void SendDungeonLockInfo();
  void SetDungeonLocks(const std::vector<std::pair<int, bool>>& closedByDungeonId) {
    _selector->SetDungeonLocks(closedByDungeonId);
  }

  void LoadSettingData(const std::string& key);
  void SaveSettingData();
  std::string GetCacheDataKey(const std::string& contentsKey) const;
  void SetSelectMainContent(int index);
  void SetSelectLimitedLevel(int level);
  bool CheckDungeonLockConditionByGroupIndex(int groupIndex) const {
    return _selector->CheckDungeonLockConditionByGroupIndex(groupIndex);
  }
  bool CheckDungeonLockConditionByGroupID(int dungeonId) const {
    return _selector->CheckDungeonLockConditionByGroupID(dungeonId);
  }
  // The request of a choice; none when the choice names no row.
  std::optional<KVNF::cs_partyboard_create_req> CreateRequest(const PartyCreateData& createData) const;
  void SendPartyBoardCreate(const PartyCreateData& createData);

  // The player's changes in the three dropdowns.
  void OnChangeContents(int index) { _selector->OnChangeContents(index); }
  void OnChangeDungeon(int index) { _selector->OnChangeDungeon(index); }
  void OnChangeGoal(int index) { _selector->OnChangeGoal(index); }

  // The lock icons of the option list a dropdown shows; nothing while it
  // shows none.
  void SetContentsLock() { _selector->SetContentsLock(); }
  void SetDungeonNameLock() { _selector->SetDungeonNameLock(); }
  void SetDungeonLevelLock() { _selector->SetDungeonLevelLock(); }

  void OnClickTargetNameButton() { _selector->ShowFloorNumberPad(); }
  void OnClickLevelLimitButton() { SendPlayerMaxLevelReq(); }
  void OnClickCreateButton();
  void OnClickCancelButton();
  void SendPlayerMaxLevelReq();
  void ShowLevelNumberPad(int maxLevel);

  void On_sc_partyboard_create_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_partyboard_create_res& res);
  void On_sc_character_max_level_res(AGENTTYPE agent, std::int64_t context,
                                     const KVNF::sc_character_max_level_res& res);
  static std::string CreateResultKey(std::int32_t result);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BindButtons();

  PartyCreateData _data;
  std::unique_ptr<PartyContentsSelector> _selector;
  bool _isInit = false;
};
