#pragma once

#include <string>

class LocalFieldServers;

// The main road's scenario with short roulette rounds whose ball always
// stops on 17, a betting time of `bettingMs`, for the roulette's road
// tests; the loading error, empty when it loaded.
std::string UseRouletteRoadScenario(LocalFieldServers& servers, int bettingMs);
