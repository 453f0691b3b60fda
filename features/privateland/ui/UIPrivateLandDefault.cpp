/*
 * Builds the land HUD, fills it from the land state and turns its buttons into server requests.
 * Updates of the land information lead to Refresh, which rereads the state from Main and sets
 * texts, gauges and button visibility; the chip and coin counts arrive through their own item
 * subscriptions. A change in opened contents refreshes only the buttons that depend on it. The
 * subscriptions last from OnEnable to OnDisable. Most clicks just send a request, and the screen
 * follows when the new state arrives.
 */
#include "features/privateland/ui/UIPrivateLandDefault.h"

#include <optional>
#include <string>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/tween/Tween.h"
#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/edit/start/UIPrivateLandEditingStart.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIPlacementCostGuage.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/MirelPacketChannelEnter.h"
#include "net/session/model/DataObserver.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WorldFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIRichText.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

using Data::PrivateLand::Main;
using Data::PrivateLand::PrivateLandAction;
using Data::PrivateLand::TargetInformation;
using Network::PrivateLand::ReturnPrivateLandAction;

constexpr int kNpcHousing = 10;
constexpr int kSelectDissolve = 1;
constexpr float kTopMessageSeconds = 3.0f;
constexpr int kTopMessageLayer = 100;

engine::SceneObject* ObjectOf(engine::Component* component) { return component ? component->sceneObject() : nullptr; }

void Show(engine::Component* component, bool shown) { UiParts::Show(ObjectOf(component), shown); }

// Looks up the loaded capsule on each call, so the answer follows a change of capsule. A capsule
// without a record counts as not NPC housing.
bool OnNpcHousing() {
  const std::optional<MirelCapsuleRecord> capsule =
      WorldFace::Get().FindCapsuleRecord(WorldFace::Get().CurrentLoadCapsuleGUID());
  return capsule && capsule->capsuleExType == kNpcHousing;
}

// A type the land does not have gives an empty text, which differs from the "0" of a type whose
// value is zero.
std::string HelpableText(const TargetInformation& information, const char* type) {
  const Data::PrivateLand::DataHelpable* helpable = information.GetHelpable(type);
  return helpable ? std::to_string(helpable->Value) : std::string();
}

}  // namespace

