/*
 * Makes a pop-up that shows one received item and drives it from hidden to shown and back. Build
 * creates the widgets and stores references to them in the window's fields, which the other
 * methods then write through. SetItem fills in the icon and message without changing visibility,
 * so a caller pairs it with Show; both buttons lead to Hide.
 */
#include "features/chat/post/UIPostRewardSingleWnd.h"

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/chat/friends/SocialViewParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {


}  // namespace

engine::SceneObject* UIPostRewardSingleWnd::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "uiPostRewardSingleWnd");
  // Hidden until a result comes; its parts are in place before it wakes.
  root->SetActive(false);
  UIPostRewardSingleWnd* wnd = root->AddComponent<UIPostRewardSingleWnd>();
  engine::Transform* t = root->transform();
  UITheme::Paint(*root, UITheme::kSocialWindow);
  wnd->acTitleText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "acTitleText"));
  wnd->uiInvenItem = UiParts::Rect(t, "uiInvenItem");
  wnd->GetItemMessageText = UITheme::TypedLarge(UiParts::MarkupLabel(t, "GetItemMessageText"));
  engine::Button* confirm = UITheme::ButtonLook(UiParts::TextButton(t, "ConfirmButton", UITheme::kPartSize));
  wnd->ConfirmButton = confirm;
  wnd->ConfirmButtonText = UiParts::CaptionOf(confirm);
  wnd->acCloseButton = UITheme::ButtonLook(UiParts::TextButton(t, "acCloseButton", UITheme::kPartSize));
  return root;
}

// Either limit is enough: stackMax 1 with carryMax 5 gives true, 1 and 1 gives false.
bool UIPostRewardSingleWnd::IsStacking(const GameItemData& row) { return row.stackMax > 1 || row.carryMax > 1; }

// Reached from both Awake and SetItem, in whichever order they come. The flag keeps the click
// listeners from being added twice, which would run Hide and its sound twice for one click.
void UIPostRewardSingleWnd::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(acTitleText.Get(), "mailboxUI_itemGet");
  UiParts::Write(ConfirmButtonText.Get(), "popUp_btn_confirm");
  // The handlers hold a reference that is checked on each click rather than a bare this, so a
  // click that outlives the window does nothing.
  const engine::Ref<UIPostRewardSingleWnd> self(this);
  for (engine::Button* button : {ConfirmButton.Get(), acCloseButton.Get()})
    EngineEventExtensions::AddListener(button, [self] {
      if (UIPostRewardSingleWnd* wnd = self.Get()) wnd->Hide();
    }, UISoundType::ButtonClick);
}

void UIPostRewardSingleWnd::SetItem(const KVNFCopyClass::InvenItem* invenItem, std::int64_t Count) {
  // The window may still be inactive and not yet awake when its item is set, so the fixed texts
  // and listeners are prepared here too.
  Init();
  engine::SceneObject* icon = uiInvenItem.Get();
  if (!invenItem) {
    UiParts::Show(icon, false);
    UiParts::SetText(GetItemMessageText.Get(), "");
    return;
  }
  UiParts::Show(icon, true);
  if (icon) ItemsFace::Get().SetInvenItemData(*icon, *invenItem, InvenItemIconPreset::QuestRewardItem, false, false);
  // The icon comes from the item itself, but the name needs the table row. When the key has no
  // row, a general message without name or count is shown instead.
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(invenItem->Key());
  UiParts::SetText(GetItemMessageText.Get(),
                         row ? CompositeFormat::Format(StringsFace::Text("mailboxUI_itemGetMsg"),
                                                       {row->GetItemName(), Count})
                             : StringsFace::Text("mailboxUI_itemGetInfo"));
}

void UIPostRewardSingleWnd::Show() { sceneObject()->SetActive(true); }

void UIPostRewardSingleWnd::Hide() {
  sceneObject()->SetActive(false);
  EngineEventExtensions::Play(UISoundType::UpgradeSuccess);
}
