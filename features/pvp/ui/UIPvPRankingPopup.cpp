/*
 * Runs a popup with two ranking views side by side, driven by three pickers. Show activates the
 * default instance, fills the pickers once and selects the player's dimension, which loads both
 * views. After that each picker change goes through its On...Change method, which turns the option
 * index into a dimension, grade or channel and asks the views to load. Control also flows back:
 * the grade view reports a channel count, and the popup rebuilds the channel picker from it.
 */
#include "features/pvp/ui/UIPvPRankingPopup.h"

#include <algorithm>
#include <string>

#include "data/rows/GameDimensionData.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/ui/PvpGradeOptions.h"
#include "features/pvp/ui/UIPvPPanel.h"
#include "features/pvp/ui/UIPvPRanking.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionDropdown.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/DropdownMarkedItem.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

namespace {

// A missing picker reads as option 0, which SelectedGrade turns into grade 1 and SelectedDimension
// into the first listed dimension.
int ValueOf(const engine::Ref<engine::Dropdown>& picker) { return picker.Get() ? picker->value() : 0; }

// The name ties the marks made by the item builder to the later ShowMarks calls, so both sides
// must use this constant.
constexpr const char* kMeIcon = "meIcon";

// A picker entry with its own "me" mark, hidden until the list is told
// which entry is the player's.
DropdownMarkedItem::Mark MeIcon() { return {kMeIcon, {24, 24}, {95, 0}, UITheme::kWineButton}; }

}  // namespace

void UIPvPRankingPopup::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Awake reads the references assigned below. If the component woke as soon as it was added, it
  // would find them empty and the pickers would get no listeners.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1240, 640});
  auto* popup = root.AddComponent<UIPvPRankingPopup>();
  popup->_dimButton = UiParts::Button(root.transform(), "_dimButton", {1920, 1080}, {0, 0}, {0, 0, 0, 0.6f});
  engine::Transform* t = UiParts::Panel(root.transform(), "_body", {1240, 640}, {0, 0}, UITheme::VioletPanel(0.97f))
                             ->sceneObject()
                             ->transform();
  popup->_title = UiParts::RichLabel(t, "_title", {600, 50}, {0, 280}, 30);
  popup->_closeButton = UiParts::CaptionButton(t, "_closeButton", {60, 50}, {580, 280}, UITheme::kWineButton,
                                               "_closeButtonLabel", UITheme::kFontBody);
  popup->_dimensionPicker = UiParts::Dropdown(t, "_dimensionPicker", {220, 44}, {-300, 220}, UITheme::VioletPanel(1.0f),
                                              "_dimensionPickerLabel", {220, 44}, UITheme::kFontSmall);
  popup->_gradePicker = UiParts::Dropdown(t, "_gradePicker", {220, 44}, {180, 220}, UITheme::VioletPanel(1.0f),
                                          "_gradePickerLabel", {220, 44}, UITheme::kFontSmall);
  popup->_channelPicker = UiParts::Dropdown(t, "_channelPicker", {220, 44}, {420, 220}, UITheme::VioletPanel(1.0f),
                                            "_channelPickerLabel", {220, 44}, UITheme::kFontSmall);
  popup->_dimensionView = UIPvPRanking::Build(t, "_dimensionView", -300);
  popup->_gradeView = UIPvPRanking::Build(t, "_gradeView", 300);
  // Restores the state found on entry, so a root that arrived inactive stays inactive and wakes
  // later.
  root.SetActive(wasActive);
}

UIPvPRankingPopup* UIPvPRankingPopup::Show() {
  UIPvPRankingPopup* popup = CreateOrGetDefault();
  if (!popup) return nullptr;
  // Activation comes before the loading because LoadDimension may go through the picker's change
  // listener, which Awake attaches.
  popup->sceneObject()->SetActive(true);
  popup->Fill();
  popup->LoadDimension();
  EngineEventExtensions::Play(UISoundType::PopupOpen);
  return popup;
}

void UIPvPRankingPopup::HideDefault() {
  UIPvPRankingPopup* popup = GetDefault();
  if (!popup) return;
  popup->sceneObject()->SetActive(false);
  ReleaseDefault();
}

bool UIPvPRankingPopup::IsShowDefault() {
  const UIPvPRankingPopup* popup = GetDefault();
  return popup && popup->sceneObject()->activeSelf();
}

// Acts on the default instance, by the same path as the close button and the dim.
void UIPvPRankingPopup::Hide() { HideDefault(); }

bool UIPvPRankingPopup::IsShow() const { return sceneObject()->activeSelf(); }

