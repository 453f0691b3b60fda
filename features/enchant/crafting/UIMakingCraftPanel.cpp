/*
 * Builds the crafting screen in code and plays back a server answer that is already final, so the
 * reveal steps change what is displayed and not what was made. Show turns the answer into a list
 * of units to reveal and a flat list of result rows, then CraftProcess moves through Ready, Result
 * and End as touches arrive. Skip jumps straight to End. State is first written to members such as
 * progressText_, levelText_ and expFill_, and Redraw copies it to the widgets. After End, Update
 * drives the level and experience bar until it settles, and Hide finishes the run by sending the
 * skip action.
 */
#include "features/enchant/crafting/UIMakingCraftPanel.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "data/rows/GameRecipeData.h"
#include "data/rows/GameRecipeRarityRateData.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "features/enchant/crafting/MakingManager.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingResultItem.h"
#include "core/MirelHelper.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

using Action = MakingManager::PROTO_PRODUCTION_ACTION_TYPE;

// Multiplies the frame time for the level phases, so a level-up phase of 0.5 lasts 0.1 seconds and
// the experience phase of 1.0 lasts 0.2 seconds.
constexpr float kSpeed = 5.0f;
constexpr const char* kConfirmSound = "event:/se2d/ui/ui_popup_quest_complete";
constexpr float kExpPhase = 1.0f;
constexpr float kLevelUpPhase = 0.5f;
// Real seconds before the first phase; the wait counts plain frame time and is not sped up by
// kSpeed.
constexpr float kLevelWaitSeconds = 0.5f;

const engine::Color kBackdrop(0.05f, 0.06f, 0.1f, 0.94f);
const engine::Color kUIMakingCraftPanelButton(0.22f, 0.3f, 0.44f, 1.0f);
const engine::Color kConfirm(0.85f, 0.55f, 0.15f, 1.0f);
const engine::Color kExpBack(0.15f, 0.18f, 0.25f, 1.0f);
const engine::Color kExpFill(0.35f, 0.75f, 0.95f, 1.0f);
const engine::Color kEffect(0.95f, 0.85f, 0.3f, 0.6f);
// Width of the full bar. The bar's background, both effects and the fill in Redraw share it, so
// they stay aligned when it changes.
constexpr float kExpWidth = 400;
constexpr float kCaptionSize = 26;
// Where the parts of the run and of the result stand, from the screen's
// centre: the run's texts from its title down to the touch hint, the level
// line below them, the skip and confirm buttons at the bottom.
constexpr engine::Vector2 kButtonSize{220, 56};
constexpr engine::Vector2 kSkipPosition{480, -300};
constexpr engine::Vector2 kConfirmPosition{0, -310};
constexpr float kLineWidth = 800;

// The label centred in the font size on its line, saying the key's text
// when given one.
engine::Text* Centred(engine::Text* label, float fontSize, engine::Vector2 size, engine::Vector2 position,
                      const char* key = nullptr) {
  engine::RectLayout::At({0.5f, 0.5f}, position, size).Place(label);
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (key) UiParts::Write(label, key);
  return label;
}

// A button of the colour with its caption saying the key's text.
engine::Button* Captioned(engine::Transform* parent, const char* name, engine::Vector2 position, engine::Color look,
                          const char* key) {
  engine::RichTextLabel* caption = nullptr;
  engine::Button* button = UiParts::CaptionButton(parent, name, kButtonSize, position, look, "label", kCaptionSize, &caption);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  UiParts::Write(caption, key);
  return button;
}

// A title and its count beside it.
engine::Text* Counted(engine::Transform* parent, const char* name, const char* titleKey, float x,
                      engine::SceneObject** title = nullptr) {
  engine::Text* caption = UiParts::Label(parent, std::string(name) + "Title", {160, 30}, {x, 200});
  caption->SetText(StringsFace::Text(titleKey));
  // Handed back for the bonus column, whose title is hidden when there are no bonus copies.
  if (title) *title = caption->sceneObject();
  return UiParts::Label(parent, std::string(name) + "Count", {160, 30}, {x, 170});
}

// Falls back to the item's key written as a number when the item table has no row for it, so the
// line never lacks an entry.
std::string ItemName(const KVNF::InvenItem& item) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(item.item().key());
  return row ? row->GetItemName() : std::to_string(item.item().key());
}

