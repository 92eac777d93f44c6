/*
 * Builds feed stories and the invitation from one JSON file, joining each story's own text with
 * the link and picture folder that all stories share.
 */
#include "game/services/facebook/share_texts.h"

#include "game/shell/data_file.h"

namespace rozu {
namespace {

struct StoryText {
  std::string name;
  std::string caption;
  std::string description;
  /// A file name under `pictureFolder`.
  std::string picture;
  PROTOCOL_FIELDS(name, caption, description, picture);
};

struct ShareFile {
  /// Every story leads to the game's page in the app center.
  std::string link;
  std::string pictureFolder;
  std::string invite;
  std::map<std::string, StoryText> stories;
  std::map<int, StoryText> achievement;
  PROTOCOL_FIELDS(link, pictureFolder, invite, stories, achievement);

  // Folder and picture are joined as they stand, so any separator between them has to come from
  // the data.
  [[nodiscard]] Story complete(const StoryText& text) const {
    return {text.name, text.caption, text.description, link, pictureFolder + text.picture};
  }
};

ShareFile read(const kivo::Files& files) { return readDataFile<ShareFile>(files, "res://data/facebook/share.json"); }

}  // namespace

Story ShareTexts::story(const std::string& occasion, std::initializer_list<std::string_view> values) const {
  constexpr std::string_view kPlaceholder = "%s";
  ShareFile file = read(files_);
  // `operator[]` adds a blank text for an occasion the file lacks, so such a story carries just
  // the link and the folder.
  Story story = file.complete(file.stories[occasion]);
  std::size_t at = 0;
  for (const std::string_view value : values) {
    at = story.name.find(kPlaceholder, at);
    if (at == std::string::npos) break;
    story.name.replace(at, kPlaceholder.size(), value);
    // Continues behind the inserted value, so a "%s" inside a player's name is not filled by the
    // next value. "%s: %s" with "Al" and "50" becomes "Al: %s", and the search resumes at 2.
    at += value.size();
  }
  return story;
}

std::optional<Story> ShareTexts::achievement(int id) const {
  const ShareFile file = read(files_);
  const auto text = file.achievement.find(id);
  if (text == file.achievement.end()) return std::nullopt;
  return file.complete(text->second);
}

std::string ShareTexts::invite() const { return read(files_).invite; }

}  // namespace rozu
