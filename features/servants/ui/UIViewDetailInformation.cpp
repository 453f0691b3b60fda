/*
 * Builds and drives a view that shows either a stat list or a food picker for the servant
 * Main::SelectServant names at the time of each call. BuildTemplate makes the parts and listeners
 * once, and Refresh fills them. Both lists are created on first draw and read their rows by index
 * from member vectors, so a vector is filled before its list is told the count. The food methods
 * share the selected index and the slider's maximum, and slider changes reach the context through
 * OnCountChanged. A successful feeding changes no numbers here but asks the server for the details
 * again.
 */
#include "features/servants/ui/UIViewDetailInformation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "data/rows/GameFoodExpData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ReturnLevelUp.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/servants/ui/ServantDetailContext.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "services/ActorsFace.h"
#include "services/CraftingFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ParticleAsync.h"
#include "ui/widgets/controls/UICommonLongPressController.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Data::Servant::DataInformation;
using Data::Servant::Main;

namespace {

using Define::Inventory::kCharInven;
using Define::Inventory::kDepositoryInven;
constexpr int kServantLevelUpEvent = 7;
constexpr float kLevelUpSeconds = 10.0f;
constexpr float kLockMessageSeconds = 3.0f;
constexpr int kLockMessageLayer = 100;
// The width is also the one each stat row is fitted to, so a change here moves the frame and the
// rows together.
constexpr engine::Vector2 kStatListSize{420, 320};

// A stat row of the list's width: the shared row is wider than the
// window's column, which would put its detail button outside the window.
// Name at the left, value in the middle, the button at the right end.
void FitStatRow(UIDetailStatusListItem& row, float width) {
  // Parts that are missing or have no rectangle are skipped, and the height of each part is kept.
  const auto place = [](engine::Component* part, float x, float partWidth) {
    engine::RectTransform* rect = part ? engine::RectTransform::Of(part->sceneObject()) : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition({x, 0});
    rect->SetSizeDelta({partWidth, rect->sizeDelta().y});
  };
  // For a width of 420, half is 210: the name goes to x -105 with width 200, the value to 84 with
  // width 126 and the button to 186 with width 40.
  const float half = width * 0.5f;
  place(row._nameText.Get(), -half + width * 0.25f, width * 0.5f - 10.0f);
  place(row._valueText.Get(), width * 0.2f, width * 0.3f);
  place(row._detailButton.Get(), half - 24.0f, 40.0f);
  // The row can show either a stat or a group title, so both holders get the new width along with
  // the row itself.
  for (engine::SceneObject* part : {row.sceneObject(), row._statRow.Get(), row._groupTitle.Get()}) {
    engine::RectTransform* rect = part ? engine::RectTransform::Of(part) : nullptr;
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
  }
}

// Serves as the maker of the template and as the list's clone function, so that rows added later
// get the same fitting as the first. If no cell could be built, null is passed on.
engine::SceneObject* MakeStatRow(engine::Transform* parent) {
  engine::SceneObject* cell = UIDetailStatusListItem::Build(parent);
  if (UIDetailStatusListItem* row = cell ? cell->GetComponent<UIDetailStatusListItem>() : nullptr) {
    FitStatRow(*row, kStatListSize.x);
  }
  return cell;
}
constexpr engine::Vector2 kFoodListSize{420, 150};

}  // namespace

