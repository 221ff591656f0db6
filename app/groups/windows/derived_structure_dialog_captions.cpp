// The English captions of the derived-structure dialog; in French it keeps its design.
#include "app/groups/windows/derived_structure_dialog.h"
#include "app/support/windows/window_helpers.h"

// A caption that cannot be set is skipped; the next one is set.
void TextesPIFPlan(PIFPlan& F) {
  // The spaces at both ends of moyenne separate the parts: option 1 reads "S<G>  averaged over all
  // occasions".
  const std::string moyenne = "  averaged over ", occasions = "occasions";
  // Each caption runs as a step of its own at once, so capturing F and the strings by reference is
  // sound.
  auto T = [](const std::function<void()>& step) { EtapeSansErreur(step); };
  T([&] { F.BoutonEfface.SetCaption("&Delete"); });
  T([&] { F.BoutonAbandonner.SetCaption("&Cancel"); });
  T([&] { F.Cadre1(1).SetCaption("derived &Structure"); });
  T([&] { F.OptionPlan(1).SetCaption("S<G>" + moyenne + "all " + occasions); });
  T([&] { F.OptionPlan(2).SetCaption("S<G>" + moyenne + "a subset of " + occasions); });
  T([&] { F.OptionPlan(3).SetCaption("S<G>  derived over " + occasions); });
  T([&] { F.OptionPlan(4).SetCaption("SxO" + moyenne + "all groups"); });
  T([&] { F.OptionPlan(5).SetCaption("SxO" + moyenne + "a subset of groups"); });
  T([&] { F.OptionPlan(6).SetCaption("SxO  derived over groups"); });
  // Index 1 must stay the equal weighting and index 2 the weighting by sizes, as o&K tests for 2.
  T([&] { F.OptionMoyennage(1).SetCaption("&Unweighted mean"); });
  T([&] { F.OptionMoyennage(2).SetCaption("&Weighted mean"); });
  T([&] { F.CadreChoix(2).SetCaption("select " + occasions); });
  // Frames 3 and 6 can share the access key V, since OptionPlan_Click shows at most one of them.
  T([&] { F.CadreChoix(3).SetCaption("deri&Vation over " + occasions); });
  T([&] { F.CadreChoix(5).SetCaption("select groups"); });
  T([&] { F.CadreChoix(6).SetCaption("deri&Vation over groups"); });
}
