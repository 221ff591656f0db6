/*
 * Builds a statement in markup, rewrites markup as plain text and formats the lines that carry
 * both. TexteEnonce takes the part up to the last value from PartieGaucheEnonce, then adds that
 * value and the probability. The two-character marks written here are the ones FormeSimpleEnonce
 * replaces, so both must change together.
 */
#include "app/explorer/statement_text.h"

#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

int DecimalesEnonce(bool discrete, int decimalesLimite) { return discrete ? -decimalesLimite : decimalesLimite; }

std::string PartieGaucheEnonce(int kind, bool discrete, const std::string& variable, const std::string& x,
                               int langue) {
  const std::string& V = variable;
  const std::string conjonction = langue == 1 ? " or " : " ou ";
  switch (kind) {
    case 1: return V + (discrete ? "¤£" : "<");
    case 2: return V + ">";
    case 3: return discrete ? V + "<" : "|" + V + "|<";
    case 4: return discrete ? V + "¤³" : "|" + V + "|>";
    case 5: return x + "<" + V + "<";
    case 6: return discrete ? V + "¤£" + x + conjonction + V + "¤³" : V + "<" + x + conjonction + V + ">";
    default: return {};
  }
}

std::string TexteEnonce(const Enonce& e) {
  const auto valeur = [&](double v) {
    return FormateNombre(v, int16_t(DecimalesEnonce(e.discret, e.decimalesLimite)));
  };
  const auto proba = [&](double p) { return FormateNombre(p, int16_t(e.decimalesProbabilite)); };
  if (e.type == 0) return (e.discret ? "Pr(X=" : "p(") + valeur(e.x) + ")=" + proba(e.P);
  if (e.type == 9) return "h(" + valeur(e.x) + ")=" + proba(e.P);
  const std::string gauche = PartieGaucheEnonce(e.type, e.discret, e.variable, valeur(e.x), e.langue);
  // A limit of an integer-valued law is shown by two neighbouring integers: L = 4 gives the
  // statement at 4 with F1 and at 5 with F2.
  if (e.versLimite && e.discret)
    return "Pr(" + gauche + valeur(e.L) + ")=" + proba(e.F1) + "  Pr(" + gauche + valeur(e.L + 1) + ")=" +
           proba(e.F2);
  // The found limit takes precedence as last value, then the second typed value for the two-value
  // kinds, then x.
  const double v = e.versLimite ? e.L : (e.type == 5 || e.type == 6) ? e.x2 : e.x;
  return "Pr(" + gauche + valeur(v) + ")=" + proba(e.P);
}

std::string FormeSimpleEnonce(std::string_view markup, int langue) {
  const std::string racine = langue == 1 ? "sqr(" : "rac(";
  std::string t = RemplaceTexte(markup, "¤£", "<=");
  t = RemplaceTexte(t, "¤³", ">=");
  // X and Y are replaced separately because the closing parenthesis has to follow the letter:
  // "¤ÖX" becomes "sqr(X)" or "rac(X)".
  t = RemplaceTexte(t, "¤ÖX", racine + "X)");
  return RemplaceTexte(t, "¤ÖY", racine + "Y)");
}

std::string SuffixeEnonce(const std::string& message) { return message.empty() ? "" : "\t " + message; }

std::string LigneValeurEnonce(double value, double P, int decimalesEnonce, int decimalesProbabilite) {
  return FormateNombre(value, int16_t(decimalesEnonce)) + "\t " + FormateNombre(P, int16_t(decimalesProbabilite));
}

std::string LigneResultatsEnonce(const std::string& notation, const std::string& simple, const std::string& suffixe) {
  return notation + "   " + simple + suffixe;
}
