/*
 * Builds and runs a popup showing one user's details: name, level, affiliation, connection, gear
 * on a model, servants, and buttons for whisper, party, friend and housing. Show opens the shared
 * instance and either requests the details from the server or, given a login slot, wraps that slot
 * in a reply of its own after asking for the online status. Both routes end in
 * Process_detail_pc_info_res, which stores the identity in _guid, _nickName and _aid, fills the
 * controls and then reveals the content. The click handlers act on that stored identity, so it has
 * to be set before the button states are worked out. Callbacks that may run later hold a Ref or
 * look the popup up again, and Hide releases the instance.
 */
#include "features/chat/friends/UIFriendSimplelInfoPopup.h"

#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/MirelFriendListManager.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/view/UIActorInfoSummary.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/EquipmentMode.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
#include "ui/widgets/modelview/UIModelView.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

namespace {

constexpr float kUIFriendSimplelInfoPopupTopSeconds = 3.0f;
constexpr int kUIFriendSimplelInfoPopupTopLayer = 100;
// The housing_open value that counts as open; any other value is treated as closed.
constexpr int kHousingOpen = 2;

// The dye colours of one worn item of a slot.
struct SlotItemColors {
  std::vector<std::uint32_t> list;
  std::vector<std::uint32_t>& ColorList() { return list; }
};

// Makes a new item for each record, in record order, so the popup's lists do not depend on the
// lifetime of the reply. The length follows the records, not kEquipSlotCount.
std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> CopiesOf(
    const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& records) {
  std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> copies;
  for (const KVNF::InvenItem& record : records) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    copies.push_back(std::move(copy));
  }
  return copies;
}

}  // namespace

// Creates the control tree and stores the references, but attaches no handlers; InitControl does
// that on the first Open. Everything under ContentRoot is shown and hidden as one, while the name,
// close button, background and tooltip marker hang on the root and are not affected by that.
void UIFriendSimplelInfoPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({900, 620});
  UIFriendSimplelInfoPopup* popup = root.AddComponent<UIFriendSimplelInfoPopup>();
  engine::Transform* t = root.transform();
  UITheme::Paint(root, UITheme::kSocialPanel);
  popup->_backgroundButton = UiParts::Button(t, "BackgroundButton", {1920, 1080});
  popup->_backgroundButton->transform()->SetAsFirstSibling();
  // Zero alpha makes the large button invisible, yet it remains a button, so a click on it can
  // close the popup.
  if (auto* shade = popup->_backgroundButton->sceneObject()->GetComponent<engine::Image>()) shade->SetColor({0, 0, 0, 0});
  popup->_closeButton = UITheme::ButtonLook(UiParts::TextButton(t, "CloseButton", UITheme::kPartSize));
  popup->_nameText = UITheme::TypedLarge(UiParts::Label(t, "NameText", UITheme::kPartSize));
  engine::SceneObject* content = UiParts::Rect(t, "ContentRoot");
  popup->_contentRoot = content;
  engine::Transform* c = content->transform();
  popup->_levelText = UITheme::TypedLarge(UiParts::MarkupLabel(c, "LevelText"));
  popup->_affiliationText = UITheme::TypedLarge(UiParts::Label(c, "AffiliationText", UITheme::kPartSize));
  popup->_countryIcon = UiParts::Rect(c, "CountryIcon");
  popup->_actorInfoSummary = UIActorInfoSummary::Build(*content);
  popup->_connectText = UITheme::TypedLarge(UiParts::MarkupLabel(c, "ConnectText"));
  popup->_connectState0 = UiParts::Rect(c, "ConnectState0");
  popup->_connectState1 = UiParts::Rect(c, "ConnectState1");
  popup->_whisperButton = UITheme::ButtonLook(UiParts::TextButton(c, "WhisperButton", UITheme::kPartSize));
  engine::SceneObject* party = UiParts::Rect(c, "PartyButton");
  popup->_partyRequest = party;
  popup->_partyButton = GuildsPartiesFace::Get().BuildPartyRequestButton(
      *party, GuildsPartiesFace::PartyRequestButtonLook::InfoPopup);
  popup->_friendRequestButton = UITheme::ButtonLook(UiParts::TextButton(c, "FriendRequestButton", UITheme::kPartSize));
  popup->_friendCancelButton = UITheme::ButtonLook(UiParts::TextButton(c, "FriendCancelButton", UITheme::kPartSize));
  popup->_housingButton = UITheme::ButtonLook(UiParts::TextButton(c, "HousingButton", UITheme::kPartSize));
  // The lock and the icons are children of the housing button; SetHousingState chooses which of
  // them are visible.
  popup->_lockImage = UiParts::Rect(popup->_housingButton->transform(), "LockImage");
  for (std::size_t i = 0; i < popup->_housingIcons.size(); ++i) {
    popup->_housingIcons[i] = UiParts::Rect(popup->_housingButton->transform(), "HousingIcon" + std::to_string(i));
  }
  engine::SceneObject* model = UiParts::Rect(c, "ModelArea", {300, 420}, {-300, 0});
  popup->_modelView = UIModelView::Build(*model);
  engine::SceneObject* equipment = UiParts::Rect(c, "EquipAndServantGroup", {600, 480}, {150, 0});
  popup->_equipPresetPanel = ItemsFace::Get().BuildUserInfoEquipPresetPanel(equipment->transform());
  for (std::size_t i = 0; i < popup->_servantItems.size(); ++i) {
    // The x offset is -130 + 130 * i, which gives -130, 0 and 130 for servants 0, 1 and 2: a row
    // centred on the group.
    engine::SceneObject* servant = UiParts::Rect(equipment->transform(), "UIServantItem", {120, 120},
                                                 {-130.0f + 130.0f * static_cast<float>(i), -200});
    ServantsFace::Get().BuildServantSlot(*servant);
    popup->_servantItems[i] = servant;
  }
  // Parented to the root, not to the content. Open reads its position to place the equipment
  // tooltips.
  popup->_tooltipMarker = UiParts::Rect(t, "TooltipMarker", {1, 1}, {-460, 0})->transform();
}

