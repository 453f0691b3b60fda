/*
 * Builds and drives one tower's slot on the world map: picture, title, level range, lock state,
 * community marks, notice dot and season alarm. Build creates the parts in code, and Awake and
 * OnEnable connect them to clicks and notices. SetData fills the slot and stores _towerKey, which
 * the party icons and the notice dot compare against, so it has to come before SetCommunityIcon.
 * The lock state and the season alarm have their own setters, SetLock and SetTowerKey.
 */
#include "features/worldmap/panel/WorldMapButton.h"

#include <cstdint>
#include <utility>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/AssetsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

// Indexed by WorldmapIconType in Build, so the names must keep the enum's order and there must be
// one for each value below MAX.
constexpr const char* kMarkNames[] = {"MY", "FRIEND", "PARTY", "QUEST_ACTIVE", "QUEST_COMPLETABLE", "NPC", "MOVE_POINT"};

}  // namespace

// The object is kept inactive while its parts are made, because Awake needs _mapButton to exist;
// its earlier active state is put back at the end. Vertical offsets start from half the height:
// for a slot 300 high the title sits at -90, the levels at -126 and the alarm at -178, below the
// lower edge at -150.
WorldMapButton* WorldMapButton::Build(engine::SceneObject& object, engine::Vector2 size) {
  const bool wasActive = object.activeSelf();
  object.SetActive(false);
  auto* button = object.AddComponent<WorldMapButton>();
  engine::Transform* t = object.transform();
  button->_mapButton = UiParts::ShadedButton(t, "_mapButton", size);
  button->_mapState[0] = UiParts::Rect(t, "OpenState", size);
  button->_mapState[1] = UiParts::Image(t, "LockState", size)->sceneObject();
  button->_mapIcon = UiParts::Image(button->_mapState[0]->transform(), "_mapIcon", {size.x - 40, size.y - 100},
                                    {0, 20});
  button->_titleText = UiParts::MarkupLabel(t, "_titleText", {size.x, 40}, {0, -size.y / 2 + 60});
  // The holder at index 0 is for the normal state and index 1 for the locked one.
  // SetShowLevelState compares this index with the LevelState value, so the two orders must agree.
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* holder = UiParts::Rect(t, i == 0 ? "LevelNormal" : "LevelLock", {size.x, 32},
                                                {0, -size.y / 2 + 24});
    button->_levelTexts[static_cast<std::size_t>(i)] = UiParts::MarkupLabel(holder->transform(), "_levelText",
                                                                            {size.x, 32});
  }
  button->_communityBackground = UiParts::Image(t, "_communityBackground", {size.x, 36}, {0, size.y / 2 - 18});
  engine::Transform* marks = button->_communityBackground->sceneObject()->transform();
  UiParts::Row(marks->sceneObject(), 4);
  for (int i = 0; i < static_cast<int>(WorldmapIconType::MAX); ++i) {
    engine::SceneObject* mark = UiParts::Image(marks, kMarkNames[i], {32, 32})->sceneObject();
    // The party mark alone carries child icons, which PartyIcons later collects from beneath it.
    if (i == static_cast<int>(WorldmapIconType::PARTY))
      for (int j = 0; j < kPartyIconCount; ++j) UIPartyIcon::Build("PartyIcon", mark->transform(), {24, 24});
    button->_communityIcons[static_cast<std::size_t>(i)] = mark;
  }
  button->_noticeIconObj = UiParts::Image(t, "_noticeIconObj", {24, 24},
                                          {size.x / 2 - 16, size.y / 2 - 16})->sceneObject();
  button->_uiSeasonStatus = UIWorldmapSeasonAlaram::Build(*UiParts::Rect(t, "_uiSeasonStatus", {size.x, 48},
                                                                         {0, -size.y / 2 - 28}));
  // The picture, texts and marks lie over the button: a press anywhere on
  // the slot goes to the button.
  UiParts::TouchOnlyButtons(object);
  object.SetActive(wasActive);
  return button;
}

