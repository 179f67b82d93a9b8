#include "app/FormFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace pebblewalk::app {

namespace {

void RegisterStandInWhereNeeded() {
  static const bool once = [] {
    const QString family = QString::fromLatin1(FormFontFamily);
    // A Tahoma the system offers is the real one, or one its owner chose: it comes first.
    if (!QFontDatabase::families().contains(family))
      QFontDatabase::addApplicationFont(QString::fromLatin1(FormFontStandInFile));
    return true;
  }();
  static_cast<void>(once);
}

}  // namespace

QFont FormFont() {
  RegisterStandInWhereNeeded();
  QFont font(QString::fromLatin1(FormFontFamily));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace pebblewalk::app
