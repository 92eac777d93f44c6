/*
 * Decodes a binary property list into a Plist tree. Reader takes the layout from the trailer at
 * the end, then follows references from the root object: object looks up an offset and caches the
 * result, decode reads one object there, and members calls object again for its children. Cursor
 * checks each read against the end of its bytes. Further limits on nesting, claimed bytes and
 * unfolded size keep a small file from demanding unbounded work, and malformed input ends in
 * std::runtime_error.
 */
#include "engine/framework/formats/binary_plist.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace kivo {
namespace {

constexpr std::size_t kTrailerSize = 32;
constexpr std::size_t kWordSize = 8;
// An info value of 15 means that the real count follows as an integer of its own.
constexpr unsigned kLongCount = 0xF;
constexpr std::size_t kMaxDepth = 256;
// Containers may be shared, so a few hundred bytes can describe a tree that nobody could ever walk.
constexpr std::size_t kMaxUnfoldedSize = std::size_t{1} << 24;

enum class Type : unsigned { Simple = 0, Integer = 1, Real = 2, Ascii = 5, Array = 10, Dictionary = 13 };
enum Marker : unsigned { Null = 0x00, False = 0x08, True = 0x09 };

void require(bool condition) {
  if (!condition) throw std::runtime_error("not a valid plist file.");
}

/// Reads forward through a run of bytes and refuses to pass its end.
class Cursor {
 public:
  // The skip goes through `take`, so an offset beyond the end throws as well.
  Cursor(std::string_view bytes, std::uint64_t offset) : rest_(bytes) { take(offset); }

