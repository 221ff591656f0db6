/*
 * Supplies the paragraphs and commands offered in lists, finds the listed paragraph that holds the
 * caret, and prepares program text for a new file or for saving. A paragraph is known by its list
 * index from 0 to 6, which kParagraphes turns into a keyword number. The command table and the
 * prefix table follow that same index, so a change of order must be made in all three.
 */
#include "app/commands/command_lists.h"

#include <QString>
#include <array>

#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

std::vector<int32_t> AideParagraphes;

namespace {

using namespace motcle;

// Keyword numbers of the listed paragraphs.
constexpr std::array<int, kNombreParagraphesListe> kParagraphes = {1, 2, 3, 5, 4, 6, 7};

}  // namespace

// List order differs from keyword order: index 3 gives keyword 5 and index 4 gives keyword 4. An
// index out of range gives an empty name.
std::string NomParagrapheListe(int index) {
  if (index < 0 || index >= kNombreParagraphesListe) return {};
  return MotsCles[size_t(kParagraphes[size_t(index)])];
}

std::vector<std::string> CommandesParagraphe(int index) {
  // Row i belongs to the paragraph at list index i; the table is built once, on the first call.
  static const std::array<std::vector<int>, kNombreParagraphesListe> numeros = {{
      {kTitre, kFichier, kFormat, kObjets, kAdd, kBref, kDonnees, kSujets},
      {kNoms, kAlpha, kLabel, kFrequence, kUtiles, kManquant, kMinimum, kMaximum, kComplets},
      {kCodes, kBornes, kTextes, kNoms},
      {kFichier, kObjets, kFormat},
      {kCreer, kIfThen, kIfThenElse, kBoucle},
      {kUtiles, kGfacteurs, kOccasions, kOpoids, kDependantes, kCovariables, kVnoms, kOfacteurs, kOnoms,
       kOstructure, kGsymboles, kOsymboles, kGlabels, kOlabels, kStatistiques, kKalder, kGmaximum},
      {kFormules, kRabscisses, kPartition, kTable, kDescription, kProtocole, kPfichier, kPformat, kUnivarie,
       kMultivarie, kDiscriminante, kSpecifique, kAnova, kHypotheses, kFrequentiste, kGarantie, kLimites},
  }};
  std::vector<std::string> out;
  if (index < 0 || index >= kNombreParagraphesListe) return out;
  for (int n : numeros[size_t(index)]) out.push_back(MotsCles[size_t(n)]);
  return out;
}

// Index 2 starts at 1041. The step of 20 exceeds the longest list above, which has 17 commands.
int32_t BaseAideCommandes(int index) { return 1001 + 20 * index; }

int ParagrapheDuCurseur(std::string_view text, int32_t caret) {
  const QString t = QString::fromUtf8(text.data(), qsizetype(text.size()));
  if (caret < 0) return -1;
  // The caret is held to the last character, and a "$" right at the caret counts.
  qsizetype d = t.lastIndexOf(u'$', std::min<qsizetype>(caret, t.size() - 1));
  // At most four marks are examined, walking backwards. A mark at position 0 ends the walk, since
  // a start of -1 would search again from the end.
  for (int tries = 0; d >= 0 && tries <= 3; ++tries) {
    const QString letters = t.mid(d + 1, 4).toUpper();
    // This must come before the table, where "CO" would also accept "COMM".
    if (letters.startsWith(u"COMM")) return -1;
    static const std::array<std::pair<const char16_t*, int>, 8> table = {{
        {u"PR", 0}, {u"OB", 1}, {u"CA", 2}, {u"SA", 3}, {u"TR", 4}, {u"PL", 5}, {u"DE", 5}, {u"CO", 6}}};
    for (const auto& [prefix, index] : table)
      if (letters.startsWith(QStringView(prefix))) return index;
    // An end mark ("$/", "$STOP", "$BAYES" ...): the paragraph before it.
    d = d > 0 ? t.lastIndexOf(u'$', d - 1) : -1;
  }
  return -1;
}

std::string TexteNouveauProgramme() { return MotsCles[kProbleme] + SautLigne + SautLigne + "$/" + SautLigne + "$STOP$/"; }

std::string TexteCommandesSauvegarde(std::string_view text) {
  std::string t = RemplaceTexte(text, "\t", "    ");
  // A "?" touching the ";" or one blank away is dropped, so "X = ?;" is saved as "X = ;".
  t = RemplaceTexte(t, "?;", ";");
  return RemplaceTexte(t, "? ;", ";");
}
