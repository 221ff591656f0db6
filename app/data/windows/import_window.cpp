#include "app/data/windows/import_window.h"

#include <filesystem>
#include <optional>

#include "app/data/data_format.h"
#include "app/data/windows/open_workbook.h"
#include "app/data/workbook/table_conversion.h"
#include "app/mainwindow/help_access.h"
#include "app/mainwindow/main_window.h"
#include "app/mainwindow/options.h"
#include "app/mainwindow/window_contracts.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/paths.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/plotting/sample_plot/computation_progress.h"
#include "app/shared/windows/conversion_panel.h"
#include "app/support/file_kinds.h"
#include "app/support/file_operations.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/file_choice.h"
#include "app/support/windows/key_filters.h"
#include "app/support/windows/numbered_messages.h"
#include "app/support/windows/text_loading.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;
using tarvo::data::WorkbookSheet;
using tarvo::data::WorkbookValue;

namespace {

// A conversion that ends with nothing to offer: no records, or its text not
// written or not read back.
struct ConversionSansSuite {};

// The table of a table-list entry. A sheet's own name may hold "->", so an
// entry that names a sheet as it stands is that sheet.
const WorkbookSheet* TableDeLEntree(const std::string& entry) {
  if (const WorkbookSheet* sheet = TableBase(entry)) return sheet;
  return TableBase(EnleveConnexion(entry));
}

// A cell as the grid shows it: other kinds and empty cells show nothing.
std::string TexteCellule(const WorkbookValue& value) {
  switch (value.kind) {
    case WorkbookValue::Real: return vb::CStr(value.number);
    case WorkbookValue::Text: return value.text;
    default: return {};
  }
}

// The grid's texts read from the table as the grid shows them: row 0 the
// field names, then one row per record, column 0 for labels. A string per
// cell would cost the grid some 50 bytes for each of millions of cells.
class TexteTable : public tk::GridCellSource {
 public:
  explicit TexteTable(const WorkbookSheet& table) : table_(table) {}
  std::string CellText(int r, int c) const override {
    if (c == 0) return {};
    if (r == 0) return "F" + std::to_string(c);
    return TexteCellule(table_.Value(r - 1, c - 1));
  }

 private:
  const WorkbookSheet& table_;
};

const std::string& ExtensionDonnees() { return ExtensionGenre[3]; }

}  // namespace

KDVDataBase& FenetreImport() {
  static KDVDataBase window;
  return window;
}

KDVDataBase::KDVDataBase() : Form("KDVDataBase", tk::FormKind::Dialog) {
  LoadEvent = [this] { Charge(); };
  UnloadEvent = [this](int&) {
    // The grid lets go of the table before the workbook closes, without
    // laying an empty cell for each of the table's first.
    EtapeSansErreur([this] {
      Grille.SetRows(0);
      Grille.Clear();
    });
    TexteGrille.reset();
    EtapeSansErreur([this] { listeTables.Clear(); });
    FermeBase();
  };
  Resize = [this] { Dispose(); };
  listeTables.Click = [this] { listeTables_Click(); };
  listeTables.DblClick = [this] { Ouvrir(); };
  BoutonImporter.Click = [this] { BoutonImporter_Click(); };
  BoutonEnregistrer.Click = [this] { BoutonEnregistrer_Click(); };
  Fermer.Click = [this] { DechargeFeuille(*this); };
  BoutonAide.On(&tk::CommandButton::Click, [](int) { AfficheAide(1, 0); });
  Abandon.On(&tk::CommandButton::Click, [this](int) { Abandon_Click(); });
  OK.Click = [this] { OK_Click(); };
  CaseChoixObjets.Click = [this] { CaseChoixObjets_Click(); };
  BoutonTous.Click = [this] {
    for (int i = 0; i < Liste.ListCount(); ++i) Liste.SetSelected(i, true);
  };
  CaseEntete.Click = [this] { CaseEntete_Click(); };
  NombreEntier.Change = [this] { NombreEntier_Change(); };
  NombreEntier.GotFocus = [this] { SelectionneTout(NombreEntier); };
  NombreEntier.KeyPress = [](int& key) { FiltreToucheLignes(key); };
  Ascenseur.Change = [this] { IncrementeParAscenseur(Ascenseur, NombreEntier, 0); };
}

