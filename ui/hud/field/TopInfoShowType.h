#pragma once

// What a character top info plate shows, as bits.
struct TopInfoShowType {
  static constexpr int None = 0, NickName = 1, InfoText = 2, EnergySlider = 4, Hide = 8, All = 2147483647;
};
