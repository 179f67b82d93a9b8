/*
 * Drives the hint button of a real window and checks the marker, the messages and the game state
 * afterwards. Some tests use the built-in search on named puzzles; others put their own function
 * in `Hints().search` to force a slow, cancelled or failing search. Such a search runs off the GUI
 * thread while the click is still being handled, so timers set up before the click are what watch
 * or press the progress dialog.
 */
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <new>
#include <thread>

#include "WindowFixture.h"

namespace pebblewalk::app {

class WindowHintTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs a slot named with `_data` first, then calls the slot without that suffix once for
  // each row it added.
  void startHints_data();
  void startHints();
  void sampleOneHintWalk();
  void editModeDoesNothing();
  void answerAfterTheDialogShowed_data();
  void answerAfterTheDialogShowed();
  void cancelLeavesEverythingAsItWas();
  void failedSearchIsReportedAndTheGameGoesOn();
};

void WindowHintTest::startHints_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPoint>("mark");  // (-1, -1): "Unsolvable!!"
  const std::pair<const char*, QPoint> expected[] = {
      {"Sample1", {1, 2}},  {"Sample2", {1, 1}},  {"Sample3", {2, 2}},  {"Sample4", {5, 1}},
      {"Sample5", {3, 3}},  {"Sample6", {2, 4}},  {"Sample7", {2, 4}},  {"Sample8", {1, 2}},
      {"Sample9", {2, 3}},  {"Sample10", {1, 1}}, {"Sample11", {1, 4}}, {"Sample12", {2, 3}},
      {"Sample13", {2, 2}}, {"Sample14", {3, 6}}, {"Sample15", {2, 5}}, {"Sample16", {3, 4}},
      {"Sample17", {1, 6}}, {"Sample18", {3, 3}}, {"Sample19", {1, 3}}, {"Sample20", {1, 2}},
      {"QUENTRAX", {6, 3}}, {"Velmo", {-1, -1}}};
  for (const auto& [name, mark] : expected)
    QTest::newRow(name) << QString::fromLatin1(name) << mark;
}

void WindowHintTest::startHints() {
  QFETCH(QString, name);
  QFETCH(QPoint, mark);
  Window window;
  TForm1& f = *window.form;
  // Sets the text rather than an index, so a name need not be one of the list's entries.
  f.ComboBox1->setEditText(name);
  f.ComboBox1Change();
  window.Click(f.Button7);
  if (mark.x() < 0) {
    QCOMPARE(window.log.messages, std::vector<std::string>{"Unsolvable!!"});
    return;
  }
  QVERIFY(window.log.messages.empty());
  // The probes sit off the grid lines: for the mark (1, 2), centred at (50, 100), the fill is read
  // at (55, 105) and the outline at (25, 103), 25 pixels left of the centre.
  QCOMPARE(window.Pixel(mark.x() * 50 + 5, mark.y() * 50 + 5), clYellow);
  QCOMPARE(window.Pixel(mark.x() * 50 - 25, mark.y() * 50 + 3), clBlue);
  QCOMPARE(f.Canvas().Brush(), clYellow);
  QCOMPARE(f.Canvas().Pen(), clBlue);
  QVERIFY(f.State().AwaitingStart);
}

