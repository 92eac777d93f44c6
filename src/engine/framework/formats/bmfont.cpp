#include "engine/framework/formats/bmfont.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/framework/formats/number_text.h"
#include "engine/framework/formats/xml.h"

namespace kivo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr double kLargestNumber = 1 << 24;

// Both forms are the same records of named fields, so a line of the text form is read as an element too.
using Record = XmlElement;

/// Takes off the start of `text` up to one of `ends`, and that one too.
std::string_view takeUntil(std::string_view& text, std::string_view ends) {
  const std::string_view taken = text.substr(0, text.find_first_of(ends));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// `page id=0 file="a.png"`. The record's name is the first word that a blank follows, whatever stands before it, so
/// that a line such as `<common lineHeight="20"/>` reads too.
Record recordOfLine(std::string_view line) {
  line = base::trim(line);
  Record record;
  for (std::size_t start = 0; start < line.size();) {
    std::size_t end = start;
    while (end < line.size() && isWordCharacter(line[end])) ++end;
    if (end > start && end < line.size() && isBlank(line[end])) {
      record.name = line.substr(start, end - start);
      line.remove_prefix(end + 1);
      break;
    }
    start = end + 1;
  }
  if (record.name.empty()) {
    record.name = line;
    return record;
  }
  while (!line.empty()) {
    const std::string_view key = base::trim(takeUntil(line, "="));
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    record.attributes.emplace_back(key, takeUntil(line, quoted ? "\"" : kBlanks));
  }
  return record;
}

/// The text form hands over to the XML form at a line that holds "<font>" and nothing else.
bool isXml(std::string_view descriptor) {
  return std::ranges::any_of(base::split(descriptor, '\n'), [](std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line == "<font>";
  });
}

[[noreturn]] void failField(const Record& record, std::string_view field) {
  throw std::runtime_error(fmt::format("Font: a {} record has no usable {}", record.name, field));
}

double number(const Record& record, std::string_view field) {
  const std::optional<double> value = parseFiniteNumber(record.attribute(field).value_or(""));
  if (!value || std::abs(*value) > kLargestNumber) failField(record, field);
  return *value;
}

int whole(const Record& record, std::string_view field) { return static_cast<int>(number(record, field)); }

class Reader {
 public:
  void read(const Record& record) {
    if (record.name == "common") {
      font_.lineHeight = number(record, "lineHeight");
      if (record.attribute("pages")) font_.pageCount = whole(record, "pages");
      hasCommon_ = true;
    } else if (record.name == "page") {
      const std::optional<std::string_view> file = record.attribute("file");
      if (!file) failField(record, "file");
      font_.pages[whole(record, "id")] = *file;
    } else if (record.name == "char") {
      font_.chars[static_cast<char32_t>(whole(record, "id"))] = {
          .texels = {number(record, "x"), number(record, "y"), number(record, "width"), number(record, "height")},
          .offset = {number(record, "xoffset"), number(record, "yoffset")},
          .advance = number(record, "xadvance"),
          .page = record.attribute("page") ? whole(record, "page") : 0,
      };
    }
    for (const Record& child : record.children) read(child);
  }

  BmFont finish() {
    if (!hasCommon_) throw std::runtime_error("Font: the common record is missing");
    return std::move(font_);
  }

 private:
  BmFont font_;
  bool hasCommon_ = false;
};

}  // namespace

BmFont parseBmFont(std::string_view descriptor) {
  if (descriptor.starts_with(kByteOrderMark)) descriptor.remove_prefix(kByteOrderMark.size());
  Reader reader;
  if (isXml(descriptor)) {
    reader.read(parseXml(descriptor).root);
  } else {
    for (const std::string_view line : base::split(descriptor, '\n')) reader.read(recordOfLine(line));
  }
  return reader.finish();
}

}  // namespace kivo
