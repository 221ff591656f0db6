#include "app/explorer/family_setup.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

ElementChoisi DecoupeElement(const std::string& caption, const std::string& tag) {
  ElementChoisi e;
  const size_t p = caption.find(" -");
  if (p == std::string::npos) {
    e.famille = e.variante = caption;
  } else {
    e.famille = caption.substr(0, p);
    e.variante = caption.size() >= p + 3 ? caption.substr(p + 3) : std::string();
  }
  const size_t q = tag.find('-');
  if (q == std::string::npos) {
    e.code = tag;
  } else {
    e.code = tag.substr(0, q);
    const std::string k = tag.substr(q + 1);
    e.numero = EstNumerique(k) ? int(vb::Val(k)) : 0;
  }
  return e;
}

std::string CodeDistribution(const std::string& tagFamille, const std::string& captionVariante) {
  if (tagFamille == "Bessel") return std::string(captionVariante == "Type 1" ? CodeBess1 : CodeBess2);
  return tagFamille;
}

// The language's words of the set-up, by role ("dof", "shape" ...).
static std::string MotReglage(const std::string& role, int langue) {
  struct Mot {
    const char *role, *fr, *en;
  };
  static const Mot mots[] = {
      {"shape", "fo&Rme", "s&Hape"},
      {"noncentrality", "ex&Centricité", "e&Centricity"},
      {"power", "puissance", "power"},
      {"parameter", "pa&Ramètre", "pa&Rameter"},
      {"parameter2", "p&Aramètre", "p&Arameter"},
      {"dof", "de&Grés de liberté", "de&Grees of freedom"},
      {"scale", "éc&Helle", "&Scale"},
      {"location", "positio&N", "locatio&N"},
      {"square", "carré", "square"},
      {"centre", "ce&NTre", "ce&NTre"},
  };
  for (const Mot& m : mots)
    if (role == m.role) return langue == 1 ? m.en : m.fr;
  return {};
}

// The table names only the fields a row sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// A box that a row shows, with its label and rules.
struct Boite {
  int i;
  const char* etiquette = nullptr;
  bool grec = false;
  bool entier = false;
  bool signe = false;
  double min = 0;
  double max = 0;
};

enum class Cible { Param, NonCentre, Position, Echelle };
struct Prereglage {
  Cible cible;
  int i;
  const char* texte;
};

// Rules of a few families that no column holds.
enum class Particularite { Aucune, BetS, BetMB, Normale, PlayTheWinner };

// One row of the per-family table. Captions are texts in which "{role}" stands
// for the language's word of that role.
struct Ligne {
  std::vector<std::string_view> codes;
  std::vector<Boite> boites;
  std::string legende1 = "{parameter}";
  bool extra = false;
  std::string legendeExtra;
  bool extraSigne = false;
  std::optional<double> extraMin;
  double extraMax = 0;
  bool second = false;
  bool secondCadre = false;
  std::string legende2 = "{parameter2}";
  bool seconde2Fixe = false;
  std::vector<Prereglage> prereglages;
  std::string motPosition;
  bool cadreEchelle = false;
  std::string legendeEchelle;
  bool tirageCache = false;
  bool empirique = false;
  bool sansTransformation = false;
  bool positionFixe = false;
  bool sansPositionEchelle = false;
  bool empiriqueDiscrete = false;
  bool boutonSimuler = false;
  Particularite particularite = Particularite::Aucune;
};

constexpr double kPhiMax = 0.999999999;

const Boite Phi{.i = 1, .etiquette = "j", .grec = true, .max = kPhiMax};
Boite B(int i, const char* etiquette = nullptr) { return Boite{.i = i, .etiquette = etiquette}; }
Boite Entier(int i, const char* etiquette = nullptr) { return Boite{.i = i, .etiquette = etiquette, .entier = true}; }
Boite Signe(int i, const char* etiquette = nullptr) { return Boite{.i = i, .etiquette = etiquette, .signe = true}; }
Boite Grec(int i, const char* lettre) { return Boite{.i = i, .etiquette = lettre, .grec = true}; }

