#pragma once

#include <string>

namespace base {
class Random;
}

namespace kivo {
class Files;
}

namespace rozu {

/// Stands in for a phone's id: a number of up to 1000000000 that is drawn once and kept in storage.
[[nodiscard]] std::string getDeviceID(kivo::Files& files, base::Random& random);

}  // namespace rozu
