/*
 * Builds a reward icon and fills it with a buff's picture and "x1", or with an item's picture and
 * count. Both Set overloads find their table rows before touching the picture, then pass its path
 * to LoadIcon and write the amount. LoadIcon clears the old sprite and loads the new one
 * asynchronously under a load number. A press runs from the listener added in Awake through
 * OnClick to the stored callback, with the key of the last setting that found its rows.
 */
#include "features/rankings/ui/UIRankingRewardItemIcon.h"

#include "assets/MirelAddressables.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GamebuffActData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/ResourcePathExtensions.h"

UIRankingRewardItemIcon* UIRankingRewardItemIcon::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {64, 64}, {0, 0});
  // Built asleep, so that the icon wakes with its button to wire, also
  // when a list makes it under a shown parent.
  root->SetActive(false);
  auto* icon = root->AddComponent<UIRankingRewardItemIcon>();
  // The picture and the amount lie on the button, so that pressing either
  // presses it.
  engine::Button* button = UiParts::CaptionButton(root->transform(), "_button", {64, 64}, {0, 0}, UITheme::kWineButton,
                                                  "_buttonLabel", UITheme::kFontBody);
  icon->_button = button;
  icon->_icon = UiParts::Panel(button->transform(), "_icon", {60, 60}, {0, 0}, UITheme::VioletPanel(1.0f));
  icon->_amountLabel = UiParts::RichLabel(button->transform(), "_amountLabel", {60, 22}, {10, -22}, 16);
  // Activated last, because Awake reads _button once and wires nothing when it is unset.
  root->SetActive(true);
  return icon;
}

void UIRankingRewardItemIcon::Awake() {
  engine::Ref<UIRankingRewardItemIcon> self(this);
  if (engine::Button* button = _button.Get()) {
    // The listener holds a reference instead of this, so a press after the icon is gone finds
    // null.
    button->onClick.Add([self] {
      if (UIRankingRewardItemIcon* icon = self.Get()) icon->OnClick();
    });
  }
}

void UIRankingRewardItemIcon::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  // LoadIcon releases a sprite only when another load follows, so the last one shown is left to
  // this line.
  if (engine::Image* image = _icon.Get()) MirelAddressables::ReleaseAsset(image->sprite());
}

void UIRankingRewardItemIcon::OnClick() {
  if (_onClickListener) _onClickListener(_key);
}

void UIRankingRewardItemIcon::LoadIcon(const std::string& path) {
  engine::Image* image = _icon.Get();
  if (!image) return;
  // Raised even for an empty path, so that clearing the picture also turns away a sprite still on
  // its way.
  const int load = ++_iconLoad;
  MirelAddressables::ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
  UiParts::Show(image->sceneObject(), !path.empty());
  if (path.empty()) return;
  const engine::Ref<UIRankingRewardItemIcon> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), path,
                                                    [self, load](engine::Sprite* sprite) {
                                                      // If load 1 is still running when the icon is set
                                                      // again, _iconLoad is 2, and the sprite of load 1
                                                      // fails this test when it arrives.
                                                      if (!self || !sprite || self->_iconLoad != load) return;
                                                      if (engine::Image* shown = self->_icon.Get()) shown->SetSprite(sprite);
                                                    });
}

void UIRankingRewardItemIcon::Set(int buffKey, ClickListener onClickEvent) {
  _onClickListener = std::move(onClickEvent);
  const GameBuffData::Ptr buff = GameBuffData::Find(buffKey);
  if (!buff) {
    engine::Log::Error("ranking", "Not found GameBuffData By Key[{}]", buffKey);
    return;
  }
  const GamebuffActData::Ptr act = GamebuffActData::Find(buff->buffActKey);
  if (!act) {
    engine::Log::Error("ranking", "Not found GamebuffActData By Key[{}]", buff->buffActKey);
    return;
  }
  _key = buffKey;
  _isBuff = true;
  std::string path;
  // A failed path lookup passes an empty path, which hides the picture while the amount is still
  // written.
  LoadIcon(act->GetIconPath(path) ? path : std::string());
  UiParts::SetText(_amountLabel.Get(), "x1");
}

void UIRankingRewardItemIcon::Set(int itemKey, int count, ClickListener onClickItem) {
  _onClickListener = std::move(onClickItem);
  const auto row = GameItemData::Find(itemKey);
  if (!row) return;
  _key = itemKey;
  _isBuff = false;
  LoadIcon(ResourcePathExtensions::GetItemIconPath(*row));
  std::string amount = "x";
  // A count of 3 gives "x3", and 0 gives "x0".
  amount += std::to_string(count);
  UiParts::SetText(_amountLabel.Get(), amount);
}

std::string UIRankingRewardItemIcon::AmountText() const {
  return _amountLabel.Get() ? _amountLabel->text() : std::string();
}
