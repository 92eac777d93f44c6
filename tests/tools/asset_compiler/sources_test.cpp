/*
 * Checks the expressions that sources may hold in braces, and the messages that faulty sources
 * give. The first test calls interpolate directly with a few variables. The second sends each
 * fault through a whole Workshop build, so it doesn't matter which stage finds it, as long as a
 * SourceError comes out.
 */
#include <gmock/gmock.h>

#include "source/expression.h"
#include "workshop.h"

// Fontconfig points to its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }  // NOLINT

namespace assets {
namespace {

using testing::HasSubstr;

// Variables are set as text, yet count as numbers in arithmetic: 1 + 2*7 - 4/8 is 14.5.
// Subtraction groups from the left, so 10-3-2 is 5, and -7 % 4 keeps the minus sign, giving -3.
// Angles are in degrees: 100 * sin(30) is 50. mix works on each colour channel, where half of ff
// rounds up to 80. A doubled opening brace stands for a single one in the output.
TEST(Expressions, Evaluate) {
  Variables variables;
  variables.set("n", "7");
  variables.set("order", "");
  variables.set("tone", "go");
  const std::pair<const char*, const char*> cases[] = {
      {"{1+2*n-4/8}", "14.5"},
      {"{10-3-2} {-n%4} {2*(n+1)}", "5 -3 16"},
      {"ball{pad(n,2)}", "ball07"},
      {"{n>7 ? 'a' : n>=7 ? 'b' : 'c'}", "b"},
      {"{tone=='go' and not order}", "1"},
      {"{order or n!=7}", "0"},
      {"{order ? 1/order+item('a',n) : .5}", "0.5"},
      {"{mix(#000,#ff8000,.5)} {item('x y|z',0)} {round(100*sin(30))}", "#804000 x y 50"},
      {"{{n}", "{n}"},
  };
  for (const auto& [source, value] : cases) EXPECT_EQ(interpolate(source, variables, {}), value) << source;
}

TEST(Sources, FaultsNameTheFileTheLineAndTheReason) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"a.layout", "node\n  image src=gone.png", "a.layout:2: error: nothing draws the picture gone.png"},
      {"a.layout", "image src=kit#gone", "a.layout:1: error: the sheet kit has no frame 'gone'"},
      {"a.layout", "text \"Hi\" style=gone", "unknown text style 'gone'"},
      {"a.layout", "text \"球\"", "the text style 'body' has no '球'"},
      {"a.layout", "button btf_gone__OK size=50", "unknown caption style 'gone'"},
      {"a.layout", "node a\n\nnode a", "a.layout:3: error: the name 'a' is already taken"},
      {"a.layout", "node at=1,2 hiden=1", "node has no use for 'hiden'"},
      {"a.layout", "node at=1,x", "'at' wants 2 number(s)"},
      {"a.layout", "node\n    node\n  node", "a.layout:3: error: the indentation"},
      {"a.layout", "piece p w=?\n  node\np", "a.layout:3: error: p needs 'w'"},
      {"a.layout", "piece p\n  node at={x}\np", "a.layout:3: note: used here"},
      {"a.layout", "piece p\n  p\np", "contains itself"},
      {"a.svg", "<svg w='4' h='4'>\n<g></svg>", "a.svg:2: error: mismatched tag"},
      {"a.svg", "<svg w='4' h='4'>\n<cirlce/></svg>", "a.svg:2: error: <cirlce> is neither"},
      {"a.svg", "<svg w='4' h='4'>\n<rect fill='url(#gone)'/></svg>", "a.svg:2: error: nothing has the id 'gone'"},
      {"a.svg", "<svg><define id='d'><d/></define><png name='p' w='4' h='4'><d/></png></svg>", "draws itself"},
      {"a.svg", "<svg><png name='kit' w='4' h='4'/></svg>", "kit.png is already made by"},
      {"a.svg", "<svg><png name='../p' w='4' h='4'/></svg>", "cannot be a path in the package"},
      {"a.svg", "<svg><sheet name='kit'><frame name='dot' w='4' h='4'/></sheet></svg>", "dot.png is already drawn"},
      {"a.svg", "<svg><typeface name='f' font='No Such' weight='400'/></svg>", "'No Such' is not installed"},
      {"a.json", "{\n\"a\": 1,\n}", "a.json:3: error: syntax error"},
      {"a.png", "", "no source has this extension"},
  };
  for (const Case& bad : cases) {
    // A new folder for each case, so that no fault or output of one case reaches the next.
    const Workshop workshop;
    // Several cases lean on this file: they ask the sheet `kit` for a frame it lacks, use the
    // style `body`, or make kit.png or dot.png a second time.
    workshop.write("kit.svg",
                   "<svg><sheet><frame name='dot' w='4' h='4'/></sheet><font name='body' size='9' h='9'/></svg>");
    workshop.write(bad.file, bad.text);
    EXPECT_THAT([&] { workshop.build(); }, testing::ThrowsMessage<SourceError>(HasSubstr(bad.message)));
  }
}

}  // namespace
}  // namespace assets
