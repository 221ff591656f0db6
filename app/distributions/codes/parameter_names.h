// The names of a law's parameters as the explorer shows them, in both
// languages: the labels of its boxes and the captions of the frames that hold
// them. Each law's record carries its own (Famille::parametres).
#pragma once

#include <cstdint>
#include <string>

// A text of the interface in French and in English; nullptr where the law
// names nothing there.
struct Bilingue {
  const char* francais = nullptr;
  const char* anglais = nullptr;
  bool Donne() const { return francais != nullptr; }
  std::string Dans(int langue) const { return Donne() ? (langue == 1 ? anglais : francais) : std::string(); }
};

// A caption that reads the same in both languages.
constexpr Bilingue Partout(const char* texte) { return {texte, texte}; }

// The label of one of the boxes Param(1) … Param(6) (the same in both
// languages); grec: a letter of the "Symbol" font, "j" showing φ, "a" α, "b"
// β, "m" μ, "s" σ, "r" ρ.
struct NomParametre {
  int8_t boite = 0;  // 0: the entry is unused
  const char* etiquette = nullptr;
  bool grec = false;
};

struct NomsParametres {
  NomParametre boites[6] = {};
  // Over boxes 1 to 3; not given: the word "parameter" (made plural by the
  // explorer where it shows two boxes or three).
  Bilingue premiers = {};
  // Over boxes 4 to 6, as given; not given: the second "parameter" word
  // (made plural where box 5 shows).
  Bilingue seconds = {};
  // The fifth parameter, the one of the extra frame: a shape, a
  // noncentrality, a power, a correlation ...; given exactly where the law
  // has one to type.
  Bilingue cinquieme = {};
  // The p-value laws' seventh, their scale (its frame may stay hidden).
  Bilingue septieme = {};
  // The location's, where it is a centre rather than a location.
  Bilingue position = {};
};

// The words that the captions share; "&" marks the accelerator letter.
inline constexpr Bilingue kMotParametre{"pa&Ramètre", "pa&Rameter"};
inline constexpr Bilingue kMotParametres{"pa&Ramètres", "pa&Rameters"};
inline constexpr Bilingue kMotParametre2{"p&Aramètre", "p&Arameter"};
inline constexpr Bilingue kMotParametres2{"p&Aramètres", "p&Arameters"};
inline constexpr Bilingue kMotDegres{"de&Grés de liberté", "de&Grees of freedom"};
inline constexpr Bilingue kMotForme{"fo&Rme", "s&Hape"};
inline constexpr Bilingue kMotFormePositive{"fo&Rme >0", "s&Hape >0"};
inline constexpr Bilingue kMotExcentricite{"ex&Centricité", "e&Centricity"};
inline constexpr Bilingue kMotPuissance{"puissance", "power"};
inline constexpr Bilingue kMotEchelle{"éc&Helle", "&Scale"};
inline constexpr Bilingue kMotPosition{"positio&N", "locatio&N"};
inline constexpr Bilingue kMotCentre{"ce&NTre", "ce&NTre"};

// A probability φ in box 1, the first parameter of the binomial laws.
inline constexpr NomParametre kNomPhi{1, "j", true};

// The names that several families' laws share.
inline constexpr NomsParametres kNomsDegres{.premiers = kMotDegres};
inline constexpr NomsParametres kNomsDegresExcentricite{.premiers = kMotDegres, .cinquieme = kMotExcentricite};
// The p-value laws and the K-prime: degrees of freedom, a noncentrality, a scale.
inline constexpr NomsParametres kNomsDegresExcentriciteEchelle{.premiers = kMotDegres, .cinquieme = kMotExcentricite,
                                                               .septieme = kMotEchelle};
inline constexpr NomsParametres kNomsForme{.cinquieme = kMotForme};
inline constexpr NomsParametres kNomsCentre{.position = kMotCentre};
inline constexpr NomsParametres kNomsBeta{.boites = {{1, "a"}, {2, "b"}}, .premiers = Partout("a>0 / b>0")};

// Names with the fifth parameter's caption.
constexpr NomsParametres AvecCinquieme(NomsParametres noms, Bilingue cinquieme) {
  noms.cinquieme = cinquieme;
  return noms;
}
