/*
 * Reads a source folder into a package in a fixed order of passes. Files are listed and sorted,
 * then read with the library first; art and layouts are only parsed at that point and wait in
 * units, while other files go into the package as they are. Then all art is compiled, the sheets
 * are packed, the layouts are compiled and the downloads are marked. Each pass relies on what the
 * earlier ones left in the package or in the scopes.
 */
#include "compiler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "art/art_file.h"
#include "layout/layout_file.h"
#include "package/disk.h"
#include "source/outline.h"
#include "source/xml.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLibraryFolder = "library/";
constexpr std::string_view kDownloadFolder = "extraRes/";
constexpr std::string_view kPackList = "launcher/resList.json";
constexpr std::string_view kAlsoShipped = "launcher/alsoShipped.json";
constexpr std::string_view kTextStyles = "launcher/font/freeFont.json";

const std::set<fs::path> kVerbatim = {".ogg", ".html", ".rev", ".txt"};
const std::set<fs::path> kNotForTheGame = {".md", ".sounds", ".abc"};

/// The art and the layouts that share a path but for the extension, and so share their declarations.
struct Unit {
  // Keeps a pointer to the library's scope, which therefore has to outlive the unit.
  explicit Unit(const Scope& library) : scope(&library) {}

  Scope scope;
  std::optional<Element> art;
  std::optional<Element> layouts;
};

nlohmann::json parseJson(const std::string& text, const fs::path& file) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& fault) {
    const std::string_view before = std::string_view(text).substr(0, fault.byte - 1);
    const std::string reason = fault.what();
    throw SourceError({file.string(), 1 + static_cast<int>(std::ranges::count(before, '\n'))},
                      reason.substr(reason.find(": ") + 2));
  }
}

class Compiler {
 public:
  // Moves the result out at the end, so a Compiler is good for one run.
  Compilation run(const fs::path& folder) {
    listInputs(folder);
    // The library comes first: any other file's constants may use its own.
    for (const bool library : {true, false}) {
      for (const fs::path& file : result_.inputs) {
        const std::string path = file.lexically_relative(folder).generic_string();
        if (fs::is_regular_file(file) && path.starts_with(kLibraryFolder) == library) read(file, path);
      }
    }
    // Waits until every file is read, because an art file may use declarations from the layout
    // file of the same path.
    for (const auto& [stem, unit] : units_) {
      if (unit.art) compileArt(*unit.art, stem, unit.scope, result_.package);
    }
    packSheets(result_.package);
    // Layouts look things up in the package, such as the text styles, so they follow the art.
    for (const auto& [stem, unit] : units_) {
      if (unit.layouts) compileLayouts(*unit.layouts, stem, unit.scope, result_.package);
    }
    markDownloads(folder / kDownloadFolder);
    return std::move(result_);
  }

 private:
  void listInputs(const fs::path& folder) {
    // Folders are inputs too, since a file added or removed changes the result without touching
    // any other file.
    result_.inputs.push_back(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with('.') && !name.ends_with('~')) result_.inputs.push_back(entry.path());
    }
    // The order of a directory listing is unspecified; sorting makes the result and the first
    // reported fault repeatable.
    std::ranges::sort(result_.inputs);
  }

  void read(const fs::path& file, std::string path) {
    const fs::path extension = file.extension();
    if (kNotForTheGame.contains(extension)) return;
    // "extraRes/a/b.ogg" is packaged as "a/b.ogg". The place keeps the real file, by which
    // markDownloads() knows it again.
    if (path.starts_with(kDownloadFolder)) path.erase(0, kDownloadFolder.size());
    std::string bytes = readFile(file);
    if (extension == ".svg" || extension == ".layout") {
      readSource(bytes, file, path);
      return;
    }
    if (extension == ".json" || extension == ".js") {
      // JSON and plist files are parsed to find faults early; the package gets their bytes
      // unchanged.
      noteLists(parseJson(bytes, file), path);
    } else if (extension == ".plist") {
      std::ignore = parseXml(bytes, file.string());
    } else if (!kVerbatim.contains(extension)) {
      throw SourceError({file.string()}, "no source has this extension");
    }
    result_.package.add(path, std::move(bytes), {file.string()});
  }

  void readSource(const std::string& text, const fs::path& file, const std::string& path) {
    const bool isArt = file.extension() == ".svg";
    Element root = isArt ? parseXml(text, file.string()) : parseOutline(text, file.string());
    if (path.starts_with(kLibraryFolder)) {
      library_.declare(root);
      // Whatever is still among the children after declare() is not a declaration.
      if (!root.children.empty()) throw SourceError(root.children.front().place, "the library holds only declarations");
      return;
    }
    // "ui/shop.svg" and "ui/shop.layout" meet in the unit "ui/shop".
    Unit& unit = units_.try_emplace(path.substr(0, path.rfind('.')), library_).first->second;
    std::optional<Element>& slot = isArt ? unit.art : unit.layouts;
    // Two files of one kind can meet here because the download folder's prefix is gone:
    // "extraRes/ui/shop.svg" and "ui/shop.svg" clash.
    if (slot) throw SourceError(root.place, "this file has the same path in the package as " + slot->place.file);
    unit.scope.declare(root);
    slot = std::move(root);
  }

  void noteLists(const nlohmann::json& document, const std::string& path) {
    if (path == kTextStyles) {
      for (const auto& style : document.at("btf").items()) result_.package.captionStyles.insert(style.key());
    } else if (path == kAlsoShipped) {
      document.at("files").get_to(result_.alsoShipped);
    } else if (path == kPackList) {
      for (const auto& pack : document) {
        // The prefix is cut by its length, so each member must begin with it.
        for (const auto& member : pack)
          result_.downloads.insert(member.get<std::string>().substr(kDownloadFolder.size()));
      }
    }
  }

  // Goes by the source of an output, so it also catches what was compiled from art or layouts in
  // the download folder.
  void markDownloads(const fs::path& downloadFolder) {
    for (const auto& [path, output] : result_.package.outputs()) {
      if (output.place.file.starts_with(downloadFolder.string())) result_.downloads.insert(path);
    }
  }

  Compilation result_;
  Scope library_;
  std::map<std::string, Unit> units_;
};

}  // namespace

Compilation compile(const fs::path& folder) { return Compiler().run(folder); }

}  // namespace assets