// The root stays inactive until the parts exist, because Awake reads the labels, the positions of
// the lower block and the chat target, and the buttons to bind.
void UIPrivateLandDefault::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIPrivateLandDefault>();
  engine::Transform* top = root.transform();
  engine::Transform* profile =
      UiParts::Panel(top, "_profile", {300, 90}, {-480, 300}, UITheme::kLandFill)->sceneObject()->transform();
  view->_ownerLevel = UiParts::RichLabel(profile, "_ownerLevel", {280, 30}, {0, 25}, UITheme::kFontFine);
  view->_nickname = UiParts::RichLabel(profile, "_nickname", {280, 30}, {0, -5}, UITheme::kFontFine);
  engine::SceneObject* other = UiParts::Rect(profile, "_otherProfile", {280, 30}, {0, -35});
  view->_otherProfile = other;
  view->_otherNickname = UiParts::RichLabel(other->transform(), "_otherNickname", {280, 30}, {0, 0}, UITheme::kFontFine);
  view->_buttonCostInformation = UiParts::CaptionButton(top, "_buttonCostInformation", {40, 40}, {-310, 300}, UITheme::kLandPress, "_buttonCostInformationLabel", UITheme::kFontBody);
  view->_costArrow = UiParts::Panel(view->_buttonCostInformation->sceneObject()->transform(), "_costArrow", {20, 20}, {0, 0}, UITheme::kLandFill);
  view->_placementPoint = UiParts::Rect(top, "_placementPoint", {280, 200}, {-480, 150});
  engine::Transform* wealth =
      UiParts::Panel(top, "_wealth", {360, 40}, {420, 320}, UITheme::kLandFill)->sceneObject()->transform();
  view->_chipCount = UiParts::RichLabel(wealth, "_chipCount", {170, 36}, {-90, 0}, UITheme::kFontBody);
  view->_cropHelpCoin = UiParts::RichLabel(wealth, "_cropHelpCoin", {170, 36}, {90, 0}, UITheme::kFontBody);
  engine::Transform* helps = UiParts::Panel(top, "_helps", {360, 40}, {420, 270}, UITheme::kLandFill)->sceneObject()->transform();
  view->_cropHelpable = UiParts::RichLabel(helps, "_cropHelpable", {170, 36}, {-90, 0}, UITheme::kFontBody);
  view->_createHelpable = UiParts::RichLabel(helps, "_createHelpable", {170, 36}, {90, 0}, UITheme::kFontBody);
  view->_elementToggleBookmark = PrivateLandPieces::Switch(top, "_elementToggleBookmark", {50, 50}, {-310, 250});
  engine::SceneObject* lower = UiParts::Rect(top, "_lowerBlock", {1200, 90}, {0, -300});
  view->_lowerBlock = lower;
  // Only a marker: its y is the height the lower block rises to for the chat. Both must keep the
  // same parent, since SetChatOffset applies the marker's local position to the block. As built,
  // the block moves from -300 to -140.
  view->_chatOffsetTarget = UiParts::Rect(top, "_chatOffsetTarget", {10, 10}, {0, -140});
  engine::Transform* low = lower->transform();
  // Each CaptionButton call that takes this pointer overwrites it with its own label, so the label
  // has to be stored before the next such call.
  engine::RichTextLabel* caption = nullptr;
  view->_buttonEdit = UiParts::CaptionButton(low, "_buttonEdit", {140, 70}, {480, 0}, UITheme::kLandPress, "_buttonEditLabel", UITheme::kFontBody, &caption);
  view->_labelEdit = caption;
  // Takes the same size and place as the edit button. While editing is not yet opened both are
  // shown in the own land, so the order in which the two are built matters.
  view->_buttonEditorLock = UiParts::CaptionButton(low, "_buttonEditorLock", {140, 70}, {480, 0}, UITheme::kLandPress, "_buttonEditorLockLabel", UITheme::kFontBody);
  view->_buttonMyHome = UiParts::CaptionButton(low, "_buttonMyHome", {140, 70}, {320, 0}, UITheme::kLandPress, "_buttonMyHomeLabel", UITheme::kFontBody, &caption);
  view->_labelMyHome = caption;
  view->_buttonRandomHome = UiParts::CaptionButton(low, "_buttonRandomHome", {140, 70}, {160, 0}, UITheme::kLandPress, "_buttonRandomHomeLabel", UITheme::kFontBody, &caption);
  view->_labelRandomHome = caption;
  view->_buttonPreviousHome = UiParts::CaptionButton(low, "_buttonPreviousHome", {140, 70}, {0, 0}, UITheme::kLandPress, "_buttonPreviousHomeLabel", UITheme::kFontBody, &caption);
  view->_labelPreviousHome = caption;
  view->_buttonExit = UiParts::CaptionButton(low, "_buttonExit", {140, 70}, {-160, 0}, UITheme::kLandPress, "_buttonExitLabel", UITheme::kFontBody, &caption);
  view->_labelExit = caption;
  view->_buttonAuto = UiParts::CaptionButton(low, "_buttonAuto", {140, 70}, {-480, 0}, UITheme::kLandPress, "_buttonAutoLabel", UITheme::kFontBody, &caption);
  view->_labelAuto = caption;
  view->_autoIcon =
      UiParts::Panel(view->_buttonAuto->sceneObject()->transform(), "_autoIcon", {30, 30}, {-45, 0}, UITheme::kLandFill);
  view->_autoIconSprites = view->_autoIcon->sceneObject()->AddComponent<Core::UI::View::Element::ElementSaveSprite>();
  // RefreshAutoButton picks slot 0 for the own land and slot 1 for any other.
  view->_autoIconSprites->AddSpriteSlots(2);
  view->_autoActive = UiParts::Rect(view->_buttonAuto->sceneObject()->transform(), "_autoActive", {140, 70}, {0, 0});
  root.SetActive(wasActive);
}

TargetInformation* UIPrivateLandDefault::LandInformation() { return Main::Information(); }