  std::string_view take(std::uint64_t count) {
    require(count <= rest_.size());
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::uint64_t bigEndian(std::size_t width) {
    require(width >= 1 && width <= kWordSize);
    std::uint64_t value = 0;
    // The cast stops bytes from 0x80 up from being sign-extended. The bytes 01 02 give 258.
    for (const char byte : take(width)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  [[nodiscard]] std::size_t left() const { return rest_.size(); }

 private:
  std::string_view rest_;
};

Plist simpleValue(unsigned marker) {
  switch (marker) {
    case Null:
      return {};
    case False:
      return Plist(false);
    case True:
      return Plist(true);
    default:
      throw std::runtime_error(fmt::format("Plist: unknown header {}", marker));
  }
}

double readInteger(Cursor& cursor, std::size_t width) {
  if (width == 2 * kWordSize) {
    const auto high = static_cast<double>(static_cast<std::int64_t>(cursor.bigEndian(kWordSize)));
    return high * 0x1p64 + static_cast<double>(cursor.bigEndian(kWordSize));
  }
  // Only a whole word can be negative; shorter integers never reach the sign bit.
  return static_cast<double>(static_cast<std::int64_t>(cursor.bigEndian(width)));
}

double readReal(Cursor& cursor, std::size_t width) {
  // The bits are reinterpreted, not converted; widths other than 4 and 8 are refused.
  if (width == sizeof(float)) return std::bit_cast<float>(static_cast<std::uint32_t>(cursor.bigEndian(width)));
  require(width == sizeof(double));
  return std::bit_cast<double>(cursor.bigEndian(width));
}

class Reader {
 public:
  explicit Reader(std::string_view document) : unclaimed_(document.size()) {
    require(document.size() >= kTrailerSize);
    const std::string_view body = document.substr(0, document.size() - kTrailerSize);
    // The trailer's first 6 bytes are skipped; the fields read below, 1 + 1 + 8 + 8 + 8 bytes,
    // fill the rest of its 32.
    Cursor trailer(document, body.size() + 6);
    offsetWidth_ = trailer.bigEndian(1);
    referenceWidth_ = trailer.bigEndian(1);
    objectCount_ = trailer.bigEndian(kWordSize);
    rootIndex_ = trailer.bigEndian(kWordSize);
    const std::uint64_t tableStart = trailer.bigEndian(kWordSize);
    require(offsetWidth_ > 0 && referenceWidth_ > 0 && tableStart <= body.size());
    objects_ = body.substr(0, tableStart);
    offsets_ = body.substr(tableStart);
    // Dividing avoids the overflow that count times width could have. It also keeps `index *
    // offsetWidth_` in `object` within the table.
    require(objectCount_ <= offsets_.size() / offsetWidth_);
  }

  Plist root() { return object(rootIndex_, 0).value; }

 private:
  struct Object {
    Plist value;
    // Levels in this object's tree, itself included, and its size with shared members counted at
    // every use. An array naming one 10-character string three times has height 2 and size 1 + 3 *
    // 11 = 34.
    std::size_t height = 1;
    std::size_t unfoldedSize = 1;
    bool finished = false;
  };

  const Object& object(std::uint64_t index, std::size_t depth) {
    require(index < objectCount_ && depth < kMaxDepth);
    const std::uint64_t offset = Cursor(offsets_, index * offsetWidth_).bigEndian(offsetWidth_);
    require(offset >= kBinaryPlistHeader.size());
    // The entry is made before decoding, so that a reference back to an object still being read
    // finds it unfinished. Decoding members adds more entries, but an unordered_map keeps
    // references to its elements valid when it grows.
    const auto [entry, isNew] = decoded_.try_emplace(offset);
    Object& result = entry->second;
    if (isNew) {
      result.value = decode(Cursor(objects_, offset), result, depth);
      result.finished = true;
    }
    require(result.finished);  // Otherwise it contains itself.
    return result;
  }

  Plist decode(Cursor cursor, Object& self, std::size_t depth) {
    // The high four bits are the type and the low four its size: 0x53 is a string of 3 characters,
    // 0xD2 a dictionary of 2 pairs.
    const auto marker = static_cast<unsigned>(cursor.bigEndian(1));
    const unsigned info = marker & 0xFU;
    switch (static_cast<Type>(marker >> 4)) {
      case Type::Simple:
        return simpleValue(marker);
      case Type::Integer:
        // The size is a power of two: info 3 means 8 bytes and info 4 means 16. Anything larger is
        // refused by bigEndian.
        return Plist(readInteger(cursor, std::size_t{1} << info));
      case Type::Real:
        return Plist(readReal(cursor, std::size_t{1} << info));
      case Type::Ascii: {
        const std::size_t length = claim(cursor, info, 1);
        self.unfoldedSize += length;
        return Plist(std::string(cursor.take(length)));
      }
      case Type::Array: {
        const std::size_t count = claim(cursor, info, referenceWidth_);
        return Plist(members(cursor, count, self, depth));
      }
      case Type::Dictionary: {
        const std::size_t count = claim(cursor, info, 2 * referenceWidth_);
        // All key references come before all value references, so two pairs are read as four
        // members.
        return dictionary(members(cursor, 2 * count, self, depth));
      }
    }
    throw std::runtime_error("Object type was not supported yet.");
  }

  /// Reads a count of items. Honest objects never overlap, so all of them together fit into the file.
  std::size_t claim(Cursor& cursor, unsigned info, std::size_t itemWidth) {
    std::uint64_t count = info;
    // For the bytes 5F 10 20, the low bits of 10 give a width of 1, and the count is 32.
    if (info == kLongCount) count = cursor.bigEndian(std::size_t{1} << (cursor.bigEndian(1) & 0xFU));
    // Checked before anything is allocated or read. The item width is never zero, as the
    // constructor has refused zero widths.
    require(count <= std::min(cursor.left(), unclaimed_) / itemWidth);
    // The cache decodes an object once per offset, so sharing it does not claim its bytes twice.
    unclaimed_ -= count * itemWidth;
    return count;
  }

  Plist::Array members(Cursor& cursor, std::size_t count, Object& container, std::size_t depth) {
    Plist::Array values;
    for (std::size_t i = 0; i < count; ++i) {
      const Object& member = object(cursor.bigEndian(referenceWidth_), depth + 1);
      // The depth argument limits only the recursion. A cached member is reused without recursing,
      // so the nesting of the finished tree needs this separate measure.
      container.height = std::max(container.height, member.height + 1);
      container.unfoldedSize += member.unfoldedSize;
      require(container.height <= kMaxDepth && container.unfoldedSize <= kMaxUnfoldedSize);
      // Copied, not moved, because the cached object may be referred to again.
      values.push_back(member.value);
    }
    return values;
  }

  static Plist dictionary(Plist::Array keysThenValues) {
    // The list k0, k1, v0, v1 has count 2, so the key at i belongs to the value at i + 2.
    const std::size_t count = keysThenValues.size() / 2;
    Plist::Dictionary entries;
    for (std::size_t i = 0; i < count; ++i) {
      if (!keysThenValues[i].isString()) throw std::runtime_error("Plist: key of dictionary is not string");
      entries.emplace(keysThenValues[i].asString(), std::move(keysThenValues[count + i]));
    }
    return Plist(std::move(entries));
  }

  std::string_view objects_;
  std::string_view offsets_;
  std::size_t offsetWidth_ = 0;
  std::size_t referenceWidth_ = 0;
  std::uint64_t objectCount_ = 0;
  std::uint64_t rootIndex_ = 0;
  // Bytes that claims may still take, starting at the size of the whole document.
  std::size_t unclaimed_;
  std::unordered_map<std::uint64_t, Object> decoded_;  // By file offset.
};

}  // namespace

Plist parseBinaryPlist(std::string_view document) { return Reader(document).root(); }

}  // namespace kivo
