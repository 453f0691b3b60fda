/*
 * Runs the popup that puts a new party on the party board. BuildTemplate assembles the parts;
 * Awake writes the texts, gives the selector pointers into _data and restores the choices stored
 * last. From then on the selector, the level pad and the message field all feed that one _data,
 * which SaveSettingData stores as Base64 text. The create button turns _data into a request, and
 * the server's answer closes the popup. Network handlers are registered in Awake and removed in
 * OnDestroy.
 */
#include "features/party/ui/UIPartyCreatePopup.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/PartyCreateDataCodec.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

void UIPartyCreatePopup::BuildTemplate(engine::SceneObject& root) {
  // Awake finds its parts: the panel wakes once they are in place.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({720, 600});
  root.AddComponent<engine::Image>()->SetColor(UITheme::kBackdrop);
  auto* popup = root.AddComponent<UIPartyCreatePopup>();
  engine::Transform* t = root.transform();
  popup->_titleText = UiParts::RichLabel(t, "_titleText", {600, 44}, {0, 260}, 30);
  popup->_closeButton = UiParts::Button(t, "_closeButton", {44, 44}, {320, 260}, UITheme::kControl);
  const PartyContentsSelector::Parts parts = PartyContentsSelector::Build(t, 180);
  popup->_contentsLabel = parts.contentsLabel;
  popup->_contentsDropdown = parts.contents;
  popup->_targetLabel = parts.targetLabel;
  popup->_dungeonDropdown = parts.dungeon;
  popup->_floorButton = parts.floorButton;
  popup->_floorText = parts.floorText;
  popup->_goalLabel = parts.goalLabel;
  popup->_goalDropdown = parts.goal;
  popup->_levelLabel = UiParts::RichLabel(t, "_levelLabel", {200, 44}, {-220, -30}, UITheme::kFontLarge);
  // The helper hands the caption back through a plain pointer, which is then kept in the popup's
  // own field.
  engine::RichTextLabel* level = nullptr;
  popup->_levelButton = UiParts::CaptionButton(t, "_levelButton", {300, 44}, {100, -30}, UITheme::kControl,
                                               "_levelButtonText", UITheme::kFontLarge, &level);
  popup->_levelText = level;
  engine::SceneObject* input =
      UiParts::Panel(t, "_messageInput", {620, 90}, {0, -120}, UITheme::kControl)->sceneObject();
  popup->_messageInput = input->AddComponent<engine::InputField>();
  popup->_messagePlaceholder = UiParts::RichLabel(input->transform(), "_messagePlaceholder", {600, 90}, {0, 0}, 20);
  engine::RichTextLabel* cancel = nullptr;
  engine::RichTextLabel* create = nullptr;
  popup->_cancelButton = UiParts::CaptionButton(t, "_cancelButton", {220, 60}, {-130, -240}, UITheme::kControl,
                                                "_cancelButtonText", UITheme::kFontLarge, &cancel);
  popup->_createButton = UiParts::CaptionButton(t, "_createButton", {220, 60}, {130, -240}, UITheme::kControl,
                                                "_createButtonText", UITheme::kFontLarge, &create);
  popup->_cancelText = cancel;
  popup->_createText = create;
  root.SetActive(wasActive);
}

