/*
 * Runs a popup that turns three chosen numbers into one party board join request and keeps them in
 * the prefs. BuildTemplate creates the widgets, and Awake hands them to a PartyContentsSelector
 * together with pointers to the fields of _data, so popup and selector share one copy of the
 * choice. The selector calls back to load or save that choice, and the join button passes it
 * through JoinRequest to the FIELD agent. The reply comes back through the table in
 * NetworkMethods, which is active from Awake to OnDestroy.
 */
#include "features/party/ui/UIPartyQuickJoinParty.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/ui/PartyRecordCodec.h"
#include "features/party/ui/UIPartyNumberPad.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

// The order of the names is the order of the ints in ToBase64 and FromBase64. Change all three
// together, or stored choices are read into the wrong fields.
const PartyRecordCodec::Layout& Layout() {
  static const PartyRecordCodec::Layout layout{
      UIPartyQuickJoinParty::kClassName, {"MainContentsIndex", "SubContentsIndex", "TargetIndex"}, {}};
  return layout;
}

}  // namespace

void UIPartyQuickJoinParty::BuildTemplate(engine::SceneObject& root) {
  // The root stays inactive until the parts are assigned. Awake does its work only once, so a part
  // still unset at that moment would never get its text or listener.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({720, 520});
  root.AddComponent<engine::Image>()->SetColor(UITheme::kBackdrop);
  auto* popup = root.AddComponent<UIPartyQuickJoinParty>();
  engine::Transform* t = root.transform();
  popup->_titleText = UiParts::RichLabel(t, "_titleText", {600, 44}, {0, 220}, 30);
  popup->_closeButton = UiParts::Button(t, "_closeButton", {44, 44}, {320, 220}, UITheme::kControl);
  popup->_talkText = UiParts::RichLabel(t, "_talkText", {620, 40}, {0, 165}, 20);
  const PartyContentsSelector::Parts parts = PartyContentsSelector::Build(t, 100);
  popup->_contentsLabel = parts.contentsLabel;
  popup->_contentsDropdown = parts.contents;
  popup->_targetLabel = parts.targetLabel;
  popup->_dungeonDropdown = parts.dungeon;
  popup->_floorButton = parts.floorButton;
  popup->_floorText = parts.floorText;
  popup->_goalLabel = parts.goalLabel;
  popup->_goalDropdown = parts.goal;
  engine::RichTextLabel* cancel = nullptr;
  engine::RichTextLabel* join = nullptr;
  popup->_cancelButton = UiParts::CaptionButton(t, "_cancelButton", {220, 60}, {-130, -190}, UITheme::kControl,
                                                "_cancelButtonText", UITheme::kFontLarge, &cancel);
  popup->_joinButton = UiParts::CaptionButton(t, "_joinButton", {220, 60}, {130, -190}, UITheme::kControl,
                                              "_joinButtonText", UITheme::kFontLarge, &join);
  popup->_cancelText = cancel;
  popup->_joinText = join;
  // Restores the state found at entry, so a template that came in inactive stays inactive.
  root.SetActive(wasActive);
}