void WindowHintTest::sampleOneHintWalk() {
  Window window;
  TForm1& f = *window.form;
  // One point for each of the start-up board's eight stones. The last move runs from (2, 4) to (2,
  // 1) over two cells emptied earlier in the walk.
  const QPoint expected[] = {{1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {2, 4}, {2, 1}};
  for (const QPoint p : expected) {
    // Taken before the hint, to show that asking leaves the stones alone; the press below is what
    // plays the move.
    const BoardState before = f.State();
    window.Click(f.Button7);
    QVERIFY(f.State().Board == before.Board);
    QCOMPARE(window.Pixel(p.x() * 50 + 5, p.y() * 50 + 5), clYellow);
    window.PressAt(p.x(), p.y());
  }
  QCOMPARE(window.log.messages, std::vector<std::string>{"Congratulate!!"});
}

void WindowHintTest::editModeDoesNothing() {
  Window window;
  window.Click(window.form->Button1);
  const std::vector<Colour> pixels = window.form->Canvas().Pixels();
  window.Click(window.form->Button7);
  QVERIFY(window.form->Canvas().Pixels() == pixels);
  QVERIFY(window.log.messages.empty());
}

void WindowHintTest::answerAfterTheDialogShowed_data() {
  QTest::addColumn<int>("outcome");
  QTest::addColumn<QPoint>("mark");
  // The outcome travels as an int, which QFETCH can read without registering the enum as a Qt
  // type; the search casts it back.
  QTest::newRow("mark") << static_cast<int>(HintOutcome::Mark) << QPoint(1, 2);
  QTest::newRow("Unsolvable!!") << static_cast<int>(HintOutcome::Unsolvable) << QPoint(-1, -1);
}

// A search that outlasts the progress dialog's delay still shows its answer: closing the dialog
// once the search is over is no Cancel.
void WindowHintTest::answerAfterTheDialogShowed() {
  QFETCH(int, outcome);
  QFETCH(QPoint, mark);
  Window window;
  TForm1& f = *window.form;
  // Atomic because the timer sets it on the GUI thread while the search polls it on its own.
  std::atomic<bool> dialogShown{false};
  f.Hints().search = [&](const BoardState&, const SearchControl& control) {
    // Finishes only once the dialog is up (or, should it never come, after a while, so that
    // the test fails instead of hanging).
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!dialogShown && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    control.nodes->store(12345);
    return HintResult{static_cast<HintOutcome>(outcome), {mark.x(), mark.y()}};
  };
  QTimer watch;
  // This can fire only if the window keeps processing events while the click waits for the search.
  // Otherwise the flag stays false, the search gives up after 20 seconds and the check after the
  // click fails.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* progress = f.findChild<QProgressDialog*>(); progress && progress->isVisible())
      dialogShown = true;
  });
  watch.start(10);
  window.Click(f.Button7);
  watch.stop();
  QVERIFY(dialogShown);
  auto* progress = f.findChild<QProgressDialog*>();
  // The dialog may be deleted or merely hidden by now; either counts as closed.
  QVERIFY(progress == nullptr || !progress->isVisible());
  if (mark.x() < 0) {
    QCOMPARE(window.log.messages, std::vector<std::string>{"Unsolvable!!"});
    return;
  }
  QVERIFY(window.log.messages.empty());
  QCOMPARE(window.Pixel(mark.x() * 50 + 5, mark.y() * 50 + 5), clYellow);
}

void WindowHintTest::cancelLeavesEverythingAsItWas() {
  Window window;
  TForm1& f = *window.form;
  // A stand-in search that only ends when cancelled, as a hard board would.
  f.Hints().search = [](const BoardState&, const SearchControl& control) {
    while (!control.cancel->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return HintResult{HintOutcome::Stopped, {-1, -1}};
  };
  window.PressAt(1, 2);
  const BoardState before = f.State();
  const std::vector<Colour> pixels = f.Canvas().Pixels();
  bool sawDialog = false;
  // Scheduled before the click because the click does not return until the search ends, and this
  // search ends only on Cancel. The 600 ms leave the dialog time to appear.
  QTimer::singleShot(600, [&] {
    auto* progress = f.findChild<QProgressDialog*>();
    sawDialog = progress != nullptr && progress->isVisible();
    // Input to the board is ignored while the search runs.
    window.PressAt(2, 2);
    if (!progress) return;
    // QProgressDialog has no getter for its cancel button, so it is looked up by its text.
    for (auto* button : progress->findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Cancel")) QTest::mouseClick(button, Qt::LeftButton);
  });
  window.Click(f.Button7);
  QVERIFY(sawDialog);
  QVERIFY(window.log.messages.empty());
  QVERIFY(f.Canvas().Pixels() == pixels);
  QVERIFY(f.State().Board == before.Board);
  // The press on (2, 2) during the search would have been a legal move from (1, 2) and set CurX to
  // 2, so an unchanged CurX shows that it was ignored.
  QCOMPARE(f.State().CurX, before.CurX);
  QCOMPARE(f.State().PrevX, before.PrevX);
  QCOMPARE(f.State().AwaitingStart, before.AwaitingStart);
}

// A search that fails on its thread (out of memory, say) is reported in the error box like any
// failed command, instead of ending the program; the game then goes on.
void WindowHintTest::failedSearchIsReportedAndTheGameGoesOn() {
  Window window;
  TForm1& f = *window.form;
  // The return type must be spelled out: a body that only throws would be deduced as returning
  // void.
  f.Hints().search = [](const BoardState&, const SearchControl&) -> HintResult {
    throw std::bad_alloc();
  };
  window.PressAt(1, 2);
  const BoardState before = f.State();
  window.Click(f.Button7);
  QCOMPARE(window.log.errors.size(), std::size_t{1});
  QVERIFY(window.log.messages.empty());
  QVERIFY(f.State().Board == before.Board);
  window.PressAt(2, 2);  // the game goes on: the move is taken
  QCOMPARE(f.State().CurX, 2);
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowHintTest)
#include "WindowHintTest.moc"
