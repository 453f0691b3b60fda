/*
 * Declares a reusable list row whose owner binds it through one of three setters, by the kind of
 * entry. Each setter replaces texts, icon and both actions together, so nothing of the earlier
 * entry needs clearing first.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/worldmap/map/WorldmapIconType.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class UIPartyIcon;
class UIQuestIcon;

// One row of a capsule's detail list: an icon (a sprite, a party number or
// a quest marker), the entry's text and up to two buttons, each shown only
// with an action to run.
class UIWorldmapIconDetailHeadInfoItem : public engine::Behaviour {
 public:
  static constexpr const char* kMyIconPath = "UI/Mirel/world_map/2022_qb_world_map_n_my.png";

  static UIWorldmapIconDetailHeadInfoItem* Build(engine::SceneObject& root);
  static std::string GetIconPath(WorldmapIconType type);

  // For entries with a sprite. An empty iconPath falls back to GetIconPath(iconType), and if that
  // is empty too the row shows no icon.
  void SetData(WorldmapIconType iconType, const std::string& iconPath, const std::string& titleText,
               const std::string& btnTitleText, std::function<void()> infoBtnEvent,
               std::function<void()> controlBtnEvent);
  // For party members: partyNumber goes to the party icon in place of a sprite.
  void SetPartyData(const std::string& titleText, const std::string& btnTitleText, int partyNumber,
                    std::function<void()> infoBtnEvent, std::function<void()> controlBtnEvent);
  // The quest icon may stay hidden, as it shows only for a quest that is marked.
  void SetQuestData(const std::string& titleText, const std::string& btnTitleText, const std::string& quest_id,
                    std::function<void()> infoBtnEvent, std::function<void()> controlBtnEvent);
  void OnClickInfo();
  void OnClickControl();
  // The path last asked for, which can be set before its sprite is on screen. Empty after a party
  // or quest binding.
  const std::string& IconImagePath() const { return _iconImagePath; }

  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Button> _infoBtn;
  engine::Ref<engine::Button> _controlBtn;
  engine::Ref<engine::Text> _infoBtnTitleText;
  engine::Ref<UIQuestIcon> _uiQuestIcon;
  engine::Ref<UIPartyIcon> _uiPartyIcon;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetTexts(const std::string& titleText, const std::string& btnTitleText, std::function<void()> infoBtnEvent,
                std::function<void()> controlBtnEvent);
  void LoadIcon(const std::string& path);

  std::string _iconImagePath;
  // Both actions are replaced at each binding; an empty one hides its button.
  std::function<void()> _infoBtnEvent;
  std::function<void()> _controlBtnEvent;
};
