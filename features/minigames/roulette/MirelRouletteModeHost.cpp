#include "features/minigames/roulette/MirelRouletteModeHost.h"

#include "features/minigames/roulette/MirelRoulette.h"

bool MirelRouletteModeHost::IsRoulettePlay(const std::string& tagID) {
  return current_ && current_->IsRouletteMode() && MirelRoulette::CurSelectedTagID() == tagID;
}
