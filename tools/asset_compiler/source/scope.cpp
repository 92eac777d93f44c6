/*
 * Sorts the declarations out of a source and plays the remaining elements to a visitor. declare()
 * moves templates, tables and constants into the scope; walk() runs let, if, else and for itself
 * and passes other elements on with the variables in force. Template::bind() makes the variables
 * for a template from its caller's arguments. Nested Variables point to their parents, so inner
 * names vanish with the block that set them.
 */
#include "source/scope.h"

#include <fmt/format.h>

#include "source/values.h"

namespace assets {
namespace {

const std::string& idOf(const Element& element) {
  if (const std::string* id = element.find("id")) return *id;
  throw SourceError(element.place, fmt::format("{} needs 'id'", element.tag.empty() ? "text" : element.tag));
}

void assign(const Element& let, Variables& variables) {
  for (const Attribute& attribute : let.attributes) {
    // Set one by one, so that a later attribute can use an earlier one, as in let a=2 b={a * 3}.
    variables.set(attribute.key, interpolate(attribute.value, variables, let.place));
  }
}

Table parseTable(const Element& element) {
  Table table;
  for (const Element& run : element.children) {
    for (const std::string& line : fields(run.text, '\n')) {
      if (line.empty()) continue;
      table.push_back(listItems(line));
      // The first line that is not empty is the heading and sets the width for the others.
      if (table.back().size() != table.front().size()) {
        throw SourceError(element.place, fmt::format("the row '{}' does not match the heading", line));
      }
    }
  }
  if (table.empty()) throw SourceError(element.place, "a table needs a heading");
  return table;
}

bool holds(const Element& condition, const Variables& variables) {
  if (condition.attributes.size() != 1) throw SourceError(condition.place, "if needs one condition");
  const std::string& test = condition.attributes.front().value;
  // A bare word would be tested as its own text rather than as a variable's value.
  if (!test.starts_with('{')) throw SourceError(condition.place, "a condition is written in braces");
  return isTrue(interpolate(test, variables, condition.place));
}

}  // namespace

Variables Template::bind(Arguments& arguments) const {
  // The parent is the scope's constants, not the caller's variables, which a template therefore
  // cannot see.
  Variables variables(&scope->constants());
  for (const Attribute& parameter : element.attributes) {
    if (parameter.key == "id") continue;
    // With w=? and h={w}, a call with w=4 also gets 4 for h, since defaults see earlier
    // parameters; a call without w fails in require().
    const bool given = arguments.has(parameter.key) || parameter.value == "?";
    variables.set(parameter.key,
                  given ? arguments.require(parameter.key) : interpolate(parameter.value, variables, element.place));
  }
  return variables;
}

void Scope::declare(Element& root) {
  std::vector<Element> rest;
  for (Element& element : root.children) {
    if (!declareOne(element)) rest.push_back(std::move(element));
  }
  root.children = std::move(rest);
}

bool Scope::declareOne(Element& element) {
  if (element.tag == "define") {
    addTemplate(drawings_, std::move(element));
  } else if (element.tag == "piece") {
    addTemplate(pieces_, std::move(element));
  } else if (element.tag == "defs") {
    for (Element& def : element.children) addTemplate(defs_, std::move(def));
  } else if (element.tag == "let") {
    // A repeated name replaces the constant, whereas a repeated id among templates of one kind or
    // tables is a fault.
    assign(element, constants_);
  } else if (element.tag == "table") {
    if (!tables_.emplace(idOf(element), parseTable(element)).second) {
      throw SourceError(element.place, fmt::format("the table '{}' already exists", idOf(element)));
    }
  } else {
    return false;
  }
  return true;
}

void Scope::addTemplate(Names<Template>& names, Element element) {
  // A copy, because the element that holds the id is moved below.
  const std::string id = idOf(element);
  if (const auto earlier = names.find(id); earlier != names.end()) {
    throw SourceError(element.place,
                      fmt::format("'{}' is already declared at {}", id, earlier->second.element.place.text()));
  }
  // The template points back here, so the scope must stay in place while it is used.
  names.emplace(id, Template{std::move(element), this});
}

Table Scope::rowsOf(const Element& loop, const Variables& variables) const {
  Arguments arguments(loop, variables);
  if (const auto name = arguments.take("rows")) {
    arguments.finish();
    if (const Table* table = find(&Scope::tables_, *name)) return *table;
    arguments.fail(fmt::format("unknown table '{}'", *name));
  }
  Table table;
  for (const Attribute& list : arguments.takeRest()) {
    const auto items = listItems(list.value);
    // Row 0 holds the keys, so two lists of 3 items make 4 rows. An empty list leaves the heading
    // alone, and the loop makes no turn.
    if (table.empty()) table.resize(items.size() + 1);
    if (table.size() != items.size() + 1) arguments.fail("the lists of one loop must be equally long");
    table.front().push_back(list.key);
    for (size_t i = 0; i < items.size(); ++i) table[i + 1].push_back(items[i]);
  }
  if (table.empty()) arguments.fail("for needs a list, such as i=1..5");
  return table;
}

void Scope::walk(const std::vector<Element>& elements, const Variables& variables, const Visitor& visit) const {
  Variables local(&variables);
  // An else with no if before it is skipped. Other elements between the two do not reset the flag.
  bool lastConditionHeld = true;
  for (const Element& element : elements) {
    if (element.tag == "let") {
      assign(element, local);
    } else if (element.tag == "if") {
      lastConditionHeld = holds(element, local);
      if (lastConditionHeld) walk(element.children, local, visit);
    } else if (element.tag == "else") {
      if (!lastConditionHeld) walk(element.children, local, visit);
    } else if (element.tag == "for") {
      const Table table = rowsOf(element, local);
      for (size_t row = 1; row < table.size(); ++row) {
        Variables turn(&local);
        // Counts from 0, leaving out the heading. The columns are set afterwards, so one called
        // index replaces it.
        turn.set("index", std::to_string(row - 1));
        for (size_t column = 0; column < table[row].size(); ++column) turn.set(table[0][column], table[row][column]);
        walk(element.children, turn, visit);
      }
    } else {
      visit(element, local);
    }
  }
}

}  // namespace assets
