#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace Data::Servant {
class DataInformation;
}
class GameItemData;
class GameSmQuestContents;
class UIServantItem;

// One row of the summon stone NPC's list. A make row offers a servant the
// player has soul stone pieces of: its pieces against those needed, and
// the price (or a quest's price while a quest asks for this servant); the
// confirm button makes it when both are covered. A revive row offers a dead
// servant for the price of its level and rank. What a click sends is the
// row's own copy of the servant and its prices, taken when the row was
// filled: a recycled row cannot buy or present another row's servant.
class UISummonStoneListItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a summon stone row by (its servant's actor key as KEY_INT).
  static constexpr const char* kTutorialTag = "d_summon_stone_item";
  using MadeCallback = std::function<void(int actorKey)>;

  static UISummonStoneListItem* BuildTemplate(engine::SceneObject& root);

  engine::Ref<UIServantItem> _servantItem;
  engine::Ref<engine::Text> _nameText, _stoneValueText, _priceText;
  engine::Ref<engine::SceneObject> _priceObject;
  engine::Ref<engine::Image> _stoneIcon, _priceIcon;
  engine::Ref<engine::Button> _infoButton, _confirmButton;
  std::shared_ptr<const GameItemData> ItemData;
  bool IsProducibleStone = false;

  // The revive row of a dead servant.
  void SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  // The make row of a servant not owned; `made` runs with its actor key
  // once the server has made it.
  void SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant, MadeCallback made);
  void ForgetServant() { _monster.reset(); }
  void OnClickBookButton();
  // The first accepted quest with a servant requirement of that contents
  // type, in the order of the accepted quests; none without one.
  static std::shared_ptr<GameSmQuestContents> GetQuestContents(const std::string& contentsType);
  int GetStonePieceKey() const;
  // The icon of the summon stone item of the servant with that actor key,
  // handed to `onLoad` once it loads while the row still exists; nothing
  // without a stone row or its item row.
  void GetSmStonePortraitAsync(int actorKey, std::function<void(engine::Sprite*)> onLoad);
  engine::Button* GetMakeButton() const { return _confirmButton.Get(); }
  int ActorKey() const { return _actorKey; }
  const std::shared_ptr<Data::Servant::DataInformation>& Monster() const { return _monster; }
  // The tutorial's value of the row: its actor key for a key comparison.
  TutorialDynamicValue GetTutorialDynamicItemValue(int compareType, const std::string& tag) override;

 protected:
  void OnDestroy() override;

 private:
  // Shows the picture at the address on the image once it loads, while
  // the row still wants it; the image stays hidden until then.
  void LoadIcon(engine::Image* image, const std::string& path);
  void SetConfirm(bool interactable, std::function<void()> action);
  void Revive(int priceItem, std::int64_t price, const std::string& name);
  void Make(int actorKey, int priceItem, std::int64_t price, const MadeCallback& made, const std::string& failKey);

  int _actorKey = 0;
  // Counts the fills: a picture asked for by an earlier fill is dropped.
  int _fill = 0;
  std::shared_ptr<Data::Servant::DataInformation> _monster;
};
