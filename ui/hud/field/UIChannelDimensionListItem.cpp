/*
 * Builds and fills one row of the dimension list. SetData wires the button on its first call, then
 * stores the dimension and switches between the real row and the empty one, because the list may
 * give the same row object new data at any time. A press passes the stored dimension to
 * OnChangeChannel, which the owner sets.
 */
#include "ui/hud/field/UIChannelDimensionListItem.h"

#include "actor/MirelControlActor.h"
#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

engine::SceneObject* UIChannelDimensionListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIChannelDimensionListItem", {400, 60});
  UIChannelDimensionListItem* item = cell->AddComponent<UIChannelDimensionListItem>();
  engine::Transform* t = cell->transform();
  item->_channelText = UiParts::Rect(t, "channelText", {240, 60})->AddComponent<engine::Text>();
  // Names are shown literally, so markup characters in a name are not read as formatting.
  item->_channelText->SetSupportRichText(false);
  item->_channelCountText = UiParts::Rect(t, "channelCountText", {80, 60})->AddComponent<engine::Text>();
  engine::SceneObject* mark = UiParts::Rect(t, "currentChannelIcon", {40, 40});
  mark->AddComponent<engine::Image>();
  item->_currentChannelIconImage = mark;
  // The whole row takes the tap; its clear face lets the names show through.
  item->_changeChannelButton = UiParts::Button(t, "changeChannelButton", {400, 60}, {0, 0}, engine::Color::Clear());
  item->_noChannelDummy = UiParts::Rect(t, "noChannelDummy", {400, 60});
  return cell;
}

void UIChannelDimensionListItem::InitControl() {
  // SetData calls this every time; without the guard each refill would add another listener and
  // one tap would send several requests.
  if (_bInit) return;
  _bInit = true;
  const engine::Ref<UIChannelDimensionListItem> self(this);
  EngineEventExtensions::AddListener(
      _changeChannelButton.Get(),
      [self] {
        if (UIChannelDimensionListItem* item = self.Get()) item->OnClickChangeChannel();
      },
      UISoundType::ButtonClick);
}

void UIChannelDimensionListItem::SetData(int /*index*/, std::shared_ptr<const GameDimensionData> data) {
  InitControl();
  _channelInfo = std::move(data);
  const bool empty = _channelInfo == nullptr;
  // Button and dummy are both set on each call, so a row that was empty before turns back into a
  // usable one.
  if (engine::Button* button = _changeChannelButton.Get()) button->sceneObject()->SetActive(!empty);
  if (engine::SceneObject* dummy = _noChannelDummy.Get()) dummy->SetActive(empty);
  MirelControlActor* self = MirelControlActor::Get();
  if (empty || !self) return;
  if (engine::Text* name = _channelText.Get()) name->SetText(StringsFace::Text(_channelInfo->rankName.str()));
  if (engine::Text* count = _channelCountText.Get()) count->SetText("");
  const bool current = _channelInfo->key == self->CurChannelDimensionKey;
  if (engine::SceneObject* mark = _currentChannelIconImage.Get()) mark->SetActive(current);
  // The player is already in this dimension, so its button stays visible but takes no press.
  if (engine::Button* button = _changeChannelButton.Get()) button->SetInteractable(!current);
}

void UIChannelDimensionListItem::OnClickChangeChannel() {
  if (OnChangeChannel && _channelInfo) OnChangeChannel(_channelInfo);
}
