/*
 * Drives buttons, switches and switch groups with simulated fingers and checks their looks, their
 * events and the order in which these come. Layouts are built from described nodes and loaded
 * through the UI rig. Handlers and the click sound write into one shared list, heard, so a test
 * can compare their order as well as their presence. The later tests let handlers remove what is
 * being touched, and end with a long run of random touches.
 */
#include "engine/framework/director.h"
#include "engine/host/sprite.h"
#include "engine/ui/inspection.h"
#include "support/ui_rig.h"

namespace kivo {
namespace {

using support::CcbNode;
using testing::ElementsAre;
using testing::IsEmpty;

// button() places its button here, so tests press this spot without asking the layout.
constexpr Vec2 kSpot{300, 300};
constexpr const char* kClick = "pool_select_button";

CcbNode button(const std::string& name) { return CcbNode::button(name).at(kSpot.x, kSpot.y); }
CcbNode toggle(const std::string& name, double x) { return CcbNode::button(name, "CCSwitch").at(x, kSpot.y); }

struct Page {
  static constexpr std::string_view kName = "page";
};

class ButtonTest : public testing::Test, public support::UiRig {
 protected:
  std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const VisibleText& text : host.visibleTexts()) found.push_back(text.text);
    return found;
  }
};

TEST_F(ButtonTest, ACaptionedButtonFiresWithin25PixelsAndLetsItsListScrollAt26) {
  // The caption is taken from the part after the double underscore, with the hyphen shown as a
  // space.
  const std::string selector = "btf_midbt28green_menu__PLAY-NOW";
  const Layout page = load({CcbNode("CCNode", "list").with({button("bt_play").text("selector", selector)})});
  ui.scrollCatcher(agent, ScrollArgs::moving(page.node("list"), Axis::Y, 0, 1000));
  const Node caption = page.get<Button>("bt_play").caption();
  // Notes the caption's shade at the moment of firing: 0.3 shows that the handler runs while the
  // button still looks pressed, and before the click.
  page.on(selector, [&] { heard.push_back(fmt::format("fired at {}", caption.color().r)); });
  EXPECT_THAT(texts(), ElementsAre("PLAY NOW"));

  // A slide of 25 pixels still counts as a tap, and the list has not moved.
  slide(kSpot, kSpot - Vec2{0, 25});
  release();
  EXPECT_THAT(takeHeard(), ElementsAre("fired at 0.3", kClick));
  EXPECT_EQ(caption.color().r, 1);
  EXPECT_EQ(page.node("list").y(), 0);

  slide(kSpot, kSpot - Vec2{0, 26});
  EXPECT_EQ(caption.color().r, 1) << "it comes up as soon as the list takes the touch";
  // The list counts from where it took the touch, not from the press: 29 - 26 = 3 pixels up, so
  // its y is -3.
  moveTo(kSpot - Vec2{0, 29});
  release();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(page.node("list").y(), -3);
}

TEST_F(ButtonTest, LooksFollowThePressAndTheEnabledFlag) {
  // A button without the flag starts disabled: the first tap neither fires nor clicks, as the
  // empty list further down confirms.
  const Layout page = load({button("bt")
                                .without("isEnabled")
                                .text("spriteFramesFile", "res://ani/ui/ani_chipround.plist")
                                .text("spriteFileNormal", "0.png")
                                .text("spriteFileSelected", "1.png")
                                .text("spriteFileDisabled", "2.png")});
  auto& widget = page.get<Button>("bt");
  const auto look = [&] { return widget.node().presentation<Sprite>()->action(); };
  page.on("bt_tap", [&] { widget.setEnabled(false); });
  tap(kSpot);
  EXPECT_EQ(look(), "2.png");

  widget.setEnabled(true);
  // The button reaches from 250 to 350, so 351 is just outside. It keeps its pressed look there,
  // but letting go does not fire it.
  slide(kSpot, {351, 300});
  EXPECT_EQ(look(), "1.png");
  release();
  EXPECT_EQ(look(), "0.png");
  EXPECT_THAT(heard, IsEmpty());

  // The corner itself still belongs to the button, so this tap fires and the handler disables it.
  tap({350, 330});
  EXPECT_EQ(look(), "2.png") << "its handler disabled it";
  EXPECT_THAT(heard, ElementsAre(kClick));
}