void UIPrivateLandDefault::Awake() {
  UiParts::Write(_labelEdit.Get(), "Edit");
  UiParts::Write(_labelMyHome.Get(), "My");
  UiParts::Write(_labelRandomHome.Get(), "Random");
  UiParts::Write(_labelPreviousHome.Get(), "Previous");
  UiParts::Write(_labelExit.Get(), "Exit");
  // The rest position is read once, before any chat offset can move the block; read later, a
  // raised position could be taken for the resting one.
  if (_lowerBlock) _lowerRest = _lowerBlock->transform()->localPosition();
  if (_chatOffsetTarget) _lowerTarget = _chatOffsetTarget->transform()->localPosition();
  BindControls();
}

void UIPrivateLandDefault::BindControls() {
  engine::Ref<UIPrivateLandDefault> self(this);
  // Takes the handler as a member pointer and looks the view up again at each click, so a click
  // that comes after the view is gone does nothing.
  const auto bind = [self](engine::Ref<engine::Button>& button, const char* sound,
                           void (UIPrivateLandDefault::*action)()) {
    EngineEventExtensions::AddListener(button.Get(), [self, action] {
      if (UIPrivateLandDefault* view = self.Get()) (view->*action)();
    }, sound);
  };
  bind(_buttonCostInformation, EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick), &UIPrivateLandDefault::OnClickCostInformation);
  bind(_buttonEdit, "event:/se2d/housing/ui_edit", &UIPrivateLandDefault::OnClickEdit);
  bind(_buttonMyHome, EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick), &UIPrivateLandDefault::OnClickMyHome);
  bind(_buttonRandomHome, EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick), &UIPrivateLandDefault::OnClickRandomHome);
  bind(_buttonExit, EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick), &UIPrivateLandDefault::OnClickExit);
  bind(_buttonEditorLock, EngineEventExtensions::PlainSoundPath(UISoundType::ButtonClick), &UIPrivateLandDefault::OnClickEditorLock);
  // The sound path is empty because OnClickAuto plays its own toggle sound.
  bind(_buttonAuto, "", &UIPrivateLandDefault::OnClickAuto);
  if (_elementToggleBookmark) {
    _elementToggleBookmark->OnToggleChange.Add([self](bool is_toggle) {
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      if (UIPrivateLandDefault* view = self.Get()) view->OnChangeBookmark(is_toggle);
    });
  }
}

// The flag makes repeated enabling harmless: a second set of subscriptions would run each update
// twice, and the tokens of the first set would be overwritten and could no longer be given back.
void UIPrivateLandDefault::OnEnable() {
  BaseUIView::OnEnable();
  if (_subscribed) return;
  _subscribed = true;
  engine::Ref<UIPrivateLandDefault> self(this);
  // This subscription has no token. It is removed by the same object and method, so OnDisable must
  // name the identical pair.
  Core::DataObserver::DataObserver::SubscribeTargetUpdate<TargetInformation>(
      this, &UIPrivateLandDefault::UpdateInformation, true);
  _chipToken = MirelPlayer::SubscribeItem(kItemChip, [self](const std::int64_t& count) {
    if (UIPrivateLandDefault* view = self.Get()) view->UpdateUserChipText(count);
  });
  _coinToken = MirelPlayer::SubscribeItem(kItemCropHelpCoin, [self](const std::int64_t& count) {
    if (UIPrivateLandDefault* view = self.Get()) view->UpdateCropHelpCount(count);
  });
  _contentsListener = TutorialsFace::Get().AddContentsMapConditionListener([self] {
    if (UIPrivateLandDefault* view = self.Get()) view->RefreshButtonByContentOpen();
  });
}

void UIPrivateLandDefault::OnDisable() {
  if (_subscribed) {
    _subscribed = false;
    Core::DataObserver::DataObserver::UnsubscribeTargetUpdate<TargetInformation>(
        this, &UIPrivateLandDefault::UpdateInformation);
    MirelPlayer::UnsubscribeItem(kItemChip, _chipToken);
    MirelPlayer::UnsubscribeItem(kItemCropHelpCoin, _coinToken);
    TutorialsFace::Get().RemoveContentsMapConditionListener(_contentsListener);
  }
  // A chat offset move still running would carry on while the HUD is away.
  if (_lowerBlock) engine::Tween::Cancel(_lowerBlock->transform());
  BaseUIView::OnDisable();
}

