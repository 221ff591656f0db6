#include "app/support/windows/numbered_messages.h"

#include <map>
#include <utility>

#include "app/platform/runtime/runtime_error.h"
#include "app/platform/toolkit/application.h"
#include "app/platform/toolkit/dialogs.h"
#include "app/support/file_operations.h"
#include "app/support/text_helpers.h"
#include "app/texts/english_messages.h"
#include "app/texts/interface_words.h"

namespace tk = tarvo::tk;

// The numbered string of the file windows (10000 + n French, 15000 + n English ...);
// empty when the table has no such number.
static std::string ChaineNumerotee(int number);

namespace {

// The warning box of the file windows, with the cause of a failed file step
// (or "") on a line of its own under the message.
void MontreMessageFichier(int16_t message, int16_t title, const std::string& text1, const std::string& text2,
                          const std::string& cause);

std::string Impossible(const char* rest) { return MotImpossible + " " + rest; }
std::string Definissez(const char* rest) { return std::string("définissez ") + rest; }

std::string FrenchMessage(int code) {
  switch (code) {
    case 1: return "OK";
    case 2: return "problème...";
    case 3: return CalculImpossible;
    case 4: return TraceImpossible;
    case 5: return "sauvegarde " + MotImpossible;
    case 6: return "introuvable ou inutilisable";
    case 7: return Impossible("d'ajouter les résultats en mémoire, effacez les résultats");
    case 8:
    case 40: return "mémoire insuffisante?";
    case 9: return "cette transformation nécessite Y >= 0";
    case 10: return "cette transformation nécessite -1 <= Y <= +1";
    case 11: return "non disponible";
    case 13: return "non disponible pour distribution tronquée";
    case 20: return "nombre de variables nul";
    case 21: return Definissez("les degrés de liberté");
    case 22: return Definissez("la constante b");
    case 23: return Definissez("l'échelle");
    case 24:
    case 312: return "écart-type nul";
    case 25: return Definissez("la constante a");
    case 26: return Definissez("l'effet");
    case 31: return "degrés de liberté incorrects";
    case 32: return "l'effet ne peut être nul avec ce mode d'entrée";
    case 33: return "seule la valeur absolue est déterminée avec ce mode d'entrée";
    case 49: return "valeur inadmissible";
    case 50: return "valeur nulle";
    case 51: return "la limite n'est pas positive";
    case 101: return "la courbe doit être redessinée";
    case 105: return Impossible("d'ajouter deux distributions");
    case 201: return "maximum: 8 occasions";
    case 202: return "aucune occasion sélectionnée";
    case 203: return "aucune groupe sélectionné";
    case 309: return "poids nul";
    case 310: return "effectif nul";
    case 311: return "tous les coefficients sont nuls";
    case 313: return "degrés de liberté q=0";
    case 320: return "solution sans égalité des variances: effectifs insuffisants";
    case 401: return "résiduelle non définie";
    case 402: return "les abscisses doivent être différentes";
    case 403: return "sélectionnez une comparaison";
    case 501: return "le nombre de données n'est pas un multiple du nombre d'occasions";
    case 901: return "utilisez l'option \"effet négligeable - fréquentiste\"";
    case 1001:
      return "Mémoire tampon pleine" + SautLigne + "Les résultats ne seront plus conservés" + SautLigne +
             "Enregistrez et effacez";
    case 3001: return Impossible("d'afficher l'aide");
    case 9001: return "axe horizontal";
    case 9999: return "toutes les valeurs doivent être positives";
    case 10001: return "paramètres de la distribution";
    case 10002: return "le nombre de degrés de liberté doit être au moins égal à 2";
    case 10003: return "le paramètre doit être au moins égal à 1";
    case 10004: return "l'effectif doit être au moins égal à 3";
    case 10005: return "la distribution n'est pas disponible";
    case 10040: return "conversion " + MotImpossible;
    case 12000: return "exécution " + MotImpossible;
    case 15001: return "police \"Symbol\" non disponible";
    case 20001: return "pas de fichier sélectionné";
    case 20010: return Impossible("d'afficher le fichier des sorties");
    case 30000: return "application déjà active";
    default: return {};
  }
}

std::string FrenchTitle(int code) {
  switch (code) {
    case 1: return "entrée invalide";
    case 2: return CalculImpossible;
    case 3: return "procédures bayésiennes";
    case 5: return "disque ou fichier?";
    case 6: return MotImpossible + " d'exprimer la limite";
    case 10: return "la variable X a des valeurs négatives";
    case 22: return "problème";
    case 33: return "fichier créé";
    case 101: return "modifications";
    case 201: return "structure S<G>xO";
    case 900: return "effet négligeable - fréquentiste";
    case 901: return "non disponible dans cette version";
    case 1000: return "distribution";
    case 1001: return "seuil";
    case 15001: return "impression";
    default: return {};
  }
}

std::string FrenchQuestion(int code) {
  switch (code) {
    case 1: return "remplacer le fichier existant";
    case 2: return "effacer tout";
    case 3: return "enregistrer";
    case 4: return "effacer";
    case 5: return "continuer";
    case 13: return "quitter";
    case 14: return "fermer la fenêtre";
    case 44: return "effacer et fermer";
    case 101: return "rétablir les valeurs par défaut";
    case 102: return "effacer toutes les informations (dictionnaire, groupes...)";
    case 201: return "mettre à jour les données";
    case 999: return "utiliser la dll";
    default: return {};
  }
}

std::string FrenchQuestionTitle(int code) {
  switch (code) {
    case 1: return "données";
    case 11: return "écart-type nul";
    case 12: return "toutes les covariances sont nulles";
    case 22: return "toutes les fenêtres seront fermées";
    case 101: return "nombre maximum d'itérations atteint";
    case 102: return "nouvelles données";
    case 201: return "les données ont été modifiées";
    case 302: return "nombre de groupes trouvé: ";
    case 400: return "calculs très longs... ";
    case 999: return "calcul fonction harmonique";
    default: return {};
  }
}

// The numbered strings of the file, data and command windows: French at
// 10000 + n (messages), 11000 + t (titles), 12000 + q (questions), 13000 + t
// (question titles); English 5000 further on.
struct NumberedString {
  int number;
  const char* french;
  const char* english;
};

constexpr NumberedString kStrings[] = {
    {10002, "problème...", "problem..."},
    {10003, "calcul impossible", "unable to compute"},
    {10004, "tracé impossible", "unable to draw"},
    {10005, "enregistrement impossible", "unable to save"},
    {10006, "introuvable", "unobtainable"},
    {10007, "inutilisable", "unusable"},
    {10008, "fichier inutilisable: contient des tabulations", "unusable file: tabs are included"},
    {10010, "nombre de variables nul", "the number of variables is null"},
    {10011, "Définissez le nombre de degrés de liberté", "Define the degrees of freedom"},
    {10012, "Définissez la constante b", "Define the constant b"},
    {10013, "Définissez l'échelle", "Define the scale"},
    {10014, "Définissez l'écart-type", "Define the standard deviation"},
    {10040, "mémoire insuffisante", "insufficient memory?"},
    {10049, "valeur inadmissible", "improper value"},
    {10050, "valeur nulle", "null value"},
    {10101, "la courbe doit être redessinée", "the curve must be redrawn"},
    {10105, "impossible d'ajouter deux courbes", "unable to add two distributions"},
    {10202, "aucune occasion sélectionnée", "no occasion selected"},
    {10301, "le nombre d'apostrophes n'est pas équilibré", "the number of apostrophes is not balanced"},
    {10302, "erreur dans les parenthèses", "error in parentheses"},
    {10303, "les commandes ne commencent pas par un paragraphe PROBLEME",
     "the commandes doesn't begin by a paragraph PROBLEM"},
    {10304, "Nom de paragraphe incorrect", "incorrect name of paragraph"},
    {10305, "Nom de commande incorrect", "incorrect name of command"},
    {10401, "sélectionnez la commande à modifier", "select the command to modify"},
    {10405, "le nombre d'occasions est impair", "the number of occasions is odd"},
    {10501, "axe horizontal", "horizontal axis"},
    {10520, "erreur non identifiée", "non identified error"},
    {10521, "mémoire insuffisante:", "insufficient memory:"},
    {10522, "fermez des applications", "close applications"},
    {10523, "et/ou diminuez la mémoire réservée", "and/or decrease the reserved memory"},
    {10524, "dans le sous-menu exécuter", "in the run sub-menu"},
    {10525, "erreur probable:", "probable error:"},
    {10526, "le fichier des données contient", "the data file includes"},
    {10527, "des caractères spéciaux (tabulations...)", "special characters (tabs...)"},
    {10539, "impossible d'annuler la conversion", "unable to cancel conversion"},
    {10540, "conversion impossible", "unable to convert"},
    {10541, "ce n'est pas un fichier ASCII!", "it is not an ASCII file!"},
    {10550, "fichier trop grand pour être édité", "too big file: cannot be displayed"},
    {10600, "exécution terminée", "end of running"},
    {10700, "le nombre de données est inférieur au nombre d'objets",
     "the number of data is less than the number of objects"},
    {10710, "le fichier n'a pas le bon format", "the file has not the correct format"},
    {10800, "police SYMBOL non disponible", "SYMBOL font unavailable"},
    {10801, "le texte dépasse la droite de la feuille", "the text exceed the right of the sheet"},
    {10900, "pas de fichier sélectionné", "no selected file"},
    {10901, "introuvable", "cannot be found"},
    {11001, "entrée invalide", "invalid input"},
    {11002, "calcul impossible", "unable to compute"},
    {11003, "procédures bayésiennes", "Bayesian procedures"},
    {11005, "disque ou fichier?", "disk or file?"},
    {11006, "impossible d'exprimer la limite", "unable to state the limit"},
    {11008, "exécution impossible", "unable to run"},
    {11010, "données", "data"},
    {11022, "problème", "problem"},
    {11033, "fichier créé", "the file has been created"},
    {11101, "modifications", "modifications"},
    {11301, "erreur de syntaxe", "syntax error"},
    {11400, "courbe", "curve"},
    {11501, "impression", "impression"},
    {11502, "impression impossible", "unable to print"},
    {12001, "remplacer le fichier existant", "replace the existing file"},
    {12003, "enregistrer", "save"},
    {12004, "effacer", "delete"},
    {12005, "continuer", "continue"},
    {12009, "accepter la conversion", "accept conversion"},
    {12013, "quitter", "exit"},
    {12014, "fermer", "close"},
    {12101, "rétablir les valeurs par défaut", "restore the default values"},
    {12150, "effacer le contenu actuel", "delete the present content"},
    {12200, "non trouvé", "not found"},
    {12201, "continuer la recherche depuis le début du texte", "start again from the beginning of the text"},
    {12202, "continuer la recherche depuis la fin du texte", "start again form the end of the text"},
    {13001, "données", "data"},
    {13002, "commandes", "commands"},
    {13003, "résultats", "résults"},
    {13101, "nombre maximum d'itérations atteint", "the maximum number of iterations has been reached"},
    {13200, "recherche", "search"},
};

const std::map<int, std::string>& StringTable() {
  static const std::map<int, std::string> table = [] {
    std::map<int, std::string> t;
    for (const NumberedString& s : kStrings) {
      t.emplace(s.number, s.french);
      t.emplace(s.number + 5000, s.english);
    }
    return t;
  }();
  return table;
}

// The numbered string of a 16-bit sum; an overflow, like a missing number, gives "".
std::string StringOf(int base, int offset, int n) {
  const int number = base + offset + n;
  if (number > INT16_MAX || number < INT16_MIN) return {};
  return ChaineNumerotee(number);
}

bool Blank(const std::string& text) { return Trim(text).empty(); }

// The offset of the English strings; false when the language has no strings.
bool FileStringOffset(int& offset) {
  if (Langue != 0 && Langue != 1) return false;
  offset = Langue == 1 ? 5000 : 0;
  return true;
}

}  // namespace

