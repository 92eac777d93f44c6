/*
 * Replaces the braced expressions in a text by their values. interpolate() cuts out each
 * expression and lets an Evaluator read it from left to right, with a method for each level of
 * precedence from choice() down to operand(). Values travel as text and become numbers where an
 * operator needs them. Parsing and evaluating share one pass, so live_ tells the methods when a
 * branch is merely being read. Faults are std::invalid_argument until interpolate() adds the
 * place.
 */
#include "source/expression.h"

#include <cctype>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "base/text.h"
#include "source/functions.h"
#include "source/values.h"

namespace assets {
namespace {

// The cast matters: isalnum() is undefined for negative values, which a plain char may hold.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isNumberChar(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.'; }
std::string truthText(bool truth) { return truth ? "1" : "0"; }

/// Evaluates while it parses, by recursive descent. Throws std::invalid_argument.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

  std::string run() {
    std::string value = choice();
    if (!base::trim(rest_).empty()) throw std::invalid_argument(fmt::format("unexpected '{}'", base::trim(rest_)));
    return value;
  }

 private:
  std::string choice() {
    std::string condition = either();
    if (!accept("?")) return condition;
    const bool truth = isTrue(condition);
    std::string yes = branch(truth);
    expect(":");
    std::string no = branch(!truth);
    return truth ? yes : no;
  }

  // The branch not taken is only parsed, so that it may hold what the condition rules out.
  std::string branch(bool taken) {
    const bool wasLive = live_;
    // A choice nested in a dead branch stays dead, whatever its own condition says. With n at 0,
    // "n > 0 ? 6 / n : 0" reads the division dead, number() yields 1 for the divisor, and no fault
    // arises.
    live_ = wasLive && taken;
    std::string value = choice();
    live_ = wasLive;
    return value;
  }

  // The right side stands first in the ||, since short-circuiting past it would leave its text
  // unread. Both sides are therefore evaluated, and a fault on the right counts even if the left
  // is true.
  std::string either() {
    std::string value = both();
    while (acceptWord("or")) value = truthText(isTrue(both()) || isTrue(value));
    return value;
  }

  std::string both() {
    std::string value = comparison();
    while (acceptWord("and")) value = truthText(isTrue(comparison()) && isTrue(value));
    return value;
  }

  std::string comparison() {
    // Covers the whole comparison: "not a == b" means not (a == b).
    if (acceptWord("not")) return truthText(!isTrue(comparison()));
    std::string left = sum();
    // Equality compares text, while the orderings below need numbers on both sides.
    if (accept("==")) return truthText(left == sum());
    if (accept("!=")) return truthText(left != sum());
    // The two-character signs come first; ">" would otherwise take half of ">=" and leave "="
    // where a value is expected.
    if (accept(">=")) return truthText(number(left) >= number(sum()));
    if (accept("<=")) return truthText(number(left) <= number(sum()));
    if (accept(">")) return truthText(number(left) > number(sum()));
    if (accept("<")) return truthText(number(left) < number(sum()));
    return left;
  }

  std::string sum() {
    std::string value = product();
    for (;;) {
      const bool adds = accept("+");
      if (!adds && !accept("-")) return value;
      const double right = number(product());
      value = numberText(number(value) + (adds ? right : -right));
    }
  }

  std::string product() {
    std::string value = operand();
    for (;;) {
      if (accept("*")) {
        value = numberText(number(value) * number(operand()));
      } else if (accept("/")) {
        value = numberText(number(value) / divisor());
      } else if (accept("%")) {
        value = numberText(std::fmod(number(value), divisor()));
      } else {
        return value;
      }
    }
  }

  double divisor() {
    const double value = number(operand());
    if (value == 0) throw std::invalid_argument("division by zero");
    return value;
  }

  std::string operand() {
    if (accept("-")) return numberText(-number(operand()));
    if (accept("#")) return "#" + takeWhile(isNameChar);
    if (accept("(")) {
      std::string value = choice();
      expect(")");
      return value;
    }
    if (accept("'")) {
      std::string value = takeWhile([](char c) { return c != '\''; });
      expect("'");
      return value;
    }
    // The failed accept() calls above have already trimmed the blanks. Digits are tried before
    // names, so a name cannot begin with one.
    if (const std::string digits = takeWhile(isNumberChar); !digits.empty()) return numberText(number(digits));
    const std::string name = takeWhile(isNameChar);
    if (name.empty()) throw std::invalid_argument("a value is missing");
    if (accept("(")) return call(name);
    if (const std::string* value = variables_.find(name)) return *value;
    // Thrown in a dead branch too: a name must exist even where its value is not used.
    throw std::invalid_argument(fmt::format("unknown variable '{}'", name));
  }

  std::string call(const std::string& name) {
    // The first argument is read unconditionally, so a call without arguments is a fault.
    std::vector<std::string> arguments{choice()};
    while (accept(",")) arguments.push_back(choice());
    expect(")");
    return live_ ? callFunction(name, arguments) : "";
  }

  // In a dead branch the answer is 1 rather than 0, so that divisor() accepts it.
  [[nodiscard]] double number(const std::string& text) const { return live_ ? numberArgument(text) : 1; }

  std::string takeWhile(bool (*wanted)(char)) {
    size_t length = 0;
    while (length < rest_.size() && wanted(rest_[length])) ++length;
    std::string taken(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return taken;
  }

  bool accept(std::string_view token) {
    rest_ = base::trim(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  bool acceptWord(std::string_view word) {
    rest_ = base::trim(rest_);
    // The next character must end the word, so "order" is not read as "or". A word at the very end
    // of the text is refused as well.
    return rest_.size() > word.size() && !isNameChar(rest_[word.size()]) && accept(word);
  }

  void expect(std::string_view token) {
    if (!accept(token)) throw std::invalid_argument(fmt::format("'{}' is missing", token));
  }

  std::string_view rest_;
  const Variables& variables_;
  bool live_ = true;
};

}  // namespace

const std::string* Variables::find(const std::string& name) const {
  if (const auto found = values_.find(name); found != values_.end()) return &found->second;
  return parent_ != nullptr ? parent_->find(name) : nullptr;
}

std::string interpolate(std::string_view text, const Variables& variables, const Place& place) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    // "{{x}" gives "{x}": the second brace is dropped and the rest is ordinary text.
    if (text.starts_with('{')) {
      result += '{';
      text.remove_prefix(1);
      continue;
    }
    // The first "}" ends the expression, even one inside quotes.
    const size_t close = text.find('}');
    if (close == std::string_view::npos) throw SourceError(place, "'{' is never closed");
    const std::string_view expression = text.substr(0, close);
    try {
      // The value goes straight to the result, so braces in it are not evaluated again.
      result += Evaluator(expression, variables).run();
    } catch (const std::invalid_argument& fault) {
      throw SourceError(place, fmt::format("{} in {{{}}}", fault.what(), expression));
    }
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace assets
