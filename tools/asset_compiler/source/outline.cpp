/*
 * Turns layout text into a tree of elements. tokensOf() cuts a line into tokens, and elementOf()
 * makes the first the tag and the others attributes. parseOutline() hangs the elements in the tree
 * by their indentation, with a stack of open levels, while parseCall() reads a single one.
 * Expressions in braces are kept as written.
 */
#include "source/outline.h"

#include <set>
#include <sstream>

#include <fmt/format.h>

#include "base/text.h"

namespace assets {
namespace {

const std::set<std::string> kFlags = {"hidden", "disabled", "flipx", "flipy", "additive"};

/// Splits at blanks outside quotes and brackets, and stops at a comment.
std::vector<std::string> tokensOf(std::string_view line, const Place& place) {
  // The last token is the one being built, so there must be one from the start.
  std::vector<std::string> tokens(1);
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A "#" opens a comment only at the start of a token, so the colour in fill=#fff survives.
    if (!quoted && depth == 0 && c == '#' && tokens.back().empty()) break;
    if (!quoted && depth == 0 && c == ' ') {
      if (!tokens.back().empty()) tokens.emplace_back();
      continue;
    }
    tokens.back() += c;
    // The escaped character is copied along with its backslash, so an escaped quote does not end
    // the text; unquoted() resolves it later.
    if (quoted && c == '\\' && i + 1 < line.size()) tokens.back() += line[++i];
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '{' || c == '(')) ++depth;
    if (!quoted && (c == '}' || c == ')')) --depth;
  }
  if (quoted || depth != 0) throw SourceError(place, "a quote or bracket is not closed");
  if (tokens.back().empty()) tokens.pop_back();
  return tokens;
}

std::string unquoted(std::string_view token) {
  if (!token.starts_with('"')) return std::string(token);
  std::string text;
  for (size_t i = 1; i + 1 < token.size(); ++i) {
    const bool escaped = token[i] == '\\';
    if (escaped) ++i;
    text += escaped && token[i] == 'n' ? '\n' : token[i];
  }
  return text;
}

Attribute attributeOf(const std::string& token) {
  if (token.starts_with('"')) return {"text", unquoted(token)};
  if (kFlags.contains(token)) return {token, "1"};
  const size_t equals = token.find('=');
  // A brace before the first "=" makes the token an expression, not a pair: {a == b} becomes a
  // name, x={a} a pair.
  if (equals == std::string::npos || token.find('{') < equals) return {"name", token};
  return {token.substr(0, equals), unquoted(token.substr(equals + 1))};
}

Element elementOf(const std::vector<std::string>& tokens, const Place& place) {
  Element element;
  element.tag = tokens.front();
  element.place = place;
  for (size_t i = 1; i < tokens.size(); ++i) {
    // A piece's own name is kept apart, so that it may also have a parameter called "name".
    Attribute attribute = element.tag == "piece" && i == 1 ? Attribute{"id", tokens[i]} : attributeOf(tokens[i]);
    if (element.find(attribute.key) != nullptr) {
      throw SourceError(place, fmt::format("'{}' gives a second {}", tokens[i], attribute.key));
    }
    element.attributes.push_back(std::move(attribute));
  }
  return element;
}

}  // namespace

Element parseOutline(std::string_view document, const std::string& file) {
  struct Level {
    size_t indent;
    Element* parent;
  };
  Element root;
  root.place = {file, 0};
  std::vector<Level> levels{{0, &root}};
  std::istringstream lines{std::string(document)};
  Place place = root.place;
  for (std::string line; std::getline(lines, line);) {
    ++place.line;
    if (line.find('\t') != std::string::npos) throw SourceError(place, "use blanks, not tabs");
    const auto tokens = tokensOf(base::trim(line), place);
    if (tokens.empty()) continue;
    const size_t indent = line.find_first_not_of(' ');
    // A deeper line opens a level under the latest sibling. Indents of 0, 4 and 2 fail: the 2
    // closes level 4 and then does not match 0.
    if (auto& siblings = levels.back().parent->children; indent > levels.back().indent && !siblings.empty()) {
      levels.push_back({indent, &siblings.back()});
    }
    while (indent < levels.back().indent) levels.pop_back();
    if (indent != levels.back().indent) throw SourceError(place, "the indentation matches no line above");
    // Growing this list can move its elements, but no pointer in levels refers to them, as the
    // deeper levels are popped by now.
    levels.back().parent->children.push_back(elementOf(tokens, place));
  }
  return root;
}

Element parseCall(std::string_view call, const Place& place) {
  std::string line(call);
  if (const size_t open = line.find('('); open != std::string::npos && line.ends_with(')')) {
    // Turns star(size=3) into star size=3. The first "(" and the last ")" go, so brackets inside
    // the values stay paired.
    line[open] = ' ';
    line.pop_back();
  }
  const auto tokens = tokensOf(line, place);
  if (tokens.empty()) throw SourceError(place, "a picture's name is missing");
  return elementOf(tokens, place);
}

}  // namespace assets
