/*
 * Turns a menu item into a distribution code and decides what the window shows for it.
 * PrepareDistribution builds a Reglage in layers: generic words, the law's own names, the matching
 * row of the rule table, then adjustments that read the result. The order matters: a row's rules
 * for the extra frame count only once the names have made that frame visible, and heights and
 * plurals depend on the boxes the row switched on. TextesReglage is input and output at once, so
 * box texts are checked, filled or replaced along the way.
 */
#include "app/explorer/family_setup.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/distributions/codes/distribution_codes.h"
#include "app/distributions/evaluation/family_registry.h"
#include "app/platform/runtime/number_text.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"

// Splits the caption at the first " -" and the tag at the first "-". Caption "Beta - Type 1" with
// tag "Bet-2" gives famille "Beta", variante "Type 1", code "Bet" and numero 2. Without a
// separator the caption serves both buttons and numero stays 0.
ElementChoisi DecoupeElement(const std::string& caption, const std::string& tag) {
  ElementChoisi e;
  const size_t p = caption.find(" -");
  if (p == std::string::npos) {
    e.famille = e.variante = caption;
  } else {
    e.famille = caption.substr(0, p);
    // Three characters are skipped, the separator and the blank after it. The size test matters
    // for a caption ending in " -", where substr would throw for a start beyond the end.
    e.variante = caption.size() >= p + 3 ? caption.substr(p + 3) : std::string();
  }
  const size_t q = tag.find('-');
  if (q == std::string::npos) {
    e.code = tag;
  } else {
    e.code = tag.substr(0, q);
    const std::string k = tag.substr(q + 1);
    // A suffix that is not a number counts as 0 and is not kept anywhere else.
    e.numero = EstNumerique(k) ? int(vb::Val(k)) : 0;
  }
  return e;
}

// The Bessel family has one tag for two codes, so the variant caption decides; a caption other
// than exactly "Type 1" selects the second code. Other tags are already the code.
std::string CodeDistribution(const std::string& tagFamille, const std::string& captionVariante) {
  if (tagFamille == "Bessel") return std::string(captionVariante == "Type 1" ? CodeBess1 : CodeBess2);
  return tagFamille;
}

// The table names only the fields a row sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// A box that a row shows, with its rules (its label is the law's: its record's
// names).
struct Boite {
  // Index into the rule arrays and label arrays, counted from 1: boxes 1 to 3 belong to the first
  // frame, 4 to 6 to the second.
  int i;
  bool entier = false;
  bool signe = false;
  double min = 0;
  double max = 0;
};

// Names the member of TextesReglage that a preset writes. The index beside it selects the element
// for Param and NonCentre and is ignored for Position and Echelle, where the rows put 0.
enum class Cible { Param, NonCentre, Position, Echelle };
struct Prereglage {
  Cible cible;
  int i;
  const char* texte;
};

// Rules of a few families that no column holds.
enum class Particularite { Aucune, BetS, BetMB, Normale, PlayTheWinner };

// One row of the per-family table: the boxes shown and their rules. The
// captions are the law's names (Famille::parametres); the extra frame is shown
// where the law names its fifth parameter, under these rules.
struct Ligne {
  // Views, not copies: the characters must outlive the static table, which holds for literals and
  // constants.
  std::vector<std::string_view> codes;
  std::vector<Boite> boites;
  // This flag, the two limits after it and second are ignored unless the law names its fifth
  // parameter.
  bool extraSigne = false;
  // Optional because a row without a minimum must leave the existing one in place, whereas
  // extraMax is written even when the row does not set it.
  std::optional<double> extraMin;
  double extraMax = 0;
  bool second = false;
  bool secondCadre = false;
  // Applied regardless of what the box held before, unlike the fallback texts in
  // PrepareDistribution, which mostly go into empty boxes.
  std::vector<Prereglage> prereglages;
  bool cadreEchelle = false;
  bool tirageCache = false;
  bool empirique = false;
  bool sansTransformation = false;
  bool positionFixe = false;
  bool sansPositionEchelle = false;
  bool empiriqueDiscrete = false;
  bool boutonSimuler = false;
  Particularite particularite = Particularite::Aucune;
};

