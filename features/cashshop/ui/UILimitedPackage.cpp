/*
 * Shows the time-limited packages of a notice one at a time, with background, countdown and
 * product list. RefreshPackageList rebuilds the groups from the notice, and Set picks one and
 * fills the view from its cash category. The arrows and the close button all go through Set, so
 * each change of package works on a fresh list. When no package has time left the view closes
 * itself, and callers of RefreshPackageList have to stop when it returns false.
 */
#include "features/cashshop/ui/UILimitedPackage.h"

#include <algorithm>
#include <cctype>

#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameCashShopData.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UILimitedPackageList.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

namespace UI::Purchaser::LimitedPackage {

namespace {
constexpr const char* kTag = "LimitedPackage";

// Table rows may write a missing path as the word null, so "", "null" and "NULL" all count as no
// path.
bool IsNoPath(const std::string& path) {
  std::string lower = StringHelpers::Lower(path);
  return path.empty() || lower == "null";
}

// Anchors at the parent's corners with zero offsets make the object fill its parent and follow its
// size.
void Stretch(engine::SceneObject* object) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(object)) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
}
}  // namespace

// The hash is the key of this view's countdown: StartDuration plays under it and OnDisable stops
// by it, so it has to stay the same for the life of the view.
UILimitedPackage::UILimitedPackage() : _durationTimeHash(MirelUtil::GetGuidHashString()) {}
UILimitedPackage::~UILimitedPackage() = default;

void UILimitedPackage::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // Off while the parts are attached, since Awake runs its setup once and needs the labels, arrows
  // and close buttons in place.
  root.SetActive(false);
  auto* view = root.AddComponent<UILimitedPackage>();
  engine::Image* frame = UiParts::Panel(root.transform(), "Frame", {1000, 640}, {0, 0}, UITheme::SlatePanel(0.1f));
  engine::Transform* t = frame->transform();
  // Made before the labels, so that the background put into it is drawn behind them.
  view->customObjectHolder = engine::RectTransform::Of(UiParts::Rect(t, "CustomObject", {1000, 200}, {0, 220}));
  view->titleLabel = UiParts::RichLabel(t, "Title", {700, 44}, {0, 280}, 28);
  view->durationLabel = UiParts::RichLabel(t, "Duration", {400, 30}, {-280, 230}, 18);
  view->descLabel = UiParts::RichLabel(t, "Desc", {700, 50}, {0, 170}, 18);
  view->discountMessageLabel = UiParts::RichLabel(t, "DiscountMessage", {160, 30}, {380, 230}, 16);
  view->discountLabel = UiParts::RichLabel(t, "Discount", {160, 30}, {380, 200}, 20);
  view->_uiViewPackageList = UILimitedPackageList::Build(t);
  view->withdrawalLabel = UiParts::RichLabel(t, "Withdrawal", {900, 30}, {0, -295}, 14);
  view->_buttonLeftPackage =
      UiParts::CaptionButton(t, "Left", {48, 80}, {-470, 0}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  view->_buttonRightPackage =
      UiParts::CaptionButton(t, "Right", {48, 80}, {470, 0}, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall);
  view->closeButtons.emplace_back(UiParts::CaptionButton(t, "Close", {48, 40}, {470, 290},
                                                         UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                                                         UITheme::kFontSmall));
  root.SetActive(wasActive);
}

