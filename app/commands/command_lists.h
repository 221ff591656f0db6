// The command window's lists without widgets: the paragraphs it can insert
// into, the commands of each with their help ids, the paragraph that the
// caret stands in, and the text of a new program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kNombreParagraphesListe = 7;

// Help ids of the listed commands by list position, for the argument dialogs'
// help buttons; refilled with the command list.
extern std::vector<int32_t> AideParagraphes;

// The name of paragraph index 0 to 6 of the list, in the keyword language.
std::string NomParagrapheListe(int index);
// The commands of paragraph index 0 to 6, in list order.
std::vector<std::string> CommandesParagraphe(int index);
// The help id of the paragraph's first command (1001 for the problem paragraph).
int32_t BaseAideCommandes(int index);
// The help id of the paragraph itself.
inline int32_t AideParagraphe(int index) { return 1000 + 20 * index; }

// The paragraph index that the caret (UTF-16 units from 0, as SelStart)
// stands in: from the last "$" before or just after it, looking back past at
// most three end marks; -1 for none and inside a header paragraph.
int ParagrapheDuCurseur(std::string_view text, int32_t caret);

// The problem paragraph's name, an empty line, "$/" and "$STOP$/".
std::string TexteNouveauProgramme();
// What a save writes: tabs as four blanks and a lone "?" before ";" dropped.
std::string TexteCommandesSauvegarde(std::string_view text);