TEST_F(ButtonTest, MarksInTheSelectorDimANamesakeAndMuteTheClick) {
  // The selector is also the name of another node, which is dimmed to 0.3 with the press and
  // restored at the release. The list holds no click after the handler's entry.
  const Layout page = load({button("bt_ok").text("selector", "NA_btt_ok"), CcbNode("CCNode", "NA_btt_ok")});
  const Node namesake = page.node("NA_btt_ok");
  page.on("NA_btt_ok", note("ok"));
  press(kSpot);
  EXPECT_EQ(namesake.color().r, 0.3);
  release();
  EXPECT_EQ(namesake.color().r, 1);
  EXPECT_THAT(heard, ElementsAre("ok"));

  // The namesake is dimmed for a disabled button too, without any finger on it.
  page.get<Button>("bt_ok").setEnabled(false);
  EXPECT_EQ(namesake.color().r, 0.3);
}

TEST_F(ButtonTest, DisabledUnderTheFingerItShowsItsDisabledLookUndimmed) {
  const Layout page = load({button("btt_ok")
                                .text("selector", "btt_ok")
                                .text("spriteFramesFile", "res://ani/ui/ani_chipround.plist")
                                .text("spriteFileNormal", "0.png")
                                .text("spriteFileDisabled", "2.png")});
  press(kSpot);
  // Disabled between press and release, the button must not keep the press's 0.3 once the finger
  // is gone.
  page.get<Button>("btt_ok").setEnabled(false);
  release();
  EXPECT_EQ(page.node("btt_ok").color().r, 1);
}

TEST_F(ButtonTest, ASwitchTogglesSilentlyAndShowsTheCaptionOfItsState) {
  const std::string name = "btf_midbt28gray__OFF-X";
  // A switch takes its selector as the caption of its other state, not as the name of a handler,
  // so hasSelector() is false for it.
  const Layout page = load({toggle(name, kSpot.x).text("selector", "btf_midbt28blue__ON")});
  auto& widget = page.get<Switch>(name);
  page.on(name + "_evOn", note("on"));
  page.on(name + "_evOff", note("off"));
  EXPECT_FALSE(page.hasSelector("btf_midbt28blue__ON"));
  EXPECT_THAT(texts(), ElementsAre("OFF"));
  tap(kSpot);
  EXPECT_THAT(texts(), ElementsAre("ON"));

  // Asking for the state it already has reports nothing, and the bare call then turns it off. Once
  // disabled, the switch ends off and reports nothing more.
  widget.changeState(true);
  widget.changeState();
  widget.setEnabled(false);
  widget.setState(true);
  tap(kSpot);
  EXPECT_THAT(heard, ElementsAre("on", "off"));
  EXPECT_FALSE(widget.getState());
}

class GroupTest : public ButtonTest {
 protected:
  // The members page and group are already built when this body runs, so their events can be
  // joined here. Every listener writes into heard, which makes the order between group and switch
  // visible.
  GroupTest() {
    group.evClearSelected.add([this](const std::string& key, Switch*) { heard.push_back("clear " + key); });
    group.evSelected.add([this](const std::string& key, Switch*, bool byCode) {
      heard.push_back((byCode ? "code " : "chosen ") + key);
    });
    page.on("menu_AllCleared", note("none"));
    for (const char* selector : {"a_evOn", "a_evOff", "b_evOn", "b_evOff"}) page.on(selector, note(selector));
  }

  Layout page = load({CcbNode("CCGroup", "menu").with({toggle("a", 100), toggle("b", 300), toggle("", 500)})});
  // Refers into page, so it has to be declared after it.
  Group& group = page.get<Group>("menu");
};

TEST_F(GroupTest, EventsComeInOrder) {
  group.select("a");
  // Selecting by code first clears an empty selection and reports the key, then turns the switch
  // on, which reports a second time as a choice.
  EXPECT_THAT(takeHeard(), ElementsAre("clear ", "code a", "clear a", "chosen a", "a_evOn"));
  group.select("a");
  // The switch is on already, so the second round of events is missing.
  EXPECT_THAT(takeHeard(), ElementsAre("clear a", "code a"));
  tap({300, 300});
  // The group reports its new choice before either switch reports its own change.
  EXPECT_THAT(takeHeard(), ElementsAre("clear a", "chosen b", "a_evOff", "b_evOn"));
  tap({300, 300});
  // Tapping the selected switch leaves the group empty, which this group allows because it is not
  // strict.
  EXPECT_THAT(takeHeard(), ElementsAre("clear b", "none", "b_evOff"));
  EXPECT_EQ(group.getSelection(), nullptr);
  tap({500, 300});
  EXPECT_THAT(heard, IsEmpty()) << "a switch without a name is no member";
}

