#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "ui/framework/IPopupItemSlot.h"

namespace KVNF {
class InvenItem;
}
namespace Shortcut::Popup {
class UIPopupOpen;
}
namespace engine {
class Asset;
class Sprite;
class Transform;
}  // namespace engine

// What the UI framework asks of subsystems built on top of it (camera and
// cut scenes, tutorials, private land, the item model, static data
// rows of later subsystems, the device). Each subsystem installs its answer
// at start-up; until then every hook answers as a client without that
// subsystem would: nothing playing, nothing known, nothing shown. Tests set
// the hooks they need and put everything back with Reset.
struct UIFrameworkServices {
  // --- client core and device ---
  // The device model name ("" when unknown).
  std::function<std::string()> deviceModel;
  // Enables the play scene's effect camera; false when there is none.
  std::function<bool(bool enabled)> setEffectCameraEnabled;
  // The HUD canvas was shown or hidden (the selected-target panel, the skill
  // HUD's raycasters and the client core's HUD-state event follow it).
  std::function<void(bool isView)> onHudCanvasState;

  // --- camera, cut scenes, tutorials, private land ---
  std::function<bool()> isCutScenePlaying;
  std::function<bool()> isNormalTutorialPlaying;
  std::function<bool()> isInPrivateLand;
  // Content that keeps HUD pieces from showing: the world map panel, a
  // mini-game mode, the NPC interaction menu, private-land editing, a game
  // cabinet.
  std::function<bool()> isHudBlockedByContent;
  // The camera's portrait state and its switch (content sets).
  std::function<bool()> hasCameraManager;
  std::function<bool()> isPortraitCamera;
  std::function<void(bool portrait)> setPortraitCamera;
  // Hides the contents top bar at once, unloading what it no longer needs.
  std::function<void()> hideContentsTopbar;
  // Hides the last opened full chat view when it shows.
  std::function<void()> hideChatting;

  // --- items, tooltips and static data of later subsystems ---
  // Where the shared item tooltips open.
  std::function<void(const engine::Vector3& worldPosition)> setTooltipPosition;
  // The icon address of an item key (without ".png"); nullopt without a row.
  std::function<std::optional<std::string>(std::int32_t itemKey)> itemIconPath;
  // The player's owned count of an item (outside the depository).
  std::function<std::int64_t(std::int32_t itemKey)> ownedItemCount;
  // An item of an inventory (the character inventory is type 2) by
  // instance id; none when it is not there.
  std::function<std::shared_ptr<KVNF::InvenItem>(std::int64_t instanceId, std::int32_t invenType)> findInventoryItem;
  // Makes an item icon widget under the parent (the inventory's icon).
  std::function<IPopupItemSlot*(engine::Transform* parent)> makePopupItemSlot;
  // The string key of an actor's name ("" without a row) and its attribute.
  std::function<std::optional<std::string>(std::int32_t actorKey)> actorStringKey;
  std::function<std::optional<std::string>(std::int32_t actorKey)> actorAttribute;
  // A skill row's thumbnail address (the monster-skill one when asked) and
  // attribute ("" or "null" when none); nullopt without a row.
  struct SkillThumbnail {
    std::string iconPath;
    std::string attribute;
  };
  std::function<std::optional<SkillThumbnail>(std::int32_t skillKey, bool monster)> skillThumbnail;
  std::function<engine::Sprite*(const std::string& attribute)> skillAttributeSprite;
  // The value pattern key (stateNumString) of a state view row by string
  // id; nullopt without a row.
  std::function<std::optional<std::string>(const std::string& stringId)> stateViewNumString;
  // The element icon sprite of an attribute (none when there is none).
  std::function<engine::Sprite*(const std::string& attribute)> attributeSprite;

  // The season banner template of a fusion tab row (key 1 servants, 2
  // costumes); nullopt without a row.
  std::function<std::optional<std::string>(std::int32_t fusionTabKey)> fusionTabSeasonBanner;

  // --- animation ---
  // Loads an animator controller by address; none when it does not load.
  std::function<engine::Asset*(const std::string& path)> loadAnimatorController;
  // Stops the cut-scene player.
  std::function<void()> stopCutScene;

  // Appends the pictorial book's costume section of a costume group to a
  // popup node (the collection layer's section kind).
  std::function<void(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey)> addPictorialCostumeSection;

  // --- content guides and their moves ---
  struct ContentGuide {
    std::string icon;
    std::string name;
    bool moveBtnPopupKeep = false;
    std::string moveBtnType;
    std::vector<std::string> moveBtnValue;
    std::string contentsMovekey;
  };
  std::function<std::optional<ContentGuide>(std::int64_t key)> contentGuide;
  // Asks the server to start a tutorial at a step.
  std::function<void(std::int32_t tutorialKey, std::int32_t step)> startTutorial;
  // Sends the tower-map move request of a content guide.
  std::function<void(const std::string& ability, std::int32_t seasonType, const std::vector<std::string>& values,
                     const std::string& movePopupKey)>
      sendTowerMapDest;
  // Records an attribution event by its manual key.
  std::function<void(std::int32_t manualKey)> recordAttribution;

  static UIFrameworkServices& Get();
  // Back to the answers of a client without the other subsystems.
  static void Reset();

  // --- convenience with the defaults applied ---
  static std::string DeviceModel();
  static bool IsCutScenePlaying();
  static bool IsNormalTutorialPlaying();
  static bool IsInPrivateLand();
  // Through the sound service of the shared utilities (nothing without an
  // audio manager, nothing for an empty path).
  static void Play2dShot(const std::string& eventPath);
};