std::vector<UIFriendSimplelInfoPopup::Item> UIFriendSimplelInfoPopup::BlankEquipList() {
  std::vector<Item> list;
  // make_shared runs once per slot, so the slots hold separate items; changing the equipped flag
  // of one does not touch another.
  for (int i = 0; i < kEquipSlotCount; ++i) list.push_back(std::make_shared<KVNFCopyClass::InvenItem>());
  return list;
}

UIFriendSimplelInfoPopup::UIFriendSimplelInfoPopup() = default;
UIFriendSimplelInfoPopup::~UIFriendSimplelInfoPopup() = default;

// Open calls this every time, and the _isInit guard keeps the listeners and the status popup from
// being added twice.
void UIFriendSimplelInfoPopup::InitControl() {
  if (_isInit) return;
  _isInit = true;
  _msgPopupHash = MirelUtil::GetGuidHashString();
  UiParts::Show(_contentRoot.Get(), false);
  // Until a reply with slot data replaces them, both lists hold kEquipSlotCount blank items, so
  // the panel and the loop over equipped flags have entries to work on.
  _lstNormalEquipItem = BlankEquipList();
  _lstLookEquipItem = BlankEquipList();
  for (const engine::Ref<engine::SceneObject>& servant : _servantItems) {
    if (servant) ServantsFace::Get().SetServantItem(*servant.Get(), nullptr);
  }
  // Handlers capture a Ref instead of the raw pointer and resolve it at click time, so a click
  // that arrives after the popup is gone does nothing.
  const engine::Ref<UIFriendSimplelInfoPopup> self(this);
  auto bind = [self](engine::Button* button, const char* caption, std::function<void(UIFriendSimplelInfoPopup&)> run) {
    if (!button) return;
    UiParts::Write(UiParts::CaptionOf(button), caption);
    EngineEventExtensions::AddListener(button, [self, run = std::move(run)] {
      if (UIFriendSimplelInfoPopup* popup = self.Get()) run(*popup);
    }, UISoundType::ButtonClick);
  };
  bind(_closeButton.Get(), "", [](UIFriendSimplelInfoPopup& p) { p.Hide(false); });
  bind(_backgroundButton.Get(), "", [](UIFriendSimplelInfoPopup& p) { p.Hide(false); });
  bind(_friendRequestButton.Get(), "UI_friend_add", [](UIFriendSimplelInfoPopup& p) { p.OnClickFriendButton(); });
  // Both friend buttons share one handler. friendStatus decides what a click does, not the button
  // that was pressed, and SetFriendBtnStatus later rewrites these captions.
  bind(_friendCancelButton.Get(), "UI_friend_del", [](UIFriendSimplelInfoPopup& p) { p.OnClickFriendButton(); });
  bind(_housingButton.Get(), "btn_action_housing_visit",
       [](UIFriendSimplelInfoPopup& p) { p.OnClickMoveHousing(); });
  bind(_whisperButton.Get(), "chat_ui_cat_whisper", [](UIFriendSimplelInfoPopup& p) { p.OnClickSendChatBtn(); });
  bind(_partyButton.Get(), "", [](UIFriendSimplelInfoPopup& p) { p.OnClickPartyBtn(); });
  InitStatusInfoPopup();
}

