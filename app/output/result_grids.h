// The result grids of a run, built from its Bayes-results file without any
// widget: the records as the grids read them, the labels in both languages,
// and each grid as rows of cell texts and colours that the output window
// copies into its grid control.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// 0x00BBGGRR, as the windows hold colours; 0 is the grid's own colour.
using CouleurGrille = int32_t;
constexpr CouleurGrille CouleurRGB(int r, int g, int b) { return CouleurGrille((b << 16) | (g << 8) | r); }
inline constexpr CouleurGrille kBleuGrille = CouleurRGB(0, 0, 255);
inline constexpr CouleurGrille kBleuPaleGrille = CouleurRGB(175, 175, 255);
// Colours 11, 14 and 10 of the 16-colour palette.
inline constexpr CouleurGrille kCyanGrille = CouleurRGB(0, 255, 255);
inline constexpr CouleurGrille kJauneGrille = CouleurRGB(255, 255, 0);
inline constexpr CouleurGrille kVertGrille = CouleurRGB(0, 255, 0);

// The grid control's alignments used here.
inline constexpr int kGaucheCentre = 1, kCentreCentre = 4, kDroiteCentre = 7;

// At most this many rows below the header row.
inline constexpr int kLignesGrilleMax = 10000;

struct CorrectionGrille {
  double dl1 = 0, dl2 = 0, p = 0;
};
struct TestScheffe {
  double dl1 = 0, dl2 = 0, F = 0, p = 0;
};

// One record as the grids read it: the heading in force, its numbers (items 1
// to 14) and its correction lines. A record's corrections are its own: one
// that lacks a line has no value for it.
struct EnregistrementGrille {
  std::string entete;           // trimmed
  bool apresProbleme = false;   // a "P" line introduced it: a new group
  bool avecNombres = false;     // false when its "&" line is followed by a correction line
  int16_t R = 0, variables1 = 0, variables2 = 0, K = 0, E = 0, C = 0;
  std::string V;
  double d = 0, s = 0, e = 0, c = 0, nu = 0;
  int32_t qG = 0, qO = 0;
  std::optional<CorrectionGrille> gg, hf, scheffeGg, scheffeHf;
  std::optional<TestScheffe> scheffe;

  int32_t q() const { return qG * qO; }
  double nuPrime() const { return nu * qO; }
};

// The records of the file in order; a value that cannot be read raises the
// run-time error of the reading (the file is closed on every path).
std::vector<EnregistrementGrille> LitEnregistrementsGrille(const std::string& fichierBayes);

// The grids' labels in the interface language.
struct TextesGrille {
  const char *variable, *variables, *covariables, *source, *notable, *descriptive, *comparaison, *adjointe,
      *unDegre, *degres, *ecartType, *echelle, *effetCalibre, *testEffetNul, *intervalle, *analyse, *dl, *rapportF,
      *seuilBilateral, *seuilUnilateral, *coefficientsRegression, *coeffRegression, *toutes, *legendeResume,
      *ajustee, *valeurObservee, *statistiqueTest, *legendeBayes, *distributionFB, *garantie, *sousIntervalle,
      *negligeable;
};
const TextesGrille& TextesGrilles(int16_t langue);

// Characters 8 on, " [", characters 5 and 6, "]"; with remplace, "&" becomes
// "¤" and ":" "] ". A heading shorter than 7 characters raises error 5.
std::string TitreGroupe(const std::string& entete, bool remplace);

// The first letter in upper case, the rest as it stands.
std::string PremiereMajuscule(const std::string& texte);

struct CelluleGrille {
  std::string texte;
  CouleurGrille fond = 0, encre = 0;
  int alignement = -1;  // -1: the column's
};

// A grid as its build leaves it: row 0 is the header row.
struct GrilleResultats {
  static constexpr int kColonnes = 10;
  std::string legende;  // what the grid holds, its tooltip
  int colonnes = kColonnes, colonnesFixes = 1;
  std::vector<int> largeurs = std::vector<int>(kColonnes, -1);  // -1: left as the control has it
  std::vector<int> alignements = std::vector<int>(kColonnes, -1);
  std::vector<bool> fusionColonnes = std::vector<bool>(kColonnes, false);
  std::vector<std::vector<CelluleGrille>> lignes;
  std::vector<bool> fusionLignes;
  // The Bayes record that each row shows, 0 for none (element 0 is the header row).
  std::vector<int16_t> enregistrements;

  GrilleResultats();
  int Lignes() const { return int(lignes.size()); }
  CelluleGrille& Cellule(int r, int c) { return lignes.at(size_t(r)).at(size_t(c)); }
  const CelluleGrille& Cellule(int r, int c) const { return lignes.at(size_t(r)).at(size_t(c)); }
  std::string Texte(int r, int c) const { return Cellule(r, c).texte; }
  // Adds a row below the others; more than kLignesGrilleMax rows below the
  // header raise error 9.
  int Ajoute(const std::vector<std::string>& textes, int16_t enregistrement = 0);
  void Colore(int r, int premiere, int derniere, CouleurGrille fond, CouleurGrille encre = 0);
  // Column 2 of every row painted cyan where it holds a text and is not blue.
  void ColorationFinale();
};

// What every build needs besides its options.
struct ContexteGrille {
  double g = 0.95;            // the guarantee
  int16_t decimales = 2;      // DecimalesSorties, 2 when it was 0
  int16_t langue = 0;
  std::string motEffet = "effet";
  CouleurGrille encreCadre = 0;  // the grid frame's foreground
  // The p value of the usual null-effect test of the F ratio with q and ν'
  // degrees of freedom (the significance panel in its computing-only kind).
  std::function<double(double d, double e, double F, double q, double nuPrime, int16_t variables)> TestSignification;
};

struct OptionsResume {
  bool descriptive = true, intervalles = true, tests = true, seuil = true;
  bool inference[2] = {true, true};
  bool effet = true, effetCalibre = true, ecartType = true;
  std::string legendeInference[2];  // the captions of the two inference boxes
};
struct OptionsAnova {
  bool sc = true, cm = true, rapportF = true, correction = true, scheffe = true;
  std::string legendeSC, legendeCM, legendeCorrection;
};
struct OptionsBayes {
  bool effet = true, effetCalibre = true, seuil = true, intervalle = true, notable = true, negligeable = true;
  bool inference[2] = {true, true};
  std::string legendeInference[2];
};

// Each build raises the run-time error that ends it (an unreadable value, a
// heading too short for a title row, too many rows).
GrilleResultats ConstruitGrilleResume(const std::vector<EnregistrementGrille>& records, const ContexteGrille& ctx,
                                      const OptionsResume& o);
GrilleResultats ConstruitGrilleAnova(const std::vector<EnregistrementGrille>& records, const ContexteGrille& ctx,
                                     const OptionsAnova& o);
GrilleResultats ConstruitGrilleBayes(const std::vector<EnregistrementGrille>& records, const ContexteGrille& ctx,
                                     const OptionsBayes& o);

// The limits of the calibrated effect: the p quantile of c·Λ′ with ν′ degrees
// of freedom and parameter (d/s)/c; empty when the search fails.
std::optional<double> QuantileEffetCalibre(double p, double nuPrime, double d, double s, double c, double accuracy);
