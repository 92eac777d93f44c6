#include "engine/framework/uri.h"

#include <gmock/gmock.h>

#include "engine/framework/resource_filter.h"
#include "support/device_storage.h"

namespace kivo {
namespace {

using uri::Halves;

TEST(Uri, Normalizes) {
  const std::vector<Halves> cases{
      {"", "."},
      {"./", "."},
      {"a/./b//c/", "a/b/c"},
      {"a/../..", ".."},
      {"../../a", "../../a"},
      {"/../a", "/a"},
      {"res://../a", "res://a"},
      {"res://a/b/../c", "res://a/c"},
      {"res://", "res://"},
      {"data://cache2/", "data://cache2"},
      {"res://x/../a.zip##/../b", "res://a.zip##/b"},
  };
  for (const Halves& example : cases) EXPECT_EQ(uri::normalize(example.head), example.tail) << example.head;
}

TEST(Uri, JoinsAndRelates) {
  EXPECT_EQ(uri::join({"a", "b"}), "./a/b");
  EXPECT_EQ(uri::join({"res://a/b", "/c"}), "res://c");
  EXPECT_EQ(uri::join({"res://a", "data://b"}), "data://b");
  EXPECT_EQ(uri::normjoin({"@data://cache2", "a"}), "@data://cache2/a");
  EXPECT_EQ(uri::absolute("../x"), "res://x");
  EXPECT_EQ(uri::absolute("data://a/../b"), "data://b");
  EXPECT_EQ(uri::absolute("@data://a"), "@data://a");
  EXPECT_EQ(uri::reluri("res://a/b"), "a/b");
  EXPECT_EQ(uri::reluri("res://a", "a"), ".");
  EXPECT_EQ(uri::reluri("res://x/y", "res://a/b"), "../../x/y");
  EXPECT_EQ(uri::reluri("data://a"), "data://a");
}

TEST(Uri, Splits) {
  EXPECT_EQ(uri::split("res://a"), (Halves{"res://", "a"}));
  EXPECT_EQ(uri::split("res://a//b"), (Halves{"res://a", "b"}));
  EXPECT_EQ(uri::split("a/b/"), (Halves{"a/b", ""}));
  EXPECT_EQ(uri::split("/a"), (Halves{"/", "a"}));
  EXPECT_EQ(uri::split("a"), (Halves{"", "a"}));
  EXPECT_EQ(uri::splitext("res://a/b.x.png"), (Halves{"res://a/b.x", ".png"}));
  EXPECT_EQ(uri::splitext(".png"), (Halves{"", ".png"}));
  for (const char* name : {"", "a.", "dir.x/file", "a.zip##b"}) EXPECT_EQ(uri::splitext(name), (Halves{name, ""}));
}

class ResourceFilterTest : public testing::Test {
 protected:
  support::DeviceStorage device_;
  Files files_{device_.package(), device_.storage()};
  ResourceFilter chain_{files_};
};

TEST_F(ResourceFilterTest, PrefersDownloadedThenExtraCopiesAndTheLocaleInEachPlace) {
  chain_.setContentScaleSuffixFilter({});
  chain_.addFilter(overrideFilter({"data://cache2"}));
  chain_.addFilter(overrideFilter({"data://cache2", "data://cache2/extraRes", "res://extraRes"}));
  chain_.setLocaleSubdirFilter("de");
  chain_.setLocaleSubdirFilter("fr");
  device_.ship("ui/de/btn.png", "the wrong language");
  EXPECT_EQ(files_.read("res://ui/btn.png"), std::nullopt);

  // From the last choice to the first, each new copy must win over all before it.
  for (const char* name : {"ui/btn.png", "ui/fr/btn.png", "extraRes/ui/btn.png", "extraRes/ui/fr/btn.png"}) {
    device_.ship(name, name);
    EXPECT_EQ(files_.read("res://ui/btn.png"), name);
  }
  for (const char* name :
       {"cache2/extraRes/ui/btn.png", "cache2/extraRes/ui/fr/btn.png", "cache2/ui/btn.png", "cache2/ui/fr/btn.png"}) {
    device_.store(name, name);
    EXPECT_EQ(files_.read("res://ui/btn.png"), name);
  }
  EXPECT_EQ(files_.read("@res://ui/btn.png"), "ui/btn.png");

  device_.ship("fr/top.png", "localised");
  EXPECT_EQ(files_.read("res://top.png"), "localised");
  chain_.removeLocaleFilter();
  EXPECT_EQ(files_.read("res://ui/btn.png"), "cache2/ui/btn.png");
}

TEST_F(ResourceFilterTest, TheNearestDensityWinsAndReportsItsScale) {
  device_.ship("a.png", "");
  device_.ship("a-hd.png", "");
  chain_.setContentScaleSuffixFilter({{"-hd", 2}}, 2);
  EXPECT_EQ(files_.resolve("res://a.png")->uri, "res://a-hd.png");
  EXPECT_EQ(files_.resolve("res://a.png")->scale, 2);
  chain_.setContentScaleSuffixFilter({{"-hd", 2}}, 1);
  EXPECT_EQ(files_.resolve("res://a.png")->uri, "res://a.png");
}

}  // namespace
}  // namespace kivo
