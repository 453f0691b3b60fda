/*
 * Builds the season page and fills it from two sources: the shared PvP context for the season
 * number and gauge, and a list passed in for the open times. Each time slot consists of two
 * overlapping objects, an active and an inactive look, held in parallel vectors where index i
 * means the same slot. SetOpenTimes shows one of the two for each given time. Nothing here
 * refreshes itself, so both setters have to be called again when the data or the time of day
 * changes.
 */
#include "features/pvp/ui/UIPvPSeasonInfo.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/PvpOpenTime.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/DateTime.h"

UIPvPSeasonInfo* UIPvPSeasonInfo::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_seasonInfo", {800, 360}, {0, -20});
  // Set up while inactive: the parts are in place before the component wakes.
  const bool wasActive = root->activeSelf();
  root->SetActive(false);
  auto* page = root->AddComponent<UIPvPSeasonInfo>();
  engine::Transform* t = root->transform();
  page->_allRankingCaption = UiParts::RichLabel(t, "_allRankingCaption", {300, 30}, {-200, 160}, 22);
  page->_seasonLabel = UiParts::RichLabel(t, "_seasonLabel", {300, 50}, {200, 160}, 28);
  page->_seasonTimeCaption = UiParts::RichLabel(t, "_seasonTimeCaption", {300, 30}, {-200, 110}, 22);
  page->_gauge = UiParts::Panel(t, "_seasonGauge", {400, 14}, {150, 110}, UITheme::VioletPanel(1.0f))
                     ->sceneObject()
                     ->AddComponent<engine::Slider>();
  page->_openTimeCaption = UiParts::RichLabel(t, "_openTimeCaption", {760, 30}, {0, 60}, 22);
  for (int i = 0; i < kOpenTimeSlots; ++i) {
    // Slots step down by 50 units, a little more than their height of 44: y is 10, -40, -90 and
    // -140.
    const float y = 10.0f - 50 * static_cast<float>(i);
    const std::string n = std::to_string(i);
    // Both looks take the same place, so only one may be visible at a time. Their labels are
    // children and disappear with them.
    engine::SceneObject* active = UiParts::Rect(t, "_activeSlot" + n, {760, 44}, {0, y});
    engine::SceneObject* inactive = UiParts::Rect(t, "_inactiveSlot" + n, {760, 44}, {0, y});
    page->_activeSlots.emplace_back(active);
    page->_inactiveSlots.emplace_back(inactive);
    page->_activeLabels.emplace_back(UiParts::RichLabel(active->transform(), "_label", {760, 44}, {0, 0}, 22));
    page->_inactiveLabels.emplace_back(UiParts::RichLabel(inactive->transform(), "_label", {760, 44}, {0, 0}, 22));
  }
  root->SetActive(wasActive);
  return page;
}

void UIPvPSeasonInfo::Awake() {
  UiParts::Write(_allRankingCaption.Get(), "pvpUI_allRanking");
  UiParts::Write(_openTimeCaption.Get(), "pvpUI_openTime_info");
  UiParts::Write(_seasonTimeCaption.Get(), "pvpUI_seasontime_text");
}

void UIPvPSeasonInfo::SetSeasonInfo() {
  const MirelPvpDataContext& context = MirelPvpDataContext::Instance();
  // The number is shown only in status 2, where season 7 reads "S7"; any other status gives "-".
  UiParts::SetText(_seasonLabel.Get(), context.ranking.status == 2
                                           ? CompositeFormat::Format("S{0}", {context.ranking.season})
                                           : std::string("-"));
  if (engine::Slider* gauge = _gauge.Get()) {
    // The gauge takes the remaining time as a fraction of one week: 302400 seconds give 0.5, and a
    // full week gives 1.
    gauge->SetValue(static_cast<float>(context.pvpData.remain_sec) / kWeekSeconds);
  }
}

void UIPvPSeasonInfo::SetOpenTimes(const std::vector<KVNF::PvpStageOpenTime>& times) {
  const std::size_t slots = _activeLabels.size();
  // Hides every slot first, so that a shorter list leaves no old slots behind. After four times, a
  // list of two leaves slots 2 and 3 hidden.
  for (std::size_t i = 0; i < slots; ++i) {
    if (i < _activeSlots.size()) UiParts::Show(_activeSlots[i].Get(), false);
    if (i < _inactiveSlots.size()) UiParts::Show(_inactiveSlots[i].Get(), false);
  }
  // Read once, so that all slots are judged against the same moment.
  const DateTime now = DateTime::Now();
  // Times beyond the available slots are dropped; with four slots, a fifth entry is not shown.
  for (std::size_t i = 0; i < times.size() && i < slots; ++i) {
    const PvpOpenTime open = PvpOpenTime::From(times[i]);
    const std::string text = open.Text("pvpUI_openTime");
    // Both looks get the text, so the slot reads the same whichever one is shown.
    UiParts::SetText(_activeLabels[i].Get(), text);
    if (i < _inactiveLabels.size()) UiParts::SetText(_inactiveLabels[i].Get(), text);
    const bool isOpen = open.IsOpenAt(now);
    if (i < _activeSlots.size()) UiParts::Show(_activeSlots[i].Get(), isOpen);
    if (i < _inactiveSlots.size()) UiParts::Show(_inactiveSlots[i].Get(), !isOpen);
  }
}