TEST_F(GroupTest, AStrictGroupKeepsItsSelection) {
  group.setStrict(true);
  group.select("b");
  heard.clear();
  tap({300, 300});
  // The tap still reports the switch as off, yet the strict group leaves it on.
  EXPECT_THAT(takeHeard(), ElementsAre("b_evOff"));
  EXPECT_TRUE(page.get<Switch>("b").getState());

  group.removeAllSwitch();
  tap({100, 300});
  EXPECT_THAT(heard, IsEmpty());

  SwitchGroup loose(true);
  // A separate agent lets this layout end while the group lives on. The group must then drop the
  // destroyed switch from its selection instead of keeping a pointer to it.
  const base::Agent other = agent.child();
  loose.addSwitch("c", ui.load(layoutFile({toggle("c", 0)}), other).get<Switch>("c"));
  // The first switch added to a strict group is selected at once.
  EXPECT_TRUE(loose.getSelection()->getState());
  other.remove();
  tick();
  EXPECT_EQ(loose.getSelection(), nullptr);
}

TEST_F(ButtonTest, HandlersMayRemoveTheirLayoutOrLoadAScreen) {
  const std::string file = layoutFile({button("bt"), CcbNode("CCGroup", "menu").with({toggle("a", 100)})});
  const std::vector<std::function<void(const Layout&)>> endings{
      [](const Layout& layout) { layout.remove(); },
      [](const Layout& layout) { layout.root().removeChildren(); },
      [this](const Layout&) { engine.director().load(Page{}); },
  };
  // The page's handlers hold this by reference, so each round can choose another ending without
  // registering the page again.
  std::function<void(const Layout&)> ending;
  engine.director().add<Page>([&](const base::Agent& screen, Page) {
    const Layout layout = ui.load(file, screen);
    ui.scrollCatcher(screen, ScrollArgs::moving(layout.root(), Axis::Y, 0, 100));
    // The layout is captured by value, so its handle stays usable while the handler removes what
    // it stands for.
    for (const char* selector : {"bt_tap", "menu_ItemSelected"}) layout.on(selector, [&, layout] { ending(layout); });
  });
  for (const auto& chosen : endings) {
    ending = chosen;
    // The first spot is the button and the second is the switch, which makes no click and so
    // leaves the list empty.
    for (const Vec2 spot : {kSpot, Vec2{100, 300}}) {
      engine.director().load(Page{});
      const Widget& widget = ui.layouts().front()["bt"];
      tap(spot);
      EXPECT_FALSE(widget.node().alive());
      EXPECT_EQ(takeHeard().size(), spot == kSpot ? 1U : 0U) << "the click outlives its button";
      tick(2);
    }
  }
}

TEST_F(ButtonTest, TheListOfLiveButtonsHoldsJustWhatAFingerCouldTap) {
  // Of the six, the hidden, the distant and the disabled one drop out. bt_ok lies on the middle of
  // the wider bt_back, at the same centre.
  const Layout page = load({button("bt_back").size(400, 60), button("bt_ok").text("selector", "btf_midbt28__OK"),
                            button("hidden").at(600, 100).flag("visible", false), button("beyond").at(2000, 100),
                            button("disabled").at(600, 200).flag("isEnabled", false), toggle("sound", 800)});
  const auto live = liveButtons(ui);
  ASSERT_EQ(live.size(), 3U);
  EXPECT_EQ(live[1].symbol, "bt_ok");
  EXPECT_EQ(live[1].caption, "OK");
  // The centre (300, 300) less half of 100 x 60 gives the corner (250, 270).
  EXPECT_EQ(live[1].stageBox, (Box{250, 270, 100, 60}));
  for (const LiveButton& entry : live) {
    page.on(entry.selector, note(entry.symbol));
    // The point for bt_back has to avoid bt_ok, which covers its middle, or the wrong name would
    // be heard.
    tap(entry.tapPoint);
  }
  EXPECT_THAT(heard, ElementsAre("bt_back", kClick, "bt_ok", kClick, "sound"));

  const Layout dialog = load({CcbNode("CCNode", "mask").text("customClass", "gameui.ScreenMask"), button("bt_ok")});
  // The mask takes the touches meant for the page below, which leaves the dialog's own button.
  // liveSymbols() still finds both, the upper one first.
  ASSERT_EQ(liveButtons(ui).size(), 1U);
  EXPECT_THAT(liveSymbols(ui, "bt_ok"), ElementsAre(&dialog["bt_ok"], &page["bt_ok"]));
  dialog.on("mask_evTapped", [&] { dialog.remove(); });
  tap({5, 5});
  EXPECT_EQ(liveButtons(ui).size(), 3U);
}

