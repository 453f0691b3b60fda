/*
 * Drives one reward window from show to close. A show keeps the close callback, sets the titles
 * and pushes the items through the shared reward source; the push comes back in
 * UpdateRewardItemResult, which fills the grid and reveals it at once or after a directing. The
 * reveal starts a timer that lifts the input block and enables the confirm button. Because the
 * subscription to the target is made in OnEnable, the panel must be open before a show is called.
 * _directingSerial rises whenever a directing starts, ends or is hidden, which makes late close
 * events harmless.
 */
#include "ui/widgets/rewards/UICommonRewardPanel.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/MirelHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ContentRowsFace.h"
#include "services/HudFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/ExtensionButton.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRichText.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/rewards/RewardGridLayout.h"
#include "ui/widgets/rewards/RewardGridTemplate.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/rewards/UIRewardItemCell.h"
#include "util/MirelTimerEvent.h"

using Data::RewardItem::RewardItemCopy;
using Data::RewardItem::SourceRewardItem;
using Data::RewardItem::TargetRewardItem;
using Data::RewardItem::UpdateType;
using UI::Common::PopupWindow::ContextPopupButton;
using UI::Common::PopupWindow::UIPopupButtonType;

namespace {

// Content row that InitControl reads the delay from. The row holds thousandths of a second.
constexpr int kConfirmDelaySystemValue = 334;

}  // namespace

void UICommonRewardPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UICommonRewardPanel>();
  panel->_rawImageBackground = UiParts::Rect(root.transform(), "_rawImageBackground")->AddComponent<engine::RawImage>();
  // Starts hidden; ShowPackageOpen turns it on.
  panel->_rawImageBackground->sceneObject()->SetActive(false);
  panel->_modelRoot = UiParts::Rect(root.transform(), "_modelRoot");
  engine::SceneObject* panelRoot = UiParts::Rect(root.transform(), "_panelRoot");
  panel->_panelRootAnimator = panelRoot->AddComponent<engine::Animator>();
  const RewardGridTemplate grid = RewardGridTemplate::Build(*panelRoot, &UICommonRewardPanel::BuildCell);
  panel->TakeGrid(grid);
  engine::SceneObject* bottom = UiParts::Rect(panelRoot->transform(), "_sceneObjectBottomText");
  panel->_sceneObjectBottomText = bottom;
  panel->_labelBottomText = UiParts::RichLabel(bottom->transform(), "_labelBottomText");
  engine::SceneObject* buttons = UiParts::Rect(panelRoot->transform(), "_buttonGroup");
  panel->_buttonGroup = engine::RectTransform::Of(buttons);
  // The buttons the panel is given stand side by side, centred.
  auto* row = buttons->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(20.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With expansion and size control off, the group places the buttons and leaves their sizes
  // alone.
  row->SetChildForceExpandWidth(false);
  row->SetChildForceExpandHeight(false);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  // Stays off until ButtonsSettingComplete finds at least one queued button.
  buttons->SetActive(false);
  engine::SceneObject* ok = UiParts::Rect(panelRoot->transform(), "_buttonOk");
  ok->AddComponent<engine::Image>();
  panel->_buttonOk = ok->AddComponent<engine::Button>();
  engine::RectTransform::Of(ok)->SetAnchoredPosition({0, -300});
  panel->_tooltipAnchor = UiParts::Rect(root.transform(), "_tooltipAnchor")->transform();
}

bool UICommonRewardPanel::IsNoText(const std::string& text) {
  if (text.empty()) return true;
  static constexpr std::string_view kNull = "null";
  // Equal length keeps kNull[i] in range below and rejects longer words such as "nullify".
  if (text.size() != kNull.size()) return false;
  // The cast matters: std::tolower is undefined for a negative char, which a byte of UTF-8 text
  // can be.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != kNull[i]) return false;
  return true;
}

void UICommonRewardPanel::BuildCell(engine::SceneObject& cell) { UIRewardItemCell::Build(cell, 120.0f, 120.0f); }

void UICommonRewardPanel::Awake() { InitControl(); }

