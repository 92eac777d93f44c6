#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/framework/keyframes/action.h"
#include "engine/host/stage.h"
#include "engine/ui/widgets/widget.h"

namespace kivo {

/// A handle to a built layout: its widgets by name, and its buttons' handlers by selector.
///
///     Layout menu = ui.load("mode_select", agent);
///     menu.write("txt_name", nickname, "left22white");
///     menu.get<Button>("bt_play").setEnabled(unlocked);
///     menu.on("btt_back", [this] { leave(); });
///
/// Copy it freely. The layout stays until `remove` or the end of its agent, whether or not a handle is kept; its own
/// handlers may do either. Afterwards its names still answer, with widgets and nodes on which every call is harmless.
/// A name that it never had throws a `LayoutError`.
class Layout {
 public:
  using Handler = std::function<void()>;
  /// Which of the layout's names each symbol of a keyframe table stands for, where they differ.
  using Aliases = std::map<std::string, std::string, std::less<>>;

  /// No layout: it has no names, and is not alive.
  Layout() = default;
  explicit Layout(std::shared_ptr<LayoutState> state) : state_(std::move(state)) {}

  [[nodiscard]] bool alive() const { return root().alive(); }
  /// Takes away its nodes, and its stage if it has one of its own.
  void remove() const;

  /// The node that holds it all: its own stage, or a child of the father it was given.
  [[nodiscard]] Node root() const;
  /// The stage that it is on.
  [[nodiscard]] Stage stage() const { return root().stage(); }
  /// A child of the agent it was given, which ends when it is removed.
  [[nodiscard]] base::Agent agent() const;
  [[nodiscard]] std::string uri() const;

  // Widgets

  /// Also throws when the widget is of another kind.
  template <class T = Widget>
  [[nodiscard]] T& get(std::string_view name) const {
    if (T* widget = find<T>(name)) return *widget;
    failLookUp(name, T::kKindName);
  }
  /// Null instead of throwing.
  template <class T = Widget>
  [[nodiscard]] T* find(std::string_view name) const {
    return dynamic_cast<T*>(findWidget(name));
  }
  [[nodiscard]] bool has(std::string_view name) const { return findWidget(name) != nullptr; }
  [[nodiscard]] Widget& operator[](std::string_view name) const { return get(name); }
  /// The widget's display node. "root" is `root()`.
  [[nodiscard]] Node node(std::string_view name) const;

  void show(std::string_view name, bool shown = true) const { get(name).setVisible(shown); }
  void hide(std::string_view name) const { show(name, false); }
  /// `Widget::write`.
  FreeText write(std::string_view name, const StyledText& text, std::string_view style) const {
    return get(name).write(text, style);
  }

  // Selectors. One that the layout lacks warns "Cannot find selector ...", and nothing else happens.

  /// Adds a handler, which runs after those that are there.
  base::Connection on(std::string_view selector, Handler handler) const;
  /// `on` for each of them. Every selector left without a handler then logs its name when it fires.
  void registerSelectors(const std::map<std::string, Handler>& handlers) const;
  /// Drops all its handlers. On a member of a group that detaches the group too.
  void clear(std::string_view selector) const;
  /// Runs its handlers as a tap would, without the click.
  void fire(std::string_view selector) const;
  [[nodiscard]] bool hasSelector(std::string_view selector) const;

  // Keyframes. The players run on `agent()`, so they stop without their callbacks when the layout goes.

  /// Plays an action of a table such as "data/action/menu" on this layout's nodes, which take up their first pose at
  /// once. Keep the answer to play another action of the same table.
  Action play(std::string_view table, std::string_view action, Handler callback = {}) const {
    return play(table, action, {}, std::move(callback));
  }
  Action play(std::string_view table, std::string_view action, Aliases aliases, Handler callback = {}) const;
  /// A player that plays nothing yet.
  [[nodiscard]] Action player(std::string_view table, Aliases aliases = {}) const;
  /// For making an `Action` of a patched table by hand.
  [[nodiscard]] SymbolLookup symbols(Aliases aliases = {}) const;

  friend bool operator==(const Layout&, const Layout&) = default;

 private:
  [[nodiscard]] Widget* findWidget(std::string_view name) const;
  [[nodiscard]] Node findNode(std::string_view name) const;
  [[nodiscard]] base::Signal<>* selectorOrWarn(std::string_view name) const;
  [[noreturn]] void failLookUp(std::string_view name, std::string_view kind) const;

  std::shared_ptr<LayoutState> state_;
};

/// The player of a keyframe table that brings its own layout. Removing the player removes the layout.
class Effect : public Action {
 public:
  Effect() = default;
  Effect(Action player, Layout layout) : Action(std::move(player)), layout_(std::move(layout)) {}

  [[nodiscard]] const Layout& layout() const { return layout_; }

  /// Plays an action, then removes the effect and calls back.
  void playOnce(std::string_view action = "actions", Layout::Handler callback = {}) const;

 private:
  Layout layout_;
};

}  // namespace kivo
