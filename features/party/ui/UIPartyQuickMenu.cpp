/*
 * Shows a small menu of party actions and passes each click on to another popup, panel or window.
 * An action that goes through ends in Close, while a refused one shows a top message and leaves
 * the menu open for another try. The create and quick join buttons check the player's party first;
 * the other two open their targets without a check. Update watches for presses outside the menu's
 * rectangle and closes it as well.
 */
#include "features/party/ui/UIPartyQuickMenu.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "features/party/model/MirelPartyManager.h"
#include "features/party/ui/UIPartyCreatePopup.h"
#include "features/party/ui/UIPartyInvitationPanel.h"
#include "features/party/ui/UIPartyQuickJoinParty.h"
#include "services/DungeonsFace.h"
#include "services/HudFace.h"
#include "services/SettingsFace.h"
#include "services/StringsFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/ElementSaveLayout.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

void UIPartyQuickMenu::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Held inactive while the fields are filled, because Awake writes the captions and adds the
  // listeners from those fields in a single pass.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({300, 330});
  root.AddComponent<engine::Image>()->SetColor(UITheme::kBackdrop);
  auto* menu = root.AddComponent<UIPartyQuickMenu>();
  engine::Transform* t = root.transform();
  menu->_closeButton = UiParts::Button(t, "_closeButton", {40, 40}, {130, 145}, UITheme::kControl);
  // One pointer serves all four captions. Each CaptionButton call overwrites it, so it must be
  // copied to its field before the next call.
  engine::RichTextLabel* label = nullptr;
  // The four action buttons are 60 high and placed 70 apart (95, 25, -45, -115), which leaves a
  // gap of 10 between neighbours.
  menu->_createButton = UiParts::CaptionButton(t, "_createButton", {260, 60}, {0, 95}, UITheme::kControl,
                                               "_createButtonText", UITheme::kFontLarge, &label);
  menu->_createText = label;
  menu->_searchButton = UiParts::CaptionButton(t, "_searchButton", {260, 60}, {0, 25}, UITheme::kControl,
                                               "_searchButtonText", UITheme::kFontLarge, &label);
  menu->_searchText = label;
  menu->_areaButton = UiParts::CaptionButton(t, "_areaButton", {260, 60}, {0, -45}, UITheme::kControl,
                                             "_areaButtonText", UITheme::kFontLarge, &label);
  menu->_areaText = label;
  menu->_quickJoinButton = UiParts::CaptionButton(t, "_quickJoinButton", {260, 60}, {0, -115}, UITheme::kControl,
                                                  "_quickJoinButtonText", UITheme::kFontLarge, &label);
  menu->_quickJoinText = label;
  root.SetActive(wasActive);
}

void UIPartyQuickMenu::Awake() {
  // Without this guard a repeated call would add each listener twice, and one click would run its
  // action twice.
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_createText, "party_board_config_00");
  UiParts::Write(_searchText, "party_board_config_17");
  UiParts::Write(_areaText, "party_board_config_23");
  UiParts::Write(_quickJoinText, "party_board_config_24");
  engine::Ref<UIPartyQuickMenu> self(this);
  EngineEventExtensions::AddListener(_searchButton.Get(), [self] {
    if (UIPartyQuickMenu* menu = self.Get()) menu->OnClickSearchParty();
  }, UISoundType::SelectTab);
  EngineEventExtensions::AddListener(_createButton.Get(), [self] {
    if (UIPartyQuickMenu* menu = self.Get()) menu->OnClickCreateParty();
  }, UISoundType::SelectTab);
  EngineEventExtensions::AddListener(_areaButton.Get(), [self] {
    if (UIPartyQuickMenu* menu = self.Get()) menu->OnClickPartyInArea();
  }, UISoundType::SelectTab);
  EngineEventExtensions::AddListener(_quickJoinButton.Get(), [self] {
    if (UIPartyQuickMenu* menu = self.Get()) menu->OnClickQuickJoinParty();
  }, UISoundType::SelectTab);
  // Added straight to onClick, so no click sound is given here, unlike the four buttons above.
  // That direct access is why the button is checked for null.
  if (_closeButton) _closeButton->onClick.Add([self] {
    if (UIPartyQuickMenu* menu = self.Get()) menu->Close();
  });
}

// Reads the chosen layout once; a change made while the menu exists needs its own SetLayout call.
void UIPartyQuickMenu::Start() { SetLayout(SettingsFace::Get().Layout()); }

void UIPartyQuickMenu::SetLayout(int index) {
  if (auto* layout = sceneObject()->GetComponent<Core::UI::View::Element::ElementSaveLayout>()) layout->Set(index);
}

void UIPartyQuickMenu::Update() {
  // Reacts only in the frame the button goes down, so holding or dragging out of the menu does not
  // close it.
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const engine::Vector3 at = engine::Input::mousePosition();
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(engine::RectTransform::Of(sceneObject()),
                                                                  {at.x, at.y})) {
    Close();
  }
}

void UIPartyQuickMenu::OnClickCreateParty() {
  MirelPartyManager* party = MirelPartyManager::Get();
  // Without a party manager the click does nothing: no message, and the menu stays open.
  if (!party) return;
  const std::int64_t me = MirelPlayer::instanceId;
  HudFace& hud = HudFace::Get();
  // The order decides which message is shown: a plain member of a full party gets
  // "party_board_msg_00", while the leader of that party gets "party_board_msg_01". A player
  // without a party passes this first check.
  if (party->isPartyMember(me) && !party->isLeader(me)) return hud.OpenTopMessageByKey("party_board_msg_00");
  if (party->IsFullParty()) return hud.OpenTopMessageByKey("party_board_msg_01");
  if (DungeonsFace::Get().IsAreaAloneInstantDungeon()) return hud.OpenTopMessageByKey("instant_dungeon_solo_noparty");
  // The lock info is requested on each opening, also when the popup already existed. The menu
  // closes even if no popup could be made.
  if (UIPartyCreatePopup* popup = UIPartyCreatePopup::CreateOrGetDefault()) popup->SendDungeonLockInfo();
  Close();
}

void UIPartyQuickMenu::OnClickQuickJoinParty() {
  MirelPartyManager* party = MirelPartyManager::Get();
  // Leaders are refused here as well as plain members. A missing party manager counts as having no
  // party, whereas OnClickCreateParty stops in that case.
  if (party && party->isPartyMember(MirelPlayer::instanceId)) {
    return HudFace::Get().OpenTopMessageByKey("party_board_msg_13");
  }
  if (UIPartyQuickJoinParty* popup = UIPartyQuickJoinParty::CreateOrGetDefault()) popup->SendDungeonLockInfo();
  Close();
}

// The board window is the main content of the contents top bar.
void UIPartyQuickMenu::OnClickSearchParty() {
  WidgetsFace::Get().PushContents("UIPartyBoard");
  Close();
}

void UIPartyQuickMenu::OnClickPartyInArea() {
  // The user list is refreshed on each click, since the panel returned may be one that was already
  // open.
  if (UIPartyInvitationPanel* panel = UIPartyInvitationPanel::CreateOrGetDefault()) panel->UpdateUserList();
  Close();
}
