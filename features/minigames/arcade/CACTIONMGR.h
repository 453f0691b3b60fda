#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/arcade/DAT_ACTION.h"

class ArcadeResources;
class ArcadeByteCursor;

// The action table of a game pack: up to 256 actions read from the pack's
// action file. The file is outside input: every count, index and length in
// it is checked before use.
class CACTIONMGR {
 public:
  // Most frames an action may announce; more are cut with a warning, so a
  // small file cannot ask for millions of frames.
  static constexpr int kMaxFramesRead = 1024;

  CACTIONMGR();
  ~CACTIONMGR();

  // Reads "{packId}/game/action_bin"; true when the head and version were
  // accepted and every record was whole.
  bool Init(ArcadeResources& resources, const std::string& packId);
  // Reads an action file's bytes.
  bool Read(const std::vector<std::uint8_t>& bytes);

  DAT_ACTION* GetAction(int index) const;
  std::unique_ptr<DAT_ACTION> GetActionClone(int index) const;
  void Reset();

 private:
  struct ReadState;
  bool ReadRecord(ArcadeByteCursor& cursor, std::uint8_t tag, ReadState& state);
  bool ReadAction(ArcadeByteCursor& cursor, ReadState& state);
  bool ReadFrame(ArcadeByteCursor& cursor, ReadState& state);
  bool ReadImage(ArcadeByteCursor& cursor, ReadState& state);
  bool ReadShape(ArcadeByteCursor& cursor, ReadState& state);
  bool ReadText(ArcadeByteCursor& cursor, ReadState& state);
  void FillEmptyFrames();

  std::vector<std::uint8_t> mActionBinary;
  std::array<std::unique_ptr<DAT_ACTION>, 256> mActionList;
};
