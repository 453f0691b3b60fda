/*
 * Runs the PvP window, with the player's standing on the left and a ranking list on the right. Set
 * takes a PvP type and requests its stage information, whose answer fills the grade, the two
 * timers and, after a further request, the grade picker. Tab, grade and channel choices meet in
 * SetRankList, which holds the current selection and sends a request when it changes. The list
 * replies return through the network method table, are checked against what the window asked for
 * and go to the list view. Update counts both timers down and requests the stage information again
 * when one has run out.
 */
#include "features/pvp/ui/UIPvPPanel.h"

#include <algorithm>
#include <string>

#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GameStadiumData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/ReturnPVPAction.h"
#include "features/pvp/model/ReturnPVPInformation.h"
#include "features/pvp/ui/ContextPopupPvpRewardInformation.h"
#include "features/pvp/ui/PvpGradeOptions.h"
#include "features/pvp/ui/UIPvPInfoPopup.h"
#include "features/pvp/ui/UIPvPRanking.h"
#include "features/pvp/ui/UIPvPRankingPopup.h"
#include "features/pvp/ui/UIViewPvpRankList.h"
#include "features/pvp/ui/UIViewPvpRankTabItem.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/NetworkRankReturnRankList.h"
#include "net/session/NetworkRankReturnRankPvpOwnerGroup.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkCommonReturnMoveToActor.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/ExtensionDropdown.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/controls/UIGradeIcon.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewContext.h"
#include "ui/widgets/modelview/UIModelView.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

using namespace UI::PVP;
using UI::PVP::ControlType;
using UI::PVP::MatchType;

namespace {

constexpr int kFastMoveItem = 7000;
constexpr engine::Color kRedDot{0.9f, 0.1f, 0.1f, 1.0f};

void PlayTab() { EngineEventExtensions::Play(UISoundType::SelectTab); }

}  // namespace

// ---- the template ----

void UIPvPPanel::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // InitControl, run from Awake, reads the buttons, pickers and tab group assigned below, so the
  // root stays inactive until they are in place and then gets its earlier state back.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIPvPPanel>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "_background", {1280, 720}, {0, 0}, UITheme::VioletPanel(0.96f));
  engine::Transform* player =
      UiParts::Panel(t, "_player", {520, 560}, {-350, 20}, UITheme::VioletPanel(0.8f))->sceneObject()->transform();
  panel->_nameLabel = UiParts::RichLabel(player, "_nameLabel", {480, 44}, {0, 240}, 30);
  panel->_levelLabel = UiParts::RichLabel(player, "_levelLabel", {230, 36}, {-125, 200}, 24);
  panel->_dimensionLabel = UiParts::RichLabel(player, "_dimensionLabel", {160, 36}, {80, 200}, 20);
  panel->_languageIcon = UICountryLangueageIcon::On(*UiParts::Rect(player, "_languageIcon", {80, 36}, {205, 200}));
  panel->_modelView = UIModelView::Build(*UiParts::Rect(t, "_modelArea", {300, 420}, {-350, 60}));
  panel->_gradeIcon = UIGradeIcon::On(*UiParts::Rect(player, "_gradeIcon", {56, 56}, {-200, 120}));
  // The grade's name starts right of its icon.
  panel->_gradeLabel = UiParts::RichLabel(player, "_gradeLabel", {392, 50}, {44, 120}, 34);
  panel->_ratingLabel = UiParts::RichLabel(player, "_ratingLabel", {480, 36}, {0, 76}, 24);
  panel->_seasonCaption = UiParts::RichLabel(player, "_seasonCaption", {480, 32}, {0, 10}, 22);
  panel->_seasonValue = UiParts::RichLabel(player, "_seasonValue", {480, 32}, {0, -24}, 22);
  engine::SceneObject* block = UiParts::Rect(player, "_rankMatchBlock", {480, 80}, {0, -90});
  // Kept as a block so that OnPVPInformation can hide the caption and value together.
  panel->_rankMatchBlock = block;
  panel->_rankMatchCaption = UiParts::RichLabel(block->transform(), "_rankMatchCaption", {480, 32}, {0, 18}, 22);
  panel->_rankMatchValue = UiParts::RichLabel(block->transform(), "_rankMatchValue", {480, 32}, {0, -16}, 22);
  panel->_myInfoButton = UiParts::CaptionButton(player, "_myInfoButton", {150, 50}, {-165, -190}, UITheme::kWineButton,
                                                "_myInfoButtonLabel", UITheme::kFontBody);
  panel->_rewardButton = UiParts::CaptionButton(player, "_rewardButton", {150, 50}, {0, -190}, UITheme::kWineButton,
                                                "_rewardButtonLabel", UITheme::kFontBody);
  panel->_seasonInfoButton =
      UiParts::CaptionButton(player, "_seasonInfoButton", {150, 50}, {165, -190}, UITheme::kWineButton,
                             "_seasonInfoButtonLabel", UITheme::kFontBody);
  panel->_shopButton = UiParts::CaptionButton(player, "_shopButton", {230, 50}, {-122, -250}, UITheme::kWineButton,
                                              "_shopButtonLabel", UITheme::kFontBody);
  panel->_stadiumButton = UiParts::CaptionButton(player, "_stadiumButton", {230, 50}, {122, -250}, UITheme::kWineButton,
                                                 "_stadiumButtonLabel", UITheme::kFontBody);
  panel->_friendlyButton = UiParts::CaptionButton(player, "_friendlyButton", {230, 50}, {0, -310}, UITheme::kWineButton,
                                                  "_friendlyButtonLabel", UITheme::kFontBody);
  panel->_redDot = UiParts::Panel(player, "_redDot", {20, 20}, {240, 270}, kRedDot)->sceneObject();
  engine::Transform* ranking = UiParts::Rect(t, "_ranking", {660, 600}, {290, 0})->transform();
  engine::SceneObject* tabs = UiParts::Rect(ranking, "_tabGroup", {630, 50}, {0, 270});
  panel->_tabGroup = tabs->AddComponent<engine::ToggleGroup>();
  panel->_gradePicker = UiParts::Dropdown(ranking, "_gradePicker", {200, 44}, {-210, 210}, UITheme::VioletPanel(1.0f),
                                          "_gradePickerLabel", {200, 44}, UITheme::kFontSmall);
  panel->_allRankingButton =
      UiParts::CaptionButton(ranking, "_allRankingButton", {200, 44}, {210, 210}, UITheme::kWineButton,
                             "_allRankingButtonLabel", UITheme::kFontBody);
  panel->_channelPicker = UiParts::Dropdown(ranking, "_channelPicker", {200, 44}, {0, 210}, UITheme::VioletPanel(1.0f),
                                            "_channelPickerLabel", {200, 44}, UITheme::kFontSmall);
  panel->_rankList = UIViewPvpRankList::Build(ranking, "_rankList", 0, -40);
  panel->_pvpRanking = UIPvPRanking::Build(ranking, "_pvpRanking", 0);
  // Starts hidden; the ranking replies fill _rankList instead.
  panel->_pvpRanking->sceneObject()->SetActive(false);
  root.SetActive(wasActive);
}