// Random fingers over a screen whose buttons close overlays, open them, and load the screen again.
TEST_F(ButtonTest, RandomFingersOverHandlersThatEndWhatTheyTouch) {
  const std::string file = layoutFile(
      {CcbNode("CCNode", "list")
           .with({button("bt_close").at(200, 200).size(300, 200), button("bt_open").at(600, 200).size(300, 200),
                  button("bt_reload").at(400, 450).size(300, 200)}),
       CcbNode("CCGroup", "menu").with({toggle("a", 100), toggle("b", 700)})});
  // Declared before it is assigned because the handler of bt_open calls it again for the overlay.
  std::function<void(const base::Agent&, const Node&)> build;
  build = [&](const base::Agent& screen, const Node& father) {
    // An empty father means a fresh screen, any other one an overlay inside that node.
    const Layout layout = father.alive() ? ui.load(file, father, screen) : ui.load(file, screen);
    ui.scrollCatcher(screen, ScrollArgs::moving(layout.node("list"), Axis::Y, 0, 300));
    layout.on("bt_close_tap", [this, layout] {
      heard.emplace_back("close");
      layout.remove();
    });
    // screen and layout are copied, since the parameters are gone when the handler runs. The child
    // agent ties the overlay's life to its screen.
    layout.on("bt_open_tap", [&, screen, layout] {
      heard.emplace_back("open");
      build(screen.child(), layout.root());
    });
    layout.on("bt_reload_tap", [this] {
      heard.emplace_back("reload");
      engine.director().load(Page{});
    });
    layout.on("menu_ItemSelected", [this, layout] {
      heard.emplace_back("menu");
      layout.root().removeChildren();
    });
  };
  engine.director().add<Page>([&](const base::Agent& screen, Page) { build(screen, Node()); });
  engine.director().load(Page{});

  // Lifts the limit on touch points, so that several fingers can press at once.
  ui.touchTree().setTouchPointCount(std::nullopt);
  const std::vector<Vec2> spots{{200, 200}, {600, 200}, {400, 450}, {100, 300}, {700, 300}};
  std::map<int, Vec2> fingers;
  // The seed is fixed, so a failing sequence can be run again.
  base::Random random(11);
  for (int event = 0; event < 20'000; ++event) {
    const int index = random.between(1, 3);
    // The kind is drawn freely, so moves and releases also arrive for fingers that are not down.
    const auto kind = static_cast<TouchKind>(random.between(0, 2));
    Vec2& finger = fingers[index];
    // A new press starts near a button, while the other kinds go on from the finger's last place.
    // Steps of up to 20 each way add up, so some touches pass the 25 pixels at which the list
    // takes over.
    finger = kind == TouchKind::Down ? random.pick(spots) : finger;
    finger += Vec2{random.real(-20, 20), random.real(-20, 20)};
    host.input().touch({kind, finger, host.root().time(), index});
    if (random.between(0, 2) == 0) tick(random.between(1, 40));
    // Loading the page every hundred events brings back buttons that earlier handlers have
    // removed.
    if (event % 100 == 99) engine.director().load(Page{});
  }
  tick(120);
  // Shows that the random touches really reached each handler, or the run would prove little.
  for (const char* handler : {"close", "open", "reload", "menu"}) EXPECT_GT(std::ranges::count(heard, handler), 10);

  heard.clear();
  // Starts from a fresh screen, so an answer other than one open and one click would come from
  // state left in the touch tree.
  engine.director().load(Page{});
  tap({600, 200});
  EXPECT_THAT(heard, ElementsAre("open", kClick)) << "the tree still answers as it should";
}

}  // namespace
}  // namespace kivo
