#include "features/rankings/ui/UIRankingCategoryView.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingItem.h"
#include "features/rankings/ui/UIRankingList.h"
#include "services/ChatFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIRankingCategoryView::MakeFrame(engine::Transform* parent, const char* name,
                                                      const std::vector<const char*>& titles) {
  engine::SceneObject* frame = UiParts::Rect(parent, name, {900, 620}, {0, -60});
  engine::Transform* t = frame->transform();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string title = "_title" + std::to_string(i);
    engine::RichTextLabel* label =
        UiParts::RichLabel(t, title.c_str(), {160, 30}, {-380.0f + 170 * static_cast<float>(i), 235}, 18);
    UiParts::Write(label, titles[i]);
  }
  UiParts::Rect(t, "_viewport", {900, 380}, {0, 20});
  return frame;
}

void UIRankingCategoryView::AdoptParts(engine::SceneObject& frame, int nameTitle) {
  engine::Transform* t = frame.transform();
  _viewport = t->Find("_viewport")->sceneObject();
  if (engine::Transform* name = t->Find("_title" + std::to_string(nameTitle))) {
    _nameCaption = name->sceneObject()->GetComponent<engine::RichTextLabel>();
  }
}

void UIRankingCategoryView::SetRankingInfo(int rankKey, const std::vector<KVNF::RankingInfo>* rankData) {
  _selectedRankKey = rankKey;
  const RankingManager* manager = RankingManager::Get();
  if (UIRankingItem* mine = _myRow.Get()) SetRankingItem(manager ? manager->GetMyRankingData(rankKey) : nullptr, *mine);
  UiParts::Show(_viewport.Get(), true);
  _list.clear();
  if (rankData) _list = *rankData;
  FillRows();
}

void UIRankingCategoryView::Hide() {
  if (sceneObject()) sceneObject()->SetActive(false);
}

void UIRankingCategoryView::FillRows() {
  _firstShown = std::clamp(_firstShown, 0, std::max(0, static_cast<int>(_list.size()) - kRows));
  for (int i = 0; i < static_cast<int>(_rows.size()); ++i) {
    UIRankingItem* row = _rows[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    const std::size_t entry = static_cast<std::size_t>(_firstShown + i);
    UiParts::Show(row->sceneObject(), entry < _list.size());
    if (entry < _list.size()) SetRankingItem(&_list[entry], *row);
  }
}

UIRankingItem* UIRankingCategoryView::Row(int i) const {
  if (i < 0 || i >= static_cast<int>(_rows.size())) return nullptr;
  return _rows[static_cast<std::size_t>(i)].Get();
}

void UIRankingCategoryView::ScrollTo(int firstEntry) {
  _firstShown = firstEntry;
  FillRows();
  OnValueChangedRankingScrollRect(_firstShown + kRows >= static_cast<int>(_list.size()));
}

void UIRankingCategoryView::OnValueChangedRankingScrollRect(bool atEnd) {
  if (_list.size() < static_cast<std::size_t>(PAGE_COUNT) || !atEnd || _refreshBlock) return;
  if (UIRankingList* window = UIRankingList::GetRankingListPanel()) {
    window->SendRankListReq(_selectedRankKey, window->GetSeason(), 0);
  }
}

void UIRankingCategoryView::ShowUserSummary(const KVNF::RankingInfo& info) {
  const std::string guid = std::to_string(info.user_info().char_id()) + "@" + std::to_string(info.user_info().aid());
  ChatFace::Get().ShowUserInfoPopup(guid, info.name());
}