void KDVDataBase::Design() {
  Move(0, 0, 11385, 7995);

  Grille.Move(0, 0, 11300, 6500);
  Grille.SetVisible(false);

  ImageCadreListeTables.SetCaption("");
  ImageCadreListeTables.SetBorderStyle(0);
  ImageCadreListeTables.Move(100, 6600, 4000, 1100);
  Place(listeTables, ImageCadreListeTables, 0, 0, 4000, 1100);
  listeTables.SetSorted(true);

  tk::Frame& commandes = ImageCadreCommandes.Load(0);
  commandes.SetCaption("");
  commandes.SetBorderStyle(0);
  commandes.Move(4200, 6600, 6985, 1100);
  Place(BoutonImporter, commandes, 0, 250, 2500, 600);
  BoutonImporter.SetCaption("importer au format &ZEP");
  Place(BoutonEnregistrer, commandes, 2600, 250, 1400, 600);
  BoutonEnregistrer.SetCaption("&Ok");
  BoutonEnregistrer.SetEnabled(false);
  Place(Fermer, commandes, 4100, 250, 1400, 600);
  Fermer.SetCaption("&Annuler");
  Place(BoutonAide.Load(0), commandes, 5600, 250, 1385, 600);
  BoutonAide(0).SetCaption("&Aide");

  Cadre.SetCaption("");
  Cadre.Move(0, 3300, 11300, 4200);
  Cadre.SetVisible(false);
  Place(ImagecadreOptions, Cadre, 100, 100, 4300, 4100);
  ImagecadreOptions.SetCaption("");
  ImagecadreOptions.SetBorderStyle(0);
  Place(CaseEntete, ImagecadreOptions, 100, 100, 3600, 375);
  CaseEntete.SetCaption("supprimer premières &Lignes");
  Place(NombreEntier, ImagecadreOptions, 400, 550, 900, 405);
  NombreEntier.SetFontSize(12);
  NombreEntier.SetFontBold(true);
  NombreEntier.SetText("0");
  Place(Ascenseur, ImagecadreOptions, 1350, 550, 900, 405);
  Ascenseur.SetMin(-100);
  Ascenseur.SetMax(100);
  Ascenseur.SetSmallChange(1);
  Ascenseur.SetLargeChange(10);
  Ascenseur.SetValue(0);
  Place(CaseChoixObjets, ImagecadreOptions, 100, 1150, 3600, 375);
  CaseChoixObjets.SetCaption("&Sélectionner les objets");
  Place(BoutonTous, ImagecadreOptions, 400, 1600, 1400, 450);
  BoutonTous.SetCaption("&Tous");
  BoutonTous.SetToolTipText("sélectionner tous les objets");
  BoutonTous.SetVisible(false);
  Place(CaseObjetsNonNum, ImagecadreOptions, 100, 2250, 4000, 375);
  CaseObjetsNonNum.SetCaption("supprimer objets non &Numériques");
  CaseObjetsNonNum.SetValue(tk::vbChecked);

  tk::Frame& options = ImageCadreCommandes.Load(1);
  Place(options, Cadre, 4600, 2300, 1700, 1700);
  options.SetCaption("");
  options.SetBorderStyle(0);
  Place(OK, options, 0, 0, 1700, 500);
  OK.SetCaption("&Ok");
  Place(Abandon.Load(1), options, 0, 600, 1700, 500);
  Abandon(1).SetCaption("&Annuler");
  Place(BoutonAide.Load(1), options, 0, 1200, 1700, 500);
  BoutonAide(1).SetCaption("&Aide");

  Place(Liste, Cadre, 6500, 200, 4700, 4000);
  Liste.SetStyle(1);
  Liste.SetVisible(false);

  // The preview of a converted table, tens of megabytes for a large one.
  Texte.SetLargeTexts(true);
  Texte.Move(0, 3200, 11300, 3300);
  Texte.SetVisible(false);
  Texte.SetScrollBars(3);
}