// These handlers receive replies from InitControl's AssignMethod until OnDestroy's RemoveMethod.
// The table is static, so it is built on first use and shared by later calls.
const MirelNetworkMethodTable<UIPvPPanel>& UIPvPPanel::NetworkMethods() {
  static const MirelNetworkMethodTable<UIPvPPanel> table = {
      MIREL_NETWORK_METHOD(UIPvPPanel, On_sc_rank_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(UIPvPPanel, On_sc_pvp_extra_rank_list_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

UIPvPPanel* UIPvPPanel::Open(const std::string& pvpType) {
  UIContentsTopbar::PushContents<UIPvPPanel>();
  // Read after the push, which is what brings the window up. It can still be null, and then no
  // type is set and the caller gets null.
  UIPvPPanel* panel = GetDefault();
  if (panel) panel->Set(GamePvpTypeData::Get(NullableString(pvpType)));
  return panel;
}

// Goes back to the arena type, whichever type Open was given, and sends the requests of Set again.
void UIPvPPanel::OnRefresh() { Set(GamePvpTypeData::Get(NullableString(kArenaType))); }

void UIPvPPanel::Awake() { InitControl(); }

// Undoes the AssignMethod of InitControl, so that replies are no longer delivered to a destroyed
// window.
void UIPvPPanel::OnDestroy() { MirelNetwork::RemoveMethod(this); }

void UIPvPPanel::InitControl() {
  // Both Awake and OnShow call this, in whichever order they come. A second run would add the
  // listeners again, so that one click acted twice, and would take a second set of tabs.
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  const std::pair<engine::Ref<engine::Button>*, const char*> captions[] = {
      {&_myInfoButton, "pvpUI_myInfo"}, {&_rewardButton, "pvpUI_reward"}, {&_seasonInfoButton, "pvpUI_seasonInfo"},
      {&_allRankingButton, "pvpUI_allRanking"},
      {&_shopButton, "pvpUI_moveShop"}, {&_stadiumButton, "pvpUI_movePVPstadium"},
      {&_friendlyButton, "pvpHUD_friendly"}};
  for (const auto& [button, key] : captions) {
    if (engine::Button* b = button->Get()) {
      // Relies on the caption label being the first child of its button; a button built with
      // another child in front would lose its caption.
      UiParts::Write(b->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<engine::RichTextLabel>(),
                     key);
    }
  }
  // Decided once: a window opened on a PvP map keeps its friendly button
  // untouchable.
  if (engine::Button* friendly = _friendlyButton.Get()) friendly->SetInteractable(!MirelPvpManager::IsPvpMap());
  Core::UI::ExtensionDropdown::SetDropDownSound(_gradePicker.Get());
  Core::UI::ExtensionDropdown::SetDropDownSound(_channelPicker.Get());
  // The handlers can be called after the window is gone, so those that need it hold this Ref and
  // test it instead of capturing this.
  engine::Ref<UIPvPPanel> self(this);
  EngineEventExtensions::AddListener(_myInfoButton.Get(), [] { UIPvPInfoPopup::Show(0); }, UISoundType::ButtonClick);
  // Opens the separate reward popup of OnClickReward, whereas the two buttons beside it open pages
  // 0 and 2 of UIPvPInfoPopup.
  EngineEventExtensions::AddListener(_rewardButton.Get(), [self] {
    if (UIPvPPanel* panel = self.Get()) panel->OnClickReward();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_seasonInfoButton.Get(), [] { UIPvPInfoPopup::Show(2); }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_allRankingButton.Get(), [] { UIPvPRankingPopup::Show(); }, UISoundType::SelectTab);
  EngineEventExtensions::AddListener(_shopButton.Get(), [self] {
    if (UIPvPPanel* panel = self.Get()) panel->OnClickShop();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_stadiumButton.Get(), [self] {
    if (UIPvPPanel* panel = self.Get()) panel->OnClickStadium();
  }, UISoundType::Enter);
  InitRankTabs();
  if (UIPvPRanking* view = _pvpRanking.Get()) {
    view->SetDropdownType(UIPvPRanking::DropdownType::Grade);
    view->SetRankingPlaceID(UIPvPRanking::RankingPlace::MainRanking);
  }
  if (engine::Dropdown* grade = _gradePicker.Get()) {
    grade->onValueChanged.Add([self](int index) {
      PlayTab();
      // Options count from 0 and grades from 1, so the first option is grade 1. FillGradePicker
      // does the reverse when it selects an option.
      if (UIPvPPanel* panel = self.Get()) panel->SetSelectRankRating(index + 1);
    });
  }
  if (engine::Dropdown* channel = _channelPicker.Get()) {
    channel->onValueChanged.Add([self](int index) {
      if (UIPvPPanel* panel = self.Get()) panel->SetRankList(panel->_selectRankTab, panel->_selectRankGrade, index + 1);
    });
  }
}

void UIPvPPanel::OnEnable() {
  engine::Ref<UIPvPPanel> self(this);
  // The subscription lasts only while the window is enabled, and the token is what OnDisable needs
  // to end it.
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIPvPPanel* panel = self.Get()) panel->RefreshReddot();
      },
      true);
}

void UIPvPPanel::OnDisable() {
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  // Zero marks that there is no subscription, so a second disable does not unsubscribe an old
  // token.
  _noticeToken = 0;
}

void UIPvPPanel::RefreshReddot() { UiParts::Show(_redDot.Get(), HudFace::Get().GetNoticeState(kNoticeKey)); }

bool UIPvPPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf(); }

// ---- the top bar ----

void UIPvPPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*paramArray*/) {
  InitControl();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("pvpUI_matching_rank"));
}

