#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>
#include <sstream>

#include "WindowFixture.h"
#include "support/FifoWithoutWriter.h"

namespace pebblewalk::app {

class WindowFileTest : public QObject {
  Q_OBJECT
 private slots:
  void saveThenOpenAtAnotherSize();
  void openSmallerPuzzleAfterALargerGame();
  void openErrorsAndCancel_data();
  void openErrorsAndCancel();
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Saves the start-up board to `path`, then sets the size to 20 and clears it (edit mode).
void SaveStartupThenClearAt20(Window& window, const std::string& path) {
  TForm1& f = *window.form;
  window.log.saveAnswers.push_back(path);
  window.Click(f.Button5);
  window.TypeSize(QStringLiteral("20"));
  window.Click(f.Button3);
  window.Click(f.Button1);
}

void WindowFileTest::saveThenOpenAtAnotherSize() {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("start.txt")).toStdString();
  Window window;
  TForm1& f = *window.form;
  SaveStartupThenClearAt20(window, path);
  QCOMPARE(ReadAll(path),
           std::string("10\r\n8\r\n1 2\r\n2 1\r\n2 2\r\n2 3\r\n2 4\r\n3 3\r\n4 3\r\n4 4\r\n"));
  window.log.openAnswers.push_back(path);
  window.Click(f.Button6);
  QCOMPARE(f.Edit1->text(), QStringLiteral("10"));
  QCOMPARE(f.State().Cols, 10);
  QVERIFY(f.State().Playing && f.State().AwaitingStart);
  QCOMPARE(window.Pixel(90, 40), clWhite);  // stone (2, 1) drawn again
  QCOMPARE(window.Pixel(75, 53), clBlack);
  QVERIFY(window.log.messages.empty());
}

// A game on a larger board leaves stones beyond the smaller puzzle's grid, unseen and out of play:
// the hint must not count them and call the puzzle "Unsolvable!!".
void WindowFileTest::openSmallerPuzzleAfterALargerGame() {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("start.txt")).toStdString();
  Window window;
  TForm1& f = *window.form;
  SaveStartupThenClearAt20(window, path);
  window.PressAt(15, 15);
  window.PressAt(15, 18);
  window.Click(f.Button2);
  window.PressAt(15, 15);
  window.log.openAnswers.push_back(path);
  window.Click(f.Button6);
  window.Click(f.Button7);
  QVERIFY(window.log.messages.empty());
  QCOMPARE(window.Pixel(1 * 50 + 5, 2 * 50 + 5), clYellow);  // the start-up board's first start
}

void WindowFileTest::openErrorsAndCancel_data() {
  QTest::addColumn<QString>("name");  // the name the open dialog gives; empty: cancelled
  QTest::addColumn<bool>("editMode");
  QTest::newRow("missing file") << "/nonexistent-folder/no such puzzle.txt" << false;
  // Nobody writes to it: the window must not wait for a writer.
  QTest::newRow("FIFO") << "FIFO" << false;
  QTest::newRow("folder") << "FOLDER" << true;
  QTest::newRow("cancel in edit mode") << "" << true;
  QTest::newRow("cancel mid-game") << "" << false;
}

void WindowFileTest::openErrorsAndCancel() {
  QFETCH(QString, name);
  QFETCH(bool, editMode);
  QTemporaryDir dir;
  std::optional<testing_support::FifoWithoutWriter> fifo;
  std::string unopenable = name.toStdString();
  if (name == QStringLiteral("FIFO")) {
    fifo.emplace(dir.filePath(QStringLiteral("pipe")).toStdString());
    QVERIFY(fifo->Created());
    unopenable = fifo->Path();
  } else if (name == QStringLiteral("FOLDER")) {
    unopenable = dir.path().toStdString();
  }
  const bool cancel = unopenable.empty();
  Window window;
  TForm1& f = *window.form;
  if (editMode) {
    window.Click(f.Button1);
    window.PressAt(5, 5);
  } else {
    window.PressAt(1, 2);
    window.PressAt(2, 2);
  }
  const BoardState before = f.State();
  const std::vector<Colour> pixels = f.Canvas().Pixels();
  window.log.openAnswers.push_back(cancel ? std::nullopt : std::optional<std::string>(unopenable));
  window.Click(f.Button6);
  QVERIFY(f.State().Board == before.Board);
  if (!cancel) {
    QCOMPARE(window.log.messages, std::vector<std::string>{unopenable + "can not open."});
    QVERIFY(f.Canvas().Pixels() == pixels);
    QCOMPARE(f.State().Playing, before.Playing);
    QCOMPARE(f.State().AwaitingStart, before.AwaitingStart);
    return;
  }
  QVERIFY(window.log.messages.empty());
  QVERIFY(f.State().Playing && f.State().AwaitingStart);
  QCOMPARE(window.Pixel(255, 255), clWhite);  // markers gone: the board was redrawn
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowFileTest)
#include "WindowFileTest.moc"
