/*
 * Fills a buff's display data from its act row and stamps its time left.
 */
#include "ui/hud/target/BuffIconAttribute.h"

#include "core/MirelClock.h"
#include "data/rows/GamebuffActData.h"
#include "services/StringsFace.h"

void BuffIconAttribute::SetAct(const GamebuffActData& act) {
  // An icon of "null" or "0" names no icon.
  std::string path;
  iconName = act.GetIconPath(path) ? act.abnormalIcon.str() : std::string();
  abnormalName = StringsFace::Text(act.abnormalName.str());
  abnormalSubName = StringsFace::Text(act.abnormalSubName.str());
  abnormalInfo = StringsFace::Text(act.abnormalInfo.str());
}

// The value is not counted down here: 10 seconds stamped at 100 means 7 are left when the clock
// reads 103.
void BuffIconAttribute::SetTimeOut(float timeOut) {
  time_out = timeOut;
  time_out_stamp = MirelClock::RealtimeSinceStartup();
}
