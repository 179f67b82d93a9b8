#include "app/HintRunner.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "app/InputBlocker.h"

namespace pebblewalk::app {

namespace {

QString ProgressText(std::uint64_t nodes) {
  return QStringLiteral("Searching for a hint...\n%L1 positions searched").arg(nodes);
}

}  // namespace

HintRunner::HintRunner(QWidget* window) : window_(window) {}

HintResult HintRunner::Run(const BoardState& state) {
  std::atomic<bool> cancel{false};
  std::atomic<std::uint64_t> nodes{0};
  std::atomic<bool> done{false};
  HintResult result;
  std::exception_ptr failure;
  QEventLoop loop;
  const BoardState snapshot = state;  // the search never sees the live state

  std::thread worker([&] {
    SearchControl control;
    control.cancel = &cancel;
    control.nodes = &nodes;
    // An exception must not end the program from this thread: it is handed to the window's
    // thread, which reports it like any other error of a command.
    try {
      result = search(snapshot, control);
    } catch (...) {
      failure = std::current_exception();
    }
    done = true;
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });

  InputBlocker blocker(window_);
  std::unique_ptr<QProgressDialog> progress;
  QMetaObject::Connection playerCancel;
  QTimer showProgress;
  showProgress.setSingleShot(true);
  QObject::connect(&showProgress, &QTimer::timeout, &loop, [&] {
    if (done) return;
    progress = std::make_unique<QProgressDialog>(ProgressText(nodes), QStringLiteral("Cancel"), 0,
                                                 0, window_);
    progress->setWindowTitle(QStringLiteral("Pebblewalk"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    playerCancel =
        QObject::connect(progress.get(), &QProgressDialog::canceled, &loop, [&] { cancel = true; });
    progress->show();
  });
  QTimer refresh;
  QObject::connect(&refresh, &QTimer::timeout, &loop, [&] {
    if (!progress) return;
    progress->setLabelText(ProgressText(nodes));
    if (progress->wasCanceled()) cancel = true;  // Escape or closing the dialog
  });
  showProgress.start(progressDelay);
  refresh.start(100);

  if (!done) loop.exec();
  // Reached when the search finished, was cancelled, or the application is quitting; in the
  // last case the search must stop before its inputs go away.
  if (!done) cancel = true;
  worker.join();
  if (progress) {
    // Closing the dialog raises the same signal as the player's Cancel. Only the player may
    // cancel, so the search's answer must not be thrown away by our own close.
    QObject::disconnect(playerCancel);
    progress->close();
  }
  if (failure) std::rethrow_exception(failure);
  if (cancel) return HintResult{HintOutcome::Stopped, {-1, -1}};
  return result;
}

}  // namespace pebblewalk::app
