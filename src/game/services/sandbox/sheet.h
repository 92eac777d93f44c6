#pragma once

#include <functional>
#include <string_view>

#include "base/agent.h"
#include "engine/host/native/native_view.h"
#include "engine/ui/layout/layout.h"

namespace kivo {
class Ui;
}

namespace rozu::sandbox {

/// One of the phone's own dialogs, from assets/sandbox/sheets.layout. It lies over the game and takes all its input.
/// Exactly one answer runs, after it has gone; the back key and a change of screen count as cancelling.
class Sheet final : private kivo::NativeView {
 public:
  using Answer = std::function<void()>;

  /// The reference holds until the sheet has answered.
  static Sheet& open(kivo::Ui& ui, const base::Agent& phone, std::string_view name, Answer onCancel);
  Sheet(kivo::Ui& ui, base::Agent phone, base::Agent owner, std::string_view name, Answer onCancel);

  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }
  /// Lets a button close the sheet with `answer`.
  void closeOn(std::string_view selector, Answer answer);

  /// Writes a line in the colour of secondary text.
  void writeQuietly(std::string_view node, std::string_view text, std::string_view style, double width) const;

 private:
  void touch(const kivo::TouchReport& /*report*/) override {}
  bool pressKey(std::string_view name, bool repeated) override;

  void pose(double openness) const;
  void close(Answer answer);
  void finish();

  base::Agent phone_;
  base::Agent owner_;
  kivo::Layout layout_;
  Answer answer_;
  bool closing_ = false;
  base::ScopedConnection fade_;
};

}  // namespace rozu::sandbox
