/*
 * Shows a server answer about a land: level, costs, skin and help count on the left, crops or
 * machines in one shared list on the right. Build lays out the parts, Awake writes fixed captions
 * and binds the controls, and Set copies an answer's lists into the view and redraws from them.
 * OnSelectTab sizes the recycling list for one of those copies, and UpdateRow fills its rows.
 * Server callbacks hold a Ref to the view and look it up on arrival, as the window may be gone by
 * then.
 */
#include "features/privateland/ui/UIViewInformation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/rows/GameHousingLevelData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/PrivateLandInformation.h"
#include "features/privateland/data/PrivateLandManaging.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/data/ReturnPrivateLandManagement.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/ui/ContextPopupPrivateLandHelped.h"
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIPrivateLandSkinManagement.h"
#include "features/privateland/ui/UIViewCropItem.h"
#include "features/privateland/ui/UIViewInformationListItem.h"
#include "features/privateland/ui/UIViewLevelAbilityItem.h"
#include "features/privateland/ui/UIViewPlacementCostItem.h"
#include "features/privateland/ui/UIViewPrivateLandNeighbor.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIIcon.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand {

namespace {

using Element = Core::UI::View::Element::ElementToggle;

constexpr int kMachineClosed = 1;
// The land's open option as the server sends and receives it; the switch is on for 2 and off for
// any other value.
constexpr int kOpenPublic = 2;
constexpr int kOpenPrivate = 1;
constexpr std::int64_t kGatherPushExtraSeconds = 60;

// Copies a repeated field into a vector the view can keep, because the answer is only lent to Set
// by reference while rows and popups read the lists later.
template <class T>
std::vector<T> ListOf(const google::protobuf::RepeatedPtrField<T>& field) {
  return std::vector<T>(field.begin(), field.end());
}

// The range is set before the value, so a new value is never applied against the previous range.
void SetSlider(engine::Slider* slider, double value, double max) {
  if (!slider) return;
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(max));
  slider->SetValueWithoutNotify(static_cast<float>(value));
}

}  // namespace

