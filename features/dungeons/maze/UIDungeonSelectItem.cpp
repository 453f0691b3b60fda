/*
 * Builds a dungeon card and fills it from one page-group entry. Layout creates the parts for both
 * the plain card and the pooled template. SetData may run many times on one card: it first resets
 * what the last entry left behind, then sets the notice, lock state, title, ticket icon and season
 * in that order. The lock state found there also decides what a later touch does. The card owns
 * two things that must be given back, its countdown and its ticket sprite.
 */
#include "features/dungeons/maze/UIDungeonSelectItem.h"

#include <algorithm>
#include <cctype>

#include "core/MirelClock.h"
#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/maze/MazeRemainTimeLabel.h"
#include "services/AssetsFace.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"

namespace {
constexpr engine::Vector2 kSize{280, 460};
// The maze card's own background.
const engine::Color kTemplateColour(0.18f, 0.24f, 0.40f, 1.0f);
}  // namespace

// As with the screen, the root is inactive until Layout has filled the references, so the
// component does not start half built.
UIDungeonSelectItem* UIDungeonSelectItem::Build(engine::Transform* parent, const char* name, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Panel(parent, name, kSize, position, UITheme::kNavyPanel)->sceneObject();
  root->SetActive(false);
  UIDungeonSelectItem* card = Layout(*root);
  root->SetActive(true);
  return card;
}

// A card template of its own: the plain card's parts, and the template's
// background colour.
void UIDungeonSelectItem::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta(kSize);
  root.AddComponent<engine::Image>()->SetColor(kTemplateColour);
  Layout(root);
}

// The status, time and rank labels each sit in an object of their own, so a line can be switched
// off as a whole. The lock text is a child of the inactive object and disappears with it.
UIDungeonSelectItem* UIDungeonSelectItem::Layout(engine::SceneObject& root) {
  auto* card = root.AddComponent<UIDungeonSelectItem>();
  engine::Transform* top = root.transform();
  card->_activeObject = UiParts::Rect(top, "active", kSize, {0, 0});
  card->_inactiveObject = UiParts::Rect(top, "inactive", kSize, {0, 0});
  card->_titleLabel = UiParts::RichLabel(top, "titleLabel", {260, 50}, {0, 180}, 26);
  card->_ticketImage = UiParts::Panel(top, "ticketImage", {64, 64}, {0, 110}, UITheme::kNavyPanel);
  card->_statusObject = UiParts::Rect(top, "statusObject", {260, 30}, {0, 50});
  card->_statusLabel = UiParts::RichLabel(card->_statusObject->transform(), "statusLabel", {260, 30}, {0, 0}, 18);
  card->_remainTimeObject = UiParts::Rect(top, "remainTimeObject", {260, 30}, {0, 15});
  card->_remainTimeLabel =
      UiParts::RichLabel(card->_remainTimeObject->transform(), "remainTimeLabel", {260, 30}, {0, 0}, 18);
  card->_rankingObject = UiParts::Rect(top, "rankingObject", {260, 30}, {0, -20});
  card->_myRankLabel = UiParts::RichLabel(card->_rankingObject->transform(), "myRankLabel", {260, 30}, {0, 0}, 18);
  card->_lockStatusLabel =
      UiParts::RichLabel(card->_inactiveObject->transform(), "lockStatus", {260, 60}, {0, -80}, 18);
  card->_entranceButton = UiParts::Button(top, "entranceButton", {200, 60}, {0, -180}, UITheme::kNavyPanel);
  card->_entranceLabel =
      UiParts::RichLabel(card->_entranceButton->sceneObject()->transform(), "label", {200, 60}, {0, 0}, 24);
  card->_noticeObject = UiParts::Panel(top, "noticeIcon", {24, 24}, {125, 215}, UITheme::kNavyPanel)->sceneObject();
  return card;
}

// The countdown is started and stopped by this key, made once per card, so that a card stops its
// own timer and not that of a neighbour.
UIDungeonSelectItem::UIDungeonSelectItem() : TIMER_HASH(MirelUtil::GetGuidHashString()) {}

const char* UIDungeonSelectItem::SeasonStatusKey(int status) {
  switch (status) {
    case 2: return "unionRanking_ui_12";
    case 3: return "unionRanking_ui_27";
    case 4: return "comn_seasonEnd";
    case 5: return "comn_checking";
    // Status 1 lands here, as does any value outside 2 to 5.
    default: return "unionRanking_ui_26";
  }
}