// The divisor of a level: the experience its next level needs, or, at the
// last level, the given fallback (true in `isMax`).
int Divisor(int rateKey, int level, int fallback, bool& isMax) {
  // A level counts as the last one when the table has no row for level + 1 under this rate key; no
  // separate maximum is stored.
  if (auto next = GameRecipeRarityRateData::Find(rateKey, level + 1)) {
    isMax = false;
    return next->create_lv_exp;
  }
  isMax = true;
  return fallback;
}

}  // namespace

void UIMakingCraftPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  root.AddComponent<engine::Image>()->SetColor(kBackdrop);
  auto* panel = root.AddComponent<UIMakingCraftPanel>();
  engine::Ref<UIMakingCraftPanel> self(panel);
  // Wraps a member function as a click listener. The reference is tested at each click, so a click
  // that comes after the panel is gone does nothing.
  const auto on = [self](void (UIMakingCraftPanel::*click)()) {
    return [self, click] {
      if (self) (self.Get()->*click)();
    };
  };
  engine::SceneObject* craft = UiParts::Rect(root.transform(), "craftPart");
  // The run covers the screen, so that a touch anywhere reveals the next
  // unit; the skip button stands apart at the bottom.
  if (engine::RectTransform* rect = engine::RectTransform::Of(craft)) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
  }
  engine::Transform* c = craft->transform();
  panel->craftPart_ = craft;
  engine::SceneObject* controller = UiParts::Rect(c, "craftAnimatorController");
  controller->SetActive(false);
  panel->_animator = craft->AddComponent<engine::Animator>();
  // Every state name gets the same clip length, which WatchAnimation relies on to see the
  // normalised time reach 1.
  panel->_animator->SetClipSource([](std::string_view) -> std::optional<engine::Animator::ClipInfo> {
    return engine::Animator::ClipInfo{kAnimationSeconds, false};
  });
  panel->_animator->SetController(controller);
  // The whole part is the touch that reveals the next unit.
  craft->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  EngineEventExtensions::AddListener(craft->AddComponent<engine::Button>()->onClick, on(&UIMakingCraftPanel::OnClickCraft),
                                     UISoundType::ButtonClick);
  Centred(UiParts::MarkupLabel(c, "progressLabel"), 26, {kLineWidth, 36}, {0, 260}, "create_sysmsg_15");
  panel->progressLabel_ = Centred(UiParts::MarkupLabel(c, "progressText"), 40, {kLineWidth, 56}, {0, 210});
  Centred(UiParts::MarkupLabel(c, "description"), 22, {kLineWidth, 32}, {0, 160}, "create_sysmsg_25");
  panel->unitLabel_ = Centred(UiParts::MarkupLabel(c, "unitText"), 32, {kLineWidth, 48}, {0, -20});
  engine::SceneObject* icons = UiParts::Rect(c, "unitIcons", {360, 64}, {0, 60});
  UiParts::Row(icons, 8);
  for (int i = 0; i < kUnitIcons; ++i) {
    panel->unitIcons_[static_cast<std::size_t>(i)] = UiParts::Rect(icons->transform(), "unitIcon" + std::to_string(i), {64, 64});
  }
  Centred(UiParts::MarkupLabel(c, "touchHint"), 24, {kLineWidth, 32}, {0, -90}, "create_sysmsg_16");
  EngineEventExtensions::AddListener(
      Captioned(c, "skipButton", kSkipPosition, kUIMakingCraftPanelButton, "create_sysmsg_26")->onClick,
      on(&UIMakingCraftPanel::OnClickSkip), UISoundType::ButtonClick);
  Centred(UiParts::MarkupLabel(c, "levelTitle"), 24, {140, 32}, {-300, -160}, "create_sysmsg_8");
  panel->levelLabel_ = Centred(UiParts::MarkupLabel(c, "levelText"), 24, {100, 32}, {-180, -160});
  engine::SceneObject* expBack = UiParts::Rect(c, "expBack", {kExpWidth, 24}, {90, -160});
  expBack->AddComponent<engine::Image>()->SetColor(kExpBack);
  engine::SceneObject* fill = UiParts::Rect(expBack->transform(), "expFill");
  fill->AddComponent<engine::Image>()->SetColor(kExpFill);
  // The fill is pinned to the bar's left edge and stretched over its height, with the pivot on the
  // left. Its size delta x is therefore its width, and it grows to the right when Redraw sets it.
  if (engine::RectTransform* rect = engine::RectTransform::Of(fill)) {
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({0, 0});
  }
  panel->expFillRect_ = fill->transform();
  panel->levelUpEffect_ = UiParts::Panel(expBack->transform(), "levelUpEffect", {kExpWidth, 30}, {0, 0}, kEffect)->sceneObject();
  panel->expUpEffect_ = UiParts::Panel(expBack->transform(), "expUpEffect", {kExpWidth, 30}, {0, 0}, kEffect)->sceneObject();
  panel->levelUpEffect_->SetActive(false);
  panel->expUpEffect_->SetActive(false);
  engine::SceneObject* result = UiParts::Rect(root.transform(), "resultPart");
  engine::Transform* r = result->transform();
  panel->resultPart_ = result;
  Centred(UiParts::MarkupLabel(r, "title"), 34, {kLineWidth, 50}, {0, 260}, "create_sysmsg_20");
  panel->failCountLabel_ = Counted(r, "fail", "create_sysmsg_3", -360);
  panel->successCountLabel_ = Counted(r, "success", "create_sysmsg_1", -180);
  panel->hugeSuccessCountLabel_ = Counted(r, "hugeSuccess", "create_sysmsg_2", 0);
  engine::SceneObject* bonusTitle = nullptr;
  panel->bonusCountLabel_ = Counted(r, "bonus", "create_sysmsg_lucky", 180, &bonusTitle);
  panel->bonusTitle_ = bonusTitle;
  UiParts::Label(r, "desc", {700, 30}, {0, 140})->SetText(StringsFace::Text("create_result_big_success_desc"));
  panel->resultArea_ = UiParts::ListArea(r, "resultList", {580, 360}, {0, -90}, UiParts::Flow::Down);
  // The row that the recycling list is built from in ShowResultRows. It stays inactive so that it
  // doesn't appear as an entry itself.
  panel->resultTemplate_ =
      UIMakingResultItem::Build(panel->resultArea_->content()->transform())->GetComponent<UIMakingResultItem>();
  panel->resultTemplate_->sceneObject()->SetActive(false);
  EngineEventExtensions::AddListener(Captioned(r, "confirmButton", kConfirmPosition, kConfirm, "create_sysmsg_18")->onClick,
                                     on(&UIMakingCraftPanel::Hide), kConfirmSound);
  result->SetActive(false);
}

