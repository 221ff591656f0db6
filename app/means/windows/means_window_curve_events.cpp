// What the curve pictures of the means window answer: the values under the
// mouse, the button of the last press, the legends' messages and the
// magnifier that shows a picture enlarged and closes it again.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/typeset_label.h"
#include "app/support/windows/window_helpers.h"

namespace tk = tarvo::tk;

namespace {

// The frame of picture p: the second pictures 4 and 5 belong to frames 1 and 3.
int Cadre(int p) { return p == 4 ? 1 : p == 5 ? 3 : p; }

// A picture number in the enlarged picture's tag: one blank, then the digits.
std::string TexteImage(int k) { return " " + std::to_string(k); }

}  // namespace

void Quilvar::Courbe_MouseMove(int Index, double X) {
  // Each step that fails is skipped and the next one runs; a subscript out of
  // the tables (at()) is the run-time error 9 that the steps trap.
  auto E = [](auto&& step) {
    EtapeSansErreur([&] {
      try {
        step();
      } catch (const std::out_of_range&) {
        vb::Raise(vb::err::Subscript);
      }
    });
  };
  double r = 0, x = 0;
  int p = 0;
  // Signed, as an empty table gives -1 points and no wrap-around.
  int64_t n = 0, i = 0;
  std::string ordonnees, lecture, texte;
  const int16_t decimales = std::max<int16_t>(3, DecimalesOrdonnee);
  E([&] { r = std::min(std::max(X, 0.0), 1.0); });
  E([&] {
    if (Index != 0) {
      p = Index;
      n = int64_t(TableCourbes.at(size_t(p)).size()) - 1;
    } else {
      p = int(vb::Val(Courbe(0).Tag()));
      n = int64_t(TableLoupe.size()) - 1;
    }
  });
  E([&] {
    const double u = r * double(n - 1) + 1;
    i = int64_t(vb::Int(u));
    if (u - double(i) > 0.5) ++i;
  });
  E([&] {
    x = AbscisseMinTrace.at(size_t(p)) +
        (AbscisseMaxTrace.at(size_t(p)) - AbscisseMinTrace.at(size_t(p))) * double(i - 1) / double(n - 1);
  });
  E([&] {
    if (Index != 0) {
      const double y = TableCourbes.at(size_t(p)).at(size_t(i));
      if (y >= 0) ordonnees = FormateNombre(y, decimales);
    } else {
      const std::vector<double>& ligne = TableLoupe.at(size_t(i));
      for (size_t j = 1; j < ligne.size(); ++j)
        if (ligne[j] >= 0) ordonnees += FormateNombre(ligne[j], decimales) + " | ";
      ordonnees = EnleveFin(ordonnees, " | ");
    }
  });
  E([&] { lecture = Message(Cadre(p)).Tag() + "=" + ordonnees; });
  // The message under the picture stays uncovered; the plotter gives the
  // pictures their full height back. The enlarged picture's message lies
  // below it already: cut to a small frame's height, it would lose its lower
  // part, which no drawing gives back while the view stays open.
  if (Index != 0) E([&] { Courbe(Index).SetHeight(CadreCourbe(1).Height() - Message(1).Height()); });
  const int m = Cadre(Index);
  E([&] {
    texte = "x=" + FormateNombre(x, int16_t(-DecimalesAbscisse)) + "  " + lecture;
    Message(m).SetCaption(texte);
  });
  E([&] {
    for (int k = 1; k <= 3; ++k) Message(k).SetVisible(k == m);
    Message(m).ZOrder(0);
    Courbe(m).SetToolTipText(texte);
  });
}

void Quilvar::MontreMessage(int Index) {
  for (int k = 1; k <= 3; ++k) EtapeSansErreur([this, k, Index] { Message(k).SetVisible(k == Index); });
}

void Quilvar::ActiveSaisies(bool on) {
  CadreBoutons.SetEnabled(on);
  CadreEcran.SetEnabled(on);
  // Outside the data frame, above it and the correlation frame.
  for (tk::Control* c : std::initializer_list<tk::Control*>{&EtiDeci, &Decimales, &Ascens, &BoutonCalcule})
    c->SetEnabled(on);
}

void Quilvar::BoutonLoupe_Click(int Index) {
  const bool ouvert = CadreCourbe(0).Visible();
  int k = Index;
  if (k == 1 && OptionDelta(2).Value()) k = 4;
  if (k == 3 && OptionDeltaCal(2).Value()) k = 5;
  Courbe(0).SetBackColor(Courbe(k).BackColor());
  Message(0).SetBackColor(Courbe(k).BackColor());
  if (k == 0 || (Courbe(0).Tag() == TexteImage(k) && ouvert)) {
    Courbe(0).SetTag("");
    CadreCourbe(0).SetVisible(false);
    ActiveSaisies(true);
    return;
  }
  Courbe(0).SetTag("");
  ActiveSaisies(false);
  CalculeFinale(int16_t(-k), 0);
  if (CadreCourbe(0).Visible()) {
    Courbe(0).SetTag(TexteImage(k));
    TagGarde garde(CourbeTempo);
    EcritBornesAxe(CourbeTempo, FormateNombre(AbscisseMin[k], NombreDecimales),
                   FormateNombre(AbscisseMax[k], NombreDecimales), AbscisseMin[k], AbscisseMax[k], ValeurCentrale(k),
                   NombreDecimales);
  } else {
    // Nothing was shown: the view stays closed.
    Courbe(0).SetTag("");
    ActiveSaisies(true);
  }
}

void Quilvar::LieEvenementsCourbes() {
  Courbe.On(&tk::Control::MouseMove, [this](int i, int, int, double x, double) { Courbe_MouseMove(i, x); });
  Courbe.On(&tk::Control::MouseDown,
            [this](int, int bouton, int, double, double) { AutoCalculeEnonce = bouton == 2 ? -1 : 0; });
  Courbe.On(&tk::Control::LostFocus, [this](int i) {
    // Pictures 0, 4 and 5 have no message of their own.
    if (i >= 1 && i <= 3) EtapeSansErreur([this, i] { Message(i).SetVisible(false); });
  });
  Dis.On(&tk::Control::MouseMove, [this](int i, int, int, double, double) { MontreMessage(i); });
  BoutonLoupe.On(&tk::ImageBox::Click, [this](int i) { BoutonLoupe_Click(i); });
}
