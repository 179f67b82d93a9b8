/*
 * Keeps the one table of commands, where each row joins a command's usage text and options to the
 * function that runs it and, for most, a check of its options. The checks look at how options fit
 * together, returning an empty string when they do and the message for the user when they do not.
 * The lookups at the end hand out views and pointers into this table, which lives until the
 * program ends, so callers neither copy nor free anything.
 */
#include "cli/CommandTable.h"

#include "cli/BookCommand.h"
#include "cli/Commands.h"
#include "cli/MendCommand.h"
#include "cli/Render.h"
#include "making/generate/Reach.h"

namespace pebblewalk {

namespace {

// The two options name different starting points: --moves plays from the start of the game, while
// --at takes the file as a game already in play. Using both would leave the position to answer for
// undecided.
std::string ValidateGamePosition(const CliOptions& options) {
  if (options.moves && options.atCurrent) return "--moves and --at do not go together";
  return "";
}

// The tests run from the general to the particular, and the first that fails gives the message.
// Passing them means only that the request is not ruled out; the generator may still give up at
// its time limit.
std::string ValidateGenerate(const CliOptions& options) {
  // Size and stones are plain numbers that default to 0, so the set of given names is what tells a
  // missing option from a value.
  if (!options.Given("--size") || !options.Given("--stones"))
    return "generate needs --size and --stones";
  // Stones are drawn only at positions 1 to size - 1 in each direction, so size 5 has room for 4 x
  // 4 = 16 stones and size 2 for a single one. This must come after the test that --size was
  // given, as the default of 0 would also yield 1.
  const std::int32_t interior = (options.size - 1) * (options.size - 1);
  if (options.stones > interior)
    return "a board of size " + std::to_string(options.size) + " has room for " +
           std::to_string(interior) + (interior == 1 ? " stone" : " stones");
  // The message takes its number from the same constant as the test, so the two stay in step if
  // the constant changes.
  if (options.unique && options.size < SmallestUniqueSize)
    return "no board of size " + std::to_string(SmallestUniqueSize - 1) +
           " or less has exactly one way to clear it";
  // This holds for any size, so it stands apart from the next test, which stops at a largest size.
  if (options.unique && options.stones == 2)
    return "two stones never have exactly one way to clear them";
  // Both limits matter at their edges: a board of exactly LargestSizeCountedInFull is still
  // refused when it has too few stones, while exactly FewestUniqueStones is let through. Larger
  // boards are not judged here, because the constant bounds what the message may claim.
  if (options.unique && options.size <= LargestSizeCountedInFull &&
      options.stones < FewestUniqueStones)
    return "no board of size " + std::to_string(LargestSizeCountedInFull) + " or less with " +
           std::to_string(FewestUniqueStones - 1) + " stones or fewer has exactly one way";
  return "";
}

// Both would write to standard output, and a reader expecting one JSON object would find a puzzle
// mixed into it. Without -o the optional is empty and compares unequal to the name, so --json
// alone passes.
std::string ValidateMend(const CliOptions& options) {
  if (options.json && options.output == StandardOutputName)
    return "--json and -o - do not go together";
  return "";
}

// Only the presence of -o is tested, so the name "-" passes as well; the message names the two
// usual forms.
std::string ValidateRender(const CliOptions& options) {
  if (!options.output) return "render needs -o OUT.png or -o OUT.svg";
  return "";
}

// hint and solve answer for the same positions: before the start, or a game in progress.
constexpr std::string_view GamePositionArguments =
    "[--moves \"X Y ...\" | --at \"PX PY CX CY\"] [--time-limit SECONDS] [--stats] [--json] FILE";

// The options from here to Json are shared by several rows, so changing one changes its help for
// each command that lists it. A row that needs other words writes its own entry under the same
// name, as solve does for --stats and mend for --time-limit.
constexpr CommandOption Moves = {.name = "--moves",
                                 .value = "\"X Y ...\"",
                                 .help = "play these clicks first: the start, then each move"};
constexpr CommandOption At = {.name = "--at",
                              .value = "\"PX PY CX CY\"",
                              .help = "the file is a game in play: previous, current position"};
constexpr CommandOption TimeLimit = {
    .name = "--time-limit", .value = "SECONDS", .help = "stop the search after SECONDS (status 3)"};
// An option without a value text is a plain switch, like this one.
constexpr CommandOption Stats = {.name = "--stats",
                                 .help = "write search counts, time and memory to standard error"};
constexpr CommandOption Json = {.name = "--json",
                                .help = "print one JSON object on one line instead of the text"};

// The table is built on the first call, so it does not depend on the order in which source files
// set up their globals. Designated initializers must follow the order in which the fields are
// declared. The usage line, the summary and the options of a row are written separately, so a new
// option has to be added to each. Where one option makes sense only beside another, needs names
// the partner: --max needs --count, and render's --time-limit needs --solution. Rows that read no
// puzzle file set takesFile to false, which makes the bash completion offer options there instead
// of file names.
const std::vector<CliCommand>& Table() {
  static const std::vector<CliCommand> table = {
      {.name = "hint",
       .arguments = GamePositionArguments,
       .summary = "print the stone the Hint button marks (\"x y\"), or \"Unsolvable!!\": before\n"
                  "the start, after the game --moves plays (the start, then each move), or\n"
                  "--at the previous and current position of the board as the file holds it",
       .options = {Moves, At, TimeLimit, Stats, Json},
       .validate = ValidateGamePosition,
       .run = RunHint},
      {.name = "solve",
       .arguments = GamePositionArguments,
       .summary = "print the start and every move that pressing Hint before each move gives;\n"
                  "with --moves or --at, the moves that finish the game from there",
       .options = {Moves,
                   At,
                   TimeLimit,
                   {.name = "--stats", .help = "as for hint, plus the walk's slowest hint"},
                   Json},
       .validate = ValidateGamePosition,
       .run = RunSolve},
      {.name = "check",
       .arguments =
           "[--count [--max N]] [--measure] [--time-limit SECONDS] [--stats] [--json] FILE",
       .summary = "report the size, the stones, the stones never drawn, the stones outside the\n"
                  "search, and whether the board can be cleared; --count counts the ways to\n"
                  "clear it, up to --max (default 2); --measure counts the good starts, the\n"
                  "forced steps and choices of the hint's walk, and the dead ends and\n"
                  "look-ahead of its wrong starts and moves",
       .options = {{.name = "--count", .help = "count the ways to clear the board, up to --max"},
                   {.name = "--max",
                    .value = "N",
                    .help = "stop counting at N ways (default 2: one or several)",
                    .needs = "--count"},
                   {.name = "--measure",
                    .help = "count the dead ends and look-ahead along the hint's walk"},
                   {.name = "--time-limit",
                    .value = "SECONDS",
                    .help = "stop the searches after SECONDS (status 3)"},
                   Stats,
                   Json},
       .run = RunCheck},
      {.name = "generate",
       .arguments = "--size N --stones K [--seed S] [--unique] [--time-limit SECONDS] [-o FILE]",
       .summary = "write a random clearable puzzle of size N (2 to 29) with K stones;\n"
                  "--unique asks for exactly one way to clear it; gives up after\n"
                  "--time-limit seconds (default 60)",
       .options = {{.name = "--size", .value = "N", .help = "the grid size, 2 to 29"},
                   {.name = "--stones", .value = "K", .help = "the number of stones, at least 2"},
                   {.name = "--seed",
                    .value = "S",
                    .help = "the seed (default 1): the same seed gives the same board"},
                   {.name = "--unique", .help = "a board with exactly one way to clear it"},
                   {.name = "--time-limit",
                    .value = "SECONDS",
                    .help = "give up after SECONDS (default 60; status 3)"},
                   {.name = "-o",
                    .value = "FILE",
                    .help = "write the puzzle to FILE, not standard output"}},
       .takesFile = false,
       .validate = ValidateGenerate,
       .run = RunGenerate},
      {.name = "mend",
       .arguments = "[-o OUT] [--time-limit SECONDS] [--json] FILE",
       .summary = "for a board with two or more ways, list up to ten changes of one stone (or,\n"
                  "where none works, two) after which it has exactly one, the best first;\n"
                  "-o writes the first one's board (--time-limit default 10)",
       .options = {{.name = "-o",
                    .value = "OUT",
                    .help = "save the first proposal's board as OUT (- prints it)"},
                   {.name = "--time-limit",
                    .value = "SECONDS",
                    .help = "stop looking after SECONDS (default 10; status 3)"},
                   Json},
       .validate = ValidateMend,
       .run = RunMend},
      {.name = "render",
       .arguments =
           "-o OUT.png|OUT.svg [--scale N] [--solution [--time-limit SECONDS]] [--format F] FILE",
       .summary = "draw the board as the game shows it after Open: a PNG of the window's\n"
                  "picture, enlarged N times (1 to 8), or an SVG for print; --solution\n"
                  "draws the hint walk over either; -o - writes to standard output in the\n"
                  "format F (png or svg)",
       .options = {{.name = "-o",
                    .value = "OUT",
                    .help = "write to OUT, a .png or .svg name; - is standard output"},
                   {.name = "--scale",
                    .value = "N",
                    .help = "PNG only: each pixel N x N times, 1 to 8 (default 1)"},
                   {.name = "--solution",
                    .help = "draw the way that solve prints, numbered, over the board"},
                   {.name = "--time-limit",
                    .value = "SECONDS",
                    .help = "stop the solution's search after SECONDS (status 3)",
                    .needs = "--solution"},
                   {.name = "--format",
                    .value = "F",
                    .help = "png or svg: for -o -, else as OUT's extension says"}},
       .validate = ValidateRender,
       .run = RunRender},
      {.name = "book",
       .arguments = "[--puzzles N] [--seed S] [--paper a4|letter] -o DIR",
       .summary = "make a book of N puzzles (default 120) with exactly one way each, in\n"
                  "sections of rising size, as puzzle files 001.txt ..., their index\n"
                  "book.json and book.pdf to print (A4, or US letter), in the new folder DIR",
       .options = {{.name = "--puzzles",
                    .value = "N",
                    .help = "how many puzzles, 1 to 999 (default 120)"},
                   {.name = "--seed",
                    .value = "S",
                    .help = "the seed (default 1): the same seed gives the same book"},
                   {.name = "--paper", .value = "a4|letter", .help = "the paper size (default a4)"},
                   {.name = "-o", .value = "DIR", .help = "the new folder to write the book into"}},
       .takesFile = false,
       .validate = ValidateBook,
       .run = RunBook},
  };
  // Limits and defaults inside the help texts are plain words, not taken from the code: "default
  // 2" for --max repeats the value set in CliOptions, so a change there must be made here too.
  return table;
}

}  // namespace

// The span shows the rows in table order, which is also the order in which the bash completion
// lists the commands.
std::span<const CliCommand> CliCommands() {
  return Table();
}

// Names must match in full and in case, so "hin" finds nothing. The result is null for an unknown
// name, and the caller has to test for that.
const CliCommand* FindCliCommand(std::string_view name) {
  // The loop must bind by reference: the address of a copy would be dead once the function
  // returned.
  for (const CliCommand& command : Table())
    if (command.name == name) return &command;
  return nullptr;
}

// The search stays within one command, so "--max" is found for check and gives null for hint. The
// name must come without any "=value" part. The pointer leads into the command passed in, so it is
// good only as long as that command lives, which for rows of the table is the whole run.
const CommandOption* FindCommandOption(const CliCommand& command, std::string_view name) {
  for (const CommandOption& option : command.options)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace pebblewalk
