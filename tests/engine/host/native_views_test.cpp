/*
 * Drives notices, dialogs, text fields and web views with simulated touches and keys, and checks
 * them through the texts that the host shows. The fixture also listens to the host's input and
 * writes down what it hears, so a test can tell input that a view took from input that passed
 * through. The last test checks page parsing on its own.
 */
#include "engine/host/native/page_text.h"
#include "engine/host/native/text_field.h"
#include "engine/host/native/web_view.h"
#include "host_fixture.h"

namespace kivo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class NativeViewsTest : public HostTest {
 protected:
  // Whatever is not a release is written down as "touch", so an exact list also rules out stray
  // moves.
  NativeViewsTest() : HostTest({960, 640}) {
    input.touch.add(
        [this](const TouchReport& report) { heard.emplace_back(report.kind == TouchKind::Up ? "up" : "touch"); });
    input.key.add([this](const KeyReport& report) { heard.push_back(report.name); });
  }

  [[nodiscard]] Vec2 placeOf(std::string_view wanted) const {
    for (const VisibleText& text : host.visibleTexts()) {
      if (text.text == wanted) return text.screen;
    }
    ADD_FAILURE() << wanted << " is not shown";
    return {};
  }

  void drag(Vec2 from, Vec2 to) {
    input.press(from);
    input.moveTo(to);
    input.release();
  }

  void ask() {
    // A "retry" opens the next dialog from inside the callback of the one being answered.
    views.confirm({"Error", "Connect failed", "Retry", "Cancel"}, [this](bool retry) {
      heard.emplace_back(retry ? "retry" : "cancel");
      if (retry) ask();
    });
  }

  Input& input = host.input();
  NativeViews& views = host.nativeViews();
  std::vector<std::string> heard;
};

TEST_F(NativeViewsTest, ANoticeGivesWayToTheNextLetsTouchesThroughAndFades) {
  views.makeText("first");
  views.makeText("second");
  host.scheduler().run(1);
  ASSERT_EQ(host.visibleTexts().size(), 1);
  drag(placeOf("second"), placeOf("second"));
  EXPECT_THAT(heard, Contains("up"));
  host.scheduler().run(2);
  EXPECT_THAT(host.visibleTexts(), IsEmpty());
}

TEST_F(NativeViewsTest, ADialogTakesAllInputAndMayBeReopenedByItsAnswer) {
  ask();
  const TextField later(views, {0, 0, 960, 640});
  host.display().clearStages();
  // A press beside a button released on it, and a press on one button released on the other, are
  // both no answer.
  drag({5, 5}, placeOf("Retry"));
  drag(placeOf("Retry"), placeOf("Cancel"));
  input.pressKey("G");
  input.typeText("g");
  input.pressKey(key::kEnter, true);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(later.text(), "");

  drag(placeOf("Retry"), placeOf("Retry"));
  EXPECT_THAT(texts(), ElementsAre("Error", "Connect failed", "Cancel", "Retry"));
  // The tap on Retry opened a second dialog. The first Back answers it with "cancel"; the second
  // finds no dialog and reaches the listener.
  input.pressKey(key::kBack);
  input.pressKey(key::kBack);
  host.tick();
  EXPECT_THAT(heard, ElementsAre("retry", "cancel", "back"));
  EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(NativeViewsTest, ATouchEndsWhereItBegan) {
  input.press({5, 5});
  // The field now covers the point touched before and is destroyed in mid touch. From here on the
  // listener hears a single "up" and nothing of the move.
  auto field = std::make_unique<TextField>(views, Box{0, 0, 100, 40});
  input.press({5, 5});
  field.reset();
  input.moveTo({6, 6});
  input.release();
  EXPECT_THAT(heard, ElementsAre("touch", "up"));
}

TEST_F(NativeViewsTest, AFieldEditsWholeCharacters) {
  auto field = std::make_unique<TextField>(views, Box{100, 100, 200, 40});
  field->setHint("Search...");
  EXPECT_THAT(texts(), ElementsAre("Search..."));

  // The line break is dropped, leaving "a台球é". Left and Backspace remove 球, Home and Delete remove
  // "a", and Backspace at the start and Delete at the end do nothing: "台é". After the "!", a tap
  // at the left edge puts the cursor first, so "<" leads.
  input.typeText("a台球\né");
  for (const auto name :
       {key::kLeft, key::kBackspace, key::kHome, key::kBackspace, key::kDelete, key::kEnd, key::kDelete})
    input.pressKey(name);
  input.typeText("!");
  drag({101, 120}, {101, 120});
  input.typeText("<");
  EXPECT_EQ(field->text(), "<台é!");

  input.pressKey("G");
  input.pressKey(key::kBack);
  // The field is destroyed by its own event. Enter is still not heard, and the "T" after it is.
  field->submitted.add([&] { field.reset(); });
  input.pressKey(key::kEnter);
  input.pressKey("T");
  EXPECT_THAT(heard, ElementsAre("back", "T"));
  EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(NativeViewsTest, AWebViewScrollsItsPageAndSurvivesLateAndFailedReplies) {
  std::function<void(std::optional<std::string>)> reply;
  views.setPageFetcher([&](const std::string&, auto done) { reply = std::move(done); });
  const auto open = [&] { return std::make_unique<WebView>(views, Box{0, 0, 300, 100}, "http://news/"); };

  // The view is gone before its reply comes, so the reply must not touch it.
  open().reset();
  reply("<p>late</p>");
  auto view = open();
  reply(std::nullopt);
  EXPECT_THAT(texts(), ElementsAre("The page could not be loaded."));

  view = open();
  reply("<h1>first</h1><p>a<p>b<p>c<p>d<p>last");
  EXPECT_THAT(texts(), AllOf(Contains("first"), Not(Contains("last"))));
  // The drag goes far beyond the page, yet scrolling stops where the last block still shows.
  drag({50, 90}, {50, -5000});
  EXPECT_THAT(texts(), AllOf(Contains("last"), Not(Contains("first"))));
  input.scroll({50, 50}, 100);
  EXPECT_THAT(texts(), Contains("first"));
  EXPECT_THAT(heard, IsEmpty());
}

TEST(PageText, KeepsWhatAReaderSees) {
  using enum PageBlock::Kind;
  // Markup, comments, titles, styles and scripts go, and runs of white space shrink to one space.
  // An unknown entity, or a number beyond Unicode, stays as written.
  const std::vector<std::pair<std::string, std::vector<PageBlock>>> cases{
      {"<!DOCTYPE html><title>x</title><STYLE>p>b{}</STYLE><h2 id=a>News</h2>tail",
       {{Heading, "News"}, {Paragraph, "tail"}}},
      {"<p> a\n  <b>b</b>c<br/> d<!-- <p>no --></p><ul><li>e</ul>", {{Paragraph, "a bc\nd"}, {ListItem, "e"}}},
      {"1 < 2 &amp; &#x53f0;&#29699; &nope; &#99999999; & ;", {{Paragraph, "1 < 2 & 台球 &nope; &#99999999; & ;"}}},
      {"ok<script>never closed", {{Paragraph, "ok"}}},
      {"<", {{Paragraph, "<"}}},
      {"</", {}},
  };
  for (const auto& [html, blocks] : cases) EXPECT_EQ(pageText(html), blocks) << html;
}

}  // namespace
}  // namespace kivo