// Makes the detailed status popup and lets it take turns with the content: the listener given to
// the summary hides the content while the status popup is shown and brings it back afterwards, and
// the callback given to HudFace also brings it back.
void UIFriendSimplelInfoPopup::InitStatusInfoPopup() {
  const engine::Ref<UIFriendSimplelInfoPopup> self(this);
  _statusInfoPopup = HudFace::Get().AddActorStatusInfoPopup(transform(), [self] {
    if (UIFriendSimplelInfoPopup* popup = self.Get()) UiParts::Show(popup->_contentRoot.Get(), true);
  });
  UIActorInfoSummary* summary = _actorInfoSummary.Get();
  if (!summary || !_statusInfoPopup) return;
  // The three functions below capture only this reference, so they do not need the info popup to
  // be alive. With the status object gone, toggle and isShown report false and hide does nothing.
  const engine::Ref<engine::SceneObject> stats = _statusInfoPopup;
  UIActorInfoSummary::StatusPopup popup;
  popup.toggle = [stats] { return stats && HudFace::Get().ToggleActorStatusInfoPopup(*stats.Get()); };
  popup.hide = [stats] {
    if (stats) HudFace::Get().HideActorStatusInfoPopup(*stats.Get());
  };
  popup.isShown = [stats] { return stats && stats->activeSelf(); };
  summary->RegistDetailStatusPopup(std::move(popup), [self](bool shown) {
    if (UIFriendSimplelInfoPopup* info = self.Get()) UiParts::Show(info->_contentRoot.Get(), !shown);
  });
}

// Listens for party changes only while enabled. The handle has to be kept, as OnDisable needs it
// to remove this same listener.
void UIFriendSimplelInfoPopup::OnEnable() {
  engine::Ref<UIFriendSimplelInfoPopup> self(this);
  _partyPushHandle = GuildsPartiesFace::Get().AddPartyPushListener([self] {
    if (UIFriendSimplelInfoPopup* popup = self.Get(); popup && popup->IsShow()) popup->CheckUpdatePartyBtn();
  });
}

void UIFriendSimplelInfoPopup::OnDisable() {
  // Hides the content on the way out, so the next opening does not start with the previous user's
  // details.
  UiParts::Show(_contentRoot.Get(), false);
  GuildsPartiesFace::Get().RemovePartyPushListener(_partyPushHandle);
  _partyPushHandle = 0;
}

bool UIFriendSimplelInfoPopup::IsShow() const { return sceneObject()->activeSelf(); }

bool UIFriendSimplelInfoPopup::IsContentShown() const { return _contentRoot && _contentRoot->activeSelf(); }

// Common start of both Show overloads. It displays what is known at once, the name, and locks
// whatever depends on the reply; Process_detail_pc_info_res unlocks it again.
void UIFriendSimplelInfoPopup::Open(const std::string& nick_name) {
  InitControl();
  sceneObject()->SetActive(true);
  if (engine::SceneObject* presets = _equipPresetPanel.Get(); presets && _tooltipMarker) {
    ItemsFace::Get().SetUserInfoEquipTooltipPosition(*presets, _tooltipMarker->position());
  }
  UiParts::SetText(_nameText.Get(), nick_name);
  sceneObject()->transform()->SetAsLastSibling();
  // Whisper and friend request stay locked until the user's online and friend states are known.
  // Without this, a click could act on the identity left from an earlier reply.
  if (engine::Button* whisper = _whisperButton.Get()) whisper->SetInteractable(false);
  if (engine::Button* request = _friendRequestButton.Get()) request->SetInteractable(false);
  if (UIActorInfoSummary* summary = _actorInfoSummary.Get()) summary->ShowDetailStatBtn(false);
}

