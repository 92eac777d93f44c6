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

/// The same once more for a page that is shown again: draws each control as the record has it, and binds nothing.
void showSharedSettings(const kivo::Layout& layout, const Record& record);

/// Captions and wires up the older page of settings: one switch for music and sound together, the aiming speed, and a
/// tap-to-aim switch that stores nothing. Bind it once, and draw it at every showing.
void bindOlderSettingsPage(const kivo::Layout& layout, Record& record, Sounds& sounds, Tips& tips);
/// Its tap-to-aim switch is always drawn on.
void showOlderSettings(const kivo::Layout& layout, const Record& record);

}  // namespace rozu
