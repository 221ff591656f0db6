// What the computation of a mixture window reads from its rows and boxes. The
// tutor and the mixture-prior windows name these controls alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/mixtures/mixture_computation.h"
#include "app/platform/toolkit/controls.h"
#include "app/support/number_display.h"
#include "app/support/windows/control_captions.h"
#include "app/texts/interface_words.h"

// melange: the rows are ticked (a mixture), else one row is selected. A box
// that cannot be read throws, as the computation is then not run.
template <class Fenetre>
EntreesMelange LitEntreesMelange(Fenetre& f, bool melange, int16_t decimales) {
  namespace tk = tarvo::tk;
  EntreesMelange e;
  const int Nd = f.NombreComposantes;
  e.Famille = f.Famille;
  e.CodeInitiale = f.CodeInitiale;
  for (int k = 1; k <= Nd; ++k) {
    LigneComposante l;
    l.choisie = melange ? f.CaseDistribution(k).Value() == tk::vbChecked : f.OptionDistribution(k).Value();
    l.poids = FixeValeurControle(f.Poids(k).Text(), f.bof);
    l.param1 = FixeValeurControle(f.Param1(k).Text(), f.bof);
    l.param2 = FixeValeurControle(f.Param2(k).Text(), f.bof);
    e.lignes.push_back(l);
  }
  e.x1 = LitNombre(f.Param1(Nd + 1));
  e.x2 = LitNombre(f.Param2(Nd + 1));
  e.Donnees = f.CaseDonnees.Value() == tk::vbChecked;
  e.Initiale = f.CaseInitiale.Value() == tk::vbChecked;
  e.Jeffreys = f.CaseJeffreys.Value() == tk::vbChecked;
  e.JeffreysVisible = f.CaseJeffreys.Visible();
  e.TypeFinale = f.TypeFinale;
  e.NSupplement = LitNombre(f.NSupplement);
  e.Decimales = decimales;
  e.NombreDecimales = f.NombreDecimales;
  e.TypeRepartition = f.TypeRepartition;
  e.LibelleFinale = f.OptionFinale(f.TypeFinale).Caption();
  e.LibellePrediction = f.OptionFinale(1).Caption();
  e.LibelleDonnees = f.CaseDonnees.Caption();
  e.LibelleParametre1 = f.EtiqParametre(1).Caption();
  e.LibelleParametre2 = f.EtiqParametre(2).Caption();
  e.LibelleJeffreys = f.CaseJeffreys.Caption();
  e.LibelleImpropre = f.MessageImpropre.Caption();
  e.LibelleMoyenne = f.Etiqmoments(1).Caption();
  e.LibelleEcartType = f.Etiqmoments(2).Caption();
  return e;
}

// The boxes that LitEntreesMelange reads and the computation uses: the rows
// taken (their weights in a mixture), the data when ticked, the number of
// future observations of a predictive.
template <class Fenetre>
std::vector<tarvo::tk::TextBox*> BoitesMelange(Fenetre& f, bool melange) {
  namespace tk = tarvo::tk;
  std::vector<tk::TextBox*> boites;
  const int Nd = f.NombreComposantes;
  for (int k = 1; k <= Nd; ++k) {
    if (!(melange ? f.CaseDistribution(k).Value() == tk::vbChecked : f.OptionDistribution(k).Value())) continue;
    if (melange) boites.push_back(&f.Poids(k));
    boites.push_back(&f.Param1(k));
    boites.push_back(&f.Param2(k));
  }
  if (f.CaseDonnees.Value() == tk::vbChecked) {
    boites.push_back(&f.Param1(Nd + 1));
    boites.push_back(&f.Param2(Nd + 1));
  }
  if (f.TypeFinale == 1) boites.push_back(&f.NSupplement);
  return boites;
}

// A box's field as the messages name it: its column's caption and its row
// ("1, row 2"), the data's caption for the data row.
template <class Fenetre>
std::string ChampMelange(Fenetre& f, const tarvo::tk::TextBox& b) {
  if (&b == &f.NSupplement) return NomDeChamp(f.OptionFinale(1));
  const int Nd = f.NombreComposantes, k = b.Index();
  const std::string colonne = b.Name() == "Poids"    ? NomDeChamp(f.EtiqPoids)
                              : b.Name() == "Param1" ? NomDeChamp(f.EtiqParametre(1))
                                                     : NomDeChamp(f.EtiqParametre(2));
  if (k == Nd + 1) return NomDeChamp(f.CaseDonnees) + " " + colonne;
  return colonne + (Langue == 0 ? ", ligne " : ", row ") + std::to_string(k);
}
