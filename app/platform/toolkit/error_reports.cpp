#include "app/platform/toolkit/error_reports.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>
#include <exception>
#include <string>

#include "app/platform/runtime/library_loader.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/dialog_language.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/errors.h"

namespace tarvo::tk {

namespace {

// The caption of the receiver's window (a child window of the frame, or a
// top-level one), else of the window the user works in.
std::string WindowCaption(const QObject* receiver) {
  const QWidget* w = qobject_cast<const QWidget*>(receiver);
  if (!w) w = QApplication::focusWidget();
  if (!w) w = QApplication::activeWindow();
  for (; w; w = w->parentWidget())
    if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow()) return w->windowTitle().toStdString();
  return {};
}

// The innermost step and the fault itself, through the steps it crossed.
void Unwrap(const std::exception& e, std::string& step, std::string& what) {
  const auto* fault = dynamic_cast<const StepFault*>(&e);
  if (!fault) {
    what = e.what();
    return;
  }
  step = fault->what();
  try {
    std::rethrow_if_nested(e);
    what = "?";
  } catch (const std::exception& inner) {
    Unwrap(inner, step, what);
  } catch (...) {
    what = "?";  // a fault of no standard type has no description to give
  }
}

}  // namespace

void ReportLibraryError(const LibraryError& e) { MsgBox(e.text(DialogLanguageFrench()), vbOKOnly); }

void ShowUntrappedError(const QObject* receiver) {
  const bool french = DialogLanguageFrench();
  std::string step, what;
  try {
    throw;
  } catch (const vb::RuntimeError& e) {
    MsgBox("Run-time error '" + std::to_string(e.number()) + "':\r\n\r\n" + vb::ErrorText(e.number()), 16);
    return;
  } catch (const LibraryError& e) {
    ReportLibraryError(e);
    return;
  } catch (const std::exception& e) {
    Unwrap(e, step, what);
  } catch (...) {
    // The report itself: a fault of no standard type is named as such.
    what = french ? "exception inconnue" : "unknown exception";
  }
  const std::string caption = WindowCaption(receiver);
  const std::string none = "-";
  std::string text = french ? "Erreur interne du programme" : "Internal error of the program";
  text += "\r\n\r\n" + std::string(french ? "Fenêtre : " : "Window: ") + (caption.empty() ? none : caption);
  text += "\r\n" + std::string(french ? "Étape : " : "Step: ") + (step.empty() ? none : step);
  text += "\r\n" + std::string(french ? "Erreur : " : "Error: ") + what;
  MsgBox(text, 16);
}

void InstallErrorReports() { SetUntrappedErrorReport(&ShowUntrappedError); }

}  // namespace tarvo::tk
