// The sample-size window's texts in the interface language and its list of
// comparison types.
#include "app/planning/windows/varnoud.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"
#include "app/texts/interface_words.h"

namespace {

// Both members point to string literals, which live as long as the program.
struct Texte {
  const char* fr;
  const char* en;
};

}  // namespace

// With a language other than 0 or 1 nothing is touched, neither captions nor list. Past this test,
// every choice below is between French and English only.
void TextesVarnoud(Varnoud& F) {
  if (Langue != 0 && Langue != 1) return;
  // French comes first in each pair; a swapped pair would compile and show the wrong language. An
  // & in a caption marks the access key of the letter after it.
  auto t = [](const Texte& x) { return std::string(Langue == 0 ? x.fr : x.en); };
  if (Langue == 1) Legende(F.BoutonFermer, "cl&Ose");
  Legende(F.Etiq(1), t({"effet notable", "notable effect"}));
  Legende(F.Etiq(2), t({"effet négligeable (procédure fiducio-bayésienne)", "negligible effect (fiducial Bayesian procedure)"}));
  Legende(F.Etiq(3), t({"effet négligeable (procédure fréquentiste)", "negligible effect (frequentist procedure)"}));
  // Put together from pieces because the notation is the same in both languages; with a notation d
  // the first line ends in "d/s".
  Legende(F.EtiqIntervalle(1), (Langue == 0 ? "ensemble des valeurs de " : "set of the values of ") + NotationObservee +
                                   "/s" + SautLigne + (Langue == 0 ? "conduisant à l'énoncé" : "giving the statement"));
  Legende(F.CaseqInfini, t({"analyse des données a&Vec variance connue", "data analysis &With known variance"}));
  Legende(F.CadreControle, t({"déci&Males", "deci&Mals"}));
  Legende(F.EtiDeci(2), t({"probabilités", "probabilities"}));
  // RefuseIllisible takes the field names of its message from captions like this one, which stands
  // for both group-size boxes, so a new wording also changes that message.
  Legende(F.Etiqn, t({"effectif par groupe n", "count for each group n"}));
  // calculP also passes this caption to the plot window.
  Legende(F.EtiqProbaPredictive, t({"probabilité prédictive P", "predictive probability P"}));
  Legende(F.Etiqg, t({"nombre de gro&Upes", "number of gro&Ups"}));
  Legende(F.CadreParam2(0), t({"n: e&Ffectif par groupe", "n: coun&T for each group"}));
  Legende(F.CadreParam2(1), t({"P: p&Robabilité prédictive", "P: predictive p&Robability"}));
  // The button numbers match the Index of calcul: 1 for P, 2 for n.
  Legende(F.BoutonCalcule(1), t({"calculer &P", "compute &P"}));
  Legende(F.BoutonCalcule(2), t({"calculer &n", "compute &n"}));
  Legende(F.CadreParam1, t({"t&Ype de comparaison", "t&Ype of comparison"}));
  Legende(F.VoirListe, t({"li&Ste...", "li&St..."}));
  Legende(F.CadreInfo, t({"&Information initiale", "p&Rior information"}));
  Legende(F.EtiIntervalle(1), t({"&Limite", "&Limit"}));
  Legende(F.EtiIntervalle(2), t({"&Garantie", "&Guarantee"}));
  Legende(F.cadreEffectif, t({"  de", " from"}));
  Legende(F.CadreEnonce, t({"Inférence sur", "&Inference on"}));
  // Reads on from cadreEffectif, as in "from 10 to 50"; the tick turns one size into a range.
  Legende(F.CaseTable, t({"à", "to"}));
  Legende(F.CaseOptionEffetConnu, t({"&Effet connu", "known &Effect"}));
  Legende(F.CaseOptionVariance, t({"&Variance connue", "known &Variance"}));
  EtapeSansErreur([&] {
    // One table serves both languages, so a position in the list means the same comparison type in
    // each.
    static const Texte types[] = {{"S: Moyenne", "S: Mean"},
                                  {"S<G2>: Moyenne", "S<G2>: Mean"},
                                  {"S<G2>: Comparaison G", "S<G2>: Comparison G"},
                                  {"S×O2: Comparaison O", "S×O2: Comparison O"},
                                  {"S<G2>×O2: Comparaison G", "S<G2>×O2: Comparison G"},
                                  {"S<G2>×O2: Comparaison O", "S<G2>×O2: Comparison O"},
                                  {"S<G2>×O2: Comparaison G.O", "S<G2>×O2: Comparison G.O"}};
    // Without the clearing, a second call would add the seven types again and leave fourteen
    // entries.
    F.ListeComparaisons.Clear();
    for (const Texte& x : types) F.ListeComparaisons.AddItem(t(x));
  });
}