// The bonus flag matters for a big success alone, where it picks the lucky text. A value outside
// the enum gives an empty string.
std::string UIMakingCraftPanel::OutcomeText(CraftResult result, bool bonus) {
  switch (result) {
    case CraftResult::Fail: return StringsFace::Text("create_sysmsg_3");
    case CraftResult::Success: return StringsFace::Text("create_sysmsg_1");
    case CraftResult::Huge_Success: return StringsFace::Text(bonus ? "create_sysmsg_lucky" : "create_sysmsg_2");
  }
  return {};
}

// Safe to call at any point of the run, since each widget is tested before use. Callers change the
// members first and then call this; a member changed without it stays invisible.
void UIMakingCraftPanel::Redraw() {
  if (engine::SceneObject* craft = craftPart_.Get()) craft->SetActive(!resultShown_);
  if (engine::SceneObject* result = resultPart_.Get()) result->SetActive(resultShown_);
  if (engine::Text* text = progressLabel_.Get()) text->SetText(progressText_);
  if (engine::Text* text = levelLabel_.Get()) text->SetText(levelText_);
  if (engine::RectTransform* fill = engine::RectTransform::Of(expFillRect_.Get())) {
    // Clamped so that a rate above 1 cannot push the fill past the bar: 0.25 gives a width of 100,
    // and 1.3 gives 400.
    fill->SetSizeDelta({kExpWidth * std::clamp(expFill_, 0.0f, 1.0f), 0});
  }
  if (engine::Text* text = unitLabel_.Get()) {
    std::string unit;
    // The outcome is named in the Result state alone, so Ready clears the previous unit's text.
    // The index test keeps the lookup inside the list.
    if (_curState == CraftProcessState::Result && _curCraftIndex < static_cast<int>(_craftItemList.size())) {
      const CraftInfo& info = _craftItemList[_curCraftIndex];
      unit = OutcomeText(info.craftResult, false);
      for (const KVNF::InvenItem& item : info.itemList) unit += "  " + ItemName(item);
    }
    text->SetText(unit);
  }
  // Update redraws on each frame of the level animation, so the flag keeps the list from being
  // rebuilt every time. The result part has already been activated above.
  if (resultShown_ && !rowsShown_) ShowResultRows();
}