const std::vector<Ligne>& Table() {
  static const std::vector<Ligne> table = {
      {.codes = {CodeS}, .boites = {Signe(1), Signe(2)}},
      {.codes = {CodeF1, CodeF2, CodeF3, CodeF4, CodeF5}, .boites = {Entier(1, "s"), Entier(2, "n")}},
      {.codes = {CodeBetSDollar, CodeBetS2Dollar}, .boites = {B(1), B(2)}, .particularite = Particularite::BetS},
      {.codes = {CodeBetS1Dollar}, .boites = {B(1), B(2)}, .extra = true, .legendeExtra = "nu",
       .particularite = Particularite::BetS},
      {.codes = {"Bu1", CodeExp, CodeUni, CodeVal1, CodeGum, CodeRay, CodeMax}, .legende1 = ""},
      {.codes = {CodeBess1, CodeBess2}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{shape}", .extraMax = 1},
      {.codes = {CodeBet, CodeBetC, CodeBetII, CodeBetInv}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0"},
      {.codes = {CodeBetP}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0", .extra = true,
       .legendeExtra = "{power}", .extraMax = 100},
      {.codes = {CodeBnc}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {CodeBdnc}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0", .extra = true,
       .legendeExtra = "{noncentrality}", .second = true},
      {.codes = {CodeBetMB}, .boites = {Signe(1, "a"), Signe(2, "b"), B(3, "n")}, .legende1 = "a>=0 / b>=0",
       .extra = true, .legendeExtra = "ordre", .particularite = Particularite::BetMB},
      {.codes = {CodeBetMBN}, .boites = {Signe(1, "a"), Signe(2, "b"), B(3, "t")}, .legende1 = "a>=0 / b>=0",
       .particularite = Particularite::BetMB},
      {.codes = {CodeBetJ}, .boites = {B(1, "a"), B(2, "b"), B(3, "c"), Entier(4), Entier(5), B(6)},
       .secondCadre = true, .legende2 = "n1  n2  a1", .seconde2Fixe = true},
      {.codes = {CodeBinC}, .boites = {Phi, B(2, "n")}},
      {.codes = {CodeBinNegC}, .boites = {Phi, B(2, "s")}},
      {.codes = {CodeBinCF, CodeBinNegF}, .boites = {B(1, "a"), B(2, "b"), B(3, "u")}},
      {.codes = {CodePoiC}, .boites = {B(1)}},
      {.codes = {CodePoiCF}, .boites = {B(1, "a"), B(2, "u")}},
      {.codes = {CodeHGC}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "M")}, .legende1 = "n<N   M<N"},
      {.codes = {CodeHGF}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "a"), B(4, "u")}, .secondCadre = true},
      {.codes = {CodeHGncC}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "M")}, .legende1 = "n<N   M<N",
       .extra = true, .legendeExtra = "rho"},
      {.codes = {CodeHGncF}, .boites = {Entier(1), Entier(2), Entier(4), Entier(5), B(6, "u")}, .legende1 = "a1  a2",
       .secondCadre = true, .legende2 = "n1>=a1 n2>=a2", .seconde2Fixe = true,
       .prereglages = {{Cible::Param, 6, "0"}}},
      {.codes = {CodeBS}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-9},
      {.codes = {"Bu2", "Bu7", "Bu8", "Bu10", "Bu11"}, .boites = {B(2, "k")}},
      {.codes = {"Bu3", "Bu4", "Bu5", "Bu6", "Bu9", "Bu12"}, .boites = {B(1, "c"), B(2, "k")}},
      {.codes = {CodeR}, .boites = {Boite{.i = 2, .min = 2.5000000001}}, .legende1 = "n>2", .extra = true,
       .legendeExtra = "-1<Rho<+1", .extraSigne = true, .extraMin = -0.9999, .extraMax = 0.9999},
      {.codes = {CodeRM}, .boites = {Boite{.i = 1, .min = 2}, Boite{.i = 2, .min = 2.5000000001}},
       .legende1 = "k>2 / n>k", .extra = true, .legendeExtra = "0<=Rho<1", .extraSigne = true, .extraMin = -0.9999,
       .extraMax = 0.9999},
      {.codes = {CodeR2M}, .boites = {Boite{.i = 1, .min = 2}, Boite{.i = 2, .min = 2.5000000001}},
       .legende1 = "k>2 / n>k", .extra = true, .legendeExtra = "Rho {square}", .extraSigne = true,
       .extraMin = -0.9999, .extraMax = 0.9999},
      {.codes = {CodeF}, .boites = {B(1), B(2)}, .legende1 = "{dof}"},
      {.codes = {CodeFE}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMax = 312,
       .motPosition = "{centre}"},
      {.codes = {CodeFP}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 0.001},
      {.codes = {CodeGamma, CodeVal2, CodeVal3}, .boites = {B(2)}, .legende1 = "{shape} >0",
       .prereglages = {{Cible::NonCentre, 1, "1"}}},
      {.codes = {CodeWei}, .legende1 = "", .extra = true, .legendeExtra = "{shape} >0",
       .prereglages = {{Cible::Param, 2, "1"}}},
      {.codes = {CodeErl}, .boites = {Entier(2)}, .prereglages = {{Cible::NonCentre, 1, "1"}}},
      {.codes = {CodeDGP}, .boites = {B(2)}, .extra = true, .legendeExtra = "{power}", .extraSigne = true,
       .extraMax = 100, .motPosition = "{centre}"},
      {.codes = {CodePg}, .boites = {B(2)}, .extra = true, .legendeExtra = "{power}", .extraSigne = true,
       .extraMax = 100},
      {.codes = {Codekh2, Codekhi, CodePh2, Codephi, Codekhinv, Codephinv, Codekh2Inv, Codeph2Inv}, .boites = {B(2)},
       .legende1 = "{dof}"},
      {.codes = {Codeki2nc, Codeph2nc}, .boites = {B(1)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {CodeLp, Codetnc}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true},
      {.codes = {CodeFnc, Codeps2, CodeL2}, .boites = {B(1), B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {CodeFdnc}, .boites = {B(1), B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .second = true},
      {.codes = {CodeIG}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-8},
      {.codes = {Codekap}, .boites = {Signe(1, "h"), Signe(2, "k")}},
      {.codes = {CodeKp}, .boites = {B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .legendeEchelle = "{scale}"},
      {.codes = {CodeK2}, .boites = {B(1), B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {Codednor}, .legende1 = "", .motPosition = "{centre}"},
      {.codes = {CodeLa, Codelo}, .legende1 = "", .motPosition = "{centre}"},
      {.codes = {Codenor}, .legende1 = "", .motPosition = "{centre}", .particularite = Particularite::Normale},
      {.codes = {Codelo1}, .boites = {B(2, "b")}},
      {.codes = {Codelo2, Codelo3}, .boites = {B(1, "a")}},
      {.codes = {Codelo4}, .boites = {B(1, "a"), B(2, "b")}},
      {.codes = {CodeLG}, .boites = {Signe(1), Signe(2)}, .legende1 = "{parameter}s"},
      {.codes = {CodeLQ}, .boites = {B(1, "a"), B(2, "b")}},
      {.codes = {CodeLgt}, .boites = {Boite{.i = 1, .etiquette = "m", .grec = true, .signe = true}, Grec(2, "s")}},
      {.codes = {Codelg}, .boites = {Grec(2, "a")}, .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-10},
      {.codes = {CodeGom}, .boites = {B(1, "a")}},
      {.codes = {CodeLno}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-10},
      {.codes = {CodeLnoM}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true, .legendeExtra = "{shape}",
       .extraMin = 1e-10},
      {.codes = {CodenorR, CodenorRdll},
       .boites = {Signe(1), B(2), Signe(4), B(5), Boite{.i = 6, .etiquette = "r", .grec = true, .signe = true}},
       .legende1 = "1", .secondCadre = true, .legende2 = "2", .seconde2Fixe = true,
       .prereglages = {{Cible::Param, 6, "0"}}},
      {.codes = {Codepar1}, .boites = {B(1)}, .prereglages = {{Cible::Position, 0, "0"}}, .positionFixe = true},
      {.codes = {Codepar2}, .boites = {B(1)}},
      {.codes = {Codept}, .boites = {B(3)}, .legende1 = "{dof}", .extra = true, .legendeExtra = "{noncentrality}",
       .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}", .sansTransformation = true,
       .sansPositionEchelle = true},
      {.codes = {CodeptK}, .boites = {B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}",
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {CodepF}, .boites = {B(1), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}",
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {CodepFK}, .boites = {B(1), B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}",
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {Codetg}, .boites = {B(2)}, .legende1 = "{dof}", .motPosition = "{centre}"},
      {.codes = {Codetdnc}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true, .legendeExtra = "{noncentrality}",
       .second = true},
      {.codes = {Codecau}, .legende1 = ""},
      {.codes = {Codetri}, .legende1 = "", .extra = true, .legendeExtra = "m&Ode", .extraSigne = true},
      {.codes = {CodeU}, .boites = {B(1), B(2), B(3)}, .legende1 = "{dof}"},
      {.codes = {CodeWBi}, .boites = {B(1), B(2), B(3)}, .legende1 = "{parameter2}s", .extra = true,
       .legendeExtra = "{shape}", .extraMin = 1e-10, .prereglages = {{Cible::Echelle, 0, "1"}}},
      {.codes = {CodeEL}, .legende1 = "", .empirique = true, .sansTransformation = true, .boutonSimuler = true},
      {.codes = {Code1Ber}, .boites = {Phi}},
      {.codes = {Code1B}, .boites = {Phi, Entier(2, "n")}},
      {.codes = {Code1BN1}, .boites = {Phi, B(2, "s")}},
      {.codes = {Code1BN2}, .boites = {Phi, Entier(2, "a")}},
      {.codes = {Code1BNMax1, Code1BNMax2, Code1BNMin}, .boites = {Phi, Entier(2, "c")}},
      {.codes = {Code1BB}, .boites = {Grec(1, "a"), Grec(2, "b"), Entier(3, "n")}},
      {.codes = {Code1BB1, Code1BB2, Code1BB3}, .boites = {Grec(1, "a"), Grec(2, "b"), Entier(3, "n")}, .extra = true,
       .legendeExtra = "{shape}"},
      {.codes = {Code1BBN1, Code1BBN2}, .boites = {Grec(1, "a"), Grec(2, "b"), Entier(3, "s")}},
      {.codes = {Code1G}, .boites = {Phi}},
      {.codes = {Code1HG}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "M")}, .legende1 = "n<N  M<N"},
      {.codes = {Code1HGNC}, .boites = {Entier(1, "N"), Entier(2, "n"), Entier(3, "M")}, .legende1 = "n<N  M<N",
       .extra = true, .legendeExtra = "{noncentrality}"},
      {.codes = {Code1HGNa}, .boites = {Entier(1, "N"), Entier(2, "r1"), Entier(3, "r2")},
       .legende1 = "r1<N  r1<=r2<=N-r1"},
      {.codes = {Code1HGN1, Code1HGN2}, .boites = {Entier(1, "N"), Entier(2, "s"), Entier(3, "M")},
       .legende1 = "M<N  0<s<=M"},
      {.codes = {Code1L}, .boites = {Boite{.i = 1, .max = 0.9999}}},
      {.codes = {Code1P}, .boites = {B(1)}},
      {.codes = {Code1Zi}, .boites = {Grec(1, "s"), Entier(2, "n")}},
      {.codes = {Code1PTWC}, .boites = {Grec(1, "r"), Entier(2, "n"), Entier(4), Entier(5)}, .secondCadre = true,
       .legende2 = "n10,n20<n n20-n10=-1/0/1", .seconde2Fixe = true,
       .particularite = Particularite::PlayTheWinner},
      {.codes = {Code1Pt}, .boites = {Signe(1)}, .tirageCache = true},
      {.codes = {Code1EL}, .legende1 = "", .tirageCache = true, .empirique = true, .sansTransformation = true,
       .empiriqueDiscrete = true},
      {.codes = {Codebbd, Codebbr, Codebbo}, .boites = {B(1), B(2)}},
      {.codes = {CodeSpe}, .boites = {Entier(1, "n"), Entier(2, "k")}},
  };
  return table;
}