UIViewInformation* UIViewInformation::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIViewInformation", {1200, 600}, {0, -20});
  auto* view = root->AddComponent<UIViewInformation>();
  engine::Transform* left =
      UiParts::Panel(root->transform(), "_left", {560, 580}, {-310, 0}, UITheme::kLandFill)->sceneObject()->transform();
  view->_levelLabel = UiParts::RichLabel(left, "_levelLabel", {120, 36}, {-210, 260}, UITheme::kFontBody);
  view->_expSlider = PrivateLandPieces::Bar(left, "_expSlider", {260, 16}, {0, 260});
  view->_expLabel = UiParts::RichLabel(left, "_expLabel", {120, 30}, {200, 260}, UITheme::kFontFine);
  view->_helpTitle = UiParts::RichLabel(left, "_helpTitle", {160, 30}, {-190, 220}, UITheme::kFontFine);
  view->_helpSlider = PrivateLandPieces::Bar(left, "_helpSlider", {260, 16}, {0, 220});
  view->_helpLabel = UiParts::RichLabel(left, "_helpLabel", {120, 30}, {200, 220}, UITheme::kFontFine);
  view->_skinIcon = UiParts::Panel(left, "_skinIcon", {64, 64}, {-230, 150}, UITheme::kLandFill);
  view->_skinName = UiParts::RichLabel(left, "_skinName", {240, 30}, {-60, 170}, UITheme::kFontFine);
  view->_heightLabel = UiParts::RichLabel(left, "_heightLabel", {240, 26}, {-60, 140}, UITheme::kFontFine);
  view->_spaceLabel = UiParts::RichLabel(left, "_spaceLabel", {240, 26}, {-60, 112}, UITheme::kFontFine);
  // CaptionButton hands the label back through this one pointer. Each later call overwrites it, so
  // it has to be stored in its field right after the call.
  engine::RichTextLabel* caption = nullptr;
  view->_buttonManagement = UiParts::CaptionButton(left, "_buttonManagement", {140, 50}, {190, 150}, UITheme::kLandPress, "_buttonManagementLabel", UITheme::kFontBody, &caption);
  view->_managementLabel = caption;
  view->_costGroup = UiParts::Rect(left, "_costGroup", {520, 120}, {0, 30});
  view->_levelGroup = UiParts::Rect(left, "_levelGroup", {520, 200}, {0, -130});
  view->_buttonMyLand = UiParts::CaptionButton(left, "_buttonMyLand", {170, 50}, {-180, -260}, UITheme::kLandPress, "_buttonMyLandLabel", UITheme::kFontBody, &caption);
  view->_myLandLabel = caption;
  view->_myLandRedDot =
      UiParts::Panel(view->_buttonMyLand->sceneObject()->transform(), "_redDot", {14, 14}, {80, 20}, UITheme::kLandFill)
          ->sceneObject();
  view->_buttonHelped = UiParts::CaptionButton(left, "_buttonHelped", {170, 50}, {0, -260}, UITheme::kLandPress, "_buttonHelpedLabel", UITheme::kFontBody, &caption);
  view->_helpedLabel = caption;
  view->_buttonNeighbor = UiParts::CaptionButton(left, "_buttonNeighbor", {170, 50}, {180, -260}, UITheme::kLandPress, "_buttonNeighborLabel", UITheme::kFontBody, &caption);
  view->_neighborLabel = caption;
  engine::Transform* right =
      UiParts::Panel(root->transform(), "_right", {600, 580}, {290, 0}, UITheme::kLandFill)->sceneObject()->transform();
  view->_togglePublic = PrivateLandPieces::Switch(right, "_togglePublic", {60, 40}, {0, 260});
  view->_publicLabel = UiParts::RichLabel(right, "_publicLabel", {120, 30}, {100, 260}, UITheme::kFontFine);
  view->_privateLabel = UiParts::RichLabel(right, "_privateLabel", {120, 30}, {-100, 260}, UITheme::kFontFine);
  view->_tabCrops = PrivateLandPieces::Switch(right, "_tabCrops", {200, 44}, {-110, 200});
  view->_cropTitle =
      UiParts::RichLabel(view->_tabCrops->sceneObject()->transform(), "_cropTitle", {200, 40}, {0, 0}, UITheme::kFontBody);
  view->_cropRedDot =
      UiParts::Panel(view->_tabCrops->sceneObject()->transform(), "_redDot", {14, 14}, {90, 16}, UITheme::kLandFill)
          ->sceneObject();
  view->_tabMachines = PrivateLandPieces::Switch(right, "_tabMachines", {200, 44}, {110, 200});
  view->_machineTitle =
      UiParts::RichLabel(view->_tabMachines->sceneObject()->transform(), "_machineTitle", {200, 40}, {0, 0}, UITheme::kFontBody);
  view->_machineRedDot =
      UiParts::Panel(view->_tabMachines->sceneObject()->transform(), "_redDot", {14, 14}, {90, 16}, UITheme::kLandFill)
          ->sceneObject();
  engine::SceneObject* scroll = UiParts::Rect(right, "_scrollRect", {560, 420}, {0, -40});
  view->_scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
  // This row is only a template: it is switched off so that it does not show as an entry, and
  // OnSelectTab passes it to the recycling list.
  engine::SceneObject* row = UIViewInformationListItem::Build(view->_scrollRect->content());
  row->SetActive(false);
  view->_rowTemplate = row;
  view->_emptyMarker = UiParts::Rect(right, "_emptyMarker", {560, 60}, {0, -40});
  view->_emptyLabel = UiParts::RichLabel(view->_emptyMarker->transform(), "_emptyLabel", {560, 40}, {0, 0}, UITheme::kFontBody);
  return view;
}

void UIViewInformation::Awake() {
  UiParts::Write(_helpTitle.Get(), "housing_info_help_count");
  UiParts::Write(_managementLabel.Get(), "popUp_btn_change");
  UiParts::Write(_myLandLabel.Get(), "housing_config_51");
  UiParts::Write(_helpedLabel.Get(), "housing_config_4");
  UiParts::Write(_neighborLabel.Get(), "housing_info_neighbor");
  UiParts::Write(_publicLabel.Get(), "housing_config_11");
  UiParts::Write(_privateLabel.Get(), "housing_config_12");
  UiParts::Write(_cropTitle.Get(), "housing_info_gather");
  UiParts::Write(_machineTitle.Get(), "housing_info_minigame");
  SetSlider(_expSlider.Get(), 0, 0);
  SetSlider(_helpSlider.Get(), 0, 0);
  auto* capsules = Data::PrivateLand::Main::Capsules();
  // Without land data the button stays usable, and OnClickMyLand checks the owner again at the
  // time of the click.
  if (_buttonMyLand) _buttonMyLand->SetInteractable(!(capsules && capsules->IsMine));
  // The crops tab is marked before BindControls adds the listeners, so this plays no sound and
  // builds no list; the first list comes from Set.
  if (_tabCrops) _tabCrops->SetToggle(true, false);
  BindControls();
}

