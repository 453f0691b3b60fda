#include "features/party/ui/UIPartyCreatePopup.h"

#include <algorithm>

#include "data/rows/GameInstantTableData.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/PartyCreateDataCodec.h"
#include "features/party/ui/PartyUiParts.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr int kTower = 1, kDungeon = 2;

engine::Dropdown* DropdownPart(engine::Transform* parent, const char* name, engine::Vector2 at) {
  engine::SceneObject* object = PartyUiParts::Panel(parent, name, {300, 44}, at)->sceneObject();
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  dropdown->SetCaptionText(PartyUiParts::Label(object->transform(), "Label", {280, 44}, {0, 0}, 22));
  return dropdown;
}

bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

void UIPartyCreatePopup::BuildTemplate(engine::SceneObject& root) {
  // Awake finds its parts: the panel wakes once they are in place.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({720, 600});
  PartyUiParts::Backdrop(root);
  auto* popup = root.AddComponent<UIPartyCreatePopup>();
  engine::Transform* t = root.transform();
  popup->_titleText = PartyUiParts::Label(t, "_titleText", {600, 44}, {0, 260}, 30);
  popup->_closeButton = PartyUiParts::Button(t, "_closeButton", {44, 44}, {320, 260});
  popup->_contentsLabel = PartyUiParts::Label(t, "_contentsLabel", {200, 44}, {-220, 180});
  popup->_contentsDropdown = DropdownPart(t, "_contentsDropdown", {100, 180});
  popup->_targetLabel = PartyUiParts::Label(t, "_targetLabel", {200, 44}, {-220, 110});
  popup->_dungeonDropdown = DropdownPart(t, "_dungeonDropdown", {100, 110});
  engine::RichTextLabel* floor = nullptr;
  popup->_floorButton = PartyUiParts::LabelledButton(t, "_floorButton", {300, 44}, {100, 110}, &floor);
  popup->_floorText = floor;
  popup->_goalLabel = PartyUiParts::Label(t, "_goalLabel", {200, 44}, {-220, 40});
  popup->_goalDropdown = DropdownPart(t, "_goalDropdown", {100, 40});
  popup->_levelLabel = PartyUiParts::Label(t, "_levelLabel", {200, 44}, {-220, -30});
  engine::RichTextLabel* level = nullptr;
  popup->_levelButton = PartyUiParts::LabelledButton(t, "_levelButton", {300, 44}, {100, -30}, &level);
  popup->_levelText = level;
  engine::SceneObject* input = PartyUiParts::Panel(t, "_messageInput", {620, 90}, {0, -120})->sceneObject();
  popup->_messageInput = input->AddComponent<engine::InputField>();
  popup->_messagePlaceholder = PartyUiParts::Label(input->transform(), "_messagePlaceholder", {600, 90}, {0, 0}, 20);
  engine::RichTextLabel* cancel = nullptr;
  engine::RichTextLabel* create = nullptr;
  popup->_cancelButton = PartyUiParts::LabelledButton(t, "_cancelButton", {220, 60}, {-130, -240}, &cancel);
  popup->_createButton = PartyUiParts::LabelledButton(t, "_createButton", {220, 60}, {130, -240}, &create);
  popup->_cancelText = cancel;
  popup->_createText = create;
  root.SetActive(wasActive);
}

