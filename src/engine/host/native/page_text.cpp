#include "engine/host/native/page_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/text.h"
#include "base/utf8.h"

namespace kivo {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kWhiteSpace = " \t\r\n\f";
constexpr std::size_t kLongestReference = 10;
constexpr std::uint32_t kLastCodePoint = 0x10ffff;

constexpr std::array kUnseenTags = {"script"sv, "style"sv, "title"sv};
constexpr std::array kHeadingTags = {"h1"sv, "h2"sv, "h3"sv, "h4"sv, "h5"sv, "h6"sv};
constexpr std::array kBlockTags = {"p"sv,  "div"sv,     "li"sv,      "ul"sv,     "ol"sv,     "tr"sv,
                                   "hr"sv, "section"sv, "article"sv, "header"sv, "footer"sv, "blockquote"sv};

// clang-format off
constexpr std::array<std::pair<std::string_view, char32_t>, 16> kNamedReferences{{
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xa0}, {"copy", 0xa9},
    {"middot", 0xb7}, {"times", 0xd7}, {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
    {"ldquo", 0x201c}, {"rdquo", 0x201d}, {"hellip", 0x2026},
}};
// clang-format on

std::optional<char32_t> characterOf(std::string_view reference) {
  for (const auto& [name, character] : kNamedReferences) {
    if (reference == name) return character;
  }
  if (!reference.starts_with('#')) return std::nullopt;
  const bool hex = reference.starts_with("#x") || reference.starts_with("#X");
  reference.remove_prefix(hex ? 2 : 1);
  std::uint32_t number = 0;
  const char* end = reference.data() + reference.size();
  const bool whole = std::from_chars(reference.data(), end, number, hex ? 16 : 10).ptr == end;
  return whole && number > 0 && number <= kLastCodePoint ? std::optional<char32_t>(number) : std::nullopt;
}

class PageReader {
 public:
  explicit PageReader(std::string_view html) : html_(html), lowerCase_(base::toLower(html)) {}

  std::vector<PageBlock> read() && {
    while (at_ < html_.size()) {
      if (!readMarkup() && !readReference()) readCharacter();
    }
    beginBlock(PageBlock::Kind::Paragraph);
    return std::move(blocks_);
  }

 private:
  bool readMarkup() {
    const std::string_view rest = std::string_view(lowerCase_).substr(at_);
    if (rest.size() < 2 || rest[0] != '<' || kWhiteSpace.find(rest[1]) != std::string_view::npos) return false;
    const bool closing = rest[1] == '/';
    std::string_view tag = rest.substr(closing ? 2 : 1);
    tag = tag.substr(0, tag.find_first_of("/> \t\r\n"));
    skipPast(rest.starts_with("<!--") ? "-->" : ">");

    if (tag == "br") {
      block_.text += '\n';
    } else if (!closing && std::ranges::count(kUnseenTags, tag) > 0) {
      skipPast("</" + std::string(tag));
      skipPast(">");
    } else if (std::ranges::count(kHeadingTags, tag) > 0) {
      beginBlock(closing ? PageBlock::Kind::Paragraph : PageBlock::Kind::Heading);
    } else if (std::ranges::count(kBlockTags, tag) > 0) {
      beginBlock(!closing && tag == "li" ? PageBlock::Kind::ListItem : PageBlock::Kind::Paragraph);
    }
    return true;
  }

  bool readReference() {
    if (html_[at_] != '&') return false;
    const std::size_t length = html_.substr(at_ + 1, kLongestReference).find(';');
    const auto character = length == std::string_view::npos ? std::nullopt : characterOf(html_.substr(at_ + 1, length));
    if (!character) return false;
    block_.text += base::utf8::encode(*character);
    skipPast(";");
    return true;
  }

  void readCharacter() {
    const char byte = html_[at_++];
    if (kWhiteSpace.find(byte) == std::string_view::npos) {
      block_.text += byte;
    } else if (!block_.text.ends_with(' ') && !block_.text.ends_with('\n')) {
      block_.text += ' ';
    }
  }

  void skipPast(std::string_view mark) {
    const std::size_t found = lowerCase_.find(mark, at_);
    at_ = found == std::string::npos ? html_.size() : found + mark.size();
  }

  void beginBlock(PageBlock::Kind kind) {
    if (const std::string_view text = base::trim(block_.text); !text.empty())
      blocks_.push_back({block_.kind, std::string(text)});
    block_ = {kind, ""};
  }

  std::string_view html_;
  std::string lowerCase_;
  std::size_t at_ = 0;
  PageBlock block_;
  std::vector<PageBlock> blocks_;
};

}  // namespace

std::vector<PageBlock> pageText(std::string_view html) { return PageReader(html).read(); }

}  // namespace kivo