// The listeners capture a Ref and resolve it when called, so none of them reaches a view that is
// gone. They are added, not replaced, so a second call would run the actions twice per click.
void UIViewInformation::BindControls() {
  engine::Ref<UIViewInformation> self(this);
  const auto bind = [self](engine::Ref<engine::Button>& button, void (UIViewInformation::*action)()) {
    EngineEventExtensions::AddListener(button.Get(), [self, action] {
      if (UIViewInformation* view = self.Get()) (view->*action)();
    }, UISoundType::ButtonClick);
  };
  bind(_buttonManagement, &UIViewInformation::OnClickManagement);
  bind(_buttonMyLand, &UIViewInformation::OnClickMyLand);
  bind(_buttonHelped, &UIViewInformation::OnClickHelped);
  bind(_buttonNeighbor, &UIViewInformation::OnClickNeighbor);
  if (_togglePublic) {
    _togglePublic->OnToggleChange.Add([self](bool is_toggle) {
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      if (UIViewInformation* view = self.Get()) view->OnChangePublic(is_toggle);
    });
  }
  const auto tab = [self](engine::Ref<Element>& toggle, int index) {
    if (!toggle) return;
    toggle->OnToggleChange.Add([self, index](bool on) {
      UIViewInformation* view = self.Get();
      // A tab change can report one switch going off and another going on; only the latter selects
      // a list.
      if (!on || !view) return;
      EngineEventExtensions::Play(UISoundType::SelectTab);
      view->OnSelectTab(index);
    });
  };
  tab(_tabCrops, kTabCrops);
  tab(_tabMachines, kTabMachines);
}

void UIViewInformation::OnDestroy() {
  // The flag goes up first, so that an answer arriving while a Ref still yields this view is
  // dropped by Set and by the handler in OnChangePublic.
  _destroyed = true;
  _list.reset();
  // The gather alert reserved by the crop list goes to the device when the
  // window goes away.
  PlatformFace& platform = PlatformFace::Get();
  platform.CancelPushNotification(kGatherPushId);
  platform.MenualExcutePushNotificationsByPushId(kGatherPushId);
}

// Keeps the crops soonest ripe first, starts a countdown for those still growing and reserves one
// alert. The timer key is made from the crop and its place in the sorted order, so the sort must
// come before the loop.
void UIViewInformation::SetCrops(const KVNF::sc_housing_info_res& info) {
  _crops = ListOf(info.crops_tab());
  std::sort(_crops.begin(), _crops.end(),
            [](const auto& a, const auto& b) { return a.remain_time() < b.remain_time(); });
  bool ready = false;
  for (std::size_t place = 0; place < _crops.size(); ++place) {
    const KVNF::Housing_info_seeds& crop = _crops[place];
    if (crop.remain_time() <= 0) {
      ready = true;
      // A timer an earlier answer started under this key (the crop grew
      // faster with help) would show the ripe crop as still growing.
      MirelTimerEvent::Stop(UIViewCropItem::TimerKey(crop, static_cast<int>(place)), false);
      continue;
    }
    // The remaining time is in thousandths of a second and the timer takes seconds: 90500 becomes
    // 90.5.
    MirelTimerEvent::Register(UIViewCropItem::TimerKey(crop, static_cast<int>(place)),
                              static_cast<float>(crop.remain_time() * 0.001), 0);
  }
  // After the sort the last crop is the slowest, so one alert covers them all. With 30000 and
  // 90500 left, back() gives 90500, floored to 90, and the alert is reserved for 90 + 60 = 150
  // seconds. An empty list must skip this, as back() is undefined there.
  if (!_crops.empty()) {
    const auto seconds = static_cast<std::int64_t>(std::floor(_crops.back().remain_time() * 0.001));
    PlatformFace::Get().ReservePushNotification(kGatherPushId, seconds + kGatherPushExtraSeconds,
                                                StringsFace::Text("housing_gather_push_alert"), 0);
  }
  UiParts::Show(_cropRedDot.Get(), ready);
}