// Moves the lower block up to make room for the chat, or back to rest; only y changes. A move
// still running is cancelled first, so that two tweens do not pull the block to different heights.
void UIPrivateLandDefault::SetChatOffset(bool value) {
  if (!_lowerBlock) return;
  engine::Transform* lower = _lowerBlock->transform();
  engine::Tween::Cancel(lower);
  const float y = value ? _lowerTarget.y : _lowerRest.y;
  if (engine::Tween::MoveLocalY(lower, y, 0.1f)) return;
  // No free tween: the block goes to its place at once.
  engine::Vector3 position = lower->localPosition();
  position.y = y;
  lower->SetLocalPosition(position);
}

// The argument is ignored, as Refresh reads the current information from Main, which lets it serve
// callers that have none at hand.
void UIPrivateLandDefault::UpdateInformation(TargetInformation& /*information*/) { Refresh(); }

void UIPrivateLandDefault::UpdateUserChipText(std::int64_t chip_count) {
  std::string text;
  // Groups the digits in threes and still shows a zero: 1234567 becomes 1,234,567 and 0 stays 0.
  CompositeFormat::TryFormat("{0:#,0}", {chip_count}, text);
  UiParts::SetText(_chipCount.Get(), text);
}

void UIPrivateLandDefault::UpdateCropHelpCount(std::int64_t count) {
  UiParts::SetText(_cropHelpCoin.Get(), std::to_string(count));
}

// Returns the gauge for a cost row, building gauges until the index exists and reusing them
// afterwards. It gives null when there is no parent to build under or the gauge is gone, and
// Refresh then skips that cost.
UIPlacementCostGuage* UIPrivateLandDefault::TakeGauge(std::size_t index) {
  while (_gauges.size() <= index) {
    if (!_placementPoint) return nullptr;
    _gauges.emplace_back(UIPlacementCostGuage::Build(_placementPoint->transform()));
  }
  UIPlacementCostGuage* gauge = _gauges[index].Get();
  if (!gauge) return nullptr;
  if (engine::RectTransform* rect = engine::RectTransform::Of(gauge->sceneObject())) {
    // Rows run downwards in steps of 44: index 0 sits at 80, index 1 at 36 and index 2 at -8.
    rect->SetAnchoredPosition({0, 80.0f - 44.0f * static_cast<float>(index)});
  }
  gauge->sceneObject()->SetActive(true);
  return gauge;
}

// A negative x scale mirrors the arrow. Callers pass true while the gauges are hidden.
void UIPrivateLandDefault::SetArrowFlip(bool flipped) {
  _arrowFlipped = flipped;
  if (_costArrow) _costArrow->sceneObject()->transform()->SetLocalScale({flipped ? -1.0f : 1.0f, 1.0f, 1.0f});
}

