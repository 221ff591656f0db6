// Presses the program's progress window as a user does, through the window
// system (so that a window that the system blocks does not hear it): its Stop
// or Cancel button, or Escape, at the first moment the window shows while a
// computation runs. The tests that link it link Qt6::Test.
#pragma once

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/plotting/sample_plot/sampling_progress_window.h"

enum class Pression { Stop, Cancel, Escape };

inline const char* NomPression(Pression p) {
  return p == Pression::Stop ? "Stop" : p == Pression::Cancel ? "Cancel" : "Escape";
}

// Watches for the window from the next pass of the event loop on; the press
// happens once, inside the computation's own letting through of events, after
// `attente` further passes with the window shown (a computation that must have
// written something first lets events through once a step). With a picture
// path, the screen is saved there first, as the user sees it then.
inline void PresseProgression(Pression p, const QString& image = {}, int attente = 0) {
  auto* veille = new QTimer();
  veille->setInterval(0);
  QObject::connect(veille, &QTimer::timeout, veille, [veille, p, image, attente]() mutable {
    Tirages& f = FenetreTirages();
    if (!f.Loaded() || !f.Visible()) return;
    if (attente-- > 0) return;
    veille->stop();
    veille->deleteLater();
    QWidget* top = f.window()->window();
    QWindow* fenetre = top->windowHandle();
    if (!image.isEmpty()) {
      top->repaint();
      QGuiApplication::primaryScreen()->grabWindow(0).save(image);
    }
    if (p == Pression::Escape) {
      QTest::keyClick(fenetre, Qt::Key_Escape);
      return;
    }
    QWidget* bouton = (p == Pression::Stop ? f.BoutonStopper : f.BoutonAnnuler).widget();
    QTest::mouseClick(fenetre, Qt::LeftButton, Qt::NoModifier, bouton->mapTo(top, bouton->rect().center()));
  });
  veille->start();
}
