/*
 * Shows one game machine's chips and turns button clicks into chip transfers or an on/off switch.
 * OnSetContext stores the placement object, and Refresh derives all amounts, button states and
 * marks from it. While the view is enabled it listens to TargetPrivateLandCapsules, and each
 * update runs Refresh again. Fill, collect and collect all end in SendGameMachineCoinAdd with a
 * signed amount, which either changes a locally created object or sends a housing action request.
 * The click handlers do not redraw the view themselves.
 */
#include "features/privateland/ui/UIViewMachineSetting.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/ExtensionPrivateLandObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewGameMachineCoinStat.h"
#include "net/session/model/DataObserver.h"
#include "services/AssetsFace.h"
#include "ui/framework/UIIcon.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Common::PopupWindow {

namespace {

using Data::PrivateLand::TargetPrivateLandCapsules;
using UI::PrivateLand::PrivateLandPieces;
// These values are compared with ViewGameMachineState. Refresh shows the mark whose value matches,
// and any other state would leave all three marks hidden.
constexpr int kRunning = 0;
constexpr int kClosed = 1;
constexpr int kInProgress = 2;

constexpr int kItemChip = 143;

// The player's chips: the chip item's count the HUD shows too.
std::int64_t PlayerChips() {
  // The observer is read only after it is known to exist for the chip item; until then the count
  // comes from the private land data.
  return MirelPlayer::HasObserverItem(kItemChip) ? MirelPlayer::GetObserverItem(kItemChip).Value()
                                                 : Data::PrivateLand::Main::PlayerCurrentCoin();
}

std::string Format(const char* pattern, const std::vector<CompositeFormat::Arg>& args) {
  std::string out;
  CompositeFormat::TryFormat(pattern, args, out);
  return out;
}

}  // namespace

void UIViewMachineSetting::BuildTemplate(engine::SceneObject& root) {
  // The root is switched off while the view is put together and gets its earlier state back at the
  // end. Awake writes captions and binds buttons that exist only after the lines below have run,
  // so the component must not wake half built.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({640, 420});
  auto* view = root.AddComponent<UIViewMachineSetting>();
  engine::Transform* t = root.transform();
  view->_icon = UiParts::Panel(t, "_icon", {64, 64}, {-260, 160}, UITheme::kLandFill);
  view->_name = UiParts::RichLabel(t, "_name", {300, 36}, {-60, 170}, UITheme::kFontBody);
  engine::RichTextLabel* caption = nullptr;
  view->_buttonOnOff = UiParts::CaptionButton(t, "_buttonOnOff", {120, 50}, {240, 160}, UITheme::kLandPress, "_buttonOnOffLabel", UITheme::kFontBody);
  // The three marks share one position on the button, which works because Refresh shows at most
  // one of them.
  view->_onMark = UiParts::Rect(view->_buttonOnOff->sceneObject()->transform(), "_onMark", {20, 20}, {-40, 0});
  view->_offMark = UiParts::Rect(view->_buttonOnOff->sceneObject()->transform(), "_offMark", {20, 20}, {-40, 0});
  view->_progressMark =
      UiParts::Rect(view->_buttonOnOff->sceneObject()->transform(), "_progressMark", {20, 20}, {-40, 0});
  view->_machineTitle = UiParts::RichLabel(t, "_machineTitle", {300, 30}, {-150, 110}, UITheme::kFontFine);
  view->_coinStat = UI::PrivateLand::UIViewGameMachineCoinStat::Build(t);
  engine::RectTransform::Of(view->_coinStat->sceneObject())->SetAnchoredPosition({0, 50});
  view->_userTitle = UiParts::RichLabel(t, "_userTitle", {300, 30}, {-150, -20}, UITheme::kFontFine);
  view->_ownedTitle = UiParts::RichLabel(t, "_ownedTitle", {200, 30}, {-200, -60}, UITheme::kFontFine);
  view->_ownedChips = UiParts::RichLabel(t, "_ownedChips", {200, 30}, {0, -60}, UITheme::kFontFine);
  view->_chipIcons.emplace_back(UiParts::Panel(t, "_ownedChipIcon", {28, 28}, {-110, -60}, UITheme::kLandFill));
  // The caption pointer is an output that the next CaptionButton call overwrites, so each label
  // has to be stored before another button is built.
  view->_buttonFill = UiParts::CaptionButton(t, "_buttonFill", {180, 60}, {-200, -150}, UITheme::kLandPress, "_buttonFillLabel", UITheme::kFontBody, &caption);
  view->_fillLabel = caption;
  view->_fillAmount =
      UiParts::RichLabel(view->_buttonFill->sceneObject()->transform(), "_fillAmount", {180, 24}, {0, -20}, UITheme::kFontFine);
  view->_chipIcons.emplace_back(UiParts::Panel(view->_fillAmount->sceneObject()->transform(), "_fillAmountChipIcon", {20, 20}, {-70, 0}, UITheme::kLandFill));
  view->_buttonCollect = UiParts::CaptionButton(t, "_buttonCollect", {180, 60}, {0, -150}, UITheme::kLandPress, "_buttonCollectLabel", UITheme::kFontBody, &caption);
  view->_collectLabel = caption;
  view->_collectAmount =
      UiParts::RichLabel(view->_buttonCollect->sceneObject()->transform(), "_collectAmount", {180, 24}, {0, -20}, UITheme::kFontFine);
  view->_chipIcons.emplace_back(UiParts::Panel(view->_collectAmount->sceneObject()->transform(), "_collectAmountChipIcon", {20, 20}, {-70, 0}, UITheme::kLandFill));
  view->_buttonCollectAll = UiParts::CaptionButton(t, "_buttonCollectAll", {180, 60}, {200, -150}, UITheme::kLandPress, "_buttonCollectAllLabel", UITheme::kFontBody, &caption);
  view->_collectAllLabel = caption;
  view->_collectAllAmount = UiParts::RichLabel(view->_buttonCollectAll->sceneObject()->transform(), "_collectAllAmount", {180, 24}, {0, -20}, UITheme::kFontFine);
  view->_chipIcons.emplace_back(UiParts::Panel(view->_collectAllAmount->sceneObject()->transform(), "_collectAllAmountChipIcon", {20, 20}, {-70, 0}, UITheme::kLandFill));
  // Each chip icon was added to the list as it was built, so this one loop gives them all the same
  // sprite. An icon left out of the list would keep its plain panel look.
  for (const engine::Ref<engine::Image>& chip : view->_chipIcons) {
    chip->SetSprite(AssetsFace::Get().LoadSprite(UI::PrivateLand::UIViewGameMachineCoinStat::kChipIcon));
  }
  root.SetActive(wasActive);
}

