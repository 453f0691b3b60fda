/*
 * Reads a pack's action file into a table of actions, which hold frames, which hold layer items.
 * Read checks the head and then walks the tagged records in file order, while ReadState carries
 * the open action and frame along, so a frame joins the latest action and an item the latest
 * frame. A record with a bad index is consumed and dropped, but one that is cut short empties the
 * table and fails the load. Frame slots still unfilled at the end get blank frames.
 */
#include "features/minigames/arcade/CACTIONMGR.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/minigames/arcade/ArcadeByteCursor.h"
#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/arcade/FCA1_HEAD080.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

namespace {
constexpr const char* kTag = "arcade";
// The byte in front of each record. ReadRecord has no case for STRUCT_LAYER, so it is logged as
// invalid like an unknown tag.
enum ACTIONDATA_TYPE : std::uint8_t {
  STRUCT_ACTION = 1,
  STRUCT_FRAME = 2,
  STRUCT_LAYER = 3,
  STRUCT_LAYER_IMAGE = 4,
  STRUCT_LAYER_SHAPE = 5,
  STRUCT_LAYER_TEXT = 6,
};

// Reads the eight bytes that image, shape and text records share; callers check the length of the
// record's fixed part beforehand.
bool ReadItemHead(ArcadeByteCursor& c, DAT_LAYER_BASE& item) {
  return c.I16(item.iLayerIndex) && c.I16(item.iReserved) && c.I16(item.iX) && c.I16(item.iY);
}
}  // namespace

// The pointers borrow from mActionList and serve one Read call. While one is null, the records
// that depend on it are consumed and dropped.
struct CACTIONMGR::ReadState {
  DAT_ACTION* action = nullptr;
  DAT_FRAME* frame = nullptr;
  int actionsRead = 0;
  int announced = 0;
};

CACTIONMGR::CACTIONMGR() = default;
CACTIONMGR::~CACTIONMGR() { Reset(); }

bool CACTIONMGR::Init(ArcadeResources& resources, const std::string& packId) {
  const std::string path = packId + QvGlobalDefine::RESOURCEPATH_GAMEDATA + "action_bin";
  auto bytes = resources.LoadBytes(path);
  if (!bytes) {
    engine::Log::Error(kTag, "action_bin not found : {0}", path);
    Reset();
    return false;
  }
  return Read(*bytes);
}

bool CACTIONMGR::Read(const std::vector<std::uint8_t>& bytes) {
  // Emptied first, so the early returns for a bad head leave no actions of an earlier file behind.
  Reset();
  mActionBinary = bytes;
  ArcadeByteCursor cursor(mActionBinary);
  FCA1_HEAD080 head;
  if (!head.Read(cursor) || head.HeadString() != "FC1D") return false;
  if (head.wVersion < 3) {
    engine::Log::Error(kTag, "action_bin version error. file : {0} / current : 2", head.wVersion);
    return false;
  }
  ReadState state;
  // The announced count goes only into the progress log; the records decide how many actions are
  // read.
  state.announced = head.wActionCnt;
  const std::size_t length = mActionBinary.size();
  // The last four bytes never start a record: in a 39-byte file, 34 is the last position where a
  // tag is read. The first test keeps the unsigned length - 4 from wrapping in a very short file.
  while (length >= 4 && cursor.pos() < length - 4) {
    std::uint8_t tag = 0;
    cursor.U8(tag);
    if (!ReadRecord(cursor, tag, state)) {
      engine::Log::Error(kTag, "action_bin record {0} at {1} runs past the end of the file", tag, cursor.pos() - 1);
      Reset();
      return false;
    }
  }
  FillEmptyFrames();
  return true;
}

bool CACTIONMGR::ReadRecord(ArcadeByteCursor& cursor, std::uint8_t tag, ReadState& state) {
  switch (tag) {
    case STRUCT_ACTION: return ReadAction(cursor, state);
    case STRUCT_FRAME: return ReadFrame(cursor, state);
    case STRUCT_LAYER_IMAGE: return ReadImage(cursor, state);
    case STRUCT_LAYER_SHAPE: return ReadShape(cursor, state);
    case STRUCT_LAYER_TEXT: return ReadText(cursor, state);
    default:
      // An unknown tag has no known length, so only the tag byte is consumed and Read tries the
      // next byte as a tag.
      engine::Log::Error(kTag, "   ......Invalid");
      return true;
  }
}

bool CACTIONMGR::ReadAction(ArcadeByteCursor& cursor, ReadState& state) {
  if (!cursor.Has(4)) return false;
  std::int16_t id = 0, frames = 0;
  cursor.I16(id);
  cursor.I16(frames);
  // Cleared before the id check, so that frames and items after a skipped action do not join the
  // previous one, and before a repeated id frees the action that these may point to.
  state.frame = nullptr;
  state.action = nullptr;
  if (id < 0 || id >= QvGlobalDefine::MAX_ACTION) {
    engine::Log::Warning(kTag, "action_bin action id {0} out of range, skipped", id);
    return true;
  }
  int frameCount = std::max<int>(frames, 0);
  if (frameCount > kMaxFramesRead) {
    engine::Log::Warning(kTag, "action_bin action {0} announces {1} frames, cut to {2}", id, frameCount, kMaxFramesRead);
    frameCount = kMaxFramesRead;
  }
  mActionList[id] = std::make_unique<DAT_ACTION>(id, frameCount);
  state.action = mActionList[id].get();
  ++state.actionsRead;
  engine::Log::Info(kTag, "   ......LoadAction({0}/{1}/{2})", id, state.actionsRead, state.announced);
  return true;
}