static std::string ChaineNumerotee(int number) {
  const auto& table = StringTable();
  auto it = table.find(number);
  return it == table.end() ? std::string() : it->second;
}

std::string TexteMessageNumero(int16_t message) {
  const int16_t table = 1;
  return Langue != 0 ? MessageAnglais(table, message) : FrenchMessage(message);
}

std::string TitreMessageNumero(int16_t title) {
  const int16_t table = 2;
  return Langue != 0 ? MessageAnglais(table, title) : FrenchTitle(title);
}

void AfficheMessageNumero(int16_t message, int16_t title, const std::string& text1, const std::string& text2) {
  tk::SetMousePointer(tk::vbDefault);
  std::string text = TexteMessageNumero(message);
  std::string caption = TitreMessageNumero(title);
  if (!Blank(text1)) text = text.empty() ? text1 : text1 + ": " + text;
  if (!Blank(text2)) caption = caption.empty() ? text2 : text2 + ": " + caption;
  tk::MsgBox(text, tk::vbExclamation, caption);
}

void MontreAvis(AvisCalcul& avis) {
  const AvisCalcul montres = std::exchange(avis, {});
  for (const Avis& a : montres) {
    if (a.numero == 0)
      tk::MsgBox(a.texte, tk::vbOKOnly);
    else
      AfficheMessageNumero(a.numero, a.titre, a.texte1, a.texte2);
  }
}

