/*
 * Builds and fills one row of the "take all" result window. SetData looks up the item's table row
 * by key, decides from it which count to print, and then writes the text and the icon; it can be
 * called again to show another item in the same row.
 */
#include "features/chat/post/UIPostGetItem.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "features/chat/post/UIPostRewardSingleWnd.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

// UIPostRewardMultipleWnd calls this both for its template and for each cloned row, so a layout
// change here reaches them all.
engine::SceneObject* UIPostGetItem::Build(engine::Transform* parent) {
  engine::SceneObject* line = UiParts::Rect(parent, "UIPostGetItem");
  // Its parts are in place before it wakes.
  line->SetActive(false);
  UIPostGetItem* item = line->AddComponent<UIPostGetItem>();
  item->MailTitleText = UITheme::TypedLarge(UiParts::MarkupLabel(line->transform(), "MailTitleText"));
  item->RewardItemFrame = UiParts::Rect(line->transform(), "RewardItemFrame");
  UITheme::Place(line, 0, 0, 560, 80);
  UITheme::Place(item->RewardItemFrame.Get(), 10, 5, 70, 70);
  UITheme::Place(item->MailTitleText->sceneObject(), 100, 20, 440, 40);
  line->SetActive(true);
  return line;
}

void UIPostGetItem::SetData(const KVNFCopyClass::InvenItem& invenItem) {
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(invenItem.Key());
  // The name and the stacking rule both come from the table row, so without it the line shows an
  // error text and stops before the icon.
  if (!row) {
    UiParts::Write(MailTitleText.Get(), "mailboxUI_errMsg");
    return;
  }
  // A stacking item with Count 250 prints 250. A non-stacking one with Count 3 prints 1, because
  // the window gives it three rows.
  const std::int64_t count = UIPostRewardSingleWnd::IsStacking(*row) ? invenItem.Count() : _disAbleStackItemNum;
  UiParts::SetText(MailTitleText.Get(), CompositeFormat::Format(StringsFace::Text("mailboxUI_alltakeMsg"),
                                                                      {row->GetItemName(), count}));
  if (engine::SceneObject* icon = RewardItemFrame.Get())
    ItemsFace::Get().SetInvenItemData(*icon, invenItem, InvenItemIconPreset::QuestRewardItem, false, false);
}