const Ligne* LigneDe(const std::string& code) {
  for (const Ligne& l : Table())
    for (std::string_view c : l.codes)
      if (c == code) return &l;
  return nullptr;
}

// "{role}" replaced by the language's word.
std::string Mots(const std::string& text, int langue) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += text[i];
      continue;
    }
    out += MotReglage(text.substr(i + 1, close - i - 1), langue);
    i = close;
  }
  return out;
}

void AppliqueLigne(const Ligne& l, int langue, Reglage& r, TextesReglage& t) {
  ReglesParametres& p = r.regles;
  for (const Boite& b : l.boites) {
    const size_t i = size_t(b.i);
    p.ParametreVisible[i] = true;
    p.ParametreEntier[i] = b.entier;
    p.ParametreSigne[i] = b.signe;
    p.ParametreMinimum[i] = b.min;
    p.ParametreMaximum[i] = b.max;
    r.grec[i] = b.grec;
    if (b.etiquette && i <= 6) r.etiquettes[i] = b.etiquette;
  }
  // An empty row caption leaves the first frame's caption at its default.
  if (!l.legende1.empty()) r.legende1 = Mots(l.legende1, langue);
  if (l.extra) {
    r.NonCentreVisible = true;
    r.legendeNonCentre = Mots(l.legendeExtra, langue);
    if (l.extraSigne) p.NonCentrePositif[1] = false;
    if (l.extraMin) p.NonCentreMinimum[1] = *l.extraMin;
    p.NonCentreMaximum[1] = l.extraMax;
    r.secondNonCentre = l.second;
  }
  if (l.secondCadre) {
    r.secondCadre = true;
    r.legende2 = Mots(l.legende2, langue);
  }
  if (!l.motPosition.empty()) r.motPosition = Mots(l.motPosition, langue);
  r.cadreEchelle = l.cadreEchelle;
  if (!l.legendeEchelle.empty()) r.legendeEchelle = Mots(l.legendeEchelle, langue);
  if (l.tirageCache) r.tirageOffert = false;
  r.empirique = l.empirique;
  if (l.sansTransformation) r.transformationPermise = false;
  if (l.positionFixe) r.PositionModifiable = false;
  if (l.sansPositionEchelle) r.PositionEchelleVisible = false;
  r.EmpiriqueDiscrete = l.empiriqueDiscrete;
  r.boutonSimuler = l.boutonSimuler;
  for (const Prereglage& pr : l.prereglages) {
    switch (pr.cible) {
      case Cible::Param: t.Param[size_t(pr.i)] = pr.texte; break;
      case Cible::NonCentre: t.NonCentre[size_t(pr.i)] = pr.texte; break;
      case Cible::Position: t.Position = pr.texte; break;
      case Cible::Echelle: t.Echelle = pr.texte; break;
    }
  }
  switch (l.particularite) {
    case Particularite::BetS:
      if (t.Param[1] == "1") t.Param[1] = "0";
      break;
    case Particularite::BetMB:
      if (Trim(t.Param[1]).empty()) t.Param[1] = "0";
      if (Trim(t.Param[2]).empty()) t.Param[2] = "0";
      break;
    case Particularite::Normale:
      p.ParametreSigne[1] = p.ParametreSigne[2] = true;
      break;
    case Particularite::PlayTheWinner:
      r.etiquettes[4] = r.etiquettes[5] = "";
      break;
    case Particularite::Aucune: break;
  }
}

}  // namespace

