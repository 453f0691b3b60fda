/*
 * Runs a two-tab panel in the contents top bar, one tab for the land's height and one for its
 * skin. Awake and the tab clicks both go through OnSelectTab, which sets the toggles, shows one
 * view and requests that view's information type. Each answer comes back in a callback that holds
 * only the view it is meant for. OnShow supplies the title, and OnHide switches the panel off and
 * gives up the default instance.
 */
#include "features/privateland/ui/UIPrivateLandSkinManagement.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/PrivateLandInformation.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIViewPrivateLandHigh.h"
#include "features/privateland/ui/UIViewPrivateLandSkin.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {
using Network::PrivateLand::ReturnPrivateLandInformation;
}  // namespace

void UIPrivateLandSkinManagement::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake registers on the toggles and selects a tab, so the panel stays inactive until its tabs
  // and views exist.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIPrivateLandSkinManagement>();
  engine::Transform* top = root.transform();
  UiParts::Panel(top, "_background", {1280, 720}, {0, 0}, UITheme::kLandFill);
  panel->_tabHeight = PrivateLandPieces::Switch(top, "_tabHeight", {200, 50}, {-520, 300});
  panel->_labelHeight =
      UiParts::RichLabel(panel->_tabHeight->sceneObject()->transform(), "_label", {200, 46}, {0, 0}, UITheme::kFontBody);
  panel->_tabSkin = PrivateLandPieces::Switch(top, "_tabSkin", {200, 50}, {-310, 300});
  panel->_labelSkin =
      UiParts::RichLabel(panel->_tabSkin->sceneObject()->transform(), "_label", {200, 46}, {0, 0}, UITheme::kFontBody);
  panel->_viewHigh = UIViewPrivateLandHigh::Build(top);
  panel->_viewSkin = UIViewPrivateLandSkin::Build(top);
  root.SetActive(wasActive);
}

void UIPrivateLandSkinManagement::Awake() {
  UiParts::Write(_labelHeight.Get(), "housing_config_23");
  UiParts::Write(_labelSkin.Get(), "housing_config_24");
  engine::Ref<UIPrivateLandSkinManagement> self(this);
  const auto tab = [self](engine::Ref<Core::UI::View::Element::ElementToggle>& toggle, int index) {
    if (!toggle) return;
    toggle->OnToggleChange.Add([self, index](bool on) {
      UIPrivateLandSkinManagement* panel = self.Get();
      // Changing tabs by hand can produce an off report as well as an on report; only the latter
      // selects a tab and plays the sound.
      if (!on || !panel) return;
      EngineEventExtensions::Play(UISoundType::SelectTab);
      panel->OnSelectTab(index);
    });
  };
  tab(_tabHeight, kTabHeight);
  tab(_tabSkin, kTabSkin);
  // The first tab is selected by a direct call, so its request goes out without a click or a tab
  // sound. This happens in Awake, not at each enable.
  OnSelectTab(kTabHeight);
}

void UIPrivateLandSkinManagement::OnSelectTab(int index) {
  _selectTab = index;
  // Passing false keeps the toggles from reporting; otherwise the handler would call OnSelectTab
  // again and repeat the request.
  if (_tabHeight) _tabHeight->SetToggle(index == kTabHeight, false);
  if (_tabSkin) _tabSkin->SetToggle(index == kTabSkin, false);
  UiParts::Show(_viewHigh ? _viewHigh->sceneObject() : nullptr, index == kTabHeight);
  UiParts::Show(_viewSkin ? _viewSkin->sceneObject() : nullptr, index == kTabSkin);
  // The callbacks copy these Refs and test them when the answer arrives, so an answer for a view
  // that is gone is dropped.
  engine::Ref<UIViewPrivateLandHigh> high = _viewHigh;
  engine::Ref<UIViewPrivateLandSkin> skin = _viewSkin;
  // Every index other than kTabHeight takes the Land branch. A quick switch leaves both requests
  // under way, and each answer still fills its own view.
  if (index == kTabHeight) {
    ReturnPrivateLandInformation::Send(Data::PrivateLand::PrivateLandInformation::Height, [high](const KVNF::sc_housing_info_res& res) {
      if (UIViewPrivateLandHigh* view = high.Get()) view->Set(res);
    });
  } else {
    ReturnPrivateLandInformation::Send(Data::PrivateLand::PrivateLandInformation::Land, [skin](const KVNF::sc_housing_info_res& res) {
      // This view takes the answer by address. res is only borrowed for the callback, so the
      // pointer must not be relied on after it returns.
      if (UIViewPrivateLandSkin* view = skin.Get()) view->Set(&res);
    });
  }
}

void UIPrivateLandSkinManagement::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& /*paramArray*/) {
  const std::string title = StringsFace::Text("npc_menuIcon_houInfo");
  // A null param is allowed; the bar is then titled by the direct call below.
  if (param) param->TitleStr = title;
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(title);
}

void UIPrivateLandSkinManagement::OnHide(ShowUIContentsParam* /*param*/) {
  if (sceneObject()) sceneObject()->SetActive(false);
  // The check keeps a panel that is not the default from releasing the one that is.
  if (GetDefault() == this) ReleaseDefault();
}

}  // namespace UI::PrivateLand