// Reached from Awake, Start and the shows, whichever comes first. The flag keeps the click
// listener from being added twice, which would run the close path twice for one press.
void UICommonRewardPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // The listener tests this reference before using the panel, so a click that outlives the panel
  // does nothing.
  engine::Ref<UICommonRewardPanel> self(this);
  if (engine::Button* ok = _buttonOk.Get()) {
    EngineEventExtensions::AddListener(
        ok,
        [self] {
          if (self) self->OnClickOkButton();
        },
        UISoundType::ButtonClick);
    // Not pressable until the timer started by OnFinishedOpenAnimation has run out.
    ok->SetInteractable(false);
  }
  // Converts to seconds: a row value of 500 gives 0.5. It is read once, so a later change of the
  // row does not reach this panel.
  TOUCH_DELAY_TIME = static_cast<float>(ContentRowsFace::Get().GetValueById(kConfirmDelaySystemValue)) * 0.001f;
}

void UICommonRewardPanel::Start() { StartRoutine(StartRoutineBody()); }

engine::Routine UICommonRewardPanel::StartRoutineBody() {
  InitControl();
  // The anchor is read after the frame has ended, so moves made to it during that frame are
  // included.
  co_await engine::EndOfFrame();
  if (engine::Transform* anchor = _tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

void UICommonRewardPanel::OnEnable() {
  // Every enable hides the bottom text again, so SetBottomText has to be called after the panel is
  // enabled.
  if (engine::SceneObject* bottom = _sceneObjectBottomText.Get()) bottom->SetActive(false);
  // The flag pairs one Subscribe with one Unsubscribe, even if enable or disable runs twice in a
  // row.
  if (!_subscribed) {
    TargetRewardItem::Subscribe(this, &UICommonRewardPanel::UpdateRewardItemResult, false);
    _subscribed = true;
  }
}

void UICommonRewardPanel::OnDisable() {
  // Tooltips are touched only while the UI manager exists, which may no longer hold during
  // shutdown.
  if (UIManager::CheckInstantiation()) {
    TooltipsFace::Get().HideAllTooltip();
    TooltipsFace::Get().ClearTooltipPosition();
  }
  if (_subscribed) {
    TargetRewardItem::Unsubscribe(this, &UICommonRewardPanel::UpdateRewardItemResult);
    _subscribed = false;
  }
  // Cleared after unsubscribing, so nothing the clear might send can come back into the closing
  // panel.
  if (TargetRewardItem* target = Data::RewardItem::Main::RewardItem()) target->Clear();
  _targetData = nullptr;
  // A panel closed before its reveal leaves nothing running behind it.
  StopConfirmDelay();
  HideDirecting();
  // A panel closed during its directing has not yet started the timer that lifts the block, so the
  // block is lifted here.
  InputCameraFace::Get().SetBlockAllInput(false);
  if (RewardManager::IsCheckInstance()) RewardManager::Instance()->IsPlayingRewardWnd = false;
}

// Repeats part of OnDisable. A second pass has no effect on timer or directing: an empty hash
// returns early and a zero handle hides nothing.
void UICommonRewardPanel::OnDestroy() {
  StopConfirmDelay();
  HideDirecting();
  BaseUIView<UICommonRewardPanel>::OnDestroy();
}

void UICommonRewardPanel::SetTitle(const std::string& title, const std::string& subTitle) {
  // A given title is escaped, so tags inside it appear as plain characters. A missing one falls
  // back to the default string, which is set as it is.
  if (engine::RichTextLabel* label = _labelTitle.Get())
    label->SetText(IsNoText(title) ? StringsFace::Text("instant_popup_reward") : UIRichText::Escape(title));
  const bool hasSub = !IsNoText(subTitle);
  if (engine::SceneObject* sub = _sceneObjectSubTitle.Get()) sub->SetActive(hasSub);
  if (engine::RichTextLabel* label = _labelSubTitle.Get()) {
    label->sceneObject()->SetActive(hasSub);
    label->SetText(hasSub ? UIRichText::Escape(subTitle) : std::string());
  }
}

void UICommonRewardPanel::Show(const std::vector<RewardItemCopy>& itemList, const std::string& title,
                               const std::string& subTitle, bool usePackageOpenFx, const std::string& fxModelPath,
                               bool useTouchEvent, bool isSumSameReward, std::function<void()> onCloseEvent) {
  InitControl();
  // Replaces the callback of an earlier show without running it.
  _OnCloseEvent = std::move(onCloseEvent);
  SetTitle(title, subTitle);
  // Must be set before the push: Update reaches SetData before it returns, and SetData reads this
  // flag.
  _isSumSameReward = isSumSameReward;
  RewardManager::SetPlaying(true);
  // The update type decides the reveal: the plain list appears at once, the other one waits for a
  // directing.
  SourceRewardItem::Get()
      .Set(usePackageOpenFx ? UpdateType::CommonRewardItemListWithPackageOpenFx : UpdateType::CommonRewardItemList,
           itemList, fxModelPath, "", useTouchEvent)
      .Update();
  // Opens the buttons queued through AddButton, so these must be added before the show.
  ButtonsSettingComplete();
}

// Buttons queued through AddButton stay queued here until ButtonsSettingComplete is called.
void UICommonRewardPanel::Show(const std::vector<KVNF::InvenItem>& itemList, const std::string& title,
                               const std::string& subTitle, bool usePackageOpenFx, const std::string& fxModelPath,
                               bool useTouchEvent, std::function<void()> onCloseEvent) {
  InitControl();
  _OnCloseEvent = std::move(onCloseEvent);
  SetTitle(title, subTitle);
  RewardManager::SetPlaying(true);
  SourceRewardItem::Get()
      .Set(usePackageOpenFx ? UpdateType::CommonRewardItemListWithPackageOpenFx : UpdateType::CommonRewardItemList,
           itemList, 0, nullptr, fxModelPath, "", useTouchEvent, false, true, 0)
      .Update();
}

// Takes the items by value because their changes are overwritten below before they are pushed.
void UICommonRewardPanel::ShowPackageOpen(std::vector<KVNF::InvenItem> itemList,
                                          const std::vector<KVNF::InvenItem>& itemChangeList,
                                          std::function<void()> onCloseEvent) {
  InitControl();
  _OnCloseEvent = std::move(onCloseEvent);
  // The empty title selects the default one; the message goes into the subtitle.
  SetTitle("", StringsFace::Text("instant_dungeon_rewardMsg"));
  if (engine::RawImage* background = _rawImageBackground.Get()) {
    // The game camera's blurred picture, when there is a game camera.
    if (engine::Texture2D* blur = InputCameraFace::Get().CaptureBlurBackGroundImage()) background->SetTexture(blur);
    background->sceneObject()->SetActive(true);
  }
  RewardManager::SetPlaying(true);
  // The two lists are parallel; an item past the end of the changes keeps
  // its own change.
  for (std::size_t i = 0; i < itemList.size() && i < itemChangeList.size(); ++i)
    itemList[i].set_count_diff(itemChangeList[i].item().count());
  // This type is not the plain list, so UpdateRewardItemResult takes the directing path, here with
  // an empty path.
  SourceRewardItem::Get()
      .Set(UpdateType::RewardItemData, itemList, 0, nullptr, "", "", false, true, true, 0)
      .Update();
}

// The button is queued, not opened. The caller shares ownership and can finish setting it up
// before ButtonsSettingComplete opens it.
std::shared_ptr<ContextPopupButton> UICommonRewardPanel::AddButton(UIPopupButtonType type) {
  auto button = std::make_shared<ContextPopupButton>();
  button->SetType(type);
  _buttons.push_back(button);
  return button;
}

void UICommonRewardPanel::ButtonsSettingComplete() {
  engine::RectTransform* group = _buttonGroup.Get();
  if (group) group->sceneObject()->SetActive(!_buttons.empty());
  for (const std::shared_ptr<ContextPopupButton>& button : _buttons) button->Open(group, "");
  // Emptying the queue keeps a button from being opened twice. It also means that a further call
  // with nothing newly queued hides the group.
  _buttons.clear();
}

UICommonRewardPanel* UICommonRewardPanel::SetBottomText(const std::string& text) {
  if (engine::SceneObject* bottom = _sceneObjectBottomText.Get()) bottom->SetActive(true);
  // Unlike the titles, this text is not escaped, so rich text tags in it reach the label. Text
  // from players has to be escaped by the caller.
  if (engine::RichTextLabel* label = _labelBottomText.Get()) label->SetText(text);
  return this;
}

// Lasts until Hide, which turns the button's object on again.
UICommonRewardPanel* UICommonRewardPanel::SetCloseButtonActive(bool isActive) {
  if (engine::Button* ok = _buttonOk.Get()) ok->sceneObject()->SetActive(isActive);
  return this;
}

void UICommonRewardPanel::UpdateRewardItemResult(TargetRewardItem& target) {
  // These two kinds return before anything changes, so a grid already shown stays as it is.
  if (target.UpdateReason == UpdateType::None || target.UpdateReason == UpdateType::RewardFxPathData) return;
  // Hides the grid while it is refilled; OnFinishedOpenAnimation turns it on again.
  if (engine::Animator* root = _panelRootAnimator.Get()) root->sceneObject()->SetActive(false);
  _targetData = &target;
  SetData(target.RewardItemList);
  if (target.UpdateReason == UpdateType::CommonRewardItemList) {
    OnFinishedOpenAnimation();
    return;
  }
  InputCameraFace::Get().SetBlockAllInput(true);
  // Ends a directing left from an earlier push, so that two do not run together.
  HideDirecting();
  // Taken after HideDirecting, which raises the counter too. From 4, hiding gives 5 and this
  // directing holds 6; its close event reveals only while the counter is still 6.
  const int serial = ++_directingSerial;
  engine::Ref<UICommonRewardPanel> self(this);
  DirectingData data;
  data.view = DirectingView::PackageOpen;
  data.path = target.FxPath;
  data.useSkip = target.UseTouchEvent;
  data.intParam = target.HighestRarity;
  data.intParam2 = 0;
  data.isShowSkipText = true;
  // Only the directing still under way reveals the grid: one hidden by a
  // later push or by the panel's close does not.
  data.closeEvent = [self, serial](const std::string&) {
    if (self && self->_directingSerial == serial) self->OnFinishedOpenAnimation();
  };
  // The close event may run inside this call. It then reveals and raises the counter, and the
  // serial test below keeps a zero handle from causing a second reveal.
  _directingUI = TutorialsFace::Get().ShowDirectUI(data, nullptr);
  // Without a directing nothing else would reveal the grid and unblock
  // input: reveal at once.
  if (_directingUI == 0 && _directingSerial == serial) OnFinishedOpenAnimation();
}

// The active flag of the panel root serves as the reveal state, so anything else that switches
// this object changes the answer.
bool UICommonRewardPanel::IsRevealed() const {
  engine::Animator* root = _panelRootAnimator.Get();
  return root && root->sceneObject()->activeSelf();
}

void UICommonRewardPanel::OnFinishedOpenAnimation() {
  // The directing is over or was not there, so its handle is dropped without a hide call.
  _directingUI = 0;
  ++_directingSerial;
  MirelHelper::PopDelayedItemMessage();
  if (engine::Animator* root = _panelRootAnimator.Get()) {
    root->SetEnabled(true);
    root->sceneObject()->SetActive(true);
  }
  EngineEventExtensions::Play(UISoundType::ItemReward);
  engine::Button* ok = _buttonOk.Get();
  // An earlier show on the same open panel may have left the button enabled, so it is locked again
  // for the new delay.
  if (ok) ok->SetInteractable(false);
  // Without this, the timer of an earlier reveal could enable the button before the new delay is
  // over.
  StopConfirmDelay();
  engine::Ref<engine::Button> okRef(ok);
  // The finish step captures the button's reference instead of the panel, and checks it before
  // use. It lifts the input block on the plain path as well, where this panel did not set one.
  _buttonHash = MirelTimerEvent::PlayOneShot(this, 0.0f, TOUCH_DELAY_TIME, nullptr, MirelTimerEvent::FinishEvent([okRef] {
    InputCameraFace::Get().SetBlockAllInput(false);
    if (engine::Button* button = okRef.Get()) button->SetInteractable(true);
  }));
}

void UICommonRewardPanel::SetData(const std::vector<RewardItemCopy>& list) {
  if (_isSumSameReward) {
    // The merge searches this list, so leftovers of an earlier show would be added to the new
    // items.
    _invenItemList.clear();
    for (const RewardItemCopy& item : list) AddReward(item);
  } else {
    _invenItemList = list;
  }
  SetScrollViewRect(static_cast<int>(_invenItemList.size()));
}

// Merges by linear search over the items kept so far, so the first of a kind keeps its place. Null
// copies and records without an item are dropped.
void UICommonRewardPanel::AddReward(const RewardItemCopy& item) {
  if (!item || !item->record().has_item()) return;
  std::shared_ptr<const GameItemData> row = item->itemData();
  // An item with a stack limit of 1, or without a table row, keeps its own cell even when its key
  // repeats.
  if (row && row->stackMax != 1) {
    auto same = std::find_if(_invenItemList.begin(), _invenItemList.end(),
                             [&](const RewardItemCopy& other) { return other->Key() == item->Key(); });
    if (same != _invenItemList.end()) {
      KVNF::InvenItem& earlier = (*same)->record();
      // An item with a change adds just that change; one without adds its count. Changes 3 and 2
      // followed by a count of 4, with a first count of 1, end as change 5 and count 5.
      if (item->record().count_diff() >= 1) {
        earlier.set_count_diff(earlier.count_diff() + item->record().count_diff());
      } else {
        earlier.mutable_item()->set_count(earlier.item().count() + item->record().item().count());
      }
      return;
    }
  }
  _invenItemList.push_back(item);
}

void UICommonRewardPanel::SetScrollViewRect(int count) {
  using List = RewardResultList<UIRewardItemCell>;
  _uiRewardItemScrollView.Show(
      count, *this, MAX_COLUMN, MAX_ROW,
      [](engine::LayoutElement& layout, const RewardGridLayout& grid) {
        // The layout asks for 50 more than the grid's height: a one-row grid of 132 gives 182,
        // while the width is taken unchanged.
        layout.SetMinHeight(grid.height + 50.0f);
        layout.SetMinWidth(grid.width);
      },
      List::BoundTo(this, &UICommonRewardPanel::UpdateRewardItem), List::BuiltBy("UIRewardItemCell", &BuildCell));
}

void UICommonRewardPanel::UpdateRewardItem(int index, UIRewardItemCell* cell) {
  // The index is checked against the current list, which may have shrunk since the cell was bound.
  if (!cell || index < 0 || index >= static_cast<int>(_invenItemList.size())) return;
  // The list is not filtered when merging is off, so a null copy is possible; its cell is left as
  // it was.
  if (const RewardItemCopy& item = _invenItemList[static_cast<std::size_t>(index)]) cell->ShowClearReward(*item);
}

void UICommonRewardPanel::StopConfirmDelay() {
  // An empty hash means no timer was started since the last stop. A filled one may belong to a
  // timer that has already finished.
  if (_buttonHash.empty()) return;
  MirelTimerEvent::Stop(_buttonHash, false);
  _buttonHash.clear();
}

void UICommonRewardPanel::HideDirecting() {
  const int handle = _directingUI;
  _directingUI = 0;
  // Handle and counter change before the hide call, so a close event fired from inside it finds
  // another serial and does not reveal.
  ++_directingSerial;
  if (handle != 0) TutorialsFace::Get().HideDirectUI(handle);
}

void UICommonRewardPanel::Hide() {
  // On the way out of the application nothing is torn down here, and the close callback is not
  // run.
  if (MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  _targetData = nullptr;
  HudFace::Get().SetLeftMessageStop(false);
  RewardManager::SetPlaying(false);
  if (UIManager::CheckInstantiation()) {
    TooltipsFace::Get().HideSingleTooltip();
    TooltipsFace::Get().HideTwinTooltip();
  }
  if (engine::Button* ok = _buttonOk.Get()) {
    ok->SetInteractable(false);
    // Undoes SetCloseButtonActive(false), so that choice does not carry over to the next show.
    ok->sceneObject()->SetActive(true);
  }
  // Moved out and cleared before the call, so a callback that comes back into Hide does not run a
  // second time. The explicit reset is needed because a moved-from function has an unspecified
  // state.
  std::function<void()> onClose = std::move(_OnCloseEvent);
  _OnCloseEvent = nullptr;
  if (onClose) onClose();
  StopConfirmDelay();
  HideDirecting();
  Close();
}

void UICommonRewardPanel::OnClickOkButton() {
  // The finished event runs before Hide, so its listeners come ahead of the panel's own close
  // callback.
  RewardManager::ExcuteRewardFinishedEvent();
  Hide();
}
