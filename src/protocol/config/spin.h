#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The rules of the lucky spin that client and server share.
namespace protocol {

inline constexpr std::size_t kSpinCells = 20;

/// An offer multiplies the prize of the next draw, if that comes within the hour. The lower factor goes first.
inline constexpr std::array kOfferFactors = {2, 3};
inline constexpr int kOfferSeconds = 3600;

/// The factor of the offer that an award key starts; 0 for any other prize.
[[nodiscard]] constexpr int offerOf(std::string_view award) {
  return award == "ticketmulti.2" ? 2 : award == "ticketmulti.3" ? 3 : 0;
}

}  // namespace protocol
