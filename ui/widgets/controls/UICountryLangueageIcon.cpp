/*
 * Fills a badge with a language name and a continent flag looked up in data tables, and falls back
 * to an unknown flag when the culture or either row is missing. Flags arrive through callbacks
 * that may run later, so each request takes a number from _flagRequest and a sprite is shown only
 * while its number is still the latest. The unknown sprite is kept in _unknownIcon after its first
 * successful load and handed back in OnDestroy.
 */
#include "ui/widgets/controls/UICountryLangueageIcon.h"

#include <vector>

#include "assets/MirelAddressables.h"
#include "core/playfx/MirelIconCache.h"
#include "data/strings/GameLanguageData.h"
#include "data/strings/GameNationInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/AssetsFace.h"
#include "services/ConnectorFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

void UICountryLangueageIcon::BuildTemplate(engine::SceneObject& root) {
  auto* icon = root.AddComponent<UICountryLangueageIcon>();
  engine::SceneObject* flag = UiParts::Rect(root.transform(), "Flag");
  icon->_iconImage = flag->AddComponent<engine::Image>();
  engine::SceneObject* label = UiParts::Rect(root.transform(), "Language");
  icon->_languageText = label->AddComponent<engine::RichTextLabel>();
}

UICountryLangueageIcon* UICountryLangueageIcon::On(engine::SceneObject& object) {
  if (auto* icon = object.GetComponent<UICountryLangueageIcon>()) return icon;
  BuildTemplate(object);
  return object.GetComponent<UICountryLangueageIcon>();
}

void UICountryLangueageIcon::SetData(bool hasCulture, const std::string& continent, const std::string& language) {
  if (!hasCulture) {
    SetUnknown();
    return;
  }
  auto languageRow = GameLanguageData::GetLanguageData(NullableString(language));
  auto nationRow = GameNationInfoData::GetNationInfoDataForContinent(NullableString(continent));
  if (languageRow) SetLanguageText(StringsFace::Text(languageRow->contentlanguage_name.str()));
  if (nationRow) SetRegionSprite(nationRow->GetContinentIconIconPath());
  // This has to come last, because one row may have been found and applied just above. With a
  // known continent and an unknown language, SetRegionSprite takes request 1 and SetUnknown takes
  // 2, so the continent's sprite is dropped when it arrives; a language name already set is
  // blanked.
  if (!languageRow || !nationRow) SetUnknown();
}

void UICountryLangueageIcon::SetCurrentDeviceInfo() {
  ConnectorFace& connector = ConnectorFace::Get();
  if (auto languageRow = GameLanguageData::GetLanguageData(NullableString(connector.LanguageName())))
    SetLanguageText(StringsFace::Text(languageRow->contentlanguage_name.str()));
  const std::vector<std::string> regions = connector.RegionName();
  // Only the first region counts. With no region, or one that has no row, the flag stays as it
  // was.
  if (regions.empty()) return;
  if (auto nationRow = GameNationInfoData::GetNationInfoData(NullableString(regions.front())))
    SetRegionSprite(nationRow->GetContinentIconIconPath());
}

// The flag stays hidden until the unknown flag lands. A row set again
// before it landed (a list refreshed every frame) waits for the load in
// flight, which shows the flag while the unknown look is still the latest
// asked for.
void UICountryLangueageIcon::SetUnknown() {
  SetLanguageText(std::string());
  // Taking a new number outdates a continent flag still in flight; storing it lets the load's
  // callback tell whether the unknown look is still wanted.
  _unknownRequest = ++_flagRequest;
  if (_unknownIcon) {
    ShowUnknownIcon();
    return;
  }
  SetShowRegionSprite(false);
  if (_unknownLoading) return;
  // Set before the load starts, so that a callback running at once inside the call clears it
  // afterwards and not before.
  _unknownLoading = true;
  engine::Ref<UICountryLangueageIcon> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), kUnknownFlagPath, [self](engine::Sprite* sprite) {
    if (!self) {
      // The badge went away during the load, so its OnDestroy had no sprite to hand back; the
      // callback releases it instead.
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    self->_unknownLoading = false;
    // A failed load leaves the flag hidden. The loading mark is already cleared, so the next
    // SetUnknown tries again.
    if (!sprite) return;
    self->_unknownIcon = sprite;
    // The sprite is kept even when it is not shown, which saves a later SetUnknown the load. If
    // SetUnknown was request 1 and a continent flag took 2, the numbers differ and the continent's
    // flag stays.
    if (self->_unknownRequest == self->_flagRequest) self->ShowUnknownIcon();
  });
}

void UICountryLangueageIcon::ShowUnknownIcon() {
  engine::Image* image = _iconImage.Get();
  if (!image) return;
  SetShowRegionSprite(true);
  image->SetSprite(_unknownIcon.Get());
  image->SetNativeSize();
}

void UICountryLangueageIcon::SetLanguageText(const std::string& text) {
  if (engine::TextBase* label = _languageText.Get()) label->SetText(text);
}

// A flag arriving after a later request (another culture, the unknown
// look) is not shown.
void UICountryLangueageIcon::SetRegionSprite(const std::string& path) {
  SetShowRegionSprite(true);
  const int request = ++_flagRequest;
  engine::Ref<UICountryLangueageIcon> self(this);
  MirelIconCache::GetRegionSprite(path, [self, request](engine::Sprite* sprite) {
    if (!self || !sprite || request != self->_flagRequest) return;
    if (engine::Image* image = self->_iconImage.Get()) image->SetSprite(sprite);
  });
}

void UICountryLangueageIcon::SetShowRegionSprite(bool isShow) {
  if (engine::Image* image = _iconImage.Get()) {
    if (image->sceneObject()->activeSelf() != isShow) image->sceneObject()->SetActive(isShow);
  }
}

engine::Sprite* UICountryLangueageIcon::UnknownIcon() const { return _unknownIcon.Get(); }

void UICountryLangueageIcon::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  // Balances the one successful load of the unknown flag; nothing is released when it never
  // landed.
  if (engine::Sprite* unknown = _unknownIcon.Get()) AssetsFace::Get().ReleaseAsset(unknown);
  _unknownIcon = nullptr;
  if (engine::Image* image = _iconImage.Get()) image->SetSprite(nullptr);
}
