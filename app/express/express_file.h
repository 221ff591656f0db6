// The Zadovud file: pairs of a key and a value, each between double quotes,
// separated by a comma and ended by CR LF, in Windows-1252. The writer of the
// pairs, the reader that cuts a file back into pairs, the rules that turn a
// value into a check state, and the name of the command file saved beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PaireExpress {
  std::string cle, valeur;
};

// One pair as the file holds it: the value loses every double quote.
std::string TextePaireExpress(std::string_view cle, std::string_view valeur);

// The one output of a writer of Zadovud files: the pairs are gathered, then
// Ferme writes them at once, so a failed save leaves the old file whole.
class SortieExpress {
 public:
  void EcritCleExpress(std::string_view cle, std::string_view valeur);
  // False when the file cannot be written, or when a character has no
  // Windows-1252 byte (nothing is written then).
  bool Ferme(const std::string& path);
  const std::string& Texte() const { return texte_; }

 private:
  std::string texte_;
};

// The pairs of a file's text, in order. False when the last key has no
// value; the pairs before it are kept.
bool LitPairesExpress(std::string_view texte, std::vector<PaireExpress>& paires);

// What reading a file gives: its pairs, or the failure of message 6.
enum class LectureExpress { Lue, Introuvable, Inutilisable };
// Files beyond this size are not Zadovud files.
inline constexpr size_t TailleMaximaleExpress = 10u * 1024u * 1024u;
LectureExpress LitFichierExpress(const std::string& path, std::vector<PaireExpress>& paires);

// The state a check-box value sets: "vrai"/"true" read as -1 and
// "faux"/"false" as 0 (any case), then only the numbers 0, 1 and 2 count.
std::optional<int> EtatCaseExpress(std::string_view valeur);

// The head (three first characters) and the index (the last character's
// digit, 0 when it is not one) of a key of four characters or more.
int IndexCleExpress(std::string_view cle);

// The command file saved beside an Zadovud file: its path without the trailing
// copies of extensionExpress (compared exactly), "-XPW" and the command-file
// extension in capitals.
std::string SoucheExpress(std::string_view path, std::string_view extensionExpress);
std::string CheminCommandesExpress(std::string_view path, std::string_view extensionExpress,
                                   std::string_view extensionCommandes);
