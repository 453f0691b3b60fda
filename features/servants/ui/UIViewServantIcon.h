#pragma once

#include <array>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
}

// One servant's card: its portrait on the ground and frame line of its
// rarity, its name (plain text), rarity, element, rank and
// level (by key when the servant is owned, "-" when not), a dead mark, the
// mark of a servant summoned into the field, a red dot lit by any of its
// notice keys, the selection frame, a check mark and a disable cover; a
// tap raises the click callback with the servant.
class UIViewServantIcon : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a servant card by (its servant's actor key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_servant_icon";
  static UIViewServantIcon* BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _nameText, _levelText, _rarityText, _rankText;
  engine::Ref<engine::SceneObject> _selectFrame, _deadMark, _equipMark, _redDot, _checkMark, _disableCover;
  engine::Ref<engine::Image> _imageAttribute, _imagePortrait, _gradeImage;
  // The rarity's ground and its frame line.
  std::array<engine::Ref<engine::Image>, 2> _imageRarity;
  engine::Ref<engine::SceneObject> _emptyMarker;
  static std::string RarityGroundPath(const std::string& rarity);
  static std::string RarityLinePath(const std::string& rarity);
  engine::Ref<engine::Button> _button;
  std::function<void(std::int32_t actorKey)> OnClickIcon;

  // None empties the card.
  void SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  // A servant kind from its actor row: not dead, no rank or level, not summoned.
  void SetData(std::int32_t actorKey);
  void SetSelect(bool selected);
  void SetRank(int rank);
  void SetRedDot(bool on);
  void SetViewCheck(bool on);
  void SetDisable(bool on);
  void SetEquip(bool on);
  // Allows or forbids the summoned mark for later fills.
  void SetIsEnableEquipIcon(bool enable) { _isEnableEquipIcon = enable; }
  void CheckRedDotKeyAdd(const std::string& key) { _checkRedDotKey.push_back(key); }
  void CheckReddotKeyClear() { _checkRedDotKey.clear(); }
  // Lit when any of the keys is on; nothing changes without keys.
  void RefreshRedDot();
  bool IsRedDot() const;
  std::int32_t ActorKey() const { return _actorKey; }
  int Rank() const { return _rank; }
  void Click();
  // The actor key for an integer key; -1 for any other kind.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

 protected:
  // While shown, the red dot follows the notice tree.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill(const std::string& rarity, const std::string& portrait, int rank, int level, bool owned, bool dead,
            const std::string& attribute, bool summoned);

  std::int32_t _actorKey = 0;
  int _rank = 0;
  bool _isEnableEquipIcon = true;
  std::vector<std::string> _checkRedDotKey;
  int _noticeToken = 0;
};
