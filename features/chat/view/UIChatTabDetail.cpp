/*
 * Runs the drop-down list of chat tabs: one row per tab, with the current one marked and the
 * disabled ones hidden. Show fills the rows and opens the list, and a chosen row passes its tab on
 * to the panel. Update looks for presses outside and closes the list. The rectangle tested for
 * those presses is the list's own, so its size has to follow the rows shown.
 */
#include "features/chat/view/UIChatTabDetail.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "features/chat/core/ChatPanelLink.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"

UIChatTabDetail* UIChatTabDetail::Build(engine::SceneObject& parent) {
  engine::SceneObject* list = UiParts::Rect(parent.transform(), "UIChatTabDetail", {160, 400});
  auto* detail = list->AddComponent<UIChatTabDetail>();
  detail->outSideCheckRectTransform = engine::RectTransform::Of(list);
  // The shown rows stack down from the top and the list takes their height,
  // so a press just below the last row falls outside it.
  engine::RectTransform* frame = engine::RectTransform::Of(list);
  // With the pivot on the top edge, a change of height moves the bottom edge and the first row
  // stays where it is.
  frame->SetPivot({0.5f, 1.0f});
  auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  list->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  // MAX is the end mark and gets no row of its own.
  for (int tab = 0; tab < static_cast<int>(ChatHUDTabType::MAX); ++tab) {
    detail->items.emplace_back(UIChatTabDetailItem::Build(static_cast<ChatHUDTabType>(tab), *list));
  }
  list->SetActive(false);
  return detail;
}

void UIChatTabDetail::Show(ChatHUDTabType tab) {
  // Asking for the tab that is already open closes the list, so the same button works as a toggle.
  if (IsShown() && tab == selHudTabType) {
    Hide();
    return;
  }
  selHudTabType = tab;
  // The rows keep this callback, so it holds a checked reference and does nothing once the list is
  // gone.
  const engine::Ref<UIChatTabDetail> self(this);
  const UIChatTabDetailItem::OnClick choose = [self](ChatHUDTabType chosen, bool) {
    if (self && self->panel_) self->panel_->ChooseChatTab(chosen);
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    UIChatTabDetailItem* item = items[i].Get();
    if (!item) continue;
    const bool selected = item->GetChatHUDTabType() == tab;
    if (selected) selArrayIdx = static_cast<int>(i);
    item->SetData(selected, choose);
    // Without a panel to ask, each row is shown.
    item->sceneObject()->SetActive(!panel_ || panel_->IsEnableChatTab(item->GetChatHUDTabType()));
  }
  sceneObject()->SetActive(true);
  // Laid out at once, so that the next press is tested against the height of the rows now shown
  // and not of those shown before.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Of(sceneObject()));
}

void UIChatTabDetail::Hide() {
  selArrayIdx = -1;
  // MAX stands for no tab.
  selHudTabType = ChatHUDTabType::MAX;
  sceneObject()->SetActive(false);
}

bool UIChatTabDetail::IsShown() const { return sceneObject()->activeSelf(); }

void UIChatTabDetail::SetTitle(const std::vector<std::string>& titlesStr) {
  for (const engine::Ref<UIChatTabDetailItem>& ref : items) {
    UIChatTabDetailItem* item = ref.Get();
    // A row that is gone gets an index just past the titles and fails the check below; rows beyond
    // the last title keep their text.
    const auto at = item ? static_cast<std::size_t>(item->GetChatHUDTabType()) : titlesStr.size();
    if (at < titlesStr.size()) item->SetText(titlesStr[at]);
  }
}

// The press is the mouse button's or the first touch's: on the phone a tap
// outside closes the list as a click does.
bool UIChatTabDetail::OnClickOutSides(const engine::RectTransform* rect) {
  engine::Vector2 at;
  // Without a rectangle nothing counts as outside, so a lost list rectangle does not close the
  // list on each press.
  if (!rect || !Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return false;
  return !engine::RectTransformUtility::RectangleContainsScreenPoint(rect, at);
}

void UIChatTabDetail::Update() {
  if (!IsShown()) return;
  const engine::RectTransform* extra = exTraOutSideCheckRectTransform.Get();
  // A press has to miss both rectangles to close the list; when no extra one is set, the list's
  // own decides alone.
  if (OnClickOutSides(outSideCheckRectTransform.Get()) && (!extra || OnClickOutSides(extra))) Hide();
}
