#include "ui/framework/UIViewOwnedExpendables.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIFrameworkServices.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

void UIViewOwnedExpendables::OnSetContext(const std::shared_ptr<ContextPopupOwnedExpendables>& context) {
  _request = context;
  if (!context) return;
  const UIFrameworkServices& services = UIFrameworkServices::Get();
  std::optional<std::string> icon = services.itemIconPath ? services.itemIconPath(context->ItemKey) : std::nullopt;
  if (!icon) return;
  ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), "chat_ui_label_bank");
  if (engine::Image* image = _icon.Get()) image->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(*icon + ".png"));
  const std::int64_t owned = services.ownedItemCount ? services.ownedItemCount(context->ItemKey) : 0;
  ExtensionRichTextLabel::SetText(_countText.Get(), CompositeFormat::ToString(CompositeFormat::Arg(owned)));
}

}  // namespace UI::Common::PopupWindow