// The import window's captions in the interface language.
static void TextesKDVDataBase(KDVDataBase& form) {
  const bool fr = Langue == 0;
  EtapeSansErreur([&] {
    if (!ExisteFenetreMdi()) return;
    const std::string aide = FenetreMdi().M_Aide(1).Tag();
    for (int i = 0; i <= 1; ++i) form.BoutonAide(i).SetCaption(aide);
  });
  form.BoutonEnregistrer.SetCaption("&Ok");
  form.OK.SetCaption("&Ok");
  form.BoutonImporter.SetCaption(fr ? "importer au format &ZEP" : "import to &ZEP Format");
  form.Fermer.SetCaption(fr ? "&Annuler" : "&Cancel");
  form.Abandon(1).SetCaption(form.Fermer.Caption());
  form.CaseChoixObjets.SetCaption(fr ? "&Sélectionner les objets" : "&Select objects");
  form.CaseEntete.SetCaption(fr ? "supprimer premières &Lignes" : "delete first &Lignes");
  form.CaseObjetsNonNum.SetCaption(fr ? "supprimer objets non &Numériques" : "delete non &Numerical objects");
  form.BoutonTous.SetCaption(fr ? "&Tous" : "&All");
  form.BoutonTous.SetToolTipText(fr ? "sélectionner tous les objets" : "select all objects");
}

void KDVDataBase::Charge() {
  EtapeSansErreur([this] {
    if (ExisteFenetreMdi()) SetIcon(FenetreMdi().Icon());
  });
  EtapeSansErreur([this] { TextesKDVDataBase(*this); });
  EtapeSansErreur([this] { Center(); });
  PremierClic = true;
}

void KDVDataBase::InitGrille(tk::Form& Feuille_, const std::string& F, const std::string& CTypeBase) {
  Feuille = &Feuille_;
  FichierSource = F;
  EtapeSansErreur([&] { SetCaption((Langue == 0 ? "Importer données - " : "Import data - ") + F); });
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansErreur([&] {
    if (CTypeBase == "3") {
      CaseObjetsNonNum.SetVisible(true);
      CaseObjetsNonNum.SetValue(tk::vbChecked);
    }
  });
  EtapeSansErreur([this] {
    if (listeTables.ListCount() == 1) {
      ImageCadreListeTables.SetVisible(false);
      ImageCadreCommandes(0).SetVisible(true);
    } else {
      BoutonImporter.SetEnabled(false);
    }
  });
  EtapeSansErreur([this] { BoutonEnregistrer.SetEnabled(false); });
  Ouvrir();
  tk::SetMousePointer(tk::vbDefault);
  AfficheFeuille(*this, 1);
}

void KDVDataBase::Ouvrir() {
  tk::SetMousePointer(tk::vbHourglass);
  try {
    Grille.SetVisible(false);
    BoutonEnregistrer.SetEnabled(false);
    Texte.SetText("");
    Texte.SetVisible(false);
    if (listeTables.ListIndex() < 0) {
      tk::SetMousePointer(tk::vbDefault);  // no table chosen: nothing to show
      return;
    }
    const WorkbookSheet* table = TableDeLEntree(listeTables.Text());
    if (!table) {
      ErreurDonnees("table introuvable : " + listeTables.Text());
      return;
    }
    // Row 0 the field names, then one row per record; column 0 for labels.
    // The source comes first, emptying the grid as Clear does: counts set
    // before it would lay a cell for each of the table's cells.
    auto texte = std::make_unique<TexteTable>(*table);
    Grille.SetCellSource(texte.get());
    TexteGrille = std::move(texte);
    Grille.SetRows(table->RecordCount() + 1);
    Grille.SetCols(table->FieldCount() + 1);
    Grille.SetFixedRows(1);
    Grille.SetFixedCols(1);

    for (int i = 1; i < Grille.Cols(); ++i) {
      const std::string name = Grille.TextMatrix(0, i);
      Grille.SetTextMatrix(0, i, "¤" + std::to_string(i));
      Grille.SetRow(0);
      Grille.SetCol(i);
      Grille.SetCellAlignment(tk::flexAlignCenterCenter);
      if (Trim(Grille.TextMatrix(1, i)).empty()) Grille.SetTextMatrix(1, i, name);
      Grille.SetRow(1);
      Grille.SetCellAlignment(tk::flexAlignCenterCenter);
    }
    // Row 1 is the row of the objects' names, which gets no subject label.
    for (int r = 2; r < Grille.Rows(); ++r) Grille.SetTextMatrix(r, 0, "s" + std::to_string(r - 1));
    Grille.SetVisible(true);
    BoutonImporter.SetEnabled(true);
    tk::SetMousePointer(tk::vbDefault);
  } catch (const vb::RuntimeError&) {
    // A table that cannot be shown leaves the grid hidden, without a message.
    tk::SetMousePointer(tk::vbDefault);
  }
}