void UIMakingCraftPanel::ShowResultRows() {
  rowsShown_ = true;
  UiParts::SetText(failCountLabel_.Get(), std::to_string(_failCount));
  UiParts::SetText(successCountLabel_.Get(), std::to_string(_successCount));
  UiParts::SetText(hugeSuccessCountLabel_.Get(), std::to_string(_hugeSuccessCount));
  UiParts::Show(bonusTitle_.Get(), _hugeSuccessBonusCount > 0);
  UiParts::SetText(bonusCountLabel_.Get(), BonusText());
  // The list is created at the first result and reused after that; later calls just resize it and
  // set the new row count.
  if (!resultList_) {
    const engine::Ref<UIMakingCraftPanel> self(this);
    resultList_ = RecyclingRows::Vertical<UIMakingResultItem>(
        resultArea_.Get(), resultTemplate_.Get(), [self](int index, UIMakingResultItem* row) {
          if (self) self->OnUpdateResultItem(index, row);
        });
  }
  if (!resultList_) return;
  resultList_->ResizeViewPort();
  resultList_->MakeList(static_cast<int>(_resultItemList.size()));
}

void UIMakingCraftPanel::OnUpdateResultItem(int index, UIMakingResultItem* row) {
  // Hide empties the result list, so a row refreshed after that has no entry and is left as it is.
  if (!row || index < 0 || index >= static_cast<int>(_resultItemList.size())) return;
  row->Set(_resultItemList[static_cast<std::size_t>(index)]);
}

// A big success draws an item of several copies in as many icons;
// otherwise item i goes into icon i. Icons not drawn keep what they showed.
void UIMakingCraftPanel::SetCraftInvenItem(const CraftInfo& info) {
  for (std::size_t i = 0; i < info.itemList.size(); ++i) {
    const KVNF::InvenItem& record = info.itemList[i];
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(record);
    std::size_t first = i, last = i + 1;
    if (info.craftResult == CraftResult::Huge_Success) {
      // The gained amount comes first. Without one, the item's own count is used if it is at least
      // 2; otherwise n is 0 and the item keeps the single icon of its position.
      const std::int64_t n = record.count_diff() > 0 ? record.count_diff() : (record.item().count() >= 2 ? record.item().count() : 0);
      if (n > 0) {
        first = 0;
        // Limited to the five icons: a gain of 3 fills icons 0 to 2, a gain of 8 fills all five.
        last = static_cast<std::size_t>(std::min<std::int64_t>(n, kUnitIcons));
      }
    }
    for (std::size_t icon = first; icon < last && icon < unitIcons_.size(); ++icon) {
      if (engine::SceneObject* slot = unitIcons_[icon].Get()) ItemIconCell(*slot).Show(item);
    }
  }
}

