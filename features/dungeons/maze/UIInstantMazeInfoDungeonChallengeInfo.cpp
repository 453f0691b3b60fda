/*
 * Fills one vertical list of challenge rows from either of two record types. Each SetData overload
 * stores its records in a vector of its own, sets _isResult and asks for that many rows; the
 * scroll view then calls OnUpdateItem, which uses the flag to choose the vector. Flag and vector
 * must therefore be set before MakeList runs. Init creates the scroll view once, from Awake or
 * from the first SetData.
 */
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfo.h"

#include "data/rows/GameChallengeFactorData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfoChallengeItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

UIInstantMazeInfoDungeonChallengeInfo* UIInstantMazeInfoDungeonChallengeInfo::Build(engine::Transform* parent,
                                                                                    engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "challengeInfo", {440, 180}, position);
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoDungeonChallengeInfo>();
  view->_titleLabel = UiParts::RichLabel(root->transform(), "titleLabel", {440, 26}, {0, 76}, 18);
  engine::Transform* content = nullptr;
  view->_scrollRect =
      UiParts::ListArea(root->transform(), "scrollRect", {440, 150}, {0, -14}, UiParts::Flow::Down, &content);
  // The item's Build returns its scene object, not the component, which is why Init gets the
  // component back from the template.
  view->_challengeItemTemplate =
      UICommonScrollViewCore::PlaceCellAtCorner(UIInstantMazeInfoDungeonChallengeInfoChallengeItem::Build(content));
  root->SetActive(true);
  return view;
}

UIInstantMazeInfoDungeonChallengeInfo::UIInstantMazeInfoDungeonChallengeInfo() = default;
UIInstantMazeInfoDungeonChallengeInfo::~UIInstantMazeInfoDungeonChallengeInfo() = default;

void UIInstantMazeInfoDungeonChallengeInfo::Awake() { Init(); }

void UIInstantMazeInfoDungeonChallengeInfo::Init() {
  if (_isInit) return;
  // Set before the widget check, so setup is tried once. Without the list area or the template
  // there is no scroll view, and MakeList then does nothing.
  _isInit = true;
  UiParts::Write(_titleLabel.Get(), "infiniteUI_challengeTask");
  if (!_scrollRect || !_challengeItemTemplate) return;
  // Hidden because it only serves as the pattern for rows and would otherwise show as an extra,
  // unfilled one.
  _challengeItemTemplate->SetActive(false);
  engine::Ref<UIInstantMazeInfoDungeonChallengeInfo> self(this);
  _challengeScrollView = RecyclingRows::Vertical<UIInstantMazeInfoDungeonChallengeInfoChallengeItem>(
      _scrollRect.Get(), _challengeItemTemplate->GetComponent<UIInstantMazeInfoDungeonChallengeInfoChallengeItem>(),
      [self](int index, UIInstantMazeInfoDungeonChallengeInfoChallengeItem* cell) {
        if (UIInstantMazeInfoDungeonChallengeInfo* view = self.Get()) view->OnUpdateItem(index, cell);
      });
}

void UIInstantMazeInfoDungeonChallengeInfo::SetData(
    const google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallenge>* list) {
  Init();
  // Cleared before MakeList, since a row filled while the flag still said result would read the
  // other vector.
  _isResult = false;
  _challengeInfoList.clear();
  if (list) _challengeInfoList.assign(list->begin(), list->end());
  MakeList(_challengeInfoList.size());
}

// Leaves _challengeInfoList as it is, so ChallengeInfoList() still returns the last floor's tasks
// while a result is shown.
void UIInstantMazeInfoDungeonChallengeInfo::SetData(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlInstanceDungeon_Challenge>* list) {
  Init();
  _isResult = true;
  _clearChallengeList.clear();
  if (list) _clearChallengeList.assign(list->begin(), list->end());
  MakeList(_clearChallengeList.size());
}

// Common last step of both overloads. A count of 0 clears the rows left from the previous list
// instead of making an empty one.
void UIInstantMazeInfoDungeonChallengeInfo::MakeList(std::size_t count) {
  if (!_challengeScrollView) return;
  if (count == 0) return _challengeScrollView->Clear();
  _challengeScrollView->MakeList(static_cast<int>(count));
}

void UIInstantMazeInfoDungeonChallengeInfo::OnUpdateItem(int index,
                                                         UIInstantMazeInfoDungeonChallengeInfoChallengeItem* cell) {
  // Results branch off before the range check, which measures the floor's tasks: with 0 tasks
  // stored and 3 cleared challenges, it would reject all three rows.
  if (_isResult) return OnUpdateClearedItem(index, cell);
  if (!cell || index < 0 || index >= static_cast<int>(_challengeInfoList.size())) return;
  const KVNF::InstanceDungeonChallenge& task = _challengeInfoList[static_cast<std::size_t>(index)];
  // The task's name is itself a text key, and the text it gives is a pattern that takes the factor
  // value.
  cell->SetData(UiParts::Format(StringsFace::Text(task.name()), {task.factor_value()}), task.clear(),
                task.reward_items());
}

void UIInstantMazeInfoDungeonChallengeInfo::OnUpdateClearedItem(
    int index, UIInstantMazeInfoDungeonChallengeInfoChallengeItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_clearChallengeList.size())) return;
  const KVNF::PCControlInstanceDungeon_Challenge& task = _clearChallengeList[static_cast<std::size_t>(index)];
  // Here the name is a key into the factor table, not a text key as in OnUpdateItem; the row found
  // there supplies the text key.
  const GameChallengeFactorData::Ptr factor = GameChallengeFactorData::FindSingle(task.name());
  if (!factor) return;
  // These records carry no clear flag that is read here: being in the list is what marks a
  // challenge as cleared, hence the fixed true.
  cell->SetData(StringsFace::Text(factor->name.str()), true, task.reward_items());
}

// Gives null while there is no scroll view, so callers have to check the result.
UIInstantMazeInfoDungeonChallengeInfoChallengeItem* UIInstantMazeInfoDungeonChallengeInfo::Cell(int index) {
  return _challengeScrollView ? _challengeScrollView->Get(index) : nullptr;
}