const MirelNetworkMethodTable<UIPartyQuickJoinParty>& UIPartyQuickJoinParty::NetworkMethods() {
  static const MirelNetworkMethodTable<UIPartyQuickJoinParty> table = {
      MIREL_NETWORK_METHOD(UIPartyQuickJoinParty, On_sc_partyboard_join_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UIPartyQuickJoinParty::Awake() {
  // A second pass would register the network method and the click listeners again.
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  UiParts::Write(_titleText, "party_board_config_24");
  UiParts::Write(_joinText, "party_board_config_25");
  UiParts::Write(_cancelText, "guild_config_1");
  UiParts::Write(_talkText, "party_board_config_30");
  // The selector keeps working on _data through these pointers, so _data must stay in place;
  // LoadSettingData therefore assigns into it. As _selector is declared after _data, it is
  // destroyed first.
  _selector = PartyContentsSelector::Make(
      {_contentsDropdown, _dungeonDropdown, _goalDropdown, _floorButton, _floorText, _targetLabel, _contentsLabel,
       _goalLabel},
      &_data.MainContentsIndex, &_data.SubContentsIndex, &_data.TargetIndex,
      [this](const std::string& key) { LoadSettingData(key); }, [this] { SaveSettingData(); });
  BindButtons();
  // Loading comes before the selection, so that the main contents selected next is the one last
  // saved. With nothing stored, _data keeps its defaults.
  LoadSettingData(kLastSetting);
  _selector->SetSelectMainContent(_data.MainContentsIndex);
}

void UIPartyQuickJoinParty::BindButtons() {
  // The listeners hold a Ref and look the popup up at each click, so a click that arrives after
  // the popup is gone does nothing.
  engine::Ref<UIPartyQuickJoinParty> self(this);
  auto bind = [self](engine::Button* button, void (UIPartyQuickJoinParty::*call)()) {
    EngineEventExtensions::AddListener(
        button, [self, call] {
          if (UIPartyQuickJoinParty* popup = self.Get()) (popup->*call)();
        },
        UISoundType::ButtonClick);
  };
  bind(_floorButton.Get(), &UIPartyQuickJoinParty::OnClickTargetNameButton);
  bind(_joinButton.Get(), &UIPartyQuickJoinParty::OnClickJoinButton);
  bind(_cancelButton.Get(), &UIPartyQuickJoinParty::OnClickCancelButton);
  bind(_closeButton.Get(), &UIPartyQuickJoinParty::OnClickCancelButton);
}

// The block is tied to enabling and disabling, not to Show and Hide, so OnDisable lifts it however
// the popup goes away.
void UIPartyQuickJoinParty::OnEnable() { InputCameraFace::Get().SetBlockAllInput(true); }

void UIPartyQuickJoinParty::OnDisable() { InputCameraFace::Get().SetBlockAllInput(false); }

void UIPartyQuickJoinParty::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  UIPartyNumberPad::CloseOpen();
}

// Does not change visibility; it only asks for the dungeon locks, as the quick menu does after
// creating the popup.
void UIPartyQuickJoinParty::Show() { SendDungeonLockInfo(); }

void UIPartyQuickJoinParty::SendDungeonLockInfo() {
  // _selector is null until Awake has run, and a request made before that is dropped.
  if (_selector) _selector->RequestDungeonLocks();
}

// The default instance has to go through ReleaseDefault; any other instance destroys its own scene
// object.
void UIPartyQuickJoinParty::Hide() {
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    engine::Object::Destroy(sceneObject());
  }
}

bool UIPartyQuickJoinParty::IsShow() const { return sceneObject()->activeInHierarchy(); }

// ---- stored choices ----

std::string UIPartyQuickJoinParty::ToBase64(const PartyQuickJoinData& d) {
  return PartyRecordCodec::ToBase64(Layout(), {{d.MainContentsIndex, d.SubContentsIndex, d.TargetIndex}, {}});
}

std::optional<PartyQuickJoinData> UIPartyQuickJoinParty::FromBase64(std::string_view text) {
  const std::optional<PartyRecordCodec::Values> values = PartyRecordCodec::FromBase64(Layout(), text);
  // Text that cannot be decoded gives no value, and LoadSettingData then leaves the current choice
  // as it was.
  if (!values) return std::nullopt;
  return PartyQuickJoinData{values->ints[0], values->ints[1], values->ints[2]};
}

// For a character shown as "Rook" and the key "last_setting" this gives
// "Rook_QuickJoinParty_last_setting". Without a controlled actor the name part is empty and the
// key starts with the underscore.
std::string UIPartyQuickJoinParty::GetCacheDataKey(const std::string& contentsKey) const {
  // The key is opaque to the store: the name is never a path.
  return ActorsFace::Get().ControlActorDisplayName().value_or(std::string()) + "_QuickJoinParty_" + contentsKey;
}

void UIPartyQuickJoinParty::LoadSettingData(const std::string& key) {
  const std::string text = engine::Prefs::Instance().GetString(GetCacheDataKey(key));
  if (text.empty()) return;
  if (std::optional<PartyQuickJoinData> stored = FromBase64(text)) _data = *stored;
}

// Writes the same record under up to two keys: one for the chosen contents, so that returning to
// it can bring back its target and goal, and kLastSetting, which Awake reads. Without a selector
// or a board row only the second is written.
void UIPartyQuickJoinParty::SaveSettingData() {
  const std::string text = ToBase64(_data);
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (const GamePartyBoardData* row = _selector ? _selector->BoardRow() : nullptr) {
    prefs.SetString(GetCacheDataKey(row->type_1_text.str()), text);
  }
  prefs.SetString(GetCacheDataKey(kLastSetting), text);
  prefs.Save();
}

// ---- the join ----

std::optional<KVNF::cs_partyboard_join_req> UIPartyQuickJoinParty::JoinRequest(const PartyQuickJoinData& d) const {
  // Both a missing selector and a choice that matches no row end as an empty result.
  const std::optional<PartyContentsSelector::Request> chosen =
      _selector ? _selector->RequestFor(d.MainContentsIndex, d.SubContentsIndex, d.TargetIndex) : std::nullopt;
  if (!chosen) return std::nullopt;
  KVNF::cs_partyboard_join_req req;
  req.set_contents_type(chosen->contentsType);
  req.set_contents_type_value(chosen->contentsValue);
  req.set_sub_value(chosen->subValue);
  req.set_goal(chosen->goal);
  // No party is named: the server chooses one.
  req.set_limit_lv(0);
  req.set_party_id(0);
  return req;
}

void UIPartyQuickJoinParty::SendPartyBoardJoin(const PartyQuickJoinData& joinData) {
  // With no valid request nothing is sent, so no reply follows and the popup stays open.
  if (std::optional<KVNF::cs_partyboard_join_req> req = JoinRequest(joinData)) MirelNetwork::Send(AGENTTYPE::FIELD, *req);
}

void UIPartyQuickJoinParty::On_sc_partyboard_join_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                       const KVNF::sc_partyboard_join_res& res) {
  // Hide may destroy this popup, so the code after it uses only the reply and a service, no
  // members. A failed join closes the popup too, but without the sound.
  Hide();
  if (res.result() == 0) PlatformFace::PlayIfPresent("event:/se2d/ui/ui_matching_start");
}
