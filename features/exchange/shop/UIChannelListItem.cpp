/*
 * Builds and fills one row of the channel list. Build makes the widgets once, SetData can then be
 * called again with other data, and a tap goes through OnClickMove to the OnChangeChannel callback
 * that the window sets. The row keeps its own copy of the channel, so the tap needs no index into
 * the window's list.
 */
#include "features/exchange/shop/UIChannelListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIChangeChannelPrivateShop.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

engine::SceneObject* UIChannelListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIChannelListItem", {400, 60});
  UIChannelListItem* item = cell->AddComponent<UIChannelListItem>();
  engine::Transform* t = cell->transform();
  // The whole row is its move button (or, without a channel, the empty
  // placeholder), drawn under the channel name, the shop count and the mark.
  item->_moveButton = UiParts::TextButton(t, "moveButton", {400, 60});
  item->_emptyRow = UiParts::Rect(t, "emptyRow", {400, 60});
  constexpr engine::Vector2 kCentre{0.5f, 0.5f};
  // The label lies over the move button, so its touches are turned off; otherwise a tap on the
  // text would not reach the button.
  item->_channelText = engine::RectLayout::At(kCentre, {-110, 0}, {160, 40})
                           .Place(UiParts::WithoutTouches(UiParts::Label(t, "channelText", {200, 60})));
  item->_countText = engine::RectLayout::At(kCentre, {60, 0}, {140, 40})
                         .Place(UiParts::WithoutTouches(UiParts::Label(t, "countText", {120, 60})));
  item->_currentChannelMark =
      engine::RectLayout::At(kCentre, {165, 0}, {30, 30}).Place(UiParts::Rect(t, "currentChannelMark", {40, 40}));
  // The mark also covers part of the button and must let taps through.
  item->_currentChannelMark->AddComponent<engine::Image>()->SetRaycastTarget(false);
  return cell;
}

void UIChannelListItem::InitControl() {
  // SetData calls this each time; without the flag every refill would add another listener and one
  // tap would send several requests.
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIChannelListItem> self(this);
  EngineEventExtensions::AddListener(_moveButton.Get(), [self] {
    if (UIChannelListItem* row = self.Get()) row->OnClickMove();
  }, UISoundType::ButtonClick);
}

void UIChannelListItem::SetData(int index, const std::optional<KVNF::ChannelMove_Info>& data) {
  InitControl();
  _channelInfo = data;
  UiParts::Show(_moveButton.Get(), data.has_value());
  UiParts::Show(_emptyRow.Get(), !data.has_value());
  // The texts and the mark are cleared as well, since the row may have shown a channel before.
  if (!data) {
    UiParts::Show(_currentChannelMark.Get(), false);
    UiParts::SetText(_channelText.Get(), "");
    UiParts::SetText(_countText.Get(), "");
    return;
  }
  // Rows count from 0 and the shown numbers from 1, so the first row reads 1.
  UiParts::SetText(_channelText.Get(), CompositeFormat::Format(StringsFace::Text("privateStore_ui_64"), {index + 1}));
  UiParts::SetText(
      _countText.Get(),
      CompositeFormat::Format(StringsFace::Text("privateStore_ui_65"),
                              {UIChangeChannelPrivateShop::GetPrivateStoreCount(data->privatestore_count())}));
  const bool mine = data->is_my_channel() == 1;
  UiParts::Show(_currentChannelMark.Get(), mine);
  // Set on each fill in both directions, so a row that held the player's own channel becomes
  // pressable again with another one.
  UiParts::SetInteractable(_moveButton.Get(), !mine);
}

void UIChannelListItem::OnClickMove() {
  // An empty row has no channel and sends nothing.
  if (_channelInfo && OnChangeChannel) OnChangeChannel(*_channelInfo);
}