// Runs its body once per card although SetData calls it each time; without the flag every refill
// would add another listener and one touch would count several times. The listener goes through
// OnClickButton, which reads _OnClickEvent at the moment of the touch, so SetData can replace the
// callback without touching the button.
void UIDungeonSelectItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (_titleLabel) _titleLabel->SetText("");
  UiParts::Write(_entranceLabel.Get(), "instant_dungeon_btn_join");
  if (!_entranceButton) return;
  engine::Ref<UIDungeonSelectItem> self(this);
  EngineEventExtensions::AddListener(
      _entranceButton->onClick,
      [self] {
        if (UIDungeonSelectItem* card = self.Get()) card->OnClickButton();
      },
      UISoundType::ButtonClick);
}

// Clears what the previous entry may have switched on. SetSeason only turns these objects on, so
// without this a card reused for a group without a season would still show the old status, time
// and rank, and the old countdown would go on writing its label.
void UIDungeonSelectItem::InitItemInfo() {
  _isContentsMapLock = false;
  contentMapLockMessage.clear();
  _rankingObject->SetActive(false);
  _remainTimeObject->SetActive(false);
  _statusObject->SetActive(false);
  StopTimer();
}

// Enabling the card again does not resume the countdown; it starts with the next SetData whose
// season has time left.
void UIDungeonSelectItem::OnDisable() { StopTimer(); }

void UIDungeonSelectItem::OnDestroy() { ReleaseTicketIcon(_ticketImage.Get(), _iconPath); }

void UIDungeonSelectItem::SetData(int index, bool isReddot, const DungeonGroupPageInfo& data, int ticketItemKey,
                                  ClickEvent onClick) {
  InitControl();
  InitItemInfo();
  _index = index;
  _OnClickEvent = std::move(onClick);
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _entranceButton ? _entranceButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  _dungeonInfoData = data;
  if (!data.row) return;
  const GameInstantPageGroupData& row = *data.row;
  _groupType = row.groupType.str();
  // Must come before SetActiveStatus, which puts the dot out again for a closed content; the other
  // way round a locked card could be lit. A ticket key of 0 leaves the dot off without asking for
  // the item count.
  SetNotice(isReddot && ticketItemKey > 0 && ItemsFace::Get().GetHaveInvenItemCount(ticketItemKey) > 0);
  SetActiveStatus(row);
  if (_titleLabel) _titleLabel->SetText(StringsFace::Text(row.name.str()));
  SetTicketIcon(ticketItemKey);
  if (const SeasonData* season = data.GetSeasonInfo()) SetSeason(*season);
}

void UIDungeonSelectItem::SetNotice(bool isReddot) {
  if (_noticeObject) _noticeObject->SetActive(isReddot);
}

// Two locks are combined: the content's opening condition and the row's own lockOn. Open with
// lockOn 0 shows the active object, open with lockOn 1 the inactive one, and a closed content the
// inactive one whatever lockOn says. A contentsMap of 0 means there is no condition to meet.
void UIDungeonSelectItem::SetActiveStatus(const GameInstantPageGroupData& row) {
  bool open = true;
  if (row.contentsMap != 0) {
    TutorialsFace& tutorials = TutorialsFace::Get();
    const GameContentsMapData::Ptr map = GameContentsMapData::FindContentMapByKey(row.contentsMap);
    contentMapLockMessage = tutorials.GetOpeningConditionString(map.get());
    open = tutorials.IsOpenContentsMapData(map.get());
    _isContentsMapLock = !open;
    if (!open) SetNotice(false);
  }
  _activeObject->SetActive(open && row.lockOn == 0);
  _inactiveObject->SetActive(!open || row.lockOn == 1);
  if (!_lockStatusLabel) return;
  // The opening condition takes precedence over the row's own lock text when both apply.
  if (_isContentsMapLock) {
    _lockStatusLabel->SetText(contentMapLockMessage);
    _lockStatusLabel->sceneObject()->SetActive(true);
    return;
  }
  if (row.lockOn != 1) return;
  const std::string key = row.lockOn_desc.str();
  _lockStatusLabel->SetText(key.empty() ? std::string() : StringsFace::Text(key));
  // A row locked without a description hides the label, so that no text of an earlier entry
  // remains.
  _lockStatusLabel->sceneObject()->SetActive(!key.empty());
}

