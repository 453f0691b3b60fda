/*
 * Builds and fills one reward box with an icon, an amount, a required head count and marks for
 * when that count is reached. Set hides the box and starts loading the icon, and the box appears
 * only in the load callback. A filling number shared by Set and Clear lets the callback tell
 * whether it still belongs to the latest call.
 */
#include "features/guilds/ui/UIGuildRewardItem.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtensionButton.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {}  // namespace

// The box is returned inactive and first appears once an icon loaded by Set has arrived.
UIGuildRewardItem* UIGuildRewardItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIGuildRewardItem", {190, 220});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<UIGuildRewardItem>();
  engine::Transform* t = root->transform();
  item->chestImage = UiParts::Rect(t, "Chest", {150, 130}, {0, 30})->AddComponent<engine::Image>();
  item->reachedMark = UiParts::Rect(t, "Reached", {40, 40}, {60, 80});
  item->reachedMark->AddComponent<engine::Image>();
  item->amountText = UiParts::Label(t, "Amount", {180, 30}, {0, -50});
  item->personText = UiParts::Label(t, "Persons", {180, 30}, {0, -85});
  item->personReachedMark = UiParts::Rect(t, "PersonReached", {30, 30}, {-80, -85});
  item->personReachedMark->AddComponent<engine::Image>();
  item->button = UiParts::TextButton(t, "Button", {190, 220}, {});
  return item;
}

void UIGuildRewardItem::Clear() {
  // Moves the number on so that an icon still loading is ignored on arrival and cannot bring the
  // cleared box back.
  ++_filling;
  sceneObject()->SetActive(false);
}

void UIGuildRewardItem::Set(const GuildRwdResource& info, int attandantCount) {
  // The click listener is added once, on the first filling. It reads _onClick at the moment of the
  // click, so the handler can be set or changed later.
  if (!_isInit) {
    _isInit = true;
    engine::Ref<UIGuildRewardItem> self(this);
    Core::UI::ExtensionButton::AddOnClick(button.Get(), [self] {
      if (self && self->_onClick) self->_onClick();
    });
  }
  sceneObject()->SetActive(false);
  // Meeting the count exactly is enough: with 10 required, 10 attendants reach it and 9 do not.
  const bool reached = attandantCount >= info.attendantCount;
  UiParts::Show(reachedMark.Get(), reached);
  UiParts::Show(personReachedMark.Get(), reached);
  engine::Ref<UIGuildRewardItem> self(this);
  // Only the last filling's icon shows: one of an earlier filling that
  // arrives late would put that reward's amount and count on the box.
  const int filling = ++_filling;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), info.iconPath, [self, info, reached, filling](engine::Sprite* sprite) {
        if (!self || self->_filling != filling || !sprite || !self->chestImage) return;
        // The icon shown so far is handed back before SetSprite, since afterwards the image no
        // longer leads to it.
        MirelAddressables::ReleaseAsset(self->chestImage->sprite());
        self->chestImage->SetSprite(sprite);
        UiParts::SetText(self->amountText.Get(), std::to_string(info.rewardNum));
        if (engine::Text* persons = self->personText.Get()) {
          persons->SetText(CompositeFormat::Format(StringsFace::Text("guild_config_84"), {info.attendantCount}));
          persons->SetColor(reached ? engine::Color{89 / 255.0f, 89 / 255.0f, 92 / 255.0f, 1} : engine::Color::White());
        }
        // Reached only with a loaded sprite, so a box whose icon fails to load stays hidden.
        self->sceneObject()->SetActive(true);
      });
}

void UIGuildRewardItem::SetAnchoredPosition(float x, float y) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject())) rect->SetAnchoredPosition({x, y});
}

// The mark itself holds the state. Its own active flag is read, so the answer from the last Set
// holds even while the box is hidden and waiting for its icon.
bool UIGuildRewardItem::IsReached() const { return reachedMark && reachedMark->activeSelf(); }

void UIGuildRewardItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(sceneObject()); }
