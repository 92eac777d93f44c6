#pragma once

namespace kivo {
class Layout;
}

namespace rozu {

class Record;
class Sounds;
class Tips;

/// Wires up the settings of a running game: music, sound, aiming speed and tap-to-aim. Each is stored at its tap.
void fillSettingsPage(const kivo::Layout& layout, Record& record, Sounds& sounds, Tips& tips);

}  // namespace rozu
