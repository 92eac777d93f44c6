#pragma once

namespace rozu {

struct Client;

/// Logs every file read, every texture made and let go and every sound loaded, with the memory that it takes, and the
/// first visit of every screen, for a developer who looks for what a screen loads. The switch `SILENCE_MEMORY` keeps it
/// quiet.
void startMemoryLog(Client& client);

}  // namespace rozu
