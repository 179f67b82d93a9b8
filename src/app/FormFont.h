#pragma once

#include <QFont>

namespace pebblewalk::app {

// The family the window's texts are laid out for, and the file of Debian's fonts-wine that
// supplies it where the system has none: a stand-in made to the same widths, kept outside the
// folders the font configuration searches, so that no program finds it without being told.
inline constexpr char FormFontFamily[] = "Tahoma";
inline constexpr char FormFontStandInFile[] = "/usr/share/wine/fonts/tahoma.ttf";

// The window's font: Tahoma, 11 pixels high (8 points at 96 pixels per inch), the size every
// label and button of the window was laid out for. The first call registers the stand-in file
// with the application when the system offers no Tahoma of its own. Without either, the font
// matcher falls back to the nearest sans serif, whose wider letters may not fit.
QFont FormFont();

}  // namespace pebblewalk::app
