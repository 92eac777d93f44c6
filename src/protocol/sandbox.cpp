/*
 * Builds and checks the "sandbox:" strings that serve as login tokens and receipts, and looks
 * people up in a directory. Both lookups point into the directory's own lists, so a result lasts
 * only until those lists change.
 */
#include "protocol/sandbox.h"

#include <algorithm>

#include <fmt/format.h>

namespace protocol::sandbox {
namespace {

constexpr std::size_t kLongestOrder = 128;

}  // namespace

std::string receiptFor(std::string_view sku, std::string_view order) {
  return fmt::format("sandbox:{}:{}", sku, order);
}

bool isReceiptFor(std::string_view receipt, std::string_view sku) {
  const std::string prefix = receiptFor(sku, "");
  // The order may not be empty and may have at most 128 characters: for the sku "a", "sandbox:a:7"
  // passes and "sandbox:a:" does not.
  return receipt.starts_with(prefix) && receipt != prefix && receipt.size() <= prefix.size() + kLongestOrder;
}

std::string tokenFor(std::string_view profileId) { return fmt::format("sandbox:{}", profileId); }

const Person* Directory::find(std::string_view id) const {
  for (const auto* people : {&profiles, &friends}) {
    const auto found = std::ranges::find(*people, id, &Person::id);
    if (found != people->end()) return &*found;
  }
  return nullptr;
}

const Person* Directory::profileOf(std::string_view token) const {
  const auto found = std::ranges::find(profiles, token, [](const Person& profile) { return tokenFor(profile.id); });
  return found == profiles.end() ? nullptr : &*found;
}

}  // namespace protocol::sandbox