void UIPvPRankingPopup::Awake() {
  UiParts::Write(_title.Get(), "pvpUI_allRanking");
  if (UIPvPRanking* view = _dimensionView.Get()) {
    view->SetRankingPlaceID(UIPvPRanking::RankingPlace::DimentionRanking);
    view->SetDropdownType(UIPvPRanking::DropdownType::Dimension);
  }
  // Shared by the listeners below; each one checks it first, so an event that outlives the popup
  // is ignored.
  engine::Ref<UIPvPRankingPopup> self(this);
  if (UIPvPRanking* view = _gradeView.Get()) {
    view->SetRankingPlaceID(UIPvPRanking::RankingPlace::GradeRanking);
    view->SetDropdownType(UIPvPRanking::DropdownType::Grade);
    view->SetAlwaysShowMyRanking(true);
    // The number of channels comes from the grade view, so the channel options are rebuilt when it
    // reports one instead of being fixed in Fill.
    view->SetChannelDropdownAction([self](int count) {
      if (UIPvPRankingPopup* popup = self.Get()) popup->RebuildChannels(count);
    });
  }
  for (engine::Ref<engine::Dropdown>* picker : {&_dimensionPicker, &_gradePicker, &_channelPicker})
    Core::UI::ExtensionDropdown::SetDropDownSound(picker->Get());
  // Only these two pickers can mark the player's entry; the channel picker keeps its ordinary
  // items.
  for (engine::Ref<engine::Dropdown>* picker : {&_dimensionPicker, &_gradePicker})
    if (engine::Dropdown* d = picker->Get()) d->itemBuilder = DropdownMarkedItem::Builder(220, MeIcon());
  // The mark is worked out on each opening of the list, so it follows the player's rank at that
  // moment. The dimension list below works the same way.
  DropdownMarkedItem::OnListOpened(_gradePicker.Get(), [self] {
    if (UIPvPRankingPopup* popup = self.Get()) popup->ShowMeIconGrade();
  });
  DropdownMarkedItem::OnListOpened(_dimensionPicker.Get(), [self] {
    if (UIPvPRankingPopup* popup = self.Get()) popup->ShowMeIconDimension();
  });
  if (engine::Dropdown* d = _dimensionPicker.Get()) {
    d->onValueChanged.Add([self](int index) {
      if (UIPvPRankingPopup* popup = self.Get()) popup->OnDimensionChange(index);
    });
  }
  if (engine::Dropdown* g = _gradePicker.Get()) {
    g->onValueChanged.Add([self](int index) {
      if (UIPvPRankingPopup* popup = self.Get()) popup->OnGradeChange(index);
    });
  }
  if (engine::Dropdown* c = _channelPicker.Get()) {
    c->onValueChanged.Add([self](int index) {
      if (UIPvPRankingPopup* popup = self.Get()) popup->OnChannelChange(index);
    });
  }
  // The close button and the dim around the popup close it alike.
  for (engine::Button* closing : {_closeButton.Get(), _dimButton.Get()}) {
    EngineEventExtensions::AddListener(closing, [] { HideDefault(); }, UISoundType::PopupClose);
  }
}

void UIPvPRankingPopup::Fill() {
  // Runs once per instance. Showing the same instance again keeps its options and the grade chosen
  // last.
  if (_filled) return;
  _filled = true;
  _dimensions.clear();
  std::vector<std::string> names;
  for (const GameDimensionData::ConstPtr& row : GameDimensionData::GetDatas()) {
    // Skipped rows get neither a key nor a name, which keeps _dimensions and the picker options in
    // step. If the displayed rows have keys 1, 3 and 4, option 1 stands for dimension 3.
    if (!row || !row->isDisPlayOn()) continue;
    _dimensions.push_back(row->key);
    names.push_back(StringsFace::Text(row->desc));
  }
  if (engine::Dropdown* d = _dimensionPicker.Get()) {
    d->ClearOptions();
    d->AddOptions(names);
  }
  const std::vector<engine::Dropdown::OptionData> grades = PvpGradeOptions::Of("pvp_raid");
  if (engine::Dropdown* g = _gradePicker.Get()) {
    g->ClearOptions();
    g->AddOptions(grades);
    if (!grades.empty()) {
      // Set without notifying, since LoadDimension follows in Show and loads the grade view with
      // this value. The default is capped to the last option: 20 grades give option 15, which is
      // grade 16, while 10 grades give option 9, which is grade 10.
      g->SetValueWithoutNotify(std::min(kDefaultGradeOption, static_cast<int>(grades.size()) - 1));
      g->RefreshShownValue();
    }
  }
  // One channel stands in until the grade view reports its count.
  RebuildChannels(1);
}

int UIPvPRankingPopup::DimensionOf(int option) const {
  return option >= 0 && option < static_cast<int>(_dimensions.size()) ? _dimensions[option] : 0;
}