void KDVDataBase::ErreurDonnees(const std::string& description) {
  tk::SetMousePointer(tk::vbDefault);
  tk::MsgBox("Erreur dans les données:" + description, tk::vbOKOnly, TitreApplication());
  DechargeFeuille(*this);
}

void KDVDataBase::listeTables_Click() {
  // The first selection is the one that filling the list makes.
  if (PremierClic) {
    PremierClic = false;
    return;
  }
  Ouvrir();
}

void KDVDataBase::BoutonImporter_Click() {
  // The preview of an earlier conversion goes with its Ok: shown, it would
  // cover the options of this one.
  EtapeSansErreur([this] {
    Texte.SetText("");
    Texte.SetVisible(false);
    BoutonEnregistrer.SetEnabled(false);
    AppliquePoliceFixe(Texte);
  });
  EtapeSansErreur([this] {
    Liste.Clear();
    for (int i = 1; i < Grille.Cols(); ++i)
      Liste.AddItem("¤" + std::to_string(i) + " = " + Grille.TextMatrix(1, i));
  });
  EtapeSansErreur([this] {
    ImageCadreListeTables.SetTag(ImageCadreListeTables.Visible() ? "-1" : "0");
    ImageCadreListeTables.SetVisible(false);
  });
  EtapeSansErreur([this] { Grille.SetHeight((ScaleHeight() - ImageCadreCommandes(0).Height()) / 2); });
  EtapeSansErreur([this] { ImageCadreCommandes(0).SetVisible(false); });
  EtapeSansErreur([this] {
    const int top = Grille.Top() + Grille.Height();
    Cadre.Move(0, top, ScaleWidth(), ScaleHeight() - top);
  });
  EtapeSansErreur([this] { ImagecadreOptions.SetHeight(Cadre.Height() - 100); });
  EtapeSansErreur(
      [this] { ImageCadreCommandes(1).SetTop(Cadre.Height() - 200 - ImageCadreCommandes(1).Height()); });
  EtapeSansErreur([this] { Liste.SetHeight(Cadre.Height() - 200); });
  EtapeSansErreur([this] { Cadre.SetVisible(true); });
  EtapeSansErreur([this] { Liste.SetVisible(CaseChoixObjets.Value() == tk::vbChecked); });
}

void KDVDataBase::Abandon_Click() {
  EtapeSansErreur([this] { Cadre.SetVisible(false); });
  EtapeSansErreur([this] { ImageCadreCommandes(0).SetVisible(true); });
  EtapeSansErreur([this] {
    if (ImageCadreListeTables.Tag() == "-1") ImageCadreListeTables.SetVisible(true);
  });
  EtapeSansErreur([this] { Grille.SetHeight(ScaleHeight() - ImageCadreCommandes(0).Height() - 200); });
}

void KDVDataBase::CaseChoixObjets_Click() {
  const bool on = CaseChoixObjets.Value() == tk::vbChecked;
  Liste.SetVisible(on);
  BoutonTous.SetVisible(on);
}

void KDVDataBase::CaseEntete_Click() {
  if (CaseEntete.Value() != tk::vbChecked) return;
  if (LitNombre(NombreEntier) == 0) NombreEntier.SetText("1");
  DonneFocus(NombreEntier);
}

void KDVDataBase::NombreEntier_Change() {
  if (LitNombre(NombreEntier) > 0 && CaseEntete.Value() != tk::vbChecked) CaseEntete.SetValue(tk::vbChecked);
}

tarvo::data::OptionsConversion KDVDataBase::OptionsDeConversion() const {
  tarvo::data::OptionsConversion options;
  options.supprimeLignes = CaseEntete.Value() == tk::vbChecked;
  options.nombreLignes = LitNombre(NombreEntier);
  options.choixObjets = CaseChoixObjets.Value() == tk::vbChecked;
  for (int i = 0; i < Liste.ListCount(); ++i) options.objetsCoches.push_back(Liste.Selected(i));
  options.supprimeNonNumeriques = CaseObjetsNonNum.Value() == tk::vbChecked;
  return options;
}

