/*
 * Reads the head of an action file field by field from a byte cursor.
 */
#include "features/minigames/arcade/FCA1_HEAD080.h"

#include "features/minigames/arcade/ArcadeByteCursor.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

std::string FCA1_HEAD080::HeadString() const { return std::string(headChar.begin(), headChar.end()); }

bool FCA1_HEAD080::Read(ArcadeByteCursor& cursor) {
  // The whole length is checked first, so a short input leaves the fields untouched and the reads
  // below cannot run out of bytes.
  if (!cursor.Has(QvGlobalDefine::FCA1_HEAD080_LENGTH)) return false;
  for (std::uint8_t& c : headChar) cursor.U8(c);
  cursor.I16(wVersion);
  cursor.I16(wActionCnt);
  return true;
}