// Opens by guid or, when the guid is empty, by nickname. With both empty there is nobody to show,
// so an existing popup is closed instead, which also runs its pending whisper callback with false.
void UIFriendSimplelInfoPopup::Show(const std::string& guid, const std::string& nick_name,
                                    std::function<void(bool)> onClickWhisper) {
  UIFriendSimplelInfoPopup* popup = CreateOrGetDefault();
  if (guid.empty() && nick_name.empty()) {
    if (popup) popup->Hide(false);
    return;
  }
  if (!popup) return;
  popup->Open(nick_name);
  // Set after Open and before the request. Hide calls it once, with true when the popup closes for
  // a whisper and false otherwise.
  popup->EventOnClickWhisper = std::move(onClickWhisper);
  popup->_askedGuid = guid;
  // The nickname is kept only when there is no guid. IsAskedFor and SendDetailRequest both take an
  // empty _askedGuid to mean a search by name.
  popup->_askedNickName = guid.empty() ? nick_name : std::string();
  popup->SendDetailRequest();
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

// Opens from a login slot the caller already holds, so no detail request is sent. Only the online
// status is asked for, and the result goes through the same processing as a server reply.
void UIFriendSimplelInfoPopup::Show(const KVNF::LoginPCSlot& slot, const std::string& nickname, std::int64_t aid) {
  UIFriendSimplelInfoPopup* popup = CreateOrGetDefault();
  if (!popup) return;
  popup->Open(nickname);
  UiParts::SetText(popup->_levelText.Get(), "Lv " + std::to_string(slot.data().level()));
  // A shared copy, because the status answer can arrive after the caller's slot is gone. The
  // status starts at 0, so the user shows as offline if the query fails.
  auto shown = std::make_shared<KVNF::LoginPCSlot>(slot);
  shown->mutable_extra()->set_online_status(0);
  // The guid is the character id and the account id joined by "@": char_id 12 and aid 7 give
  // "12@7". The same string is used for the query, the check of its answer and the reply built
  // below.
  const std::string guid = std::to_string(slot.char_id()) + "@" + std::to_string(aid);
  popup->_askedGuid = guid;
  popup->_askedNickName.clear();
  auto process = [shown, nickname, aid, guid] {
    // The popup is looked up afresh, since it may have been released while the query ran. If it
    // has been opened for another guid meanwhile, IsAskedFor drops this reply.
    UIFriendSimplelInfoPopup* live = GetDefault();
    if (!live) return;
    KVNF::sc_detail_pc_info_res made;
    made.set_result(0);
    made.set_aid(aid);
    made.set_nickname(nickname);
    made.set_guid(guid);
    *made.mutable_slot() = *shown;
    live->Process_detail_pc_info_res(made);
  };
  if (MirelFriendListManager* manager = MirelFriendListManager::Get()) {
    manager->SendUserOnlineStatus(guid, [shown, guid, process](const KVNF::sc_char_online_status_info_res& res) {
      if (res.result() == 0 && res.guid() == guid) {
        shown->mutable_extra()->set_online_status(res.online_status());
        shown->set_lastaccesstime(res.last_accesstime());
      }
      // Runs whether or not the status query succeeded; otherwise a failed query would leave the
      // popup without content.
      process();
    });
  } else {
    process();
  }
  EngineEventExtensions::Play(UISoundType::WindowOpen);
}

void UIFriendSimplelInfoPopup::SendDetailRequest() {
  // Only one of the two keys is sent; the guid wins when present.
  if (!_askedGuid.empty()) {
    MirelNetworkFieldServer::SendDetailPCInfoReq(kDetailContext, _askedGuid, std::nullopt);
  } else {
    MirelNetworkFieldServer::SendDetailPCInfoReq(kDetailContext, "", _askedNickName);
  }
}

// Asks again for the user on display. Once a reply has supplied a guid, the refresh uses it even
// if the popup was opened by nickname, so IsAskedFor can then reject replies about other users.
void UIFriendSimplelInfoPopup::RequestUpdate() {
  if (!IsShow()) return;
  if (!_guid.empty()) {
    _askedGuid = _guid;
    _askedNickName.clear();
  }
  SendDetailRequest();
}

// A reply naming another guid than the one asked for is that of a user shown
// before (a guid is written one way only). A user asked for by nickname takes
// any reply: the server finds the name and may spell it its own way.
bool UIFriendSimplelInfoPopup::IsAskedFor(const KVNF::sc_detail_pc_info_res& res) const {
  // A reply with no guid passes too, so a failure that names nobody still reaches ShowFailure.
  return _askedGuid.empty() || res.guid().empty() || res.guid() == _askedGuid;
}

// Results 1 to 3 give the not-found text, 4 gives its own text, and anything else, negative values
// included, gives the general error. If the chosen text is empty, no box opens and the popup stays
// as it is.
void UIFriendSimplelInfoPopup::ShowFailure(int result) {
  const char* key = result >= 1 && result <= 3 ? "systemMsg_chasearch_notFind"
                    : result == 4              ? "systemMsg_Fail3"
                                               : "System_error";
  const std::string text = StringsFace::Text(key);
  if (text.empty()) return;
  UIFrameworkFace::MessageBox box;
  box.text = text;
  box.guid = _msgPopupHash;
  // Captures nothing and looks the popup up when the box is answered, as it may be gone by then.
  // Closing the box does the same as confirming it, so either way the popup without data is
  // closed.
  box.onConfirm = [] {
    if (UIFriendSimplelInfoPopup* popup = GetDefault()) popup->Hide(false);
  };
  box.onClose = box.onConfirm;
  UIFrameworkFace::Get().Show(std::move(box));
}

// Fills the popup from a reply, whether from the server or built by Show. The order matters:
// identity and connection come first, because the whisper, party and own-character checks read
// them, and the content is revealed last.
void UIFriendSimplelInfoPopup::Process_detail_pc_info_res(const KVNF::sc_detail_pc_info_res& res) {
  if (!IsAskedFor(res)) return;
  if (res.result() != 0) {
    ShowFailure(res.result());
    return;
  }
  for (const Item& item : _lstNormalEquipItem) {
    if (item) item->set_equipped(false);
  }
  // Assume offline until SetConnect says otherwise, so a reply without a slot does not offer a
  // party invitation.
  _bOffLine = true;
  // Has to be set before either SetHousingState call below, which combines it with the open state.
  _isRestrictedHousing = DungeonsFace::Get().IsAreaInstantDungeon() || PvpFace::Get().IsPvpMap();
  if (res.has_slot()) {
    const KVNF::LoginPCSlot& slot = res.slot();
    // The reply's spelling of the name replaces the one Open displayed, and later actions send
    // this one.
    _nickName = res.nickname();
    _guid = res.guid();
    _aid = res.aid();
    UiParts::SetText(_nameText.Get(), _nickName);
    UiParts::SetText(_levelText.Get(), "Lv " + std::to_string(slot.data().level()));
    const std::string dimension =
        slot.has_create_data() ? MirelHelper::GetDimensionName(slot.create_data().dimension()) : std::string();
    // With a dimension "A" and a guild "B" this reads "A B"; without a dimension it is the guild
    // name alone.
    UiParts::SetText(_affiliationText.Get(), dimension.empty() ? slot.data().guild_name()
                                                                     : dimension + " " + slot.data().guild_name());
    SocialViewParts::SetCulture(_countryIcon.Get(), slot.data());
    // The connection, housing, whisper and friend states of every user, not
    // only of one who wears something: a user with nothing equipped would
    // otherwise show as offline, without whisper and without friend buttons.
    SetConnect(slot);
    SetHousingState(slot.housing_open() == kHousingOpen);
    // Depends on SetConnect having just updated _bOffLine.
    if (engine::Button* whisper = _whisperButton.Get()) whisper->SetInteractable(!_bOffLine);
    friendStatus = static_cast<FriendStatusType>(slot.extra().friend_status());
    SetFriendBtnStatus();
    if (engine::SceneObject* stats = _statusInfoPopup.Get())
      HudFace::Get().SetActorStatusInfoPopupStats(*stats, slot.data().pcstat().detail_stat());
    // A model without its actor row leaves the content hidden.
    if (!SetEquipmentAndModel(slot)) return;
    if (UIActorInfoSummary* summary = _actorInfoSummary.Get()) {
      summary->sceneObject()->SetActive(true);
      summary->SetActorInfo(&slot, &slot.data());
      summary->ShowDetailStatBtn(true);
    }
  }
  // The player's own character overrides the states set from the slot: no friend request or
  // whisper to oneself, and the house counts as open even when it is closed to others. This must
  // follow the slot block, which would overwrite it.
  if (IsLocalPlayer()) {
    for (engine::Button* button : {_friendRequestButton.Get(), _whisperButton.Get(), _partyButton.Get()})
      if (button) button->SetInteractable(false);
    SetHousingState(true);
  }
  if (engine::SceneObject* presets = _equipPresetPanel.Get()) {
    ItemsFace::Get().SetUserInfoEquipItems(*presets, static_cast<int>(EquipmentMode::NORMAL), _lstNormalEquipItem);
    ItemsFace::Get().SetUserInfoEquipItems(*presets, static_cast<int>(EquipmentMode::LOOK), _lstLookEquipItem);
  }
  RefreshServants();
  // Reads _guid, _aid and _bOffLine, so it comes after they are settled. For the own character it
  // sets the party button to the disabled state once more.
  CheckUpdatePartyBtn();
  UiParts::Show(_contentRoot.Get(), true);
  if (UIModelView* model = _modelView.Get()) UiParts::Show(model->sceneObject(), true);
}

// Takes over the worn items, the model and the servants. Returns false only when the actor row is
// missing, in which case the caller stops before showing the content. With nothing equipped the
// row is not looked up, so that case cannot fail.
bool UIFriendSimplelInfoPopup::SetEquipmentAndModel(const KVNF::LoginPCSlot& slot) {
  if (slot.has_data()) {
    _lstNormalEquipItem = CopiesOf(slot.extra().equipped_item_detail());
    _lstLookEquipItem = CopiesOf(slot.extra().equipped_appearance_item_detail());
  }
  if (slot.has_create_data() && slot.data().equipped_item_size() > 0) {
    std::shared_ptr<const GameActorData> row = GameActorData::Find(slot.create_data().actor_key());
    if (!row) return false;
    ShowModel(slot, std::move(row));
  }
  if (slot.has_create_data()) {
    for (std::size_t i = 0; i < _servants.size(); ++i) {
      // Entries beyond the summons sent are cleared, so no servant of an earlier user remains:
      // with one summon, entry 0 is filled and the rest become nullopt.
      _servants[i] = static_cast<int>(i) < slot.data().summons_size()
                         ? std::optional<KVNF::ThumbnailMonster>(slot.data().summons(static_cast<int>(i)))
                         : std::nullopt;
    }
  }
  return true;
}

// The model in the slot's worn items with their dyes, its hair and skin
// colours and its weapon's enchant level.
void UIFriendSimplelInfoPopup::ShowModel(const KVNF::LoginPCSlot& slot, std::shared_ptr<const GameActorData> row) {
  UIModelView* model = _modelView.Get();
  if (!model) return;
  // Drops the previous model first, since the same view is used again for each user.
  model->Clear();
  std::vector<std::int32_t> keys;
  std::vector<SlotItemColors> colors;
  DEZExtensions::GetItemAndColorList(slot.data(), keys, colors);
  std::vector<UIActorModelViewContext::ItemColors> dyes;
  // The colour lists can be moved out because colors is local and not read again. dyes keeps the
  // order of the list it comes from, so the entries still line up.
  for (SlotItemColors& color : colors) dyes.push_back(std::move(color.list));
  UIActorModelViewContext context;
  context.SetItemKeys(std::vector<int>(keys.begin(), keys.end()), dyes);
  context.ActorData = row;
  context.ModelTemplate = row->GetModel();
  context.HairColor = MirelHelper::UInt32ToColor(slot.create_data().color_hair());
  context.SkinColor = MirelHelper::UInt32ToColor(slot.create_data().color_skin());
  context.EyeColor = engine::Color{0, 0, 0, 0};
  context.WeaponEnchantLv = slot.data().enchant_lv();
  model->Show(context);
}

// View 0 always shows (its empty picture without a servant), views 1 and 2
// only with a servant.
void UIFriendSimplelInfoPopup::RefreshServants() {
  // View i belongs to _servants[i]; the two arrays share the index.
  for (std::size_t i = 0; i < _servantItems.size(); ++i) {
    engine::SceneObject* view = _servantItems[i].Get();
    if (!view) continue;
    const bool present = _servants[i].has_value();
    UiParts::Show(view, i == 0 || present);
    // The pointer refers to the entry held by the popup; null stands for no servant.
    ServantsFace::Get().SetServantItem(*view, present ? &*_servants[i] : nullptr);
  }
}

// Picks the party button's state; the first match wins. A running invitation comes before
// everything else, even for an offline user. An offline party member still counts as MyParty,
// while the own character and other offline users get OffLine. When IsAvailablePartyLeave holds,
// only the leader can invite; otherwise inviting is possible.
void UIFriendSimplelInfoPopup::CheckUpdatePartyBtn() {
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  float elapsed = 0.0f, total = 0.0f;
  if (!IsLocalPlayer() && parties.GetPartyInviteRemainTime(_guid, elapsed, total)) {
    _partyState = PartyButtonState::RequestingParty;
  } else if (IsLocalPlayer() || _bOffLine) {
    _partyState = parties.IsPartyMember(_aid) && !IsLocalPlayer() ? PartyButtonState::MyParty : PartyButtonState::OffLine;
  } else if (parties.IsPartyMember(_aid)) {
    _partyState = PartyButtonState::MyParty;
  } else if (parties.IsAvailablePartyLeave()) {
    _partyState = parties.IsLeader(ActorsFace::Get().ControlActorId()) ? PartyButtonState::PosibleParty
                                                                         : PartyButtonState::OffLine;
  } else {
    _partyState = PartyButtonState::PosibleParty;
  }
  if (engine::SceneObject* party = _partyRequest.Get()) {
    const bool requesting = _partyState == PartyButtonState::RequestingParty;
    // The times are passed on only for a running invitation: with elapsed 4 and total 30 the
    // button gets 4 and 30, in any other state it gets 0 and 0.
    parties.SetPartyRequestButtonStatus(*party, static_cast<int>(_partyState), requesting ? elapsed : 0.0f,
                                        requesting ? total : 0.0f);
  }
  if (engine::Button* party = _partyButton.Get()) {
    // RequestingParty stays clickable on purpose: the click then shows a message that the
    // invitation is already out.
    party->SetInteractable(_partyState != PartyButtonState::OffLine);
  }
}

// Acts on the state CheckUpdatePartyBtn stored last, so the click matches what the button shows.
// OffLine has no branch and does nothing.
void UIFriendSimplelInfoPopup::OnClickPartyBtn() {
  if (_partyState == PartyButtonState::PosibleParty) {
    GuildsPartiesFace::Get().UIShowPartyInvitationPopup(_nickName, _guid, _aid, nullptr);
  } else if (_partyState == PartyButtonState::RequestingParty) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("System_party_invite2"), kUIFriendSimplelInfoPopupTopSeconds,
                                  kUIFriendSimplelInfoPopupTopLayer);
  } else if (_partyState == PartyButtonState::MyParty) {
    // Whatever the member answers, this popup has done its part.
    const engine::Ref<UIFriendSimplelInfoPopup> self(this);
    GuildsPartiesFace::Get().UIShowFollowSelectPopup(_guid, [self](bool) {
      if (self) self->Hide(false);
    });
  }
}

