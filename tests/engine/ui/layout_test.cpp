/*
 * Checks how editor files become live node trees, and how those trees are driven and torn down.
 * The parametrised tests hold an XML and a binary fixture to the same expectations, while the
 * others store small layouts built from CcbNode descriptions and load them by file name. Clock
 * ticks and taps go through the rig, and callbacks made by note() append to heard, which is
 * compared as an ordered record. The agent passed to a load owns the result, so ending that agent
 * ends the layout too.
 */
#include <numbers>

#include "engine/framework/samples.h"
#include "engine/host/sprite.h"
#include "engine/ui/widgets/simple_dialog.h"
#include "support/ui_rig.h"

namespace kivo {
namespace {

using support::CcbNode;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class LayoutTest : public testing::Test, public support::UiRig {};

class EditorLayoutTest : public LayoutTest, public testing::WithParamInterface<const char*> {
 protected:
  // Runs during fixture construction, so each test body starts with a loaded layout. Both forms
  // are stored under one name, which leaves the content as the sole difference.
  Layout layout = ui.load(
      store("editor.ccb", *base::readFile(support::sourceDir() / "tests/engine/ui/fixtures" / GetParam())), agent);
};

INSTANTIATE_TEST_SUITE_P(BothForms, EditorLayoutTest, testing::Values("editor_xml.ccb", "editor_binary.ccb"));

TEST_P(EditorLayoutTest, PlacementIsConverted) {
  EXPECT_EQ(layout.node("ccbroot").position(), (Vec2{0, 640}));
  EXPECT_EQ(layout.node("middle").localToWorld(), (Vec2{480, 540}));
  EXPECT_DOUBLE_EQ(layout.node("middle").rotation(), -std::numbers::pi / 2);
  EXPECT_EQ(layout.node("corner").position(), (Vec2{100, -50}));
  EXPECT_EQ(layout.node("corner").z(), 3);
  EXPECT_EQ(layout.node("absolute").presentation()->bounds(), (Box{0, -100, 200, 100}));
  EXPECT_EQ(layout.node("absolute").color(), (Color{1, 128 / 255.0, 0, 128 / 255.0}));
}

TEST_P(EditorLayoutTest, PicturesAreBuilt) {
  const auto& frame = layout.get<Scale9Widget>("S9_frame");
  EXPECT_EQ(frame.node().size(), (Size{300, 80}));
  EXPECT_EQ(frame.node().scale(), (Vec2{1, 1}));
  EXPECT_EQ(frame.settings().inset, (Insets{10, 12, 14, 16}));
  EXPECT_EQ(frame.settings().blend, (Blend{BlendFactor::SrcAlpha, BlendFactor::One}));

  const auto picture = layout.get<ImageWidget>("picture").node().presentation<Image>();
  EXPECT_EQ(picture->size(), (Size{40, 30}));
  EXPECT_EQ(picture->texture(), host.resources().texture("res://launcher/bg.png")) << "beside the last absolute name";

  const auto digit = layout.get<SpriteWidget>("S9_digit").node().presentation<Sprite>();
  EXPECT_EQ(digit->action(), "7");
  EXPECT_EQ(digit->anchor(), anchor::kRight);

  EXPECT_EQ(layout.node("label").color(), kWhite);
  layout.get<Label>("label").setText("Bye");
  EXPECT_EQ(host.visibleTexts().at(0).text, "Bye");
}

TEST_P(EditorLayoutTest, TheRarerWidgetsWork) {
  auto& popup = layout.get<PopupLayer>("popup");
  // The popup starts at scale zero. At 60 ticks a second, 0.1 seconds of opening or closing take 6
  // ticks, so the seventh is past the end.
  EXPECT_EQ(popup.node().scale(), Vec2{});
  popup.popup(0.1);
  tick(7);
  EXPECT_EQ(popup.node().scale(), (Vec2{1, 1}));
  popup.popdown(0.1);
  tick(7);
  EXPECT_FALSE(popup.node().visible());

  auto& bar = layout.get<BarView>("bar");
  bar.setColors(Color::rgb(0xff0000), Color::rgb(0x00ff00));
  // Value 1 of length 4 puts the colour a quarter of the way from red to green: 0.75 red and 0.25
  // green.
  bar.setLength(4);
  bar.setValue(1);
  EXPECT_EQ(bar.node().children().at(0).color(), (Color{0.75, 0.25, 0}));

  const auto& sparks = layout.get<ParticleWidget>("sparks");
  const ParticleEmitter emitter = sparks.emit();
  EXPECT_TRUE(sparks.node().visible());
  EXPECT_EQ(sparks.settings().psd.findNumber("minRadius"), 7);
  EXPECT_EQ(sparks.settings().psd.findNumber("sourcePositionVariancey"), 4);
  EXPECT_EQ(sparks.settings().psd.findNumber("startColorGreen"), 0.5);

  EXPECT_FALSE(layout.has("later"));
  layout["pack__dlc__"].createDLCNode();
  EXPECT_TRUE(layout.node("later").alive());

  EXPECT_TRUE(emitter.alive());
  layout.remove();
  EXPECT_FALSE(emitter.alive());
}

TEST_F(LayoutTest, FaultsNameTheLayoutAndTheNodeAndLeaveNothingBehind) {
  // Pairs a faulty node with the text its error must contain. The message has to hold "bad" as
  // well, which S9_bad also satisfies, and the texts are matched letter for letter, Scale9Spite
  // included.
  const std::vector<std::pair<CcbNode, std::string>> faults{
      {CcbNode("CCNode", "bad").without("rotation"), "rotation"},
      {CcbNode("CCSprite", "bad").without("color"), "color"},
      {CcbNode("CCNode", "bad").text("position", "here"), "bad"},
      {CcbNode("CCNode", "bad").text("customClass", "Rocket"), "Rocket"},
      {CcbNode("CCSprite", "S9_bad"), "Scale9Spite need a image."},
      {CcbNode("CCAnimation", "bad")
           .text("spriteFramesFile", "res://ani/ui/ani_chipround.plist")
           .text("spriteFile", "1.png"),
       "1.png"},
  };
  for (const auto& fault : faults) {
    // A good button stands ahead of the faulty node, so a load that fails partway may already have
    // something to undo. The checks below expect just the rig's one stage and no touch root.
    const std::string file = layoutFile({CcbNode::button("fine"), fault.first});
    EXPECT_THAT([&] { ui.load(file, agent); },
                ThrowsMessage<LayoutError>(AllOf(HasSubstr(file), HasSubstr("bad"), HasSubstr(fault.second))));
    EXPECT_EQ(host.display().stages().size(), 1U);
    EXPECT_EQ(ui.touchTree().rootCount(), 0U);
  }
  EXPECT_THAT([&] { ui.load("absent", agent); }, ThrowsMessage<LayoutError>(HasSubstr("res://ani/ui/absent.ccb")));

  const Layout layout = load({CcbNode("CCNode", "holder")});
  EXPECT_THAT([&] { std::ignore = layout.get<Button>("holder"); },
              ThrowsMessage<LayoutError>(layout.uri() + ": node \"holder\" is no button"));
  EXPECT_THAT([&] { layout.hide("ghost"); }, ThrowsMessage<LayoutError>(layout.uri() + ": no node is named \"ghost\""));
}

TEST_F(LayoutTest, TheLaterNameWinsAndAFathersSelectorIsLaterThanItsChilds) {
  const Layout layout = load({CcbNode::button("twin").with({CcbNode::button("twin").at(200, 0)})});
  // Father and child share a name, and the child sits 200 to the right, so x tells which of them
  // was found. The two taps below leave "father" in the record once, so just one of the buttons
  // answers to twin_tap.
  EXPECT_EQ(layout.node("twin").x(), 200);
  layout.registerSelectors({{"twin_tap", note("father")}});
  tap({200, 0});
  tap({0, 0});
  EXPECT_THAT(heard, ElementsAre("pool_select_button", "father", "pool_select_button"));
}

TEST_F(LayoutTest, CopiesAreIndependentAndGoWithoutATrace) {
  const std::string file = layoutFile({CcbNode::button("bt")});
  const base::Agent overlay = agent.child();
  const Layout first = ui.load(file, stage, agent);
  ASSERT_FALSE(files.remove(file)) << "a file is read only once";
  const Layout second = ui.load(file, stage, overlay);
  auto& button = first.get<Button>("bt");

  first.remove();
  tick();
  EXPECT_THAT(stage.children(), ElementsAre(second.root()));
  // The widget reference and the layout handle are used after the layout is gone. These calls must
  // neither crash nor reach the surviving copy, which came from the same file.
  button.setEnabled(true);
  button.write("still harmless", "mid");
  button.flash();
  first.play("no such table", "up");
  EXPECT_TRUE(second.node("bt").alive());

  overlay.remove();
  EXPECT_THAT(stage.children(), IsEmpty());
  EXPECT_THAT(ui.layouts(), IsEmpty());
}

TEST_F(LayoutTest, WritingReplacesTheLastText) {
  const Layout layout = load({CcbNode("CCNode", "txt").at(100, 100)});
  layout.write("txt", "one", "mid");
  layout.write("txt", "two", "left");
  layout.write("txt", "three", "left");
  ASSERT_EQ(host.visibleTexts().size(), 1U);
  EXPECT_EQ(host.visibleTexts()[0].text, "three");
}

TEST_F(LayoutTest, KeyframesPlayOnALayoutOrBringTheirOwn) {
  const std::string file = layoutFile({CcbNode("CCNode", "layer_bg")});
  store("slide.json", R"({"showing": true, "up": [{"symbol": "layer", "y": {"0": 900, "3": 300}}]})");
  const Layout layout = ui.load(file, agent);
  // The table speaks of "layer", and the map ties that symbol to the node layer_bg. The key at 0
  // applies at once, hence 900 before any tick, and 10 ticks carry y past the last key to 300.
  layout.play("data://slide", "up", {{"layer", "layer_bg"}}, note("arrived"));
  EXPECT_EQ(layout.node("layer_bg").y(), 900);
  tick(10);
  EXPECT_EQ(layout.node("layer_bg").y(), 300);

  // This table names its own layout through "ccb", so its symbol is the node's name and needs no
  // map. Playing once removes that layout at the end, while the tap catcher on the same stage must
  // go on hearing taps.
  store("pop.json", R"({"ccb": ")" + file + R"(", "actions": [{"symbol": "layer_bg", "show": 0, "x": {"3": 5}}]})");
  const Effect effect = ui.effect("data://pop", stage, agent);
  ui.tapCatcher(agent, stage, note("tap"));
  effect.playOnce("actions", note("played"));
  tick(10);
  EXPECT_FALSE(effect.layout().alive());
  tap({1, 1});
  EXPECT_THAT(heard, ElementsAre("arrived", "played", "tap")) << "the stage keeps its touch root";
}

TEST_F(LayoutTest, ASimpleDialogRelaysItsButtonsUntilItCloses) {
  const Layout layout = load({CcbNode::button("bt")});
  SimpleDialog dialog(layout["bt"]);
  dialog.addSelector(layout.get<Button>("bt").evTapped, "ok");
  // The handler closes the dialog from inside the event it is answering. The second fire then
  // finds the relay cut, so "ok" is heard once.
  dialog.event("ok").add([&] {
    heard.emplace_back("ok");
    dialog.close();
  });
  layout.fire("bt_tap");
  layout.fire("bt_tap");
  EXPECT_THAT(heard, ElementsAre("ok"));
  EXPECT_FALSE(layout.node("bt").visible());
}

TEST_F(LayoutTest, MangledEditorFilesLoadOrFailWithAnError) {
  int round = 0;
  for (const char* fixture : {"editor_xml.ccb", "editor_binary.ccb"}) {
    const std::string file = *base::readFile(support::sourceDir() / "tests/engine/ui/fixtures" / fixture);
    // A load that throws never gets to remove(), so the empty list at the end also shows that
    // failed loads leave no layout behind.
    samples::expectSurvivesMangling(file, [&](const std::string& mangled) {
      // Each under a name of its own, since a layout file is read only once.
      const Layout layout = ui.load(store(fmt::format("mangled{}.ccb", ++round), mangled), agent);
      layout.remove();
    });
  }
  tick();
  EXPECT_THAT(ui.layouts(), IsEmpty());
}

TEST_F(LayoutTest, EveryLayoutOfThePackageCanBeBuilt) {
  const auto package = support::buildDir() / "res";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(package)) {
    if (entry.path().extension() != ".ccb") continue;
    EXPECT_NO_THROW(ui.load("res://" + entry.path().lexically_relative(package).string(), agent));
  }
  // The loaded layouts stay under the agent, so this fails if the walk met no layout file and the
  // loop checked nothing.
  EXPECT_FALSE(ui.layouts().empty());
}

}  // namespace
}  // namespace kivo
