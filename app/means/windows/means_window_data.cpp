// The data boxes: the kept and shown forms of t, s and b (or the scale), and
// the link between the scale and the test statistic in the effect-and-scale modes.
#include <cmath>

#include "app/means/data_conversions.h"
#include "app/means/windows/means_window.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/support/windows/window_helpers.h"
#include "app/texts/effect_words.h"

namespace tk = tarvo::tk;

namespace {

std::string F20(double x) { return FormateNombre(x, -20); }

// An index that is not loaded is passed over, and form 0 stands when no option is on.
int16_t OptionChoisie(tk::ControlArray<tk::OptionButton>& options) {
  for (int16_t i = 0; i <= 2; ++i)
    if (options.Exists(i) && options(i).Value()) return i;
  return 0;
}

}  // namespace

// The tag keeps the value in form 0 whatever form the text shows, so switching forms starts from
// the tag and not from a rounded text.
double Quilvar::Gardee(const tk::Control& box) { return LitNombre(box.Tag()); }

// The callers take a result of 0 as "no q given" and then compute no probability. With a known
// variance the constant is returned and the box is not read.
double Quilvar::DegresLiberteTest() {
  if (CaseOptionVariance.Checked()) return kDegresLiberteVarianceConnue;
  double q = LitNombre(Don(3));
  if (q < 0) {
    // The sign is dropped in the box too: -12 becomes 12.
    q = -q;
    Don(3).SetText(FormateNombreLibre(q));
  }
  return q;
}

// Rewrites row 4 in form Index for the observed, initial and final columns, from the tags, which
// stay as they are. A kept 2 shows as 2 in form 0 and, in the initial column, as 4 in form 1 and
// 0.25 in form 2.
void Quilvar::MiseAJourEchelle(int16_t Index) {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  E([this, Index] {
    const double x = Gardee(Don(4));
    Don(4).SetText(x == 0 ? "" : Index == 0 ? FormateNombreLibre(x) : F20(FormeAffichee(x, Index)));
  });
  E([this, Index] {
    const std::string tag = Init(4).Tag();
    const double y = vb::Val(tag);
    if (Index == 2) {
      // A zero or empty tag has no inverse square, so the text is left alone.
      if (y != 0) Init(4).SetText(F20(1 / (y * y)));
    } else if (tag.empty()) {
      Init(4).SetText("");
    } else {
      Init(4).SetText(Index == 0 ? FormateNombreLibre(y) : F20(y * y));
    }
  });
  E([this, Index] {
    if (Fin(4).Caption().empty()) return;
    const double z = vb::Val(Fin(4).Tag());
    // In form 2 a final scale of zero is shown as the word for infinity.
    Fin(4).SetCaption(Index == 2 && z == 0 ? MotInfini : FormateNombre(FormeAffichee(z, Index), NombreDecimales));
  });
}

void Quilvar::GardeValeur(tk::TextBox& box, int16_t Index) {
  // s has two forms, b and the scale three; the visible label tells which of the two option groups
  // governs row 4.
  const int16_t forme = Index == 2 ? (OptionAfficheEty(1).Value() ? 1 : 0)
                                   : OptionChoisie(Etib.Visible() ? OptionAfficheb : OptionAfficheEchelle);
  double x = LitNombre(box);
  if (x < 0) {
    x = -x;
    // The text must be corrected before the tag is made, since the tag is built from the text as
    // well as from x.
    box.SetText(FormateNombreLibre(x));
  }
  box.SetTag(TagDepuisSaisie(box.Text(), x, forme));
}

void Quilvar::MiseAJourDon(int16_t Index) {
  if (Index == 2 || Index == 4) GardeValeur(Don(Index), Index);
  // With a known variance the initial s is the observed s.
  if ((Index == 2 || Index == 4) && CaseOptionVariance.Visible() && CaseOptionVariance.Checked()) {
    // GardeValeur has just renewed the observed tag, so this copy has to come after it.
    Init(2).SetTag(Don(2).Tag());
    Init(2).SetText(Don(2).Text());
  }
  if (EtiTest.Visible() && CasePredictive.Checked()) {
    // Blank observed boxes leave the future values as they were, and q is not carried over while
    // the variance is known.
    if (!Trim(Don(4).Text()).empty()) Futurb.SetText(Don(4).Text());
    if (!CaseOptionVariance.Checked() && !Trim(Don(3).Text()).empty()) FuturQ.SetText(vb::CStr(LitNombre(Don(3))));
  }
}

