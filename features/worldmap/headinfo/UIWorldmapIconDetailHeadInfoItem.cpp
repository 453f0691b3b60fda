/*
 * Builds a list row and binds it to one entry at a time. SetData, SetPartyData and SetQuestData
 * each hide the icons of the other kinds, because the same row is bound again to different
 * entries, and all three pass their texts and actions through SetTexts. The sprite of SetData
 * loads later, so _iconImagePath remembers which path the row last asked for. Presses reach the
 * current action through OnClickInfo and OnClickControl.
 */
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfoItem.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr engine::Vector2 kUIWorldmapIconDetailHeadInfoItemRowSize{460, 56};
constexpr engine::Vector2 kUIWorldmapIconDetailHeadInfoItemIconSize{40, 40};

}  // namespace

// The three icons lie on one spot at x -200, and the binding decides which of them shows. Counted
// from the middle of the 460 wide row, the icon spans -220 to -180, the title -160 to 100 and the
// buttons 120 to 220.
UIWorldmapIconDetailHeadInfoItem* UIWorldmapIconDetailHeadInfoItem::Build(engine::SceneObject& root) {
  if (!engine::RectTransform::Of(&root)) root.ReplaceTransform<engine::RectTransform>();
  engine::RectTransform::Of(&root)->SetSizeDelta(kUIWorldmapIconDetailHeadInfoItemRowSize);
  auto* row = root.AddComponent<UIWorldmapIconDetailHeadInfoItem>();
  // Read after the possible ReplaceTransform above, so that the parts are attached to the
  // transform the root ends up with.
  engine::Transform* t = root.transform();
  row->_iconImage = UiParts::Image(t, "_iconImage", kUIWorldmapIconDetailHeadInfoItemIconSize, {-200, 0});
  row->_uiQuestIcon = UIQuestIcon::Build("_uiQuestIcon", t, kUIWorldmapIconDetailHeadInfoItemIconSize);
  row->_uiQuestIcon->sceneObject()->transform()->SetLocalPosition({-200, 0, 0});
  row->_uiPartyIcon = UIPartyIcon::Build("_uiPartyIcon", t, kUIWorldmapIconDetailHeadInfoItemIconSize);
  row->_uiPartyIcon->sceneObject()->transform()->SetLocalPosition({-200, 0, 0});
  row->_titleText = UiParts::MarkupLabel(t, "_titleText", {260, 48}, {-30, 0});
  row->_infoBtn = UiParts::ShadedButton(t, "_infoBtn", {100, 44}, {170, 0});
  row->_controlBtn = UiParts::ShadedButton(t, "_controlBtn", {100, 44}, {170, 0});
  // The caption lies over both buttons: a press on it goes to the one shown.
  row->_infoBtnTitleText = UiParts::WithoutTouches(UiParts::MarkupLabel(t, "_infoBtnTitleText", {100, 44}, {170, 0}));
  return row;
}

// Only MY has a picture of its own here. For the other types the empty result tells SetData that
// there is no sprite to load.
std::string UIWorldmapIconDetailHeadInfoItem::GetIconPath(WorldmapIconType type) {
  return type == WorldmapIconType::MY ? kMyIconPath : std::string();
}

// A row's icon still loading must not arrive after the row is gone.
void UIWorldmapIconDetailHeadInfoItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(GetInstanceID()); }

// The listeners are added once and look up the action at the moment of the press, so binding the
// row again needs no new listeners. They hold a Ref, so a press after the row is gone does
// nothing.
void UIWorldmapIconDetailHeadInfoItem::Start() {
  engine::Ref<UIWorldmapIconDetailHeadInfoItem> self(this);
  if (engine::Button* info = _infoBtn.Get())
    EngineEventExtensions::AddListener(
        info->onClick,
        [self] {
          if (auto* live = self.Get()) live->OnClickInfo();
        },
        UISoundType::ButtonClick);
  if (engine::Button* control = _controlBtn.Get())
    EngineEventExtensions::AddListener(
        control->onClick,
        [self] {
          if (auto* live = self.Get()) live->OnClickControl();
        },
        UISoundType::ButtonClick);
}

void UIWorldmapIconDetailHeadInfoItem::OnClickInfo() {
  // Calling an empty std::function throws, so a row without this action ignores the call.
  if (_infoBtnEvent) _infoBtnEvent();
}

void UIWorldmapIconDetailHeadInfoItem::OnClickControl() {
  if (_controlBtnEvent) _controlBtnEvent();
}