void UIPvPPanel::OnHide(ShowUIContentsParam* /*param*/) {
  // Both popups belong to this window, and the information popup's pages read the selected type
  // from it, so they are closed before the window lets go of its default instance.
  UIPvPInfoPopup::HideDefault();
  UIPvPRankingPopup::HideDefault();
  if (UIModelView* model = _modelView.Get()) model->Clear();
  if (sceneObject()) sceneObject()->SetActive(false);
  // Another instance may have become the default by now; releasing without this test would drop
  // that one.
  if (GetDefault() == this) ReleaseDefault();
}

// ---- selecting a type ----

void UIPvPPanel::Set(const GamePvpTypeData::ConstPtr& type) {
  _selectPvpType = type;
  // The cached row belongs to the previous type, so RatingData must look it up afresh.
  _ratingData = nullptr;
  // A null type is stored all the same: nothing is requested, and Update stops before its own
  // request.
  if (!type) return;
  RequestInformation();
  engine::Ref<UIPvPPanel> self(this);
  if (MirelPvpManager* manager = MirelPvpManager::Get()) {
    manager->SendPvpRank([self] {
      if (UIPvPPanel* panel = self.Get()) panel->OnAfterShow();
    });
    // The window itself does nothing with this answer. The information popup's records page sends
    // the same request with a handler of its own.
    manager->SendPvpRankOfBest(type->key, nullptr);
  }
  // Fills the player's side straight away from local actor data, without waiting for the answers.
  RefreshPlayer();
}

