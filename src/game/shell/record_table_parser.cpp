/*
 * Reads record text into a RecordTable by moving one cursor, `rest_`, forward through it. Plain
 * text is a `return` and a value. Text framed by `do` and `end` first lists shared tables, which
 * are read twice: a scan notes where each begins, then the root is read and every `_[n]` in it
 * jumps to the noted text and back. A parser serves one text, which must outlive it because the
 * cursor and the notes are views into it.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "game/shell/record_table.h"

namespace rozu {

/// Recursive descent over the serialised-table text. Any mistake throws `Damaged`, which `parse` catches.
class RecordTableParser {
 public:
  struct Damaged {};
  using Value = RecordTable::Entry::Value;

  explicit RecordTableParser(std::string_view text) : rest_(text) {}

  Value document() {
    // The framed form looks like `do local _={[1]={5}} return {a=_[1]} end`. Whatever follows the
    // value or the `end`, blanks aside, makes the text damaged.
    const bool framed = acceptWord("do");
    if (framed) sharedTables();
    require(acceptWord("return"));
    Value root = value(0);
    require(!framed || acceptWord("end"));
    skipBlanks();
    require(rest_.empty());
    return root;
  }

 private:
  // Shared tables are copied where they are named, so both nesting and sheer size need a bound.
  static constexpr int kMaxDepth = 32;
  static constexpr int kMaxValues = 100'000;

  static void require(bool holds) {
    if (!holds) throw Damaged{};
  }

  void skipBlanks() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front())) != 0) rest_.remove_prefix(1);
  }

  char take() {
    require(!rest_.empty());
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }

  bool nextIs(char sign) {
    skipBlanks();
    return rest_.starts_with(sign);
  }

  // Consumes the sign only when it is next; otherwise just blanks are skipped, so alternatives can
  // be tried in turn.
  bool accept(char sign) { return nextIs(sign) && take() == sign; }

  std::string_view nextWord() {
    skipBlanks();
    std::size_t length = 0;
    for (; length < rest_.size(); ++length) {
      const auto c = static_cast<unsigned char>(rest_[length]);
      if (c != '_' && (length == 0 ? std::isalpha(c) : std::isalnum(c)) == 0) break;
    }
    return rest_.substr(0, length);
  }

  bool acceptWord(std::string_view word) {
    // Compares the whole word, so `returned` is not taken for `return`.
    if (nextWord() != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  double number() {
    skipBlanks();
    double result = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), result);
    // from_chars also understands `inf` and `nan`, which no record may hold.
    require(error == std::errc{} && std::isfinite(result));
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return result;
  }

  char escape() {
    // The two strings pair up by position and must stay equally long. The last pair is a backslash
    // before a real line break, which is how Writer stores one.
    constexpr std::string_view kLetters = "abfnrtv\\\"'\n";
    constexpr std::string_view kMeanings = "\a\b\f\n\r\t\v\\\"'\n";
    const std::string_view digits = rest_.substr(0, 3);
    unsigned char code = 0;
    // A code above 255 does not fit and falls through to the letters, where its digit is not
    // found, so `\300` is damaged.
    if (const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        error == std::errc{}) {
      rest_.remove_prefix(static_cast<std::size_t>(end - digits.data()));
      return static_cast<char>(code);
    }
    const std::size_t letter = kLetters.find(take());
    require(letter != std::string_view::npos);
    return kMeanings[letter];
  }

  std::string quoted() {
    const char quote = take();
    std::string text;
    // An escaped quote is consumed by `escape` and does not end the text. A missing closing quote
    // fails in `take` at the end of the input.
    for (char c = take(); c != quote; c = take()) text += c == '\\' ? escape() : c;
    return text;
  }

  Value value(int depth) {
    // The root has depth 0, so 32 levels fit. The count runs on through the scan and every copy,
    // which stops small texts whose shared tables name each other repeatedly from growing without
    // end.
    require(depth < kMaxDepth && ++values_ < kMaxValues);
    if (accept('{')) return constructor(depth);
    if (nextIs('"') || nextIs('\'')) return quoted();
    if (acceptWord("true")) return true;
    if (acceptWord("false")) return false;
    if (acceptWord("_")) return sharedTable(depth);
    // Comes last, so anything unrecognised, `nil` included, fails here.
    return number();
  }

  /// The `[key]=` or `name=` that begins an entry. A list element has none and gets the next index.
  Value key(int depth, double& lastIndex) {
    if (accept('[')) {
      Value given = value(depth + 1);
      require(accept(']') && accept('='));
      return given;
    }
    // A word without `=` is a value, not a name, so the cursor goes back to before it. In
    // `{true,x=2,5}` the keys are 1, x and 2.
    const std::string_view start = rest_;
    if (const std::string_view word = nextWord(); !word.empty() && acceptWord(word) && accept('=')) {
      return std::string(word);
    }
    rest_ = start;
    return ++lastIndex;
  }

  RecordTable constructor(int depth) {
    RecordTable table;
    double lastIndex = 0;
    while (!accept('}')) {
      Value name = key(depth, lastIndex);
      // Read before the key's kind is looked at, so that the cursor passes the value even when the
      // entry is dropped.
      Value content = value(depth + 1);
      // Flags and tables are valid keys too, but no record uses them.
      if (const auto* index = std::get_if<double>(&name)) {
        table.set({*index, std::move(content)});
      } else if (auto* word = std::get_if<std::string>(&name)) {
        table.set({std::move(*word), std::move(content)});
      }
      // The closing brace is left for the loop's condition, which also allows a separator before
      // it.
      require(accept(',') || accept(';') || nextIs('}'));
    }
    return table;
  }

  double bracketedNumber() {
    require(accept('['));
    const double index = number();
    require(accept(']'));
    return index;
  }

  /// `local _={[n]=table; ...}` and the assignments that close cycles. Notes where each table's text starts.
  void sharedTables() {
    require(acceptWord("local") && acceptWord("_") && accept('=') && accept('{'));
    scanning_ = true;
    while (!accept('}')) {
      const double index = bracketedNumber();
      require(accept('='));
      // The view runs to the end of the text; reading a value from it stops by itself where the
      // table closes.
      shared_[index] = rest_;
      value(0);
      accept(';');
    }
    // A record is a tree, so the back references are read and left out.
    while (acceptWord("_")) {
      bracketedNumber();
      double noIndex = 0;
      key(0, noIndex);
      value(0);
    }
    scanning_ = false;
  }

  Value sharedTable(int depth) {
    const auto start = shared_.find(bracketedNumber());
    // During the scan a table may name one that is not noted yet, and the result is discarded
    // anyway, so an empty table will do.
    if (scanning_) return RecordTable{};
    require(start != shared_.end());
    // Each mention reads the text again and yields its own copy. A table that names itself runs
    // into the depth limit and is damaged.
    const std::string_view resume = std::exchange(rest_, start->second);
    Value table = value(depth + 1);
    rest_ = resume;
    return table;
  }

  std::string_view rest_;
  std::map<double, std::string_view> shared_;
  bool scanning_ = false;
  int values_ = 0;
};

std::optional<RecordTable> RecordTable::parse(std::string_view text) {
  try {
    Entry::Value root = RecordTableParser(text).document();
    // A root that is well formed but no table, such as `return 5`, gives nothing.
    if (auto* table = std::get_if<RecordTable>(&root)) return std::move(*table);
    return std::nullopt;
  } catch (const RecordTableParser::Damaged&) {
    return std::nullopt;
  }
}

}  // namespace rozu