// Without a _mapButton no listener is added. The listener goes through OnClickButton, which reads
// OnClickEvent at the time of the press, so SetButtonEvent can replace the handler at any time.
void WorldMapButton::Awake() {
  if (!_mapButton) return;
  engine::Ref<WorldMapButton> self(this);
  EngineEventExtensions::AddListener(
      _mapButton->onClick,
      [self] {
        if (self) self->OnClickButton();
      },
      UISoundType::ButtonClick);
}

void WorldMapButton::OnEnable() {
  engine::Ref<WorldMapButton> self(this);
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (self) self->NoticeUpdate();
      },
      true);
}

// A token of 0 means no subscription. Clearing it keeps a second call from unsubscribing the same
// token again.
void WorldMapButton::OnDisable() {
  if (_noticeToken != 0) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  _noticeToken = 0;
}

// A tower picture still loading must not arrive after the button is gone.
void WorldMapButton::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

void WorldMapButton::OnClickButton() {
  if (OnClickEvent) OnClickEvent();
}

void WorldMapButton::SetTitle(const std::string& title) { UiParts::SetText(_titleText, title); }

void WorldMapButton::SetButtonEvent(std::function<void()> onClick) { OnClickEvent = std::move(onClick); }

// Passes the key to the alarm only; _towerKey is set by SetData.
void WorldMapButton::SetTowerKey(int towerKey) {
  if (UIWorldmapSeasonAlaram* alarm = _uiSeasonStatus.Get()) alarm->Show(towerKey);
}

// Marks are cleared first so that none from the previous tower stay lit. Key -1 stands for an
// unknown tower: placeholder levels, a lock title and the lock without a picture. Any other key
// leaves the lock state as it was, so the caller sets it through SetLock.
void WorldMapButton::SetData(const WorldMapButtonData& data) {
  ResetCommunityIcon();
  _towerKey = data._towerKey;
  if (_towerKey == -1) {
    SetLevel("??? ~ ???");
    UiParts::SetText(_titleText, StringsFace::Text("Lock_UI_lockon"));
    SetLock(true, false);
  } else {
    // With an empty icon name no load starts and the current picture stays.
    if (!data._towerIcon.empty()) SetLoadIcon(data._towerIcon);
    UiParts::SetText(_titleText, StringsFace::Text(data._towerName));
    SetLevel("Lv." + std::to_string(data._ad_LvMin) + " ~ " + std::to_string(data._ad_LvMax));
  }
  // Has to follow the _towerKey assignment, since the notice lookup uses that key.
  NoticeUpdate();
}

// The picture is a child of the open state, so useIcon keeps that state active beneath the lock.
// Unlocked shows the open state alone, locked with useIcon shows both, and locked without it shows
// the lock alone.
void WorldMapButton::SetLock(bool isLock, bool useIcon) {
  _isLock = isLock;
  UiParts::Show(_mapState[0], !isLock || useIcon);
  UiParts::Show(_mapState[1], isLock);
  SetShowLevelState(isLock ? LevelState::Lock : LevelState::Normal);
}

void WorldMapButton::SetShowLevelState(LevelState state) {
  for (std::size_t i = 0; i < _levelTexts.size(); ++i) {
    engine::Text* label = _levelTexts[i].Get();
    if (!label) continue;
    // The label's parent, the holder made in Build, is what gets switched. Hide turns both holders
    // off.
    label->sceneObject()->transform()->parent()->sceneObject()->SetActive(state != LevelState::Hide &&
                                                                          static_cast<int>(i) == static_cast<int>(state));
  }
}

// Both labels get the same text, so a later lock change only has to swap holders. Empty text hides
// both, and they stay hidden until SetLock or SetShowLevelState runs again.
void WorldMapButton::SetLevel(const std::string& text) {
  for (const engine::Ref<engine::Text>& label : _levelTexts) UiParts::SetText(label, text);
  if (text.empty()) SetShowLevelState(LevelState::Hide);
}

