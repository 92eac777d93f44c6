/*
 * Returns the first line of the stored file, trimmed, or draws a new number when that is empty or
 * the file cannot be read.
 */
#include "game/screens/dev/boots/device_id.h"

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/host/files.h"

namespace rozu {

std::string getDeviceID(kivo::Files& files, base::Random& random) {
  constexpr std::string_view kFile = "@data://deviceid.dat";
  constexpr int kHighestId = 1'000'000'000;

  const std::string kept = files.read(kFile).value_or("");
  std::string id(base::trim(std::string_view(kept).substr(0, kept.find('\n'))));
  if (!id.empty()) return id;

  id = std::to_string(random.between(1, kHighestId));
  // A failed write is only logged: this id still counts, but the next call draws another.
  if (const std::error_code error = files.write(kFile, id)) base::log("the device id is not kept: {}", error.message());
  return id;
}

}  // namespace rozu