// Needs a selected type, since its key is read without a test; Set and Update both check it first.
// One call starts a chain: the stage answer fills the window, then a rank request goes out, and
// its answer fills the grade picker.
void UIPvPPanel::RequestInformation() {
  // Update calls this when a timer has run out, which stays true frame after frame. The flag holds
  // it back to one request until OnPVPInformation clears it.
  _isInformationSend = true;
  engine::Ref<UIPvPPanel> self(this);
  Network::PVP::ReturnPVPInformation::Send(_selectPvpType->key, [self](const KVNF::sc_pvp_stage_info_res& reply) {
    UIPvPPanel* panel = self.Get();
    if (!panel) return;
    panel->OnPVPInformation(reply);
    // The grades are picked once the rankings are known.
    const int grade = reply.rank();
    // FillGradePicker ends in SetRankList, which needs the manager's ranking entry for the type
    // and grade and sends nothing without one.
    if (MirelPvpManager* manager = MirelPvpManager::Get()) {
      manager->SendPvpRank([self, grade] {
        if (UIPvPPanel* shown = self.Get()) shown->FillGradePicker(grade);
      });
    }
  });
}

void UIPvPPanel::RefreshPlayer() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<int> level = actors.ControlActorLevel();
  // Without a level for the controlled actor the labels and the model are left as they are.
  if (!level) return;
  ShowPlayerModel();
  UiParts::SetText(_levelLabel.Get(), "Lv" + std::to_string(*level));
  if (engine::RichTextLabel* name = _nameLabel.Get()) {
    // A nickname is typed by a player, so markup in it must show as plain characters and not be
    // read as formatting.
    name->SetSupportRichText(false);
    name->SetText(MirelControlActor::GetNickName());
  }
  if (const GameDimensionData::ConstPtr dimension = GameDimensionData::Find(actors.Dimension())) {
    UiParts::Write(_dimensionLabel.Get(), dimension->desc.str());
  }
  if (UICountryLangueageIcon* icon = _languageIcon.Get()) {
    const std::optional<MirelCulture> culture = actors.ControlActorCulture();
    // With no culture known the icon gets false and two empty strings, so the optional is never
    // read while empty.
    icon->SetData(culture.has_value(), culture ? culture->continent : "", culture ? culture->language : "");
  }
}

void UIPvPPanel::ShowPlayerModel() {
  UIModelView* view = _modelView.Get();
  if (!view) return;
  UIActorModelViewContext context;
  // The view is given the context only when the actor could be set in it; otherwise it keeps what
  // it was showing.
  if (context.SetActor(ActorsFace::Get().ControlActorId())) view->Show(context);
}

// Runs on the answer to the rank request of Set. It writes level, name and model once more, which
// also covers a window opened before the actor's level was known.
void UIPvPPanel::OnAfterShow() {
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  if (!level) return;
  ShowPlayerModel();
  UiParts::SetText(_levelLabel.Get(), "Lv" + std::to_string(*level));
  if (engine::RichTextLabel* name = _nameLabel.Get()) name->SetText(MirelControlActor::GetNickName());
  // The stage information came first and its list request replaced this
  // one's answer: its grades are filled there.
}

