/*
 * Builds the story popup, fills it from a dungeon record and looks after its panorama picture.
 * Show writes the texts and starts the load; the callback comes later and either puts the sprite
 * on the thumbnail or releases it. Update and the close button both lead to Hide, which releases
 * the default instance, and OnDestroy gives back the picture still shown.
 */
#include "features/dungeons/ui/popups/UIDungeonStoryPopup.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/parts/DungeonPanorama.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

void UIDungeonStoryPopup::BuildTemplate(engine::SceneObject& root) {
  // The root is off while the component is added and its fields are set. On an active root, Awake
  // could run before _closeButton exists and would then attach no listener. The earlier state is
  // restored at the end.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIDungeonStoryPopup>();
  engine::Image* frame = UiParts::Panel(root.transform(), "_popup", {760, 520}, {0, 0}, UITheme::kNavyPanel);
  frame->SetColor(engine::Color(0.08f, 0.1f, 0.16f, 0.98f));
  popup->_popup = frame->sceneObject();
  engine::Transform* t = frame->transform();
  popup->_thumbnail = UiParts::Panel(t, "_thumbnail", {720, 260}, {0, 110}, UITheme::kNavyPanel);
  popup->_thumbnail->SetColor(engine::Color(1, 1, 1, 1));
  popup->_dungeonName = UiParts::RichLabel(t, "_dungeonName", {700, 50}, {0, -50}, 30);
  popup->dungeonDesc = UiParts::RichLabel(t, "dungeonDesc", {700, 150}, {0, -160}, 20);
  popup->_closeButton = UiParts::Button(t, "_closeButton", {40, 40}, {360, 240}, UITheme::kNavyPanel);
  root.SetActive(wasActive);
}

void UIDungeonStoryPopup::Awake() {
  engine::Ref<UIDungeonStoryPopup> self(this);
  if (_closeButton) {
    EngineEventExtensions::AddListener(
        _closeButton->onClick,
        [self] {
          if (UIDungeonStoryPopup* popup = self.Get()) popup->Hide();
        },
        UISoundType::PopupClose);
  }
}

void UIDungeonStoryPopup::Show(const KVNF::InstanceDungeonInfo& info) {
  // The keys come from the server: a key that does not format shows as it is.
  if (_dungeonName) _dungeonName->SetText(UiParts::Format(StringsFace::Text(info.dungeon_name()), {}));
  if (dungeonDesc) dungeonDesc->SetText(UiParts::Format(StringsFace::Text(info.dungeon_desc()), {}));
  SetDungeonPanorama(info.dungeon_id());
}

void UIDungeonStoryPopup::SetDungeonPanorama(int dungeonID) {
  // The old picture goes before the new load starts, so the previous dungeon's panorama is not
  // shown while waiting.
  ReleaseThumbnail();
  engine::Ref<UIDungeonStoryPopup> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), DungeonPanorama::PathOf(dungeonID),
                                    [self](engine::Sprite* sprite) {
                                      if (!sprite) return;
                                      UIDungeonStoryPopup* popup = self.Get();
                                      // No thumbnail is left to hold the sprite, so it is released
                                      // at once; otherwise the loaded asset would stay held.
                                      if (!popup || !popup->_thumbnail) return AssetsFace::Get().ReleaseAsset(sprite);
                                      // Two quick calls can leave two loads under way, and the
                                      // first may have filled the thumbnail by now. Its sprite is
                                      // released before it is replaced.
                                      popup->ReleaseThumbnail();
                                      popup->_thumbnail->SetSprite(sprite);
                                    });
}

void UIDungeonStoryPopup::ReleaseThumbnail() {
  engine::Image* thumbnail = _thumbnail.Get();
  if (!thumbnail || !thumbnail->sprite()) return;
  // OnDestroy also comes through here, and the assets service may be gone by then; the sprite is
  // then only taken off the image.
  if (FaceSlot<AssetsFace>::IsProvided()) AssetsFace::Get().ReleaseAsset(thumbnail->sprite());
  // With the sprite cleared, a second call returns early and does not release the same asset
  // twice.
  thumbnail->SetSprite(nullptr);
}

void UIDungeonStoryPopup::Update() {
  engine::RectTransform* frame = _popup ? engine::RectTransform::Of(_popup.Get()) : nullptr;
  if (!frame || !engine::Input::GetMouseButton(0)) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  // The test is against the 760 by 520 frame and not the 1280 by 720 root, so a press on the area
  // between them closes the popup.
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(frame, engine::Vector2(pointer.x, pointer.y))) Hide();
}

void UIDungeonStoryPopup::Hide() {
  // Only the default instance is released; another one is just switched off.
  if (GetDefault() == this) return ReleaseDefault();
  sceneObject()->SetActive(false);
}

// Read from the hierarchy, so a popup under an inactive parent counts as not shown.
bool UIDungeonStoryPopup::IsShow() const { return sceneObject()->activeInHierarchy(); }

// A picture still on its way finds the popup gone and is released then.
// A thumbnail still loading for a hidden popup is dropped.
void UIDungeonStoryPopup::OnDisable() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

void UIDungeonStoryPopup::OnDestroy() { ReleaseThumbnail(); }
