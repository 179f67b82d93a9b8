/*
 * Builds the game's one window and passes every user action on to the game core. The constructor
 * lays out the widgets, connects their signals and then loads the start-up board. From then on
 * each signal runs a handler that works on the shared state_ and picture_ and puts its questions
 * through dialogs_. The handlers run inside Guarded, which turns an exception into an error box
 * and schedules a redraw of the board.
 */
#include "app/TForm1.h"

#include <QGuiApplication>
#include <QScreen>
#include <exception>

#include "app/FormFont.h"
#include "app/ShowHint.h"
#include "play/Click.h"
#include "play/GameCommands.h"
#include "puzzles/BuiltInBoards.h"
#include "puzzles/PuzzleCommands.h"
#include "solver/hint/Hint.h"

namespace pebblewalk::app {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* caption, int left, int top) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setGeometry(left, top, 75, 25);
  return button;
}

}  // namespace

// The order of the steps matters: the dialog wrapper needs Image1 from BuildLayout, Wire needs
// every widget, and FormCreate needs both the wrapper and Image1 because Guarded uses them.
TForm1::TForm1(std::unique_ptr<AppDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      OpenDialog1(this, QFileDialog::AcceptOpen),
      SaveDialog1(this, QFileDialog::AcceptSave),
      modal_(std::move(dialogs)) {
  if (!modal_) modal_ = std::make_unique<QtDialogs>(this, OpenDialog1, SaveDialog1);
  BuildLayout();
  dialogs_ = std::make_unique<PictureFirstDialogs>(*modal_, *Image1);
  Wire();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildLayout() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Pebblewalk ver. 1.1"));
  setFont(FormFont());
  resize(706, 536);

  Panel1 = new CaptionPanel(QStringLiteral("Panel1"), this);
  Panel1->setGeometry(0, 8, 537, 535);
  // BoardImage draws the picture unscaled from its top-left corner, so a mouse position in it is
  // also a pixel position in the picture.
  Image1 = new BoardImage(picture_, Panel1);
  Image1->setGeometry(17, 16, 500, 500);

  Panel2 = new CaptionPanel(QStringLiteral("Panel2"), this);
  Panel2->setGeometry(543, 8, 162, 497);
  Label2 = new QLabel(QStringLiteral("Size"), Panel2);
  Label2->setGeometry(0, 208, 19, 13);
  Edit1 = new QLineEdit(QStringLiteral("10"), Panel2);
  Edit1->setGeometry(42, 205, 80, 21);
  Button3 = MakeButton(Panel2, "Set", 40, 237);
  Button1 = MakeButton(Panel2, "Clear", 40, 280);
  Button2 = MakeButton(Panel2, "Start", 40, 311);
  Button4 = MakeButton(Panel2, "Reset", 40, 342);
  Button7 = MakeButton(Panel2, "Hint", 40, 373);
  Button5 = MakeButton(Panel2, "Save", 40, 415);
  Button6 = MakeButton(Panel2, "Open", 40, 456);

  // A child of the form, in front of the upper part of the side panel.
  ComboBox1 = new BoardSelector(this);
  ComboBox1->setGeometry(543, 48, 145, 21);
  for (int i = 1; i <= 20; ++i) ComboBox1->addItem(QStringLiteral("Sample%1").arg(i));
  // Records Sample1 as already picked. Typing "S" over the text then completes to Sample1 without
  // reporting a change, so the board stays as it is.
  ComboBox1->Pick(0);
  ComboBox1->raise();

  const std::pair<QWidget*, const char*> names[] = {
      {Panel1, "Panel1"},       {Panel2, "Panel2"},   {Button1, "Button1"}, {Image1, "Image1"},
      {ComboBox1, "ComboBox1"}, {Button2, "Button2"}, {Edit1, "Edit1"},     {Label2, "Label2"},
      {Button3, "Button3"},     {Button4, "Button4"}, {Button5, "Button5"}, {Button6, "Button6"},
      {Button7, "Button7"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));

  // Keyboard order: the side panel's own order (Clear, Start, size, Set, Reset, Save, Open,
  // Hint), then the selector; the board picture and the label take no focus.
  Image1->setFocusPolicy(Qt::NoFocus);
  Panel1->setFocusPolicy(Qt::NoFocus);
  Panel2->setFocusPolicy(Qt::NoFocus);
  QWidget* const order[] = {Button1, Button2, Edit1,   Button3,  Button4,
                            Button5, Button6, Button7, ComboBox1};
  // Each call places the second widget right after the first, so the pairs run from front to back;
  // nine widgets take eight calls.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// Must run once only: a second run would connect every signal twice, and one click would then act
// twice.
void TForm1::Wire() {
  connect(ComboBox1, &BoardSelector::Change, this, &TForm1::ComboBox1Change);
  connect(Image1, &BoardImage::MouseDown, this, &TForm1::Image1MouseDown);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centres on the first show only, so that a window hidden and shown again stays where the player
  // moved it.
  if (centred_) return;
  centred_ = true;
  if (const QScreen* screen = this->screen()) {
    // move() positions the window with its frame, so the frame's rectangle is centred rather than
    // the client area.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    dialogs_->ShowError(error.what());
  } catch (...) {
    dialogs_->ShowError("");
  }
  // Runs after a failure too, since the handler may have drawn something before it threw. It only
  // queues a repaint, which is why PictureFirstDialogs repaints at once before a box opens.
  Image1->update();
}

void TForm1::FormCreate() {
  // An error here ends in the error box and the constructor still completes, so the window opens
  // anyway.
  Guarded([&] { StartUp(state_, picture_); });
}

void TForm1::ComboBox1Change() {
  // Goes by the text and not the index, because the field is editable and may hold a name that
  // matches no item.
  Guarded([&] { LoadBoardByName(state_, picture_, ComboBox1->Text().toStdString()); });
}

void TForm1::Image1MouseDown(int x, int y) {
  Guarded([&] {
    const Coord at = PixelToPosition(state_, x, y, picture_.Width(), picture_.Height());
    const ClickAction action = InterpretClick(state_, at);
    ApplyClick(state_, picture_, action, *dialogs_);
  });
}

void TForm1::Button1Click() {
  Guarded([&] { ClearBoard(state_, picture_); });
}

void TForm1::Button3Click() {
  Guarded([&] {
    // A returned text replaces what was typed; without one the field keeps its content.
    if (const auto text = SetSize(state_, picture_, Edit1->text().toStdString()))
      Edit1->setText(QString::fromStdString(*text));
  });
}

void TForm1::Button2Click() {
  Guarded([&] { StartGame(state_); });
}

void TForm1::Button4Click() {
  Guarded([&] { ResetBoard(state_, picture_); });
}

void TForm1::Button5Click() {
  Guarded([&] { SavePuzzle(state_, *dialogs_); });
}

void TForm1::Button6Click() {
  Guarded([&] {
    if (const auto text = OpenPuzzle(state_, picture_, *dialogs_))
      Edit1->setText(QString::fromStdString(*text));
  });
}

void TForm1::Button7Click() {
  Guarded([&] {
    if (!state_.Playing) return;
    // Run spins its own event loop but blocks this window's input until the search ends, so the
    // hint is shown on the position that was searched. An exception from the search is rethrown
    // here and reaches Guarded.
    const HintResult result = hints_.Run(state_);
    ShowHint(picture_, state_, result, *dialogs_);
  });
}

}  // namespace pebblewalk::app
