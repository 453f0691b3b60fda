#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/servants/model/DataSkin.h"
#include "features/servants/model/DataStatView.h"
#include "net/session/model/DataItemValue.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/StatText.h"
#include "services/ServantRecord.h"

class GameActorData;
class GameItemData;

namespace KVNF {
class MonsterInfo;
class PreSummonedMonster;
class ThumbnailMonster;
}  // namespace KVNF

namespace Data::Servant {

// One servant of the player as the screens show it: what the server sent
// (rank, level, experience, health, status, stats, equipment, rank-up
// costs and owned amounts) and what the static rows say (name, attribute,
// rarity, icons, skills). Item key 102 is mana, 5000 to 5005 the attribute
// stones, any other cost key the servant's soul stone.
class DataInformation {
 public:
  static constexpr std::int32_t kManaKey = 102;
  static constexpr std::int32_t kStatusDead = 1;
  static bool IsAttributeStone(std::int32_t key) { return key >= 5000 && key <= 5005; }
  // The one of three amounts that holds the item key's class: mana, an
  // attribute stone or the soul stone.
  static DataItemValue& ByItemClass(std::int32_t key, DataItemValue& mana, DataItemValue& attributeStone,
                                    DataItemValue& soulStone) {
    if (key == kManaKey) return mana;
    return IsAttributeStone(key) ? attributeStone : soulStone;
  }

  explicit DataInformation(std::int32_t actorKey);
  // The servant as other subsystems hold it: its key, rank and level with
  // the record itself; none gives the empty record.
  static ServantRecord ToRecord(const std::shared_ptr<DataInformation>& servant);

  std::int32_t ActorKey = 0;
  std::string Nickname;
  std::int32_t Rank = 0;
  std::int32_t Level = 0;
  std::int32_t Status = 0;
  std::int64_t BattlePower = 0;
  std::int64_t HealthPoint = 0;
  std::int64_t HealthPointMax = 0;
  std::int32_t OwndSommonStone = 0;
  std::int32_t SummonableStoneAmount = 0;
  bool IsEvolvable = false;
  bool IsBookRegistration = false;
  bool IsOwned = false;
  std::int64_t CurrentExperience = 0;
  std::int64_t MaxExperience = 0;
  std::int32_t NeedOwnerLevel = 0;
  std::int32_t MaxLevelByRank = 0;
  DataItemValue ReviveNeedMana;
  DataItemValue NeedEvolutionMana;
  DataItemValue NeedEvolutionAttributeStone;
  DataItemValue NeedEvolutionSoulStone;
  DataItemValue OwnedMana;
  DataItemValue OwnedAttributeStone;
  DataItemValue OwnedSoulStone;
  std::int32_t SoulStoneCount = 0;
  bool IsEnoughEvolutionMana = false;
  std::shared_ptr<DataSkin> CurrentSkin;
  bool IsEnoughEvolutionSoulStone = false;
  std::string AttributeStoneItemIconPath;

  DataInformation& Set(const KVNF::ThumbnailMonster* thumbnail);
  DataInformation& Set(const KVNF::PreSummonedMonster& stone);
  DataInformation& Set(const KVNF::MonsterInfo* details);
  // Raises the level-up event when the level changes; always refreshes the
  // revival cost of the rank and level.
  DataInformation& SetLevel(std::int32_t level);
  DataInformation& SetNickname(std::string nickname) {
    Nickname = std::move(nickname);
    return *this;
  }
  DataInformation& SetStatus(std::int32_t status) {
    Status = status;
    return *this;
  }
  DataInformation& SetExperience(std::int64_t experience) {
    CurrentExperience = experience;
    return *this;
  }
  DataInformation& SetBookRegistration(bool value) {
    IsBookRegistration = value;
    return *this;
  }
  DataInformation& SetOwned(bool value) {
    IsOwned = value;
    return *this;
  }

  std::span<const std::int64_t> EquippedItemIds() const { return _equippedItemIds; }
  std::span<const std::int32_t> EquippedItemKeys() const { return _equippedItemKeys; }
  std::span<const KVNFCopyClass::InvenItem> EquippedItems() const { return _equippedItems; }
  std::span<const StatText> BeforeStatText() const { return _beforeStatText; }
  std::span<const StatText> CurrentStatText() const { return _currentStatText; }
  std::span<const StatText> RankupStatText() const { return _rankupStatText; }
  std::span<const DataStatView> DetailStateViews() const { return _detailStateView; }

  bool IsDead() const { return Status == kStatusDead; }
  // The nickname when there is one, else the servant's own name.
  std::string ViewName();
  const std::string& OriginName();
  const GameActorData* ActorData();
  std::string Attribute();
  std::string Ethnic();
  std::string Rarity();
  std::string Class();
  std::string SupportType();
  std::string DistanceType();
  std::int32_t Grade();
  std::string Portrait();
  std::string WeaponTypeIcon();
  std::int32_t RarityIndex();
  std::string RarityIcon();
  const std::vector<std::int32_t>& SkillKeys();
  std::int32_t SoulStoneItemKey();
  const GameItemData* ItemData();
  std::string SoulStoneIcon();
  bool IsMaxRank() const { return _rankupStatText.empty(); }
  bool IsCanRankUp() const;

 private:
  void SetEquippedItems(const KVNF::MonsterInfo& details);
  void SetSkins();
  void SetRankUpCosts(const KVNF::MonsterInfo& details);
  void SetEnoughFlags();
  void SetStatTexts(const KVNF::MonsterInfo& details);
  void BuildStatLines();

  std::optional<std::int32_t> _soulStoneItemKey;
  std::shared_ptr<const GameActorData> _actorData;
  bool _actorLooked = false;
  std::optional<std::string> _originName;
  std::shared_ptr<const GameItemData> _itemData;
  std::vector<std::int64_t> _equippedItemIds;
  std::vector<std::int32_t> _equippedItemKeys;
  std::vector<KVNFCopyClass::InvenItem> _equippedItems;
  std::vector<StatText> _beforeStatText;
  std::vector<StatText> _currentStatText;
  std::vector<StatText> _rankupStatText;
  std::vector<DataStatView> _detailStateAll;
  std::vector<DataStatView> _detailStateView;
  std::vector<std::int32_t> _skillKeys;
};

}  // namespace Data::Servant