int16_t DemandeConfirmation(int16_t question, int16_t title, const std::string& text1, const std::string& text2,
                            int16_t buttons) {
  const int16_t questions = 3, titles = 4;
  std::string text = Langue != 0 ? MessageAnglais(questions, question) : FrenchQuestion(question);
  std::string caption = Langue != 0 ? MessageAnglais(titles, title) : FrenchQuestionTitle(title);
  if (Blank(text1))
    text += "?";
  else
    text = text.empty() ? text1 : text1 + ": " + text;
  if (!Blank(text2)) caption += text2;
  return static_cast<int16_t>(tk::MsgBox(text, buttons, caption));
}

bool ConfirmeFermeture(const std::string& kind, const std::string& title) {
  return DemandeConfirmation(kind == "A" ? 13 : 14, 0, "", title, 292) == tk::vbYes;
}

void AfficheErreurExecution(int errorNumber, vb::FileCause cause) {
  if (errorNumber == 0) return;
  const std::string text = vb::ErrorText(errorNumber);
  const std::string why = TexteCauseFichier(cause);
  if (errorNumber == vb::err::OutOfMemory || errorNumber == vb::err::Picture)
    AfficheMessageNumero(40, 0, "", text);
  else if (errorNumber >= 52 && errorNumber <= 76 && !why.empty())
    tk::MsgBox(text + ": " + TexteMessageNumero(5) + SautLigne + why, tk::vbExclamation, TitreMessageNumero(22));
  else if (errorNumber >= 52 && errorNumber <= 76)
    AfficheMessageNumero(5, 22, text, "");
  else if (errorNumber == vb::err::InvalidPropertyValue)
    AfficheMessageNumero(3, 22, "", "");
  else
    AfficheMessageNumero(0, 22, text, "");
}