int UIPvPRankingPopup::SelectedDimension() const { return DimensionOf(ValueOf(_dimensionPicker)); }

// Grades count from 1 and options from 0, so the first option is grade 1. OnGradeChange and
// ShowMeIconGrade depend on the same offset.
int UIPvPRankingPopup::SelectedGrade() const { return ValueOf(_gradePicker) + 1; }

void UIPvPRankingPopup::LoadDimension() {
  const int mine = ActorsFace::Get().Dimension();
  const auto at = std::find(_dimensions.begin(), _dimensions.end(), mine);
  // A player whose dimension is not listed starts on the first option.
  const int option = at == _dimensions.end() ? 0 : static_cast<int>(at - _dimensions.begin());
  if (UIPvPRanking* view = _dimensionView.Get()) view->Show();
  engine::Dropdown* d = _dimensionPicker.Get();
  // Either branch loads once. With the picker at 0 and the player at option 2, SetValue(2) raises
  // the change and OnDimensionChange runs from the listener, hence the return. When the picker
  // already stands at the right option, or is missing, the handler is called directly.
  if (d && d->value() != option) {
    d->SetValue(option);  // runs the change
    return;
  }
  OnDimensionChange(option);
}

// Reloads both views, because the grade ranking is also taken within the chosen dimension. It
// keeps the selected grade and starts again at channel 1; the dimension view gets 0 for grade and
// channel.
void UIPvPRankingPopup::OnDimensionChange(int index) {
  const int dimension = DimensionOf(index);
  if (UIPvPRanking* view = _dimensionView.Get()) view->LoadRankList(UIPvPRanking::RankingState::ChangeDimension, dimension, 0, 0);
  if (UIPvPRanking* view = _gradeView.Get()) {
    view->LoadRankList(UIPvPRanking::RankingState::ChangeGrade, dimension, SelectedGrade(), 1);
  }
}

void UIPvPRankingPopup::OnGradeChange(int index) {
  const GamePvpData::Ptr row = GamePvpData::Find(index + 1);
  // A grade without a data row hides the channel picker.
  UiParts::Show(_channelPicker.Get() ? _channelPicker->sceneObject() : nullptr, row && row->channelUse == 0);
  if (UIPvPRanking* view = _gradeView.Get()) {
    // A new grade starts at channel 1. Option 4, for example, loads grade 5, channel 1 of the
    // selected dimension.
    view->LoadRankList(UIPvPRanking::RankingState::ChangeGrade, SelectedDimension(), index + 1, 1);
  }
}

void UIPvPRankingPopup::OnChannelChange(int index) {
  UIPvPRanking* view = _gradeView.Get();
  // activeInHierarchy also covers the parents, so a change made while the popup itself is hidden
  // loads nothing.
  if (!view || !view->sceneObject()->activeInHierarchy()) return;
  view->LoadRankList(UIPvPRanking::RankingState::ChangeChannel, SelectedDimension(), SelectedGrade(), index + 1);
}

void UIPvPRankingPopup::ShowMeIconGrade() const {
  const int mine = MirelPvpDataContext::Instance().pvpData.rank;
  // Option i stands for grade i + 1, so a rank of 3 marks the third entry and a rank of 0 marks
  // none.
  DropdownMarkedItem::ShowMarks(_gradePicker.Get(), kMeIcon, [mine](std::size_t i) { return mine == static_cast<int>(i) + 1; });
}

void UIPvPRankingPopup::ShowMeIconDimension() const {
  const engine::Dropdown* picker = _dimensionPicker.Get();
  const GameDimensionData::ConstPtr row = GameDimensionData::Find(ActorsFace::Get().Dimension());
  const std::string name = row ? StringsFace::Text(row->desc) : std::string();
  // Entries are matched by their localised text, not by key, so options sharing the same text
  // would all be marked. An empty name marks nothing. The name is captured by reference, so the
  // predicate may only be used during this call.
  DropdownMarkedItem::ShowMarks(picker, kMeIcon, [picker, &name](std::size_t i) {
    return !name.empty() && picker && i < picker->options().size() && picker->options()[i].text == name;
  });
}

// Option i stands for channel i + 1, the offset that OnChannelChange adds back. A count of 3 gives
// channels 1 to 3; a count of 0 or less leaves the picker empty.
void UIPvPRankingPopup::RebuildChannels(int count) {
  engine::Dropdown* c = _channelPicker.Get();
  if (!c) return;
  c->ClearOptions();
  std::vector<std::string> texts;
  for (int i = 1; i <= count; ++i) texts.push_back(UIPvPPanel::ChannelText(i));
  c->AddOptions(texts);
}