void UIViewMachineSetting::Awake() {
  UiParts::Write(_machineTitle.Get(), "roulette_ui_msg07");
  UiParts::Write(_userTitle.Get(), "roulette_ui_msg15");
  UiParts::Write(_ownedTitle.Get(), "roulette_ui_msg19");
  UiParts::Write(_fillLabel.Get(), "roulette_ui_msg16");
  UiParts::Write(_collectLabel.Get(), "roulette_ui_msg17");
  UiParts::Write(_collectAllLabel.Get(), "roulette_ui_msg18");
  engine::Ref<UIViewMachineSetting> self(this);
  // The listener captures a Ref and looks the view up at the moment of the click, so a click that
  // arrives when the Ref no longer yields a view does nothing.
  const auto bind = [self](engine::Ref<engine::Button>& button, void (UIViewMachineSetting::*action)()) {
    EngineEventExtensions::AddListener(button.Get(), [self, action] {
      if (UIViewMachineSetting* view = self.Get()) (view->*action)();
    }, UISoundType::ButtonClick);
  };
  bind(_buttonOnOff, &UIViewMachineSetting::OnClickOnOff);
  bind(_buttonFill, &UIViewMachineSetting::OnClickFill);
  bind(_buttonCollect, &UIViewMachineSetting::OnClickCollect);
  bind(_buttonCollectAll, &UIViewMachineSetting::OnClickCollectAll);
}

void UIViewMachineSetting::OnEnable() {
  BaseUIView::OnEnable();
  // The flag keeps the subscription single: a repeated enable does not add a second one, and
  // OnDisable removes only what was added here.
  if (_subscribed) return;
  _subscribed = true;
  Core::DataObserver::DataObserver::SubscribeTargetUpdate<TargetPrivateLandCapsules>(
      this, &UIViewMachineSetting::RefreshPrivateLandCapsules, true);
}

void UIViewMachineSetting::OnDisable() {
  if (_subscribed) {
    _subscribed = false;
    // The object and method must be the same pair that was passed on subscribing, as they identify
    // the callback to remove.
    Core::DataObserver::DataObserver::UnsubscribeTargetUpdate<TargetPrivateLandCapsules>(
        this, &UIViewMachineSetting::RefreshPrivateLandCapsules);
  }
  BaseUIView::OnDisable();
}

void UIViewMachineSetting::OnSetContext(const std::shared_ptr<ContextPopupMachineSetting>& context) {
  _object = context ? context->PlacementObject : nullptr;
  // The object is stored before this check, so a null context also clears the earlier machine.
  // Without a game machine the icon, name and amounts are left as they were.
  if (!_object || !_object->IsGameMachine()) return;
  if (_icon) _icon->SetSprite(UIIcon::GetItem(_object->IconPath()));
  UiParts::SetText(_name.Get(), _object->ObjectName());
  Refresh();
}

