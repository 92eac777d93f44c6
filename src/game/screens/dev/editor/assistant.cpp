/*
 * Turns key presses and button taps into the editor's commands and lets the user pick a level file
 * to open. The constructor reads the level files once, then fills the panel and binds the keys; a
 * file saved later is listed when the next Assistant is built. The panel and the level list
 * exclude each other: opening one takes the other away. Most keys live as long as the editor's
 * agent, while the two roaming keys hang on the engine's root and outlast it.
 */
#include "game/screens/dev/editor/assistant.h"

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/host/host.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/screens/dev/all_packs.h"
#include "game/screens/dev/routes.h"
#include "game/shell/routes/lessons.h"
#include "game/shell/routes/lobby.h"

namespace rozu {
namespace {

constexpr std::size_t kEntriesInColumn = 15;
constexpr kivo::Vec2 kEntryPitch{162, 42};
constexpr double kLabelWidth = 144;

// The listener keeps the key as a view, so the text behind it must outlive the agent. String
// literals do. It acts on the press and ignores the release.
void bindKey(Client& client, const base::Agent& agent, std::string_view key, Assistant::Command command) {
  agent.listen(client.host.input().key, [key, command = std::move(command)](const kivo::KeyReport& report) {
    if (report.down && report.name == key) command();
  });
}

}  // namespace

Assistant::Assistant(Client& client, base::Agent agent, Commands commands)
    : client_(client),
      agent_(std::move(agent)),
      panel_(client.ui.load("editor_commands", agent_)),
      levelFiles_(buildlevellist(client.engine.files())) {
  buildPanel(commands);
  bindOtherKeys(commands);
  bindRoamingKeys();
}

void Assistant::buildPanel(const Commands& commands) {
  struct Entry {
    std::string_view key;
    std::string_view label;
    Command command;
  };
  // An entry with a key gets "key:label" as its text and is bound to that key, so "R" shows
  // "R:选中球复位". The first has an empty key because its label already names G, which bindOtherKeys
  // binds.
  const std::vector<Entry> entries{
      {"", "G:关闭指令面板", [this] { togglePanel(); }},
      {" ", "'空格':编辑/录像", commands.switchMode},
      {"R", "选中球复位", commands.park},
      {"W", "关卡预览", [this] { client_.navigator.load(routes::LevelPreview{}); }},
      {"S", "保存已摆好球形", commands.save},
      {"Z", "取消本次击球", commands.undo},
      {"A", "AI击球", commands.computerShot},
      {"D", "读取关卡", [this] { toggleLevelList(); }},
  };
  for (const Entry& entry : entries) {
    const std::string label = fmt::format("{}{}{}", entry.key, entry.key.empty() ? "" : ":", entry.label);
    addEntry(panel_, label).on("bt_entry", entry.command);
    if (!entry.key.empty()) bind(entry.key, entry.command);
  }
}

void Assistant::bindOtherKeys(const Commands& commands) {
  bind("G", [this] { togglePanel(); });
  bind("T", commands.preview);
  // A also has the computer's shot from buildPanel. Binding adds a listener and replaces none, so
  // one press runs both commands.
  bind("A", commands.deselect);
  bind(kivo::key::kUp, std::bind_front(commands.nudge, kivo::Vec2{0, -1}));
  bind(kivo::key::kDown, std::bind_front(commands.nudge, kivo::Vec2{0, 1}));
  bind(kivo::key::kLeft, std::bind_front(commands.nudge, kivo::Vec2{-1, 0}));
  bind(kivo::key::kRight, std::bind_front(commands.nudge, kivo::Vec2{1, 0}));
}

// These two lead back from the preview and the lessons, so they last until a screen comes that has keys of its own.
void Assistant::bindRoamingKeys() const {
  // A local reference lets the callbacks below capture the client without `this`, since they can
  // run after this Assistant is gone.
  Client& client = client_;
  const base::Agent roaming = client.engine.root().child();
  roaming.listen(client.engine.director().enteringModule, [roaming](std::string_view screen) {
    if (screen == routes::LevelEditor::kName || screen == routes::Lobby::kName) roaming.remove();
  });
  bindKey(client, roaming, "I", [&client] { client.navigator.load(routes::LevelEditor{}); });
  bindKey(client, roaming, "U", [&client] {
    withAllPacks(client.packs,
                 client.navigator.currentAgent().guard([&client] { client.navigator.load(routes::Lesson{}); }));
  });
}

void Assistant::bind(std::string_view key, Command command) const { bindKey(client_, agent_, key, std::move(command)); }

void Assistant::togglePanel() {
  list_.remove();
  panel_.show("layer_panel", !panel_.node("layer_panel").visible());
}

void Assistant::toggleLevelList() {
  panel_.hide("layer_panel");
  if (list_.alive()) return list_.remove();

  list_ = client_.ui.load("editor_levellist", agent_);
  list_.on("outside_evTapped", [this] { list_.remove(); });
  if (levelFiles_.empty()) addEntry(list_, "关卡:not exist").show("img_missing");
  for (const LevelFile& file : levelFiles_) {
    const std::string label = fmt::format("关卡:{}{}", file.title, file.level ? "" : ":not exist");
    const kivo::Layout entry = addEntry(list_, label);
    entry.show("img_missing", !file.level);
    // The callback holds a reference into levelFiles_, so that vector must not change after
    // construction.
    entry.on("bt_entry", [this, &file, frame = entry.node("img_lit")] {
      // The old frame is hidden before the new one is shown. The other way round, a second tap on
      // the same entry would leave it dark.
      std::exchange(litFrame_, frame).hide();
      frame.show();
      if (file.level) client_.navigator.load(routes::LevelEditor{file.level});
    });
  }
}

kivo::Layout Assistant::addEntry(const kivo::Layout& page, const std::string& label) const {
  const kivo::Node grid = page.node("layer_entries");
  // The count is taken before the new entry is loaded into the grid, so it is that entry's index.
  // Entries fill a column downwards first: index 17 gives column 1, row 2, which is position (162,
  // 84).
  const std::size_t index = grid.children().size();
  const std::size_t column = index / kEntriesInColumn;
  const std::size_t row = index % kEntriesInColumn;
  kivo::Layout entry = client_.ui.load("class_editorentry", grid, page.agent());
  entry.root().setPosition(kEntryPitch.x * static_cast<double>(column), kEntryPitch.y * static_cast<double>(row));
  entry.write("txt_label", label, "left18white").fit(kLabelWidth);
  return entry;
}

}  // namespace rozu