// Takes over a server answer, the first or a refresh. SetCrops runs first because the dot on the
// my-land button reads the crop dot it has just set, and the tab is selected last because its list
// reads the vectors filled above.
void UIViewInformation::Set(const KVNF::sc_housing_info_res& info) {
  if (_destroyed) return;
  SetCrops(info);
  _machines = ListOf(info.games_tab());
  const bool closed = std::any_of(_machines.begin(), _machines.end(),
                                  [](const auto& m) { return m.status() == kMachineClosed; });
  UiParts::Show(_machineRedDot.Get(), closed);
  UiParts::Show(_myLandRedDot.Get(), closed || UiParts::IsActive(_cropRedDot.Get()));
  // An answer without the info tab ends here: crops, machines and dots are new, while level,
  // costs, skin, helpers, neighbours and the public switch keep their earlier values.
  if (!info.has_info_tab()) return;
  _helpedUsers = ListOf(info.info_tab().helped_user());
  _neighbors = ListOf(info.info_tab().favorite_user());
  const KVNF::PrivateStage_Default_Info& d = info.default_info();
  SetLevel(d);
  const double medals = static_cast<double>(info.info_tab().sng_help_medal_cnt());
  const double maxMedals = static_cast<double>(info.info_tab().max_sng_help_medal_cnt());
  SetSlider(_helpSlider.Get(), medals, maxMedals);
  UiParts::WriteFormat(_helpLabel.Get(), "comn_max_rate", {medals, maxMedals});
  // Cost rows are reused: all are hidden first, then TakeCostRow shows as many as needed. When
  // five costs are followed by three, the last two rows stay hidden.
  for (engine::Ref<UIViewPlacementCostItem>& row : _costRows) {
    if (row) row->sceneObject()->SetActive(false);
  }
  for (int i = 0; i < d.cost_infos_size(); ++i) {
    if (UIViewPlacementCostItem* row = TakeCostRow(static_cast<std::size_t>(i))) row->Set(d.cost_infos(i));
  }
  SetSkin(info);
  if (_togglePublic) _togglePublic->SetToggle(d.housing_open() == kOpenPublic, false);
  // Selecting the current tab again rebuilds its list from the new data, so a refresh leaves the
  // player on the same tab.
  OnSelectTab(_selectListTab);
}

// Compares the level's limits with the next level's. At level 4 of 10, the entry for level 4 gives
// the current values and the one for level 5 the next values and the experience needed. At the
// highest level the experience reads 0 of 0.
void UIViewInformation::SetLevel(const KVNF::PrivateStage_Default_Info& d) {
  const auto L = GameHousingLevelData::GetByLevel(d.level());
  const auto N = GameHousingLevelData::GetByLevel(d.level() + 1);
  const bool belowMax = d.level() < GameHousingLevelData::MaxLevel();
  UiParts::SetText(_levelLabel.Get(), "Lv" + std::to_string(d.level()));
  const double max = belowMax && N ? N->need_SNG_Exp : 0;
  const double exp = belowMax ? static_cast<double>(d.exp()) : 0;
  SetSlider(_expSlider.Get(), exp, max);
  UiParts::WriteFormat(_expLabel.Get(), "comn_max_rate", {exp, max});
  for (engine::Ref<UIViewLevelAbilityItem>& row : _levelRows) {
    if (row) row->sceneObject()->SetActive(false);
  }
  using Field = std::int32_t GameHousingLevelData::*;
  // Pairs a caption key with a column, as a pointer to member, so one loop can read it from both
  // levels. The level itself takes row 0, so these five take rows 1 to 5 in this order.
  const std::pair<const char*, Field> fields[] = {
      {"housing_config_35", &GameHousingLevelData::bp},
      {"housing_info_daily_help", &GameHousingLevelData::SNGNum},
      {"housing_info_seed_limit", &GameHousingLevelData::m_seed},
      {"housing_info_factory_limit", &GameHousingLevelData::f_seed},
      {"housing_info_functional_limit", &GameHousingLevelData::fp}};
  if (UIViewLevelAbilityItem* row = TakeLevelRow(0)) row->Set("housing_level", d.level(), belowMax ? d.level() + 1 : 0);
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    // The static data holds a row for every level the server sends.
    const int current = L ? (*L).*fields[i].second : 0;
    const int next = N ? (*N).*fields[i].second : 0;
    if (UIViewLevelAbilityItem* row = TakeLevelRow(i + 1)) row->Set(fields[i].first, current, next);
  }
}