engine::SceneObject* UIMakingCraftPanel::UnitIcon(int index) const {
  return index >= 0 && index < kUnitIcons ? unitIcons_[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool UIMakingCraftPanel::LevelUpEffectShown() const { return levelUpEffect_ && levelUpEffect_->activeSelf(); }
bool UIMakingCraftPanel::ExpUpEffectShown() const { return expUpEffect_ && expUpEffect_->activeSelf(); }

// Turns false as soon as Hide begins, even while the object itself is still active.
bool UIMakingCraftPanel::IsShow() const { return sceneObject() && sceneObject()->activeSelf() && !hiding_; }

std::string UIMakingCraftPanel::BonusText() const {
  return _hugeSuccessBonusCount > 0 ? "+" + std::to_string(_hugeSuccessBonusCount) : std::string();
}

// Does nothing without a bar or when the bar is already in the wanted state, so repeated calls
// from Show, OnEnable and Hide are harmless.
void UIMakingCraftPanel::ShowTopbar(bool shown) {
  UIContentsTopbar* bar = UIContentsTopbar::GetDefault();
  if (bar && bar->sceneObject()->activeSelf() != shown) bar->sceneObject()->SetActive(shown);
}

void UIMakingCraftPanel::OnEnable() { ShowTopbar(false); }

// Starts a run from the server's answer. curProductInfo is the recipe's state before the craft;
// when it is null the recipe counts as new and the bar starts from level 1 with no experience. The
// answer is copied, because ShowCraftPanel reads the units from the member.
void UIMakingCraftPanel::Show(std::shared_ptr<const KVNF::ProductInfo> curProductInfo,
                              const KVNF::sc_production_action_res& res) {
  ShowTopbar(false);
  _actionRes = res;
  _recipeData = GameRecipeData::Find(res.last_product().recipe_id());
  if (!_recipeData) {
    HudFace::Get().ShowLeftMessage(
        CompositeFormat::Format("[key:{0}] GameRecipeData not found", {res.last_product().recipe_id()}), 0, 0);
    // _recipeData is null here, so Hide closes the screen without sending a skip action.
    Hide();
    return;
  }
  KVNF::ProductInfo pre;
  if (curProductInfo) {
    pre = *curProductInfo;
  } else {
    pre.set_recipe_id(res.last_product().recipe_id());
    pre.set_level(1);
    pre.set_exp(0);
  }
  ShowCraftPanel(pre, res.last_product());
}

// Works out both ends of the level animation. It reads _recipeData without a test, so Show must
// have found the recipe first. A rate is the experience divided by what the next level needs: 30
// of 120 gives 0.25.
void UIMakingCraftPanel::SetLevelInfo(const KVNF::ProductInfo& pre, const KVNF::ProductInfo& cur) {
  const int rateKey = _recipeData->rarity_rate_key;
  LevelInfo info;
  info._preLevel = pre.level();
  info._preExp = pre.exp();
  auto own = GameRecipeRarityRateData::Find(rateKey, pre.level());
  // At the last level there is no next row, so the level's own requirement serves as the divisor,
  // or 0 if that row is missing too.
  const int preDivisor = Divisor(rateKey, pre.level(), own ? own->create_lv_exp : 0, info._isPreMaxLevel);
  // The experience is held as a double, so this is not an integer division. The lower bound of 1
  // prevents a division by zero when the table gives 0.
  info._preExpRate = static_cast<float>(info._preExp / std::max(preDivisor, 1));
  info._curLevel = cur.level();
  info._curExp = cur.exp();
  // If the craft reached the last level, the divisor from before the craft is used again.
  const int curDivisor = Divisor(rateKey, cur.level(), preDivisor, info._isCurMaxLevel);
  info._curExpRate = static_cast<float>(info._curExp / std::max(curDivisor, 1));
  _levelInfo = info;
}

// Makes the result rows of one unit. A big success gets one row per copy, and the rows after the
// first are marked as bonus: a gain of 3 adds three rows and raises the bonus count by 2. The rows
// of one item share a single copy of its record.
void UIMakingCraftPanel::AddResultRows(CraftResult result, const KVNF::ProductionMakeResult& unit) {
  bool first = true;
  for (const KVNF::InvenItem& item : unit.result_items()) {
    auto copy = std::make_shared<KVNF::InvenItem>(item);
    if (result == CraftResult::Huge_Success) {
      const std::int64_t n = item.count_diff() > 0 ? item.count_diff() : (item.item().count() > 1 ? item.item().count() : 0);
      if (n > 0) {
        for (std::int64_t i = 0; i < n; ++i) {
          _resultItemList.push_back({result, copy, i > 0});
          if (i > 0) ++_hugeSuccessBonusCount;
        }
      } else {
        // With no amount to split, the unit's first item is the regular one and each later item
        // counts as a bonus.
        _resultItemList.push_back({result, copy, !first});
        if (!first) ++_hugeSuccessBonusCount;
      }
    } else {
      _resultItemList.push_back({result, copy, false});
    }
    first = false;
  }
}

// Resets everything left from an earlier run before filling the lists. _curState must be None
// before CraftProcess is called, because a request for the current state is ignored there.
void UIMakingCraftPanel::ShowCraftPanel(const KVNF::ProductInfo& pre, const KVNF::ProductInfo& cur) {
  resultShown_ = false;
  _craftItemList.clear();
  _resultItemList.clear();
  _curCraftCount = _curCraftIndex = _successCount = _failCount = _hugeSuccessCount = _hugeSuccessBonusCount = 0;
  _curState = CraftProcessState::None;
  SetLevelInfo(pre, cur);
  levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._preLevel});
  // When the level changed, the bar starts empty and is filled once per level gained; otherwise it
  // starts at the old experience.
  expFill_ = _levelInfo._preLevel == _levelInfo._curLevel ? _levelInfo._preExpRate : 0.0f;
  _madeMaxCount = _actionRes.results_size();
  for (const KVNF::ProductionMakeResult& unit : _actionRes.results()) {
    // Results 1 and 2 are fail and success; any other value is treated as a big success.
    CraftResult result = CraftResult::Huge_Success;
    if (unit.make_result() == 2) result = CraftResult::Success;
    if (unit.make_result() == 1) result = CraftResult::Fail;
    if (result == CraftResult::Success) ++_successCount;
    else if (result == CraftResult::Fail) ++_failCount;
    else ++_hugeSuccessCount;
    // The unit is already counted above, so it appears in the totals, but without items it gets no
    // reveal and no rows.
    if (unit.result_items().empty()) continue;
    CraftInfo info;
    info.craftResult = result;
    info.itemList.assign(unit.result_items().begin(), unit.result_items().end());
    _craftItemList.push_back(std::move(info));
    AddResultRows(result, unit);
  }
  rowsShown_ = false;
  // A start without any unit that made items has nothing to reveal.
  CraftProcess(_craftItemList.empty() ? CraftProcessState::End : CraftProcessState::Ready);
}

