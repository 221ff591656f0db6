// The raw-data panel's sources and files: the examples and the temporary copy
// it opens on, the grouped-data files it opens and saves, and the data file
// with its Zadovud description.
#include "app/groups/group_examples.h"
#include "app/groups/group_files.h"
#include "app/groups/windows/data_format_import.h"
#include "app/groups/windows/group_window.h"
#include "app/mainwindow/recent_files.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The locale supplies the month name; the day has no leading zero, while hours and minutes have
// two digits.
std::string TexteDateDonnees(const QDateTime& moment, const QLocale& langue) {
  return langue.toString(moment, QStringLiteral("d MMMM yyyy - hh:mm")).toStdString();
}

// Prepares the raw-data panel and fills it from an example or from the temporary copy. Returns
// false for an example that cannot be loaded or a runtime error; the panels are switched only
// after loading has succeeded.
bool kgroupes::InitialiseData1(const std::string& Mode, const std::string& Exemple, const std::string& Titre,
                               const std::string& Fichier) {
  try {
    if (!Titre.empty()) Donnees.TitreDonnees = Titre;
    EtapeSansErreur([this] { BoutonGoGdata.SetCaption(Feuille->Legendes().Calcule); });
    EtapeSansErreur([this] { BoutonAbandonGdata.SetCaption(BoutonAbandon.Caption()); });
    ModeDonnees = Mode;
    AppliquePoliceFixe(Tg(1));
    for (int b = 2; b <= kLignesGroupes; ++b) {
      // Boxes and buttons stay loaded between openings, so each is created only if absent.
      if (!Boutong.Exists(b)) Boutong.Load(b);
      Boutong(b).SetCaption("g&" + std::to_string(b));
      if (!Tg.Exists(b)) {
        Tg.Load(b);
        Tg(b).SetMultiLine(true);
        Tg(b).SetScrollBars(2);
        // Carries over the first box's mark that keeps Enter inside the box.
        Tg(b).SetTag(Tg(1).Tag());
      }
      AppliquePoliceFixe(Tg(b));
    }
    // A count of 0 has no button to select, so the first opening starts from one group and one
    // occasion.
    if (NombreGroupesDonnees == 0) NombreGroupesDonnees = 1;
    if (NombreOccasionsDonnees == 0) NombreOccasionsDonnees = 1;
    ChoisitNombreDonnees(NombreGroupesDonnees);
    ChoisitNombreDonnees(NombreOccasionsDonnees + 10);
    EtiGroupes.SetCaption(FormateLibelle(Boutong(std::max<int>(1, GroupeCourant)).Caption(), 0));
    ImageCadreCommandes(1).SetVisible(true);
    // Flipped beforehand because the click flips it back: the current size mode is kept and its
    // layout redone.
    ModeAgrandi = !ModeAgrandi;
    BoutonTaille_Click();

    if (!Exemple.empty()) {
      if (!ChargeExemple(Exemple)) return false;
    } else if (Fichier.empty()) {
      // The temporary copy is reopened only when neither an example nor a file was asked for. A
      // file name given here loads nothing at this point.
      std::string copie = FichierTemporaireGroupes(Numero());
      if (!ChercheFichier(copie).empty()) {
        OuvreFichierGroupes(copie);
        if (Donnees.TitreDonnees.empty()) Donnees.TitreDonnees = NomFichierCourant;
      }
    }
    tk::SetMousePointer(tk::vbDefault);
    GrandCadre.SetVisible(false);
    SetCaption(Donnees.TitreDonnees);
    GrandCadreData.SetVisible(true);
    // What was loaded is not a change.
    DonneesModifiees = false;
    return true;
  } catch (const vb::RuntimeError&) {
    return false;
  }
}

// Fills the boxes from a named example. One example is written to a file and read back through the
// normal opening; the others supply their texts directly. An unknown name returns false before any
// box is changed.
bool kgroupes::ChargeExemple(const std::string& Exemple) {
  if (Exemple == "APPINCID") {
    if (!EcritFichierAppIncid()) return false;
    std::string fichier = FichierAppIncid();
    return OuvreFichierGroupes(fichier) != "a";
  }
  const std::optional<ExempleDonnees> exemple = ExempleGroupes(Exemple);
  if (!exemple) return false;
  Donnees.Structure = exemple->structure;
  for (size_t g = 0; g < exemple->textes.size(); ++g) Tg(int(g) + 1).SetText(exemple->textes[g]);
  // Against the panel's own count: the main panel's may differ from it.
  if (exemple->occasions != NombreOccasionsDonnees) ChoisitNombreDonnees(exemple->occasions + 10);
  ChoisitNombreDonnees(int(exemple->textes.size()));
  return true;
}

