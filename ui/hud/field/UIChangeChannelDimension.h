#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/hud/field/UIChannelDimensionListItem.h"
#include "ui/widgets/topbar/ISubLayerUIContents.h"

class GameDimensionData;
namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
}  // namespace engine

// The dimension change window of the compass's channel button: the
// dimensions the player's region may see, padded with empty rows to seven,
// the player's own marked; a row's press sends the change request. The
// answer, the close button or a touch outside the window closes it and
// releases the instance. The answer is handled by
// UIChangeChannelDimensionAnswer, which outlives the window.
class UIChangeChannelDimension : public KVUI::UITemplateBehaviour<UIChangeChannelDimension>, public ISubLayerUIContents {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/HUD/UIChangeChannelDimension";
  static constexpr const char* kBuilder = "UIChangeChannelDimension";
  static constexpr int BasicDummyCount = 7;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  UIChangeChannelDimension();
  ~UIChangeChannelDimension() override;

  void InitControl();
  void DisplayChannelList();
  void Show();
  // Once: releases the default instance.
  void Hide() override;
  bool IsShow() const override;
  void OnClickClose() { Hide(); }
  void OnUpdateChannelListItem(int index, UIChannelDimensionListItem* item);
  void OnClickChangeChannel(const std::shared_ptr<const GameDimensionData>& dimensionData);

  const std::vector<std::shared_ptr<const GameDimensionData>>& DimensionDataList() const { return _dimensionDataList; }
  UIChannelDimensionListItem* Row(int index) { return _uichannelListScrollView ? _uichannelListScrollView->Get(index) : nullptr; }

  engine::Ref<UIChannelDimensionListItem> _channelListItemObj;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::ScrollRect> _channelListScrollView;
  engine::Ref<engine::RectTransform> _windowRectFrame;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void FillDimensionList();

  std::unique_ptr<UICommonScrollView<UIChannelDimensionListItem>> _uichannelListScrollView;
  bool _isInit = false;
  bool _isRelease = false;
  std::vector<std::shared_ptr<const GameDimensionData>> _dimensionDataList;
};