// Parts come first, then captions, then listeners, because the later steps use the refs filled by
// the earlier ones. The view ends up in stat mode; no servant is drawn until Refresh.
UIViewDetailInformation* UIViewDetailInformation::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewDetailInformation>();
  view->_levelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "LevelText"));
  view->_expText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "ExpText"));
  engine::SceneObject* stats = UiParts::Rect(root.transform(), "StatList");
  view->_statRoot = stats;
  if (engine::RectTransform* frame = engine::RectTransform::Of(stats)) frame->SetSizeDelta(kStatListSize);
  view->_statScrollRect = RecyclingRows::ScrollOver(*stats, RecyclingRows::Axis::Down);
  engine::RectTransform* content = view->_statScrollRect->content();
  // Anchors and pivot at the top left make the content grow to the right and downwards from that
  // corner, so the first row stays at the top of the frame.
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  view->_statRowTemplate = MakeStatRow(content);
  view->_expButton = UITheme::Captioned(UiParts::Button(root.transform(), "ExpButton", UITheme::kButton));
  engine::SceneObject* food = UiParts::Rect(root.transform(), "FoodGroup");
  view->_foodGroup = food;
  view->_foodTitleText = UITheme::Typed(UiParts::MarkupLabel(food->transform(), "FoodTitle"));
  engine::SceneObject* foods = UiParts::Rect(food->transform(), "FoodList");
  view->_foodRoot = foods;
  if (engine::RectTransform* frame = engine::RectTransform::Of(foods)) frame->SetSizeDelta(kFoodListSize);
  view->_foodScrollRect = RecyclingRows::ScrollOver(*foods, RecyclingRows::Axis::Across);
  engine::RectTransform* foodContent = view->_foodScrollRect->content();
  foodContent->SetAnchors({0, 1}, {0, 1});
  foodContent->SetPivot({0, 1});
  engine::SceneObject* foodCell = UIViewFoodListItem::Build(foodContent);
  // The cell is only a pattern for the list, so it is kept inactive and does not show up as a food
  // of its own.
  foodCell->SetActive(false);
  view->_foodCellTemplate = foodCell;
  view->_noFoodText = UITheme::Typed(UiParts::MarkupLabel(food->transform(), "NoFoodText"));
  engine::SceneObject* slider = UiParts::Panel(food->transform(), "CountSlider", UITheme::kCard)->sceneObject();
  view->_countSlider = slider->AddComponent<engine::Slider>();
  view->_countText = UITheme::Typed(UiParts::MarkupLabel(food->transform(), "CountText"));
  view->_minusButton = UITheme::Captioned(UiParts::Button(food->transform(), "MinusButton", UITheme::kButton));
  view->_plusButton = UITheme::Captioned(UiParts::Button(food->transform(), "PlusButton", UITheme::kButton));
  engine::SceneObject* confirm = UiParts::Rect(root.transform(), "ConfirmGroup");
  view->_confirmGroup = confirm;
  view->_confirmButton = UITheme::Captioned(UiParts::Button(confirm->transform(), "ConfirmButton", UITheme::kButton));
  view->_cancelButton = UITheme::Captioned(UiParts::Button(confirm->transform(), "CancelButton", UITheme::kButton));
  view->_movingItemButton = UITheme::Captioned(UiParts::Button(root.transform(), "MovingItemButton", UITheme::kButton));
  view->_levelUpLockButton = UITheme::Captioned(UiParts::Button(root.transform(), "LevelUpLockButton", UITheme::kButton));

  UiParts::SetText(UiParts::CaptionOf(view->_confirmButton.Get()), StringsFace::Text("smUI_Guardian_msg_4"));
  UiParts::SetText(UiParts::CaptionOf(view->_cancelButton.Get()), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(UiParts::CaptionOf(view->_minusButton.Get()), "-");
  UiParts::SetText(UiParts::CaptionOf(view->_plusButton.Get()), "+");
  UiParts::SetText(view->_noFoodText.Get(), StringsFace::Text("smUI_Guardian_msg_3"));
  UiParts::SetText(view->_foodTitleText.Get(), StringsFace::Text("smUI_info_foodTitle"));
  // The slider counts foods, so it moves in whole steps from 0. Its maximum depends on the servant
  // and the food and is set by RefreshFoodMaxValue.
  view->_countSlider->SetWholeNumbers(true);
  view->_countSlider->SetMinValue(0);

  // The listeners keep a Ref instead of the raw pointer and look the view up on each call, so a
  // call that comes after the view is gone does nothing.
  engine::Ref<UIViewDetailInformation> self(view);
  const auto with = [self](auto action) {
    return [self, action] {
      if (UIViewDetailInformation* v = self.Get()) action(*v);
    };
  };
  // The order matters to the context: it hears of food mode first and then gets the first food
  // with its count, which SetFoodItemSelect announces.
  EngineEventExtensions::AddListener(view->_expButton.Get(), with([](UIViewDetailInformation& v) {
    v.RaiseLevelupMode(true);
    v.SetViewUsingFoodItem(true);
    v.SetFoodItemSelect(0);
  }), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(view->_cancelButton.Get(), with([](UIViewDetailInformation& v) {
    v.RaiseLevelupMode(false);
    v.SetViewUsingFoodItem(false);
  }), UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(view->_confirmButton.Get(), with([](UIViewDetailInformation& v) { v.OnClickConfirm(); }), UISoundType::ButtonClick);
  // Both count buttons share this wiring and differ only in the sign: a click moves the slider by
  // one, a hold goes to OnHoldCount.
  for (const auto& [button, direction] : {std::pair{view->_minusButton.Get(), -1}, std::pair{view->_plusButton.Get(), 1}}) {
    if (!button) continue;
    auto* hold = button->sceneObject()->AddComponent<UICommonLongPressController>();
    hold->_Mode = UICommonLongPressController::Mode::Loop;
    hold->_LongPressTimeCount = kHoldSeconds;
    hold->_LongPressTerm = kHoldTerm;
    // Copied into a plain int because a lambda cannot capture a structured binding before C++20.
    const int d = direction;
    hold->SetOnClickListener(with([d](UIViewDetailInformation& v) {
      if (engine::Slider* s = v._countSlider.Get()) s->SetValue(s->value() + static_cast<float>(d));
    }));
    hold->SetOnLongPressListener([self, d](float held) {
      if (UIViewDetailInformation* v = self.Get()) v->OnHoldCount(d, held);
    });
  }
  // The action type is read at the press, so a value set after the template was built still
  // counts.
  EngineEventExtensions::AddListener(view->_movingItemButton.Get(), with([](UIViewDetailInformation& v) {
    if (ServantDetailContext* context = v.Context()) context->MovingItemPressed.Invoke(v.MovingItemClickActionType);
  }), UISoundType::ButtonClick);
  UiParts::SetText(UiParts::CaptionOf(view->_levelUpLockButton.Get()), "X");
  // Hidden until Refresh has asked whether the level-up content is open.
  view->_levelUpLockButton->sceneObject()->SetActive(false);
  EngineEventExtensions::AddListener(view->_levelUpLockButton.Get(), [] {
    TutorialsFace& tutorials = TutorialsFace::Get();
    const auto row = tutorials.FindFirstContentMapDataByContentType(kLevelUpContent);
    HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), kLockMessageSeconds, kLockMessageLayer);
  }, UISoundType::ButtonClick);
  // Clicks, holds, drags and the selection of a food all change the slider, so the count text and
  // the context are served from this one place.
  view->_countSlider->onValueChanged.Add([self](float value) {
    if (UIViewDetailInformation* v = self.Get()) v->OnCountChanged(value);
  });
  view->SetViewUsingFoodItem(false);
  return view;
}