// Each text gives the change in the player's chips in brackets and then the resulting total. With
// 300 inside, a default of 1000 and 5000 owned, need is 700: fill reads "(-700) 4300", collect is
// just "5000" and collect all reads "(+300) 5300". With 1200 inside, need is -200: fill is "5000",
// collect reads "(+200) 5200" and collect all "(+1200) 6200". When the machine holds exactly the
// default, fill and collect both show the unchanged total.
UIViewMachineSetting::Amounts UIViewMachineSetting::AmountTexts(std::int64_t current, std::int64_t defaultCoin,
                                                                std::int64_t playerChips) {
  const std::int64_t need = defaultCoin - current;
  Amounts a;
  const std::string chips = std::to_string(playerChips);
  a.fill = need > 0 ? Format("({0}) {1}", {-need, playerChips - need}) : chips;
  a.collect = need < 0 ? Format("(+{0}) {1}", {-need, playerChips - need}) : chips;
  a.collectAll = Format("(+{0}) {1}", {current, playerChips + current});
  return a;
}

// The update's argument is not needed, because Refresh reads the stored object and the player's
// chips afresh.
void UIViewMachineSetting::RefreshPrivateLandCapsules(TargetPrivateLandCapsules& /*target*/) { Refresh(); }

void UIViewMachineSetting::Refresh() {
  if (!_object || !_object->IsGameMachine()) return;
  const std::int64_t cur = _object->ViewGameMachineCurrentCoin;
  const std::int64_t def = _object->GameMachineDefaultCoin();
  const std::int64_t pc = PlayerChips();
  // The chip count decides three of the buttons. Below the default only fill is open, exactly at
  // it only on/off, and above it both on/off and collect. Collect all ignores the count and
  // depends on the closed state alone.
  if (_buttonOnOff) _buttonOnOff->SetInteractable(cur >= def);
  if (_buttonFill) _buttonFill->SetInteractable(cur < def);
  if (_buttonCollect) _buttonCollect->SetInteractable(cur > def);
  if (_buttonCollectAll) _buttonCollectAll->SetInteractable(_object->ViewGameMachineState == kClosed);
  if (_coinStat) _coinStat->Set(_object.get());
  UiParts::SetText(_ownedChips.Get(), std::to_string(pc));
  const Amounts a = AmountTexts(cur, def, pc);
  UiParts::SetText(_fillAmount.Get(), a.fill);
  UiParts::SetText(_collectAmount.Get(), a.collect);
  UiParts::SetText(_collectAllAmount.Get(), a.collectAll);
  UiParts::Show(_onMark.Get(), _object->ViewGameMachineState == kRunning);
  UiParts::Show(_offMark.Get(), _object->ViewGameMachineState == kClosed);
  UiParts::Show(_progressMark.Get(), _object->ViewGameMachineState == kInProgress);
}

// A positive delta moves chips from the player into the machine, a negative one takes them out.
void UIViewMachineSetting::SendGameMachineCoinAdd(std::int64_t delta_coin) {
  if (!_object) return;
  // For a locally created object the new total is written to the edit data and no request is sent.
  // That call takes the resulting count, not the difference: 300 inside with a delta of 700 is
  // stored as 1000.
  if (_object->IsLocalCreate) {
    Data::PrivateLand::SourcePlacementObjecChange::Get()
        .SetGameMachineCoin(_object->ObjectId, _object->ViewGameMachineCurrentCoin + delta_coin)
        .Update();
    return;
  }
  // For other objects the request carries the signed difference, not the new total. No callback is
  // passed, so this method does not handle the answer.
  KVNF::cs_housing_action_req req;
  req.set_action(kActionMachineChips);
  req.set_target_unique_id(_object->ObjectId);
  req.set_item_count(delta_coin);
  Network::PrivateLand::ReturnPrivateLandAction::Send(&req, nullptr);
}

void UIViewMachineSetting::OnClickOnOff() {
  if (_object) Data::PrivateLand::ExtensionPrivateLandObject::GameMachineOnOff(_object);
}

// The whole content is negated, so a machine holding 1200 sends -1200 and would end at 0.
void UIViewMachineSetting::OnClickCollectAll() {
  if (_object) SendGameMachineCoinAdd(-_object->ViewGameMachineCurrentCoin);
}

// Collect is enabled only above the default, so the difference is negative here: a default of 1000
// with 1200 inside gives -200, leaving the default in the machine.
void UIViewMachineSetting::OnClickCollect() {
  if (_object) SendGameMachineCoinAdd(_object->GameMachineDefaultCoin() - _object->ViewGameMachineCurrentCoin);
}

// This is the same formula as in OnClickCollect, but fill is enabled only below the default, which
// makes the result positive: 300 inside and a default of 1000 give 700.
void UIViewMachineSetting::OnClickFill() {
  if (_object) SendGameMachineCoinAdd(_object->GameMachineDefaultCoin() - _object->ViewGameMachineCurrentCoin);
}

}  // namespace UI::Common::PopupWindow
