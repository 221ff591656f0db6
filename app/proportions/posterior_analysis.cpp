/*
 * Derives what a posterior display needs around its curve: the support of the distribution, the
 * wording of the probability statement and the caption's notations. The functions share no state.
 * The label made by LibelleEnonce is meant to be passed to ComposeEnonce, while NotationsLegende
 * fetches its captions through a callback and marks their symbols last.
 */
#include "app/proportions/posterior_analysis.h"

#include "app/distributions/codes/distribution_codes.h"
#include "app/support/number_display.h"

void BornesSupport(const std::string& code, const std::string& transformation, double facteur, double position,
                   double echelle, double& Inf, double& Sup) {
  // A code outside these branches leaves Inf and Sup as the caller set them, and the
  // transformation below then works on those values. ±1e100 plays the part of infinity.
  if (code == CodeBet) {
    Inf = 0;
    Sup = facteur;
  } else if (code == CodeGamma || code == CodeBetII || code == CodeF) {
    // A scale that is not positive turns the distribution round, so position becomes the upper
    // end.
    Inf = echelle > 0 ? position : -1e100;
    Sup = echelle > 0 ? 1e100 : position;
  } else if (code == Codebbr || code == Codebbo) {
    Inf = 0;
    Sup = 1e100;
  } else if (code == Codebbd) {
    Inf = -1;
    Sup = 1;
  }
  if (transformation == "X=1-V") {
    // The reflection swaps the ends, so the old Inf must be saved before it is overwritten: [0,
    // 0.5] becomes [0.5, 1].
    const double i = Inf;
    Inf = 1 - Sup;
    Sup = 1 - i;
  } else if (transformation == "X=V-1") {
    Inf -= 1;
    Sup -= 1;
  } else if (transformation == "X=(V-1)/(V+1)" || transformation == "X=2(V-1)/(V+1)") {
    const double k = transformation == "X=(V-1)/(V+1)" ? 1 : 2;
    // Near infinity (v-1)/(v+1) is 1 to double precision.
    auto f = [k](double v) { return v >= 1e100 ? k : k * (v - 1) / (v + 1); };
    // The function increases for v above -1, so the ends keep their order. With factor 2, the
    // support [0, 1e100] becomes [-2, 2].
    Inf = f(Inf);
    Sup = f(Sup);
  } else if (transformation == "X=1/(1+V)") {
    Inf = 0;
    Sup = 1;
  }
}

std::string LibelleEnonce(bool unGroupe, int16_t modele, int16_t parametre, const std::string& legende) {
  std::string c = legende;
  if (unGroupe && modele == 2) c = "l";
  else if (!unGroupe && (parametre == 5 || parametre == 6 || parametre == 7 || parametre == 14)) c = c.substr(0, 1);
  else if (!unGroupe && parametre == 12) c = c.substr(0, 5);
  std::string L;
  // Cutting and marking both work byte by byte, so the caption is expected to hold single-byte
  // characters.
  for (char ch : c) L += std::string("¤") + ch;
  return L;
}

TexteEnonce ComposeEnonce(int16_t s, const std::string& L, double x1, double x2, const std::string& probabilite,
                          bool difference, int16_t d, bool anglais) {
  auto N = [d](double v) { return FormateNombre(v, d); };
  const std::string ou = anglais ? " or " : " ou ";
  std::string A, B;
  switch (s) {
    case 0: A = L + "<"; B = N(x1); break;
    case 1: A = L + ">"; B = N(x1); break;
    case 4: A = N(x1) + "<" + L + "<"; B = N(x2); break;
    case 5: A = L + "<" + N(x1) + ou + L + ">"; B = N(x2); break;
    case 6:
      // A statement on |X| has one limit, so x1 is not shown: with x1 = -0.2 and x2 = 0.2 the text
      // reads |L|<0.2, L being the label.
      if (difference) A = "|" + L + "|<";
      else A = N(x1) + "<" + L + "<";
      B = N(x2);
      break;
    case 7:
      if (difference) A = "|" + L + "|>";
      else A = L + "<" + N(x1) + ou + L + ">";
      B = N(x2);
      break;
  }
  TexteEnonce t;
  t.prefixe = A;
  t.texte = "Pr(" + A + B + ") = " + probabilite;
  return t;
}

namespace {

// Puts the symbol mark before every letter c not already marked.
std::string MarqueLettre(const std::string& t, char c) {
  static const std::string marque = "¤";
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    // The mark may take several bytes, hence the comparison over its full size. The test on i
    // comes first because the unsigned subtraction would wrap near the start. With c = 'j', "j1
    // ¤j2" becomes "¤j1 ¤j2".
    if (t[i] == c && !(i >= marque.size() && t.compare(i - marque.size(), marque.size(), marque) == 0)) r += marque;
    r += t[i];
  }
  return r;
}

}  // namespace

std::vector<NotationLegende> NotationsLegende(bool unGroupe, int16_t modele, int16_t k,
                                              const std::function<std::string(int)>& legende,
                                              const std::string& code, const std::string& transfo, double p1,
                                              double p2, double p3, double p4, double echelle, double facteur) {
  std::vector<NotationLegende> n;
  // Under this model the caller's code and transformation are kept; the other models name Bet or
  // BetII from k alone. Values of k that match no branch return an empty list.
  if (modele == 2) {
    NotationLegende a{"", code, transfo, "", p1, p2, p3, p4, echelle};
    if (unGroupe) a.libelle = "¤" + legende(k);
    else if (k == 1 || k == 2 || k == 9 || k == 10 || k == 11) a.libelle = legende(k);
    else if (k == 6) a.libelle = "¤t";
    else return n;
    // The label is the caption of k = 11, but the transformation text must name t instead of V.
    if (!unGroupe && k == 11) a.sousJacente = "¤t";
    n.push_back(a);
  } else if (unGroupe) {
    n.push_back({k == 2 ? "¤" + legende(k) : legende(k), k == 1 ? "Bet" : "BetII", "", "", p1, p2, 0, 0,
                 k == 2 ? echelle : facteur});
  } else if (k >= 1 && k <= 4) {
    n.push_back({legende(k), k <= 2 ? "Bet" : "BetII", "", "", p1, p2, 0, 0, facteur});
  } else if (k == 7 || k == 14) {
    // Both notations use scale 1 here, not facteur.
    n.push_back({legende(3), "BetII", "", "", p1, p2, 0, 0, 1});
    n.push_back({legende(4), "BetII", "", "", p3, p4, 0, 0, 1});
  } else if (k == 9 || k == 12) {
    // For these two parameters the first component p1, p2 belongs to the second caption, so the
    // pairs are crossed; the next branch keeps them straight.
    n.push_back({legende(1), "Bet", "", "", p3, p4, 0, 0, facteur});
    n.push_back({legende(2), "Bet", "", "", p1, p2, 0, 0, facteur});
  } else if (k == 5 || k == 6 || k == 10 || k == 11 || k == 13) {
    n.push_back({legende(1), "Bet", "", "", p1, p2, 0, 0, facteur});
    n.push_back({legende(2), "Bet", "", "", p3, p4, 0, 0, facteur});
  }
  // Runs after the labels are complete, so a letter that already received its mark above is not
  // marked twice.
  for (NotationLegende& a : n) a.libelle = MarqueLettre(a.libelle, modele == 2 ? 'l' : 'j');
  return n;
}