void UIFriendSimplelInfoPopup::SetConnect(const KVNF::LoginPCSlot& slot) {
  // Only the value 1 is online; every other value shows the time since the last access instead.
  const bool online = slot.extra().online_status() == 1;
  _bOffLine = !online;
  if (engine::Text* connect = _connectText.Get()) {
    connect->SetColor(online ? onlineColor : offlineColor);
    connect->SetText(online ? StringsFace::Text("friendUI_Online")
                            : MirelHelper::GetPassDayHourMinute(slot.lastaccesstime()));
  }
  UiParts::Show(_connectState0.Get(), online);
  UiParts::Show(_connectState1.Get(), !online);
}

// Both the guid and the display name have to match, and without a controlled actor the answer is
// false. It compares against _guid and _nickName, so it means something only after a reply has
// stored them.
bool UIFriendSimplelInfoPopup::IsLocalPlayer() const {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  const std::optional<std::string> name = actors.ControlActorDisplayName();
  return actors.Guid(actors.ControlActorId()) == _guid && name && *name == _nickName;
}

void UIFriendSimplelInfoPopup::SetFriendBtnStatus() {
  engine::Button* request = _friendRequestButton.Get();
  engine::Button* cancel = _friendCancelButton.Get();
  if (!request || !cancel) return;
  // Both buttons are hidden first, so at most one is visible afterwards. A status outside the five
  // cases leaves both hidden.
  request->sceneObject()->SetActive(false);
  cancel->sceneObject()->SetActive(false);
  auto show = [](engine::Button* button, const char* key, bool interactable) {
    button->sceneObject()->SetActive(true);
    UiParts::Write(UiParts::CaptionOf(button), key);
    button->SetInteractable(interactable);
  };
  switch (friendStatus) {
    case FriendStatusType::None: show(request, "UI_friend_add", true); break;
    case FriendStatusType::SendRequest: show(cancel, "UI_friend_invite1", true); break;
    case FriendStatusType::RequestBlock: show(request, "UI_friend_invite2", false); break;
    case FriendStatusType::Friend: show(cancel, "UI_friend_del", true); break;
    case FriendStatusType::ReceiveRequest: show(request, "UI_friend_invite3", false); break;
    default: break;
  }
}