// Sets the whole HUD from the present land state and can be called at any time; without land
// information the last display stays. The order counts, because later steps override the
// visibility set by earlier ones.
void UIPrivateLandDefault::Refresh() {
  TargetInformation* information = LandInformation();
  if (!information) return;
  const TargetInformation& I = *information;
  UiParts::WriteFormat(_ownerLevel.Get(), "HUD_housing_level", {I.MyLevel});
  ActorsFace& actors = ActorsFace::Get();
  UiParts::SetText(_nickname.Get(),
                   UIRichText::Escape(actors.HasControlActor() ? actors.ControlActorDisplayName().value_or("") : ""));
  UiParts::SetText(_otherNickname.Get(), UIRichText::Escape(Main::OwnerNickname()));
  // Hiding all gauges first keeps leftovers away: after a land with three costs, one with two
  // brings back only the first two.
  for (engine::Ref<UIPlacementCostGuage>& gauge : _gauges) {
    if (gauge) gauge->sceneObject()->SetActive(false);
  }
  for (std::size_t i = 0; i < I.PlacementCost.size(); ++i) {
    if (UIPlacementCostGuage* gauge = TakeGauge(i)) gauge->Set(&I.PlacementCost[i]);
  }
  if (_elementToggleBookmark) {
    // A bookmark makes sense only for another player's land, so the switch is hidden in the own
    // land and where the owner is not a user.
    Show(_elementToggleBookmark.Get(), !I.IsMinePrivateLand && I.Basic.IsUserOwner);
    // This only shows the stored state and must not count as a tap, since the change handler sends
    // a request to the server.
    _elementToggleBookmark->SetToggle(Main::IsBookmark(), false);
  }
  Show(_buttonEdit.Get(), I.IsMinePrivateLand && !I.IsEditing);
  Show(_buttonMyHome.Get(), !I.IsMinePrivateLand && !I.IsEditing);
  Show(_buttonExit.Get(), !I.IsEditing);
  // Must follow the general rules above, which would show the home and exit buttons again.
  if (OnNpcHousing()) {
    Show(_buttonMyHome.Get(), false);
    Show(_buttonRandomHome.Get(), false);
    Show(_buttonExit.Get(), false);
  }
  UiParts::Show(_otherProfile.Get(), !I.IsMinePrivateLand);
  // The gauges go back to their default only while the enter flag is set. On other refreshes they
  // stay as the player left them with the cost button.
  if (I.IsPrivateLandEnter) UiParts::Show(_placementPoint.Get(), I.IsMinePrivateLand);
  // Reads the actual visibility, so the arrow is right whether or not the line above changed it.
  SetArrowFlip(!UiParts::IsActive(_placementPoint.Get()));
  Show(_buttonCostInformation.Get(), I.IsMinePrivateLand);
  RefreshButtonByContentOpen();
  UiParts::SetText(_cropHelpable.Get(), HelpableText(I, "m_seed"));
  UiParts::SetText(_createHelpable.Get(), HelpableText(I, "f_seed"));
}

// Runs from Refresh and also alone when contents open, so it checks the land information itself
// and repeats the conditions it needs. The lock shows only in the own land, outside editing and
// until the edit content opens.
void UIPrivateLandDefault::RefreshButtonByContentOpen() {
  TargetInformation* information = LandInformation();
  if (!information) return;
  TutorialsFace& tutorials = TutorialsFace::Get();
  const bool editing = information->IsEditing;
  // The NPC housing capsule keeps the random button hidden as Refresh does.
  Show(_buttonRandomHome.Get(), !editing && !OnNpcHousing() && tutorials.IsOpenContents(kContentRandomMove));
  Show(_buttonEditorLock.Get(),
       information->IsMinePrivateLand && !editing && !tutorials.IsOpenContents(kContentEdit));
  RefreshAutoButton();
}

void UIPrivateLandDefault::RefreshAutoButton() {
  TargetInformation* information = LandInformation();
  if (!information) return;
  const bool mine = information->IsMinePrivateLand;
  UiParts::Write(_labelAuto.Get(), mine ? "map_info_gather" : "housing_config_64");
  _autoIconIndex = mine ? 0 : 1;
  if (_autoIconSprites) _autoIconSprites->Set(_autoIconIndex, false);
  Show(_buttonAuto.Get(), !information->IsEditing);
  // The marker shows in any AI mode other than none, whatever the land.
  UiParts::Show(_autoActive.Get(), !TutorialsFace::Get().IsAIModeState(TutorialsFace::AI_NONE));
}

void UIPrivateLandDefault::OnClickCostInformation() {
  UiParts::Show(_placementPoint.Get(), !UiParts::IsActive(_placementPoint.Get()));
  SetArrowFlip(!UiParts::IsActive(_placementPoint.Get()));
}

