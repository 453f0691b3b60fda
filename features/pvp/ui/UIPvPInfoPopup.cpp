/*
 * Builds and drives a popup of three tabbed pages with a season countdown beneath them. Show
 * copies the remaining seconds and their time stamp out of the shared PvP data, then either turns
 * the tab strip or calls ShowPage itself; the strip's change event ends in ShowPage too, so title,
 * visible page and data request are decided in one place. Update runs the countdown from the
 * copied pair and the live status, whichever page is up. HideDefault hides the popup and gives up
 * the default instance.
 */
#include "features/pvp/ui/UIPvPInfoPopup.h"

#include <string>

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/ui/UIPvPMyInfo.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIPvPSeasonInfo.h"
#include "features/pvp/ui/UIViewPvpRewardInformation.h"
#include "util/EngineEventExtensions.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

using namespace UI::PVP;

namespace {

// This order is shared by the tab names, the titles, _pages and the index branches in ShowPage, so
// a page can only be moved in all of them together.
constexpr const char* kTabKeys[] = {"pvpUI_myInfo", "pvpUI_reward", "pvpUI_seasonInfo"};

}  // namespace

void UIPvPInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake hooks _closeButton and _dimButton, so both references must be filled before it runs. The
  // root stays inactive while the parts are attached and gets its earlier state back at the end.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({900, 640});
  auto* popup = root.AddComponent<UIPvPInfoPopup>();
  popup->_dimButton = UiParts::Button(root.transform(), "_dimButton", {1920, 1080}, {0, 0}, {0, 0, 0, 0.6f});
  engine::Transform* t = UiParts::Panel(root.transform(), "_body", {900, 640}, {0, 0}, UITheme::VioletPanel(0.97f))
                             ->sceneObject()
                             ->transform();
  popup->_title = UiParts::RichLabel(t, "_title", {600, 50}, {0, 280}, 30);
  popup->_closeButton = UiParts::CaptionButton(t, "_closeButton", {60, 50}, {410, 280}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  engine::SceneObject* tabs = UiParts::Rect(t, "_tabs", {720, 50}, {0, 220});
  // The tabs are centred at -240, 0 and 240; at 220 wide they leave gaps of 20.
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Numbered("_tab", 3),
                            {.size = engine::Vector2{220, 50}, .first = engine::Vector2{-240, 0}, .step = {240, 0}});
  popup->_tabs = tabs->AddComponent<UICatagoryTab>();
  popup->_myInfo = UIPvPMyInfo::Build(t);
  popup->_rewards = UIViewPvpRewardInformation::Build(t, "_rewards");
  popup->_seasonInfo = UIPvPSeasonInfo::Build(t);
  // A page's position here is the number ShowPage compares with its index.
  popup->_pages = {popup->_myInfo->sceneObject(), popup->_rewards->sceneObject(), popup->_seasonInfo->sceneObject()};
  popup->_seasonRemain = UiParts::RichLabel(t, "_seasonRemain", {300, 36}, {-250, -270}, 22);
  popup->_gaugeText = UiParts::RichLabel(t, "_gaugeText", {300, 36}, {200, -270}, 22);
  popup->_gauge = UiParts::Panel(t, "_gauge", {700, 14}, {0, -240}, UITheme::VioletPanel(1.0f))
                      ->sceneObject()
                      ->AddComponent<engine::Slider>();
  root.SetActive(wasActive);
}

UIPvPInfoPopup* UIPvPInfoPopup::Show(int index) {
  UIPvPInfoPopup* popup = CreateOrGetDefault();
  if (!popup) return nullptr;
  popup->sceneObject()->SetActive(true);
  const MirelPvpDataContext::PvPData& data = MirelPvpDataContext::Instance().pvpData;
  // Update subtracts the time since this stamp from _remainSec, so the two must be taken from the
  // same data: 600 seconds stamped at clock 100 leave 570 at clock 130.
  popup->_startup = data.realtimeSinceStartup;
  popup->_remainSec = data.remain_sec;
  if (data.ticket_count) {
    if (UIPvPSeasonInfo* season = popup->_seasonInfo.Get())
      season->SetOpenTimes({data.ticket_count->open_time().begin(), data.ticket_count->open_time().end()});
  }
  UICatagoryTab* tabs = popup->_tabs.Get();
  // The first show selects its tab without an event, so its page has to come from the direct
  // ShowPage call below.
  if (!popup->_tabsBuilt) popup->BuildTabs(index);
  // A popup already open turns its tab, which switches the page.
  if (tabs && tabs->GetSelectedToggleOn() != index && index >= 0 && index < tabs->GetTabCount()) {
    tabs->SetToggleOn(index, false);
  } else {
    // Also reached when the strip already stands on index, which refreshes that page on reopening.
    popup->ShowPage(index);
  }
  EngineEventExtensions::Play(UISoundType::PopupOpen);
  return popup;
}

