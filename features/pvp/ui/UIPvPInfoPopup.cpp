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
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/MirelUtil.h"

using namespace UI::PVP;

namespace {

constexpr const char* kTabKeys[] = {"pvpUI_myInfo", "pvpUI_reward", "pvpUI_seasonInfo"};

}  // namespace

void UIPvPInfoPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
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
  for (int i = 0; i < 3; ++i) {
    const std::string name = "_tab" + std::to_string(i);
    popup->_tabs.emplace_back(UiParts::CaptionButton(t, name.c_str(), {220, 50}, {-240.0f + 240 * i, 220},
                                                     UITheme::kWineButton, name + "Label", UITheme::kFontBody));
  }
  popup->_myInfo = UIPvPMyInfo::Build(t);
  popup->_rewards = UIViewPvpRewardInformation::Build(t, "_rewards");
  popup->_seasonInfo = UIPvPSeasonInfo::Build(t);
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
  popup->_startup = data.realtimeSinceStartup;
  popup->_remainSec = data.remain_sec;
  if (data.ticket_count) {
    if (UIPvPSeasonInfo* season = popup->_seasonInfo.Get())
      season->SetOpenTimes({data.ticket_count->open_time().begin(), data.ticket_count->open_time().end()});
  }
  popup->ShowPage(index);
  PlatformFace::PlayIfPresent("event:/se2d/ui/ui_popup_open");
  return popup;
}

void UIPvPInfoPopup::HideDefault() {
  UIPvPInfoPopup* popup = GetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(false);
  ReleaseDefault();
  PlatformFace::PlayIfPresent("event:/es2d/ui/UI_window_close");
}

bool UIPvPInfoPopup::IsShowDefault() {
  const UIPvPInfoPopup* popup = GetDefault();
  return popup && popup->sceneObject()->activeSelf();
}

void UIPvPInfoPopup::Hide() { HideDefault(); }

bool UIPvPInfoPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIPvPInfoPopup::Awake() {
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    engine::Button* tab = _tabs[i].Get();
    if (!tab) continue;
    UiParts::Write(TabCaption(i), kTabKeys[i]);
    engine::Ref<UIPvPInfoPopup> self(this);
    tab->onClick.Add([self, i] {
      if (UIPvPInfoPopup* popup = self.Get()) popup->ShowPage(i);
    });
  }
  if (engine::Button* close = _closeButton.Get()) close->onClick.Add([] { HideDefault(); });
  if (engine::Button* dim = _dimButton.Get()) dim->onClick.Add([] { HideDefault(); });
}

engine::RichTextLabel* UIPvPInfoPopup::TabCaption(int index) const {
  const engine::Button* tab = index >= 0 && index < static_cast<int>(_tabs.size()) ? _tabs[index].Get() : nullptr;
  if (!tab || tab->transform()->childCount() == 0) return nullptr;
  return tab->transform()->GetChild(0)->sceneObject()->GetComponent<engine::RichTextLabel>();
}

void UIPvPInfoPopup::ShowPage(int index) {
  _page = index;
  UiParts::Write(_title.Get(), kTabKeys[index < 0 || index > 2 ? 0 : index]);
  for (int i = 0; i < static_cast<int>(_pages.size()); ++i) UiParts::Show(_pages[i].Get(), i == index);
  for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
    if (engine::RichTextLabel* caption = TabCaption(i))
      caption->SetColor(i == index ? kSelectedTabCaption : engine::Color::White());
  }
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
  if (status != 1 && status != 3) return;
  UiParts::Write(_seasonRemain.Get(), status == 1 ? "pvpUI_seasontime_text" : "pvpUI_calculation");
  const auto elapsed = static_cast<std::int64_t>(MirelClock::RealtimeSinceStartup() - _startup);
  const std::int64_t left = _remainSec - elapsed;
  if (left <= 0) return;
  UiParts::WriteFormat(_gaugeText.Get(), "pvpUI_rank_next", {MirelUtil::GetTimeString(left)});
  if (engine::Slider* gauge = _gauge.Get()) gauge->SetValue(GaugeFill(left));
}
