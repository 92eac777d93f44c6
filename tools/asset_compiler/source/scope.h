#pragma once

#include <functional>
#include <map>

#include "source/arguments.h"

namespace assets {

class Scope;

/// A reusable drawing (`<define>`) or run of layout lines (`piece`). Its attributes are its parameters with their
/// defaults; the default "?" marks one that must be given.
struct Template {
  Element element;
  const Scope* scope = nullptr;  ///< Where the names in its body are looked up.

  [[nodiscard]] bool takes(std::string_view parameter) const { return element.find(parameter) != nullptr; }

  /// Takes the parameters out of `arguments`, leaving the rest.
  [[nodiscard]] Variables bind(Arguments& arguments) const;
};

using Table = std::vector<std::vector<std::string>>;  ///< The first row names the columns.

/// What one source declares for its own use, over what the library declares for all.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr)
      : outer_(outer), constants_(outer != nullptr ? &outer->constants_ : nullptr) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  /// Moves the declarations (define, piece, defs, table, let) out of a file's top level into this scope.
  void declare(Element& root);

  [[nodiscard]] const Template* drawing(const std::string& name) const { return find(&Scope::drawings_, name); }
  [[nodiscard]] const Template* piece(const std::string& name) const { return find(&Scope::pieces_, name); }
  [[nodiscard]] const Template* def(const std::string& id) const { return find(&Scope::defs_, id); }
  [[nodiscard]] const Variables& constants() const { return constants_; }

  using Visitor = std::function<void(const Element&, const Variables&)>;

  /// Visits `elements` in order, carrying out the `for`, `if`, `else` and `let` among them.
  void walk(const std::vector<Element>& elements, const Variables& variables, const Visitor& visit) const;

 private:
  template <typename T>
  using Names = std::map<std::string, T>;

  template <typename T>
  const T* find(Names<T> Scope::*names, const std::string& name) const {
    if (const auto found = (this->*names).find(name); found != (this->*names).end()) return &found->second;
    return outer_ != nullptr ? outer_->find(names, name) : nullptr;
  }

  bool declareOne(Element& element);
  void addTemplate(Names<Template>& names, Element element);
  [[nodiscard]] Table rowsOf(const Element& loop, const Variables& variables) const;

  const Scope* outer_;
  Variables constants_;
  Names<Template> drawings_;
  Names<Template> pieces_;
  Names<Template> defs_;
  Names<Table> tables_;
};

}  // namespace assets
