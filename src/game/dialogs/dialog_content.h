#pragma once

namespace rozu {

class Dialog;
class Tips;
struct DialogEnvironment;

/// Fills in a new dialog: the buttons, text and title of its row, and what its id adds to them.
void fillDialog(Dialog& dialog, const DialogEnvironment& environment, Tips& tips);

}  // namespace rozu
