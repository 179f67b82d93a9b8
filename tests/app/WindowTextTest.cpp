#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "WindowFixture.h"
#include "app/FormFont.h"
#include "app/QtDialogs.h"

namespace pebblewalk::app {

namespace {

// A line edit keeps this many pixels free between its frame and its text, at either side.
constexpr int LineEditTextMargin = 2;

// The room a control gives its text.
QRect TextSpace(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins())
        .adjusted(LineEditTextMargin, 0, -LineEditTextMargin, 0);
  }
  return widget->contentsRect();
}

// The columns that `text` puts ink in, drawn in `font` from x = 0: [first, last].
std::pair<int, int> InkColumns(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  // Room on the left too, for a first letter that reaches back beyond its origin.
  const int lead = metrics.height();
  QImage image(lead + metrics.horizontalAdvance(text) + 2 * lead, 2 * metrics.height(),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(lead, metrics.ascent(), text);
  }
  int first = image.width();
  int last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first - lead, last - lead};
}

// Whether every pixel of ink of `text`, drawn from the left edge of the space in `font`,
// lands inside its width: a text that fits is never cut off, whatever its alignment.
bool InkFits(const QFont& font, const QString& text, const QRect& space, QString& why) {
  const auto [first, last] = InkColumns(font, text);
  why = QStringLiteral("\"%1\" in %2: ink in columns %3 to %4, room for %5")
            .arg(text, QFontInfo(font).family())
            .arg(first)
            .arg(last)
            .arg(space.width());
  return first >= 0 && last < space.width();
}

// Whether the window has the font it was laid out for; otherwise the texts are not expected
// to fit.
bool HasFormFont(const QWidget& form) {
  return QFontInfo(form.font()).family() == QString::fromLatin1(FormFontFamily);
}

}  // namespace

class WindowTextTest : public QObject {
  Q_OBJECT
 private slots:
  void formFontIsTahomaWhereAvailable();
  void controlTextsFit_data();
  void controlTextsFit();
  void messageTextsFit_data();
  void messageTextsFit();
};

// The stand-in file is what Debian has in place of Tahoma: where it is installed the window
// must use it, not fall back to a wider sans serif.
void WindowTextTest::formFontIsTahomaWhereAvailable() {
  if (!QFile::exists(QString::fromLatin1(FormFontStandInFile)) &&
      !QFontDatabase::families().contains(QString::fromLatin1(FormFontFamily)))
    QSKIP("no Tahoma here: neither the system's nor fonts-wine's stand-in");
  Window window;
  QCOMPARE(QFontInfo(window.form->font()).family(), QString::fromLatin1(FormFontFamily));
  QCOMPARE(QFontInfo(window.form->font()).pixelSize(), 11);
  QCOMPARE(QFontInfo(window.form->Label2->font()).family(), QString::fromLatin1(FormFontFamily));
}

void WindowTextTest::controlTextsFit_data() {
  QTest::addColumn<QStringList>("texts");
  QTest::newRow("Label2") << QStringList{"Size"};
  for (const char* button :
       {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"})
    QTest::newRow(button) << QStringList{};  // the button's own caption
  // What the game itself writes into the size field: a size, the cap, and the widest size an
  // opened file may hold.
  QTest::newRow("Edit1") << QStringList{"10", "29", "-2147483648"};
  QTest::newRow("ComboBox1") << QStringList{};  // every name of the list
}

void WindowTextTest::controlTextsFit() {
  QFETCH(QStringList, texts);
  Window window;
  if (!HasFormFont(*window.form)) QSKIP("the window's font is not installed (fonts-wine)");
  auto* widget = window.form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(widget);
  if (auto* button = qobject_cast<QPushButton*>(widget)) texts << button->text();
  if (auto* combo = qobject_cast<QComboBox*>(widget))
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  QVERIFY(!texts.isEmpty());
  const QRect space = TextSpace(widget);
  for (const QString& text : texts) {
    QString why;
    QVERIFY2(InkFits(widget->font(), text, space, why), qPrintable(why));
  }
}

void WindowTextTest::messageTextsFit_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("won") << "Congratulate!!";
  QTest::newRow("unsolvable") << "Unsolvable!!";
  QTest::newRow("save failed") << "/home/player/puzzles/sample1.txtcan not create.";
  QTest::newRow("open failed") << "/home/player/puzzles/sample1.txtcan not open.";
}

// The real message box, as the game shows it over the window: its text is shown whole.
void WindowTextTest::messageTextsFit() {
  QFETCH(QString, text);
  Window window;
  QtDialogs dialogs(window.form.get(), window.form->OpenDialog1, window.form->SaveDialog1);
  bool seen = false;
  QString why = QStringLiteral("no message box was shown");
  bool fits = false;
  QTimer poll;
  connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    seen = true;
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    fits = label != nullptr && label->text() == text &&
           InkFits(label->font(), text, label->contentsRect(), why);
    box->done(QMessageBox::Ok);
  });
  poll.start(10);
  dialogs.ShowMessage(text.toStdString());
  QVERIFY(seen);
  QVERIFY2(fits, qPrintable(why));
}

}  // namespace pebblewalk::app

QTEST_MAIN(pebblewalk::app::WindowTextTest)
#include "WindowTextTest.moc"