// Keeps the value of a Phi box strictly below 1.
constexpr double kPhiMax = 0.999999999;

const Boite Phi{.i = 1, .max = kPhiMax};
// B gives a box with no special rule, Entier one for whole numbers and Signe one that accepts a
// sign; a row needing limits spells out the Boite instead.
Boite B(int i) { return Boite{.i = i}; }
Boite Entier(int i) { return Boite{.i = i, .entier = true}; }
Boite Signe(int i) { return Boite{.i = i, .signe = true}; }

// Built on the first call and kept until the program ends, so the pointers from LigneDe stay
// valid. Designated initializers must follow the order in which Ligne declares its fields, and a
// new field has to respect that in the rows that use it.
const std::vector<Ligne>& Table() {
  static const std::vector<Ligne> table = {
      {.codes = {CodeS}, .boites = {Signe(1), Signe(2)}},
      {.codes = {CodeF1, CodeF2, CodeF3, CodeF4, CodeF5}, .boites = {Entier(1), Entier(2)}},
      {.codes = {CodeBetSDollar, CodeBetS2Dollar}, .boites = {B(1), B(2)}, .particularite = Particularite::BetS},
      {.codes = {CodeBetS1Dollar}, .boites = {B(1), B(2)}, .particularite = Particularite::BetS},
      {.codes = {CodeBess1, CodeBess2}, .boites = {B(2)}, .extraMax = 1},
      {.codes = {CodeBet, CodeBetC, CodeBetII, CodeBetInv}, .boites = {B(1), B(2)}},
      {.codes = {CodeBetP}, .boites = {B(1), B(2)}, .extraMax = 100},
      {.codes = {CodeBnc}, .boites = {B(1), B(2)}},
      {.codes = {CodeBdnc}, .boites = {B(1), B(2)}, .second = true},
      {.codes = {CodeBetMB}, .boites = {Signe(1), Signe(2), B(3)}, .particularite = Particularite::BetMB},
      {.codes = {CodeBetMBN}, .boites = {Signe(1), Signe(2), B(3)}, .particularite = Particularite::BetMB},
      {.codes = {CodeBetJ}, .boites = {B(1), B(2), B(3), Entier(4), Entier(5), B(6)}, .secondCadre = true},
      {.codes = {CodeBinC}, .boites = {Phi, B(2)}},
      {.codes = {CodeBinNegC}, .boites = {Phi, B(2)}},
      {.codes = {CodeBinCF, CodeBinNegF}, .boites = {B(1), B(2), B(3)}},
      {.codes = {CodePoiC}, .boites = {B(1)}},
      {.codes = {CodePoiCF}, .boites = {B(1), B(2)}},
      {.codes = {CodeHGC}, .boites = {Entier(1), Entier(2), B(3)}},
      {.codes = {CodeHGF}, .boites = {Entier(1), Entier(2), B(3), B(4)}, .secondCadre = true},
      {.codes = {CodeHGncC}, .boites = {Entier(1), Entier(2), B(3)}},
      {.codes = {CodeHGncF}, .boites = {Entier(1), Entier(2), Entier(4), Entier(5), B(6)}, .secondCadre = true,
       .prereglages = {{Cible::Param, 6, "0"}}},
      {.codes = {CodeBS}, .extraMin = 1e-9},
      {.codes = {"Bu2", "Bu7", "Bu8", "Bu10", "Bu11"}, .boites = {B(2)}},
      {.codes = {"Bu3", "Bu4", "Bu5", "Bu6", "Bu9", "Bu12"}, .boites = {B(1), B(2)}},
      {.codes = {CodeR}, .boites = {Boite{.i = 2, .min = 2.5000000001}}, .extraSigne = true, .extraMin = -0.9999,
       .extraMax = 0.9999},
      {.codes = {CodeRM}, .boites = {Boite{.i = 1, .min = 2}, Boite{.i = 2, .min = 2.5000000001}}, .extraSigne = true,
       .extraMin = -0.9999, .extraMax = 0.9999},
      {.codes = {CodeR2M}, .boites = {Boite{.i = 1, .min = 2}, Boite{.i = 2, .min = 2.5000000001}}, .extraSigne = true,
       .extraMin = -0.9999, .extraMax = 0.9999},
      {.codes = {CodeF}, .boites = {B(1), B(2)}},
      {.codes = {CodeFE}, .extraMax = 312},
      {.codes = {CodeFP}, .extraMin = 0.001},
      {.codes = {CodeGamma, CodeVal2, CodeVal3}, .boites = {B(2)}, .prereglages = {{Cible::NonCentre, 1, "1"}}},
      {.codes = {CodeWei}, .prereglages = {{Cible::Param, 2, "1"}}},
      {.codes = {CodeErl}, .boites = {Entier(2)}, .prereglages = {{Cible::NonCentre, 1, "1"}}},
      {.codes = {CodeDGP}, .boites = {B(2)}, .extraSigne = true, .extraMax = 100},
      {.codes = {CodePg}, .boites = {B(2)}, .extraSigne = true, .extraMax = 100},
      {.codes = {Codekh2, Codekhi, CodePh2, Codephi, Codekhinv, Codephinv, Codekh2Inv, Codeph2Inv}, .boites = {B(2)}},
      {.codes = {Codeki2nc, Codeph2nc}, .boites = {B(1)}},
      {.codes = {CodeLp, Codetnc}, .boites = {B(2)}, .extraSigne = true},
      {.codes = {CodeFnc, Codeps2, CodeL2}, .boites = {B(1), B(2)}},
      {.codes = {CodeFdnc}, .boites = {B(1), B(2)}, .second = true},
      {.codes = {CodeIG}, .extraMin = 1e-8},
      {.codes = {Codekap}, .boites = {Signe(1), Signe(2)}},
      {.codes = {CodeKp}, .boites = {B(2), B(3)}, .extraSigne = true},
      {.codes = {CodeK2}, .boites = {B(1), B(2), B(3)}},
      {.codes = {Codenor}, .particularite = Particularite::Normale},
      {.codes = {Codelo1}, .boites = {B(2)}},
      {.codes = {Codelo2, Codelo3}, .boites = {B(1)}},
      {.codes = {Codelo4}, .boites = {B(1), B(2)}},
      {.codes = {CodeLG}, .boites = {Signe(1), Signe(2)}},
      {.codes = {CodeLQ}, .boites = {B(1), B(2)}},
      {.codes = {CodeLgt}, .boites = {Signe(1), B(2)}},
      {.codes = {Codelg}, .boites = {B(2)}, .extraMin = 1e-10},
      {.codes = {CodeGom}, .boites = {B(1)}},
      {.codes = {CodeLno}, .extraMin = 1e-10},
      {.codes = {CodeLnoM}, .boites = {B(2)}, .extraMin = 1e-10},
      {.codes = {CodenorR, CodenorRdll}, .boites = {Signe(1), B(2), Signe(4), B(5), Signe(6)}, .secondCadre = true,
       .prereglages = {{Cible::Param, 6, "0"}}},
      {.codes = {Codepar1}, .boites = {B(1)}, .prereglages = {{Cible::Position, 0, "0"}}, .positionFixe = true},
      {.codes = {Codepar2}, .boites = {B(1)}},
      {.codes = {Codept}, .boites = {B(3)}, .extraSigne = true, .cadreEchelle = true, .sansTransformation = true,
       .sansPositionEchelle = true},
      {.codes = {CodeptK}, .boites = {B(2), B(3)}, .extraSigne = true, .cadreEchelle = true, .sansTransformation = true,
       .sansPositionEchelle = true},
      {.codes = {CodepF}, .boites = {B(1), B(3)}, .extraSigne = true, .cadreEchelle = true, .sansTransformation = true,
       .sansPositionEchelle = true},
      {.codes = {CodepFK}, .boites = {B(1), B(2), B(3)}, .extraSigne = true, .cadreEchelle = true,
       .sansTransformation = true, .sansPositionEchelle = true},
      {.codes = {Codetg}, .boites = {B(2)}},
      {.codes = {Codetdnc}, .boites = {B(2)}, .second = true},
      {.codes = {Codetri}, .extraSigne = true},
      {.codes = {CodeU}, .boites = {B(1), B(2), B(3)}},
      {.codes = {CodeWBi}, .boites = {B(1), B(2), B(3)}, .extraMin = 1e-10, .prereglages = {{Cible::Echelle, 0, "1"}}},
      {.codes = {CodeEL}, .empirique = true, .sansTransformation = true, .boutonSimuler = true},
      {.codes = {Code1Ber}, .boites = {Phi}},
      {.codes = {Code1B}, .boites = {Phi, Entier(2)}},
      {.codes = {Code1BN1}, .boites = {Phi, B(2)}},
      // Trials up to s successes: s may be fractional, the values s + k.
      {.codes = {Code1BN2}, .boites = {Phi, B(2)}},
      {.codes = {Code1BNMax1, Code1BNMax2, Code1BNMin}, .boites = {Phi, Entier(2)}},
      {.codes = {Code1BB}, .boites = {B(1), B(2), Entier(3)}},
      {.codes = {Code1BB1, Code1BB2, Code1BB3}, .boites = {B(1), B(2), Entier(3)}},
      {.codes = {Code1BBN1}, .boites = {B(1), B(2), Entier(3)}},
      {.codes = {Code1BBN2}, .boites = {B(1), B(2), B(3)}},
      {.codes = {Code1G}, .boites = {Phi}},
      {.codes = {Code1HG}, .boites = {Entier(1), Entier(2), B(3)}},
      {.codes = {Code1HGNC}, .boites = {Entier(1), Entier(2), Entier(3)}},
      {.codes = {Code1HGNa}, .boites = {Entier(1), Entier(2), Entier(3)}},
      {.codes = {Code1HGN1, Code1HGN2}, .boites = {Entier(1), Entier(2), Entier(3)}},
      {.codes = {Code1L}, .boites = {Boite{.i = 1, .max = 0.9999}}},
      {.codes = {Code1P}, .boites = {B(1)}},
      {.codes = {Code1Zi}, .boites = {B(1), Entier(2)}},
      {.codes = {Code1PTWC}, .boites = {B(1), Entier(2), Entier(4), Entier(5)}, .secondCadre = true,
       .particularite = Particularite::PlayTheWinner},
      {.codes = {Code1Pt}, .boites = {Signe(1)}, .tirageCache = true},
      {.codes = {Code1EL}, .tirageCache = true, .empirique = true, .sansTransformation = true,
       .empiriqueDiscrete = true},
      {.codes = {Codebbd, Codebbr, Codebbo}, .boites = {B(1), B(2)}},
      {.codes = {CodeSpe}, .boites = {Entier(1), Entier(2)}},
  };
  return table;
}

