/*
 * Shows the private shops' channels and sends the player's move to one of them. DisplayChannelList
 * opens the window and requests the list; the answer fills _channelInfoList, which the scroll view
 * reads row by row through OnUpdateChannelListItem. A tap on a row comes back through
 * OnClickChangeChannel and leaves as a second request. Both answers reach the same handler, which
 * tells them apart by their action. Closing runs once per instance and ends in its release.
 */
#include "features/exchange/shop/UIChangeChannelPrivateShop.h"

#include <map>

#include "core/MirelHelper.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/InputCameraFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ElementOutsideClick.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "ui/framework/RecyclingRows.h"

namespace {

// Maps the refusal codes 12 to 17 to their text keys; a code outside the map closes the window
// without a message.
const std::map<int, const char*>& ChannelErrorKeys() {
  static const std::map<int, const char*> keys = {
      {12, "privateStore_ch_err01"}, {13, "privateStore_ch_err02"}, {14, "privateStore_ch_err03"},
      {15, "privateStore_ch_err04"}, {16, "privateStore_ch_err05"}, {17, "privateStore_server08"},
  };
  return keys;
}

}  // namespace

void UIChangeChannelPrivateShop::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* window = root.AddComponent<UIChangeChannelPrivateShop>();
  engine::SceneObject* frame = UiParts::Rect(root.transform(), "windowRect", {440, 520});
  window->_windowRect = engine::RectTransform::Of(frame);
  engine::Transform* t = frame->transform();
  // The title on top with the close button at its right, the channels below.
  constexpr engine::Vector2 kCentre{0.5f, 0.5f};
  window->_titleText =
      engine::RectLayout::At(kCentre, {0, 225}, {320, 50}).Place(UiParts::Label(t, "titleText", {400, 60}));
  window->_closeButton =
      engine::RectLayout::At(kCentre, {190, 225}, {50, 50}).Place(UiParts::TextButton(t, "closeButton", {60, 60}));
  engine::SceneObject* area = UiParts::Rect(t, "listArea", {400, 420}, {0, -30});
  window->_listArea = area;
  // ClampedScrollArea fills this in, so the row template, which must sit inside the scroll
  // content, can only be built after that call.
  engine::Transform* content = nullptr;
  window->_scrollRect = UiParts::ClampedScrollArea(area->transform(), "scrollView", {400, 420}, {0, 0}, &content);
  window->_rowTemplate = UIChannelListItem::Build(content)->GetComponent<UIChannelListItem>();
}