// The single place where the run changes state. Asking for the current state does nothing, and
// each real change ends in Redraw. Ready and Result index _craftItemList directly, so the caller
// must make sure _curCraftIndex is within it.
void UIMakingCraftPanel::CraftProcess(CraftProcessState state) {
  if (state == _curState) return;
  _curState = state;
  switch (state) {
    case CraftProcessState::Ready:
      ++_curCraftCount;
      craftEnabled_ = true;
      SetCraftInvenItem(_craftItemList[static_cast<std::size_t>(_curCraftIndex)]);
      progressText_ = CompositeFormat::Format("<color=#33aae5>{0}</color><size=35>/{1}</size>",
                                              {_curCraftCount, _madeMaxCount});
      PlayAnimation(CraftResultState::Ready, nullptr);
      PlayCraftSound("event:/se2d/item/enchant7_progress_01");
      break;
    case CraftProcessState::Result: {
      // Must come before PlayAnimation, which can run the callback at once when the screen is
      // inactive. Set afterwards, it would lock the button for good.
      craftEnabled_ = false;
      const CraftResult result = _craftItemList[_curCraftIndex].craftResult;
      PlayCraftSound(result == CraftResult::Fail      ? "event:/se2d/item/produce_fail"
                     : result == CraftResult::Success ? "event:/se2d/item/produce_success"
                                                      : "event:/se2d/item/produce_huge_success");
      // The craft button opens again when the outcome's animation ends.
      const engine::Ref<UIMakingCraftPanel> self(this);
      // The cast holds because both enums give fail, success and big success the numbers 1 to 3.
      // Keep them in step when changing either.
      PlayAnimation(static_cast<CraftResultState>(result), [self] {
        if (UIMakingCraftPanel* panel = self.Get()) panel->craftEnabled_ = true;
      });
      break;
    }
    case CraftProcessState::End:
      StopCraftSound();
      // Also stops the watch of a reveal still running, so after a skip its callback cannot enable
      // the craft button again.
      PlayAnimation(CraftResultState::None, nullptr);
      // End is passed through at once: the state rests at None, where OnClickCraft has no step to
      // take.
      _curState = CraftProcessState::None;
      _curCraftCount = _curCraftIndex = 0;
      ShowResultPanel();
      break;
    case CraftProcessState::None: break;
  }
  Redraw();
}

