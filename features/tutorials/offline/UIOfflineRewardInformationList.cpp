/*
 * Builds the level popup and keeps its recycled rows in step with the level table. BuildTemplate
 * creates the objects and one template row, Awake makes the recycling list out of them, and from
 * OnEnable to OnDisable the view follows the target. Each Refresh copies the target's records,
 * rebuilds the list and scrolls to the current level, while OnUpdateRow fills a single row from
 * the copied records.
 */
#include "features/tutorials/offline/UIOfflineRewardInformationList.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/tutorials/offline/DataOfflineReward.h"
#include "features/tutorials/offline/OfflineRewardParts.h"
#include "features/tutorials/offline/TargetOfflineReward.h"
#include "features/tutorials/offline/UIViewOfflineReward.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::OfflineReward {

namespace {

// The list over the screen, its dim behind the window on the centre; the
// title along the window's top with Close at its right end, the column
// heads under it.
constexpr const char* kInformationListLayout =
    ".: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "buttonDim: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "buttonDim/shade: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "window: 0.5 0.5 0.5 0.5 0.5 0.5 0 0 1200 760\n"
    "window/background: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "window/title: 0 1 1 1 0.5 1 0 -20 -140 60\n"
    "window/buttonClose: 1 1 1 1 1 1 -20 -20 60 60\n"
    "window/buttonClose/caption: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "window/levelHeader: 0 1 0 1 0 1 40 -100 160 44\n"
    "window/rewardHeader: 0 1 0 1 0 1 240 -100 400 44\n";

}  // namespace

void UIOfflineRewardInformationList::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIOfflineRewardInformationList>();
  engine::SceneObject* dim = UiParts::Rect(root.transform(), "buttonDim");
  engine::RectTransform::Of(dim)->SetStretch();
  // The shade takes the touches beside the window for the dim's button,
  // which closes the list; the window's background keeps those on it.
  UiParts::Panel(dim->transform(), "shade", {0, 0, 0, 0.6f});
  view->_buttonsClose.emplace_back(dim->AddComponent<engine::Button>());
  engine::SceneObject* window = UiParts::Rect(root.transform(), "window");
  UiParts::Panel(window->transform(), "background", {0.1f, 0.12f, 0.18f, 0.97f});
  view->_richTextLabelTitle = UiParts::RichLabel(window->transform(), "title");
  view->_buttonsClose.emplace_back(
      UiParts::Button(window->transform(), "buttonClose", OfflineRewardParts::kButtonLook));
  // back() is the X button only because it was added after the dim's; in the other order the
  // caption would land on the dim. Both sit in one vector so that Awake gives them the same Close
  // listener.
  UiParts::RichLabel(view->_buttonsClose.back()->sceneObject()->transform(), "caption")->SetText("X");
  view->_richTextLabelLevel = UiParts::RichLabel(window->transform(), "levelHeader");
  view->_richTextLabelReward = UiParts::RichLabel(window->transform(), "rewardHeader");
  engine::Transform* content = nullptr;
  // The visible area is four rows high, 4 * 110 = 440. The layout text has no line for the list,
  // so its size and offset are set here alone.
  view->_scrollRect = UiParts::ClampedScrollArea(window->transform(), "list", {1100, 4 * UIViewOfflineReward::kHeight},
                                                 {0, -40}, &content);
  view->_rowTemplate = UIViewOfflineReward::Build(*content->sceneObject())->sceneObject();
  std::string error;
  // Applied last, since the layout lines address objects by path, such as
  // window/buttonClose/caption, and those must exist by then. A failure is logged and the view
  // stays as built.
  if (!engine::RectLayout::ApplyAll(*root.transform(), kInformationListLayout, &error))
    engine::Log::Warning("UIOfflineRewardInformationList", "{}", error);
}

UIOfflineRewardInformationList::UIOfflineRewardInformationList() = default;
UIOfflineRewardInformationList::~UIOfflineRewardInformationList() = default;

void UIOfflineRewardInformationList::Awake() {
  // If either part is missing no list is made; Refresh and Row therefore check _scrollView for
  // null.
  if (_scrollRect && _rowTemplate) {
    // The clone callback makes further rows through Build, so their label and image references are
    // set up just as the template's are.
    _scrollView = RecyclingRows::Vertical<UIViewOfflineReward>(
        _scrollRect.Get(), _rowTemplate.Get(), [this](int index, UIViewOfflineReward* row) { OnUpdateRow(index, row); },
        {.clone = [](engine::Transform* parent) {
          return UIViewOfflineReward::Build(*parent->sceneObject())->sceneObject();
        }});
  }
  // Done outside the block above, so that the template is hidden even when no list could be made.
  if (engine::SceneObject* row = _rowTemplate.Get()) row->SetActive(false);
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelTitle.Get(), "instant_daily_popup_desc_02");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelLevel.Get(), "comn_level");
  ExtensionRichTextLabel::SetTextByKey(_richTextLabelReward.Get(), "comn_reward");
  for (const engine::Ref<engine::Button>& button : _buttonsClose) {
    EngineEventExtensions::AddListener(
        button.Get(), [this] { Close(); }, UISoundType::ButtonClick);
  }
}

void UIOfflineRewardInformationList::OnEnable() {
  // The callback captures this, so it must not outlast the view's enabled time; OnDisable stops
  // it.
  follow_.Follow([this](Data::OfflineReward::TargetOfflineReward& target) { Refresh(target); });
}

void UIOfflineRewardInformationList::OnDisable() {
  follow_.Stop();
}

void UIOfflineRewardInformationList::Refresh(Data::OfflineReward::TargetOfflineReward& target) {
  // The vector is copied, which shares the records: they stay valid for the rows even after the
  // target clears its own vector on the next table. This and the level come before MakeList
  // because RowCount and OnUpdateRow read them.
  _offlineRewardInformation = target.OfflineRewardInformation();
  currentLevel_ = target.CurrentOfflineRewardInformation() ? target.CurrentOfflineRewardInformation()->Level : 0;
  if (!_scrollView) return;
  _scrollView->MakeList(RowCount(), 0);
  // Levels 1, 2, 3 with current level 3 give index 2, which is scrolled to the top. The loop does
  // not stop at a match, so of equal levels the last one wins; with no match the index stays -1
  // and no scroll is requested.
  int matching = -1;
  for (int i = 0; i < RowCount(); ++i) {
    if (_offlineRewardInformation[static_cast<std::size_t>(i)]->Level == currentLevel_) matching = i;
  }
  if (matching < 0) return;
  topRow_ = matching;
  _scrollView->SetContentsPosition(matching);
}

void UIOfflineRewardInformationList::OnUpdateRow(int index, UIViewOfflineReward* row) {
  // With 5 records the indexes 0 to 4 pass; any other index leaves the row as it was.
  if (!row || index < 0 || index >= RowCount()) return;
  row->Set(_offlineRewardInformation[static_cast<std::size_t>(index)], currentLevel_);
}

UIViewOfflineReward* UIOfflineRewardInformationList::Row(int index) const {
  return _scrollView ? _scrollView->Get(index) : nullptr;
}

}  // namespace UI::OfflineReward
