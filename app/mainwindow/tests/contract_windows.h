// Test windows that keep the window contract and record what the main window
// calls on them through the window contracts.
#pragma once

#include <string>
#include <vector>

#include "app/mainwindow/window_contracts.h"
#include "app/mainwindow/window_model.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/rich_text_box.h"

class FenetreTest : public tarvo::tk::Form {
 public:
  FenetreTest(std::string name, std::string kind)
      : Form(std::move(name), tarvo::tk::FormKind::MdiChild), kind_(std::move(kind)) {
    LoadEvent = [this] {
      if (!kind_.empty()) PrendNumeroFenetre(*this, kind_);
    };
    Activate = [this] { MiseAJourFenetreActive(*this, true); };
    UnloadEvent = [this](int& cancel) {
      if (refuse) {
        cancel = 1;
        return;
      }
      if (!kind_.empty()) LibereNumeroFenetre(*this, kind_);
    };
  }
  std::vector<std::string> appels;
  bool refuse = false;

 protected:
  // Records a call and its arguments joined by "|".
  void Note(std::initializer_list<std::string> parts) {
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : "|") + p;
    appels.push_back(s);
  }
  std::string kind_;
};

class DonneesTest : public FenetreTest, public ContratDonnees {
 public:
  DonneesTest() : FenetreTest("KDVData", "D") {}
  void OuvrirFichier(int16_t n, const std::string& d, const std::string& f) override {
    Note({"OuvrirFichier", std::to_string(n), d, f});
    AfficheTitreFenetre("D", *this, f);
    Show();
  }
  void InitialiseConversion() override { Note({"InitialiseConversion"}); }
  void SauvegarderGData(int16_t&) override { Note({"SauvegarderGData"}); }
  std::string TexteDonnees() const override { return Texte.Text(); }
  void ChargeExemple(const std::function<std::string(tarvo::tk::RichTextBox&)>& choix) override {
    Note({"ChargeExemple", choix(Texte)});
  }
  tarvo::tk::RichTextBox Texte{this, "Texte"};
};

template <class Contract>
class ProgrammeTest : public FenetreTest, public Contract {
 public:
  ProgrammeTest(std::string name, std::string kind) : FenetreTest(std::move(name), kind) {}
  void OuvrirFichier(int16_t n, const std::string& d, const std::string& f, const std::string& od,
                     const std::string& of) override {
    Note({"OuvrirFichier", std::to_string(n), d, f, od, of});
    AfficheTitreFenetre(kind_, *this, f);
    Show();
  }
};

class ExpressTest : public ProgrammeTest<ContratExpress> {
 public:
  ExpressTest() : ProgrammeTest("FExpress", "E") {}
  void SauvegarderExpress(int16_t&) override { Note({"SauvegarderExpress"}); }
  void ExecuterExpress() override { Note({"ExecuterExpress"}); }
};

class CommandesTest : public ProgrammeTest<ContratCommandes> {
 public:
  CommandesTest() : ProgrammeTest("FComZEP", "C") {}
  void SauvegarderCommandes(int16_t&) override { Note({"SauvegarderCommandes"}); }
  void ExecuterCommandesZEP() override { Note({"ExecuterCommandesZEP"}); }
  void VerifieSyntaxe(int16_t m) override { Note({"VerifieSyntaxe", std::to_string(m)}); }
};

class SortieTest : public FenetreTest, public ContratSortie {
 public:
  SortieTest() : FenetreTest("Sortie", "S") {}
  void OuvreFichierVisualiser(const std::string& f, const std::string& n, const std::string& g,
                              const std::string& e, bool x) override {
    Note({"OuvreFichierVisualiser", f, n, g, e, x ? "1" : "0"});
    Show();
    AfficheTitreFenetre(g, *this, e);
  }
  void AgranditPages_Click() override { Note({"AgranditPages_Click"}); }
  void AgranditDistributions_Click() override { Note({"AgranditDistributions_Click"}); }
  void Go_Click() override { Note({"Go_Click", VaDistribution.Tag(), Go.Tag()}); }
  void AffichePIFIni(int16_t i, std::string e) override { Note({"AffichePIFIni", std::to_string(i), e}); }
  int16_t SauvegarderSorties(int16_t e) override {
    Note({"SauvegarderSorties", std::to_string(e)});
    return 0;
  }
  tarvo::tk::Control* Controle(const std::string& name, int) const override {
    for (tarvo::tk::Control* c : std::initializer_list<tarvo::tk::Control*>{
             const_cast<tarvo::tk::Frame*>(&CadrePages), const_cast<tarvo::tk::Frame*>(&CadreVaDistribution),
             const_cast<tarvo::tk::ComboBox*>(&VaPage), const_cast<tarvo::tk::ComboBox*>(&VaDistribution),
             const_cast<tarvo::tk::CommandButton*>(&Go), const_cast<tarvo::tk::RichTextBox*>(&Out)})
      if (c->Name() == name) return c;
    return nullptr;
  }
  tarvo::tk::Frame CadrePages{this, "CadrePages"};
  tarvo::tk::Frame CadreVaDistribution{this, "CadreVaDistribution"};
  tarvo::tk::ComboBox VaPage{this, "VaPage"};
  tarvo::tk::ComboBox VaDistribution{this, "VaDistribution"};
  tarvo::tk::CommandButton Go{this, "Go"};
  tarvo::tk::RichTextBox Out{this, "Out"};
};

// Installs the test windows as the factories of their kinds, and removes them.
inline void InstalleFenetresTest() {
  FenetresDonnees.Fabrique = [] { return std::make_unique<DonneesTest>(); };
  FenetresExpress.Fabrique = [] { return std::make_unique<ExpressTest>(); };
  FenetresCommandes.Fabrique = [] { return std::make_unique<CommandesTest>(); };
  FenetresSorties.Fabrique = [] { return std::make_unique<SortieTest>(); };
}
inline void RetireFenetresTest() {
  for (auto* t : {&FenetresDonnees, &FenetresExpress, &FenetresCommandes, &FenetresSorties, &FenetresMoyennes,
                  &FenetresCouvertures})
    t->Fabrique = nullptr;
  FenetresSeules = {};
}