// The handler uses nothing of this view, only the servant it is given and global services.
// Level-up windows still open are closed at once, and again when the queued event runs, since
// another may have opened in between.
void UIViewDetailInformation::OnEnable() {
  _levelUpHandle = Main::SubscribeOnLevelUp([](DataInformation& servant) {
    HudFace::Get().CloseServantLevelUps();
    // Key and level are copied now because the event may run later, when the servant reference may
    // no longer be valid or may hold a newer level.
    const int actorKey = servant.ActorKey;
    const int level = servant.Level;
    UIFrameworkFace::Get().PlayGameEnterEvent(kServantLevelUpEvent, kLevelUpSeconds, [actorKey, level] {
      HudFace::Get().CloseServantLevelUps();
      HudFace::Get().OpenServantLevelUp(actorKey, level);
      // The management window may have been closed while the event waited in the queue; its effect
      // is then left out, but the level-up window still opens.
      if (!UIServantManagementPanel::IsOpened()) return;
      if (UI::Util::Particle::ParticleAsync* effect = UIServantManagementPanel::Get()->LevelUpEffect()) effect->Play();
    });
  });
}

// Pairs with OnEnable: without it, each time the view is shown again would add one more handler
// and one more presentation per level-up.
void UIViewDetailInformation::OnDisable() {
  Main::UnsubscribeOnLevelUp(_levelUpHandle);
  _levelUpHandle = 0;
}