void UIPvPPanel::OnPVPInformation(const KVNF::sc_pvp_stage_info_res& reply) {
  // Set may have cleared the type while the request was out, so it is tested again here.
  const std::string type = _selectPvpType ? _selectPvpType->pvpType.str() : std::string();
  const GamePvpData::Ptr rating = GamePvpData::Find(NullableString(type), reply.rank());
  if (UIGradeIcon* icon = _gradeIcon.Get()) icon->SetGrade(reply.rank());
  // A rank without a row for this type shows the unknown-ranking text, and the points are still
  // written below.
  UiParts::Write(_gradeLabel.Get(), rating ? std::string(rating->name) : std::string("pvpUI_unknownRanking"));
  UiParts::SetText(_ratingLabel.Get(), CompositeFormat::Format("{0} / {1}", {reply.point(), reply.point_max()}));
  // Only the first ticket is used.
  if (reply.ticket_counts_size() > 0) {
    const KVNF::PvpStageTicketCount& ticket = reply.ticket_counts(0);
    _remainRankTime = ticket.remained_sec();
    _isNextStart = ticket.next_is_open();
    // A ticket without open times still sets the timer values above, but its block is hidden.
    UiParts::Show(_rankMatchBlock.Get(), ticket.open_time_size() > 0);
  } else {
    UiParts::Show(_rankMatchBlock.Get(), false);
  }
  // This one stamp serves both timers, so their values must come from the same reply. With 90
  // seconds stamped at clock 50, clock 80.5 gives 30 whole seconds elapsed and 60 left.
  _remainLeagueTimestartup = MirelClock::RealtimeSinceStartup();
  _remainLeagueTime = reply.remain_sec();
  // Cleared after the new values are in, so Update judges the fresh timers before it may ask
  // again.
  _isInformationSend = false;
}

// ---- the grades ----

void UIPvPPanel::FillGradePicker(int replyGrade) {
  engine::Dropdown* picker = _gradePicker.Get();
  if (!picker || !_selectPvpType) return;
  picker->ClearOptions();
  // The type's highest rank is the starting choice for a player whose reply carries a grade below
  // 1.
  int highest = 0;
  for (const GamePvpData::ConstPtr& row : GamePvpData::GetRatingsByType(_selectPvpType->pvpType))
    highest = std::max(highest, static_cast<int>(row->rank));
  const std::vector<engine::Dropdown::OptionData> names = PvpGradeOptions::Of(_selectPvpType->pvpType.str());
  picker->AddOptions(names);
  // Must come before the clamp, whose upper bound would be -1 for an empty list and lie below its
  // lower bound.
  if (names.empty()) return;
  // Turns a grade into an option index within the list. With five names and a highest rank of 5,
  // grade 3 gives index 2, grade 0 gives index 4 and grade 7 is held at 4.
  const int selected = std::clamp((replyGrade < 1 ? highest : replyGrade) - 1, 0, static_cast<int>(names.size()) - 1);
  // Set silently, since the picker's listener would play the tab sound and select the grade; the
  // call below selects it once without the sound.
  picker->SetValueWithoutNotify(selected);
  picker->RefreshShownValue();
  SetSelectRankRating(selected + 1);
}

void UIPvPPanel::InitRankTabs() {
  engine::ToggleGroup* group = _tabGroup.Get();
  if (!group) return;
  // The template must be in the pool under this name before the loop takes tabs by it.
  _tabPool.Add({.name = UI::PVP::UIViewPvpRankTabItem::kTemplateName, .build = &UI::PVP::UIViewPvpRankTabItem::Build});
  engine::Ref<UIPvPPanel> self(this);
  const int count = static_cast<int>(std::size(_rankTab));
  for (int i = 0; i < count; ++i) {
    engine::RecyclingListItem* taken = _tabPool.Take(UI::PVP::UIViewPvpRankTabItem::kTemplateName, group->transform());
    auto* tab = taken ? taken->sceneObject()->GetComponent<UI::PVP::UIViewPvpRankTabItem>() : nullptr;
    if (!tab) continue;
    if (engine::RectTransform* rect = engine::RectTransform::Of(tab->sceneObject())) {
      // Places the tabs at -210, 0, 210 and so on, one step of 210 for each index.
      rect->SetAnchoredPosition({-210.0f + 210.0f * static_cast<float>(i), 0});
    }
    tab->SetByKey(_rankTab[i]);
    engine::Toggle* toggle = tab->_toggle.Get();
    if (!toggle) continue;
    toggle->SetGroup(group);
    // The captured index is the tab number SetRankList expects: 0 for the list by grade, 1 and 2
    // for the owner group lists.
    toggle->onValueChanged.Add([self, i](bool on) {
      UIPvPPanel* panel = self.Get();
      // Changing tabs also notifies the toggle that goes off. Dropping that call keeps the old tab
      // from being selected again.
      if (!panel || !on) return;
      panel->SetRankList(i, panel->_selectRankGrade, panel->_selectRankChanel);
      // Follows SetRankList because the pickers' visibility is read from the tab number stored
      // there.
      panel->ShowPickers();
      PlayTab();
    });
    _rankTabs.emplace_back(tab);
  }
  // The group applies its selection once.
  const auto selected = static_cast<std::size_t>(_selectRankTab);
  if (selected < _rankTabs.size() && _rankTabs[selected] && _rankTabs[selected]->_toggle) {
    // The listener added above answers this with an unchanged selection, so SetRankList returns at
    // its first test and the pickers are shown or hidden for the starting tab.
    _rankTabs[selected]->_toggle->SetIsOn(true);
  }
}

