/*
 * Answers whether a live mode plays roulette at the given tag's table; false without one.
 */
#include "features/minigames/roulette/MirelRouletteModeHost.h"

#include "features/minigames/roulette/MirelRoulette.h"

bool MirelRouletteModeHost::IsRoulettePlay(const std::string& tagID) {
  MirelRouletteModeHost* host = Get();
  return host && host->IsRouletteMode() && MirelRoulette::CurSelectedTagID() == tagID;
}