void UIViewDetailInformation::OnHoldCount(int direction, float held) {
  engine::Slider* slider = _countSlider.Get();
  if (!slider) return;
  // The step grows with the square of the time: 2 seconds add 0.15 · 4 = 0.6 per call, 4 seconds
  // add 2.4. The direction of -1 or 1 gives the sign.
  slider->SetValue(slider->value() + static_cast<float>(direction) * kHoldGrowth * held * held);
}

// The wish is stored in any case, but the button is touched only while the view is active. Set on
// an inactive view, it takes effect with the next SetViewUsingFoodItem, which reads the flag.
void UIViewDetailInformation::SetIsHideButtonUsingExperienceItem(bool hide) {
  _isHideButtonUsingExperienceItem = hide;
  if (engine::Button* exp = _expButton.Get(); exp && isActiveAndEnabled()) exp->sceneObject()->SetActive(!hide);
}

void UIViewDetailInformation::SetIsHideButtonUsingMovingItem(bool hide) {
  _isHideButtonUsingMovingItem = hide;
  if (engine::Button* moving = _movingItemButton.Get(); moving && isActiveAndEnabled()) moving->sceneObject()->SetActive(!hide);
}

void UIViewDetailInformation::SetMovingButtonItemTitleText(const std::string& title) {
  UiParts::SetText(UiParts::CaptionOf(_movingItemButton.Get()), title);
}

// Only switches what is visible. Telling the context is left to RaiseLevelupMode, which callers
// run beside it. The experience button needs both stat mode and its flag unset, while the moving
// button follows its flag alone in either mode.
void UIViewDetailInformation::SetViewUsingFoodItem(bool on) {
  _isViewUsingFoodItem = on;
  if (engine::SceneObject* stats = _statRoot.Get()) stats->SetActive(!on);
  if (engine::Button* exp = _expButton.Get()) exp->sceneObject()->SetActive(!_isHideButtonUsingExperienceItem && !on);
  if (engine::Button* moving = _movingItemButton.Get()) moving->sceneObject()->SetActive(!_isHideButtonUsingMovingItem);
  if (engine::SceneObject* food = _foodGroup.Get()) food->SetActive(on);
  if (engine::SceneObject* confirm = _confirmGroup.Get()) confirm->SetActive(on);
}

// Without a selected servant everything stays as it was drawn last.
void UIViewDetailInformation::Refresh() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return;
  UiParts::SetText(_levelText.Get(), CompositeFormat::Format("Lv{0}", {servant->Level}));
  UiParts::SetText(_expText.Get(),
                   CompositeFormat::Format("{0} / {1}", {servant->CurrentExperience, servant->MaxExperience}));
  DrawStats();
  const std::optional<int> player = ActorsFace::Get().ControlActorLevel();
  // The food part compares the servant with the player, so without a player level the refresh ends
  // here, with level, experience and stats already drawn.
  if (!player) return;
  // A servant may only be fed up to the player's level: at 9 against 10 the button works, at 10
  // against 10 it shows the maximum text and is disabled.
  const bool below = servant->Level < *player;
  if (engine::Button* exp = _expButton.Get()) {
    UiParts::SetText(UiParts::CaptionOf(exp),
                     StringsFace::Text(below ? "smUI_info_level_text01" : "smUI_info_level_max_toast_02"));
    exp->SetInteractable(below);
  }
  DrawFoods();
  // The list may have become shorter since the last draw, for instance when the last piece of a
  // food was used. Index 0 is also the fallback for an empty list, so code that reads a food by
  // this index has to check the size first.
  if (_selectFoodItemIndex < 0 || _selectFoodItemIndex >= static_cast<int>(_itemFoods.size())) _selectFoodItemIndex = 0;
  // Needs the food list drawn above and an index that fits it, since the maximum is that of the
  // selected food.
  RefreshFoodMaxValue();
  if (engine::Button* confirm = _confirmButton.Get()) confirm->SetInteractable(!_itemFoods.empty());
  RaiseLevelupMode(false);
  SetViewUsingFoodItem(false);
  if (engine::Button* lock = _levelUpLockButton.Get()) {
    lock->sceneObject()->SetActive(!TutorialsFace::Get().IsOpenContentsByName(kLevelUpContent));
  }
}

