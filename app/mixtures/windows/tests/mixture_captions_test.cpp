/*
 * Checks the French and English captions and tooltips that the mixture windows' text routines put
 * on their controls. A small form, holding controls under the names those routines look up, stands
 * in for the real windows. Each case sets the global language first, builds a fresh form, passes
 * it to a text routine and reads the texts back by name and index. The language is shared by the
 * whole program, so the fixture puts it back after each test.
 */
#include "app/mixtures/windows/mixture_captions.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

namespace {

// The controls the routines name; Abandon only where asked, as the tutor
// window has none.
class Fenetre : public tk::Form, public FenetreTextesMelange {
 public:
  explicit Fenetre(bool abandon) : Form("Essai"), abandon_(abandon) {}
  // Name and index must both match. A control outside a control array answers to index -1, the
  // value the helpers below pass by default.
  tk::Control* Controle(const std::string& nom, int index) override {
    if (nom == "Abandon" && !abandon_) return nullptr;
    for (tk::Control* c : controles_)
      if (c->Name() == nom && c->Index() == index) return c;
    return nullptr;
  }
  // The pointer is used unchecked, so ask only for a name and index the form declares, and not for
  // Abandon when the form was built without it.
  std::string Libelle(const std::string& nom, int index = -1) { return LibelleControle(*Controle(nom, index)); }
  std::string Astuce(const std::string& nom) { return Controle(nom, -1)->ToolTipText(); }

 private:
  bool abandon_;
  tk::CommandButton go_{this, "BoutonGo"}, abandon__{this, "Abandon"}, calcule_{this, "BoutonCalcule"},
      poids_{this, "BoutonPoids"}, donnees_{this, "BoutonDonnees"}, annuler_{this, "BoutonAbandonner"},
      efface_{this, "BoutonEfface"};
  tk::OptionButton seule_{this, "CaseMelange", 0}, melange_{this, "CaseMelange", 1}, finale0_{this, "OptionFinale", 0},
      finale1_{this, "OptionFinale", 1}, ety0_{this, "OptionEty", 0}, ety1_{this, "OptionEty", 1};
  tk::Label deci_{this, "EtiDeci"}, moyenne_{this, "Etiqmoments", 1}, ecart_{this, "Etiqmoments", 2},
      initiale_{this, "MessageInitiale"}, impropre_{this, "MessageImpropre"}, courbe_{this, "MessageCourbe"},
      etiqPoids_{this, "EtiqPoids"};
  tk::CheckBox caseInitiale_{this, "CaseInitiale"}, caseDonnees_{this, "CaseDonnees"};
  tk::ImageBox presse_{this, "BoutonPressePapier"}, bitmap_{this, "BoutonBitmap"}, texte_{this, "BoutonTexte"};
  // Controle searches this list and not the members themselves, so a control declared above but
  // left out here would be reported as null.
  std::vector<tk::Control*> controles_{&go_,      &abandon__, &calcule_, &poids_,    &donnees_,  &annuler_,
                                       &efface_,  &seule_,    &melange_, &finale0_,  &finale1_,  &ety0_,
                                       &ety1_,    &deci_,     &moyenne_, &ecart_,    &initiale_, &impropre_,
                                       &courbe_,  &etiqPoids_, &caseInitiale_, &caseDonnees_, &presse_, &bitmap_,
                                       &texte_};
};

class Textes : public ::testing::Test {
 protected:
  void TearDown() override { Langue = 1; }
};

TEST_F(Textes, TutorWindowInBothLanguages) {
  struct Cas {
    int16_t langue;
    const char *go, *melange, *deci, *finale1, *seule, *poids, *astuce, *donnees;
  };
  // The two empty French texts belong to controls that this form creates without any caption:
  // reading back an empty string shows that the routine left them alone.
  for (const Cas& c : {Cas{0, "fe&Rmer", "mé&Lange de densités ", "deci&Males", "prédicti&Ve", "", "",
                            "définir écart-type\\variance", "défi&Nir"},
                       Cas{1, "c&Lose", "mi&Xture of ", "deci&Mals", "predicti&Ve", "      &Single distribution",
                            "&Weights", "define standard deviation\\variance", "defi&Ne"}}) {
    // The language has to be set before the routine runs, and the form is new on each pass, so no
    // caption from the other language can linger.
    Langue = c.langue;
    Fenetre f(false);
    TextesMelange(f, 0);
    EXPECT_EQ(f.Libelle("BoutonGo"), c.go);
    EXPECT_EQ(f.Libelle("CaseMelange", 1), c.melange);
    EXPECT_EQ(f.Libelle("EtiDeci"), c.deci);
    EXPECT_EQ(f.Libelle("OptionFinale", 1), c.finale1);
    EXPECT_EQ(f.Controle("OptionFinale", 1)->Tag(), c.finale1);
    // Under French the design's own texts stay.
    EXPECT_EQ(f.Libelle("CaseMelange", 0), c.seule);
    EXPECT_EQ(f.Libelle("EtiqPoids"), c.poids);
    EXPECT_EQ(f.Astuce("BoutonDonnees"), c.astuce);
    EXPECT_EQ(f.Libelle("BoutonDonnees"), c.donnees);
  }
}

TEST_F(Textes, ProportionWindowRowsAndTheDialog) {
  Langue = 0;
  Fenetre p(true);
  TextesMelange(p, 1);
  EXPECT_EQ(p.Libelle("Abandon"), "&Annuler");
  // With second argument 1 the French run gives this button no caption, whereas 0 gave it one in
  // the test above.
  EXPECT_EQ(p.Libelle("BoutonGo"), "");
  EXPECT_EQ(p.Libelle("MessageImpropre"), "initiale impropre");
  EXPECT_EQ(p.Astuce("BoutonTexte"), "créer un fichier texte");
  Langue = 1;
  Fenetre e(true);
  TextesMelange(e, 1);
  EXPECT_EQ(e.Libelle("Abandon"), "cance&L");
  EXPECT_EQ(e.Libelle("MessageCourbe"), "non available curve");
  EXPECT_EQ(e.Libelle("OptionFinale", 0), "prior/&Posterior");

  for (int16_t langue : {0, 1}) {
    Langue = langue;
    // The averaging dialog has its own cancel button, BoutonAbandonner, so the form is built
    // without Abandon and the routine must cope with that.
    Fenetre d(false);
    TextesMelangeMoyenne(d);
    EXPECT_EQ(d.Libelle("BoutonAbandonner"), langue ? "&Cancel" : "&Annuler");
    EXPECT_EQ(d.Libelle("BoutonEfface"), langue ? "&Delete" : "&Effacer");
    EXPECT_EQ(d.Libelle("OptionEty", 0),
              langue ? "&Population standard deviation/variance" : "écart-type/variance de la &Population");
    EXPECT_EQ(d.Libelle("OptionEty", 1), langue ? "&Sampling distribution standard deviation/variance"
                                                : "écart-type/variance de la &Distribution d'échantillonnage");
  }
}

}  // namespace
