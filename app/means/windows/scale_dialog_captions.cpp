/*
 * Puts the dialog's texts into the interface language. Design has already set French ones, so
 * language 0 needs only the word between paired boxes and the list of comparisons, while language
 * 1 also has its captions replaced. Charge calls this at each load, before the calling window's
 * texts are added.
 */
#include "app/means/windows/scale_dialog.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// The kinds of comparison of the balanced basic designs; the computation of b
// works with the position of the item chosen.
const char* const kComparaisons[2][7] = {
    {"S: Moyenne", "S<G2>: Moyenne", "S<G2>: Comparaison G", "S×O2: Comparaison O", "S<G2>×O2: Comparaison G",
     "S<G2>×O2: Comparaison O", "S<G2>×O2: Comparaison G.O"},
    {"S: Mean", "S<G2>: Mean", "S<G2>: Comparison G", "S×O2: Comparison O", "S<G2>×O2: Comparison G",
     "S<G2>×O2: Comparison O", "S<G2>×O2: Comparison G.O"}};

}  // namespace

void TextesPIFEchelle(PIFEchelle& F) {
  for (int i = 0; i <= 1; ++i) F.EtiEt(i).SetCaption(Trim(MotEt));
  // Any other language keeps the designed captions and an empty list; the test also keeps the
  // index below inside the table's two rows.
  if (Langue != 0 && Langue != 1) return;
  for (const char* item : kComparaisons[Langue]) F.ListeComparaisons.AddItem(item);
  if (Langue != 1) return;
  F.SetCaption(" (a single variable)");
  F.BoutonFermer.SetCaption("c&Ancel");
  // The order follows the option numbers 2 to 9, so option 8 takes entrees[6], "le&Vel p <". A new
  // entry must keep this order.
  const char* entrees[] = {"F &Ratio",
                           "Student's &t",
                           "&Level p",
                           "o&Ne-tailed level p/2",
                           "&Sums of squares of the F ratio",
                           "&Mean squares of the F ratio",
                           "le&Vel p <",
                           "one-tailed le&Vel p/&2 <"};
  for (int k = 2; k <= 9; ++k) F.OptionEntree(k).SetCaption(entrees[k - 2]);
  F.CadreDegres.SetCaption("degrees of fr&Eedom for F ratio or Student's t");
  F.EtiDlg(0).SetCaption("F numerator");
  F.EtiDlg(1).SetCaption("F denominator");
  F.EtiDlv.SetCaption("df1");
  F.EtiDlw.SetCaption("df2");
  F.EtiEty.SetCaption("st &Deviation s");
  F.EtiConstantea.SetCaption("c&Onstant a");
  F.EtiEffectif.SetCaption("count of each &Group");
  F.EtiMajorant.SetCaption("use an upperbound of the observed level of the significance test");
}
