/*
 * Runs a two-tab window inside the contents top bar and fills the chosen tab from a server answer.
 * Toggle pushes or pops the window, while OnEnable and the tab clicks both lead to OnSelectTab,
 * which sets the toggles, shows one view and calls Request. The answer arrives later in a callback
 * and goes to the view it was asked for, whichever tab is selected by then. _selectTab links these
 * paths: OnEnable reopens that tab and OnRefresh checks it.
 */
#include "features/privateland/ui/UIPrivateLandInformation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/PrivateLandInformation.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewAbility.h"
#include "features/privateland/ui/UIViewInformation.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

using Data::PrivateLand::PrivateLandInformation;
using Network::PrivateLand::ReturnPrivateLandInformation;

}  // namespace

void UIPrivateLandInformation::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Kept inactive while the tabs and views are attached, since Awake and OnEnable work on these
  // fields.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* window = root.AddComponent<UIPrivateLandInformation>();
  engine::Transform* top = root.transform();
  UiParts::Panel(top, "_background", {1280, 720}, {0, 0}, UITheme::kLandFill);
  window->_tabInformation = PrivateLandPieces::Switch(top, "_tabInformation", {200, 50}, {-520, 300});
  window->_labelInformation =
      UiParts::RichLabel(window->_tabInformation->sceneObject()->transform(), "_label", {200, 46}, {0, 0}, UITheme::kFontBody);
  window->_tabAbility = PrivateLandPieces::Switch(top, "_tabAbility", {200, 50}, {-310, 300});
  window->_labelAbility =
      UiParts::RichLabel(window->_tabAbility->sceneObject()->transform(), "_label", {200, 46}, {0, 0}, UITheme::kFontBody);
  window->_viewInformation = UIViewInformation::Build(top);
  window->_viewAbility = UIViewAbility::Build(top);
  root.SetActive(wasActive);
}

void UIPrivateLandInformation::Toggle() {
  if (UIContentsTopbar::IsShow<UIPrivateLandInformation>()) {
    // Closing takes the bar's own back path, and the return below keeps the window from being
    // pushed again at once.
    if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->OnClickBackBtn();
    return;
  }
  UIContentsTopbar::PushContents<UIPrivateLandInformation>();
}

void UIPrivateLandInformation::Awake() {
  UiParts::Write(_labelInformation.Get(), "housing_config_33");
  UiParts::Write(_labelAbility.Get(), "housing_config_34");
  if (_viewInformation) _viewInformation->CloseRequested.Add([] { UIContentsTopbar::Hide(true, true); });
  engine::Ref<UIPrivateLandInformation> self(this);
  const auto tab = [self](engine::Ref<Core::UI::View::Element::ElementToggle>& toggle, int index) {
    if (!toggle) return;
    // The handler keeps copies of self and index only; the toggle reference is used just for
    // registering.
    toggle->OnToggleChange.Add([self, index](bool on) {
      UIPrivateLandInformation* window = self.Get();
      // A toggle that turns off reports too. Acting on that report would select the very tab the
      // player is leaving.
      if (!on || !window) return;
      EngineEventExtensions::Play(UISoundType::SelectTab);
      window->OnSelectTab(index);
    });
  };
  tab(_tabInformation, kTabInformation);
  tab(_tabAbility, kTabAbility);
}

void UIPrivateLandInformation::OnEnable() {
  // Each opening asks for the selected tab's content again.
  OnSelectTab(_selectTab);
}

void UIPrivateLandInformation::OnSelectTab(int index) {
  _selectTab = index;
  // The false makes the change silent. A reported one would re-enter OnSelectTab through the
  // handler from Awake and send a second request.
  if (_tabInformation) _tabInformation->SetToggle(index == kTabInformation, false);
  if (_tabAbility) _tabAbility->SetToggle(index == kTabAbility, false);
  UiParts::Show(_viewInformation ? _viewInformation->sceneObject() : nullptr, index == kTabInformation);
  UiParts::Show(_viewAbility ? _viewAbility->sceneObject() : nullptr, index == kTabAbility);
  // Callers pass 0 or 1. Any other index would hide both views and still ask for Information.
  Request(index == kTabAbility ? PrivateLandInformation::Ability : PrivateLandInformation::Information);
}

void UIPrivateLandInformation::Request(PrivateLandInformation infoType) {
  engine::Ref<UIViewInformation> information = _viewInformation;
  engine::Ref<UIViewAbility> ability = _viewAbility;
  // The callback carries the request's type and Refs to the views, and never touches the window.
  // If the player moves from tab 0 to tab 1 before the first answer, that answer still fills the
  // information view, now hidden.
  ReturnPrivateLandInformation::Send(infoType, [infoType, information, ability](const KVNF::sc_housing_info_res& res) {
    // An answer that reaches a closed window is dropped.
    if (infoType == PrivateLandInformation::Ability) {
      if (UIViewAbility* view = ability.Get()) view->Set(res);
    } else if (UIViewInformation* view = information.Get()) {
      view->Set(res);
    }
  });
}

void UIPrivateLandInformation::OnRefresh() {
  // On the ability tab a refresh sends nothing.
  if (_selectTab == kTabInformation) Request(PrivateLandInformation::Information);
}

void UIPrivateLandInformation::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  if (param) param->TitleStr = StringsFace::Text("housing_config_15");
  // The bar is also titled directly, so the title appears even when param is null.
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("housing_config_15"));
}

void UIPrivateLandInformation::OnHide(ShowUIContentsParam* /*param*/) {
  if (sceneObject()) sceneObject()->SetActive(false);
  // Only the current default instance is released, so hiding another instance leaves the default
  // in place. This comes last, after the final use of the scene object.
  if (GetDefault() == this) ReleaseDefault();
}

}  // namespace UI::PrivateLand
