/*
 * Shows a row of content icons and carries out the action of the one pressed. OnSetContext hides
 * the earlier icons and takes one per key through TakeIcon, which reuses hidden widgets before
 * making more. A press goes by key to the static OnPressIcon, which looks the guide row up again
 * and starts a tutorial or sends a move request.
 */
#include "ui/framework/UIViewPowerUpGuide.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/MirelAddressables.h"
#include "data/rows/GameContentsGuideData.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/ConnectorFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/framework/UIPopupWindow.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {
namespace {

// One content icon: its picture over its name, the whole of it a button.
UIContentGuideIcon* MakeGuideIcon(engine::Transform* parent) {
  engine::Button* button = UiParts::Button(parent, "UIContentGuideIcon", {120, 150}, {0, 0}, engine::Color(1, 1, 1, 0.06f));
  engine::SceneObject* object = button->sceneObject();
  const bool wasActive = object->activeSelf();
  // Inactive while the component is added and its fields are filled, then put back to its earlier
  // state.
  object->SetActive(false);
  auto* icon = object->AddComponent<UIContentGuideIcon>();
  icon->_button = button;
  icon->_icon = UiParts::WithoutTouches(UiParts::Image(object->transform(), "Icon", {96, 96}, {0, 20}));
  icon->_name = UiParts::WithoutTouches(UiParts::RichLabel(object->transform(), "Name", {120, 40}, {0, -55}, 20));
  object->SetActive(wasActive);
  return icon;
}

// Accepts only text that is a number from first to last character: "12" gives 12, while "12a", "
// 12", an empty string or a value too large for int give none.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The content-guide row of an icon key; none outside the rows' key range.
GameContentsGuideData::Ptr GuideOf(std::int64_t key) {
  // Checked before the cast, as a wider key would otherwise be cut down and could match some other
  // row.
  if (key < INT32_MIN || key > INT32_MAX) return nullptr;
  return GameContentsGuideData::Find(static_cast<std::int32_t>(key));
}

}  // namespace

// Gives the next free icon, or null when none can be made. With three icons in the list and five
// keys, the first three calls reuse and the last two create.
UIContentGuideIcon* UIViewPowerUpGuide::TakeIcon() {
  while (_used < static_cast<int>(_icons.size())) {
    // _used moves on even when the widget is gone, so a dead entry is passed over rather than
    // handed out.
    if (UIContentGuideIcon* icon = _icons[static_cast<std::size_t>(_used++)].Get()) {
      icon->sceneObject()->SetActive(true);
      return icon;
    }
  }
  engine::Transform* parent = _root ? _root->transform() : transform();
  UIContentGuideIcon* icon = _iconFactory ? _iconFactory(parent) : nullptr;
  // A failed creation is not stored, which keeps _used in step with the end of the list.
  if (!icon) return nullptr;
  _icons.emplace_back(icon);
  ++_used;
  return icon;
}

void UIViewPowerUpGuide::OnSetContext(const std::shared_ptr<ContextPopupPowerUpGuide>& context) {
  for (auto& ref : _icons)
    if (UIContentGuideIcon* icon = ref.Get()) icon->sceneObject()->SetActive(false);
  // Starting again from zero is what frees the icons for reuse; a null context then leaves them
  // hidden.
  _used = 0;
  if (!context) return;
  for (std::int64_t key : context->IconKeys) {
    UIContentGuideIcon* icon = TakeIcon();
    if (!icon) break;
    icon->Key = key;
    // The key is read from the pressed icon, not captured, so a reused widget acts on the key it
    // holds now.
    icon->OnPress = [](UIContentGuideIcon* pressed) { OnPressIcon(pressed->Key); };
    GameContentsGuideData::Ptr guide = GuideOf(key);
    if (!guide) continue;
    if (engine::Image* image = icon->_icon.Get())
      image->SetSprite(MirelAddressables::LoadAsset<engine::Sprite>(guide->icon.str() + ".png"));
    ExtensionRichTextLabel::SetTextByKey(icon->_name.Get(), guide->icon_name.str());
  }
  // Reached for every non-null context, even one with no keys.
  PlatformFace::Get().WriteDefaultManualKey(kAttributionManualKey);
}

// Static and given the key by value, so it needs nothing from the view or the icon once CloseAll
// has run.
void UIViewPowerUpGuide::OnPressIcon(std::int64_t key) {
  GameContentsGuideData::Ptr guide = GuideOf(key);
  if (!guide) return;
  if (guide->moveBtnPopupKeep == 0) UIPopupWindow::CloseAll(false);
  std::vector<std::string> values;
  if (guide->moveBtnValue)
    for (const NullableString& value : *guide->moveBtnValue) values.push_back(value.str());
  const std::string& type = guide->moveBtnType.str();
  if (type == "tutorial") {
    if (!values.empty())
      if (std::optional<int> tutorial = ParseInt(values[0])) TutorialsFace::Get().ReturnTutorialStart(*tutorial, 0);
  } else if (type == "moveNpcActionMenu") {
    // The values are the ability, its season, then any extras: {"a", "3", "x", "y"} sends ability
    // "a", season 3 and the extras "x" and "y". With fewer than two values, or a season that isn't
    // a number, nothing is sent.
    if (values.size() >= 2)
      if (std::optional<int> season = ParseInt(values[1])) {
        KVNF::cs_ttowermap_dest_req request;
        request.set_ability(values[0]);
        request.set_ability_seasontype(*season);
        for (auto it = values.begin() + 2; it != values.end(); ++it) request.add_ability_values(*it);
        request.set_move_popup_key(guide->contentsMovekey);
        ConnectorFace::Get().Send(AGENTTYPE::FIELD, request);
      }
  }
}

void UIViewPowerUpGuide::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 150});
  auto* view = root.AddComponent<UIViewPowerUpGuide>();
  engine::SceneObject* icons = UiParts::Rect(root.transform(), "Icons", {1100, 150});
  UiParts::Row(icons, 16);
  // New icons must go under the row object, not the view's root, to be laid out side by side;
  // TakeIcon falls back to the view's own transform without it.
  view->_root = engine::RectTransform::Of(icons);
  view->_iconFactory = &MakeGuideIcon;
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
