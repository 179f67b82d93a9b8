#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "puzzles/BuiltInBoards.h"

namespace pebblewalk::app {

class WindowSelectorTest : public QObject {
  Q_OBJECT
 private slots:
  void typing_data();
  void typing();
  void pickingFromTheListReloads();
  void completionKeepsTypedCaseAndSelectsTheRest();
  void completedItemIsTheListsCurrentItem_data();
  void completedItemIsTheListsCurrentItem();
};

void WindowSelectorTest::typing_data() {
  QTest::addColumn<int>("pickedFirst");  // item picked from the list before typing, or -1
  QTest::addColumn<QString>("keys");     // typed over the whole selected text; \b is Backspace
  QTest::addColumn<QStringList>("loads");
  QTest::addColumn<QString>("finalText");
  QTest::newRow("Sample10, Sample1 already picked")
      << -1 << "Sample10" << QStringList{"Sample10"} << "Sample10";
  QTest::newRow("Sample10 after another pick")
      << 4 << "Sample10" << QStringList{"Sample1", "Sample10"} << "Sample10";
  QTest::newRow("lower case loads nothing") << 4 << "sample1" << QStringList{} << "sample1";
  QTest::newRow("hidden key Velmo") << -1 << "Velmo" << QStringList{"Velmo"} << "Velmo";
  QTest::newRow("hidden key QUENTRAX") << -1 << "QUENTRAX" << QStringList{"QUENTRAX"} << "QUENTRAX";
  QTest::newRow("hidden key in lower case") << -1 << "velmo" << QStringList{} << "velmo";
  QTest::newRow("trailing blank") << 4 << "Sample2 " << QStringList{"Sample1", "Sample2"}
                                  << "Sample2 ";
  QTest::newRow("emptied text clears the board") << -1 << "\b" << QStringList{""} << "";
  QTest::newRow("backspace takes back a completion")
      << 4 << "Sample1\b3" << QStringList{"Sample1", "Sample3"} << "Sample3";
}

void WindowSelectorTest::typing() {
  QFETCH(int, pickedFirst);
  QFETCH(QString, keys);
  QFETCH(QStringList, loads);
  QFETCH(QString, finalText);
  Window window;
  TForm1& f = *window.form;
  if (pickedFirst >= 0) {
    f.ComboBox1->setCurrentIndex(pickedFirst);
    emit f.ComboBox1->activated(pickedFirst);
  }
  QStringList loaded;
  QObject::connect(f.ComboBox1, &BoardSelector::Change, [&] {
    if (FindBoardSlot(f.ComboBox1->Text().toStdString()) >= 0) loaded << f.ComboBox1->Text();
  });
  f.ComboBox1->lineEdit()->selectAll();
  for (const QChar key : keys) {
    if (key == QLatin1Char('\b'))
      QTest::keyClick(f.ComboBox1, Qt::Key_Backspace);
    else
      QTest::keyClicks(f.ComboBox1, QString(key));
  }
  QCOMPARE(loaded, loads);
  QCOMPARE(f.ComboBox1->Text(), finalText);
  // The board shown is the last one loaded.
  const int slot = loads.isEmpty() ? (pickedFirst >= 0 ? pickedFirst : 0)
                                   : FindBoardSlot(loads.last().toStdString());
  Grid expected{};
  for (const Coord c : BuiltInBoard(slot)) SetCell(expected, c.x, c.y, true);
  QVERIFY(f.State().Board == expected);
  QVERIFY(f.State().AwaitingStart);
}

void WindowSelectorTest::pickingFromTheListReloads() {
  Window window;
  TForm1& f = *window.form;
  window.PressAt(1, 2);
  window.PressAt(2, 2);
  // Picking the item already shown loads it again: a fresh board, waiting for the start.
  emit f.ComboBox1->activated(0);
  QVERIFY(HasStone(f.State().Board, 1, 2));
  QVERIFY(f.State().AwaitingStart);
  QCOMPARE(window.Pixel(55, 105), clWhite);  // the markers are gone
}

void WindowSelectorTest::completionKeepsTypedCaseAndSelectsTheRest() {
  Window window;
  TForm1& f = *window.form;
  f.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(f.ComboBox1, QStringLiteral("sAm"));
  QCOMPARE(f.ComboBox1->Text(), QStringLiteral("sAmple1"));
  QCOMPARE(f.ComboBox1->lineEdit()->selectedText(), QStringLiteral("ple1"));
}

void WindowSelectorTest::completedItemIsTheListsCurrentItem_data() {
  QTest::addColumn<QString>("keys");  // typed over the whole selected text
  QTest::addColumn<int>("completedItem");
  QTest::addColumn<int>("key");  // pressed in the selector once a game has started
  QTest::addColumn<QStringList>("changes");
  QTest::addColumn<int>("shownItem");  // the list item whose board is shown at the end
  QTest::newRow("Return keeps the game")
      << "Sample5" << 4 << static_cast<int>(Qt::Key_Return) << QStringList{"Sample5"} << 4;
  QTest::newRow("Down moves on from it")
      << "Sample5" << 4 << static_cast<int>(Qt::Key_Down) << QStringList{"Sample5", "Sample6"} << 5;
  QTest::newRow("Up moves back from it")
      << "Sample5" << 4 << static_cast<int>(Qt::Key_Up) << QStringList{"Sample5", "Sample4"} << 3;
  QTest::newRow("two completions, then Up")
      << "Sample10" << 9 << static_cast<int>(Qt::Key_Up) << QStringList{"Sample10", "Sample9"} << 8;
  QTest::newRow("typed in lower case, then Down")
      << "sample5" << 4 << static_cast<int>(Qt::Key_Down) << QStringList{"sample5", "Sample6"} << 5;
}

// The item that completion fills in becomes the list's current item without a change of its
// own, so that the keys that act on the list start from it.
void WindowSelectorTest::completedItemIsTheListsCurrentItem() {
  QFETCH(QString, keys);
  QFETCH(int, completedItem);
  QFETCH(int, key);
  QFETCH(QStringList, changes);
  QFETCH(int, shownItem);
  Window window;
  TForm1& f = *window.form;
  QStringList changed;
  QObject::connect(f.ComboBox1, &BoardSelector::Change, [&] { changed << f.ComboBox1->Text(); });
  f.ComboBox1->lineEdit()->selectAll();
  QTest::keyClicks(f.ComboBox1, keys);
  QCOMPARE(f.ComboBox1->currentIndex(), completedItem);
  QCOMPARE(f.ComboBox1->Text(), keys);

  // Return must leave a game on the completed board alone: start one before the key.
  const bool staysOnItem = shownItem == completedItem;
  const Coord start = BuiltInBoard(completedItem).front();
  if (staysOnItem) window.PressAt(start.x, start.y);
  QTest::keyClick(f.ComboBox1, static_cast<Qt::Key>(key));
  QCOMPARE(changed, changes);
  QCOMPARE(f.ComboBox1->currentIndex(), shownItem);
  if (staysOnItem) {
    QVERIFY(f.State().Playing);
    QVERIFY(!f.State().AwaitingStart);  // the game goes on
    QCOMPARE(f.State().CurY, start.y);
    QCOMPARE(f.State().CurX, start.x);
    return;
  }
  Grid expected{};
  for (const Coord c : BuiltInBoard(shownItem)) SetCell(expected, c.x, c.y, true);
  QVERIFY(f.State().Board == expected);
  QVERIFY(f.State().AwaitingStart);
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowSelectorTest)
#include "WindowSelectorTest.moc"
