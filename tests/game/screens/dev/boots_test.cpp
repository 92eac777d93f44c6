#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/random.h"
#include "engine/host/files.h"
#include "game/screens/dev/boots/device_id.h"

namespace rozu {
namespace {

TEST(DeviceId, IsDrawnOnceEvenOverAnEmptyFile) {
  const base::TempDir storage;
  kivo::Files files(storage.path(), storage.path());
  base::Random random(1);
  ASSERT_FALSE(files.write("data://deviceid.dat", ""));

  const std::string id = getDeviceID(files, random);
  EXPECT_GT(std::stoi(id), 0);
  EXPECT_EQ(getDeviceID(files, random), id);
}

}  // namespace
}  // namespace rozu
