// The window test bed the book's window tests share.
#include "features/collections/book/PictorialBookWindowTestBed.h"

#include "data/rows/GamePictorialFilterData.h"
#include "data/rows/GamePictorialMonsterMaxFloorData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/collection_book.pb.h"
#include "net/session/MirelNetwork.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {
// Rows and tabs live in static storage and outlast a test. Leftover tabs would even block a new
// read, since ClassifyPictorialData returns early when its map is filled.
void ClearRows() {
  GamePictorialFilterData::Clear();
  GameWorldmapInfoData::Clear();
  GamePictorialMonsterMaxFloorData::Clear();
  PictorialGroupTabs::Clear();
}
}  // namespace

void PictorialBookWindowTestBed::SetUp() { WidgetsTestBed::SetUp(); }

// The order matters: the tables are open before ReadAll, and rows, observer classes and notice
// manager are all in place before the template is built and shown.
void PictorialBookWindowTestBed::OpenWindow() {
  Pack();
  tables.Open();
  ClearRows();
  GamePictorialFilterData::ReadAll();
  GameWorldmapInfoData::ReadAll();
  GamePictorialMonsterMaxFloorData::ReadAll();
  observer_ = std::make_unique<PictorialBookObserverScope>();
  MirelNoticeManager::getDefault();
  root = engine::SceneObject::Create("UIPictorialBookPanel", canvas->transform());
  root->ReplaceTransform<engine::RectTransform>();
  UIPictorialBookPanel::BuildTemplate(*root);
  book = root->GetComponent<UIPictorialBookPanel>();
  book->OnShow(nullptr, {});
  frames.Step(2);
}

// The window goes first, at once, while the notice manager, observer classes and rows it was shown
// with still exist. root is null in a test that did not call OpenWindow.
void PictorialBookWindowTestBed::TearDown() {
  if (root) engine::Object::DestroyImmediate(root);
  MirelNoticeManager::ReleaseDefault();
  observer_.reset();
  ClearRows();
  WidgetsTestBed::TearDown();
}

// Only the result and group are set, so there is no change list and the manager leaves its model
// alone, just raising the action event. The message id is looked up from the record's type.
void PictorialBookWindowTestBed::ReceiveRegistered(int group) {
  KVNF::sc_collection_book_action_res res;
  res.set_result(0);
  res.set_group_key(group);
  ResultData reply;
  reply.agentEvent = AGENTEVENT::RECVPACKET;
  reply.msg = std::make_shared<KVNF::sc_collection_book_action_res>(res);
  reply.msgid = RecordRegistry::MessageIdOf(res).value();
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, reply);
}
