#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_args.h"

namespace kivo {

class Ui;

struct ScrollListArgs {
  /// The part of the father in which the rows show and take touches, in the father's coordinates.
  Box window;
  /// From one line of rows to the next.
  double rowHeight = 0;
  /// Where the first row's root goes, from the window's top-left corner.
  Vec2 firstRow{};
  /// Rows fill a line from the left before the next one begins.
  int columns = 1;
  double columnWidth = 0;
  ScrollFeel feel = kListFeel;
  /// A drag that begins outside the window scrolls too.
  bool dragAnywhere = false;
};

/// A clipped window onto rows of layouts, which a drag scrolls up and down. Its range follows its rows.
///
///     auto& list = agent.make<ScrollList>(ui, agent, page.node("layer_list"),
///                                         ScrollListArgs{.window = {0, 0, 800, 400}, .rowHeight = 96});
///     for (const Mail& mail : mails) list.addRow("class_mailboxlevel").write("txt_title", mail.title, "left22white");
///
/// It lies on its father's stage and obeys that stage's lock. Its nodes go when it is destroyed or `agent` ends.
class ScrollList {
 public:
  ScrollList(Ui& ui, const base::Agent& agent, const Node& father, const ScrollListArgs& args);
  ScrollList(const ScrollList&) = delete;
  ScrollList& operator=(const ScrollList&) = delete;

  /// Builds a layout as the last row.
  Layout addRow(std::string_view layout);
  /// The later rows close up. A row's own handler may call these.
  void removeRow(const Layout& row);
  void clear();
  [[nodiscard]] const std::vector<Layout>& rows() const { return rows_; }

  /// More room below the last row: for one that has unfolded, or for a margin.
  void setExtraHeight(double height);

  /// How far the rows have moved up, from 0 to `maxOffset`, and beyond while the list is stretched.
  [[nodiscard]] double offset() const { return -content_.y(); }
  [[nodiscard]] double maxOffset() const { return scroll_->maxValue(); }
  /// Goes there at once, or as near as the range allows.
  void scrollTo(double offset);
  /// Moves `thumb` between those two heights as the list scrolls, and hides it while there is nothing to scroll.
  void setThumb(const Node& thumb, double top, double bottom);
  /// The offset, at every change.
  base::Signal<double> evScroll;

  /// The node that moves, for what else should scroll with the rows.
  [[nodiscard]] const Node& content() const { return content_; }
  [[nodiscard]] Scroll& scroll() const { return *scroll_; }

 private:
  [[nodiscard]] Vec2 placeOf(std::size_t index) const;
  void fitRange();
  void setOffset(double offset);
  void placeThumb() const;

  Ui& ui_;
  base::ScopedAgent agent_;
  ScrollListArgs args_;
  Node window_;
  Node content_;
  /// Shares the life of its touch node.
  std::shared_ptr<Scroll> scroll_;
  std::vector<Layout> rows_;
  double extraHeight_ = 0;
  Node thumb_;
  double thumbTop_ = 0;
  double thumbBottom_ = 0;
};

}  // namespace kivo