const MirelNetworkMethodTable<UIPartyCreatePopup>& UIPartyCreatePopup::NetworkMethods() {
  static const MirelNetworkMethodTable<UIPartyCreatePopup> table = {
      MIREL_NETWORK_METHOD(UIPartyCreatePopup, On_sc_partyboard_create_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIPartyCreatePopup, On_sc_character_max_level_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// ---- life ----

void UIPartyCreatePopup::Awake() {
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  if (_messageInput) _messageInput->SetCharacterLimit(kMessageLimit);
  auto label = [](engine::Ref<engine::RichTextLabel>& text, const char* key) {
    if (text) text->SetText(StringsFace::Text(key));
  };
  label(_titleText, "party_board_config_00");
  label(_contentsLabel, "party_board_config_02");
  label(_levelLabel, "party_board_config_08");
  label(_goalLabel, "party_board_config_09");
  label(_messagePlaceholder, "party_board_msg_04");
  label(_createText, "party_board_config_16");
  label(_cancelText, "guild_config_1");
  BindButtons();
  _contentsNames = GamePartyBoardData::Type1Texts();
  if (_contentsDropdown) {
    _contentsDropdown->ClearOptions();
    _contentsDropdown->AddOptions(_contentsNames);
  }
  LoadSettingData(kLastSetting);
  SetSelectMainContent(_data.MainContentsIndex);
}

void UIPartyCreatePopup::BindButtons() {
  engine::Ref<UIPartyCreatePopup> self(this);
  auto bind = [self](engine::Button* button, void (UIPartyCreatePopup::*call)()) {
    if (!button) return;
    button->onClick.Add([self, call] {
      PlatformFace::PlayIfPresent("event:/es2d/ui/UI_common_click");
      if (UIPartyCreatePopup* popup = self.Get()) (popup->*call)();
    });
  };
  bind(_floorButton.Get(), &UIPartyCreatePopup::OnClickTargetNameButton);
  bind(_levelButton.Get(), &UIPartyCreatePopup::OnClickLevelLimitButton);
  bind(_createButton.Get(), &UIPartyCreatePopup::OnClickCreateButton);
  bind(_cancelButton.Get(), &UIPartyCreatePopup::OnClickCancelButton);
  bind(_closeButton.Get(), &UIPartyCreatePopup::OnClickCancelButton);
  auto change = [self](engine::Dropdown* dropdown, void (UIPartyCreatePopup::*call)(int)) {
    if (!dropdown) return;
    dropdown->onValueChanged.Add([self, call](int index) {
      if (UIPartyCreatePopup* popup = self.Get()) (popup->*call)(index);
    });
  };
  change(_contentsDropdown.Get(), &UIPartyCreatePopup::OnChangeContents);
  change(_dungeonDropdown.Get(), &UIPartyCreatePopup::OnChangeDungeon);
  change(_goalDropdown.Get(), &UIPartyCreatePopup::OnChangeGoal);
}

void UIPartyCreatePopup::OnEnable() { InputCameraFace::Get().SetBlockAllInput(true); }

void UIPartyCreatePopup::OnDisable() { InputCameraFace::Get().SetBlockAllInput(false); }

void UIPartyCreatePopup::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  ClosePad();
}

void UIPartyCreatePopup::Show() { SendDungeonLockInfo(); }

void UIPartyCreatePopup::Hide() {
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    engine::Object::Destroy(sceneObject());
  }
}

bool UIPartyCreatePopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIPartyCreatePopup::ClosePad() {
  if (UIPartyNumberPad* pad = UIPartyNumberPad::GetDefault()) pad->Hide();
}

// ---- locks ----

void UIPartyCreatePopup::SendDungeonLockInfo() {
  // The dungeons keep the lock state of their party dungeons; until they
  // answer, every dungeon and difficulty counts as locked.
}

void UIPartyCreatePopup::SetDungeonLocks(const std::vector<std::pair<int, bool>>& closedByDungeonId) {
  _locks.clear();
  for (const auto& [dungeonId, closed] : closedByDungeonId) {
    const GameInstantGroupData::ConstPtr group = GameInstantGroupData::FindByDungeonID(dungeonId);
    _locks.push_back({group ? group->Index : 0, dungeonId, closed});
  }
}

bool UIPartyCreatePopup::CheckDungeonLockConditionByGroupIndex(int groupIndex) const {
  if (_locks.empty()) return true;
  return std::none_of(_locks.begin(), _locks.end(),
                      [&](const InstanceDungeonLockedInfo& l) { return l.dungeon_index == groupIndex && !l.is_closed; });
}

bool UIPartyCreatePopup::CheckDungeonLockConditionByGroupID(int dungeonId) const {
  for (const InstanceDungeonLockedInfo& l : _locks) {
    if (l.dungeon_id == dungeonId) return l.is_closed;
  }
  return true;
}

// ---- stored choices ----

std::string UIPartyCreatePopup::GetCacheDataKey(const std::string& contentsKey) const {
  // The key is opaque to the store: the name is never a path.
  return ActorsFace::Get().ControlActorDisplayName().value_or(std::string()) + "_CreateParty_" + contentsKey;
}

void UIPartyCreatePopup::LoadSettingData(const std::string& key) {
  const std::string text = engine::Prefs::Instance().GetString(GetCacheDataKey(key));
  if (text.empty()) return;
  if (std::optional<PartyCreateData> stored = PartyCreateDataCodec::FromBase64(text)) _data = *stored;
}

void UIPartyCreatePopup::SaveSettingData() {
  const std::string text = PartyCreateDataCodec::ToBase64(_data);
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (_boardRow) prefs.SetString(GetCacheDataKey(_boardRow->type_1_text.str()), text);
  prefs.SetString(GetCacheDataKey(kLastSetting), text);
  prefs.Save();
}

// ---- selection ----

void UIPartyCreatePopup::SetSelectMainContent(int index) {
  ClosePad();
  if (!InRange(index, _contentsNames.size())) index = 0;
  _boardRow = _contentsNames.empty() ? nullptr : GamePartyBoardData::FindByName(NullableString(_contentsNames[index]));
  if (_boardRow) LoadSettingData(_boardRow->type_1_text.str());
  _data.MainContentsIndex = index;
  if (_contentsDropdown) _contentsDropdown->SetValueWithoutNotify(index);
  RefreshSubContentsMenu();
  if (IsDungeonList()) {
    if (_targetLabel) _targetLabel->SetText(StringsFace::Text("party_board_config_07"));
    if (!InRange(_data.SubContentsIndex, _dungeonRows.size())) _data.SubContentsIndex = 0;
    if (CheckDungeonLockConditionByGroupIndex(_dungeonRows[_data.SubContentsIndex]->dungeon_key)) {
      for (std::size_t i = 0; i < _dungeonRows.size(); ++i) {
        if (!CheckDungeonLockConditionByGroupIndex(_dungeonRows[i]->dungeon_key)) {
          _data.SubContentsIndex = static_cast<int>(i);
          break;
        }
      }
    }
    SetSelectSubContentsForDungeon(_data.SubContentsIndex);
  } else {
    if (_targetLabel) _targetLabel->SetText(StringsFace::Text("party_board_config_06"));
    SetSelectSubContentsForFloor(_data.SubContentsIndex);
  }
  RefreshTargetMenu();
  SetSelectTarget(_data.TargetIndex);
  SetSelectLimitedLevel(_data.LimitLevel);
}

void UIPartyCreatePopup::RefreshSubContentsMenu() {
  const GameDungeonListData::ConstList* rows =
      _boardRow ? GameDungeonListData::GetDungeonListByGroup(_boardRow->type_2_dungeon) : nullptr;
  _dungeonRows = rows ? *rows : GameDungeonListData::ConstList();
  if (_floorButton) _floorButton->sceneObject()->SetActive(_dungeonRows.empty());
  if (_dungeonDropdown) _dungeonDropdown->sceneObject()->SetActive(!_dungeonRows.empty());
  if (_dungeonRows.empty()) {
    _dungeonNames.reset();
    return;
  }
  _dungeonNames.emplace();
  for (const auto& row : _dungeonRows) _dungeonNames->push_back(StringsFace::Text(row->dungeon_sting.str()));
  if (_dungeonDropdown) {
    _dungeonDropdown->ClearOptions();
    _dungeonDropdown->AddOptions(*_dungeonNames);
  }
}

void UIPartyCreatePopup::RefreshTargetMenu() {
  std::vector<std::string> options;
  _difficultyRows.clear();
  if (IsDungeonList()) {
    const int at = InRange(_data.SubContentsIndex, _dungeonRows.size()) ? _data.SubContentsIndex : 0;
    _dungeonRow = _dungeonRows[at];
    for (const auto& group : GameInstantGroupData::GetCache()) {
      if (group->Index != _dungeonRow->dungeon_key) continue;
      _difficultyRows.push_back(group);
      const auto table = GameInstantTableData::FindSingle(group->DungeonID);
      options.push_back(table ? StringsFace::Text(table->Dungeon_SIdeInfo.str()) : std::string());
    }
  } else if (_boardRow && _boardRow->type_3_array) {
    for (const NullableString& goal : *_boardRow->type_3_array) options.push_back(StringsFace::Text(goal.str()));
  }
  if (_goalDropdown) {
    _goalDropdown->ClearOptions();
    _goalDropdown->AddOptions(options);
  }
}

void UIPartyCreatePopup::SetSelectSubContentsForDungeon(int index) {
  _data.SubContentsIndex = index;
  if (_dungeonDropdown) _dungeonDropdown->SetValueWithoutNotify(index);
  SaveSettingData();
  RefreshTargetMenu();
  // A difficulty carried over from another dungeon stays within this one's.
  if (!InRange(_data.TargetIndex, _difficultyRows.size())) _data.TargetIndex = 0;
  if (InRange(_data.TargetIndex, _difficultyRows.size()) &&
      CheckDungeonLockConditionByGroupID(_difficultyRows[_data.TargetIndex]->DungeonID)) {
    for (std::size_t i = 0; i < _difficultyRows.size(); ++i) {
      if (!CheckDungeonLockConditionByGroupID(_difficultyRows[i]->DungeonID)) {
        _data.TargetIndex = static_cast<int>(i);
        break;
      }
    }
  }
  SetSelectTarget(_data.TargetIndex);
}

void UIPartyCreatePopup::SetSelectSubContentsForFloor(int index) {
  _data.SubContentsIndex = std::max(1, index);
  SaveSettingData();
  if (_floorText) _floorText->SetText(std::to_string(_data.SubContentsIndex));
}

void UIPartyCreatePopup::SetSelectTarget(int index) {
  _data.TargetIndex = index;
  if (_goalDropdown) _goalDropdown->SetValueWithoutNotify(index);
  SaveSettingData();
}

void UIPartyCreatePopup::SetSelectLimitedLevel(int level) {
  _data.LimitLevel = level;
  SaveSettingData();
  if (_levelText) _levelText->SetText(level == 0 ? StringsFace::Text("party_board_config_29") : std::to_string(level));
}

// ---- the player's changes ----

void UIPartyCreatePopup::Refuse(const std::string& text) { HudFace::Get().OpenTopMessage(text, 3.0f, 100); }

void UIPartyCreatePopup::OnChangeContents(int index) {
  const auto row = InRange(index, _contentsNames.size())
                       ? GamePartyBoardData::FindByName(NullableString(_contentsNames[index]))
                       : nullptr;
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (row && tutorials.IsOpenContentsByName(row->type_1_text.str())) return SetSelectMainContent(index);
  const auto map = row ? tutorials.FindFirstContentMapDataByContentType(row->type_1_text.str()) : nullptr;
  Refuse(tutorials.GetOpeningConditionString(map.get()));
  if (_contentsDropdown) _contentsDropdown->SetValueWithoutNotify(_data.MainContentsIndex);
}

void UIPartyCreatePopup::OnChangeDungeon(int index) {
  if (InRange(index, _dungeonRows.size()) && !CheckDungeonLockConditionByGroupIndex(_dungeonRows[index]->dungeon_key)) {
    return SetSelectSubContentsForDungeon(index);
  }
  Refuse(StringsFace::Text("comn_FailMsg_lock"));
  if (_dungeonDropdown) _dungeonDropdown->SetValueWithoutNotify(_data.SubContentsIndex);
}

void UIPartyCreatePopup::OnChangeGoal(int index) {
  if (!IsDungeonList() ||
      (InRange(index, _difficultyRows.size()) && !CheckDungeonLockConditionByGroupID(_difficultyRows[index]->DungeonID))) {
    return SetSelectTarget(index);
  }
  Refuse(StringsFace::Text("comn_FailMsg_lock"));
  if (_goalDropdown) _goalDropdown->SetValueWithoutNotify(_data.TargetIndex);
}

// ---- the number pads ----

void UIPartyCreatePopup::ShowFloorNumberPad() {
  const auto row = GamePartyBoardData::Find(BoardKeyOf(_data.MainContentsIndex));
  if (!row) return;
  UIPartyNumberPad* pad = UIPartyNumberPad::CreateOrGetDefault();
  if (!pad) return;
  // The towers' cleared floors are not kept yet: a tower counts as never
  // cleared, so the first floor is offered.
  const int lastFloor = 1;
  pad->SetTextsAndEnable(StringsFace::Text("party_board_config_28"), StringsFace::Text("party_board_config_06"),
                         std::to_string(lastFloor), StringsFace::Text("party_board_msg_02"),
                         StringsFace::Text("privateStore_ui_60"), StringsFace::Text("guild_config_1"),
                         StringsFace::Text("party_board_msg_12"));
  pad->InitNumberPad(lastFloor, 0, lastFloor, false);
  engine::Ref<UIPartyCreatePopup> self(this);
  pad->SetFinishEvent([self](std::int64_t floor) {
    if (UIPartyCreatePopup* popup = self.Get()) popup->SetSelectSubContentsForFloor(static_cast<int>(floor));
  });
}

void UIPartyCreatePopup::SendPlayerMaxLevelReq() {
  KVNF::cs_character_max_level_req req;
  req.set_actor_key(0);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void UIPartyCreatePopup::On_sc_character_max_level_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                       const KVNF::sc_character_max_level_res& res) {
  ShowLevelNumberPad(res.max_level());
}

void UIPartyCreatePopup::ShowLevelNumberPad(int maxLevel) {
  UIPartyNumberPad* pad = UIPartyNumberPad::CreateOrGetDefault();
  if (!pad) return;
  pad->SetTextsAndEnable(StringsFace::Text("party_board_config_08"), StringsFace::Text("party_board_config_08"),
                         StringsFace::Text("party_board_config_29"), StringsFace::Text("party_board_msg_03"),
                         StringsFace::Text("privateStore_ui_60"), StringsFace::Text("guild_config_1"), {});
  pad->InitNumberPad(0, 0, maxLevel, true);
  engine::Ref<UIPartyCreatePopup> self(this);
  pad->SetFinishEvent([self](std::int64_t level) {
    if (UIPartyCreatePopup* popup = self.Get()) popup->SetSelectLimitedLevel(static_cast<int>(level));
  });
}

// ---- creation ----

void UIPartyCreatePopup::OnClickCreateButton() {
  if (_messageInput) _data.Msg = _messageInput->text();
  SendPartyBoardCreate(_data);
}

std::optional<KVNF::cs_partyboard_create_req> UIPartyCreatePopup::CreateRequest(const PartyCreateData& d) const {
  const auto row = GamePartyBoardData::Find(BoardKeyOf(d.MainContentsIndex));
  if (!row) return std::nullopt;
  KVNF::cs_partyboard_create_req req;
  // The goal is the row's goal key at the chosen position, none past its
  // goals.
  if (row->type_3_array && InRange(d.TargetIndex, row->type_3_array->size())) {
    req.set_goal((*row->type_3_array)[d.TargetIndex].str());
  }
  if (IsDungeonList()) {
    if (!_dungeonRow || !InRange(d.TargetIndex, _difficultyRows.size())) return std::nullopt;
    req.set_contents_type(kDungeon);
    req.set_contents_type_value(_dungeonRow->dungeon_key);
    req.set_sub_value(_difficultyRows[d.TargetIndex]->DungeonID);
  } else {
    req.set_contents_type(kTower);
    req.set_contents_type_value(MirelUtil::ConvertStringtoInt(row->type_1_value.str()));
    req.set_sub_value(d.SubContentsIndex);
  }
  req.set_limit_lv(d.LimitLevel);
  req.set_intro_msg(d.Msg.value_or(std::string()));
  return req;
}

void UIPartyCreatePopup::SendPartyBoardCreate(const PartyCreateData& createData) {
  if (std::optional<KVNF::cs_partyboard_create_req> req = CreateRequest(createData)) {
    MirelNetwork::Send(AGENTTYPE::FIELD, *req);
  }
}

std::string UIPartyCreatePopup::CreateResultKey(std::int32_t result) {
  switch (result) {
    case 1: case 6: return "msg_err";
    case 2: return "party_board_msg_00";
    case 3: case 11: return "party_matchfail_alert";
    case 4: return "System_party_errMsg1";
    case 5: return "party_board_msg_already_party";
    case 7: return "systemMsg_Fail3";
    case 8: return "party_board_msg_08";
    case 9: return "party_board_msg_06";
    case 10: return "party_err_msg_00";
    case 12: case 14: return "ancient_alert_partyChangeBlock";
    case 13: return "instant_dungeon_condition_popupstring";
    default: return {};
  }
}

void UIPartyCreatePopup::On_sc_partyboard_create_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                     const KVNF::sc_partyboard_create_res& res) {
  if (res.result() == 0) {
    PlatformFace::PlayIfPresent("event:/se2d/ui/ui_matching_start");
  } else if (const std::string key = CreateResultKey(res.result()); !key.empty()) {
    Refuse(StringsFace::Text(key));
  }
  Hide();
}

void UIPartyCreatePopup::OnClickCancelButton() {
  if (_messageInput) _data.Msg = _messageInput->text();
  Hide();
}