// Looks the row up on first need and keeps it. Code that changes the type or grade must clear
// _ratingData, as Set and SetSelectRankRating do, or the old row stays in use. A failed lookup
// leaves it null, so the next call tries again.
const GamePvpData* UIPvPPanel::RatingData() const {
  if (!_ratingData && _selectPvpType) {
    _ratingData = GamePvpData::Find(NullableString(std::string(_selectPvpType->pvpType)), _selectRankGrade);
  }
  return _ratingData.get();
}

bool UIPvPPanel::IsChannelInUse() const {
  const GamePvpData* row = RatingData();
  // The column works the other way round from its name: 0 turns the channels on and other values
  // turn them off. A missing row counts as off.
  return row && row->channelUse == 0;
}

void UIPvPPanel::ShowPickers() {
  // The pickers belong to tab 0 only; the other two tabs have lists without a grade or channel
  // choice.
  UiParts::Show(_gradePicker.Get() ? _gradePicker->sceneObject() : nullptr, _selectRankTab == 0);
  UiParts::Show(_channelPicker.Get() ? _channelPicker->sceneObject() : nullptr,
                _selectRankTab == 0 && IsChannelInUse());
}

void UIPvPPanel::SetSelectRankRating(int grade) {
  // Stores the new grade first, because ShowPickers looks up the row for _selectRankGrade to
  // decide on the channel picker.
  SetRankList(_selectRankTab, grade, _selectRankChanel);
  _ratingData = nullptr;  // looked up again for the type and grade
  ShowPickers();
}

// The first rank to request for a grade: 150 for grade 2, 300 for grade 3 and 0 for the rest.
// SetRankList pairs it with EndRankOf, so the two must be changed together.
std::int64_t UIPvPPanel::StartRankOf(int grade) {
  switch (grade) {
    case 2: return 150;
    case 3: return 300;
    default: return 0;
  }
}

// Pads the number to three digits, so channel 7 reads "Ch - 007".
std::string UIPvPPanel::ChannelText(int channel) { return CompositeFormat::Format("Ch - {0:000}", {channel}); }

// ---- the ranking list ----

void UIPvPPanel::SetRankList(int tab, int grade, int channel) {
  // An unchanged selection sends nothing. This also ends the round trip in which a reply refills
  // the channel picker and the picker's listener calls back here.
  if (tab == _selectRankTab && grade == _selectRankGrade && channel == _selectRankChanel) return;
  // Stored before sending, because the reply handlers read the selection to accept an answer and
  // to tell the list view its grade.
  _selectRankTab = tab;
  _selectRankGrade = grade;
  _selectRankChanel = channel;
  if (!_selectPvpType) return;
  if (tab == 1 || tab == 2) {
    // The tab number goes out as the rank type and comes back in the reply's rank_type, where it
    // is compared with the tab then selected.
    Network::Rank::ReturnRankPvpOwnerGroup::Send(_selectPvpType->key, tab, 0);
    return;
  }
  // Grades count from 1, so 0 has no list to ask for.
  if (grade == 0) return;
  const MirelPvpManager* manager = MirelPvpManager::Get();
  const KVNF::RankingSystemInfo* entry = manager ? manager->GetRankingSystemInfo(_selectPvpType->contentType, grade)
                                                 : nullptr;
  // The ranking key comes from this entry, so without one there is nothing to request.
  if (!entry) return;
  KVNF::cs_rank_list_req req;
  // Marks the request as the window's own; On_sc_rank_list_res drops replies with another context.
  req.set_context(kMainRanking);
  req.set_rankkey(entry->key());
  req.set_season(0);
  req.set_unique_id("");
  req.set_dimension(0);
  req.set_startrank(StartRankOf(grade));
  req.set_endrank(EndRankOf(grade));
  req.set_content_grade(grade);
  // The channel travels as the separator. In the reply, separator is the channel shown and
  // separator_list the channels FillChannels offers.
  req.set_separator(channel);
  req.set_req_separator_list(1);
  Network::Rank::ReturnRankList::Send(&req, {});
}