const MirelNetworkMethodTable<UIChangeChannelPrivateShop>& UIChangeChannelPrivateShop::NetworkMethods() {
  static const MirelNetworkMethodTable<UIChangeChannelPrivateShop> table = {
      MIREL_NETWORK_METHOD(UIChangeChannelPrivateShop, On_sc_privateshop_item_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

UIChangeChannelPrivateShop::UIChangeChannelPrivateShop() = default;
UIChangeChannelPrivateShop::~UIChangeChannelPrivateShop() = default;

void UIChangeChannelPrivateShop::Awake() { InitControl(); }

void UIChangeChannelPrivateShop::InitControl() {
  // Both Awake and Show(true) come here; the flag keeps the network methods and the close listener
  // from being registered twice.
  if (_isInit) return;
  _isInit = true;
  MirelNetwork::AssignMethod(this);
  UiParts::SetText(_titleText.Get(), StringsFace::Text("privateStore_ui_55"));
  // The listener holds a Ref and checks it on each call, because the button may fire when the
  // window is already gone.
  const engine::Ref<UIChangeChannelPrivateShop> self(this);
  EngineEventExtensions::AddListener(
      _closeButton.Get(),
      [self] {
        if (UIChangeChannelPrivateShop* window = self.Get()) window->Show(false);
      }, UISoundType::PopupClose);
  _scrollView = RecyclingRows::Vertical<UIChannelListItem>(
      _scrollRect.Get(), _rowTemplate.Get(), [this](int index, UIChannelListItem* item) { OnUpdateChannelListItem(index, item); });
  _channelInfoList.clear();
}

void UIChangeChannelPrivateShop::OnEnable() {
  InputCameraFace::Get().AddHideObject(sceneObject());
  const engine::Ref<UIChangeChannelPrivateShop> self(this);
  // Only the HUD going away matters here; a state of true leaves the window as it is.
  _hudCanvasToken = MirelHelper::EventChangeHUDCanvasState.Add([self](bool isView) {
    if (UIChangeChannelPrivateShop* window = self.Get(); window && !isView) window->Show(false);
  });
}

void UIChangeChannelPrivateShop::OnDisable() {
  InputCameraFace::Get().RemoveHideObject(sceneObject());
  // Undoes what OnEnable added, so that enabling the window again does not leave two handlers on
  // the event.
  if (_hudCanvasToken) MirelHelper::EventChangeHUDCanvasState.Remove(_hudCanvasToken);
  _hudCanvasToken = {};
}

void UIChangeChannelPrivateShop::OnDestroy() { Release(); }

void UIChangeChannelPrivateShop::Release() {
  if (_isRelease) return;
  _isRelease = true;
  // Pairs with AssignMethod in InitControl; without it the network layer would keep a target that
  // is being destroyed.
  MirelNetwork::RemoveMethod(this);
}

void UIChangeChannelPrivateShop::Update() {
  // The mouse button or the first touch: on the phone a tap beside the
  // window closes it as a click does.
  engine::Vector2 at;
  // The flags are tested first, so a press is not even looked up before the setup or after the
  // close.
  if (!_isInit || _isRelease || _isClosed || !Core::UI::View::Element::ElementOutsideClick::PressBegan(at)) return;
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(_windowRect.Get(), at)) Show(false);
}

void UIChangeChannelPrivateShop::DisplayChannelList(bool isShow, std::function<void(std::string)> /*onStoreCount*/,
                                                    std::function<void()> onClose) {
  // Stored before Show, so that with isShow false the close inside Show already calls this
  // callback.
  OnCloseEvent = std::move(onClose);
  Show(isShow);
  if (isShow) MirelNetworkFieldServer::SendPrivateShopItemActionForChannelReq(kListAction, 0, 0);
}

void UIChangeChannelPrivateShop::Show(bool bShow) {
  if (bShow) {
    InitControl();
    sceneObject()->SetActive(true);
    return;
  }
  // Nothing sets _isClosed back to false, so the callback and the release below run once per
  // instance, even if the callback itself calls Show(false).
  if (_isClosed) return;
  _isClosed = true;
  if (sceneObject()->activeInHierarchy()) UiParts::Show(_listArea.Get(), false);
  sceneObject()->SetActive(false);
  // Moved into a local and cleared first: the member is already empty while the callback runs, and
  // the release comes after it.
  std::function<void()> onClose = std::move(OnCloseEvent);
  OnCloseEvent = nullptr;
  if (onClose) onClose();
  ReleaseDefault();
}

bool UIChangeChannelPrivateShop::IsShow() const { return !_isClosed && sceneObject()->activeInHierarchy(); }

void UIChangeChannelPrivateShop::DisplayChannelList(bool isShow) {
  // An answer that arrives while the window is inactive changes nothing on screen.
  if (!sceneObject()->activeInHierarchy()) return;
  UiParts::Show(_listArea.Get(), isShow);
  // The size includes the padding, so a field with three channels still makes seven rows.
  if (isShow && _scrollView) _scrollView->MakeList(static_cast<int>(_channelInfoList.size()), 0);
}

void UIChangeChannelPrivateShop::OnClickChangeChannel(const KVNF::ChannelMove_Info& channelInfo) {
  // Remembered here because the handler takes the new current channel from this copy when the move
  // is accepted.
  _moveChannelInfo = channelInfo;
  MirelNetworkFieldServer::SendPrivateShopItemActionForChannelReq(kMoveAction, channelInfo.server_sid(),
                                                                  channelInfo.room_id());
}

std::string UIChangeChannelPrivateShop::GetPrivateStoreCount(int storeCount) {
  // 98 is written as \"98\"; from 99 on the text is \"99+\".
  return storeCount > MaxCount - 1 ? "99+" : std::to_string(storeCount);
}

void UIChangeChannelPrivateShop::On_sc_privateshop_item_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                                   const KVNF::sc_privateshop_item_action_res& msg) {
  UIFrameworkFace::Get().StopIndicator();
  engine::Log::Debug("UIChangeChannelPrivateShop",
                     "[UIChangeChannel] On_sc_privateshop_item_action_res : result - {} / action - {}", msg.result(),
                     msg.action());
  // A refusal is handled before the action is looked at, so a failed list request closes the
  // window just as a failed move does.
  if (msg.result() != 0) {
    if (auto it = ChannelErrorKeys().find(msg.result()); it != ChannelErrorKeys().end())
      UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(it->second));
    Show(false);
    return;
  }
  if (msg.action() == kMoveAction) {
    // The current channel changes only now, once the server has accepted the move, and not at the
    // tap.
    _currentChannelInfo = _moveChannelInfo;
    Show(false);
  } else if (msg.action() == kListAction) {
    FillList(msg);
    DisplayChannelList(true);
  }
}

// Rebuilds the list from the answer. Three channels give three filled entries and four empty ones;
// nine channels give nine and no padding.
void UIChangeChannelPrivateShop::FillList(const KVNF::sc_privateshop_item_action_res& msg) {
  _channelInfoList.clear();
  _currentChannelInfo.reset();
  for (const KVNF::ChannelMove_Info& channel : msg.channels()) {
    _channelInfoList.emplace_back(channel);
    // The first channel flagged as the player's own wins; with none flagged the current channel
    // stays empty.
    if (!_currentChannelInfo && channel.is_my_channel() != 0) _currentChannelInfo = channel;
  }
  while (static_cast<int>(_channelInfoList.size()) < BasicDummyCount) _channelInfoList.emplace_back(std::nullopt);
}

void UIChangeChannelPrivateShop::OnUpdateChannelListItem(int index, UIChannelListItem* item) {
  if (!item) return;
  const engine::Ref<UIChangeChannelPrivateShop> self(this);
  item->OnChangeChannel = [self](const KVNF::ChannelMove_Info& info) {
    if (UIChangeChannelPrivateShop* window = self.Get()) window->OnClickChangeChannel(info);
  };
  // An index outside the list gives an empty row instead of reading past the vector.
  const bool inList = index >= 0 && index < static_cast<int>(_channelInfoList.size());
  item->SetData(index, inList ? _channelInfoList[index] : std::nullopt);
}
