/*
 * Builds and runs one button of the contents menu. Build assembles the parts while the object is
 * inactive, Awake then hooks up the press, and SetData gives the button its type, name, icon and
 * title. The lock and the red dot are only shown here: their state is worked out by the owner and
 * passed in, and a press runs the owner's action whether or not the lock is shown. Icons arrive
 * asynchronously, so a button can be in use before its sprites are set.
 */
#include "ui/hud/contents/UIContentsButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AssetsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/contents/UIContentsMenuPanel.h"
#include "ui/hud/menu/UIHUDQuickMenu.h"
#include "util/StringHelpers.h"
#include "util/EngineEventExtensions.h"

namespace {

using Type = ContentsButtonType;

// The names of the types, in value order.
constexpr std::array<std::string_view, 33> kNames = {
    "Inventory", "Constellation", "Stamp", "Skill", "Quest", "QuestFulfill", "DailyQuest", "Friend", "Making",
    "Ranking", "Post", "Guild", "ServantManagement", "SubMenuBtn", "InstanceDungeon", "InstanceMaze", "Housing",
    "PrivateStore", "PictorialBook", "Collection", "PvPStage", "Exchange", "Fusion", "SleepMode", "PhotoMode",
    "Exit", "CashShop", "WorldMap", "Event", "IntegratedAlaram", "alert_tutorial", "ShopSeasonPass", "Empty"};

struct Title {
  Type type;
  const char* key;
};

// The types that have a title key; TitleKey takes the first match, so each type should appear
// once.
constexpr Title kTitles[] = {
    {Type::Inventory, "invenUI_inventory"},   {Type::Constellation, "quickm_character"},
    {Type::Stamp, "stamp"},                   {Type::Skill, "skUI_skillText"},
    {Type::Quest, "Quest_title"},             {Type::Friend, "friendUI_title"},
    {Type::Making, "quickm_create"},          {Type::Ranking, "quickm_unionranking"},
    {Type::Post, "mailboxUI_title"},          {Type::Guild, "charCreate_UI_guild"},
    {Type::ServantManagement, "smUI_title"},  {Type::InstanceDungeon, "quickm_instant_in"},
    {Type::Housing, "quickm_home"},           {Type::PrivateStore, "privateStore_ui_01"},
    {Type::PictorialBook, "quickm_recipe"},   {Type::Collection, "collection_title"},
    {Type::PvPStage, "quickm_pvp_in"},        {Type::Exchange, "exchange_title"},
    {Type::Fusion, "fusionUI_title"},         {Type::SleepMode, "option_config_14"},
    {Type::PhotoMode, "촬영 모드"},
};

engine::Image* ImagePart(const char* name, engine::Transform* parent, engine::Vector2 size) {
  return UiParts::Image(parent, name, size);
}

}  // namespace

UIContentsButton* UIContentsButton::Build(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {120, 120});
  root->SetActive(false);  // wakes with its parts in place
  auto* button = root->AddComponent<UIContentsButton>();
  engine::Transform* t = root->transform();
  button->_backImage = root->AddComponent<engine::Image>();
  button->_actionBtn = root->AddComponent<engine::Button>();
  button->_iconImage = ImagePart("iconImage", t, {64, 64});
  button->_iconDisableImage = ImagePart("iconDisableImage", t, {64, 64});
  button->_lockIconImage = ImagePart("lockIconImage", t, {32, 32});
  button->_noticeIconImage = ImagePart("noticeIconImage", t, {20, 20});
  engine::Text* title = UiParts::Rect(t, "titleText", {120, 30})->AddComponent<engine::Text>();
  title->SetSupportRichText(false);
  button->_titleText = title;
  // The red dot, the disabled icon and the lock start hidden, which agrees with _isLock starting
  // as false.
  button->_noticeIconImage->sceneObject()->SetActive(false);
  button->_iconDisableImage->sceneObject()->SetActive(false);
  button->_lockIconImage->sceneObject()->SetActive(false);
  // Awake can run from here on and listens on _actionBtn, so the parts have to be assigned before
  // this line.
  root->SetActive(true);
  return button;
}