// With no default instance this returns before the closing sound, so callers may use it without
// checking whether the popup is open.
void UIPvPInfoPopup::HideDefault() {
  UIPvPInfoPopup* popup = GetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(false);
  ReleaseDefault();
  EngineEventExtensions::Play(UISoundType::PopupClose);
}

bool UIPvPInfoPopup::IsShowDefault() {
  const UIPvPInfoPopup* popup = GetDefault();
  return popup && popup->sceneObject()->activeSelf();
}

void UIPvPInfoPopup::Hide() { HideDefault(); }

bool UIPvPInfoPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIPvPInfoPopup::Awake() {
  if (engine::Button* close = _closeButton.Get()) close->onClick.Add([] { HideDefault(); });
  if (engine::Button* dim = _dimButton.Get()) dim->onClick.Add([] { HideDefault(); });
}

void UIPvPInfoPopup::BuildTabs(int index) {
  UICatagoryTab* tabs = _tabs.Get();
  if (!tabs) return;
  // Set only once the strip is found; without a strip the next Show tries again.
  _tabsBuilt = true;
  engine::Ref<UIPvPInfoPopup> self(this);
  tabs->SetTabNamesKey({kTabKeys[0], kTabKeys[1], kTabKeys[2]})
      ->SetValueChangedEvent([self](int page) {
        if (UIPvPInfoPopup* popup = self.Get()) popup->ShowPage(page);
      })
      ->SetCheckTextColor(kSelectedTabCaption)
      ->SetUnCheckTextColor(engine::Color::White())
      ->SetToggleOnIndex(index < 0 || index > 2 ? 0 : index)
      ->SetStartToggleOnWithoutNotify(true)
      ->Apply();
}

void UIPvPInfoPopup::ShowPage(int index) {
  _page = index;
  // An index outside 0 to 2 takes the first page's title, while the loop below hides the pages and
  // no branch asks for data.
  UiParts::Write(_title.Get(), kTabKeys[index < 0 || index > 2 ? 0 : index]);
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i) UiParts::Show(_pages[i].Get(), i == index);
  if (index == 0) {
    if (UIPvPMyInfo* mine = _myInfo.Get()) mine->Show();
  } else if (index == 1) {
    // The reward page shows the window's PvP type.
    const UIPvPPanel* window = UIPvPPanel::GetDefault();
    if (UIViewPvpRewardInformation* rewards = _rewards.Get()) rewards->SetPvpType(window ? window->SelectPvpType() : nullptr);
  } else if (index == 2) {
    if (UIPvPSeasonInfo* season = _seasonInfo.Get()) season->SetSeasonInfo();
  }
}

void UIPvPInfoPopup::Update() {
  const int status = MirelPvpDataContext::Instance().pvpData.pvp_status;
  if (status == 2) {
    UiParts::Write(_seasonRemain.Get(), "comn_checking");
    UiParts::SetText(_gaugeText.Get(), "-");
    return;
  }
  // Statuses other than 1, 2 and 3 leave the labels and gauge as they stand.
  if (status != 1 && status != 3) return;
  UiParts::Write(_seasonRemain.Get(), status == 1 ? "pvpUI_seasontime_text" : "pvpUI_calculation");
  const auto elapsed = static_cast<std::int64_t>(MirelClock::RealtimeSinceStartup() - _startup);
  const std::int64_t left = _remainSec - elapsed;
  // At zero or below, the last text and gauge value remain.
  if (left <= 0) return;
  UiParts::WriteFormat(_gaugeText.Get(), "pvpUI_rank_next", {MirelUtil::GetTimeString(left)});
  // A full week left fills 0.991, half a week 0.5455, and the fill nears 0.1, not 0, as the time
  // runs out.
  if (engine::Slider* gauge = _gauge.Get()) gauge->SetValue(GaugeFill(left));
}