// Each unit takes two touches, one to reveal it and one to go on. Two units run Ready, Result,
// Ready, Result, End, which is four touches. Touches are dropped while an outcome's animation
// plays, but Ready accepts one immediately.
void UIMakingCraftPanel::OnClickCraft() {
  if (!craftEnabled_) return;
  StopCraftSound();
  if (_curState == CraftProcessState::Ready) {
    CraftProcess(CraftProcessState::Result);
  } else if (_curState == CraftProcessState::Result) {
    // Advanced on leaving Result and not on entering it, so that Redraw can still name the unit on
    // show.
    ++_curCraftIndex;
    if (_curCraftIndex < static_cast<int>(_craftItemList.size())) {
      CraftProcess(CraftProcessState::Ready);
    } else {
      CraftProcess(CraftProcessState::End);
    }
  }
}

void UIMakingCraftPanel::PlayAnimation(CraftResultState state, std::function<void()> onEnd) {
  if (HashAnimationList.empty()) {
    for (const char* name : kAnimationStates) HashAnimationList.push_back(std::hash<std::string_view>{}(name));
  }
  const auto index = static_cast<std::size_t>(state);
  const char* name = index < kAnimationStates.size() ? kAnimationStates[index] : kAnimationStates[0];
  // The old watch is stopped first; otherwise the end callback of the replaced animation could
  // still run during the new one.
  if (watchRoutine_.IsRunning()) StopRoutine(watchRoutine_);
  watchRoutine_ = {};
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  animator->Play(name, 0, 0.0f);
  // None is the resting state, so nothing is watched and onEnd is not called for it.
  if (state == CraftResultState::None) return;
  if (sceneObject()->activeInHierarchy()) {
    watchRoutine_ = StartRoutine(WatchAnimation(std::move(onEnd)));
  } else if (onEnd) {
    onEnd();  // nothing plays while the screen is away
  }
}

engine::Routine UIMakingCraftPanel::WatchAnimation(std::function<void()> onEnd) {
  // Lets a frame pass before the first check, so that the state just started is not judged in the
  // frame of its start.
  co_await engine::NextFrame();
  while (true) {
    engine::Animator* animator = _animator.Get();
    // A vanished animator also ends the wait, so the callback is not held back forever.
    if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) break;
    co_await engine::NextFrame();
  }
  // Cleared before the callback, so that a callback which plays another animation doesn't try to
  // stop this routine while it is running.
  watchRoutine_ = {};
  if (onEnd) onEnd();
}

void UIMakingCraftPanel::OnClickSkip() { CraftProcess(CraftProcessState::End); }

void UIMakingCraftPanel::ShowResultPanel() {
  MirelHelper::PopDelayedItemMessage();
  resultShown_ = true;
  craftEnabled_ = false;
  StartLevelUp();
  if (UIMakingPanel* window = UIMakingPanel::GetDefault()) window->RefreshMakingInfo();
}

// Prepares the bar's animation, which UpdateLevelUp then plays frame by frame. A recipe that was
// at its last level before and after the craft skips it and shows a full bar.
void UIMakingCraftPanel::StartLevelUp() {
  if (_levelInfo._isPreMaxLevel && _levelInfo._isCurMaxLevel) {
    expFill_ = 1.0f;
    levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._curLevel});
    levelRunning_ = false;
    return;
  }
  levelRunning_ = true;
  UiParts::Show(levelUpEffect_.Get(), false);
  UiParts::Show(expUpEffect_.Get(), false);
  levelWait_ = kLevelWaitSeconds;
  levelDiff_ = _levelInfo._curLevel - _levelInfo._preLevel;
  // Start of the final experience phase: the old rate if the level stayed the same, or zero
  // because a level-up leaves the bar empty.
  levelStartFill_ = levelDiff_ == 0 ? _levelInfo._preExpRate : 0.0f;
  levelTime_ = 0;
  // A drop in level is not animated. UpdateLevelUp counts the difference down to zero, which a
  // negative one would never reach.
  if (levelDiff_ < 0) levelRunning_ = false;
}

