/*
 * Builds and runs a popup that lists dimensions and asks the server to move the player to the one
 * pressed. Enabling the object gathers the rows, InitControl wires the title, close button and
 * recycling list once, and DisplayChannelList then sizes the list from the gathered rows, so it
 * must come after both. Each row the list draws is filled by index and given a callback that leads
 * back to the send. Closing goes through Hide, which releases the window once, and disabling drops
 * the rows and the camera registration.
 */
#include "ui/hud/field/UIChangeChannelDimension.h"

#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

void UIChangeChannelDimension::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rootRect = engine::RectTransform::Of(&root)) rootRect->SetSizeDelta({1280, 720});
  UIChangeChannelDimension* window = root.AddComponent<UIChangeChannelDimension>();
  engine::SceneObject* frame = UiParts::Rect(root.transform(), "windowRectFrame", {440, 520});
  window->_windowRectFrame = engine::RectTransform::Of(frame);
  engine::Transform* t = frame->transform();
  // The title along the top with Close at its right end, the channels below.
  window->_titleText = UiParts::Rect(t, "titleText", {400, 60}, {0, 230})->AddComponent<engine::Text>();
  window->_closeButton = UiParts::Button(t, "closeButton", {60, 60}, {190, 230});
  engine::SceneObject* scroll = UiParts::Rect(t, "channelListScrollView", {400, 420}, {0, -20});
  engine::ScrollRect* scrollRect = RecyclingRows::ScrollOver(*scroll, RecyclingRows::Axis::Down);
  engine::RectTransform* content = scrollRect->content();
  // Clamped movement and no inertia stop the list at its ends and as soon as the drag stops.
  scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  scrollRect->SetInertia(false);
  window->_channelListScrollView = scrollRect;
  // The row built here is later handed to RecyclingRows::Vertical as the pattern for the list's
  // rows.
  window->_channelListItemObj =
      UIChannelDimensionListItem::Build(content->transform())->GetComponent<UIChannelDimensionListItem>();
}

UIChangeChannelDimension::UIChangeChannelDimension() = default;
UIChangeChannelDimension::~UIChangeChannelDimension() = default;

void UIChangeChannelDimension::Start() { InitControl(); }

void UIChangeChannelDimension::InitControl() {
  // Start and Show both call this, so the guard keeps the close listener from being added twice.
  if (_isInit) return;
  _isInit = true;
  if (engine::Text* title = _titleText.Get()) title->SetText(StringsFace::Text("raid_channel_title"));
  if (engine::Button* close = _closeButton.Get()) {
    // The listener goes through a Ref and checks it, so a click after the window is gone does
    // nothing.
    const engine::Ref<UIChangeChannelDimension> self(this);
    EngineEventExtensions::AddListener(
        close->onClick,
        [self] {
          if (UIChangeChannelDimension* window = self.Get()) window->OnClickClose();
        },
        UISoundType::PopupClose);
  }
  if (_channelListScrollView && _channelListItemObj) {
    _uichannelListScrollView = RecyclingRows::Vertical<UIChannelDimensionListItem>(
        _channelListScrollView.Get(), _channelListItemObj->sceneObject(),
        [this](int index, UIChannelDimensionListItem* item) { OnUpdateChannelListItem(index, item); },
        {.measureCorners = true});
  }
}

// Null entries stand for empty rows: 3 displayable dimensions give 3 rows and 4 nulls, while 10
// stay 10 without padding.
void UIChangeChannelDimension::FillDimensionList() {
  _dimensionDataList.clear();
  for (const auto& row : GameDimensionData::GetDatas())
    if (row && row->isDisPlayOn()) _dimensionDataList.push_back(row);
  while (static_cast<int>(_dimensionDataList.size()) < BasicDummyCount) _dimensionDataList.push_back(nullptr);
}

void UIChangeChannelDimension::DisplayChannelList() {
  if (_uichannelListScrollView) _uichannelListScrollView->MakeList(static_cast<int>(_dimensionDataList.size()), 0);
}

void UIChangeChannelDimension::Show() {
  InitControl();
  DisplayChannelList();
}

void UIChangeChannelDimension::Hide() {
  // Several paths can ask to close, such as a click and the server's answer; only the first may
  // release the instance.
  if (_isRelease) return;
  _isRelease = true;
  ReleaseDefault();
}

bool UIChangeChannelDimension::IsShow() const { return sceneObject()->activeInHierarchy(); }

void UIChangeChannelDimension::OnUpdateChannelListItem(int index, UIChannelDimensionListItem* item) {
  if (!item) return;
  item->OnChangeChannel = [this](const std::shared_ptr<const GameDimensionData>& data) { OnClickChangeChannel(data); };
  item->SetData(index, index < static_cast<int>(_dimensionDataList.size()) ? _dimensionDataList[index] : nullptr);
}

void UIChangeChannelDimension::OnClickChangeChannel(const std::shared_ptr<const GameDimensionData>& dimensionData) {
  if (dimensionData) MirelNetworkFieldServer::SendDimensionChangeChannel(dimensionData->key);
}

void UIChangeChannelDimension::OnEnable() {
  // Refilled on each enabling because OnDisable clears the list.
  FillDimensionList();
  InputCameraFace::Get().AddHideObject(sceneObject());
}

void UIChangeChannelDimension::OnDisable() {
  _dimensionDataList.clear();
  InputCameraFace::Get().RemoveHideObject(sceneObject());
}

void UIChangeChannelDimension::Update() {
  // The mouse button or the first touch: on the phone a tap beside the
  // window closes it as a click does.
  engine::Vector2 at;
  // PressBegan supplies the point for the test below, and the two flags come first so that a
  // window not yet set up or already released ignores presses.
  if (!_isInit || _isRelease || !Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(_windowRectFrame.Get(), at)) Hide();
}