bool KDVDataBase::ConfirmeObjetsTextes() {
  const WorkbookSheet* table = TableDeLEntree(listeTables.Text());
  if (!table) return true;
  const std::vector<tarvo::data::ObjetTexte> objets = tarvo::data::ObjetsTextes(*table, OptionsDeConversion());
  if (objets.empty()) return true;
  const bool fr = Langue == 0;
  std::string texte = fr ? "Ces objets contiennent du texte et ne seront pas importés :"
                         : "These objects hold text and will not be imported:";
  // A box of a few dozen lines still fits the screen.
  constexpr size_t kLignesMax = 25;
  for (size_t k = 0; k < objets.size() && k < kLignesMax; ++k) {
    const tarvo::data::ObjetTexte& o = objets[k];
    const std::string objet = o.objet < Liste.ListCount() ? Liste.List(o.objet) : "¤" + std::to_string(o.objet + 1);
    texte += SautLigne + objet + (fr ? " : \"" : ": \"") + o.texte + (fr ? "\" en s" : "\" at s") +
             std::to_string(o.enregistrement);
  }
  if (objets.size() > kLignesMax)
    texte += SautLigne + (fr ? "et " : "and ") + std::to_string(objets.size() - kLignesMax) +
             (fr ? " autres" : " more");
  texte += SautLigne + SautLigne +
           (fr ? "Pour les garder, décochez \"supprimer objets non numériques\"." + SautLigne + "Importer sans eux ?"
               : "To keep them, untick \"delete non numerical objects\"." + SautLigne + "Import without them?");
  tk::SetMousePointer(tk::vbDefault);
  return tk::MsgBox(texte, tk::vbOKCancel + tk::vbExclamation, TitreApplication()) == tk::vbOK;
}

void KDVDataBase::OK_Click() {
  // Objects that hold text are named before they go, and the options stay
  // on show for the user who keeps them: a column of numbers with one "NA"
  // would otherwise vanish without a word.
  if (!ConfirmeObjetsTextes()) return;
  tk::SetMousePointer(tk::vbHourglass);
  EtapeSansErreur([this] {
    const std::string base = EnleveExtension(FichierSource);
    FichierCible = (base.empty() ? FichierSource : base) + ExtensionDonnees();
    FichierTemporaire = vb::WorkingFile("!TEMPOBASE" + UpperCase(ExtensionDonnees()));
  });
  EtapeSansErreur([this] { Cadre.SetVisible(false); });
  EtapeSansErreur([this] {
    if (ImageCadreListeTables.Tag() == "-1") ImageCadreListeTables.SetVisible(true);
  });
  EtapeSansErreur([this] { ImageCadreCommandes(0).SetVisible(true); });
  // Ok saves only what this conversion writes: the file of an earlier one
  // would otherwise be saved for options that no longer produce it.
  EtapeSansErreur([this] { BoutonEnregistrer.SetEnabled(false); });
  try {
    const WorkbookSheet* table = TableDeLEntree(listeTables.Text());
    if (!table || table->RecordCount() == 0) throw ConversionSansSuite{};
    tarvo::data::OptionsConversion options = OptionsDeConversion();
    // One progress window for the conversion (its first half) and the
    // loading of the text into the preview (the second).
    std::optional<SuiviCalcul> suivi(std::in_place, Langue == 0 ? "Conversion de la table" : "Converting the table");
    const Avancement avance = suivi->Fonction();
    std::optional<std::string> text =
        tarvo::data::ConvertitTable(*table, options, [&](double share) { return avance(share / 2); });
    // Nothing is written for an import without a record, and the user is told.
    if (!text || text->empty()) {
      suivi.reset();
      tk::SetMousePointer(tk::vbDefault);
      tk::MsgBox(std::string(Langue == 0 ? "aucun enregistrement à importer : " : "no record to import: ") +
                     listeTables.Text(),
                 tk::vbOKOnly + tk::vbExclamation, TitreApplication());
      return;
    }
    if (options.choixObjets)
      for (int i = 0; i < Liste.ListCount() && i < int(options.objetsCoches.size()); ++i)
        Liste.SetSelected(i, options.objetsCoches[size_t(i)]);
    if (!EcritTexteDonnees(FichierTemporaire, *text)) throw ConversionSansSuite{};
    // Written, the text is read back by the preview: two copies of a large
    // table need not be held at once.
    text.reset();
    const int16_t charge =
        ChargeFichierTexte(Texte, FichierTemporaire, [&](double share) { return avance(0.5 + share / 2); });
    suivi.reset();
    // Stopped while loading too: the preview stays hidden and Ok disabled.
    if (charge != -1) throw ConversionSansSuite{};
    Texte.SetVisible(true);
    BoutonEnregistrer.SetEnabled(true);
  } catch (const tarvo::data::WorkbookCancelled&) {
    // Stopped by the user in the progress window: nothing to say.
  } catch (const tarvo::data::WorkbookError& e) {
    // A text past its budget is refused aloud: said nothing, the user would
    // take the refusal for a frozen window.
    AfficheErreurBase(e.Text(Langue != 0));
  } catch (const vb::RuntimeError&) {
    // The conversion says nothing of its run-time errors; Ok stays disabled.
  } catch (const ConversionSansSuite&) {
    // Nor of a table without records or a text not written or not loaded.
  }
  tk::SetMousePointer(tk::vbDefault);
}