// Plays one frame of the wait, then one fill per level gained, then the experience phase. From
// level 3 to 5 the difference is 2: the text starts at Lv 3, becomes Lv 4 and Lv 5 after the two
// fills, and then the bar grows to the new rate.
void UIMakingCraftPanel::UpdateLevelUp(float dt) {
  if (levelWait_ > 0) {
    levelWait_ -= dt;
    if (levelWait_ > 0) return;
    levelTime_ = 0;
    levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._curLevel - levelDiff_});
    EngineEventExtensions::Play(UISoundType::StampStep);
    return;
  }
  levelTime_ += dt * kSpeed;
  if (levelDiff_ != 0) {
    expFill_ = std::clamp(levelTime_ / kLevelUpPhase, 0.0f, 1.0f);
    if (levelTime_ < kLevelUpPhase) return;
    EngineEventExtensions::Play(UISoundType::StampStep);
    expFill_ = 1.0f;
    // Lowered before the text is written, so the label names the level just reached: 5 - 1 gives
    // Lv 4.
    --levelDiff_;
    levelTime_ = 0;
    levelText_ = CompositeFormat::Format("Lv {0}", {_levelInfo._curLevel - levelDiff_});
    EngineEventExtensions::Play(UISoundType::StampStep);
    return;
  }
  // Moves evenly from the start to the new rate: from 0.2 to 0.6, half of the phase shows 0.4.
  expFill_ = levelStartFill_ + (_levelInfo._curExpRate - levelStartFill_) * std::clamp(levelTime_ / kExpPhase, 0.0f, 1.0f);
  if (levelTime_ < kExpPhase) return;
  // The frame that ends the phase still gets its Redraw, because Update calls it after this method
  // returns.
  levelRunning_ = false;
  const bool levelUp = _levelInfo._curLevel > _levelInfo._preLevel;
  UiParts::Show(levelUpEffect_.Get(), levelUp);
  UiParts::Show(expUpEffect_.Get(), true);
  if (levelUp) EngineEventExtensions::Play(UISoundType::StampComplete);
}

void UIMakingCraftPanel::Update() {
  const float dt = engine::Time::deltaTime();
  if (levelRunning_) {
    UpdateLevelUp(dt);
    Redraw();
  }
}

// Closes the screen for good: hiding_ is never reset, so an instance cannot be shown again after
// this. The flag is set first because releasing or destroying the object can lead back here
// through OnDisable.
void UIMakingCraftPanel::Hide() {
  if (hiding_) return;
  hiding_ = true;
  StopCraftSound();
  // Null when Show found no recipe, in which case there is no key to send.
  if (_recipeData) {
    if (MakingManager* manager = MakingManager::Instance()) {
      manager->SendProductionActionReq(Action::SKIP, _recipeData->Key, 0, false);
    }
  }
  _craftItemList.clear();
  _resultItemList.clear();
  ShowTopbar(true);
  if (UIMakingPanel* window = UIMakingPanel::GetDefault()) window->sceneObject()->SetActive(true);
  // The default instance is given up through its owner's release; any other instance destroys its
  // object directly.
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    engine::Object::Destroy(sceneObject());
  }
}

// Any deactivation closes the run and sends the skip action, so the panel must not be switched off
// just to hide it for a while.
void UIMakingCraftPanel::OnDisable() { Hide(); }

void UIMakingCraftPanel::OnDestroy() { StopCraftSound(); }

void UIMakingCraftPanel::PlayCraftSound(const char* path) {
  StopCraftSound();
  PlatformFace* audio = PlatformFace::AudioManager();
  if (!audio) return;
  // At the listener, the main camera.
  engine::Vector3 at{0.0f, 0.0f, 0.0f};
  // Without a main camera the sound is placed at the world origin.
  if (engine::Camera* camera = engine::Camera::main()) at = camera->transform()->position();
  _soundClip = audio->Create3dEvent(path, at);
}

void UIMakingCraftPanel::StopCraftSound() {
  if (!_soundClip) return;
  // The audio service may already be gone when the panel is destroyed, so it is checked before
  // use. The handle is dropped in either case, which makes a second call do nothing.
  if (FaceSlot<PlatformFace>::IsProvided()) PlatformFace::Get().ReleaseSoundClip(_soundClip, true);
  _soundClip = nullptr;
}