void WorldMapButton::SetLoadIcon(const std::string& icon) {
  engine::Ref<WorldMapButton> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), CompositeFormat::Format(kIconPath, {icon}),
                                    [self](engine::Sprite* sprite) {
                                      // The load can finish after the button or its image is gone,
                                      // or bring no sprite; in those cases the current picture is
                                      // left alone.
                                      if (!self || !sprite || !self->_mapIcon) return;
                                      // The old sprite is released only once its replacement has
                                      // arrived, so the picture stays up during the load.
                                      if (engine::Sprite* old = self->_mapIcon->sprite())
                                        AssetsFace::Get().ReleaseAsset(old);
                                      self->_mapIcon->SetSprite(sprite);
                                    });
}

const std::vector<engine::Ref<UIPartyIcon>>& WorldMapButton::PartyIcons() {
  if (_partyIconsFound) return _partyIcons;
  // Set before the search, so an empty result is remembered too and icons added later are not
  // picked up.
  _partyIconsFound = true;
  engine::SceneObject* mark = _communityIcons[static_cast<std::size_t>(WorldmapIconType::PARTY)].Get();
  if (mark)
    for (UIPartyIcon* icon : mark->GetComponentsInChildren<UIPartyIcon>(true)) _partyIcons.emplace_back(icon);
  return _partyIcons;
}

// Icon j belongs to member j, and gaps are not closed up: if the first and third of three members
// are in this tower, icons 0 and 2 show and icon 1 hides. Icons past the end of the member list
// are hidden, and members past the last icon get none.
void WorldMapButton::FillPartyIcons() {
  const std::vector<const KVNF::PartyMember*> members = GuildsPartiesFace::Get().GetPartyMembersWithoutMe();
  const auto& icons = PartyIcons();
  for (std::size_t j = 0; j < icons.size(); ++j) {
    UIPartyIcon* icon = icons[j].Get();
    if (!icon) continue;
    const bool here = j < members.size() && MirelUtil::TowerKeyOfCapsule(members[j]->stagekey()) == _towerKey;
    icon->ShowPartyIcon(here, here ? members[j]->index() : 0);
  }
}

// Switches one mark, then works out the backdrop again from all of them: hiding PARTY while NPC is
// lit keeps it on, and hiding the last lit mark turns it off. Only the backdrop's image is enabled
// or disabled, since the marks are children of its object. A type outside the array changes no
// mark.
void WorldMapButton::SetCommunityIcon(WorldmapIconType type, bool value) {
  if (_communityBackground) _communityBackground->SetEnabled(true);
  const auto index = static_cast<std::size_t>(type);
  if (index < _communityIcons.size()) {
    UiParts::Show(_communityIcons[index], value);
    // The icons are refilled each time the mark is shown, so party moves after that appear on the
    // next call.
    if (type == WorldmapIconType::PARTY && value) FillPartyIcons();
  }
  bool any = false;
  for (const engine::Ref<engine::SceneObject>& mark : _communityIcons) any = any || (mark && mark->activeSelf());
  if (_communityBackground) _communityBackground->SetEnabled(any);
}

bool WorldMapButton::IsCommunityIconShown(WorldmapIconType type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < _communityIcons.size() && _communityIcons[index] && _communityIcons[index]->activeSelf();
}

void WorldMapButton::ResetCommunityIcon() {
  for (const engine::Ref<engine::SceneObject>& mark : _communityIcons) UiParts::Show(mark, false);
  if (_communityBackground) _communityBackground->SetEnabled(false);
}

// Runs on each notice callback and at the end of SetData, so the dot follows both new notices and
// a change of tower.
void WorldMapButton::NoticeUpdate() {
  UiParts::Show(_noticeIconObj, HudFace::Get().NoticeContainsDetail(kTowerNoticeKey, _towerKey));
}