// Lists the server answers the popup handles, all from the FIELD agent. The table is built on
// first use and shared by all instances, so it must hold nothing that belongs to one popup.
const MirelNetworkMethodTable<UIPartyCreatePopup>& UIPartyCreatePopup::NetworkMethods() {
  static const MirelNetworkMethodTable<UIPartyCreatePopup> table = {
      MIREL_NETWORK_METHOD(UIPartyCreatePopup, On_sc_partyboard_create_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIPartyCreatePopup, On_sc_character_max_level_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

// ---- life ----

void UIPartyCreatePopup::Awake() {
  // A second run would register the handlers and bind the buttons again, and each click would then
  // act twice.
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  if (_messageInput) _messageInput->SetCharacterLimit(kMessageLimit);
  UiParts::Write(_titleText, "party_board_config_00");
  UiParts::Write(_levelLabel, "party_board_config_08");
  UiParts::Write(_messagePlaceholder, "party_board_msg_04");
  UiParts::Write(_createText, "party_board_config_16");
  UiParts::Write(_cancelText, "guild_config_1");
  // The selector writes through these pointers, so _data must stay where it is; LoadSettingData
  // assigns into it and keeps them valid. The callbacks let the selector load the choices stored
  // under a contents key and save the current ones.
  _selector = PartyContentsSelector::Make(
      {_contentsDropdown, _dungeonDropdown, _goalDropdown, _floorButton, _floorText, _targetLabel, _contentsLabel,
       _goalLabel},
      &_data.MainContentsIndex, &_data.SubContentsIndex, &_data.TargetIndex,
      [this](const std::string& key) { LoadSettingData(key); }, [this] { SaveSettingData(); });
  BindButtons();
  // Loading comes before selecting, so the popup opens on the contents used last. With nothing
  // stored, _data keeps the values it has.
  LoadSettingData(kLastSetting);
  SetSelectMainContent(_data.MainContentsIndex);
}

void UIPartyCreatePopup::BindButtons() {
  // The listeners hold a Ref instead of this, so a click that arrives after the popup is destroyed
  // does nothing.
  engine::Ref<UIPartyCreatePopup> self(this);
  auto bind = [self](engine::Button* button, void (UIPartyCreatePopup::*call)()) {
    EngineEventExtensions::AddListener(
        button, [self, call] {
          if (UIPartyCreatePopup* popup = self.Get()) (popup->*call)();
        },
        UISoundType::ButtonClick);
  };
  bind(_floorButton.Get(), &UIPartyCreatePopup::OnClickTargetNameButton);
  bind(_levelButton.Get(), &UIPartyCreatePopup::OnClickLevelLimitButton);
  bind(_createButton.Get(), &UIPartyCreatePopup::OnClickCreateButton);
  bind(_cancelButton.Get(), &UIPartyCreatePopup::OnClickCancelButton);
  // Closing and cancelling are the same action.
  bind(_closeButton.Get(), &UIPartyCreatePopup::OnClickCancelButton);
}

// Paired with OnDisable, so the block on input lasts as long as the popup is enabled.
void UIPartyCreatePopup::OnEnable() { InputCameraFace::Get().SetBlockAllInput(true); }

void UIPartyCreatePopup::OnDisable() { InputCameraFace::Get().SetBlockAllInput(false); }

void UIPartyCreatePopup::OnDestroy() {
  // The registered handlers belong to this object and must not be called once it is gone.
  MirelNetwork::RemoveMethod(this);
  // The number pad is an object of its own and would otherwise stay open after the popup.
  UIPartyNumberPad::CloseOpen();
}

// Requests the dungeon locks and nothing else; it does not activate the popup.
void UIPartyCreatePopup::Show() { SendDungeonLockInfo(); }

void UIPartyCreatePopup::Hide() {
  // The default instance is given up through ReleaseDefault(); a popup created in another way is
  // destroyed with its scene object.
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    engine::Object::Destroy(sceneObject());
  }
}

bool UIPartyCreatePopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

// ---- locks ----

void UIPartyCreatePopup::SendDungeonLockInfo() {
  if (_selector) _selector->RequestDungeonLocks();
}

// ---- stored choices ----

std::string UIPartyCreatePopup::GetCacheDataKey(const std::string& contentsKey) const {
  // The key is opaque to the store: the name is never a path.
  return ActorsFace::Get().ControlActorDisplayName().value_or(std::string()) + "_CreateParty_" + contentsKey;
}

void UIPartyCreatePopup::LoadSettingData(const std::string& key) {
  const std::string text = engine::Prefs::Instance().GetString(GetCacheDataKey(key));
  if (text.empty()) return;
  // Text that the codec refuses leaves _data untouched, so the choices already in place stay.
  if (std::optional<PartyCreateData> stored = PartyCreateDataCodec::FromBase64(text)) _data = *stored;
}

void UIPartyCreatePopup::SaveSettingData() {
  const std::string text = PartyCreateDataCodec::ToBase64(_data);
  engine::Prefs& prefs = engine::Prefs::Instance();
  // The same text goes under two keys: the chosen contents' own, such as one ending in
  // "party_tower", to restore the choices for that contents, and the last-setting key, for the
  // next opening. Without a board row the second alone is written.
  if (const GamePartyBoardData* row = _selector ? _selector->BoardRow() : nullptr) {
    prefs.SetString(GetCacheDataKey(row->type_1_text.str()), text);
  }
  prefs.SetString(GetCacheDataKey(kLastSetting), text);
  prefs.Save();
}

// ---- selection ----

const std::vector<std::string>& UIPartyCreatePopup::ContentsNames() const {
  // The list is returned by reference, so the empty one has to outlive the call.
  static const std::vector<std::string> none;
  return _selector ? _selector->ContentsNames() : none;
}

void UIPartyCreatePopup::SetSelectMainContent(int index) {
  // Needs the selector, which Awake creates before it calls this.
  _selector->SetSelectMainContent(index);
  // The selector can replace _data through its load callback, level limit included, so the level
  // is set again to bring the label in line.
  SetSelectLimitedLevel(_data.LimitLevel);
}

// Level 0 means no limit and is shown as a text instead of a number. Each call saves, so opening
// the popup already writes the choices back to the store.
void UIPartyCreatePopup::SetSelectLimitedLevel(int level) {
  _data.LimitLevel = level;
  SaveSettingData();
  if (_levelText) _levelText->SetText(level == 0 ? StringsFace::Text("party_board_config_29") : std::to_string(level));
}

// ---- the number pads ----

void UIPartyCreatePopup::SendPlayerMaxLevelReq() {
  // The pad does not open here: its upper bound is known only when the answer reaches
  // On_sc_character_max_level_res.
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
  // With a highest level of 30 the pad starts at 0, no limit, and its max button gives 30.
  pad->InitNumberPad(0, 0, maxLevel, true);
  // Through the Ref, a pad that finishes after the popup is destroyed changes nothing.
  engine::Ref<UIPartyCreatePopup> self(this);
  pad->SetFinishEvent([self](std::int64_t level) {
    // The pad delivers 64-bit values, but its upper bound came from an int, so a level within the
    // bounds survives the cast.
    if (UIPartyCreatePopup* popup = self.Get()) popup->SetSelectLimitedLevel(static_cast<int>(level));
  });
}

// ---- creation ----

void UIPartyCreatePopup::OnClickCreateButton() {
  // Typing does not reach _data by itself; the field is read here, just before sending. A field
  // left empty replaces a stored message with an empty one.
  if (_messageInput) _data.Msg = _messageInput->text();
  SendPartyBoardCreate(_data);
}

std::optional<KVNF::cs_partyboard_create_req> UIPartyCreatePopup::CreateRequest(const PartyCreateData& d) const {
  // The selector translates list positions into the values that the request carries. Without a
  // selector, or when it has no request for these positions, the result is none.
  const std::optional<PartyContentsSelector::Request> chosen =
      _selector ? _selector->RequestFor(d.MainContentsIndex, d.SubContentsIndex, d.TargetIndex) : std::nullopt;
  if (!chosen) return std::nullopt;
  KVNF::cs_partyboard_create_req req;
  req.set_contents_type(chosen->contentsType);
  req.set_contents_type_value(chosen->contentsValue);
  req.set_sub_value(chosen->subValue);
  req.set_goal(chosen->goal);
  req.set_limit_lv(d.LimitLevel);
  req.set_intro_msg(d.Msg.value_or(std::string()));
  return req;
}

void UIPartyCreatePopup::SendPartyBoardCreate(const PartyCreateData& createData) {
  // With no request nothing is sent and the popup stays open, as on this path it is closed by the
  // answer's handler.
  if (std::optional<KVNF::cs_partyboard_create_req> req = CreateRequest(createData)) {
    MirelNetwork::Send(AGENTTYPE::FIELD, *req);
  }
}

// Gives the text key for a refused creation; some codes share one, such as 3 and 11. Any code not
// listed gives an empty key, which the caller takes as nothing to show.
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
    HudFace::Get().OpenTopMessage(StringsFace::Text(key), 3.0f, 100);
  }
  // Closes on every answer, refusals included, so another attempt means opening the popup again.
  Hide();
}

void UIPartyCreatePopup::OnClickCancelButton() {
  if (_messageInput) _data.Msg = _messageInput->text();
  Hide();
}