// The comparison is exact, including case. A null result is normal: PrepareDistribution then keeps
// the defaults and the law's names, and no box is switched on by a row.
const Ligne* LigneDe(const std::string& code) {
  for (const Ligne& l : Table())
    for (std::string_view c : l.codes)
      if (c == code) return &l;
  return nullptr;
}

// The law's names: the labels of its boxes and the captions of its frames.
void AppliqueNoms(const NomsParametres& n, int langue, Reglage& r) {
  for (const NomParametre& b : n.boites) {
    // Number 0 marks an entry of the names that stands for no box.
    if (b.boite == 0) continue;
    const size_t i = size_t(b.boite);
    r.etiquettes[i] = b.etiquette;
    r.grec[i] = b.grec;
  }
  // A caption the law does not give is left alone, so the generic words must already be in r when
  // this runs.
  if (n.premiers.Donne()) r.legende1 = n.premiers.Dans(langue);
  if (n.seconds.Donne()) r.legende2 = n.seconds.Dans(langue);
  // Naming the fifth parameter is what shows the extra frame; no row of the table can do it.
  if (n.cinquieme.Donne()) {
    r.NonCentreVisible = true;
    r.legendeNonCentre = n.cinquieme.Dans(langue);
  }
  if (n.septieme.Donne()) r.legendeEchelle = n.septieme.Dans(langue);
  if (n.position.Donne()) r.motPosition = n.position.Dans(langue);
}

