/*
 * Builds input for the framework's tests and checks how loaders behave on bad input. sheetPlist
 * turns Frame values into records and wraps them with xmlPlist; the result can be stored and
 * loaded, or given to expectSurvivesMangling as the file to damage. errorOf reduces a call to its
 * message, so that a refusal is compared as plain text.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/random.h"
#include "support/paths.h"

namespace kivo::samples {

inline std::string fixture(std::string_view name) {
  return base::readFile(support::sourceDir() / "tests/engine/framework/fixtures" / name).value();
}

// The value is inserted as it stands, without escaping, which lets a test pass broken markup.
// Braces in it are harmless, since fmt reads placeholders in the format string alone.
inline std::string xmlPlist(std::string_view value) {
  return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">{}</plist>)",
                     value);
}

/// A frame of the newer form; the defaults are an untrimmed 8 x 8 picture.
struct Frame {
  std::string name;
  std::string frame = "{{0,0},{8,8}}";
  std::string sourceColorRect = "{{0,0},{8,8}}";
  std::string offset = "{0,0}";
  std::string sourceSize = "{8,8}";
  bool rotated = false;
};

// Records keep the order given. fmt prints a bool as `true` or `false`, which makes the last
// element <true/> or <false/>.
inline std::string sheetPlist(std::initializer_list<Frame> frames) {
  std::string records;
  for (const Frame& f : frames) {
    records += fmt::format(
        "<key>{}</key><dict><key>frame</key><string>{}</string><key>sourceColorRect</key><string>{}</string>"
        "<key>offset</key><string>{}</string><key>sourceSize</key><string>{}</string><key>rotated</key><{}/></dict>",
        f.name, f.frame, f.sourceColorRect, f.offset, f.sourceSize, f.rotated);
  }
  return xmlPlist("<dict><key>metadata</key><dict/><key>frames</key><dict>" + records + "</dict></dict>");
}

/// The message of the `std::exception` that `action` throws.
inline std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no error)";
}

/// Hands `load` cut and corrupted copies of a file. It may take them or throw `std::runtime_error`, and nothing else.
inline void expectSurvivesMangling(const std::string& file, const std::function<void(const std::string&)>& load) {
  constexpr int kRounds = 400;
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
  base::Random random(7);
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::string mangled = file;
    // The file must not be empty, as its size is the divisor.
    const auto anywhere = [&] { return random.next() % file.size(); };
    // Of each eight rounds, 0 and 4 cut the file short, 1 to 3 overwrite that many bytes with
    // random ones, and 5 to 7 overwrite one to three with bytes from elsewhere in the file, which
    // look more plausible to a parser.
    if (round % 4 == 0) {
      mangled.resize(anywhere());
    } else {
      for (int i = 0; i < round % 4; ++i) {
        mangled[anywhere()] = round % 8 < 4 ? static_cast<char>(random.next()) : file[anywhere()];
      }
    }
    try {
      load(mangled);
    } catch (const std::runtime_error&) {
      ++refused;
    }
  }
  // If nothing was refused, the damage missed whatever the loader checks and the test proved
  // nothing.
  EXPECT_GT(refused, 0);
}

}  // namespace kivo::samples
