/*
 * Plays whole games through the window with mouse presses and buttons: a win with each mouse
 * button, changes of size, and a board built by hand, played, reset and played again. Outcomes are
 * read from the form's state, single pixels and the dialog log. The log keeps growing for as long
 * as a window lives, so message counts add up over several games.
 */
#include <QTest>

#include "WindowFixture.h"

namespace pebblewalk::app {

class WindowPlayTest : public QObject {
  Q_OBJECT
 private slots:
  void sampleWalkIsWon_data();
  void sampleWalkIsWon();
  void setSize_data();
  void setSize();
  void buildPlayResetReplay();
};

void WindowPlayTest::sampleWalkIsWon_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::newRow("left") << Qt::LeftButton;
  QTest::newRow("right") << Qt::RightButton;
  QTest::newRow("middle") << Qt::MiddleButton;
}

void WindowPlayTest::sampleWalkIsWon() {
  QFETCH(Qt::MouseButton, button);
  Window window;
  window.PressAt(1, 2, button);
  QCOMPARE(window.Pixel(55, 105), clBlue);  // start marker
  window.PressAt(3, 3, button);             // rejected: neither row nor column
  QCOMPARE(window.form->State().CurX, 1);
  // Seven moves follow the start on (1, 2), one for each remaining stone; the last clears the
  // board.
  const QPoint walk[] = {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {2, 4}, {2, 1}};
  for (const QPoint p : walk) window.PressAt(p.x(), p.y(), button);
  QCOMPARE(window.log.messages, std::vector<std::string>{"Congratulate!!"});
  QVERIFY(!window.form->State().Playing);
  // After the win a press places a stone: white fill, outlined in the run's blue.
  window.PressAt(6, 6, button);
  QVERIFY(HasStone(window.form->State().Board, 6, 6));
  QCOMPARE(window.Pixel(305, 305), clWhite);
  QCOMPARE(window.Pixel(275, 303), clBlue);
}

void WindowPlayTest::setSize_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("field");
  QTest::addColumn<bool>("error");
  // Sizes above 29 are cut to 29 and the field is rewritten to match; text that is not a number
  // keeps the old size of 10 and stays in the field as typed.
  QTest::newRow("30") << "30" << 29 << "29" << false;
  QTest::newRow("31") << "31" << 29 << "29" << false;
  QTest::newRow("1000") << "1000" << 29 << "29" << false;
  QTest::newRow("29") << "29" << 29 << "29" << false;
  QTest::newRow("7") << "7" << 7 << "7" << false;
  QTest::newRow("0") << "0" << 0 << "0" << false;
  QTest::newRow("abc") << "abc" << 10 << "abc" << true;
  QTest::newRow("empty") << "" << 10 << "" << true;
}

void WindowPlayTest::setSize() {
  QFETCH(QString, typed);
  QFETCH(int, size);
  QFETCH(QString, field);
  QFETCH(bool, error);
  Window window;
  // Kept to show that Set changes the size but leaves the stones as they were, with valid and
  // invalid input alike.
  const Grid board = window.form->State().Board;
  window.TypeSize(typed);
  window.Click(window.form->Button3);
  QCOMPARE(window.form->State().Cols, size);
  QCOMPARE(window.form->State().Extent, size + 1);
  QCOMPARE(window.form->Edit1->text(), field);
  QVERIFY(window.form->State().Board == board);
  if (error) {
    QCOMPARE(window.log.errors.size(), std::size_t{1});
    // The error must quote the input, so the empty row looks for two quotes with nothing between
    // them.
    const QString quoted = QLatin1Char('\'') + typed + QLatin1Char('\'');
    QVERIFY(QString::fromStdString(window.log.errors[0]).contains(quoted));
    QVERIFY(window.form->State().Playing);  // nothing changed, the game still waits
    QCOMPARE(window.Pixel(90, 40), clWhite);
    QCOMPARE(window.Pixel(75, 53), clBlack);  // the start-up stones are still drawn
  } else {
    QVERIFY(window.log.errors.empty());
    QVERIFY(!window.form->State().Playing);
    // The program goes on: clicks and redraws at this size never fail.
    window.form->Image1MouseDown(499, 499);
    window.Click(window.form->Button2);
    window.form->Image1MouseDown(0, 0);
    window.form->Image1MouseDown(250, 0);
    window.Click(window.form->Button4);
    QVERIFY(window.log.errors.empty());
  }
}

void WindowPlayTest::buildPlayResetReplay() {
  Window window;
  TForm1& f = *window.form;
  window.TypeSize(QStringLiteral("6"));
  window.Click(f.Button3);
  // Set keeps the existing stones, so Clear is needed to start from an empty board.
  window.Click(f.Button1);
  // The three stones form an L: (1, 1) and (4, 1) share a row, (4, 1) and (4, 4) a column. It can
  // therefore be cleared from either end, and the replay after Reset goes the other way.
  for (const QPoint p : {QPoint{1, 1}, QPoint{4, 1}, QPoint{4, 4}}) window.PressAt(p.x(), p.y());
  window.Click(f.Button2);
  window.PressAt(1, 1);
  window.PressAt(4, 1);
  window.PressAt(4, 4);
  QCOMPARE(window.log.messages.size(), std::size_t{1});
  window.Click(f.Button4);  // Reset: the board of the start click, waiting for a start
  QVERIFY(HasStone(f.State().Board, 1, 1));
  QVERIFY(HasStone(f.State().Board, 4, 4));
  QVERIFY(f.State().AwaitingStart);
  window.PressAt(4, 4);
  window.PressAt(4, 1);
  window.PressAt(1, 1);
  // The first win's message is still in the log, so a second win makes two.
  QCOMPARE(window.log.messages.size(), std::size_t{2});
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowPlayTest)
#include "WindowPlayTest.moc"