// Copies a row into the rules and the window set-up, then applies its presets and special case. It
// must follow AppliqueNoms, whose NonCentreVisible it tests and whose labels one special case
// clears. Boxes the row does not list are not touched.
void AppliqueLigne(const Ligne& l, Reglage& r, TextesReglage& t) {
  ReglesParametres& p = r.regles;
  for (const Boite& b : l.boites) {
    const size_t i = size_t(b.i);
    p.ParametreVisible[i] = true;
    p.ParametreEntier[i] = b.entier;
    p.ParametreSigne[i] = b.signe;
    p.ParametreMinimum[i] = b.min;
    p.ParametreMaximum[i] = b.max;
  }
  if (r.NonCentreVisible) {
    if (l.extraSigne) p.NonCentrePositif[1] = false;
    if (l.extraMin) p.NonCentreMinimum[1] = *l.extraMin;
    p.NonCentreMaximum[1] = l.extraMax;
    r.secondNonCentre = l.second;
  }
  r.secondCadre = l.secondCadre;
  r.cadreEchelle = l.cadreEchelle;
  // This flag and the other conditional ones can only be switched off here; a row that is silent
  // about them leaves the defaults, while the plain assignments copy the row's value either way.
  if (l.tirageCache) r.tirageOffert = false;
  r.empirique = l.empirique;
  if (l.sansTransformation) r.transformationPermise = false;
  if (l.positionFixe) r.PositionModifiable = false;
  if (l.sansPositionEchelle) r.PositionEchelleVisible = false;
  r.EmpiriqueDiscrete = l.empiriqueDiscrete;
  r.boutonSimuler = l.boutonSimuler;
  // A preset replaces typed text: the CodeWei row puts "1" into box 2 even if it held "3".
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
      // Only the exact text "1" is turned into "0"; "1.0" or "2" stays.
      if (t.Param[1] == "1") t.Param[1] = "0";
      break;
    case Particularite::BetMB:
      // Filled here while still empty, so that the later fallback for degrees of freedom, which
      // would write "1", finds a text in place.
      if (Trim(t.Param[1]).empty()) t.Param[1] = "0";
      if (Trim(t.Param[2]).empty()) t.Param[2] = "0";
      break;
    case Particularite::Normale:
      // The row for this case lists no boxes, so the sign rule is set directly and neither box
      // becomes visible through it.
      p.ParametreSigne[1] = p.ParametreSigne[2] = true;
      break;
    case Particularite::PlayTheWinner:
      // Boxes 4 and 5 stay visible but lose the labels that AppliqueNoms may have given them.
      r.etiquettes[4] = r.etiquettes[5] = "";
      break;
    case Particularite::Aucune: break;
  }
}

}  // namespace