// Without a known skin item the name is empty, the icon has no sprite and the space line falls
// back to a fixed text. The height comes from the land's default info, not from the skin.
void UIViewInformation::SetSkin(const KVNF::sc_housing_info_res& info) {
  const auto item = GameItemData::Find(info.equipped_skin_item_key());
  UiParts::SetText(_skinName.Get(), item ? item->GetItemName() : std::string());
  if (_skinIcon) _skinIcon->SetSprite(item ? UIIcon::GetItem(item->GetItemIconName()) : nullptr);
  UiParts::SetText(_heightLabel.Get(),
                   StringsFace::Text("housing_config_7") + " " + std::to_string(info.default_info().land_high()));
  const auto settings = item ? Data::PrivateLand::Main::GetObjectToolData(item->model_mon.str()) : nullptr;
  if (settings && !settings->TilePanels.empty()) {
    const auto& size = settings->TilePanels.front().Size;
    UiParts::SetText(_spaceLabel.Get(), StringsFace::Text("housing_config_8") + " " + std::to_string(size.x) + " X " +
                                            std::to_string(size.y));
  } else {
    UiParts::Write(_spaceLabel.Get(), "housing_config_16");
  }
}

// Gives the cost row at an index, building rows up to it as needed, then places and shows it. The
// result is null when the group is missing or the row was destroyed, and Set skips that entry.
UIViewPlacementCostItem* UIViewInformation::TakeCostRow(std::size_t index) {
  while (_costRows.size() <= index && _costGroup) _costRows.emplace_back(UIViewPlacementCostItem::Build(_costGroup->transform()));
  if (_costRows.size() <= index || !_costRows[index]) return nullptr;
  UIViewPlacementCostItem* row = _costRows[index].Get();
  // Rows step down by 38 from 40: indexes 0, 1 and 2 land at 40, 2 and -36.
  engine::RectTransform::Of(row->sceneObject())->SetAnchoredPosition({0, 40.0f - 38.0f * static_cast<float>(index)});
  row->sceneObject()->SetActive(true);
  return row;
}

// Works like TakeCostRow for the level rows. It only switches rows on, so SetLevel has to hide the
// old ones beforehand.
UIViewLevelAbilityItem* UIViewInformation::TakeLevelRow(std::size_t index) {
  while (_levelRows.size() <= index && _levelGroup) _levelRows.emplace_back(UIViewLevelAbilityItem::Build(_levelGroup->transform()));
  if (_levelRows.size() <= index || !_levelRows[index]) return nullptr;
  UIViewLevelAbilityItem* row = _levelRows[index].Get();
  // Steps of 34 spread the six rows SetLevel asks for from 85 down to 85 - 34 * 5 = -85.
  engine::RectTransform::Of(row->sceneObject())->SetAnchoredPosition({0, 85.0f - 34.0f * static_cast<float>(index)});
  row->sceneObject()->SetActive(true);
  return row;
}

void UIViewInformation::OnSelectTab(int index) {
  // Stored before the list is made, because UpdateRow reads it to choose between machines and
  // crops.
  _selectListTab = index;
  if (index == kTabMachines) {
    _listCount = static_cast<int>(_machines.size());
    UiParts::Write(_emptyLabel.Get(), "housing_info_minigame_null_desc");
  } else if (index == kTabCrops) {
    _listCount = static_cast<int>(_crops.size());
    UiParts::Write(_emptyLabel.Get(), "housing_info_seed_null_desc");
  } else {
    _listCount = 0;
  }
  // The list is made on the first selection and then serves both tabs, as their rows share one
  // template.
  if (!_list && _scrollRect && _rowTemplate) {
    engine::Ref<UIViewInformation> self(this);
    _list = RecyclingRows::Vertical<UIViewInformationListItem>(_scrollRect.Get(), _rowTemplate->GetComponent<UIViewInformationListItem>(),
                                        [self](int i, UIViewInformationListItem* row) {
                                          if (UIViewInformation* view = self.Get()) view->UpdateRow(i, row);
                                        });
  }
  if (_list) _list->MakeList(_listCount, 0);
  UiParts::Show(_emptyMarker.Get(), _listCount == 0);
}

UIViewInformationListItem* UIViewInformation::ListRow(int index) { return _list ? _list->Get(index) : nullptr; }

// The recycling list calls this to fill a row. The index is checked against the current tab's
// vector, so a request past its end leaves the row as it is.
void UIViewInformation::UpdateRow(int index, UIViewInformationListItem* row) {
  if (!row || index < 0) return;
  if (_selectListTab == kTabMachines && index < static_cast<int>(_machines.size())) {
    row->Set(&_machines[static_cast<std::size_t>(index)]);
  } else if (_selectListTab == kTabCrops && index < static_cast<int>(_crops.size())) {
    // The index goes along because it is the place SetCrops used for this crop's timer key.
    row->Set(&_crops[static_cast<std::size_t>(index)], index);
  }
}

