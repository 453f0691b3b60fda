#pragma once

#include <cstdint>

// The context numbers of the exchange screens' item moves and actions.
namespace ExchangeManagementItemContext {
inline constexpr std::int64_t InvenItem_Req = 1;
inline constexpr std::int64_t Regist = 2;
inline constexpr std::int64_t Regist_Cancel = 3;
inline constexpr std::int64_t Retrieval = 4;
inline constexpr std::int64_t Reregist = 5;
inline constexpr std::int64_t Edit_Price = 6;
inline constexpr std::int64_t Settlement = 7;
}  // namespace ExchangeManagementItemContext
