/*
 * Answers name lookups for `Files` by running a name through a chain of filters and taking the
 * first candidate that exists. Answers are kept in `found_` with the places looked at, so that a
 * change on disk drops just the names it could affect, while a change to the chain drops them all.
 * Files reported as damaged are passed over through `setAsidePlaces_`, which `distrust` fills and
 * `forgetAround` thins out.
 */
#include "engine/framework/resource_filter.h"

#include <algorithm>
#include <cmath>

#include "engine/framework/uri.h"

namespace kivo {

namespace {

/// Whether one place holds the other, or they are the same.
bool nested(const std::filesystem::path& one, const std::filesystem::path& other) {
  const std::string_view first = one.native();
  const std::string_view second = other.native();
  const auto [shorter, longer] = first.size() <= second.size() ? std::pair(first, second) : std::pair(second, first);
  // The separator keeps mere namesakes apart: "/a/b" holds "/a/b/c" but not "/a/bc".
  return longer.starts_with(shorter) &&
         (longer.size() == shorter.size() || longer[shorter.size()] == std::filesystem::path::preferred_separator);
}

}  // namespace

// The three hooks capture `this`, so the object must stay at one address and `files` must outlive
// it.
ResourceFilter::ResourceFilter(Files& files) : files_(files) {
  files_.setResolver([this](std::string_view uri) { return resolve(uri); });
  files_.setWatcher([this](const std::filesystem::path& changed) { forgetAround(changed); });
  files_.setDistrust([this](const Resolved& file) { return distrust(file); });
}

ResourceFilter::~ResourceFilter() {
  files_.setDistrust({});
  files_.setWatcher({});
  files_.setResolver({});
}

ResourceFilter::Id ResourceFilter::addFilter(Filter filter) {
  found_.clear();
  // Ids start at 1, so the default id of 0 matches no link and the first `replaceFilter` with it
  // appends.
  filters_.push_back({Id{++lastId_}, std::move(filter)});
  return filters_.back().id;
}

ResourceFilter::Id ResourceFilter::replaceFilter(Filter filter, Id old) {
  const auto link = std::ranges::find(filters_, old, &Link::id);
  if (link == filters_.end()) return addFilter(std::move(filter));
  found_.clear();
  link->filter = std::move(filter);
  // The link keeps its old id, so ids held by callers stay valid.
  return old;
}

void ResourceFilter::removeFilter(Id id) {
  found_.clear();
  std::erase_if(filters_, [id](const Link& link) { return link.id == id; });
}

void ResourceFilter::setContentScaleSuffixFilter(std::map<std::string, float> scaleBySuffix, float contentScale) {
  // `emplace` leaves an empty suffix that the caller gave untouched.
  scaleBySuffix.emplace("", 1.0F);
  std::vector<std::pair<std::string, float>> suffixes(scaleBySuffix.begin(), scaleBySuffix.end());
  // For scales 1, 2 and 4 and a content scale of 3 the distances are 2, 1 and 1, so the order is
  // 2, 4, 1. Ties keep the byte order of the suffixes.
  std::ranges::stable_sort(suffixes, {}, [&](const auto& suffix) { return std::abs(suffix.second - contentScale); });

  const auto withSuffixes = [suffixes](const Resolved& candidate) {
    const uri::Halves name = uri::splitext(candidate.uri);
    Candidates variants;
    for (const auto& [suffix, scale] : suffixes) {
      // The scales multiply, so one set by an earlier filter is not lost.
      variants.push_back({name.head + suffix + name.tail, candidate.scale * scale});
    }
    return variants;
  };
  scaleFilter_ = replaceFilter(withSuffixes, scaleFilter_);
}

void ResourceFilter::setLocaleSubdirFilter(std::string locale) {
  const auto localisedFirst = [locale = std::move(locale)](const Resolved& candidate) {
    const uri::Halves name = uri::split(candidate.uri);
    return Candidates{{uri::join({name.head, locale, name.tail}), candidate.scale}, candidate};
  };
  localeFilter_ = replaceFilter(localisedFirst, localeFilter_);
}

// Each filter expands every candidate the one before it left, in order, so earlier filters weigh
// more. If the first gives A and B and the second adds a suffix variant ahead of each, the result
// is A with suffix, A, B with suffix, B.
ResourceFilter::Candidates ResourceFilter::filter(std::string_view uri) const {
  Candidates candidates{{std::string(uri)}};
  for (const Link& link : filters_) {
    Candidates expanded;
    for (const Resolved& candidate : candidates) {
      for (Resolved& variant : link.filter(candidate)) {
        // Stacked overrides repeat each other, and every repeat would cost a look at the disk.
        const bool isNew = std::ranges::find(expanded, variant.uri, &Resolved::uri) == expanded.end();
        if (isNew) expanded.push_back(std::move(variant));
      }
    }
    candidates = std::move(expanded);
  }
  return candidates;
}

std::optional<Resolved> ResourceFilter::resolve(std::string_view uri) {
  auto entry = found_.find(uri);
  // A name that came to nothing is stored as well, so asking again does not repeat the search.
  if (entry == found_.end()) entry = found_.emplace(std::string(uri), firstExisting(uri)).first;
  return entry->second.file;
}

ResourceFilter::Found ResourceFilter::firstExisting(std::string_view uri) const {
  Found found;
  for (Resolved& candidate : filter(uri)) {
    const std::string raw = "@" + candidate.uri;
    // A name that would leave its folder has no place, and never exists.
    const auto place = files_.locate(raw);
    // The place is noted before the check for existence, so a file that appears there later makes
    // the name be looked up anew.
    if (place) found.looked.push_back(*place);
    const bool setAside = place && std::ranges::find(setAsidePlaces_, *place) != setAsidePlaces_.end();
    if (setAside || !files_.exists(raw)) continue;
    // The first file found serves, and the next one tells that it stands in for another.
    if (found.file) {
      found.file->standsIn = true;
      break;
    }
    found.file = std::move(candidate);
  }
  return found;
}

// Returns true only if the file has been newly set aside. The names that came to it are then
// forgotten, and their next lookup moves on to another candidate or to nothing.
bool ResourceFilter::distrust(const Resolved& file) {
  const auto cameTo = [&](const auto& entry) { return entry.second.file && entry.second.file->uri == file.uri; };
  const auto place = files_.locate("@" + file.uri);
  // Only a file that a name came to is set aside, even with nothing behind it, so that the name then stands for
  // nothing rather than for damaged bytes. A raw name stands for its own file alone.
  if (!place || !setAside_ || std::ranges::none_of(found_, cameTo) ||
      std::ranges::find(setAsidePlaces_, *place) != setAsidePlaces_.end())
    return false;
  // The decider is asked last, once all the other conditions hold.
  if (!setAside_(file)) return false;
  setAsidePlaces_.push_back(*place);
  std::erase_if(found_, cameTo);
  return true;
}

void ResourceFilter::forgetAround(const std::filesystem::path& changed) {
  // A change at or around a set-aside place lifts the mark, so a replaced file can serve again.
  std::erase_if(setAsidePlaces_, [&](const auto& place) { return nested(place, changed); });
  std::erase_if(found_, [&](const auto& entry) {
    return std::ranges::any_of(entry.second.looked, [&](const auto& place) { return nested(place, changed); });
  });
}

ResourceFilter::Filter overrideFilter(std::vector<std::string> folders) {
  // The closure owns the folders, since it outlives this call.
  return [folders = std::move(folders)](const Resolved& candidate) {
    const std::string inPackage = uri::reluri(candidate.uri);
    ResourceFilter::Candidates candidates;
    for (const std::string& folder : folders)
      candidates.push_back({uri::normjoin({folder, inPackage}), candidate.scale});
    candidates.push_back(candidate);
    return candidates;
  };
}

}  // namespace kivo
