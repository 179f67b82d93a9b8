/*
 * Pins down how the window looks when it opens: where each control sits, what it says, how Tab
 * moves between them and what the board shows. Each test opens its own window, so focus and game
 * state do not carry over. The table of controls is keyed by object name, and that name doubles as
 * the row's tag.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "WindowFixture.h"

namespace pebblewalk::app {

class WindowLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void controls_data();
  void controls();
  void tabOrder();
  void formAndStartup();
  void closingEndsQuietly();
};

void WindowLayoutTest::controls_data() {
  QTest::addColumn<QString>("parentName");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  // Positions are relative to the parent, so Image1 at (17, 16) inside Panel1 at (0, 8) lies at
  // (17, 24) on the form, as formAndStartup checks.
  QTest::newRow("Panel1") << "Form1" << QRect(0, 8, 537, 535) << "Panel1";
  QTest::newRow("Image1") << "Panel1" << QRect(17, 16, 500, 500) << "";
  QTest::newRow("Panel2") << "Form1" << QRect(543, 8, 162, 497) << "Panel2";
  QTest::newRow("Label2") << "Panel2" << QRect(0, 208, 19, 13) << "Size";
  QTest::newRow("Edit1") << "Panel2" << QRect(42, 205, 80, 21) << "10";
  QTest::newRow("Button3") << "Panel2" << QRect(40, 237, 75, 25) << "Set";
  QTest::newRow("Button1") << "Panel2" << QRect(40, 280, 75, 25) << "Clear";
  QTest::newRow("Button2") << "Panel2" << QRect(40, 311, 75, 25) << "Start";
  QTest::newRow("Button4") << "Panel2" << QRect(40, 342, 75, 25) << "Reset";
  QTest::newRow("Button7") << "Panel2" << QRect(40, 373, 75, 25) << "Hint";
  QTest::newRow("Button5") << "Panel2" << QRect(40, 415, 75, 25) << "Save";
  QTest::newRow("Button6") << "Panel2" << QRect(40, 456, 75, 25) << "Open";
  QTest::newRow("ComboBox1") << "Form1" << QRect(543, 48, 145, 21) << "Sample1";
}

void WindowLayoutTest::controls() {
  QFETCH(QString, parentName);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  Window window;
  // The row's tag is the object name to look for, so renaming a row or a control breaks the
  // lookup.
  auto* widget = window.form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(widget);
  QCOMPARE(widget->parentWidget()->objectName(), parentName);
  QCOMPARE(widget->geometry(), geometry);
  // Each kind of widget keeps its text behind a different accessor. One that matches no cast
  // leaves this empty, which is what a row with empty text expects.
  QString shown;
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown = edit->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) shown = combo->currentText();
  if (auto* panel = qobject_cast<CaptionPanel*>(widget)) shown = panel->Caption();
  QCOMPARE(shown, text);
}

void WindowLayoutTest::tabOrder() {
  Window window;
  TForm1& f = *window.form;
  f.Button1->setFocus();
  // Lets the focus change take effect before the first comparison.
  QApplication::processEvents();
  // Button1 stands at both ends: the first check confirms the starting focus, the last that Tab
  // wraps round from ComboBox1.
  const QWidget* expected[] = {f.Button1, f.Button2, f.Edit1,   f.Button3,   f.Button4,
                               f.Button5, f.Button6, f.Button7, f.ComboBox1, f.Button1};
  for (const QWidget* widget : expected) {
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

void WindowLayoutTest::formAndStartup() {
  Window window;
  TForm1& f = *window.form;
  QCOMPARE(f.windowTitle(), QStringLiteral("Pebblewalk ver. 1.1"));
  QCOMPARE(f.size(), QSize(706, 536));
  QCOMPARE(f.Image1->mapTo(&f, QPoint(0, 0)), QPoint(17, 24));
  QCOMPARE(f.font().pixelSize(), 11);
  QCOMPARE(f.ComboBox1->count(), 20);
  QCOMPARE(f.ComboBox1->itemText(19), QStringLiteral("Sample20"));
  QVERIFY(f.State().Playing);
  QVERIFY(f.State().AwaitingStart);
  // One more than the 10 columns.
  QCOMPARE(f.State().Extent, 11);
  // What the board shows is exactly the picture: black lines every 50 pixels, white stones.
  const QImage shown = f.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown.size(), QSize(500, 500));
  // Every seventh pixel both ways, 72 by 72 points, compares the widget with the picture without
  // reading all 250,000.
  for (int y = 0; y < 500; y += 7)
    for (int x = 0; x < 500; x += 7) QCOMPARE(shown.pixel(x, y), window.Pixel(x, y));
  // On the vertical line of column 9, since 9 * 50 = 450.
  QCOMPARE(window.Pixel(450, 480), clBlack);
  QCOMPARE(window.Pixel(90, 40), clWhite);   // inside stone (2, 1)
  QCOMPARE(window.Pixel(75, 53), clBlack);   // its outline
  QCOMPARE(window.Pixel(160, 40), clWhite);  // no stone at (3, 1)
  QVERIFY(window.log.messages.empty());
  QVERIFY(window.log.errors.empty());
}

void WindowLayoutTest::closingEndsQuietly() {
  Window window;
  // Starts a game first, so the window closes in mid-play.
  window.PressAt(1, 2);
  QVERIFY(window.form->close());
  QVERIFY(window.log.messages.empty());
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowLayoutTest)
#include "WindowLayoutTest.moc"