// Turns the friend status into a question and an action: cancel, delete or accept for the three
// cases below, and a new request for anything else. The action is sent only from the callback
// handed to the question popup.
void UIFriendSimplelInfoPopup::OnClickFriendButton() {
  const char* key = "System_friend_ask";
  int action = MirelFriendListManager::kActionRequest;
  switch (friendStatus) {
    case FriendStatusType::SendRequest:
      key = "friendUI_popup_friend_cancel";
      action = MirelFriendListManager::kActionCancel;
      break;
    case FriendStatusType::Friend:
      key = "friendUI_popup_friend_delete";
      action = MirelFriendListManager::kActionDelete;
      break;
    case FriendStatusType::ReceiveRequest:
      key = "friendUI_popup_friend_add";
      action = MirelFriendListManager::kActionAccept;
      break;
    default:
      break;
  }
  // Copied into the callback, so the answer applies to the user shown at the time of the click,
  // even if the popup has since closed or moved on to someone else.
  const std::string guid = _guid, nick = _nickName;
  UIFrameworkFace::Get().OpenSectionPopup(SocialViewParts::Format(key, nick), [action, guid, nick] {
    MirelNetworkFieldServer::SendFriendActionReq(action, guid, nick, false);
  });
}

// A house can be visited when it is open and the current place is not restricted. The lock appears
// only for a closed house outside restricted places; inside them the icons alone show that a visit
// is impossible.
void UIFriendSimplelInfoPopup::SetHousingState(bool isActive) {
  _isHousingOpen = isActive;
  _isVisitable = isActive && !_isRestrictedHousing;
  UiParts::Show(_lockImage.Get(), !isActive && !_isRestrictedHousing);
  // Icon 2 shows when a visit is possible and the others when it is not: with _isVisitable true, i
  // = 2 gives true == true and is shown, while i = 0 gives false == true and is hidden.
  for (std::size_t i = 0; i < _housingIcons.size(); ++i) UiParts::Show(_housingIcons[i].Get(), (i == 2) == _isVisitable);
}

