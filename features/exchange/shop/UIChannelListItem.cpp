#include "features/exchange/shop/UIChannelListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIChangeChannelPrivateShop.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"

using P = ShopUiParts;

engine::SceneObject* UIChannelListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = P::Box("UIChannelListItem", parent, {400, 60});
  UIChannelListItem* item = cell->AddComponent<UIChannelListItem>();
  engine::Transform* t = cell->transform();
  item->_channelText = P::Label("channelText", t, {200, 60});
  item->_countText = P::Label("countText", t, {120, 60});
  item->_currentChannelMark = P::Box("currentChannelMark", t, {40, 40});
  item->_currentChannelMark->AddComponent<engine::Image>();
  item->_moveButton = P::Press("moveButton", t, {400, 60});
  item->_emptyRow = P::Box("emptyRow", t, {400, 60});
  return cell;
}

void UIChannelListItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIChannelListItem> self(this);
  P::OnClick(_moveButton.Get(), [self] {
    if (UIChannelListItem* row = self.Get()) row->OnClickMove();
  });
}

void UIChannelListItem::SetData(int index, const std::optional<KVNF::ChannelMove_Info>& data) {
  InitControl();
  _channelInfo = data;
  P::Show(_moveButton.Get(), data.has_value());
  P::Show(_emptyRow.Get(), !data.has_value());
  if (!data) {
    P::Show(_currentChannelMark.Get(), false);
    P::Write(_channelText.Get(), "");
    P::Write(_countText.Get(), "");
    return;
  }
  P::Write(_channelText.Get(), CompositeFormat::Format(StringsFace::Text("privateStore_ui_64"), {index + 1}));
  P::Write(_countText.Get(),
           CompositeFormat::Format(StringsFace::Text("privateStore_ui_65"),
                                   {UIChangeChannelPrivateShop::GetPrivateStoreCount(data->privatestore_count())}));
  const bool mine = data->is_my_channel() == 1;
  P::Show(_currentChannelMark.Get(), mine);
  P::Interactable(_moveButton.Get(), !mine);
}

void UIChannelListItem::OnClickMove() {
  if (_channelInfo && OnChangeChannel) OnChangeChannel(*_channelInfo);
}