Reglage PrepareDistribution(const std::string& code, int langue, TextesReglage& t) {
  Reglage r;
  r.DistributionDiscrete = LoiEntiere(code);
  const std::string parametre = MotReglage("parameter", langue);
  r.legende1 = parametre;
  r.legende2 = MotReglage("parameter2", langue);
  r.motPosition = MotReglage("location", langue);

  const Ligne* ligne = LigneDe(code);
  if (ligne) AppliqueLigne(*ligne, langue, r, t);
  ReglesParametres& p = r.regles;

  for (size_t j = 1; j <= 2; ++j)
    if (p.NonCentreMinimum[j] == 1e-10 && LitNombre(t.NonCentre[j]) == 0) t.NonCentre[j] = "1";
  if (r.legende1 == MotReglage("dof", langue))
    for (size_t i = 1; i <= 3; ++i) {
      p.ParametreMinimum[i] = 0.001;
      if (t.Param[i].empty()) t.Param[i] = "1";
    }
  if (r.DistributionDiscrete) {
    r.transformationPermise = false;
    r.PositionEchelleVisible = false;
  }
  r.courbe1 = r.DistributionDiscrete ? "Pr(x)" : "p(x)";
  r.hauteurNonCentre = r.secondNonCentre ? 885 : 600;

  const auto& v = p.ParametreVisible;
  r.cadre1 = v[1] || v[2] || v[3];
  r.hauteurCadre1 = v[3] ? 1200 : v[2] ? 925 : 625;
  r.hauteurCadre2 = v[6] ? 1200 : v[5] ? 925 : 625;
  if (r.cadre1 && int(v[1]) + int(v[2]) + int(v[3]) >= 2 && r.legende1 == parametre) r.legende1 += "s";
  if (v[5] && !(ligne && ligne->seconde2Fixe)) r.legende2 += "s";

  if (Trim(t.Param[7]).empty()) t.Param[7] = "1";
  if (r.PositionEchelleVisible) {
    if (Trim(t.Position).empty()) t.Position = "0";
    if (Trim(t.Echelle).empty()) t.Echelle = "1";
  }
  if (r.NonCentreVisible && Trim(t.NonCentre[1]).empty()) t.NonCentre[1] = "0";

  r.standardiser = !r.DistributionDiscrete && r.PositionEchelleVisible;
  r.motEchelle = MotReglage("scale", langue);
  r.motPositionTransformation = MotReglage("location", langue);
  r.legendePositionEchelle = FormateLibelle(r.motPosition, 0) + "/" + r.motEchelle;
  return r;
}