// The closed house is checked before the restricted place, so someone else's closed house gives
// the first error message even in a dungeon. The own house skips the open check but not the
// restriction.
void UIFriendSimplelInfoPopup::OnClickMoveHousing() {
  if (IsLocalPlayer() || _isHousingOpen) {
    if (_isRestrictedHousing) {
      HudFace::Get().OpenTopMessage(SocialViewParts::Format("Friend_err_msg_02", _nickName), kUIFriendSimplelInfoPopupTopSeconds, kUIFriendSimplelInfoPopupTopLayer);
    } else {
      MirelNetworkFieldServer::SendFriendActionReq(MirelFriendListManager::kActionVisitHousing, _guid, _nickName,
                                                   false);
    }
    return;
  }
  HudFace::Get().OpenTopMessage(SocialViewParts::Format("Friend_err_msg_01", _nickName), kUIFriendSimplelInfoPopupTopSeconds, kUIFriendSimplelInfoPopupTopLayer);
}

void UIFriendSimplelInfoPopup::OnClickSendChatBtn() {
  // Uses _nickName, so it has to come before Hide, which gives up the popup.
  SocialViewParts::PrepareWhisper(_nickName);
  if (UIContentsTopbar::IsContentsShow()) UIContentsTopbar::Hide(false, false);
  Hide(true);
}

void UIFriendSimplelInfoPopup::Hide(bool isWhisper) {
  // Taken out of the member before it is called, so if the callback leads back into Hide it is not
  // run a second time. The explicit nullptr is needed because a moved-from std::function is not
  // guaranteed to be empty.
  std::function<void(bool)> whisper = std::move(EventOnClickWhisper);
  EventOnClickWhisper = nullptr;
  if (whisper) whisper(isWhisper);
  TooltipsFace::Get().HideAllTooltip();
  EngineEventExtensions::Play(UISoundType::PopupClose);
  // Kept last, so no member is used after the instance has been released.
  ReleaseDefault();
}
