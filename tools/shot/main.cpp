/*
 * Feeds standard input line by line to shot::answer and prints each answer, stopping at the first
 * request that is refused. The exit status is 0 on success, 1 for a bad request or failed output,
 * and 2 for an unknown option.
 */
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shot/shot_json.h"

namespace {

constexpr std::string_view kHelp = R"(Plays billiard shots to rest: one JSON line in, one out, until the input ends.
Usage: rozu-shot [--help] < shots.jsonl

In:  {"map":[32 integers],"mapFlag":N,"hit":[vigor,rx,ry,tx,ty]}
Out: {"map":[32 integers],"potted":[[ball,pocket]],"contacts":[[a,b]],"cushions":[[ball,cushion]],"steps":N}

map      x and y of balls 0 to 15 from the table's centre, y up; 65536 is 480 table pixels
mapFlag  bit i takes ball i off the table (default 0)
hit      power (65536 is a full stroke), aim, and the tip's offset (x right, y down, radius 65536)
steps    the shot's length in sixtieths of a second
)";

int answerLines() {
  std::string line;
  // The count rises for skipped blank lines too, so the number in an error message matches the
  // line in the input.
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      // Flushed, because a program at the other end of a pipe waits for each answer.
      std::cout << shot::answer(line) << '\n' << std::flush;
    } catch (const std::invalid_argument& error) {
      std::cerr << "rozu-shot: line " << number << ": " << error.what() << '\n';
      return 1;
    }
  }
  // A failed write leaves the stream in a failed state, so one test after the loop covers all the
  // answers.
  if (std::cout) return 0;
  std::cerr << "rozu-shot: cannot write the answers\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) return answerLines();
  const std::string_view option = argv[1];
  if (option == "--help" || option == "-h") {
    std::cout << kHelp;
    return 0;
  }
  std::cerr << "rozu-shot: unknown option " << option << " (see --help)\n";
  return 2;
}