void UIDungeonSelectItem::SetTicketIcon(int ticketItemKey) {
  // Key 0 hides the icon but leaves the last non-zero key in _ticketItemKey.
  if (ticketItemKey != 0) _ticketItemKey = ticketItemKey;
  ShowTicketIcon(_ticketImage.Get(), ticketItemKey, _iconPath);
}

void UIDungeonSelectItem::ShowTicketIcon(engine::Image* image, int ticketItemKey, std::string& iconPath) {
  if (ticketItemKey == 0) {
    if (image) image->sceneObject()->SetActive(false);
    return;
  }
  const std::shared_ptr<const GameItemData> item = GameItemData::Find(ticketItemKey);
  const std::string icon = item ? item->icon.str() : std::string();
  std::string lower = StringHelpers::Lower(icon);
  // An icon column holding the word null in any letter case counts as no icon. In all these cases
  // the image is left as it is.
  if (!image || !item || icon.empty() || lower == "null" || icon == iconPath) return;
  // Noted before the load, so a path that fails is not requested again by the next call with the
  // same icon.
  iconPath = icon;
  engine::Sprite* sprite = AssetsFace::Get().LoadSprite(icon + ".png");
  if (!sprite) {
    image->sceneObject()->SetActive(false);
    return;
  }
  // The old sprite goes back only once the new one has loaded. Whatever the image holds is
  // released here, so its sprites are expected to come from LoadSprite.
  if (engine::Sprite* previous = image->sprite()) AssetsFace::Get().ReleaseAsset(previous);
  image->SetSprite(sprite);
  image->sceneObject()->SetActive(true);
}

// The sprite is taken off the image before it is released, so the image never points at a released
// asset. The service is tested first because this runs from OnDestroy, when it may no longer be
// provided. Clearing the path lets the same icon be loaded anew.
void UIDungeonSelectItem::ReleaseTicketIcon(engine::Image* image, std::string& iconPath) {
  iconPath.clear();
  engine::Sprite* sprite = image ? image->sprite() : nullptr;
  if (!sprite) return;
  image->SetSprite(nullptr);
  if (FaceSlot<AssetsFace>::IsProvided()) AssetsFace::Get().ReleaseAsset(sprite);
}

void UIDungeonSelectItem::SetSeason(const SeasonData& season) {
  if (_statusObject && _statusLabel) {
    _statusObject->SetActive(true);
    UiParts::Write(_statusLabel.Get(), SeasonStatusKey(season.Status));
  }
  if (season.RemainTime > 0) {
    _remainTimeObject->SetActive(true);
    // Takes off the time passed since TimeStamp: with TimeStamp 100, RemainTime 60 and the clock
    // at 130, the timer gets 30 seconds.
    PlayTimer(season.TimeStamp - MirelClock::RealtimeSinceStartup() + static_cast<float>(season.RemainTime));
  }
  // A rank below 1 counts as no rank, and the line stays hidden as InitItemInfo left it.
  if (season.LastRank >= 1) {
    _rankingObject->SetActive(true);
    if (_myRankLabel)
      _myRankLabel->SetText(UiParts::Format(StringsFace::Text("unionRanking_ui_11"), {season.LastRank}));
  }
}

void UIDungeonSelectItem::PlayTimer(float targetTime) {
  MazeRemainTimeLabel::Play(this, TIMER_HASH, _remainTimeLabel.Get(), targetTime);
}

void UIDungeonSelectItem::StopTimer() { MazeRemainTimeLabel::Stop(TIMER_HASH, _remainTimeLabel.Get()); }

TutorialDynamicValue UIDungeonSelectItem::TutorialValue(int valueType, int index, const std::string& groupType) {
  if (valueType == kKeyString) return groupType;
  return index;
}

// Answers from the index and group type that SetData stored, so a reused card speaks for its
// current entry. The tag plays no part in the answer.
TutorialDynamicValue UIDungeonSelectItem::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return TutorialValue(valueType, _index, _groupType);
}

// A closed content answers with the condition text stored by SetActiveStatus and never reaches the
// callback.
void UIDungeonSelectItem::OnClickButton() {
  if (_isContentsMapLock) {
    HudFace::Get().OpenTopMessage(contentMapLockMessage, 3.0f, 100);
    return;
  }
  // The callback is empty until SetData supplies one, and calling an empty std::function would
  // throw.
  if (_OnClickEvent) _OnClickEvent();
}
