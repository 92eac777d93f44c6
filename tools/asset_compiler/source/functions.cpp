/*
 * Holds the functions that expressions can call, in a table from name to arity and code.
 * callFunction() finds the entry, checks the number of arguments and runs it. Arguments and
 * results are texts, so the entries convert what they need, and a text that does not convert ends
 * in std::invalid_argument.
 */
#include "source/functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "source/values.h"

namespace assets {
namespace {

using Values = std::vector<std::string>;

struct Function {
  size_t arity;
  std::string (*call)(const Values&);
};

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Colour colourArgument(const std::string& text) {
  if (const auto colour = toColour(text)) return *colour;
  throw std::invalid_argument(fmt::format("'{}' is not a colour", text));
}

std::string mix(const std::string& from, const std::string& to, const std::string& amount) {
  const Colour a = colourArgument(from);
  const Colour b = colourArgument(to);
  // Amounts outside 0 to 1 count as the nearer end. Channels of 0 and 255 mixed at 0.5 give 127.5,
  // which is rounded to 128 and written as 80.
  const double t = std::clamp(numberArgument(amount), 0.0, 1.0);
  const auto channel = [&](size_t i) { return std::lround(a[i] + (b[i] - a[i]) * t); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(0), channel(1), channel(2));
}

std::string item(const Values& v) {
  const Values items = listItems(v[0]);
  const double index = numberArgument(v[1]);
  // Tested before the cast, since converting a negative or too large double to size_t is
  // undefined. Items count from 0, and a fraction is cut off: 1.9 picks item 1.
  if (index < 0 || index >= static_cast<double>(items.size())) {
    throw std::invalid_argument(fmt::format("the list '{}' has no item {}", v[0], v[1]));
  }
  return items[static_cast<size_t>(index)];
}

// Integer mixing, so that a scattered picture is the same on every machine.
double scatter(double seed) {
  // Seeds are told apart to a thousandth: 1 and 1.0001 both become 1000. The added constant keeps
  // seed 0 from staying 0 through the steps below.
  auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The remainder gives steps of 0.0001, from 0 up to 0.9999.
  return static_cast<double>((bits ^ (bits >> 31)) % 10000) / 10000;
}

double n(const Values& v, size_t index = 0) { return numberArgument(v[index]); }

// The entries index their arguments unchecked and rely on the arity test in callFunction(). Angles
// are in degrees, and sqrt treats a negative number as 0. pad fills with zeros on the left, so
// pad('7', 3) gives 007, and longer text is kept whole.
const std::map<std::string, Function> kFunctions = {
    {"sin", {1, [](const Values& v) { return numberText(std::sin(n(v) * kRadiansPerDegree)); }}},
    {"cos", {1, [](const Values& v) { return numberText(std::cos(n(v) * kRadiansPerDegree)); }}},
    {"abs", {1, [](const Values& v) { return numberText(std::abs(n(v))); }}},
    {"sqrt", {1, [](const Values& v) { return numberText(std::sqrt(std::max(0.0, n(v)))); }}},
    {"floor", {1, [](const Values& v) { return numberText(std::floor(n(v))); }}},
    {"round", {1, [](const Values& v) { return numberText(std::round(n(v))); }}},
    {"min", {2, [](const Values& v) { return numberText(std::min(n(v), n(v, 1))); }}},
    {"max", {2, [](const Values& v) { return numberText(std::max(n(v), n(v, 1))); }}},
    {"rand", {1, [](const Values& v) { return numberText(scatter(n(v))); }}},
    {"pad", {2, [](const Values& v) { return fmt::format("{:0>{}}", v[0], std::lround(std::abs(n(v, 1)))); }}},
    {"has", {2, [](const Values& v) { return std::string(v[0].find(v[1]) != std::string::npos ? "1" : "0"); }}},
    {"item", {2, item}},
    {"mix", {3, [](const Values& v) { return mix(v[0], v[1], v[2]); }}},
    {"lighten", {2, [](const Values& v) { return mix(v[0], "#fff", v[1]); }}},
    {"darken", {2, [](const Values& v) { return mix(v[0], "#000", v[1]); }}},
};

}  // namespace

double numberArgument(const std::string& text) {
  if (const auto number = toNumber(text)) return *number;
  throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

std::string callFunction(const std::string& name, const Values& arguments) {
  const auto found = kFunctions.find(name);
  if (found == kFunctions.end()) throw std::invalid_argument(fmt::format("unknown function '{}'", name));
  if (arguments.size() != found->second.arity) {
    throw std::invalid_argument(fmt::format("{} takes {} argument(s)", name, found->second.arity));
  }
  return found->second.call(arguments);
}

}  // namespace assets
