// Help access: the help pages of the help folder shown by the program's help
// viewer (contents, a topic by context id, index, full-text search), F1 of
// the dialogs and child windows, and the context id of the active window.
#pragma once

#include <cstdint>
#include <string>

// The help-file property: the folder "aide" beside the program, which holds the
// pages in "fr" and "en" and the manual documents.
extern std::string FichierAide;
void FixeFichierAide();

// Mode 1 the topic of the context id (the contents for 0), 2 the index, 3 the
// full-text search for "TEST"; other modes nothing.
void AfficheAide(int16_t mode, int32_t context);

// Makes F1 of the dialogs and child windows show the help at their context id.
void InstalleAide();

// What the help rule reads of the Zadovud window and of the means window; the
// windows implement these.
class PageActiveExpress {
 public:
  virtual ~PageActiveExpress() = default;
  // The index, 0 to 7, of the active page.
  virtual int16_t RetournePageActive() = 0;
};

class CorrelationQuilvar {
 public:
  virtual ~CorrelationQuilvar() = default;
  // True while the window's correlation frame CadreCorrel is visible.
  virtual bool CadreCorrelVisible() = 0;
};

// The help context id of the main window's active child window (the help menu's).
int16_t ContexteAideFenetreActive();
