#pragma once

#include <functional>

namespace kivo {
class Files;
}

namespace rozu {

class Fetcher;
struct Settings;

/// Tells, once for each notice, that the board holds a newer one than this device has seen. The first check on a device
/// and a failed one report nothing.
void checkNoticeBoard(Fetcher& fetcher, kivo::Files& files, const Settings& settings,
                      std::function<void(bool isNew)> callback);

}  // namespace rozu