void UIPvPPanel::SetRankings(const google::protobuf::RepeatedPtrField<KVNF::RankingInfo>* list) {
  // Emptied before the null test, so a reply without a result clears the previous entries instead
  // of leaving them on view.
  _rankings.clear();
  if (!list) return;
  _rankings.assign(list->begin(), list->end());
  // When the ranks are all 0 there is nothing to sort by, and the entries keep the order of the
  // reply.
  const bool ranked =
      std::any_of(_rankings.begin(), _rankings.end(), [](const KVNF::RankingInfo& i) { return i.rank() != 0; });
  if (ranked) {
    // Equal ranks keep the reply's order, which a plain sort would not promise. In a mixed list
    // the zeros come first: 2, 0, 1 becomes 0, 1, 2.
    std::stable_sort(_rankings.begin(), _rankings.end(),
                     [](const KVNF::RankingInfo& a, const KVNF::RankingInfo& b) { return a.rank() < b.rank(); });
  }
}

void UIPvPPanel::On_sc_rank_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/, const KVNF::sc_rank_list_res& reply) {
  // Only the window's own list: another screen's reply has another place.
  if (reply.context() != kMainRanking) return;
  MirelPvpDataContext::Instance().ranking.SetRankingList(reply);
  if (UIViewPvpRankList* list = _rankList.Get()) {
    // Without a range result the list is emptied, and the view still gets the reply's status.
    SetRankings(reply.has_range_result() ? &reply.range_result().range_info() : nullptr);
    list->Set(reply.status(), _rankings, _selectRankGrade);
  }
  // Comes last, because selecting a channel can start the next request, and by then this reply has
  // been stored and shown.
  FillChannels(reply);
}

void UIPvPPanel::FillChannels(const KVNF::sc_rank_list_res& reply) {
  engine::Dropdown* picker = _channelPicker.Get();
  if (!picker) return;
  // Cleared before the test below, so a grade without channels does not keep the options of the
  // previous one.
  picker->ClearOptions();
  if (!IsChannelInUse()) return;
  std::vector<int> channels(reply.separator_list().begin(), reply.separator_list().end());
  int shown = reply.separator();
  // A reply without channels still offers one, so the picker has an option to select.
  if (channels.empty()) {
    channels.push_back(1);
    shown = 1;
  }
  // Sorted in a local copy, so options run upwards whatever order the reply used: 3, 1, 2 with
  // channel 2 shown gives index 1.
  std::sort(channels.begin(), channels.end());
  std::vector<std::string> texts;
  for (int channel : channels) texts.push_back(ChannelText(channel));
  picker->AddOptions(texts);
  // Selected as a pick of the player's: a channel other than the one asked
  // for becomes the list's channel and its page is asked for.
  const auto at = std::find(channels.begin(), channels.end(), shown);
  // A shown channel that is not in the list falls back to the first option. With channel 1
  // selected and shown, index 0 goes back through the listener as channel 1, and SetRankList stops
  // there.
  picker->SetValue(at == channels.end() ? 0 : static_cast<int>(at - channels.begin()));
  picker->RefreshShownValue();
}

void UIPvPPanel::On_sc_pvp_extra_rank_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                               const KVNF::sc_pvp_extra_rank_list_res& reply) {
  // Only the tab asked for.
  if (reply.rank_type() != _selectRankTab || _selectRankTab == 0) return;
  MirelPvpDataContext::Instance().extraRanking.SetExtraRankingList(reply);
  if (UIViewPvpRankList* list = _rankList.Get()) {
    SetRankings(reply.has_result_info() ? &reply.result_info().range_info() : nullptr);
    list->Set(reply.rank_status(), _rankings, _selectRankGrade);
  }
}

// ---- per frame ----

void UIPvPPanel::Update() {
  // Cut to whole seconds once and used for both timers, so they step together.
  const auto elapsed = static_cast<std::int64_t>(MirelClock::RealtimeSinceStartup() - _remainLeagueTimestartup);
  const int status = MirelPvpDataContext::Instance().pvpData.pvp_status;
  const std::int64_t league = _remainLeagueTime - elapsed;
  const std::int64_t rank = _remainRankTime - elapsed;
  if (status == 1 || status == 3) {
    UiParts::Write(_seasonCaption.Get(), status == 1 ? "pvpUI_seasontime_text" : "pvpUI_calculation");
    // Once the season timer reaches 0, the last text stays until a new answer sets the timer
    // again.
    if (league > 0) UiParts::WriteFormat(_seasonValue.Get(), "pvpUI_rank_next", {MirelUtil::GetTimeString(league)});
  } else if (status == 2) {
    UiParts::Write(_seasonCaption.Get(), "comn_checking");
    UiParts::SetText(_seasonValue.Get(), "-");
  }
  // Shows no match time when the season would end before the rank timer does, such as 3600 seconds
  // of season against 7200 of rank. Comparing the stored values is enough, since the same elapsed
  // time comes off both.
  if (_remainLeagueTime < _remainRankTime || status != 1) {
    UiParts::Write(_rankMatchCaption.Get(), "pvpUI_rank_end");
    UiParts::SetText(_rankMatchValue.Get(), "-");
  } else {
    // The same timer is read in two ways: as the wait until the next opening when _isNextStart is
    // set, and otherwise as the time left in the one now running.
    UiParts::Write(_rankMatchCaption.Get(), _isNextStart ? "pvpUI_rank_nextstr" : "pvpUI_rank_ingstr");
    UiParts::WriteFormat(_rankMatchValue.Get(), _isNextStart ? "pvpUI_rank_next" : "pvpUI_rank_ing",
                         {MirelUtil::GetTimeString(rank)});
  }
  if (_isInformationSend || !_selectPvpType) return;
  // The test is below 0, not at 0, so a timer of 10 seconds asks again at 11 elapsed. Status 2
  // holds back the season timer, and the rank timer counts only under status 1.
  if ((league < 0 && status != 2) || (rank < 0 && status == 1)) RequestInformation();
}