std::string UIContentsButton::TitleKey(ContentsButtonType type) {
  for (const Title& title : kTitles)
    if (title.type == type) return title.key;
  return {};
}

// Uses the enum value as an index into kNames, so the names must keep the order of the enum and
// grow with it. PictorialBook, for instance, has to be value 18 to give "pictorialbook".
std::string UIContentsButton::LowerName(ContentsButtonType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= static_cast<int>(kNames.size())) return {};
  std::string name = StringHelpers::Lower(kNames[static_cast<std::size_t>(value)]);
  return name;
}

// File numbers start at 1 and have at least two digits: index 6 gives "_07.png" and index 12 gives
// "_13.png".
std::string UIContentsButton::IconPath(int menuIndex) {
  return fmt::format("UI/Mirel2/Ingame/qb_ingame_menu_btn_icon_{:02}.png", menuIndex + 1);
}

void UIContentsButton::Awake() {
  EngineEventExtensions::AddListener(
      _actionBtn.Get(), [self = engine::Ref<UIContentsButton>(this)] {
        if (self) self->OnClick();
      },
      UISoundType::ButtonClick);
}

// Passes the same id that LoadIcon hands over with its loads; the two have to stay equal for the
// clean-up to match them.
void UIContentsButton::OnDestroy() { MirelAddressables::OnDestroySceneObject(GetInstanceID()); }

void UIContentsButton::OnClick() {
  // The quick menu is closed before the action runs, and also when no action is set.
  UI::HUD::Menu::UIHUDQuickMenu::CloseAll(false);
  if (_onClick) _onClick();
}

// Must come before SetLockIcon and before tutorial lookups, since both depend on the type stored
// here.
void UIContentsButton::SetData(ContentsButtonType type) {
  _buttonType = type;
  _buttonTypeStr = LowerName(type);
  const int index = UIContentsMenuPanel::GetContentsMenuIndex(type);
  // A type outside the menu, such as Empty, gets index -1: its name and title still change, but
  // the images and the background's alpha stay as they were.
  if (index >= 0) {
    const std::string path = IconPath(index);
    LoadIcon(path, _iconImage);
    // Both images show the same sprite; SetLockIcon later chooses which of them is visible.
    LoadIcon(path, _iconDisableImage);
    if (engine::Image* back = _backImage.Get()) {
      // Only the alpha is raised to full; the background keeps its own colour.
      engine::Color colour = back->color();
      colour.a = 1.0f;
      back->SetColor(colour);
    }
  }
  if (engine::Text* title = _titleText.Get()) title->SetText(StringsFace::Text(TitleKey(type)));
}

// The image is captured as a Ref because the load may finish after it is gone. In that case, or
// when no sprite comes back, nothing changes.
void UIContentsButton::LoadIcon(const std::string& path, engine::Ref<engine::Image> image) {
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [image](engine::Sprite* sprite) {
    engine::Image* target = image.Get();
    if (!sprite || !target) return;
    target->SetSprite(sprite);
    // The sprite's own size replaces the 64 by 64 given in Build.
    target->SetNativeSize();
  });
}

void UIContentsButton::SetIsReddot(bool active) {
  if (engine::Image* dot = _noticeIconImage.Get()) dot->sceneObject()->SetActive(active);
}

// Shows either the normal icon or the lock with the disabled icon, never both. It does not block
// presses; the action set by the panel checks the opening condition itself.
void UIContentsButton::SetLockIcon(bool is_lock) {
  _isLock = is_lock;
  if (engine::Image* icon = _iconImage.Get()) icon->sceneObject()->SetActive(!is_lock);
  if (engine::Image* lock = _lockIconImage.Get()) lock->sceneObject()->SetActive(is_lock);
  if (engine::Image* disabled = _iconDisableImage.Get()) disabled->sceneObject()->SetActive(is_lock);
  if (!is_lock && _buttonType == ContentsButtonType::PictorialBook)
    PlatformFace::Get().WriteDefaultManualKey(kPictorialBookManualKey);
}

TutorialDynamicValue UIContentsButton::GetTutorialDynamicItemValue(int valueType, const std::string& /*tag_id*/) {
  if (valueType == kCompareKeyString) return _buttonTypeStr;
  return -1;
}
