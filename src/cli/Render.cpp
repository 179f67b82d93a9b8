#include "cli/Render.h"

#include <ostream>
#include <string>
#include <vector>

#include "board/Drawing.h"
#include "board/WalkDiagram.h"
#include "cli/Commands.h"
#include "cli/DiagramRaster.h"
#include "cli/HelpText.h"
#include "cli/HintSequence.h"
#include "cli/LoadPuzzle.h"
#include "cli/OutputFile.h"
#include "cli/PictureFormat.h"
#include "cli/PngWriter.h"
#include "cli/ResultText.h"
#include "cli/SvgWriter.h"
#include "solver/common/TimeLimit.h"

namespace pebblewalk {

namespace {

struct Failure {
  int status;
  std::string line;
};

// The format comes from --format, else from the output name's extension; when both name
// one, they must agree.
std::optional<PictureFormat> FormatFor(const CliOptions& options, std::string& error) {
  // The output must be set by now: it is dereferenced here and again in RunRender without a check.
  const std::string& name = *options.output;
  const auto byName =
      name == StandardOutputName ? std::optional<PictureFormat>() : PictureFormatOfFile(name);
  if (options.format) {
    const auto format = PictureFormatNamed(*options.format);
    if (!format) {
      error = "--format " + *options.format + ": the formats are png and svg";
    } else if (byName && byName != format) {
      error = name + ": the name's extension and --format " + *options.format + " disagree";
      return std::nullopt;
    }
    // An unknown --format arrives here empty, so the caller sees the failure along with the text
    // set above.
    return format;
  }
  if (name == StandardOutputName)
    error = "-o - needs --format png or --format svg";
  else if (!byName)
    error = name + ": the picture format follows the name: end it in .png or .svg";
  return byName;
}

// The stones the hint walk visits, start first; a failure when there is no walk to draw.
std::optional<Failure> FindWalk(const CliOptions& options, const BoardState& state,
                                std::vector<Coord>& walk) {
  const TimeLimit limit(options.timeLimit);
  SearchControl control;
  control.cancel = limit.Flag();
  HintSequence sequence = PlayByHints(state, control, nullptr);
  switch (sequence.outcome) {
    case HintOutcome::Mark:
      walk = std::move(sequence.positions);
      return std::nullopt;
    case HintOutcome::Unsolvable:
      return Failure{ExitUnsolvable, std::string(UnsolvableText)};
    case HintOutcome::Stopped:
      break;
  }
  return Failure{ExitStopped, std::string(StoppedText)};
}

}  // namespace

int RunRender(const CliOptions& options, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<PictureFormat> format = FormatFor(options, error);
  // Argument errors, as the parser's are: the line, then where to read more.
  if (!format) {
    err << "pebblewalk-cli: " << error << '\n' << TryHelpLine(options.command) << '\n';
    return ExitBadInput;
  }
  if (*format == PictureFormat::Svg && options.scale) {
    err << "pebblewalk-cli: --scale enlarges a PNG picture only; an SVG picture scales by itself\n"
        << TryHelpLine(options.command) << '\n';
    return ExitBadInput;
  }
  const std::optional<BoardState> loaded = LoadOrReport(options, err);
  if (!loaded) return ExitBadInput;
  const BoardState& state = *loaded;

  std::vector<Coord> walk;
  if (options.solution) {
    if (const std::optional<Failure> failure = FindWalk(options, state, walk)) {
      err << failure->line << '\n';
      return failure->status;
    }
  }
  std::string bytes;
  if (*format == PictureFormat::Png) {
    // A fresh picture holds the colours the window starts with, so this is the window's
    // picture right after Open; the walk goes over it as the SVG draws it, at the enlarged
    // size, so that it stays sharp.
    Picture picture(BoardPictureSide, BoardPictureSide);
    RedrawBoard(picture, state, RedrawForm::Plain);
    const int scale = options.scale.value_or(MinPictureScale);
    RgbImage image = ScaledImage(picture, scale);
    if (const auto diagram = DiagramOfWalk(state, BoardPictureSide, BoardPictureSide, walk))
      PaintDiagram(image, *diagram, scale);
    std::optional<std::string> png = EncodePng(image);
    if (!png) {
      err << "pebblewalk-cli: the PNG encoder failed\n";
      return ExitBadInput;
    }
    bytes = std::move(*png);
  } else {
    bytes = BoardSvg(state, BoardPictureSide, BoardPictureSide, walk);
  }

  return WriteOutput(*options.output, bytes, out, err);
}

}  // namespace pebblewalk
