#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/agent.h"
#include "engine/host/native/text_field.h"
#include "engine/ui/layout/layout.h"
#include "game/dialogs/dialog_catalogue.h"

namespace rozu {

struct Client;

/// Lets a registered player type a new nickname, and offers a guest the Facebook bind instead.
class ChangeNameDialog {
 public:
  /// The dialog lives on a child of `opener`. `onClose` runs once it has left.
  static void open(Client& client, const base::Agent& opener, std::function<void()> onClose);

  ChangeNameDialog(Client& client, base::Agent agent, std::function<void()> onClose);

 private:
  void comeIn(bool registered);
  void opened(bool registered);
  void makeField();

  void submit();
  void rename(const std::string& name);
  void complain(DialogId id);
  void close();

  Client& client_;
  base::Agent agent_;
  std::function<void()> onClose_;
  kivo::Layout layout_;
  kivo::Action motion_;
  /// It would show through a dialog, so it exists only while nothing covers it.
  std::unique_ptr<kivo::TextField> field_;
};

}  // namespace rozu
