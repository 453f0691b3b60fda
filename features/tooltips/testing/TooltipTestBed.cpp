/*
 * Sets up and clears what the tooltip tests share, and builds item records for them. Cached table
 * rows outlive a test, so they are dropped before it, after it and when the tables open; a test
 * adds its tables, opens them, then shows items.
 */
#include "features/tooltips/testing/TooltipTestBed.h"

#include "data/rows/GameEquipSetEffect.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"

namespace {

void ForgetRows() {
  GameItemData::CachedData.clear();
  GameItemData::ITEM_QUEUE.Clear();
  GameItemEquipSlotData::CachedData.Clear();
}

}  // namespace

void TooltipTestBed::SetUp() {
  WidgetsTestBed::SetUp();
  ForgetRows();
  items.hasItemQueryManager = true;
}

void TooltipTestBed::TearDown() {
  ForgetRows();
  WidgetsTestBed::TearDown();
}

void TooltipTestBed::OpenTables() {
  ForgetRows();
  tables.Open({}, true);
}

void TooltipTestBed::SpawnPlayer(int klassType) {
  actors.controlActorId = 77;
  // Indexing is the whole step: it creates the actor's entry.
  actors.spawned[77];
  actors.klassTypes[77] = klassType;
}

KVNF::InvenItem TooltipTestBed::Record(std::int64_t id, std::int32_t key) {
  KVNF::InvenItem r;
  r.mutable_item()->set_id(id);
  r.mutable_item()->set_key(key);
  r.mutable_item()->set_count(1);
  return r;
}

// The reference points into the record, so changes through it show there, and it must not outlive
// the record.
KVNF::TextItem& TooltipTestBed::Property(KVNF::InvenItem& record, int type, int statKey, double fvalue,
                                         double maxValue, double diffValue) {
  KVNF::TextItem* p = record.add_property();
  p->set_id(type);
  p->set_string_id(statKey);
  p->set_fvalue(fvalue);
  p->set_max_fvalue(maxValue);
  p->set_diffvalue(diffValue);
  return *p;
}

std::shared_ptr<KVNFCopyClass::InvenItem> TooltipTestBed::Copy(const KVNF::InvenItem& record) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(record);
  return copy;
}

// Takes the record by value, so the caller's own stays unworn.
void TooltipTestBed::Wear(KVNF::InvenItem record, int invenType, int equippedType, int ownerActor) {
  record.set_equipped(true);
  record.set_equipped_type(equippedType);
  record.set_owner_actorkey(ownerActor);
  items.invenLists[invenType].push_back(std::make_shared<KVNF::InvenItem>(std::move(record)));
}