// Starts from a fresh Reglage, so nothing of a previously chosen law remains except the texts in
// t. A code known to neither the registry nor the table still gets a usable set-up from the
// defaults.
Reglage PrepareDistribution(const std::string& code, int langue, TextesReglage& t) {
  Reglage r;
  r.DistributionDiscrete = LoiEntiere(code);
  // Kept for the plural further down, which must recognise a caption that is still the generic
  // word.
  const std::string parametre = kMotParametre.Dans(langue);
  r.legende1 = parametre;
  r.legende2 = kMotParametre2.Dans(langue);
  r.motPosition = kMotPosition.Dans(langue);

  const Famille* famille = TrouveFamilleNommee(code);
  if (famille) AppliqueNoms(famille->parametres, langue, r);
  const Ligne* ligne = LigneDe(code);
  if (ligne) AppliqueLigne(*ligne, r, t);
  ReglesParametres& p = r.regles;

  // The limit 1e-10 doubles as a mark for rows where zero is no valid start, such as CodeLno: "0"
  // becomes "1". The equality is exact because the same literal is copied unchanged; a row with
  // 1e-9 or 1e-8 is not concerned.
  for (size_t j = 1; j <= 2; ++j)
    if (p.NonCentreMinimum[j] == 1e-10 && LitNombre(t.NonCentre[j]) == 0) t.NonCentre[j] = "1";
  // The caption decides, not the code, so a law whose first frame is headed with the word for
  // degrees of freedom gets these limits without any entry in the table.
  if (r.legende1 == kMotDegres.Dans(langue))
    for (size_t i = 1; i <= 3; ++i) {
      // Replaces the minimum from the table row in all three boxes, visible or not.
      p.ParametreMinimum[i] = 0.001;
      if (t.Param[i].empty()) t.Param[i] = "1";
    }
  // Comes after the row so that no row can offer a transformation or a position and scale for a
  // discrete law; the fallback texts below then skip both boxes.
  if (r.DistributionDiscrete) {
    r.transformationPermise = false;
    r.PositionEchelleVisible = false;
  }
  r.courbe1 = r.DistributionDiscrete ? "Pr(x)" : "p(x)";
  // The extra frame is taller when it has to hold a second non-centrality box.
  r.hauteurNonCentre = r.secondNonCentre ? 885 : 600;

  const auto& v = p.ParametreVisible;
  r.cadre1 = v[1] || v[2] || v[3];
  // The highest visible box sets the height, not their number: a row showing only box 3, like
  // Codept, needs the full 1200.
  r.hauteurCadre1 = v[3] ? 1200 : v[2] ? 925 : 625;
  // The same rule for boxes 4 to 6: box 4 alone gives 625, box 5 gives 925 and box 6 gives 1200.
  r.hauteurCadre2 = v[6] ? 1200 : v[5] ? 925 : 625;
  // Two visible boxes under the generic word make it plural by adding "s"; a single box, or a
  // caption supplied by the law, leaves it as it is.
  if (r.cadre1 && int(v[1]) + int(v[2]) + int(v[3]) >= 2 && r.legende1 == parametre) r.legende1 += "s";
  // A caption the law gives for the second frame is never made plural.
  if (v[5] && !(famille && famille->parametres.seconds.Donne())) r.legende2 += "s";

  // No row lists box 7, so its fallback does not depend on visibility.
  if (Trim(t.Param[7]).empty()) t.Param[7] = "1";
  if (r.PositionEchelleVisible) {
    if (Trim(t.Position).empty()) t.Position = "0";
    if (Trim(t.Echelle).empty()) t.Echelle = "1";
  }
  // Runs after the 1e-10 test and the presets, so a "1" they wrote is kept and only a blank box
  // gets "0".
  if (r.NonCentreVisible && Trim(t.NonCentre[1]).empty()) t.NonCentre[1] = "0";

  r.standardiser = !r.DistributionDiscrete && r.PositionEchelleVisible;
  r.motEchelle = kMotEchelle.Dans(langue);
  // The transformation always uses the generic word, whereas motPosition may hold the law's own
  // name for its position.
  r.motPositionTransformation = kMotPosition.Dans(langue);
  r.legendePositionEchelle = FormateLibelle(r.motPosition, 0) + "/" + r.motEchelle;
  return r;
}