// Turns the typed t, F or p into the t kept in the tag of Don(0), then lets the scale follow. An F
// of 9 is kept as 3; its sign is settled later from d.
void Quilvar::MiseAJourDonTest() {
  double x = LitNombre(Don(0));
  const double d = LitNombre(Don(1));
  EtiPrep.SetCaption("");
  if (OptionAfficheTest(1).Value()) {
    if (x < 0) {
      x = -x;
      Don(0).SetText(FormateNombreLibre(x));
    }
    Don(0).SetTag(FormateNombreLibre(std::sqrt(x)));
  } else if (OptionAfficheTest(2).Value()) {
    // p = 1: no effect.
    if (x == 1) {
      Don(0).SetText("1");
      Don(0).SetTag("0");
      Don(1).SetText("0");
      // Leaves before the future scale and the scale itself are touched.
      return;
    }
    const double q = DegresLiberteTest();
    if (q == 0) {
      Don(0).SetTag("");
    } else {
      int16_t erreur = 0;
      const double t = TestDepuisProbabilite(x, d, LitNombre(Dl1(1)), q, erreur);
      // An empty tag marks a p that could not be turned into a t.
      Don(0).SetTag(erreur != 0 ? "" : FormateNombreLibre(t));
    }
  } else {
    Don(0).SetTag(FormateNombreLibre(x));
  }
  Futurb.SetText(Don(4).Text());
  MiseAJourEchelleTest();
}

// In modes 6 and 7 one of the pair is derived from d and the other: with CaseTest checked the
// scale is |d / t|, otherwise t is d / scale. A zero on either side gives 0 instead of a division.
void Quilvar::MiseAJourEchelleTest() {
  auto E = [](auto&& step) { EtapeSansErreur(step); };
  if (ModeEntree == 6 || ModeEntree == 7) {
    E([this] { EtiPrep.SetCaption(""); });
    if (CaseTest.Checked()) {
      E([this] {
        const double t = Gardee(Don(0));
        const double d = LitNombre(Don(1));
        double e = d != 0 && t != 0 ? d / t : 0;
        // t takes the sign of d.
        if (e < 0) {
          // With d = 3 and t = -2 the ratio is -1.5, so t is kept as 2 and the scale as 1.5. Only
          // form 0 shows the sign, so only there is the text rewritten.
          Don(0).SetTag(FormateNombreLibre(-t));
          if (AffichageTest == 0) Don(0).SetText(Don(0).Tag());
        }
        e = std::fabs(e);
        Don(4).SetTag(FormateNombreLibre(e));
        Don(4).SetText(TexteForme(e, FormeEchelle));
      });
    } else {
      E([this] {
        const double e = Gardee(Don(4));
        const double d = LitNombre(Don(1));
        const double t = d != 0 && e != 0 ? d / e : 0;
        Don(0).SetTag(FormateNombreLibre(t));
        std::string texte;
        if (t != 0) {
          if (AffichageTest == 0) texte = F20(t);
          if (AffichageTest == 1) texte = F20(t * t);
          if (AffichageTest == 2) {
            const double q = DegresLiberteTest();
            if (q != 0) {
              int16_t erreur = 0;
              const double p = ProbabiliteDepuisTest(t, LitNombre(Dl1(1)), q, erreur);
              // Only a negative code blanks the text; a p that comes with a positive one is still
              // shown.
              if (erreur >= 0) texte = F20(p);
            }
          }
        }
        Don(0).SetText(texte);
      });
    }
  }
  // Runs in every mode, after the scale and t have been brought into agreement.
  E([this] {
    if (CaseReplique.Visible() && CaseReplique.Checked()) CalculeFinale(0, -1);
  });
}

// Shows the kept t in another form without changing the tag, so a t of -2 shown as 4 comes back as
// -2.
void Quilvar::MiseAJourTest(int16_t Index) {
  const double t = Gardee(Don(0));
  switch (Index) {
    case 0:
      Don(0).SetText(FormateNombreLibre(t));
      break;
    case 1:
      Don(0).SetText(F20(t * t));
      break;
    case 2: {
      const double q = DegresLiberteTest();
      if (q == 0) {
        // p needs q: the focus goes to its box and the old text stays.
        DonneFocus(Don(3));
        return;
      }
      int16_t erreur = 0;
      const double p = ProbabiliteDepuisTest(t, LitNombre(Dl1(1)), q, erreur);
      Don(0).SetText(erreur < 0 ? "Erreur" : F20(p));
      break;
    }
    default:
      break;
  }
}
