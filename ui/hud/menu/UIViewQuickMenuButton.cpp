/*
 * Creates and drives a quick menu button whose look depends on its data row, the lock state of its
 * content and the notice tree. Build assembles the parts while inactive, and Set stores the row
 * and derives lock, colours, background and size from it. RefreshReddot runs both from Set and
 * from the notice subscription held between OnEnable and OnDisable. The press handlers, the red
 * dot and the tutorial lookup share the stored row, and do nothing or answer empty while there is
 * none.
 */
#include "ui/hud/menu/UIViewQuickMenuButton.h"

#include <utility>

#include "data/rows/GameQuickMenuData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/session/model/Shortcut.h"
#include "services/AssetsFace.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ElementSaveSprite.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/ContentOpen.h"
#include "ui/hud/menu/ContentsButtonType.h"
#include "ui/hud/menu/TargetNoticeInfo.h"
#include "ui/hud/menu/TopOpen.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "util/EngineEventExtensions.h"

namespace UI::HUD::Menu {

namespace {

using Core::UI::View::Element::ElementSaveColor;
using Core::UI::View::Element::ElementSaveSprite;

// Index 0 is the white used for open content and index 1 the half grey used for locked content;
// Set picks between them by these positions.
ElementSaveColor* SaveColor(engine::SceneObject* on) {
  auto* colors = on->AddComponent<ElementSaveColor>();
  colors->colors = {engine::Color::White(), engine::Color{0.5f, 0.5f, 0.5f, 1.0f}};
  return colors;
}

// A row with no contents type, or with the literal text "null", has nothing to wait for and counts
// as open; the tutorial service is asked just for the other type names.
bool Unlocked(const GameQuickMenuData& row) {
  const std::string& type = row.contentsType.str();
  return row.contentsType.IsNullOrEmpty() || type == "null" || TutorialsFace::Get().IsOpenContentsByName(type);
}

bool IsContentsMenuNew(ContentsButtonType type) {
  return HudFace::Get().IsContentsMenuNew({static_cast<int>(type)});
}

}  // namespace

UIViewQuickMenuButton* UIViewQuickMenuButton::Build(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {100, 100});
  root->SetActive(false);  // wakes with its parts in place
  auto* button = root->AddComponent<UIViewQuickMenuButton>();
  root->AddComponent<engine::Image>();
  button->_background = root->AddComponent<ElementSaveSprite>();
  button->_button = root->AddComponent<engine::Button>();
  engine::SceneObject* icon = UiParts::Rect(root->transform(), "Icon", {60, 60});
  button->_icon = icon->AddComponent<engine::Image>();
  button->_iconColor = SaveColor(icon);
  engine::SceneObject* name_ = UiParts::Rect(root->transform(), "Name", {100, 30});
  button->_name = name_->AddComponent<engine::Text>();
  button->_name->SetSupportRichText(false);
  button->_nameColor = SaveColor(name_);
  engine::SceneObject* lock = UiParts::Rect(root->transform(), "LockBtn", {100, 100});
  lock->AddComponent<engine::Image>();
  button->_lockButton = lock->AddComponent<engine::Button>();
  lock->SetActive(false);
  engine::SceneObject* reddot = UiParts::Rect(root->transform(), "Reddot", {20, 20});
  reddot->AddComponent<engine::Image>();
  reddot->SetActive(false);
  button->_reddot = reddot;
  // A tutorial step finds the button by its row's key and presses it.
  if (FaceSlot<TutorialsFace>::IsProvided()) TutorialsFace::Get().RegisterDynamicTarget(*root, *button, *button, kTutorialTag);
  root->SetActive(true);
  return button;
}

// A missing tree or a row without notice keys gives false; otherwise the first enabled key ends
// the search.
bool UIViewQuickMenuButton::AnyRedDotEnabled(const GameQuickMenuData& row, const Data::Notice::TargetNoticeInfo* tree,
                                             bool skipSkillNew) {
  if (!tree || !row.reddot_notice) return false;
  for (const NullableString& key : *row.reddot_notice) {
    if (key.IsNullOrEmpty()) continue;
    if (skipSkillNew && key.str() == "skill_notice_new") continue;
    if (tree->IsEnable(key.str())) return true;
  }
  return false;
}

void UIViewQuickMenuButton::Awake() {
  using Core::UI::ExtensionButton;
  EngineEventExtensions::AddListener(
      _button.Get(), [self = engine::Ref<UIViewQuickMenuButton>(this)] {
        if (self) self->OnClickContent();
      },
      UISoundType::ButtonClick);
  // The lock has a press handler of its own, so a locked button can explain its condition instead
  // of opening the content.
  EngineEventExtensions::AddListener(
      _lockButton.Get(), [self = engine::Ref<UIViewQuickMenuButton>(this)] {
        if (self) self->OnClickLock();
      },
      UISoundType::ButtonClick);
}