void UIPrivateLandDefault::OnClickEdit() {
  // The transition closes the screen, then the edit start goes out; the
  // edit state itself comes with the own private-land state, which opens
  // the screen again. A refusal opens it at once.
  UIPrivateLandEditingStart* transition = UIPrivateLandEditingStart::OpenAndGet();
  // Captures nothing of this screen, because the request may go out after the transition has
  // closed it.
  const auto send = [] {
    UIFrameworkFace::Get().StartIndicator(true, true, true, 30.0f);
    KVNF::cs_housing_action_req req;
    req.set_action(static_cast<std::int32_t>(PrivateLandAction::EditModeStart));
    req.set_context(kSelectDissolve);
    ReturnPrivateLandAction::Send(&req, [](const KVNF::sc_housing_action_res& res) {
      // Looks the transition up when the answer arrives instead of keeping the pointer from the
      // click, as it may have closed by then. Success needs no step here.
      UIPrivateLandEditingStart* open = nullptr;
      if (res.result() != ReturnPrivateLandAction::kResultSuccess && UIPrivateLandEditingStart::TryGetLastOpened(open) &&
          open)
        open->PalyEnd();
    });
  };
  // With a transition the request waits until its start animation has finished; without one it
  // goes out at once, so editing can still begin.
  if (transition) {
    transition->SetOnPalyStartFinish(send);
  } else {
    send();
  }
}

void UIPrivateLandDefault::OnClickEditorLock() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto row = tutorials.FindFirstContentsMapData(kContentEdit);
  // Without a contents row there is no opening condition to tell, so the tap shows nothing.
  if (!row) return;
  HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), kTopMessageSeconds,
                                kTopMessageLayer);
}

void UIPrivateLandDefault::OnClickMyHome() {
  ActorsFace& actors = ActorsFace::Get();
  // The request names the controlled actor's guid, so without such an actor there is nothing to
  // send. The random move needs no guid.
  if (!actors.HasControlActor()) return;
  MirelNetworkFieldServer::SendFriendActionReq(kFriendActionMyLand, actors.Guid(actors.ControlActorId()), "", false);
}

void UIPrivateLandDefault::OnClickRandomHome() {
  MirelNetworkFieldServer::SendFriendActionReq(kFriendActionRandomLand, "", "", false);
}

void UIPrivateLandDefault::OnClickExit() { MirelPacketChannelEnter::SendChannelEnter(1, kPortalOut, "", 0, std::nullopt); }

// The switch has already flipped when this runs, so the new state is shown before the server
// agrees. A refusal sets it back: a failed add returns it to off.
void UIPrivateLandDefault::OnChangeBookmark(bool is_toggle) {
  TargetInformation* information = LandInformation();
  if (!information) return;
  KVNF::cs_housing_action_req req;
  req.set_action(static_cast<std::int32_t>(is_toggle ? PrivateLandAction::PrivateLandNeighborAdd
                                                     : PrivateLandAction::PrivateLandNeighborRemove));
  req.set_target_user_guid(information->Basic.OwnerGuid);
  // Player names show as written, never as markup.
  const std::string nickname = UIRichText::Escape(information->Basic.OwnerNickname);
  engine::Ref<UIPrivateLandDefault> self(this);
  ReturnPrivateLandAction::Send(&req, [self, is_toggle, nickname](const KVNF::sc_housing_action_res& res) {
    UIPrivateLandDefault* view = self.Get();
    if (res.result() != ReturnPrivateLandAction::kResultSuccess) {
      if (view && view->_elementToggleBookmark) view->_elementToggleBookmark->SetToggle(!is_toggle, false);
      return;
    }
    // Does not need the view, so the player gets the confirmation even if the HUD is gone by then.
    HudFace::Get().OpenTopMessage(UiParts::FormatKey(is_toggle ? "housing_sysmsg_32" : "housing_sysmsg_34", {nickname}),
                                  kTopMessageSeconds, kTopMessageLayer);
  });
}

void UIPrivateLandDefault::OnClickAuto() {
  EngineEventExtensions::Play(UISoundType::AutoToggle);
  TutorialsFace& tutorials = TutorialsFace::Get();
  // Asks for auto mode when no AI mode runs and for its end otherwise. The marker is not touched
  // here; it changes when RefreshAutoButton next runs.
  tutorials.SendAutoModeSetting(tutorials.IsAIModeState(TutorialsFace::AI_NONE));
}

}  // namespace UI::PrivateLand