void UIViewDetailInformation::DrawStats() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  if (!servant) return;
  // The full set is kept beside the filtered one because the detail window opened from a row is
  // given all the lines, including those the list leaves out.
  _allStats.assign(servant->DetailStateViews().begin(), servant->DetailStateViews().end());
  _mainStats.clear();
  for (const auto& line : _allStats) {
    // Group titles are kept whatever IsViewMain says of them, so the main stats stay under their
    // headings.
    if (line.IsGroup || line.IsViewMain()) _mainStats.push_back(line);
  }
  MakeStatList();
  if (_statList) _statList->MakeList(static_cast<int>(_mainStats.size()));
}

// Creates the list once, on the first draw that has its parts; later draws reuse it and only pass
// a new count.
void UIViewDetailInformation::MakeStatList() {
  if (_statList || !_statScrollRect || !_statRowTemplate) return;
  engine::Ref<UIViewDetailInformation> self(this);
  _statList = RecyclingRows::Vertical<UIDetailStatusListItem>(
      _statScrollRect.Get(), _statRowTemplate.Get(),
      [self](int index, UIDetailStatusListItem* row) {
        if (UIViewDetailInformation* view = self.Get()) view->OnUpdateStat(index, row);
      },
      {.clone = MakeStatRow});
}

// Rows are recycled, so the same row object may show a group title now and a stat later. Each call
// therefore sets the full content for its index.
void UIViewDetailInformation::OnUpdateStat(int index, UIDetailStatusListItem* row) {
  if (!row || index < 0 || index >= static_cast<int>(_mainStats.size())) return;
  const Data::Servant::DataStatView& line = _mainStats[static_cast<std::size_t>(index)];
  if (line.IsGroup) {
    row->SetGroupData(line.Name);
    return;
  }
  // Over the management window when it is open, else over the fusion
  // screen that shows this view.
  std::function<void()> details = [stat = line, all = _allStats] {
    if (UIServantManagementPanel::IsOpened()) {
      UIServantManagementPanel::Get()->OpenStatDetails(stat, all);
      return;
    }
    if (engine::Transform* fusion = CraftingFace::Get().FusionStatDetailsParent()) {
      UIServantManagementPanel::OpenStatDetailsUnder(fusion->sceneObject(), stat, all);
    }
  };
  row->SetData(line.Name, line.ValueFormat, line.Value, std::move(details), line.ValueDesignType, line.IsOwndSub());
}

void UIViewDetailInformation::DrawFoods() {
  // The set merges stacks and bags and sorts by key: a food with key 501 lying in both the
  // character's bag and the depository is listed once, and the list keeps the same order from draw
  // to draw.
  std::set<std::int32_t> keys;
  for (int inven : {kCharInven, kDepositoryInven}) {
    const auto* items = ItemsFace::Get().GetInvenItemList(inven);
    // A bag without a list counts as empty. The conditional yields a temporary vector whose life
    // the range-for extends to the end of the loop.
    for (const auto& item : items ? *items : std::vector<std::shared_ptr<KVNF::InvenItem>>{}) {
      if (item) keys.insert(item->item().key());
    }
  }
  _itemFoods.clear();
  for (const std::int32_t key : keys) {
    const auto row = GameItemData::Find(key);
    // Keys without an item row are passed over, as are items of other types.
    if (row && row->itemtype.str() == kFoodType) _itemFoods.push_back(row);
  }
  MakeFoodList();
  if (_foodList) _foodList->MakeList(static_cast<int>(_itemFoods.size()));
  if (engine::Text* none = _noFoodText.Get()) none->sceneObject()->SetActive(_itemFoods.empty());
}