// Subscribing here rather than in Awake pairs with OnDisable, so a button that its line has
// switched off and pooled gets no notice updates until it is shown again.
void UIViewQuickMenuButton::OnEnable() {
  _noticeToken = Data::Notice::TargetNoticeInfo::Subscribe(
      [self = engine::Ref<UIViewQuickMenuButton>(this)](Data::Notice::TargetNoticeInfo& tree) {
        if (self) self->RefreshReddot(&tree);
      },
      true);
}

void UIViewQuickMenuButton::OnDisable() { Data::Notice::TargetNoticeInfo::Unsubscribe(_noticeToken); }

UIViewQuickMenuButton* UIViewQuickMenuButton::Set(std::shared_ptr<const GameQuickMenuData> data, float oneCellSize) {
  // The row is stored before it is tested, so passing null drops the old data, and later presses
  // and red dot updates return early.
  _data = std::move(data);
  _oneCellSize = oneCellSize;
  if (!_data) return this;
  if (engine::Text* name = _name.Get()) name->SetText(StringsFace::Text(_data->button_name.str()));
  if (engine::Image* icon = _icon.Get()) icon->SetSprite(AssetsFace::Get().LoadSprite(_data->icon.str() + ".png"));
  _locked = !Unlocked(*_data);
  if (engine::Button* lock = _lockButton.Get()) lock->sceneObject()->SetActive(_locked);
  if (auto* colors = _iconColor.Get()) colors->Set(_locked ? 1 : 0);
  if (auto* colors = _nameColor.Get()) colors->Set(_locked ? 1 : 0);
  // Index 0 is the locked background, so the row's own colours start at 1: background_color 0
  // picks sprite 1 and 2 picks sprite 3, while a locked row picks 0 whatever its colour.
  _backgroundIndex = _locked ? 0 : _data->background_color + 1;
  if (auto* background = _background.Get()) background->Set(_backgroundIndex, false);
  // Width scales with the row's size and height stays one cell: with a cell of 90 and size 2 the
  // button is 180 by 90. UIViewQuickMenuLine places its buttons by the same product, so the two
  // must agree.
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject()))
    rect->SetSizeDelta({oneCellSize * _data->size, oneCellSize});
  // The row may have changed, so the dot is worked out at once instead of waiting for the next
  // notice update.
  RefreshReddot(Data::Notice::TargetNoticeInfo::Get());
  return this;
}

void UIViewQuickMenuButton::RefreshReddot(const Data::Notice::TargetNoticeInfo* target) {
  if (!_data) return;
  bool on = false;
  const std::string& key = _data->key.str();
  // The skill button ignores its notice keys and follows the new-content state alone. Other rows
  // light up on an enabled key, and the dungeon row falls back to the new-content state when no
  // key is enabled.
  if (key == "skill") {
    on = IsContentsMenuNew(ContentsButtonType::Skill);
  } else if (AnyRedDotEnabled(*_data, target, false)) {
    on = true;
  } else if (key == "dungeon") {
    on = IsContentsMenuNew(ContentsButtonType::InstanceDungeon);
  }
  if (engine::SceneObject* reddot = _reddot.Get()) reddot->SetActive(on);
}

TutorialDynamicValue UIViewQuickMenuButton::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == kCompareKeyString && _data ? std::string(_data->key.str()) : std::string();
}

void UIViewQuickMenuButton::OnClickContent() {
  if (!_data) return;
  // The key is copied before the menus close, so the steps after that do not read _data again.
  const std::string key = _data->key.str();
  UIHUDQuickMenu::CloseAll(false);
  // A node registered under the key that did its work is the whole action;
  // one that failed leaves the content to the content-open node.
  if (auto node = Core::Shortcut::Shortcut::GetNode(key))
    if (!node->Execute(nullptr).Failed()) return;
  if (auto open = ::Shortcut::ContentsUI::ContentOpen::Get()) open->SetOpenType(key).Execute();
}

// Turns the opening condition into a message: the contents type finds its map row, and the text
// made from that row goes to the message node. Unlike OnClickContent, it closes no menus.
void UIViewQuickMenuButton::OnClickLock() {
  if (!_data) return;
  TutorialsFace& checker = TutorialsFace::Get();
  const auto row = checker.FindFirstContentMapDataByContentType(_data->contentsType.str());
  if (auto node = ::Shortcut::Message::TopOpen::Get())
    node->Set(checker.GetOpeningConditionString(row.get()), 3.0f, kLockMessageLayer).Execute();
}

}  // namespace UI::HUD::Menu