// On the player's own land this only asks for the window to close. Elsewhere it sends a friend
// action carrying the player's own id, so without a controlled actor it does nothing; a missing
// display name is sent as an empty string.
void UIViewInformation::OnClickMyLand() {
  auto* capsules = Data::PrivateLand::Main::Capsules();
  if (capsules && capsules->IsMine) {
    CloseRequested.Invoke();
    return;
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  MirelNetworkFieldServer::SendFriendActionReq(kFriendActionMyLand, actors.Guid(actors.ControlActorId()),
                                               actors.ControlActorDisplayName().value_or(""), false);
}

// Sends 2 for on and 1 for off, then sets the switch from the option in the answer. The server has
// the last word: if it answers 1 to a request for 2, the switch goes back to off.
void UIViewInformation::OnChangePublic(bool is_toggle) {
  KVNF::cs_housing_info_change_req req;
  req.set_action(static_cast<std::int32_t>(Data::PrivateLand::PrivateLandManaging::Public));
  req.set_housing_open_option(is_toggle ? kOpenPublic : kOpenPrivate);
  engine::Ref<UIViewInformation> self(this);
  Network::PrivateLand::ReturnPrivateLandManagement::Send(&req, [self](const KVNF::sc_housing_info_change_res& res) {
    UIViewInformation* view = self.Get();
    if (view && !view->_destroyed && view->_togglePublic)
      view->_togglePublic->SetToggle(res.housing_open_option() == kOpenPublic, false);
  });
}

void UIViewInformation::OnClickHelped() {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetTitleTextByKey("housing_config_4");
  node->AddContens<UI::Common::PopupWindow::ContextPopupPrivateLandHelped>()->Set(_helpedUsers);
  node->Execute();
}

// Gives the neighbour popup a refresh action that requests the whole land information. The answer
// goes through Set first, which renews _neighbors, and only then to the popup; once the view is
// gone, the popup is no longer updated.
std::shared_ptr<UI::Common::PopupWindow::ContextPopupPrivateLandNeighbor> UIViewInformation::MakeNeighborContext() {
  using UI::Common::PopupWindow::ContextPopupPrivateLandNeighbor;
  using UI::Common::PopupWindow::UIViewPrivateLandNeighbor;
  auto context = std::make_shared<ContextPopupPrivateLandNeighbor>();
  context->Set(_neighbors);
  engine::Ref<UIViewInformation> self(this);
  // The refresh action is stored in the context itself, so capturing a shared pointer there would
  // keep the context alive for good. The weak one lets it go with the popup.
  std::weak_ptr<ContextPopupPrivateLandNeighbor> weak = context;
  context->SetOnRefresh([self, weak] {
    Network::PrivateLand::ReturnPrivateLandInformation::Send(
        Data::PrivateLand::PrivateLandInformation::Information, [self, weak](const KVNF::sc_housing_info_res& res) {
          UIViewInformation* view = self.Get();
          if (!view) return;
          view->Set(res);
          auto live = weak.lock();
          if (!live) return;
          live->Set(view->_neighbors);
          // The open list follows the server's, also after a refused removal.
          if (UIViewPrivateLandNeighbor* section = UIViewPrivateLandNeighbor::Get()) section->OnSetContext(live);
        });
  });
  return context;
}

void UIViewInformation::OnClickNeighbor() {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetTitleTextByKey("housing_config_50");
  node->Parameter().Contents.push_back(MakeNeighborContext());
  node->Execute();
}

void UIViewInformation::OnClickManagement() {
  engine::Ref<UIViewInformation> self(this);
  // What gets hidden is the parent, the window around this view; without a parent nothing is
  // hidden.
  engine::SceneObject* window = sceneObject()->transform()->parent() ? sceneObject()->transform()->parent()->sceneObject()
                                                                      : nullptr;
  // Held as a Ref because the window may be destroyed while the child contents are open; the
  // callback then finds null and does nothing.
  engine::Ref<engine::SceneObject> shown(window);
  UIContentsTopbar::PushChildConents<UIPrivateLandSkinManagement>([shown] {
    if (engine::SceneObject* object = shown.Get()) object->SetActive(true);
  });
  if (window) window->SetActive(false);
}

}  // namespace UI::PrivateLand