void UILimitedPackage::Awake() {
  if (_isInit) return;
  _isInit = true;
  UiParts::SetText(withdrawalLabel.Get(), StringsFace::Text("cashshop_refund_not"));
  UiParts::SetText(discountMessageLabel.Get(), StringsFace::Text("comn_special"));
  const engine::Ref<UILimitedPackage> self(this);
  for (const engine::Ref<engine::Button>& button : closeButtons) {
    if (!button) continue;
    EngineEventExtensions::AddListener(
        button->onClick, [self] { if (self) self->OnClickClose(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* left = _buttonLeftPackage.Get()) {
    // Both arrows stay off until Set knows the position and the number of packages.
    left->SetInteractable(false);
    EngineEventExtensions::AddListener(left->onClick, [self] { if (self) self->OnClickLeft(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* right = _buttonRightPackage.Get()) {
    right->SetInteractable(false);
    EngineEventExtensions::AddListener(right->onClick, [self] { if (self) self->OnClickRight(); }, UISoundType::ButtonClick);
  }
}

// Replaces _packageGroups, so references into it and positions from before the call may no longer
// fit. A false result means that CloseView has already run.
bool UILimitedPackage::RefreshPackageList() {
  MirelNoticeManager* notices = MirelNoticeManager::getDefault();
  const Data::Notice::NoticeInfo* record = notices ? notices->GetNoticeInfo(kNoticeKey) : nullptr;
  const int infos = record && record->DetailInfoList ? static_cast<int>(record->DetailInfoList->size()) : 0;
  const int keys = record && record->DetailKey ? static_cast<int>(record->DetailKey->size()) : 0;
  // The notice keeps its data in parallel lists, and only entries present in all of them are used.
  // With 3 infos, 2 durations and 3 keys the count is 2, and without a record it is 0.
  const int count = std::min({infos, record ? record->DurationCount() : 0, keys});
  if (count > 0) {
    _packageGroups.clear();
    for (int i = 0; i < count; ++i) {
      // Ended packages are skipped, so a position in _packageGroups can differ from i, which
      // remains the position in the notice.
      if (record->GetDuration(i) <= 0.0f) continue;
      // The remaining time is read afresh from the notice each time.
      _packageGroups.push_back(PackageGroup{(*record->DetailInfoList)[static_cast<std::size_t>(i)],
                                            [i] {
                                              // The record is looked up again instead of being
                                              // captured, as a kept pointer could outlive it. A
                                              // notice that is gone reads as 0 seconds left.
                                              MirelNoticeManager* m = MirelNoticeManager::getDefault();
                                              const Data::Notice::NoticeInfo* r = m ? m->GetNoticeInfo(kNoticeKey) : nullptr;
                                              return r ? r->GetDuration(i) : 0.0f;
                                            },
                                            (*record->DetailKey)[static_cast<std::size_t>(i)]});
    }
    // The package that ends first comes first: 300, 100 and 200 seconds become 100, 200 and 300.
    // Equal times keep the notice's order.
    std::stable_sort(_packageGroups.begin(), _packageGroups.end(),
                     [](const PackageGroup& a, const PackageGroup& b) { return a.TimeStamp() < b.TimeStamp(); });
  } else {
    _packageGroups.clear();
  }
  if (!_packageGroups.empty()) return true;
  CloseView();
  return false;
}

// A uid of 0 keeps the category and position already chosen. A uid without a shop row keeps the
// category, and one that matches no group keeps the position.
void UILimitedPackage::Set(int uid) {
  if (!RefreshPackageList()) return;
  if (uid != 0) {
    if (std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(uid)) {
      _cashShop = row;
      _cashCategory = GameCashCategoryData::Find(row->page);
    }
    for (std::size_t i = 0; i < _packageGroups.size(); ++i) {
      if (_packageGroups[i].Uid != uid) continue;
      _currentPackageGroup = static_cast<int>(i);
      break;
    }
  }
  // Nothing can be shown without a category, and SetBackground relies on this check because it
  // reads _cashCategory untested.
  if (!_cashCategory) return;
  const GameCashCategoryData& category = *_cashCategory;
  const bool noTitle = category.pageName.str().empty() && category.pageName_imgString.str() == "null";
  UiParts::SetText(titleLabel.Get(), noTitle ? std::string() : StringsFace::Text(category.pageName.str()));
  SetBackground();
  UiParts::SetText(descLabel.Get(), StringsFace::Text(category.pageNotice.str()));
  UiParts::SetText(discountLabel.Get(), UiParts::Format(StringsFace::Text("cash_UI_01"), {category.pageTag_DC}));
  const int last = static_cast<int>(_packageGroups.size()) - 1;
  // With three packages last is 2: position 0 enables only the right arrow, 1 enables both and 2
  // only the left. A single package leaves both off.
  if (engine::Button* left = _buttonLeftPackage.Get()) left->SetInteractable(_currentPackageGroup > 0);
  if (engine::Button* right = _buttonRightPackage.Get()) right->SetInteractable(_currentPackageGroup < last);
  // The refresh above may have shortened the list without moving the position, and StartDuration
  // indexes the list unchecked.
  if (_currentPackageGroup >= 0 && _currentPackageGroup <= last) StartDuration();
  SendCurrentPageListRefresh();
}

// Needs a category, which Set makes sure of before the call.
void UILimitedPackage::SetBackground() {
  engine::RectTransform* holder = customObjectHolder.Get();
  if (!holder) return;
  // Old children go first, or backgrounds would pile up with each change of package. Counting down
  // keeps the remaining indexes valid when a child is removed.
  for (int i = holder->childCount() - 1; i >= 0; --i) engine::Object::Destroy(holder->GetChild(i)->sceneObject());
  const std::string path = _cashCategory->background.str();
  if (IsNoPath(path)) return;
  // The path has no extension: it is tried as a template first and as a .png sprite after that. A
  // missing asset or one of another type gives null here and falls through to the sprite.
  if (const auto* page = dynamic_cast<const engine::Template*>(AssetsFace::Get().LoadAsset(path + AssetsFace::TemplateExtension))) {
    Stretch(page->Instantiate(holder));
    return;
  }
  if (engine::Sprite* sprite = AssetsFace::Get().LoadSprite(path + ".png")) {
    // The size of zero does not matter, because Stretch makes the image fill the holder.
    engine::SceneObject* image = UiParts::Rect(holder, "image", {0, 0}, {0, 0});
    image->AddComponent<engine::Image>()->SetSprite(sprite);
    Stretch(image);
    return;
  }
  engine::Log::Warning(kTag, "no background at {}", path);
}

// Requires _currentPackageGroup to be a valid position in _packageGroups, which Set tests.
void UILimitedPackage::StartDuration() {
  const PackageGroup& group = _packageGroups[static_cast<std::size_t>(_currentPackageGroup)];
  const engine::Ref<UILimitedPackage> self(this);
  // The timer counts up from 0 to the time left at this moment, so the text shows the difference:
  // a target of 90 with cur at 30 shows 60 seconds. Reaching the end changes nothing in the view,
  // and the ended package drops out at the next RefreshPackageList.
  MirelTimerEvent::Play(
      sceneObject(), _durationTimeHash, 0.0f, group.TimeStamp(),
      MirelTimerEvent::UpdateEvent([self](float cur, float target) {
        if (!self) return;
        UiParts::SetText(self->durationLabel.Get(), UiParts::Format(StringsFace::Text("pvpUI_rank_ing"),
                                                        {CountdownText::Format(static_cast<double>(target - cur),
                                                                               CountdownText::kRemaining)}));
      }),
      MirelTimerEvent::FinishEvent([] {}));
}

void UILimitedPackage::SendCurrentPageListRefresh() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!_cashCategory || !manager) return;
  const engine::Ref<UILimitedPackage> self(this);
  // The list is refreshed only when the manager calls back, by which time the view may be gone,
  // hence the checked reference.
  manager->SendProductList(_cashCategory->page, [self] {
    if (self && self->_uiViewPackageList) self->_uiViewPackageList->Refresh();
  });
}

void UILimitedPackage::OnClickClose() {
  // A package not yet shown to the character is shown first, and counts as
  // shown from then on, so that a second close closes the view.
  for (const PackageGroup& group : _packageGroups) {
    // With two packages not yet shown, the first close shows one, the second shows the other and
    // the third closes the view.
    if (Data::Notice::Main::GetTimeLimitedPackageFirstOpened(group.Uid, group.SubId)) continue;
    Data::Notice::Main::SetTimeLimitedPackageFirstOpened(group.Uid, group.SubId);
    // Set rebuilds _packageGroups, which leaves group and the loop's iterators dangling, so the
    // return has to follow at once.
    Set(group.Uid);
    return;
  }
  CloseView();
}

void UILimitedPackage::OnClickLeft() {
  if (!RefreshPackageList()) return;
  const int last = static_cast<int>(_packageGroups.size()) - 1;
  // The list may have shrunk since the last step, so both ends are bounded. Position 4 with two
  // packages left gives 3, which is clamped to 1.
  _currentPackageGroup = std::clamp(_currentPackageGroup - 1, 0, last);
  Set(_packageGroups[static_cast<std::size_t>(_currentPackageGroup)].Uid);
}

void UILimitedPackage::OnClickRight() {
  if (!RefreshPackageList()) return;
  const int last = static_cast<int>(_packageGroups.size()) - 1;
  // Stops at the last package instead of wrapping round to the first.
  _currentPackageGroup = std::min(_currentPackageGroup + 1, last);
  Set(_packageGroups[static_cast<std::size_t>(_currentPackageGroup)].Uid);
}

void UILimitedPackage::CloseView() {
  // Closing can be asked for by a click and by an empty list, and the flag lets only the first
  // request through. It is set before Close so that a repeated call returns here.
  if (_closed) return;
  _closed = true;
  if (Information()) {
    Close();
    return;
  }
  // A view without framework information is closed by hand: the closing steps run directly and
  // then the object is switched off.
  OnClose();
  sceneObject()->SetActive(false);
}

// Stops the countdown whenever the view is switched off, so it does not go on writing to a hidden
// label.
void UILimitedPackage::OnDisable() { MirelTimerEvent::Stop(_durationTimeHash, false); }

void UILimitedPackage::OnClose() {
  // Set here too, so that a close which did not come through CloseView also counts.
  _closed = true;
  UIFrameworkFace::Get().StopGameEnterEvent(kGameEnterSubKey);
}

}  // namespace UI::Purchaser::LimitedPackage
