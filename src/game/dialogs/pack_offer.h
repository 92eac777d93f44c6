#pragma once

#include <functional>
#include <string>

#include "base/agent.h"

namespace rozu {

class Dialogs;

/// Makes sure of the packs that the modes need. When all are owned, `onConfirm` runs at once. Otherwise they are
/// offered and, after DOWNLOAD, fetched behind a progress bar; LATER or a failure leads to `onCancel`.
/// Neither runs once `agent` has ended. `from` labels the analytics events; without it none are sent.
void callDlc(Dialogs& dialogs, const base::Agent& agent, std::function<void()> onConfirm,
             std::function<void()> onCancel, std::string from = {});

}  // namespace rozu