void KDVDataBase::BoutonEnregistrer_Click() {
  const std::string path = ChoisitFichier(ExtraitDossier(FichierCible), FichierCible, 2, "IE", "XC");
  if (path.empty()) return;
  try {
    FichierCible = path;
    tk::SetMousePointer(tk::vbHourglass);
    if (ChercheFichier(FichierTemporaire).empty()) {
      AfficheMessageFichier(5, 0, "", FichierCible);
      tk::SetMousePointer(tk::vbDefault);
      return;
    }
    // A copy that fails is said, not passed over: the user would go on with no file.
    if (!vb::SamePath(FichierTemporaire, FichierCible)) {
      std::error_code ec;
      std::filesystem::copy_file(FichierTemporaire, FichierCible,
                                 std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) {
        AfficheEchecFichier(5, FichierCible, vb::CauseOfSystemError(ec.value()));
        tk::SetMousePointer(tk::vbDefault);
        return;
      }
    }
    // The preview goes before the data window loads the same text, so that a
    // large table is not held twice; the temporary file stays for another save.
    EtapeSansErreur([this] {
      Texte.SetVisible(false);
      Texte.SetText("");
    });
    if (!Feuille) throw std::runtime_error("no asking window");
    if (!EstFenetreExpress(*Feuille)) {
      if (ServicesImport.OuvreFichierDonnees) ServicesImport.OuvreFichierDonnees(FichierCible, 0);
    } else {
      auto* express = dynamic_cast<FenetreExpressImport*>(Feuille);
      if (!express) throw std::runtime_error("no Zadovud window");
      express->OuvrirFichierDonneesExpress(FichierCible, 0, 4);
    }
    DechargeFeuille(*this);
  } catch (const vb::RuntimeError&) {
    // The window stays, so that the user can save again.
  }
  tk::SetMousePointer(tk::vbDefault);
}

void KDVDataBase::Dispose() {
  const int h = ImageCadreCommandes(0).Height();
  const int a = ScaleHeight() - h - 200;
  EtapeSansErreur([&] { Grille.Move(0, 0, ScaleWidth(), Cadre.Visible() ? a / 2 : a); });
  EtapeSansErreur([&] {
    const int top = Grille.Top() + Grille.Height();
    Cadre.Move(0, top, ScaleWidth(), ScaleHeight() - top);
  });
  EtapeSansErreur([&] { ImagecadreOptions.SetHeight(Cadre.Height() - 100); });
  EtapeSansErreur(
      [&] { ImageCadreCommandes(1).SetTop(Cadre.Height() - 200 - ImageCadreCommandes(1).Height()); });
  EtapeSansErreur([&] {
    ImageCadreCommandes(0).Move(ScaleWidth() - 100 - ImageCadreCommandes(0).Width(), ScaleHeight() - 100 - h);
  });
  EtapeSansErreur([&] { ImageCadreListeTables.SetTop(ImageCadreCommandes(0).Top()); });
  EtapeSansErreur([&] { Texte.Move(0, a / 2, ScaleWidth(), ImageCadreCommandes(0).Top() - 100 - a / 2); });
  EtapeSansErreur([&] {
    Liste.SetWidth(Cadre.Width() - 100 - Liste.Left());
    Liste.SetHeight(Cadre.Height() - 200);
  });
}
