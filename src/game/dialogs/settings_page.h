#pragma once

namespace kivo {
class Layout;
}

namespace rozu {

class Record;
class Sounds;
class Tips;

/// Wires up the controls that every page of settings has: music, sound, tap-to-aim and aiming speed. Each is stored at
/// its tap.
void bindSharedSettings(const kivo::Layout& layout, Record& record, Sounds& sounds);

/// Captions and wires up the settings of a running game.
void fillSettingsPage(const kivo::Layout& layout, Record& record, Sounds& sounds, Tips& tips);

}  // namespace rozu
