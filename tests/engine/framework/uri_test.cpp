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

/// The chain that the game builds, with the locale "fr".
void buildGameChain(ResourceFilter& chain) {
  chain.setContentScaleSuffixFilter({});
  chain.addFilter(overrideFilter({"data://cache2"}));
  chain.addFilter(overrideFilter({"data://cache2", "data://cache2/extraRes", "res://extraRes"}));
  chain.setLocaleSubdirFilter("de");
  chain.setLocaleSubdirFilter("fr");
}

class ResourceFilterTest : public testing::Test {
 protected:
  support::DeviceStorage device_;
  Files files_{device_.package(), device_.storage()};
  ResourceFilter chain_{files_};
};

TEST_F(ResourceFilterTest, PrefersDownloadedThenExtraCopiesAndTheLocaleInEachPlace) {
  buildGameChain(chain_);
  device_.ship("ui/de/btn.png", "the wrong language");
  EXPECT_EQ(files_.read("res://ui/btn.png"), std::nullopt);

  // From the last choice to the first, each new copy must win over all before it. The package never changes under a
  // running game, so each of its copies is looked for by a game started afresh.
  for (const char* name : {"ui/btn.png", "ui/fr/btn.png", "extraRes/ui/btn.png", "extraRes/ui/fr/btn.png"}) {
    device_.ship(name, name);
    Files restarted(device_.package(), device_.storage());
    ResourceFilter chain(restarted);
    buildGameChain(chain);
    EXPECT_EQ(restarted.read("res://ui/btn.png"), name);
  }
  // Downloads arrive while it runs, and are found at once.
  for (const char* name :
       {"cache2/extraRes/ui/btn.png", "cache2/extraRes/ui/fr/btn.png", "cache2/ui/btn.png", "cache2/ui/fr/btn.png"}) {
    ASSERT_FALSE(files_.write(std::string("data://") + name, name));
    EXPECT_EQ(files_.read("res://ui/btn.png"), name);
  }
  EXPECT_EQ(files_.read("@res://ui/btn.png"), "ui/btn.png");

  device_.ship("fr/top.png", "localised");
  EXPECT_EQ(files_.read("res://top.png"), "localised");
  chain_.removeLocaleFilter();
  EXPECT_EQ(files_.read("res://ui/btn.png"), "cache2/ui/btn.png");
}

TEST_F(ResourceFilterTest, RemembersWhatItFoundUntilTheLocaleOrAFileChanges) {
  buildGameChain(chain_);
  device_.ship("ui/btn.png", "common");
  device_.ship("ui/de/btn.png", "de");
  EXPECT_EQ(files_.read("res://ui/btn.png"), "common");
  EXPECT_EQ(files_.read("res://ui/gone.png"), std::nullopt);
  // Behind the back of the file layer, as nothing in the game writes.
  device_.ship("ui/fr/btn.png", "fr");
  EXPECT_EQ(files_.read("res://ui/btn.png"), "common");

  chain_.setLocaleSubdirFilter("de");
  EXPECT_EQ(files_.read("res://ui/btn.png"), "de");
  chain_.setLocaleSubdirFilter("fr");
  EXPECT_EQ(files_.read("res://ui/btn.png"), "fr");

  // A change through the file layer to a place looked at, however it is spelt, or to a folder above one.
  ASSERT_FALSE(files_.write("data://cache2/other.png", ""));
  EXPECT_EQ(files_.read("res://ui/btn.png"), "fr");
  ASSERT_FALSE(files_.write("@data://cache2/./ui//btn.png", "downloaded"));
  EXPECT_EQ(files_.read("res://ui/btn.png"), "downloaded");
  ASSERT_FALSE(files_.rename("data://cache2/ui", "data://cache2/old"));
  EXPECT_EQ(files_.read("res://ui/btn.png"), "fr");
  ASSERT_FALSE(files_.rename("data://cache2/old", "data://cache2/ui"));
  EXPECT_EQ(files_.read("res://ui/btn.png"), "downloaded");
  ASSERT_FALSE(files_.remove("data://cache2/ui/btn.png"));
  EXPECT_EQ(files_.read("res://ui/btn.png"), "fr");
  ASSERT_FALSE(files_.append("data://cache2/extraRes/ui/gone.png", "appended"));
  EXPECT_EQ(files_.read("res://ui/gone.png"), "appended");
  ASSERT_FALSE(files_.makeFolders("data://cache2/ui/fr/btn.png/"));
  EXPECT_EQ(files_.resolve("res://ui/btn.png")->uri, "data://cache2/ui/fr/btn.png") << "a folder counts as found";
}

// A reader that finds a copy damaged falls back along the chain, through the copies that the decider sets aside. One
// with nothing behind it is set aside too, and its name then stands for nothing; a raw name's file is never offered.
TEST_F(ResourceFilterTest, ADamagedCopyGivesWayToTheOneBehindItOnceSetAside) {
  buildGameChain(chain_);
  std::vector<std::string> offered;
  chain_.setSetAside([&](const Resolved& file) {
    offered.push_back(file.uri);
    return file.uri.starts_with("data://cache2/");
  });
  const auto parse = [](std::string bytes) {
    if (bytes.starts_with("damaged")) throw std::runtime_error(bytes);
    return bytes;
  };
  const auto errorOf = [&](std::string_view uri) {
    try {
      static_cast<void>(files_.parseFile(uri, parse));
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  device_.ship("ui/a.plist", "shipped a");
  device_.ship("extraRes/ui/a.plist", "damaged in the package");
  device_.ship("ui/b.plist", "shipped b");
  for (const char* name : {"a", "b", "c", "d"}) {
    ASSERT_FALSE(files_.write(fmt::format("data://cache2/ui/{}.plist", name), "damaged download"));
  }

  EXPECT_EQ(errorOf("res://ui/a.plist"), "damaged in the package");
  EXPECT_EQ(files_.parseFile("res://ui/b.plist", parse), "shipped b");
  EXPECT_EQ(files_.parseFile("res://ui/b.plist", parse), "shipped b");
  EXPECT_EQ(errorOf("res://ui/c.plist"), "damaged download");
  EXPECT_FALSE(files_.resolve("res://ui/c.plist").has_value());
  EXPECT_EQ(errorOf("@data://cache2/ui/d.plist"), "damaged download");
  EXPECT_EQ(errorOf("res://ui/none.plist"), "Cannot open uri res://ui/none.plist");
  EXPECT_EQ(offered, (std::vector<std::string>{"data://cache2/ui/a.plist", "res://extraRes/ui/a.plist",
                                               "data://cache2/ui/b.plist", "data://cache2/ui/c.plist"}));

  // A copy set aside serves again once something has written it anew.
  ASSERT_FALSE(files_.write("data://cache2/ui/b.plist", "downloaded b"));
  EXPECT_EQ(files_.parseFile("res://ui/b.plist", parse), "downloaded b");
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
