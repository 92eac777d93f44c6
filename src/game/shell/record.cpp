/*
 * Keeps the device's settings, guest credential, lesson results and tutorial marks in members that
 * the four loads fill at construction. A missing key leaves the default, so the empty table that
 * stands for an unreadable file gives a fresh Record. A save builds its whole file again from
 * memory, and the settings share one file, so their setters all go through saveConfig.
 */
#include "game/shell/record.h"

#include <array>
#include <cmath>
#include <limits>

#include "game/shell/record_file.h"

namespace rozu {
namespace {

constexpr std::string_view kConfigFile = "@data://config.dat";
constexpr std::string_view kAuthFile = "@data://auth.dat";
constexpr std::string_view kSchoolFile = "@data://school.dat";
constexpr std::string_view kGuideFile = "@data://guide.dat";

/// In the order of GuideFlag.
constexpr std::array kGuideKeys = {"main", "school", "endless", "modefriendchip", "modechalenge", "globaclub"};

// Keys 1 and 2 make the pair a list, which is written without its keys: 5 potted with a bonus of 1
// becomes `{5,1}`.
constexpr double kPottedKey = 1;
constexpr double kBonusKey = 2;

/// A switch is stored as a number. Anything but a number above 0 means off, and no entry means on.
bool readSwitch(const RecordTable& config, const char* key) {
  return !config.contains(key) || config.number(key).value_or(0) > 0;
}

// Only a listed choice can come out, so a stored number never becomes an enum value that does not
// exist: a `poolControl` of 4 gives Common, and 5 gives Fast.
template <class Enum>
Enum readChoice(const RecordTable& config, const char* key, Enum fallback, std::initializer_list<Enum> others) {
  for (const Enum choice : others) {
    if (config.integer(key) == static_cast<int>(choice)) return choice;
  }
  return fallback;
}

// An absent field gets no entry, so that it is absent again after loading rather than 0 or false.
RecordTable toTable(const RateUsState& state) {
  RecordTable table;
  if (state.day) table.setNumber("day", *state.day);
  if (state.num) table.setNumber("num", *state.num);
  if (state.time) table.setNumber("time", static_cast<double>(*state.time));
  if (state.flag) table.setFlag("flag", *state.flag);
  return table;
}

}  // namespace

Record::Record(kivo::Files& files) : files_(files) {
  loadConfig();
  loadAuth();
  loadSchool();
  loadGuide();
}

void Record::loadConfig() {
  const RecordTable config = readRecordFile(files_, kConfigFile);
  musicOn_ = readSwitch(config, "musicOn");
  soundOn_ = readSwitch(config, "soundOn");
  touchPoint_ = config.flag("touchPoint").value_or(true);
  hand_ = readChoice(config, "hand", Hand::Left, {Hand::Right});
  poolControl_ = readChoice(config, "poolControl", AimSpeed::Common, {AimSpeed::Slow, AimSpeed::Fast});
  locale_ = config.text("locale").value_or(locale_);
  pushTime_ = config.wideInteger("pushTime").value_or(0);
  pushTimes_ = config.integer("push_times").value_or(0);
  winStreak_ = config.integer("win_con").value_or(0);
  // Without a `push` table the defaults of RateUsState stay, flag false among them. With one, a
  // field that it lacks becomes absent, which for the flag is not the same as false.
  if (const RecordTable* push = config.table("push")) {
    push_ = {push->integer("day"), push->integer("num"), push->wideInteger("time"), push->flag("flag")};
  }
}

// Starts from an empty table, so a key that is not listed here vanishes from the file at the next
// save. A new setting needs its entry here as well as in loadConfig.
void Record::saveConfig() {
  RecordTable config;
  config.setNumber("musicOn", musicOn_ ? 1 : 0)
      .setNumber("soundOn", soundOn_ ? 1 : 0)
      .setNumber("hand", static_cast<int>(hand_))
      .setNumber("poolControl", static_cast<int>(poolControl_))
      .setFlag("touchPoint", touchPoint_)
      .setNumber("pushTime", static_cast<double>(pushTime_))
      .setNumber("win_con", winStreak_)
      .setNumber("push_times", pushTimes_)
      .setTable("push", toTable(push_))
      .setText("locale", locale_);
  writeRecordFile(files_, kConfigFile, config);
}

void Record::setMusicOn(bool on) {
  musicOn_ = on;
  saveConfig();
}

void Record::setSoundOn(bool on) {
  soundOn_ = on;
  saveConfig();
}

void Record::setTouchPoint(bool on) {
  touchPoint_ = on;
  saveConfig();
}

void Record::setLOrR(Hand hand) {
  hand_ = hand;
  saveConfig();
}

void Record::setPoolControl(AimSpeed speed) {
  poolControl_ = speed;
  saveConfig();
}

void Record::setpush(const RateUsState& state) {
  push_ = state;
  saveConfig();
}

void Record::setPushtime(std::int64_t unixTime) {
  pushTime_ = unixTime;
  saveConfig();
}

void Record::loadAuth() {
  const RecordTable auth = readRecordFile(files_, kAuthFile);
  const RecordTable* guest = auth.table("guest");
  if (guest == nullptr) return;
  const auto uid = guest->text("uid");
  const auto authid = guest->text("authid");
  // Half a credential counts as none, and guest_ then stays absent.
  if (uid && authid && !authid->empty()) guest_ = {*uid, *authid};
}

void Record::saveGuestAuth(GuestAuth auth) {
  // Without an authid nobody can sign in with it, and the one that it would replace may still serve.
  if (auth.authid.empty()) return;
  RecordTable guest;
  guest.setText("uid", auth.uid).setText("authid", auth.authid);
  // The table took copies of both texts, so `auth` is still whole for the move below. A failed
  // write is only logged, and the guest stays known for this run.
  writeRecordFile(files_, kAuthFile, RecordTable().setTable("guest", std::move(guest)), base::Access::OwnerOnly);
  guest_ = std::move(auth);
}

void Record::loadSchool() {
  const RecordTable school = readRecordFile(files_, kSchoolFile);
  for (const RecordTable::Entry& entry : school.entries()) {
    const auto* key = std::get_if<double>(&entry.key);
    const auto* pair = std::get_if<RecordTable>(&entry.value);
    // The range is checked before the cast, because converting a double that no int can hold is
    // undefined. Text keys and values that are no tables are passed over, and the other lessons
    // still load.
    if (key == nullptr || pair == nullptr || std::abs(*key) > std::numeric_limits<int>::max()) continue;
    school_[static_cast<int>(*key)] = {pair->integer(kPottedKey).value_or(0), pair->integer(kBonusKey).value_or(0)};
  }
}

void Record::saveSchool(int levelId, LessonResult result) {
  // Replaces the earlier result even when that one was better.
  school_[levelId] = result;
  RecordTable school;
  for (const auto& [id, latest] : school_) {
    school.setTable(static_cast<double>(id),
                    RecordTable().setNumber(kPottedKey, latest.potted).setNumber(kBonusKey, latest.cueBallBonus));
  }
  writeRecordFile(files_, kSchoolFile, school);
}

void Record::loadGuide() {
  const RecordTable guide = readRecordFile(files_, kGuideFile);
  for (std::size_t i = 0; i < kGuideKeys.size(); ++i) {
    // The index doubles as the GuideFlag. An absent entry or one that is no flag compares unequal
    // to true and counts as not done.
    if (guide.flag(kGuideKeys[i]) == true) guide_.insert(static_cast<GuideFlag>(i));
  }
}

void Record::setGuided(GuideFlag flag) {
  guide_.insert(flag);
  RecordTable guide;
  // The flag indexes kGuideKeys without a check, so a new GuideFlag needs its key there too.
  for (const GuideFlag done : guide_) guide.setFlag(kGuideKeys[static_cast<std::size_t>(done)], true);
  writeRecordFile(files_, kGuideFile, guide);
}

}  // namespace rozu
