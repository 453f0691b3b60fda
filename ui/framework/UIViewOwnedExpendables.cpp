#include "ui/framework/UIViewOwnedExpendables.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "data/rows/GameItemData.h"
#include "services/ItemsFace.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

void UIViewOwnedExpendables::OnSetContext(const std::shared_ptr<ContextPopupOwnedExpendables>& context) {
  _request = context;
  if (!context) return;
  const auto row = GameItemData::Find(context->ItemKey);
  if (!row) return;
  ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), "chat_ui_label_bank");
  if (engine::Image* image = _icon.Get()) image->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(row->icon.str() + ".png"));
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemCount(context->ItemKey);
  ExtensionRichTextLabel::SetText(_countText.Get(), CompositeFormat::ToString(CompositeFormat::Arg(owned)));
}

}  // namespace UI::Common::PopupWindow
