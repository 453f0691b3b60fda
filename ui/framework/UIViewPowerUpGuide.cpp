#include "ui/framework/UIViewPowerUpGuide.h"

#include <charconv>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIFrameworkServices.h"
#include "ui/framework/UIPopupWindow.h"

namespace UI::Common::PopupWindow {
namespace {

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

UIContentGuideIcon* UIViewPowerUpGuide::TakeIcon() {
  while (_used < static_cast<int>(_icons.size())) {
    if (UIContentGuideIcon* icon = _icons[static_cast<std::size_t>(_used++)].Get()) {
      icon->sceneObject()->SetActive(true);
      return icon;
    }
  }
  engine::Transform* parent = _root ? _root->transform() : transform();
  UIContentGuideIcon* icon = _iconFactory ? _iconFactory(parent) : nullptr;
  if (!icon) return nullptr;
  _icons.emplace_back(icon);
  ++_used;
  return icon;
}

void UIViewPowerUpGuide::OnSetContext(const std::shared_ptr<ContextPopupPowerUpGuide>& context) {
  for (auto& ref : _icons)
    if (UIContentGuideIcon* icon = ref.Get()) icon->sceneObject()->SetActive(false);
  _used = 0;
  if (!context) return;
  const UIFrameworkServices& services = UIFrameworkServices::Get();
  for (std::int64_t key : context->IconKeys) {
    UIContentGuideIcon* icon = TakeIcon();
    if (!icon) break;
    icon->Key = key;
    icon->OnPress = [](UIContentGuideIcon* pressed) { OnPressIcon(pressed->Key); };
    auto guide = services.contentGuide ? services.contentGuide(key) : std::nullopt;
    if (!guide) continue;
    if (engine::Image* image = icon->_icon.Get())
      image->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(guide->icon + ".png"));
    ExtensionRichTextLabel::SetTextByKey(icon->_name.Get(), guide->name);
  }
  if (services.recordAttribution) services.recordAttribution(kAttributionManualKey);
}

void UIViewPowerUpGuide::OnPressIcon(std::int64_t key) {
  const UIFrameworkServices& services = UIFrameworkServices::Get();
  auto guide = services.contentGuide ? services.contentGuide(key) : std::nullopt;
  if (!guide) return;
  if (!guide->moveBtnPopupKeep) UIPopupWindow::CloseAll(false);
  const auto& values = guide->moveBtnValue;
  if (guide->moveBtnType == "tutorial") {
    if (!values.empty())
      if (std::optional<int> tutorial = ParseInt(values[0]); tutorial && services.startTutorial)
        services.startTutorial(*tutorial, 0);
  } else if (guide->moveBtnType == "moveNpcActionMenu") {
    if (values.size() >= 2)
      if (std::optional<int> season = ParseInt(values[1]); season && services.sendTowerMapDest)
        services.sendTowerMapDest(values[0], *season, std::vector<std::string>(values.begin() + 2, values.end()),
                                  guide->contentsMovekey);
  }
}

}  // namespace UI::Common::PopupWindow