bool CACTIONMGR::ReadFrame(ArcadeByteCursor& cursor, ReadState& state) {
  if (!cursor.Has(12)) return false;
  DAT_FRAME_HEAD head;
  cursor.I16(head.mFrameIndex);
  cursor.I16(head.mDelay);
  cursor.I16(head.mLayerCnt);
  cursor.I16(head.miReserved1);
  cursor.U8(head.mIsEmpty);
  cursor.U8(head.mbReserved1);
  cursor.U8(head.mbReserved2);
  cursor.U8(head.mbReserved3);
  // Cleared first, so items that follow a skipped frame are dropped instead of landing in the
  // frame before it.
  state.frame = nullptr;
  if (!state.action || head.mFrameIndex < 0 || head.mFrameIndex >= state.action->mFrameCount) {
    engine::Log::Warning(kTag, "action_bin frame {0} has no action slot, skipped", head.mFrameIndex);
    return true;
  }
  // Bounded before the frame is built from the head: -4 becomes 0, and 500 becomes
  // MAX_LAYER_IN_FRAME.
  head.mLayerCnt = static_cast<std::int16_t>(
      std::clamp<int>(head.mLayerCnt, 0, QvGlobalDefine::MAX_LAYER_IN_FRAME));
  auto frame = std::make_unique<DAT_FRAME>(head);
  frame->Init();
  // Taken before the move empties the local pointer; the frame itself stays at the same address
  // once the action owns it.
  state.frame = frame.get();
  state.action->mDatFrame[head.mFrameIndex] = std::move(frame);
  engine::Log::Info(kTag, "   ......LoadFrame({0}/{1})", state.action->mActID, head.mFrameIndex);
  return true;
}

bool CACTIONMGR::ReadImage(ArcadeByteCursor& cursor, ReadState& state) {
  if (!cursor.Has(12)) return false;
  auto item = std::make_unique<DAT_IMAGE>();
  ReadItemHead(cursor, *item);
  cursor.I16(item->iImageIndex);
  cursor.I16(item->iReserved1);
  // Checked only after the fields are read, so that the cursor stands on the next tag even when
  // the item is dropped.
  if (!state.frame) return true;
  engine::Log::Info(kTag, "   ......LoadLayer-Image({0}/{1}/{2})", state.action->mActID, item->iLayerIndex,
                    item->iImageIndex);
  // Copied out first, because argument order is not fixed and the move could empty item before its
  // index is read.
  const int layer = item->iLayerIndex;
  state.frame->SetItem(layer, std::move(item));
  return true;
}

bool CACTIONMGR::ReadShape(ArcadeByteCursor& cursor, ReadState& state) {
  if (!cursor.Has(16)) return false;
  auto item = std::make_unique<DAT_SHAPE>();
  ReadItemHead(cursor, *item);
  std::int16_t sx = 0, sy = 0;
  cursor.U8(item->bType);
  cursor.U8(item->bNoFill);
  cursor.U8(item->bFillColor);
  cursor.U8(item->bLineColor);
  cursor.I16(sx);
  cursor.I16(sy);
  item->iSizeX = sx;
  item->iSizeY = sy;
  if (!state.frame) return true;
  engine::Log::Info(kTag, "   ......LoadLayer-Shape({0}/{1})", state.action->mActID, item->iLayerIndex);
  const int layer = item->iLayerIndex;
  state.frame->SetItem(layer, std::move(item));
  return true;
}

bool CACTIONMGR::ReadText(ArcadeByteCursor& cursor, ReadState& state) {
  if (!cursor.Has(12)) return false;
  const std::size_t start = cursor.pos();
  auto item = std::make_unique<DAT_TEXT>();
  ReadItemHead(cursor, *item);
  std::uint8_t n = 0;
  cursor.U8(item->bType);
  cursor.U8(item->bFontColor);
  cursor.Skip(1);
  cursor.U8(n);
  std::string text;
  // Has(12) covered only the fixed part; the string adds up to 255 bytes and needs a check of its
  // own.
  if (!cursor.Bytes(n, text)) {
    // Back to just after the tag, since Read reports the record's place as pos() - 1. The other
    // readers fail before they move the cursor.
    cursor.Seek(start);
    return false;
  }
  item->SetszString(text);
  if (!state.frame) return true;
  engine::Log::Info(kTag, "   ......LoadLayer-Text({0}/{1}/{2})", state.action->mActID, item->iLayerIndex, text);
  const int layer = item->iLayerIndex;
  state.frame->SetItem(layer, std::move(item));
  return true;
}

// Runs after the last record, so that no slot of a loaded action stays null when its frames were
// missing or skipped.
void CACTIONMGR::FillEmptyFrames() {
  for (auto& action : mActionList) {
    if (!action) continue;
    for (auto& frame : action->mDatFrame) {
      if (!frame) frame = std::make_unique<DAT_FRAME>();
    }
  }
}

// Null for an index out of range and for a slot no record filled. The manager keeps ownership, so
// the pointer is invalid after the next Init, Read or Reset.
DAT_ACTION* CACTIONMGR::GetAction(int index) const {
  if (index < 0 || index >= QvGlobalDefine::MAX_ACTION) return nullptr;
  return mActionList[index].get();
}

std::unique_ptr<DAT_ACTION> CACTIONMGR::GetActionClone(int index) const {
  DAT_ACTION* a = GetAction(index);
  return a ? a->Clone() : nullptr;
}

void CACTIONMGR::Reset() {
  for (auto& a : mActionList) a.reset();
}
