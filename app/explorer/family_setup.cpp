#include "app/explorer/family_setup.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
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
  if (tagFamille == "Bessel") return captionVariante == "Type 1" ? "Bess1" : "Bess2";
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
  std::vector<std::string> codes;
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
      {.codes = {"S"}, .boites = {Signe(1), Signe(2)}},
      {.codes = {"F1", "F2", "F3", "F4", "F5"}, .boites = {Entier(1, "s"), Entier(2, "n")}},
      {.codes = {"BetS$", "BetS2$"}, .boites = {B(1), B(2)}, .particularite = Particularite::BetS},
      {.codes = {"BetS1$"}, .boites = {B(1), B(2)}, .extra = true, .legendeExtra = "nu",
       .particularite = Particularite::BetS},
      {.codes = {"Bu1", "Exp", "Uni", "Val1", "Gum", "Ray", "Max"}, .legende1 = ""},
      {.codes = {"Bess1", "Bess2"}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{shape}", .extraMax = 1},
      {.codes = {"Bet", "BetC", "BetII", "BetInv"}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0"},
      {.codes = {"BetP"}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0", .extra = true,
       .legendeExtra = "{power}", .extraMax = 100},
      {.codes = {"Bnc"}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {"Bdnc"}, .boites = {B(1, "a"), B(2, "b")}, .legende1 = "a>0 / b>0", .extra = true,
       .legendeExtra = "{noncentrality}", .second = true},
      {.codes = {"BetMB"}, .boites = {Signe(1, "a"), Signe(2, "b"), B(3, "n")}, .legende1 = "a>=0 / b>=0",
       .extra = true, .legendeExtra = "ordre", .particularite = Particularite::BetMB},
      {.codes = {"BetMBN"}, .boites = {Signe(1, "a"), Signe(2, "b"), B(3, "t")}, .legende1 = "a>=0 / b>=0",
       .particularite = Particularite::BetMB},
      {.codes = {"BetJ"}, .boites = {B(1, "a"), B(2, "b"), B(3, "c"), Entier(4), Entier(5), B(6)},
       .secondCadre = true, .legende2 = "n1  n2  a1", .seconde2Fixe = true},
      {.codes = {"BinC"}, .boites = {Phi, B(2, "n")}},
      {.codes = {"BinNegC"}, .boites = {Phi, B(2, "s")}},
      {.codes = {"BinCF", "BinNegF"}, .boites = {B(1, "a"), B(2, "b"), B(3, "u")}},
      {.codes = {"PoiC"}, .boites = {B(1)}},
      {.codes = {"PoiCF"}, .boites = {B(1, "a"), B(2, "u")}},
      {.codes = {"HGC"}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "M")}, .legende1 = "n<N   M<N"},
      {.codes = {"HGF"}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "a"), B(4, "u")}, .secondCadre = true},
      {.codes = {"HGncC"}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "M")}, .legende1 = "n<N   M<N",
       .extra = true, .legendeExtra = "rho"},
      {.codes = {"HGncF"}, .boites = {Entier(1), Entier(2), Entier(4), Entier(5), B(6, "u")}, .legende1 = "a1  a2",
       .secondCadre = true, .legende2 = "n1>=a1 n2>=a2", .seconde2Fixe = true,
       .prereglages = {{Cible::Param, 6, "0"}}},
      {.codes = {"BS"}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-9},
      {.codes = {"Bu2", "Bu7", "Bu8", "Bu10", "Bu11"}, .boites = {B(2, "k")}},
      {.codes = {"Bu3", "Bu4", "Bu5", "Bu6", "Bu9", "Bu12"}, .boites = {B(1, "c"), B(2, "k")}},
      {.codes = {"R"}, .boites = {Boite{.i = 2, .min = 2.5000000001}}, .legende1 = "n>2", .extra = true,
       .legendeExtra = "-1<Rho<+1", .extraSigne = true, .extraMin = -0.9999, .extraMax = 0.9999},
      {.codes = {"RM"}, .boites = {Boite{.i = 1, .min = 2}, Boite{.i = 2, .min = 2.5000000001}},
       .legende1 = "k>2 / n>k", .extra = true, .legendeExtra = "0<=Rho<1", .extraSigne = true, .extraMin = -0.9999,
       .extraMax = 0.9999},
      {.codes = {"R2M"}, .boites = {Boite{.i = 1, .min = 2}, Boite{.i = 2, .min = 2.5000000001}},
       .legende1 = "k>2 / n>k", .extra = true, .legendeExtra = "Rho {square}", .extraSigne = true,
       .extraMin = -0.9999, .extraMax = 0.9999},
      {.codes = {"F"}, .boites = {B(1), B(2)}, .legende1 = "{dof}"},
      {.codes = {"FE"}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMax = 312,
       .motPosition = "{centre}"},
      {.codes = {"FP"}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 0.001},
      {.codes = {"Gamma", "Val2", "Val3"}, .boites = {B(2)}, .legende1 = "{shape} >0",
       .prereglages = {{Cible::NonCentre, 1, "1"}}},
      {.codes = {"Wei"}, .legende1 = "", .extra = true, .legendeExtra = "{shape} >0",
       .prereglages = {{Cible::Param, 2, "1"}}},
      {.codes = {"Erl"}, .boites = {Entier(2)}, .prereglages = {{Cible::NonCentre, 1, "1"}}},
      {.codes = {"DGP"}, .boites = {B(2)}, .extra = true, .legendeExtra = "{power}", .extraSigne = true,
       .extraMax = 100, .motPosition = "{centre}"},
      {.codes = {"Pg"}, .boites = {B(2)}, .extra = true, .legendeExtra = "{power}", .extraSigne = true,
       .extraMax = 100},
      {.codes = {"kh2", "khi", "Ph2", "phi", "khinv", "phinv", "kh2Inv", "ph2Inv"}, .boites = {B(2)},
       .legende1 = "{dof}"},
      {.codes = {"ki2nc", "ph2nc"}, .boites = {B(1)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {"Lp", "tnc"}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true},
      {.codes = {"Fnc", "ps2", "L2"}, .boites = {B(1), B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {"Fdnc"}, .boites = {B(1), B(2)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .second = true},
      {.codes = {"IG"}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-8},
      {.codes = {"kap"}, .boites = {Signe(1, "h"), Signe(2, "k")}},
      {.codes = {"Kp"}, .boites = {B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .legendeEchelle = "{scale}"},
      {.codes = {"K2"}, .boites = {B(1), B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}"},
      {.codes = {"dnor"}, .legende1 = "", .motPosition = "{centre}"},
      {.codes = {"La", "lo"}, .legende1 = "", .motPosition = "{centre}"},
      {.codes = {"nor"}, .legende1 = "", .motPosition = "{centre}", .particularite = Particularite::Normale},
      {.codes = {"lo1"}, .boites = {B(2, "b")}},
      {.codes = {"lo2", "lo3"}, .boites = {B(1, "a")}},
      {.codes = {"lo4"}, .boites = {B(1, "a"), B(2, "b")}},
      {.codes = {"LG"}, .boites = {Signe(1), Signe(2)}, .legende1 = "{parameter}s"},
      {.codes = {"LQ"}, .boites = {B(1, "a"), B(2, "b")}},
      {.codes = {"Lgt"}, .boites = {Boite{.i = 1, .etiquette = "m", .grec = true, .signe = true}, Grec(2, "s")}},
      {.codes = {"lg"}, .boites = {Grec(2, "a")}, .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-10},
      {.codes = {"Gom"}, .boites = {B(1, "a")}},
      {.codes = {"Lno"}, .legende1 = "", .extra = true, .legendeExtra = "{shape}", .extraMin = 1e-10},
      {.codes = {"LnoM"}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true, .legendeExtra = "{shape}",
       .extraMin = 1e-10},
      {.codes = {"norR", "norRdll"},
       .boites = {Signe(1), B(2), Signe(4), B(5), Boite{.i = 6, .etiquette = "r", .grec = true, .signe = true}},
       .legende1 = "1", .secondCadre = true, .legende2 = "2", .seconde2Fixe = true,
       .prereglages = {{Cible::Param, 6, "0"}}},
      {.codes = {"par1"}, .boites = {B(1)}, .prereglages = {{Cible::Position, 0, "0"}}, .positionFixe = true},
      {.codes = {"par2"}, .boites = {B(1)}},
      {.codes = {"pt"}, .boites = {B(3)}, .legende1 = "{dof}", .extra = true, .legendeExtra = "{noncentrality}",
       .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}", .sansTransformation = true,
       .sansPositionEchelle = true},
      {.codes = {"ptK"}, .boites = {B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}",
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {"pF"}, .boites = {B(1), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}",
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {"pFK"}, .boites = {B(1), B(2), B(3)}, .legende1 = "{dof}", .extra = true,
       .legendeExtra = "{noncentrality}", .extraSigne = true, .cadreEchelle = true, .legendeEchelle = "{scale}",
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {"tg"}, .boites = {B(2)}, .legende1 = "{dof}", .motPosition = "{centre}"},
      {.codes = {"tdnc"}, .boites = {B(2)}, .legende1 = "{dof}", .extra = true, .legendeExtra = "{noncentrality}",
       .second = true},
      {.codes = {"cau"}, .legende1 = ""},
      {.codes = {"tri"}, .legende1 = "", .extra = true, .legendeExtra = "m&Ode", .extraSigne = true},
      {.codes = {"U"}, .boites = {B(1), B(2), B(3)}, .legende1 = "{dof}"},
      {.codes = {"WBi"}, .boites = {B(1), B(2), B(3)}, .legende1 = "{parameter2}s", .extra = true,
       .legendeExtra = "{shape}", .extraMin = 1e-10, .prereglages = {{Cible::Echelle, 0, "1"}}},
      {.codes = {"EL"}, .legende1 = "", .empirique = true, .sansTransformation = true, .boutonSimuler = true},
      {.codes = {"1Ber"}, .boites = {Phi}},
      {.codes = {"1B"}, .boites = {Phi, Entier(2, "n")}},
      {.codes = {"1BN1"}, .boites = {Phi, B(2, "s")}},
      {.codes = {"1BN2"}, .boites = {Phi, Entier(2, "a")}},
      {.codes = {"1BNMax1", "1BNMax2", "1BNMin"}, .boites = {Phi, Entier(2, "c")}},
      {.codes = {"1BB"}, .boites = {Grec(1, "a"), Grec(2, "b"), Entier(3, "n")}},
      {.codes = {"1BB1", "1BB2", "1BB3"}, .boites = {Grec(1, "a"), Grec(2, "b"), Entier(3, "n")}, .extra = true,
       .legendeExtra = "{shape}"},
      {.codes = {"1BBN1", "1BBN2"}, .boites = {Grec(1, "a"), Grec(2, "b"), Entier(3, "s")}},
      {.codes = {"1G"}, .boites = {Phi}},
      {.codes = {"1HG"}, .boites = {Entier(1, "N"), Entier(2, "n"), B(3, "M")}, .legende1 = "n<N  M<N"},
      {.codes = {"1HGNC"}, .boites = {Entier(1, "N"), Entier(2, "n"), Entier(3, "M")}, .legende1 = "n<N  M<N",
       .extra = true, .legendeExtra = "{noncentrality}"},
      {.codes = {"1HGNa"}, .boites = {Entier(1, "N"), Entier(2, "r1"), Entier(3, "r2")},
       .legende1 = "r1<N  r1<=r2<=N-r1"},
      {.codes = {"1HGN1", "1HGN2"}, .boites = {Entier(1, "N"), Entier(2, "s"), Entier(3, "M")},
       .legende1 = "M<N  0<s<=M"},
      {.codes = {"1L"}, .boites = {Boite{.i = 1, .max = 0.9999}}},
      {.codes = {"1P"}, .boites = {B(1)}},
      {.codes = {"1Zi"}, .boites = {Grec(1, "s"), Entier(2, "n")}},
      {.codes = {"1PTWC"}, .boites = {Grec(1, "r"), Entier(2, "n"), Entier(4), Entier(5)}, .secondCadre = true,
       .legende2 = "n10,n20<n n20-n10=-1/0/1", .seconde2Fixe = true,
       .particularite = Particularite::PlayTheWinner},
      {.codes = {"1Pt"}, .boites = {Signe(1)}, .tirageCache = true},
      {.codes = {"1EL"}, .legende1 = "", .tirageCache = true, .empirique = true, .sansTransformation = true,
       .empiriqueDiscrete = true},
      {.codes = {"bbd", "bbr", "bbo"}, .boites = {B(1), B(2)}},
      {.codes = {"Spe"}, .boites = {Entier(1, "n"), Entier(2, "k")}},
  };
  return table;
}

const Ligne* LigneDe(const std::string& code) {
  for (const Ligne& l : Table())
    for (const std::string& c : l.codes)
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
  r.DistributionDiscrete = !code.empty() && code[0] == '1';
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
  if (v[5] && code != CodeBetJ && !(ligne && ligne->seconde2Fixe)) r.legende2 += "s";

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
