/*
 * Declares a modal dialog: it takes keys, text and wheel even when it has no use for them, so
 * nothing beneath reacts.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/host/native/native_view.h"
#include "engine/host/native/native_views.h"

namespace kivo {

/// What `NativeViews::confirm` opens. It hides itself before it answers, and answers once.
class ConfirmDialog final : public NativeView {
 public:
  ConfirmDialog(NativeViews& views, Question question, std::function<void(bool accepted)> answer);

 private:
  struct Button {
    Node node;
    bool accepts = false;
  };

  void touch(const TouchReport& report) override;
  bool pressKey(std::string_view name, bool repeated) override;
  bool typeText(std::string_view /*text*/) override { return true; }
  bool scroll(double /*notches*/) override { return true; }

  [[nodiscard]] const Button* buttonAt(Vec2 position) const;
  void close(bool accepted);

  std::function<void(bool)> answer_;
  std::array<Button, 2> buttons_;
  // Points into `buttons_`, which is therefore not to be refilled during a press. It is null when
  // the last press missed both.
  const Button* pressed_ = nullptr;
};

}  // namespace kivo
