// The interface language and the words that many windows share in it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// 0 French, any other value English.
extern int16_t Langue;
// Language of the command-language keyword set; copied from Langue at start-up.
extern int16_t LangueMotsCles;

// Line break of every multi-line text.
inline const std::string SautLigne = "\r\n";

// Default words in the interface language.
extern std::string NomSansNom;
extern std::string MotStandard;
extern std::string MotGenerale;
extern std::string MotCorrelation;
extern std::string MotEt;
extern std::string MotSecours;
// "dl" / "df" after a number of degrees of freedom; ":grandeur" / ":magnitude"
// after the title of a magnitude curve.
extern std::string AbregeDegresLiberte;
extern std::string MotGrandeur;

// The word for an unbounded limit, "infini" / "infinity", set from Langue by
// FixeMotInfini: with the effect words, and by the frequentist routines that
// print unbounded limits.
extern std::string MotInfini;
void FixeMotInfini();

// Message fragments set with the main window's captions.
extern std::string MotImpossible;
extern std::string CalculImpossible;
extern std::string TraceImpossible;

// Paragraph names, keywords, option words and button captions of the command
// language, numbered 1 to 79 (index 0 unused).
constexpr int NombreMotsCles = 79;
extern std::array<std::string, NombreMotsCles + 1> MotsCles;

// Numbers of the MotsCles entries that routines name.
namespace motcle {
enum : int {
  kProbleme = 1, kTransformations = 4, kFormat = 11, kLibre = 12, kBinaire = 13, kDbinaire = 14,
  kSbinaire = 15, kObjets = 16, kAdd = 17, kFichier = 18, kTitre = 19, kSujets = 20, kDonnees = 21,
  kBref = 22, kNoms = 23, kAlpha = 24, kLabel = 25, kFrequence = 26, kUtiles = 27, kManquant = 28,
  kMinimum = 29, kMaximum = 30, kComplets = 31, kCodes = 32, kBornes = 33, kTextes = 34,
  kCreer = 35, kBoucle = 36, kIfThen = 37, kIfThenElse = 38, kGfacteurs = 39, kOccasions = 40,
  kOpoids = 41, kDependantes = 42, kCovariables = 43, kVnoms = 44, kOfacteurs = 45, kOnoms = 46,
  kOstructure = 47, kGsymboles = 48, kOsymboles = 49, kGlabels = 50, kOlabels = 51,
  kStatistiques = 52, kKalder = 53, kGmaximum = 54, kFormules = 55, kMoy = 56, kOrd = 57, kRabscisses = 58,
  kPartition = 59, kTable = 60, kDescription = 61, kRien = 62, kNormal = 63, kDetail = 65,
  kTout = 66, kScp = 67, kProtocole = 68, kPfichier = 69, kPformat = 70, kUnivarie = 71,
  kMultivarie = 72, kDiscriminante = 73, kSpecifique = 74, kAnova = 75, kHypotheses = 76,
  kFrequentiste = 77, kGarantie = 78, kLimites = 79,
};
}  // namespace motcle

void InitialiseMotsDefaut();
void InitialiseMotsCles();
