#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace kivo {
class Ui;
}

namespace rozu {

/// The tutor beside her speech, on a stage of its own: what her dialogs and the modes' explainers share. The owner
/// shows its page's layer of "dlg_newbie", then calls `enter`.
class TutorPanel {
 public:
  using Callback = std::function<void()>;

  /// What lies under the speech.
  enum class Backing {
    None,
    Gift,
    /// A tall panel for pictures, under a speech of one line.
    Explainer,
  };

  TutorPanel(kivo::Ui& ui, base::Agent agent, Backing backing);

  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }

  /// Plays the entrance from the next frame. Bind the buttons in `onOpen`.
  void enter(Callback onOpen) const;
  /// Makes a node transparent, and after `delay` brings it in from the right.
  void slideIn(std::string_view name, base::Seconds delay) const;
  /// Stops taking touches, plays the exit and removes the agent. `then` follows on the same frame.
  void close(Callback then) const;

 private:
  base::Agent agent_;
  kivo::Layout layout_;
  kivo::Action motion_;
};

/// Turns an explainer's pages with NEXT and LAST. The nodes are named after the topic: for "school" they are
/// "layer_school_dialog1" and so on, "btf_midbt28green_school__NEXT" and "btf_midbt28blue_school__LAST".
class TutorPages {
 public:
  /// Shows page 1. A later page slides in `turnDelay` after NEXT.
  TutorPages(const TutorPanel& panel, std::string topic, int count, base::Seconds turnDelay);
  TutorPages(const TutorPages&) = delete;
  TutorPages& operator=(const TutorPages&) = delete;

  /// Makes the buttons answer. `onEnd` is for NEXT on the last page.
  void bind(std::function<void()> onEnd);

 private:
  void turnTo(int page);
  [[nodiscard]] std::string pageName(int page) const;

  const TutorPanel& panel_;
  std::string topic_;
  std::string next_;
  std::string last_;
  int count_;
  base::Seconds turnDelay_;
  int page_ = 1;
};

}  // namespace rozu