// Reads a DLM file into the boxes. The occasion count is taken only if it is between 1 and the
// number of rows, and the group count only after a complete reading.
bool kgroupes::LitFichierDLM(const std::string& Fichier) {
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  const LectureDLM lu = ::LitFichierDLM(Fichier);
  if (lu.J >= 1 && lu.J <= kLignesGroupes) {
    if (Donnees.Structure == "m" && lu.J > 1) Donnees.Structure = "o";
    ChoisitNombreDonnees(lu.J + 10);
  }
  // A refused file keeps what was already read.
  for (size_t k = 0; k < lu.textes.size(); ++k) Tg(int(k) + 1).SetText(lu.textes[k]);
  if (lu.status != 0) return false;
  const int k = int(lu.textes.size());
  // Reached with "m" only if the occasions did not already change it: 3 occasions and 2 groups
  // stay "o", while 1 occasion and 2 groups become "g".
  if (Donnees.Structure == "m" && k > 1) Donnees.Structure = "g";
  ChoisitNombreDonnees(k);
  return true;
}

// Opens a file, asking for one if the name is empty, and writes the chosen name back to the
// caller. It returns "a" when an import was refused.
std::string kgroupes::OuvreFichierGroupes(std::string& Fichier) {
  // Cleared before each attempt, so that an "n" found later comes from this opening and not from
  // an earlier one.
  EtapeSansErreur([this] { BoutonOuvreGData.SetTag(""); });
  if (DonneesModifiees) ProposeEnregistrementDLM();
  auto Refuse = [&] {
    EtapeSansErreur([this] { BoutonOuvreGData.SetTag("n"); });
    AfficheMessageNumero(6, 0, "", Fichier);
  };
  try {
    if (Fichier.empty())
      Fichier = GenreDernierFichier == 2 ? ChoisitFichier(DossierDonneesGroupes, FichierDonneesGroupes, 2, "O", "DB")
                                         : ChoisitFichier(DossierDLM, FichierDLM, 3, "O", "DB");
    if (!Fichier.empty()) {
      // The extension picks the reader, in upper or lower case: DLM and DBT are read directly,
      // anything else goes through the import dialog.
      const std::string extension = UpperCase(ExtraitExtension(Fichier));
      if (extension == ".DLM" || extension == ".DBT") {
        GenreDernierFichier = 3;
        DossierDLM.clear();
        FichierDLM = Fichier;
        if (LitFichierDLM(Fichier)) {
          NomFichierCourant = Fichier;
          SetCaption(Fichier);
        } else {
          Refuse();
        }
      } else {
        GenreDernierFichier = 2;
        DossierDonneesGroupes.clear();
        FichierDonneesGroupes = Fichier;
        {
          // A new dialog for each import.
          FormatZEP dialogue;
          dialogue.InitialiseFormatZEP(*this, Fichier);
        }
        // The import reports a refusal through the button's tag; returning here keeps the file out
        // of the recent list and the caption.
        if (BoutonOuvreGData.Tag() == "n") return "a";
        AjouteRecentDonnees(Fichier);
        NomFichierCourant = Fichier;
        SetCaption(Fichier);
      }
    }
  } catch (...) {
    // Any exception in choosing or reading the file ends as the same refusal message.
    Refuse();
  }
  DonneesModifiees = false;
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
  return "";
}

// Button 1 writes a DLM file and the other one a data file with its description. An empty path
// means that no file was chosen and nothing is written.
void kgroupes::BoutonSauveGData_Click(int Index) {
  DonneesModifiees = false;
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbHourglass); });
  std::string chemin;
  // The path is captured by reference, so the message names the file chosen later.
  auto Impossible = [&] { AfficheMessageNumero(5, 0, "", chemin); };
  try {
    if (Index == 1) {
      chemin = ChoisitFichier(DossierDLM, FichierDLM, 3, "E", "DLM");
      if (!chemin.empty()) {
        FichierDLM = chemin;
        DossierDLM = ExtraitDossier(chemin);
        // The backup must come before the writing, while the earlier file still has its old
        // contents.
        CopieDeSecours(chemin);
        const bool ecrit = ::EcritFichierDLM(chemin, NombreOccasionsDonnees, TextesGroupes());
        NomFichierCourant = chemin;
        EtapeSansErreur([&] { SetCaption(chemin); });
        Donnees.TitreDonnees.clear();
        if (!ecrit) Impossible();
      }
    } else {
      chemin = ChoisitFichier(DossierDonneesGroupes, FichierDonneesGroupes, 2, "E", "DAT");
      if (!chemin.empty()) {
        FichierDonneesGroupes = chemin;
        DossierDonneesGroupes = ExtraitDossier(chemin);
        const std::string date = TexteDateDonnees(QDateTime::currentDateTime(), QLocale::system());
        // Only a file that was really written enters the recent list.
        if (EcritDonneesGroupes(chemin, TextesGroupes(), NombreOccasionsDonnees, date))
          AjouteRecentDonnees(chemin);
        else
          Impossible();
      }
    }
  } catch (...) {
    Impossible();
  }
  // Placed after the catch, so the pointer is restored after a failure as well.
  EtapeSansErreur([] { tk::SetMousePointer(tk::vbDefault); });
}
