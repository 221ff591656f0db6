// What the computation of a mixture window reads from its rows and boxes. The
// tutor and the mixture-prior windows name these controls alike.
#pragma once

#include <cstdint>

#include "app/mixtures/mixture_computation.h"
#include "app/platform/toolkit/controls.h"
#include "app/support/number_display.h"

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
