/*
 * Reads JSON leniently and writes it as a stream, on top of nlohmann::json. JsonDocument owns the
 * parsed tree and JsonView points into it; a missing member gives an empty view, so lookups can be
 * chained without checks. JsonWriter keeps no stack of open objects: append() judges by the last
 * character whether a comma is due, so callers must open, name and close things in the right
 * order.
 */
#include "protocol/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace protocol {
namespace {

/// Up to here a double holds every whole number.
constexpr double kLargestExact = 9007199254740992.0;

}  // namespace

bool JsonView::isAbsent() const { return value_ == nullptr || value_->is_null(); }

bool JsonView::isArray() const { return value_ != nullptr && value_->is_array(); }

bool JsonView::isObject() const { return value_ != nullptr && value_->is_object(); }

bool JsonView::isRecord() const { return isObject() || (isArray() && value_->empty()); }

std::optional<double> JsonView::number() const {
  if (isAbsent()) return std::nullopt;
  if (value_->is_number()) return value_->get<double>();
  if (!value_->is_string()) return std::nullopt;
  const auto spelled = base::parseNumber<double>(value_->get_ref<const std::string&>());
  return spelled && std::isfinite(*spelled) ? spelled : std::nullopt;
}

std::optional<std::int64_t> JsonView::integer() const {
  const auto value = number();
  // Must precede the cast, which is undefined for a double outside the integer's range. 2^53
  // itself is refused, since 2^53 + 1 rounds to it. 3.9 passes and becomes 3.
  if (!value || std::abs(*value) >= kLargestExact) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::optional<std::string> JsonView::text() const {
  if (isAbsent()) return std::nullopt;
  if (value_->is_string()) return value_->get<std::string>();
  // 42 reads as "42", but 42.0 and 1.5 give nothing.
  if (value_->is_number_integer()) return value_->dump();
  return std::nullopt;
}

// An empty optional is unequal to 0.0, so `true`, arrays, objects and texts that spell no number
// all count as true.
bool JsonView::flag() const { return !isAbsent() && !isFalse() && number() != 0.0; }

bool JsonView::isFalse() const { return value_ != nullptr && value_->is_boolean() && !value_->get<bool>(); }

JsonView JsonView::operator[](std::string_view name) const {
  if (!isObject()) return {};
  const auto found = value_->find(name);
  return found == value_->end() ? JsonView() : JsonView(&*found);
}

std::vector<JsonView> JsonView::elements() const {
  std::vector<JsonView> views;
  if (!isArray()) return views;
  views.reserve(value_->size());
  for (const auto& element : *value_) views.push_back(JsonView(&element));
  return views;
}

std::vector<std::pair<std::string, JsonView>> JsonView::entries() const {
  std::vector<std::pair<std::string, JsonView>> views;
  if (!isObject() && !isArray()) return views;
  views.reserve(value_->size());
  for (auto entry = value_->begin(); entry != value_->end(); ++entry) {
    // key() throws for an array, so elements are numbered by the views made so far, plus one.
    views.emplace_back(isObject() ? entry.key() : std::to_string(views.size() + 1), JsonView(&*entry));
  }
  return views;
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
  auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return std::nullopt;
  JsonDocument document;
  // On the heap and shared, so views stay valid when the document is moved, as long as one copy
  // lives.
  document.root_ = std::make_shared<const nlohmann::json>(std::move(root));
  return document;
}

void JsonWriter::beginObject() { append("{"); }

void JsonWriter::endObject() {
  // A closing quote ends each text, so a final brace can't come from inside one.
  if (text_.ends_with('{')) {
    text_.back() = '[';
    text_ += ']';
  } else {
    text_ += '}';
  }
}

void JsonWriter::beginArray() { append("["); }

void JsonWriter::endArray() { text_ += ']'; }

void JsonWriter::key(std::string_view name) {
  text(name);
  text_ += ':';
}

void JsonWriter::flag(bool value) { append(value ? "true" : "false"); }

void JsonWriter::integer(std::int64_t value) { append(std::to_string(value)); }

void JsonWriter::number(double value) {
  // NaN fails the first comparison and infinity is too large, so both reach dump(), which writes
  // null.
  if (std::abs(value) < kLargestExact && std::trunc(value) == value) {
    integer(static_cast<std::int64_t>(value));
  } else {
    append(nlohmann::json(value).dump());
  }
}

void JsonWriter::text(std::string_view value) {
  append(nlohmann::json(value).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::append(std::string_view token) {
  // After {"a":1 a new key gets a comma; the colon that key() adds then spares its value one.
  const bool first = text_.empty() || text_.back() == '{' || text_.back() == '[' || text_.back() == ':';
  if (!first) text_ += ',';
  text_ += token;
}

}  // namespace protocol