std::string TexteCauseFichier(vb::FileCause cause) {
  struct Cause {
    vb::FileCause cause;
    const char* french;
    const char* english;
  };
  static constexpr Cause kCauses[] = {
      {vb::FileCause::DiskFull, "disque plein", "disk full"},
      {vb::FileCause::ReadOnly, "disque ou fichier en lecture seule", "read-only disk or file"},
      {vb::FileCause::PermissionDenied, "permission refusée", "permission denied"},
      {vb::FileCause::NotFound, "fichier ou dossier introuvable", "file or folder not found"},
      {vb::FileCause::NotRegularFile, "ce n'est pas un fichier ordinaire", "not a regular file"},
      {vb::FileCause::Link, "un lien occupe la place du fichier", "a link stands in the file's place"},
  };
  for (const Cause& c : kCauses)
    if (c.cause == cause) return Langue == 0 ? c.french : c.english;
  return {};
}

vb::FileCause CauseCapturee() {
  try {
    throw;
  } catch (const vb::RuntimeError& e) {
    return e.cause();
  } catch (...) {
    return vb::FileCause::Unknown;  // no system error behind it: the message alone
  }
}

void RefuseNombreIllisible(const std::string& champ, const std::string& texte) {
  tk::SetMousePointer(tk::vbDefault);
  const std::string nom = Trim(champ);
  tk::MsgBox(Langue == 0 ? "« " + nom + " » : « " + texte + " » n'est pas un nombre ; un nombre fini est attendu, "
                               "de -1.7E308 à 1.7E308 (par exemple 0.5, -2 ou 1E-3)"
                         : "\"" + nom + "\": \"" + texte + "\" is not a number; a finite number is expected, "
                               "from -1.7E308 to 1.7E308 (for example 0.5, -2 or 1E-3)",
             tk::vbExclamation, TitreMessageNumero(2));
}

