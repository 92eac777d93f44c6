#pragma once

#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/framework/director.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/user_info.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/debug_switches.h"
#include "game/shell/locale.h"
#include "game/shell/record.h"
#include "game/shell/screen_mode.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"
#include "game/update/packs.h"
#include "game/update/update_stages.h"
#include "support/engine_rig.h"
#include "support/fake_content.h"

namespace rozu {

using Events = std::vector<std::string>;

/// The dialogs and tips over a headless engine, with the built content tree as their content server.
struct DialogRig : support::EngineRig, AnalyticsSdk {
  /// Longer than any dialog takes to come in or to go out.
  static constexpr base::Seconds kSettle = 0.8;

  /// A screen that counts the taps that reach it.
  struct Screen {
    static constexpr std::string_view kName = "test.screen";
  };

  explicit DialogRig(kivo::Size view = {1136, 640})
      : EngineRig({.viewSize = view, .os = kivo::Os::Android}), screenMode(ScreenMode::forView(view)) {
    screenMode.applyTo(host.display());
    preferPackFiles(engine.resourceFilter());
    content.folder = support::buildDir() / "content";
    engine.director().add<Screen>([this](const base::Agent& agent, Screen) {
      ui.tapCatcher(agent, host.display().newStage2D(), [this] { ++screenTaps; });
    });
    changeScreen();
  }
  ~DialogRig() override { host.scheduler().shutDown(); }

  void changeScreen() { engine.director().load(Screen{}); }
  void run(base::Seconds duration = kSettle) { host.scheduler().run(duration); }

  void open(DialogArgs args) {
    dialogs.open(std::move(args));
    run();
  }

  void tapAt(kivo::Vec2 screenPoint) {
    host.input().press(screenPoint);
    host.input().release();
  }

  /// Taps the live button with that name or caption. False when there is none.
  bool tryTap(std::string_view label) {
    for (const kivo::LiveButton& button : kivo::liveButtons(ui)) {
      if (button.symbol != label && button.caption != label) continue;
      tapAt(button.tapPoint);
      return true;
    }
    return false;
  }
  void tap(std::string_view label) { EXPECT_TRUE(tryTap(label)) << label; }
  /// Taps `button` twice while its first answer is pending, then keeps the dialog open and taps it once more: a
  /// guarded button answers once a time, so `asked` ends with two answers.
  void tapWhileAnswerPending(std::string_view button, const std::vector<DialogAnswer>& asked) {
    tap(button);
    tap(button);
    ASSERT_EQ(asked.size(), 1U);
    asked[0].stayOpen();
    tap(button);
  }

  [[nodiscard]] std::ptrdiff_t timesShown(std::string_view text) const {
    return std::ranges::count(host.visibleTexts(), text, &kivo::VisibleText::text);
  }
  [[nodiscard]] bool shows(std::string_view text) const { return timesShown(text) > 0; }

  /// A callback that adds to `events`.
  std::function<void()> note(std::string event) {
    return [this, event] { events.push_back(event); };
  }

  void report(std::string_view, const std::vector<std::string_view>& texts) override {
    reports.push_back(fmt::format("{}", fmt::join(texts, "|")));
  }
  [[nodiscard]] std::optional<std::string> campaignSource() const override { return std::nullopt; }

  Events events;
  Events reports;
  int screenTaps = 0;

  ScreenMode screenMode;
  kivo::Ui ui{engine};
  Settings settings{.updateUrl = std::string(support::FakeContent::kUrl)};
  DebugSwitches switches;
  Record record{files};
  Locale locale;
  Configurations configs{files};
  Sounds sounds{engine, record};
  support::FakeContent content{&files};
  Updater updater{files, content, settings};
  Packs packs{files, updater, switches};
  UserInfo userinfo;
  base::Signal<> updateInfoEvent;
  Analytics analytics{this};
  DialogEnvironment environment{ui,     settings, screenMode, record,          locale,   configs,
                                sounds, packs,    userinfo,   updateInfoEvent, analytics};
  Tips tips{environment};
  Dialogs dialogs{environment, tips};
};

/// Fails the test in which anything warns: a missing node, frame, picture or keyframe symbol.
class DialogTest : public testing::Test, protected DialogRig {
 protected:
  void SetUp() override { testing::internal::CaptureStderr(); }
  void TearDown() override {
    const std::string log = testing::internal::GetCapturedStderr();
    const std::size_t warning = log.find("Warning: ");
    if (warning != std::string::npos) ADD_FAILURE() << log.substr(warning, log.find('\n', warning) - warning);
  }
};

}  // namespace rozu
