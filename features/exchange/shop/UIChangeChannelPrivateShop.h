#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/exchange/shop/UIChannelListItem.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

// The private shops' channel window over the HUD: asks the field server
// for the channels of the current field (action 8), lists them with their
// shop counts padded with empty rows to seven, marks the player's own, and
// asks to move to a chosen one (action 9). A move done, a refusal (shown
// by its message), the close button, a touch outside the window or the
// HUD going away closes it; closing calls the close callback and releases
// the instance. Main thread only.
class UIChangeChannelPrivateShop : public KVUI::UITemplateBehaviour<UIChangeChannelPrivateShop>,
                                   public MirelNetworkLifetime {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateShop/UIChangeChannelPrivateShop";
  static constexpr const char* kBuilder = "UIChangeChannelPrivateShop";
  static constexpr int MaxCount = 99;
  static constexpr int BasicDummyCount = 7;
  static constexpr int kListAction = 8;
  static constexpr int kMoveAction = 9;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);
  static const MirelNetworkMethodTable<UIChangeChannelPrivateShop>& NetworkMethods();

  UIChangeChannelPrivateShop();
  ~UIChangeChannelPrivateShop() override;

  // Opens (and asks for the list) or closes the window; `onStoreCount` is
  // not used.
  void DisplayChannelList(bool isShow, std::function<void(std::string)> onStoreCount, std::function<void()> onClose);
  // The list area alone.
  void DisplayChannelList(bool isShow);
  void Show(bool bShow);
  bool IsShow() const;
  void OnClickChangeChannel(const KVNF::ChannelMove_Info& channelInfo);
  static std::string GetPrivateStoreCount(int storeCount);
  void On_sc_privateshop_item_action_res(AGENTTYPE agent, std::int64_t context,
                                         const KVNF::sc_privateshop_item_action_res& msg);

  const std::vector<std::optional<KVNF::ChannelMove_Info>>& ChannelInfoList() const { return _channelInfoList; }
  const std::optional<KVNF::ChannelMove_Info>& CurrentChannelInfo() const { return _currentChannelInfo; }
  UIChannelListItem* Row(int index) { return _scrollView ? _scrollView->Get(index) : nullptr; }

  engine::Ref<engine::SceneObject> _listArea;
  engine::Ref<UIChannelListItem> _rowTemplate;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::RectTransform> _windowRect;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void InitControl();
  void OnUpdateChannelListItem(int index, UIChannelListItem* item);
  void FillList(const KVNF::sc_privateshop_item_action_res& msg);
  void Release();

  std::unique_ptr<UICommonScrollView<UIChannelListItem>> _scrollView;
  std::vector<std::optional<KVNF::ChannelMove_Info>> _channelInfoList;
  std::optional<KVNF::ChannelMove_Info> _currentChannelInfo;
  std::optional<KVNF::ChannelMove_Info> _moveChannelInfo;
  std::function<void()> OnCloseEvent;
  engine::EventToken _hudCanvasToken;
  bool _isInit = false;
  bool _isRelease = false;
  bool _isClosed = false;
};