void RefuseEchelleNulle(const std::string& champ, const std::string& texte) {
  tk::SetMousePointer(tk::vbDefault);
  const std::string nom = Trim(champ);
  tk::MsgBox(Langue == 0 ? "« " + nom + " » : « " + texte + " » est hors du domaine de la loi ; une échelle non nulle "
                               "est attendue (par exemple 1 ou 0.5)"
                         : "\"" + nom + "\": \"" + texte + "\" is outside the law's domain; a nonzero scale is "
                               "expected (for example 1 or 0.5)",
             tk::vbExclamation, TitreMessageNumero(2));
}

void AfficheEchecFichier(int16_t message, const std::string& path, vb::FileCause cause) {
  const std::string why = TexteCauseFichier(cause);
  MontreMessageFichier(message, 0, "", path, why);
}

void AfficheMessageFichier(int16_t message, int16_t title, const std::string& text1, const std::string& text2) {
  MontreMessageFichier(message, title, text1, text2, "");
}

namespace {

void MontreMessageFichier(int16_t message, int16_t title, const std::string& text1, const std::string& text2,
                          const std::string& cause) {
  tk::SetMousePointer(tk::vbDefault);
  std::string text, caption;
  int offset = 0;
  if (FileStringOffset(offset)) {
    const bool french = offset == 0;
    switch (message) {
      case 6: text = StringOf(10000, offset, EstFichierAbsent(text2) ? 6 : 7); break;
      case 521:
      case 525: {
        const int last = message == 521 ? 524 : 527;
        for (int n = message; n <= last; ++n) text += (n == message ? "" : SautLigne) + StringOf(10000, offset, n);
        break;
      }
      case 200: text = french ? "non trouvé" : "not found"; break;
      case 711:
        text = french ? "Le fichier contient des caractères non numériques"
                      : "The file includes non numerical characters";
        break;
      case 712:
        text = french ? "L'objet n'est pas numérique et ne peut pas être utilisé comme occasion"
                      : "The object is not numerical an cannot be used as occasion";
        break;
      case 888:
        text = french ? "Les apostrophes ne sont pas équilibrées" : "The apostrophes are not balanced";
        break;
      case 999:
        text = french ? "Le nombre maximum de fenêtres ouvertes est atteint"
                      : "The maximum number of windows is reached";
        break;
      case 10040: text = french ? "conversion " + MotImpossible : MotImpossible + "to convert"; break;
      default: text = StringOf(10000, offset, message); break;
    }
    caption = title == 21 ? (french ? "fermez une fenêtre" : "close a window") : StringOf(11000, offset, title);
  }
  if (!Blank(text1)) {
    if (text.empty())
      text = text1;
    else {
      const bool endsWithBreak =
          text1.size() >= SautLigne.size() && text1.compare(text1.size() - SautLigne.size(), SautLigne.size(), SautLigne) == 0;
      text = text1 + (endsWithBreak ? "" : " : ") + text;
    }
  }
  if (!Blank(text2)) caption = caption.empty() ? text2 : text2 + " : " + caption;
  if (!cause.empty()) text += SautLigne + cause;
  tk::MsgBox(text, tk::vbExclamation, caption);
}

}  // namespace

int16_t PoseQuestionFichier(int16_t question, int16_t title, const std::string& text1, const std::string& text2,
                            int16_t buttons) {
  std::string text, caption;
  int offset = 0;
  if (FileStringOffset(offset)) {
    const bool french = offset == 0;
    switch (question) {
      case 199: text = french ? "enregistrer les modifications?" : "save changes?"; break;
      case 201:
      case 202: text = StringOf(12200, offset, 0) + SautLigne + StringOf(12000, offset, question); break;
      case -199:
        text = french ? "Le fichier contient des tabulations ou des caractères spéciaux" + SautLigne + SautLigne +
                            "convertir les données"
                      : "The file includes tabulations or special characters" + SautLigne + SautLigne +
                            "convert data";
        break;
      default: text = StringOf(12000, offset, question); break;
    }
    if (title == 199)
      caption = french ? "les données ont été modifiées" : "data have beeen changed";
    else if (title != 0)
      caption = StringOf(13000, offset, title);
  }
  if (Blank(text1))
    text += "?";
  else
    text = text.empty() ? text1 : text1 + " : " + text;
  if (!Blank(text2)) caption += text2;
  return static_cast<int16_t>(tk::MsgBox(text, buttons, caption));
}