// ---- the moves ----

void UIPvPPanel::OnClickStadium() {
  // A player who has other party members gets a message instead of the move, and nothing is sent.
  if (!GuildsPartiesFace::Get().GetPartyMembersWithoutMe().empty()) {
    HudFace::Get().OpenTopMessageByKey("instant_dungeon_solo_partycancel");
    return;
  }
  if (!_selectPvpType) return;
  const GameStadiumData::ConstPtr stadium = GameStadiumData::Get(_selectPvpType->pvpType);
  // A type without a stadium row has no key to send, so the click does nothing.
  if (!stadium) return;
  Network::PVP::ReturnPVPAction::Send(stadium->key, ControlType::GoToWaitRoom, MatchType::Friendly);
}

void UIPvPPanel::OnClickReward() {
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetTitleTextByKey("pvpUI_reward");
  // Passes the type as selected at the click; a later change of type does not reach this call.
  // Title and contents are added before Execute.
  node->AddContens<ContextPopupPvpRewardInformation>()->Set(_selectPvpType);
  node->Execute();
}

void UIPvPPanel::OnClickShop() {
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  const int freeLevel = GameSystemValueData::GetValueByKeystring(NullableString("move_free_lv"));
  // The limit itself is included: with a limit of 30, level 30 moves free and level 31 does not.
  // An unknown level is not free.
  const bool free = level && *level <= freeLevel;
  using UI::Common::PopupWindow::ContextPopupText;
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  const std::string text = free ? UiParts::FormatKey("pvpUI_shopNPCscroll_free_lv", {freeLevel})
                                : StringsFace::Text("pvpUI_shopNPCscroll");
  node->AddContens<ContextPopupText>()->Set(text, ContextPopupText::kBigSize);
  engine::Ref<UIPvPPanel> self(this);
  using ButtonType = Shortcut::Popup::UIPopupOpen::ButtonType;
  // Cancel is not a way to back out here: it sends the walking move, type 1, while Confirm sends
  // type 2. Both go through Move, which also hides the window.
  node->AddButton(ButtonType::Cancel)
      ->SetOnClick([self] {
        if (UIPvPPanel* panel = self.Get()) panel->Move(1);
      })
      ->SetTextByKey("UI_floormove_walking");
  // The fast move shows its item with a count of 1, or 0 when free. The paid case passes a fully
  // transparent colour, the free case the positive-count one.
  node->AddButton(ButtonType::Confirm)
      ->SetOnClick([self] {
        if (UIPvPPanel* panel = self.Get()) panel->Move(2);
      })
      ->SetTextByKey("map_move_scroll_btn")
      // A free move shows its zero cost as affordable; the count shows either way.
      ->SetUseItem(kFastMoveItem, free ? 0 : 1, free ? MirelUtil::GetPositiveCountColor() : engine::Color(0, 0, 0, 0),
                   true);
  node->Execute();
}

void UIPvPPanel::Move(int moveType) {
  const GameSystemValueData::Ptr row = GameSystemValueData::GetByKeystring(NullableString("pvpdealerMove"));
  // The destination comes from this row, with the target id in its text value and the actor key in
  // its number. Without the row nothing is sent and the window stays open.
  if (!row) return;
  KVNF::cs_move_to_targetactor_req req;
  req.set_move_type(moveType);
  req.set_target_suid(std::string(row->valueString));
  req.set_target_actor_key(row->value);
  Network::Common::ReturnMoveToActor::Send(&req, nullptr);
  // The window is hidden as soon as the request is out; no handler is given for the answer, so
  // nothing here waits for it.
  UIContentsTopbar::Hide(true, true);
}
