// pebblewalk-cli render draws with the window's own code: its pictures must be the window's.
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>

#include "WindowFixture.h"
#include "cli/CliRunner.h"

namespace pebblewalk::app {

using cli_testing::RunCli;

class WindowRenderTest : public QObject {
  Q_OBJECT
 private slots:
  void pngIsTheWindowPicture_data();
  void pngIsTheWindowPicture();
  void svgDrawsWhereTheWindowDraws();
};

// A file that opens at size 29 (its 35 is capped), with stones all over the interior, where
// the cell edges fall on uneven pixels, and two on border lines that the window never draws.
std::string LargeBoardFile() {
  std::string pairs;
  int count = 0;
  for (int x = 1; x <= 28; ++x)
    for (int y = 1; y <= 28; ++y)
      if ((x * 7 + y * 3) % 5 == 0) {
        pairs += std::to_string(x) + " " + std::to_string(y) + "\r\n";
        ++count;
      }
  pairs += "0 5\r\n29 3\r\n";
  return "35\r\n" + std::to_string(count + 2) + "\r\n" + pairs;
}

// What the player sees of the board picture.
QImage WindowPicture(const TForm1& form) {
  return form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The board file a case draws: the built sample board that the window starts with, or the
// large board, opened in the window first.
std::string PrepareBoard(Window& window, const QTemporaryDir& dir, bool large) {
  if (!large) return std::string(PEBBLEWALK_BOARDS_DIR) + "/sample1.txt";
  const std::string path = dir.filePath(QStringLiteral("large.txt")).toStdString();
  std::ofstream(path, std::ios::binary) << LargeBoardFile();
  window.log.openAnswers.push_back(path);
  window.Click(window.form->Button6);
  return path;
}

void WindowRenderTest::pngIsTheWindowPicture_data() {
  QTest::addColumn<bool>("large");
  QTest::addColumn<int>("scale");
  QTest::newRow("start-up board") << false << 1;
  QTest::newRow("size 29") << true << 1;
  QTest::newRow("size 29, scale 3") << true << 3;
  QTest::newRow("start-up board, scale 8") << false << 8;
}

void WindowRenderTest::pngIsTheWindowPicture() {
  QFETCH(bool, large);
  QFETCH(int, scale);
  QTemporaryDir dir;
  Window window;
  const std::string board = PrepareBoard(window, dir, large);
  QCOMPARE(window.form->State().Cols, large ? 29 : 10);
  const std::string png = dir.filePath(QStringLiteral("board.png")).toStdString();
  const auto run = RunCli({"render", board, "-o", png, "--scale", std::to_string(scale)});
  QCOMPARE(run.status, 0);
  QVERIFY(run.out.empty() && run.err.empty());

  QImage image;
  QVERIFY(image.load(QString::fromStdString(png), "PNG"));
  image = image.convertToFormat(QImage::Format_RGB32);
  const QImage shown = WindowPicture(*window.form);
  QCOMPARE(shown.size(), QSize(500, 500));
  QCOMPARE(image.size(), shown.size() * scale);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != shown.pixel(x / scale, y / scale))
        QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) differs").arg(x).arg(y)));
}

// At 1:1 the SVG's lines and circles lie on the window's pixels; only the smoothing of the
// circles' edges may differ.
void WindowRenderTest::svgDrawsWhereTheWindowDraws() {
  const QString converter = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
  if (converter.isEmpty()) QSKIP("rsvg-convert not found (scripts/install-deps.sh installs it)");
  QTemporaryDir dir;
  Window window;
  const std::string board = PrepareBoard(window, dir, true);
  const std::string svg = dir.filePath(QStringLiteral("board.svg")).toStdString();
  QCOMPARE(RunCli({"render", board, "-o", svg}).status, 0);
  const std::string png = dir.filePath(QStringLiteral("svg.png")).toStdString();
  const int converted = cli_testing::RunProgram({converter.toStdString(), svg, "-o", png}).status;
  QCOMPARE(converted, 0);

  QImage image;
  QVERIFY(image.load(QString::fromStdString(png), "PNG"));
  image = image.convertToFormat(QImage::Format_RGB32);
  const QImage shown = WindowPicture(*window.form);
  QCOMPARE(image.size(), shown.size());
  int far = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (std::abs(qGray(image.pixel(x, y)) - qGray(shown.pixel(x, y))) > 128) ++far;
  // The smoothing of the circles' edges leaves a few hundred pixels far apart; grid lines one
  // pixel off alone make over 20000.
  QVERIFY2(far < 2000, qPrintable(QStringLiteral("%1 pixels differ").arg(far)));
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowRenderTest)
#include "WindowRenderTest.moc"
