#include "app/mainwindow/listing_print.h"

#include <algorithm>
#include <cmath>

#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/platform/toolkit/printer.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

int16_t GenreImpression = 0;

namespace {

constexpr int kFichier = 1;
constexpr char kSautPage = '\f';

// Nothing printed yet on the printer page in use: a page line there starts
// no page of its own, so a listing that opens with one has no blank first sheet.
bool pageVierge = true;

void NouvellePage(float Haut) {
  tk::PrinterSurface& p = tk::Printer();
  if (!pageVierge) p.NewPage();
  pageVierge = true;
  p.SetCurrentY(Haut);
}

bool LigneDePage(const std::string& ligne) { return !ligne.empty() && ligne[0] == kSautPage; }

// The engine's heading: "Page" in columns 2 to 5.
bool EnTete(const std::string& ligne) { return ligne.size() >= 5 && ligne.compare(1, 4, "Page") == 0; }

size_t Longueur(const std::string& ligne) { return vb::CharacterCount(ligne); }

// The form feed starts the page; it is not a character to print.
std::string SansSaut(const std::string& ligne) { return LigneDePage(ligne) ? ligne.substr(1) : ligne; }

}  // namespace

void LanceImpression(int16_t Genre, const std::string& Fichier) {
  EtapeSansErreur([&] { GenreImpression = Genre; });
  if (FenetresSeules.Impression) {
    EtapeSansErreur([&] { FenetresSeules.Impression().SetTag(Fichier); });
    EtapeSansErreur([&] { AfficheFeuille(FenetresSeules.Impression(), 1); });
    EtapeSansErreur([&] { DechargeFeuille(FenetresSeules.Impression()); });
  }
  GenreImpression = 0;
}

// Prints one line at the left margin, on a new printer page when it would not
// fit above 1 cm of the bottom; TropLarge becomes -1 instead when it does not
// fit across the sheet with 1 cm to spare.
static void ImprimeLigne(const std::string& Ligne, float Haut, float Gauche, int16_t& TropLarge) {
  tk::PrinterSurface& p = tk::Printer();
  if (p.ScaleWidth() < p.TextWidth(Ligne) + Gauche + 1) {
    TropLarge = -1;
    return;
  }
  const double hauteur = p.TextHeight(Ligne);
  if (p.ScaleHeight() < hauteur + p.CurrentY() + 1) {
    if (!pageVierge) p.NewPage();
    p.SetCurrentY(std::min<double>(Haut, p.ScaleHeight() - hauteur - 1));
  }
  p.SetCurrentX(Gauche);
  p.Print(Ligne);
  pageVierge = false;
}

int16_t ImprimeFichierSortie(const std::string& Chemin, const std::string& NomPolice, float Taille,
                             int16_t SupprimeSauts, float Haut, float Gauche, int16_t ToutesPages,
                             int16_t Premiere, int16_t Derniere) {
  if (!tk::ShowPrintDialog()) {
    vb::Close(kFichier);
    tk::SetMousePointer(tk::vbDefault);
    return 0;
  }
  if (FenetresSeules.Impression) DechargeFeuille(FenetresSeules.Impression());
  tk::PrinterSurface& p = tk::Printer();
  auto termine = [&] {
    EtapeSansErreur([] { vb::Close(kFichier); });
    tk::SetMousePointer(tk::vbDefault);
  };
  try {
    p.SetScaleMode(tk::vbCentimeters);
    p.SetCurrentY(Haut);
    p.SetFontName(NomPolice);
    p.SetFontSize(Taille);
    p.SetFontItalic(false);
    pageVierge = true;
    tk::SetMousePointer(tk::vbHourglass);
    vb::Open(Chemin, vb::OpenMode::Input, kFichier);
    const bool sauts = SupprimeSauts == 0;
    int16_t page = 0, tropLarge = 0;
    bool imprime = false;
    std::string ligne;
    while (!vb::Eof(kFichier)) {
      vb::LineInput(kFichier, ligne);
      bool aImprimer = true;
      if (ToutesPages != 0) {
        if (LigneDePage(ligne)) {
          if (sauts)
            NouvellePage(Haut);
          else if (EnTete(ligne) && Longueur(ligne) >= 8)
            aImprimer = false;
        }
      } else if (!LigneDePage(ligne)) {
        aImprimer = imprime;
      } else {
        if (Longueur(ligne) > 8) {
          page = vb::CInt(vb::Val(ligne.substr(6, 3)));
          if (page >= Premiere) {
            if (page > Derniere) break;
            imprime = true;
          }
        }
        if (!imprime || !sauts)
          aImprimer = false;
        else if (page > Premiere)
          NouvellePage(Haut);
      }
      if (!aImprimer) continue;
      ImprimeLigne(SansSaut(ligne), Haut, Gauche, tropLarge);
      if (tropLarge != 0) {
        termine();
        // What was drawn so far is dropped: it would come out with the next print.
        p.KillDoc();
        AfficheMessageFichier(801, 502);
        return -1;
      }
    }
    termine();
    p.EndDoc();
    return 0;
  } catch (...) {
    termine();
    EtapeSansErreur([&] { p.KillDoc(); });
    AfficheMessageFichier(2, 501);
    return 0;
  }
}
