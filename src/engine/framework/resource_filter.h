#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/files.h"

namespace kivo {

/// The resolver of all resource names: a chain of filters expands a name into candidates, and the first that exists
/// wins. What each name came to, a file or none, is remembered until something could change it: a change to the chain,
/// or a change made through `files` to one of the places that were looked at for it, or to a folder above one of them.
/// So a file that has just been downloaded is found at once, while a name asked for again costs no look at the disk.
class ResourceFilter {
 public:
  using Candidates = std::vector<Resolved>;
  /// Gives the candidates that take the place of one, best first.
  using Filter = std::function<Candidates(const Resolved&)>;
  /// Names a filter of the chain. The default names none.
  enum class Id : int {};

  /// Is the resolver of `files` for as long as it lives.
  explicit ResourceFilter(Files& files);
  ResourceFilter(const ResourceFilter&) = delete;
  ResourceFilter& operator=(const ResourceFilter&) = delete;
  ~ResourceFilter();

  Id addFilter(Filter filter);
  /// Takes the place of `old`; appends when that is not in the chain.
  Id replaceFilter(Filter filter, Id old);
  void removeFilter(Id id);

  /// Tries name + suffix + extension, the suffix whose scale is nearest to `contentScale` first. The empty suffix has
  /// scale 1 unless given. Like the locale filter, it keeps its place in the chain when it is set again.
  void setContentScaleSuffixFilter(std::map<std::string, float> scaleBySuffix, float contentScale = 1);
  void removeScaleFilter() { removeFilter(scaleFilter_); }

  /// Tries folder/locale/name before folder/name.
  void setLocaleSubdirFilter(std::string locale);
  void removeLocaleFilter() { removeFilter(localeFilter_); }

  /// Decides whether a file that its reader found damaged is set aside (see `Files::readParsed`). One that is serves
  /// no name until something changes it. Without a decider nothing is set aside.
  using SetAside = std::function<bool(const Resolved& file)>;
  void setSetAside(SetAside setAside) { setAside_ = std::move(setAside); }

  /// Every candidate for a name, best first.
  [[nodiscard]] Candidates filter(std::string_view uri) const;

 private:
  struct Link {
    Id id;
    Filter filter;
  };

  /// What a name came to, and the places looked at for it, up to the one found.
  struct Found {
    std::optional<Resolved> file;
    std::vector<std::filesystem::path> looked;
  };

  [[nodiscard]] std::optional<Resolved> resolve(std::string_view uri);
  [[nodiscard]] Found firstExisting(std::string_view uri) const;
  /// Forgets every name for which a look might now give another answer.
  void forgetAround(const std::filesystem::path& changed);
  [[nodiscard]] bool distrust(const Resolved& file);

  Files& files_;
  std::vector<Link> filters_;
  std::map<std::string, Found, std::less<>> found_;
  int lastId_ = 0;
  Id scaleFilter_{};
  Id localeFilter_{};
  SetAside setAside_;
  std::vector<std::filesystem::path> setAsidePlaces_;
};

/// A filter that looks for a package file under each of `folders` before the package itself.
[[nodiscard]] ResourceFilter::Filter overrideFilter(std::vector<std::string> folders);

}  // namespace kivo