void UIViewDetailInformation::MakeFoodList() {
  if (_foodList || !_foodScrollRect || !_foodCellTemplate) return;
  engine::Ref<UIViewDetailInformation> self(this);
  _foodList = RecyclingRows::Horizontal<UIViewFoodListItem>(
      _foodScrollRect.Get(), _foodCellTemplate.Get(),
      [self](int index, UIViewFoodListItem* cell) {
        if (UIViewDetailInformation* view = self.Get()) view->OnUpdateFood(index, cell);
      },
      {.clone = UIViewFoodListItem::Build});
}

void UIViewDetailInformation::OnUpdateFood(int index, UIViewFoodListItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_itemFoods.size())) return;
  // The mark is worked out anew for each cell, because a recycled cell may still carry that of the
  // food it showed before.
  cell->Set(_itemFoods[static_cast<std::size_t>(index)], index)->SetSelect(index == _selectFoodItemIndex);
  engine::Ref<UIViewDetailInformation> self(this);
  cell->SetOnClickItem([self](int tapped) {
    if (UIViewDetailInformation* view = self.Get()) view->SetFoodItemSelect(tapped);
  });
}

// An index outside the list selects the first food; a negative one also sets the count to 0
// instead of 1.
void UIViewDetailInformation::SetFoodItemSelect(int index) {
  const int before = _selectFoodItemIndex;
  _selectFoodItemIndex = index >= 0 && index < static_cast<int>(_itemFoods.size()) ? index : 0;
  if (_foodList) {
    // The old mark is taken off before the new one is set, so choosing the same food again leaves
    // it marked. A cell the list does not return is skipped; OnUpdateFood marks it when it is
    // drawn.
    if (UIViewFoodListItem* cell = _foodList->Get(before)) cell->SetSelect(false);
    if (UIViewFoodListItem* cell = _foodList->Get(_selectFoodItemIndex)) cell->SetSelect(true);
  }
  // Has to come before the target is chosen, which depends on the new food's maximum: one piece if
  // any can be fed, else none.
  RefreshFoodMaxValue();
  engine::Slider* slider = _countSlider.Get();
  if (!slider) return;
  const float target = index >= 0 && slider->maxValue() > 0 ? 1.0f : 0.0f;
  if (slider->value() != target) {
    slider->SetValue(target);
  } else {
    // With the slider already at the target, no change event can be counted on. The direct call
    // makes sure that the context still learns of the newly selected food, for example when going
    // from one piece of one food to one piece of another.
    OnCountChanged(slider->value());
  }
}

// With 500 needed, 100 present and foods of 150 each, 400 / 150 gives 2 and one more makes 3,
// which covers the gap with 450. A player who owns only 2 gets 2. The upper bound of 0 keeps a gap
// far below zero from giving a negative count.
std::int64_t UIViewDetailInformation::FoodCap(std::int64_t needExp, std::int64_t currentExp, std::int64_t foodExp,
                                              std::int64_t owned) {
  // Also keeps the division below from dividing by zero; RefreshFoodMaxValue passes 0 when the
  // food has no experience row.
  if (foodExp <= 0) return 0;
  const std::int64_t foods = (needExp - currentExp) / foodExp + 1;
  return std::max<std::int64_t>(0, std::min(owned, foods));
}

