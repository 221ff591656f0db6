// What the three result grids share: the records as they read them, the
// labels, the group titles, the grid model and the calibrated-effect limits.
#include <algorithm>

#include "app/distributions/evaluation/one_component_evaluation.h"
#include "app/output/bayes_file.h"
#include "app/output/result_grids.h"
#include "app/output/text16.h"
#include "app/platform/runtime/checked_math.h"
#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/text_helpers.h"

namespace {

bool Commence(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Goes through CLng for the counts held in 32 bits, where LitEntierLibre would give 16.
int32_t LitEntierLong(int f) { return vb::CLng(LitReelLibre(f)); }

// The integer after p is read and dropped, so that the next read starts beyond the whole
// correction.
CorrectionGrille LitCorrection(int f) {
  CorrectionGrille c;
  c.dl1 = LitReelLibre(f);
  c.dl2 = LitReelLibre(f);
  c.p = LitReelLibre(f);
  LitEntierLibre(f);
  return c;
}

// Header lines up to the record's "@" line, which is left unread.
void LitEntetes(int f, std::string& entete, bool& enteteLue, EnregistrementGrille& r) {
  for (;;) {
    // Remembered so that an "@" line can be given back: LitNombres expects to start on that
    // character.
    const int64_t position = vb::Seek(f);
    std::string line;
    vb::LineInput(f, line);
    if (Commence(line, "P")) {
      std::string label;
      vb::LineInput(f, label);
      entete = Trim(label);
      enteteLue = true;
      // Tells the Bayesian grid to repeat its heading even if the title has not changed.
      r.apresProbleme = true;
    } else if (Commence(line, "&")) {
      entete = Trim(line);
      enteteLue = true;
      if (vb::Eof(f)) continue;
      // Looks one line ahead and comes back, because what follows decides whether this heading has
      // numbers.
      const int64_t suite = vb::Seek(f);
      std::string next;
      vb::LineInput(f, next);
      vb::Seek(f, suite);
      // A heading followed by its corrections has no numbers of its own.
      if (Commence(next, "%")) {
        r.avecNombres = false;
        return;
      }
    } else if (Commence(line, "@")) {
      vb::Seek(f, position);
      return;
    } else if (enteteLue || vb::Eof(f)) {
      return;
    }
  }
}

// The reads follow the order of the values in the file, so reordering them would shift each later
// field. Only the "@" is skipped: "@001" then yields 1 for R.
void LitNombres(int f, EnregistrementGrille& r) {
  vb::Seek(f, vb::Seek(f) + 1);  // the "@"
  r.R = LitEntierLibre(f);
  r.variables1 = LitEntierLibre(f);
  r.variables2 = LitEntierLibre(f);
  r.K = LitEntierLibre(f);
  r.E = LitEntierLibre(f);
  r.C = LitEntierLibre(f);
  r.V = LitTexteLibre(f);
  r.d = LitReelLibre(f);
  r.s = LitReelLibre(f);
  r.e = LitReelLibre(f);
  r.c = LitReelLibre(f);
  r.nu = LitReelLibre(f);
  r.qG = LitEntierLong(f);
  r.qO = LitEntierLong(f);
}

// Takes the supplements in whatever order they come. The first line with another code is given
// back, as it belongs to the next record.
void LitCorrections(int f, EnregistrementGrille& r) {
  while (!vb::Eof(f)) {
    const int64_t position = vb::Seek(f);
    std::string line;
    vb::LineInput(f, line);
    const std::string code = line.substr(0, 3);
    if (code == "%an") {
      // The values of this supplement are not used by the grids; reading the line just steps over
      // them.
      vb::LineInput(f, line);
    } else if (code == "%gg") {
      r.gg = LitCorrection(f);
    } else if (code == "%hf") {
      r.hf = LitCorrection(f);
    } else if (code == "%#s") {
      TestScheffe t;
      t.dl1 = LitReelLibre(f);
      t.dl2 = LitReelLibre(f);
      t.F = LitReelLibre(f);
      t.p = LitReelLibre(f);
      // Like the last integer of a correction, read only to move past it.
      LitEntierLibre(f);
      r.scheffe = t;
    } else if (code == "%#g") {
      r.scheffeGg = LitCorrection(f);
    } else if (code == "%#h") {
      r.scheffeHf = LitCorrection(f);
    } else {
      vb::Seek(f, position);
      return;
    }
  }
}

// Initialized by position: the texts must follow the member order of TextesGrille, and the English
// table must keep the same order, or labels would change places without any compile error.
const TextesGrille kFrancais = {
    "Variable", "variables", "covariables", "Source", "notable", "Analyse descriptive", "Comparaison",
    "Adjointe", " degré de liberté", " degrés de liberté", "Ecart-type", "echelle", "Effet calibré",
    "Test effet nul", "Intervalle", "Analyse", "dl", "Rapport F", "Seuil bilatéral", "Seuil unilatéral",
    "Coefficients de régression", "coeff. régression", "toutes", "Résumé: Analyses univariées avec circularité",
    "ajustée", "valeur observée", "Statistique de test",
    "Inférence bayésienne - Comparaisons à un degré de liberté (analyses univariées)",
    "Distribution fiducio-bayésienne", "Garantie", "intervalle", "négligeable"};
const TextesGrille kAnglais = {
    "Variable", "variables", "covariables", "Source", "notable", "Descriptive analysis", "Comparison",
    "Associated", " degree of freedom", " degrees of freedom", "Standard deviation", "Scale", "Calibrated Effect",
    "Test null effect", "Interval", "Analysis", "df", "F ratio", "Two-tailed level", "One-tailed level",
    "Regression coefficients", "regression coeff.", "all", "Summary: Univariate analysis with circularity",
    "adjusted", "observed value", "Test statistic",
    "Bayesian inference - One degree of freedom comparisons (univariate analyses)",
    "Fiducial Bayesian distribution", "Guarantee", "interval", "negligible"};

}  // namespace

std::vector<EnregistrementGrille> LitEnregistrementsGrille(const std::string& fichierBayes) {
  vb::FichierLu file(fichierBayes);
  const int f = file.Numero();
  std::vector<EnregistrementGrille> records;
  // The heading and its flag live outside the loop, so a record that follows another without a
  // heading takes over the last one read.
  std::string entete;
  bool enteteLue = false;
  while (!vb::Eof(f)) {
    EnregistrementGrille r;
    // Set before LitEntetes, which clears it for a heading that has only corrections; LitNombres
    // is then skipped but the corrections are still read.
    r.avecNombres = true;
    LitEntetes(f, entete, enteteLue, r);
    r.entete = entete;
    if (r.avecNombres) LitNombres(f, r);
    LitCorrections(f, r);
    records.push_back(std::move(r));
  }
  return records;
}

const TextesGrille& TextesGrilles(int16_t langue) { return langue == 0 ? kFrancais : kAnglais; }

// Builds the title from fixed places in the heading: characters 5 and 6 go into the brackets and
// the name starts at 8. For example, "&001A1 effect" gives "effect [A1]". Counting in UTF-16 makes
// an accented letter one place, not two.
std::string TitreGroupe(const std::string& entete, bool remplace) {
  const Texte16 h = Utf16(entete);
  // The name runs from the eighth character: a shorter heading is an invalid argument.
  if (h.size() < 7) vb::Raise(vb::err::InvalidArgument, entete);
  std::string titre = Utf8(Milieu(h, 8)) + " [" + Utf8(Milieu(h, 5, 2)) + "]";
  // Applied after the title is built, so a ":" inside the name also becomes "] ".
  if (remplace) titre = RemplaceTexte(RemplaceTexte(titre, "&", "¤"), ":", "] ");
  return titre;
}

std::string PremiereMajuscule(const std::string& texte) {
  const Texte16 t = Utf16(texte);
  if (t.empty()) return texte;
  // Cutting in UTF-16 keeps an accented first letter whole, which a cut after one UTF-8 byte would
  // split.
  return UpperCase(Utf8(Milieu(t, 1, 1))) + Utf8(Milieu(t, 2));
}

// Starts with row 0, the heading row, already present. The three vectors run in parallel, one
// element per row, and have to grow together as they do in Ajoute.
GrilleResultats::GrilleResultats() {
  lignes.assign(1, std::vector<CelluleGrille>(kColonnes));
  fusionLignes.assign(1, false);
  enregistrements.assign(1, 0);
}

// Returns the index of the new row, which callers use to color or merge it. Fewer texts than
// columns leave the remaining cells empty, and texts beyond the last column are ignored.
int GrilleResultats::Ajoute(const std::vector<std::string>& textes, int16_t enregistrement) {
  if (Lignes() > kLignesGrilleMax) vb::Raise(vb::err::Subscript, "grid rows");
  std::vector<CelluleGrille> row(kColonnes);
  for (size_t c = 0; c < textes.size() && c < row.size(); ++c) row[c].texte = textes[c];
  lignes.push_back(std::move(row));
  fusionLignes.push_back(false);
  enregistrements.push_back(enregistrement);
  return Lignes() - 1;
}

void GrilleResultats::Colore(int r, int premiere, int derniere, CouleurGrille fond, CouleurGrille encre) {
  for (int c = premiere; c <= derniere; ++c) {
    CelluleGrille& cell = Cellule(r, c);
    cell.fond = fond;
    // A zero ink leaves the cell's present ink as it is.
    if (encre) cell.encre = encre;
  }
}

// Works on column 2 alone. Cells already in one of the two blues and empty cells keep their
// background, so it has to run once the rows are filled and colored.
void GrilleResultats::ColorationFinale() {
  for (auto& row : lignes) {
    CelluleGrille& cell = row[2];
    if (cell.fond != kBleuGrille && cell.fond != kBleuPaleGrille && !cell.texte.empty()) cell.fond = kCyanGrille;
  }
}

std::optional<double> QuantileEffetCalibre(double p, double nuPrime, double d, double s, double c, double accuracy) {
  // The observed t ratio: d = 6, s = 4 and c = 0.5 give 3, whose square is the F of the variance
  // grid. Both s and c must be nonzero; the Bayesian grid checks s before calling.
  const double t = vb::Divide(vb::Divide(d, s), c);
  int16_t err = 0;
  const double x = ValeurEtStatut(
      QuantileDistribution(0, {.Tdis = "Lp", .P = {.P2 = nuPrime, .P5 = t, .P7 = c}, .D = -1e100, .E = 1e100}, 0, p,
                           accuracy),
      err);
  // Only a negative status means failure; with any other status the value is returned.
  if (err < 0) return std::nullopt;
  return x;
}
