/*
 * Checks the property list reader on files that another program wrote, on small hand-built XML and
 * binary files, and on damaged ones. binaryPlist assembles a file from raw objects, so a test can
 * place one exact byte where it wants it; xmlPlist does the same for markup. The refusal cases
 * pass through errorOf, which turns an exception into text that can be compared. The last test
 * goes through the engine instead of parsePlist, because it is about what the engine remembers
 * between calls.
 */
#include "engine/framework/plist.h"

#include <gmock/gmock.h>

#include "samples.h"
#include "support/engine_rig.h"

namespace kivo {
namespace {

using namespace std::string_literals;
using samples::errorOf;
using samples::xmlPlist;
using testing::HasSubstr;

/// A binary list of these objects, with two-byte offsets and one-byte references.
std::string binaryPlist(const std::vector<std::string>& objects, std::size_t root = 0) {
  // Writes the two low bytes after width - 2 zeros, so width must be at least 2 and value below
  // 65536. With 300 and 8 it gives six zeros, then 1 and 44.
  const auto bigEndian = [](std::size_t value, std::size_t width) {
    return std::string(width - 2, '\0') + static_cast<char>(value >> 8) + static_cast<char>(value);
  };
  std::string file = "bplist00";
  std::string offsets;
  for (const std::string& object : objects) {
    // The offset is taken before the object is appended, so the first object is at 8, right after
    // the header.
    offsets += bigEndian(file.size(), 2);
    file += object;
  }
  // The trailer is 32 bytes: six zeros, the two widths, then the object count, the root's index
  // and the start of the offset table. The sum builds a new string and leaves `file` as it was, so
  // file.size() is still the place where the offsets begin. The literal needs its `s` suffix,
  // since a plain one would end at the first zero.
  return file + offsets + "\0\0\0\0\0\0\2\1"s + bigEndian(objects.size(), 8) + bigEndian(root, 8) +
         bigEndian(file.size(), 8);
}

TEST(Plist, ReadsBothFormsAsAnotherProgramWritesThem) {
  for (const char* name : {"values_xml.plist", "values_binary.plist"}) {
    SCOPED_TRACE(name);
    const Plist root = parsePlist(samples::fixture(name));
    EXPECT_EQ(root.findString("text"), "a < b & c");
    // 300 characters are too many for the four length bits of a binary marker and for a one-byte
    // count.
    EXPECT_EQ(root.findString("long"), std::string(300, 'x'));
    EXPECT_EQ(root.findString("empty"), "");
    EXPECT_EQ(root.findBool("yes"), true);
    EXPECT_EQ(root.findBool("no"), false);
    EXPECT_EQ(root.findNumber("absent"), std::nullopt);
    std::vector<double> numbers;
    for (const Plist& number : root.at("numbers").asArray()) numbers.push_back(number.asNumber());
    // Doubles hold each of these values exactly, so equality is fair. 65535 and 70000 lie on
    // either side of the two-byte limit, and 0x1p63 is one more than a signed 64-bit integer can
    // hold.
    EXPECT_THAT(numbers, testing::ElementsAre(0, 255, 65535, 70000, 0x1p40, 0x1p63, -1, 0.25, -1.5e10));
    EXPECT_EQ(root.at("nested").at("list").at(2).at(1).asString(), "twice");
    EXPECT_EQ(root.at("many").at(259).asNumber(), 259);
  }
}

// Trimming takes the outer blanks and keeps the inner one. The second `a` is dropped without an
// error, and a date comes back as its plain text.
TEST(Plist, XmlTrimsTextAndKeepsTheFirstOfTwoKeys) {
  const Plist root =
      parsePlist(xmlPlist("<dict><key>a</key><string>  a b  "
                          "</string><key>a</key><true/><key>d</key><date>2020-01-01T00:00:00Z</date></dict>"));
  EXPECT_EQ(root.findString("a"), "a b");
  EXPECT_EQ(root.findString("d"), "2020-01-01T00:00:00Z");
}

TEST(Plist, BinaryRootIsTheObjectThatTheTrailerNames) {
  // Object 0 is `true` and object 1 the four-byte real 3fc00000, which is 1.5. A reader that began
  // at the first object would meet the boolean instead.
  EXPECT_EQ(parsePlist(binaryPlist({"\x09", "\x22\x3f\xc0\0\0"s}, 1)).asNumber(), 1.5);
}

TEST(Plist, RefusesWithTheReason) {
  std::string deepXml;
  // The arrays are left open, yet the expected message is about depth, so the limit has to act on
  // the way down, before the end of the file is reached.
  for (int i = 0; i < 100'000; ++i) deepXml += "<array>";
  std::vector<std::string> doubling;
  // Object 0 holds object 1 twice, object 1 holds object 2 twice, and so on to object 60. These
  // few bytes would unfold into 2^60 values, so a limit on depth or on file size does not help
  // here; the total has to be bounded.
  for (char next = 1; next <= 60; ++next) doubling.push_back({'\xa2', next, next});
  doubling.emplace_back("\x09");

  // Each pair is a file and a part of its message. In a binary marker the high four bits give the
  // type and the low four a count: \xd1 is a dictionary of one pair, whose key here refers to
  // `true`. \xaf says that the count follows as an integer, here eight bytes of ones.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"(<?xml version="1.0" encoding="utf-8"?><plist/>)", "plist was not encoded as UTF-8"},
      {R"(<?xml version="1.0"?><plist><true/></plist>)", "DOCTYPE"},
      {xmlPlist("<true/><true/>"), "exactly one value"},
      {xmlPlist("<integer/>"), "Empty field for type integer"},
      {xmlPlist("<real>1.5x</real>"), "Empty field for type real"},
      {xmlPlist("<dict><key/><true/></dict>"), "Empty field for type key"},
      {xmlPlist("<dict><key>a</key></dict>"), "do not alternate"},
      {xmlPlist("<data>AA==</data>"), "unsupported element data"},
      {xmlPlist("<array></dict>"), "mismatched tag"},
      {xmlPlist(deepXml), "nested too deeply"},
      {"bplist00", "not a valid plist file."},
      {binaryPlist({"\x0f"}), "Plist: unknown header 15"},
      {binaryPlist({"\x61\0a"s}), "Object type was not supported yet."},
      {binaryPlist({"\xd1\1\1", "\x09"}), "Plist: key of dictionary is not string"},
      {binaryPlist({"\xa1\1", "\xa1\0"s}), "not a valid plist file."},                         // A cycle.
      {binaryPlist({"\xa1\7"}), "not a valid plist file."},                                    // No such object.
      {binaryPlist({"\xaf\x13\xff\xff\xff\xff\xff\xff\xff\xff"}), "not a valid plist file."},  // An endless array.
      {binaryPlist(doubling), "not a valid plist file."},
  };
  // A file that is accepted fails as well, because "(no error)" contains none of the expected
  // parts.
  for (const auto& example : cases)
    EXPECT_THAT(errorOf([&] { (void)parsePlist(example.first); }), HasSubstr(example.second));
}

TEST(Plist, SurvivesMangledFiles) {
  const auto load = [](const std::string& file) { (void)parsePlist(file); };
  samples::expectSurvivesMangling(samples::fixture("values_binary.plist"), load);
  // This is {k: ["k", 5]} in 58 bytes. Nearly all of them are markers, references, offsets or
  // trailer, so damage mostly hits the structure and not the text.
  samples::expectSurvivesMangling(binaryPlist({"\xd1\1\2", "\x51k", "\xa2\1\3", "\x10\5"}), load);
  samples::expectSurvivesMangling(samples::fixture("fountain.plist"), load);
}

// The first call fails before the file exists and must not be remembered, or the second would fail
// too. The third still gives true although the file now says false, because the parsed result is
// kept.
TEST(Plist, TheEngineReadsAFileOnceAndForgetsFailures) {
  support::EngineRig rig;
  EXPECT_EQ(errorOf([&] { rig.engine.parseUri("data://a.plist"); }), "Cannot open uri data://a.plist");
  EXPECT_TRUE(rig.engine.parseUri(rig.store("a.plist", xmlPlist("<true/>"))).asBool());
  EXPECT_TRUE(rig.engine.parseUri(rig.store("a.plist", xmlPlist("<false/>"))).asBool());
}

}  // namespace
}  // namespace kivo