void UIViewDetailInformation::RefreshFoodMaxValue() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  const std::optional<int> player = ActorsFace::Get().ControlActorLevel();
  if (!servant || !player) return;
  const std::vector<std::int32_t>& table = Main::NeedExperienceByLevel();
  std::int64_t need = 0;
  // Adds up the table entries from the servant's level to the one before the player's: level 3
  // against 5 takes entries 3 and 4. With 200 and 300 there, need is 500, from which FoodCap takes
  // the current experience. Levels outside the table add nothing.
  for (int k = servant->Level; k < *player; ++k) {
    if (k >= 0 && k < static_cast<int>(table.size())) need += table[static_cast<std::size_t>(k)];
  }
  _maxFoodCount = 0;
  // An empty list or a servant at the player's own level leaves the maximum at 0, which disables
  // the slider and both count buttons below.
  if (_selectFoodItemIndex < static_cast<int>(_itemFoods.size()) && servant->Level != *player) {
    const GameItemData& food = *_itemFoods[static_cast<std::size_t>(_selectFoodItemIndex)];
    const auto exp = GameFoodExpData::Find(food.foodExp_Key);
    _maxFoodCount = FoodCap(need, servant->CurrentExperience, exp ? exp->exp : 0,
                            ItemsFace::Get().GetHaveInvenItemTotalCount(food.Key));
  }
  const bool any = _maxFoodCount > 0;
  if (engine::Slider* slider = _countSlider.Get()) {
    slider->SetMaxValue(static_cast<float>(_maxFoodCount));
    slider->SetInteractable(any);
  }
  if (engine::Button* minus = _minusButton.Get()) minus->SetInteractable(any);
  if (engine::Button* plus = _plusButton.Get()) plus->SetInteractable(any);
}

void UIViewDetailInformation::OnCountChanged(float value) {
  // The slider holds a float, so the value is rounded: a plain cast would turn 2.9999 into 2.
  const int count = static_cast<int>(std::lround(value));
  UiParts::SetText(_countText.Get(), CompositeFormat::Format("{0:d}", {count}));
  // The count text is already updated here, so it stays right even without a context or a food to
  // announce.
  if (!_context || _selectFoodItemIndex < 0 || _selectFoodItemIndex >= static_cast<int>(_itemFoods.size())) return;
  _context->FoodCountChanged.Invoke(_itemFoods[static_cast<std::size_t>(_selectFoodItemIndex)]->foodExp_Key, count);
}

void UIViewDetailInformation::RaiseLevelupMode(bool on) const {
  if (_context) _context->LevelupModeChanged.Invoke(on);
}

// Sends the item's own Key, unlike OnCountChanged, which announces the food's experience key.
// Nothing is deducted or redrawn on sending.
void UIViewDetailInformation::OnClickConfirm() {
  const std::shared_ptr<DataInformation> servant = Main::SelectServant();
  engine::Slider* slider = _countSlider.Get();
  if (!servant || !slider || _selectFoodItemIndex >= static_cast<int>(_itemFoods.size())) return;
  const int count = static_cast<int>(std::lround(slider->value()));
  KVNF::cs_summoned_monster_item_use_req request;
  request.set_actor_key(servant->ActorKey);
  request.set_item_key(_itemFoods[static_cast<std::size_t>(_selectFoodItemIndex)]->Key);
  request.set_item_count(count);
  // The answer comes after this call has returned, when the view may be gone, so the callback
  // holds a Ref.
  engine::Ref<UIViewDetailInformation> self(this);
  Network::Servant::ReturnLevelUp::Send(&request, [self](const KVNF::sc_summoned_monster_item_use_res& reply) {
    if (UIViewDetailInformation* view = self.Get()) view->OnFeedAnswer(reply);
  });
}

void UIViewDetailInformation::OnFeedAnswer(const KVNF::sc_summoned_monster_item_use_res& reply) {
  // A refused feeding plays no effect and asks for nothing, so the screen keeps what it showed.
  if (reply.result() != 0) return;
  if (UIServantManagementPanel::IsOpened()) {
    if (UI::Util::Particle::ParticleAsync* effect = UIServantManagementPanel::Get()->FoodUseEffect()) effect->Play();
  }
  // The details asked for are the servant shown now: their answer selects
  // the servant it names, so asking for the one fed would take the player
  // back to it after they chose another while the feed was on its way.
  const std::shared_ptr<DataInformation> shown = Main::SelectServant();
  // The key in the reply is used only when no servant is selected any more.
  const std::array<std::int32_t, 1> keys{shown ? shown->ActorKey : reply.actor_key()};
  Main::SendServantDetails(nullptr, keys);
}