// A button shows exactly when its action is set: a quest row that passes only controlBtnEvent
// hides _infoBtn and shows _controlBtn. The caption is shared, so btnTitleText names whichever
// button is shown.
void UIWorldmapIconDetailHeadInfoItem::SetTexts(const std::string& titleText, const std::string& btnTitleText,
                                                std::function<void()> infoBtnEvent,
                                                std::function<void()> controlBtnEvent) {
  UiParts::SetText(_titleText, titleText);
  _infoBtnEvent = std::move(infoBtnEvent);
  _controlBtnEvent = std::move(controlBtnEvent);
  // Tests the members, because the parameters were moved from just above and no longer tell
  // whether an action was given.
  UiParts::Show(_infoBtn.Get(), static_cast<bool>(_infoBtnEvent));
  UiParts::Show(_controlBtn.Get(), static_cast<bool>(_controlBtnEvent));
  UiParts::SetText(_infoBtnTitleText, btnTitleText);
}

void UIWorldmapIconDetailHeadInfoItem::SetData(WorldmapIconType iconType, const std::string& iconPath,
                                               const std::string& titleText, const std::string& btnTitleText,
                                               std::function<void()> infoBtnEvent,
                                               std::function<void()> controlBtnEvent) {
  SetTexts(titleText, btnTitleText, std::move(infoBtnEvent), std::move(controlBtnEvent));
  UiParts::Show(_uiQuestIcon.Get(), false);
  if (UIPartyIcon* party = _uiPartyIcon.Get()) party->ShowPartyIcon(false, 0);
  // A path from the caller wins over the type's own. An empty path with MY gives kMyIconPath; an
  // empty path with FRIEND stays empty, and the row is left without a sprite.
  const std::string path = iconPath.empty() ? GetIconPath(iconType) : iconPath;
  // Hidden until the new sprite arrives, so the row doesn't show the picture of the entry it was
  // bound to before. LoadIcon's callback turns it on again.
  UiParts::Show(_iconImage.Get(), false);
  if (path.empty()) return;
  LoadIcon(path);
}

// The row's sprite comes later; a row bound again meanwhile keeps only the
// newest path's sprite.
void UIWorldmapIconDetailHeadInfoItem::LoadIcon(const std::string& path) {
  engine::Image* image = _iconImage.Get();
  if (!image) return;
  // The old sprite is taken off the image before it is released, so the image never points at a
  // released asset.
  if (engine::Sprite* previous = image->sprite()) {
    image->SetSprite(nullptr);
    AssetsFace::Get().ReleaseAsset(previous);
  }
  // Set before the load starts, since the callback compares against it even if it should run at
  // once.
  _iconImagePath = path;
  engine::Ref<UIWorldmapIconDetailHeadInfoItem> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, path](engine::Sprite* sprite) {
    UIWorldmapIconDetailHeadInfoItem* row = self.Get();
    engine::Image* target = row ? row->_iconImage.Get() : nullptr;
    // A load that gives no sprite leaves the image hidden.
    if (!target || !sprite) return;
    // If the row asks for A and then for B before A has arrived, _iconImagePath is B when A comes:
    // A is released and only B is shown. The same happens to A when a party or quest binding has
    // cleared the path meanwhile.
    if (row->_iconImagePath != path) {
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    target->SetSprite(sprite);
    target->sceneObject()->SetActive(true);
  });
}

void UIWorldmapIconDetailHeadInfoItem::SetPartyData(const std::string& titleText, const std::string& btnTitleText,
                                                    int partyNumber, std::function<void()> infoBtnEvent,
                                                    std::function<void()> controlBtnEvent) {
  UiParts::Show(_iconImage.Get(), false);
  UiParts::Show(_uiQuestIcon.Get(), false);
  // SetData never loads an empty path, so clearing it makes a sprite still on its way count as
  // outdated.
  _iconImagePath.clear();
  SetTexts(titleText, btnTitleText, std::move(infoBtnEvent), std::move(controlBtnEvent));
  if (UIPartyIcon* party = _uiPartyIcon.Get()) party->ShowPartyIcon(true, partyNumber);
}

void UIWorldmapIconDetailHeadInfoItem::SetQuestData(const std::string& titleText, const std::string& btnTitleText,
                                                    const std::string& quest_id, std::function<void()> infoBtnEvent,
                                                    std::function<void()> controlBtnEvent) {
  UiParts::Show(_iconImage.Get(), false);
  _iconImagePath.clear();
  if (UIPartyIcon* party = _uiPartyIcon.Get()) party->ShowPartyIcon(false, 0);
  SetTexts(titleText, btnTitleText, std::move(infoBtnEvent), std::move(controlBtnEvent));
  if (UIQuestIcon* quest = _uiQuestIcon.Get()) {
    quest->sceneObject()->SetActive(true);
    quest->SetQuestID(quest_id, true);
    // Comes last because it has the final word on visibility: a quest that isn't marked hides the
    // icon again, although it was switched on two lines above.
    quest->ApplyStatus();
  }
}
