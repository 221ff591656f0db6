/*
 * Works out text edits for a command language whose paragraphs open with "$" and whose commands
 * end with ";". One part locates an existing command, another chooses how its value is asked for,
 * and the rest cleans the answer, builds the command's text and picks the insertion point. The
 * functions keep no state of their own and share the keyword table MotsCles, read by number.
 * Searches run on QString, so positions are UTF-16 units, while the value lookup takes a byte
 * position. An answer is meant to be cleaned before its text is built, since the final ";" is
 * added last.
 */
#include "app/commands/command_insertion.h"

#include <QString>
#include <algorithm>

#include "app/commands/command_text.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

using namespace motcle;

// The length is passed along because a string_view need not end with a null byte.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// Upper case letter by letter, so that positions stay those of the text.
QString Majuscules(const QString& s) {
  // QString::toUpper can lengthen a text, as "ß" becomes "SS", and every later position would then
  // shift.
  QString out = s;
  for (QChar& c : out) c = c.toUpper();
  return out;
}

// The number is not checked, so n must be a valid index of MotsCles.
const std::string& M(int n) { return MotsCles[size_t(n)]; }
bool Est(std::string_view com, int n) { return com == M(n); }
template <class... N>
bool EstUn(std::string_view com, N... n) {
  return (Est(com, n) || ...);
}

// The byte position (from 1) of a UTF-16 caret, for the routines that count bytes.
int32_t PositionOctets(std::string_view text, int32_t caret) {
  // With "é$" and caret 1, the left part "é" takes 2 bytes in UTF-8, so the result is 3.
  return int32_t(Q(text).left(caret).toUtf8().size()) + 1;
}

}  // namespace

// Only the first four characters of the command and of the paragraph are compared, without regard
// to case. The first occurrence lying in the right paragraph decides: if it turns out not to begin
// a command, the result is empty and no later one is tried.
SelectionTexte OccurrenceCommande(std::string_view text, std::string_view command, std::string_view paragraph,
                                  int32_t start) {
  const QString u = Majuscules(Q(text));
  const QString quatre = Majuscules(Q(command).left(4));
  const QString para = Majuscules(Q(paragraph).left(4));
  // An empty pattern would match at every position.
  if (quatre.isEmpty()) return {};
  qsizetype p = u.indexOf(quatre, std::max<qsizetype>(start, 1) - 1);
  // The nearest "$" before p tells which paragraph holds it. The p > 0 test matters because
  // lastIndexOf reads a start of -1 as the end of the text.
  for (; p >= 0; p = u.indexOf(quatre, p + 1)) {
    // The search goes on from two characters after a rejected occurrence.
    const qsizetype d = p > 0 ? u.lastIndexOf(u'$', p - 1) : -1;
    // Five characters are needed to set "$COMM" apart, since four give "$COM", which another
    // paragraph name can share.
    if (d < 0 || u.mid(d, 4) != para || u.mid(d, 5) == u"$COMM") continue;
    break;
  }
  if (p < 0) return {};
  // The command ends at its ";", or three characters before the next "$".
  qsizetype e = u.size() - 1;
  if (const qsizetype sc = u.indexOf(u';', p + 1); sc >= 0) e = sc;
  // The nearer of the two ends wins: with ";" at 40 and "$" at 30, e becomes 27.
  if (const qsizetype dollar = u.indexOf(u'$', p + 1); dollar >= 0) e = std::min(e, dollar - 3);
  std::string before = S(u.left(p));
  NettoieFinTexte(before);
  // A "NO" in front belongs to the command, so the selection starts there, and it leaves the
  // preceding text before the test below.
  if (before.size() >= 2 && before.compare(before.size() - 2, 2, "NO") == 0) {
    const qsizetype no = Q(before).lastIndexOf(u"NO");
    p = no < 0 ? 0 : no;
    before.resize(before.size() - 2);
    NettoieFinTexte(before);
  }
  // Inside the paragraph, the occurrence begins a command when no ";", "=" or
  // "," stands between the paragraph's name and it, or when a ";" ends what
  // comes before it. Measured on the paragraph's own text: positions of the
  // whole text cannot be used in a text whose blanks are removed.
  auto sansBlancs = [](const std::string& s) { return RemplaceTexte(EnleveCommentaires(s), " ", ""); };
  const qsizetype d = u.lastIndexOf(u'$', p);
  const std::string tout = sansBlancs(before);
  const std::string paragrapheAvant = sansBlancs(S(Q(before).mid(d)));
  // After "$PAR A = 1;" the text ends with ";", so a command begins. After "$PAR A =" it does not,
  // because "=" follows the paragraph's name and no ";" closes it.
  const bool debut = (!tout.empty() && tout.back() == ';') ||
                     paragrapheAvant.find_first_of(";=,") == std::string::npos;
  if (!debut || e < p) return {};
  // Both ends are included, so p = 10 and e = 19 give a length of 10.
  return {int32_t(p), int32_t(e - p + 1)};
}

bool CreerParagrapheAuCurseur(std::string_view text, int32_t caret, std::string_view paragraph) {
  const QString avant = Q(text).left(caret);
  const QString trois = Q(paragraph).left(3);
  // The two positions agree when the last "$" is the one that opens this paragraph. Unlike the
  // search above, this comparison is case-sensitive.
  return avant.lastIndexOf(u'$') != avant.lastIndexOf(trois);
}

std::string ModeleTransformation(std::string_view com) {
  const std::string b20(20, ' '), b4(4, ' ');
  // The runs of 20 blanks are the places to fill in.
  const std::string si = "IF (" + b20 + ") THEN" + SautLigne + b20 + ";" + SautLigne;
  if (Est(com, kIfThen)) return si + b4 + "ENDIF";
  if (Est(com, kIfThenElse)) return si + b4 + "  ELSE" + SautLigne + b20 + ";" + SautLigne + b4 + "ENDIF";
  if (Est(com, kBoucle)) return "DO_  a = b > c : d;" + SautLigne + b20 + ";" + SautLigne + b4 + "ENDDO";
  return {};
}

std::string VocabulaireFormules() {
  // "…" (code 133) stands for the comma entry of the list.
  return "E:,N:,EE:,EN:,NN:,NE:,/,.,(,*,…,&,_,?,HEL," + M(kOrd) + "," + M(kMoy) +
         ",LIN,PRO,QUA,CUB,DEG4,REG4,-" + M(kMoy) + ",-LIN,-QUA,-CUB,-PRO,-DEG4,-REG4";
}

// The transformations and the yes-or-no commands return early, before the current value is read.
// Other commands keep genre 3, "name = answer;", unless objetsValeurs sets 4, and one matching no
// branch keeps Demande::Aucune.
QuestionCommande QuestionPourCommande(std::string_view com, std::string_view para, std::string_view sel,
                                      std::string_view text, int32_t caret) {
  QuestionCommande q;
  if (para == M(kTransformations)) {
    q.demande = Demande::Aucune;
    if (Est(com, kCreer)) {
      q.creerParagraphe = true;
      q.genre = 0;
    } else {
      q.genre = 1;
      q.modele = ModeleTransformation(com);
    }
    return q;
  }
  if (EstUn(com, kBref, kDonnees, kComplets, kStatistiques, kPartition, kProtocole, kDiscriminante, kSpecifique,
            kAnova, kFrequentiste, kTable, kUnivarie, kMultivarie)) {
    q.demande = Demande::Binaire;
    q.genre = 1;
    return q;
  }
  // The current value: after the first "=", the last character left out.
  const std::string s(sel);
  // For "X = 12;" the "=" is at 2 and the size is 7, so 3 characters are taken from index 3 and
  // trimmed to "12". The size test keeps the length from wrapping below zero when nothing follows
  // "=".
  if (const size_t egal = s.find('='); egal != std::string::npos && s.size() > egal + 1) {
    q.valeur = Trim(RemplaceTexte(s.substr(egal + 1, s.size() - egal - 2), "\t", ""));
    // Only a parenthesis before the "=" names objects: "X(3) = 12;" gives "3", while one inside
    // the value is ignored.
    if (const size_t ouvre = s.rfind('(', egal); ouvre != std::string::npos) {
      const size_t ferme = s.find(')', ouvre);
      if (ferme != std::string::npos) q.objets = Trim(RemplaceTexte(s.substr(ouvre + 1, ferme - ouvre - 1), "\t", ""));
    }
  }
  // ValeurCommande is given a byte position, so the editor's caret must be converted or accented
  // text would shift it.
  const int32_t position = PositionOctets(text, caret);
  auto valeur = [&](int motCle, int paragraphe) { return ValeurCommande(M(motCle), M(paragraphe), position, text); };
  auto sinon = [](std::string a, std::string b) { return a.empty() ? b : a; };
  const std::string noms = valeur(kNoms, 2);
  // When no useful objects are listed, all the names serve as choices.
  const std::string utilesObjets = sinon(valeur(kUtiles, 2), noms);
  const std::string onomsPlan = valeur(kOnoms, 6);
  auto liste = [&](int16_t genreListe, std::string choix, int16_t maj, int16_t tous, int16_t etiquette,
                   int16_t boite) {
    q.demande = Demande::Liste;
    q.genreListe = genreListe;
    q.choix = std::move(choix);
    q.majuscules = maj;
    q.tous = tous;
    q.etiquette = etiquette;
    q.boite = boite;
  };
  auto objetsValeurs = [&](std::string legende, std::string choix, int16_t genreListe) {
    q.demande = Demande::ObjetsValeurs;
    q.genre = 4;
    q.legendeObjets = std::move(legende);
    q.choix = std::move(choix);
    q.genreListe = genreListe;
  };
  auto nombre = [&](int16_t mode) {
    q.demande = Demande::Entier;
    q.genreListe = mode;
  };
  const bool probleme = para.substr(0, 3) == std::string_view(M(kProbleme)).substr(0, 3);
  if (Est(com, kTitre)) {
    liste(0, "", 0, 0, 0, -1);
    std::string v = q.valeur;
    // The stored form is undone for editing: 'l''age' is shown as l'age.
    if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'') v = v.substr(1, v.size() - 2);
    q.modele = RemplaceTexte(v, "''", "'");
  } else if (EstUn(com, kFichier, kPfichier)) {
    q.demande = Demande::Fichier;
  } else if (EstUn(com, kFormat, kPformat, kDescription)) {
    q.demande = Demande::Format;
  } else if (Est(com, kObjets)) {
    // The same keyword asks for a number in the problem paragraph and for a choice among objects
    // elsewhere.
    if (probleme) nombre(-1);
    else liste(2, utilesObjets, -1, -1, -1, -1);
  } else if (EstUn(com, kAdd, kSujets, kGfacteurs, kOfacteurs, kOccasions, kDependantes, kCovariables,
                   kGmaximum)) {
    nombre(-1);
  } else if (Est(com, kNoms)) {
    if (para == M(2)) liste(0, "", 0, 0, -1, -1);
    else objetsValeurs(M(kObjets), utilesObjets, 0);
  } else if (EstUn(com, kUtiles, kAlpha)) {
    liste(2, para == M(6) ? utilesObjets : noms, 0, -1, -1, -1);
  } else if (EstUn(com, kOnoms, kVnoms, kGlabels, kOlabels, kGsymboles)) {
    const bool symboles = Est(com, kGsymboles);
    liste(2, sinon(valeur(kUtiles, 6), utilesObjets), 0, -1, symboles ? -1 : 0, symboles ? 0 : -1);
  } else if (Est(com, kOsymboles)) {
    liste(2, onomsPlan, 0, -1, -1, -1);
  } else if (EstUn(com, kLabel, kFrequence)) {
    liste(1, noms, 0, 0, -1, -1);
  } else if (Est(com, kOstructure)) {
    objetsValeurs(M(kOnoms).substr(0, M(kOnoms).size() - 1), onomsPlan, -1);
  } else if (EstUn(com, kMaximum, kMinimum, kManquant, kCodes, kBornes, kTextes)) {
    objetsValeurs(M(kObjets), utilesObjets, 0);
  } else if (Est(com, kKalder)) {
    q.demande = Demande::Kalder;
  } else if (Est(com, kGarantie)) {
    nombre(0);
  } else if (EstUn(com, kOpoids, kHypotheses, kLimites, kRabscisses)) {
    liste(0, "", 0, 0, -1, -1);
  } else if (Est(com, kFormules)) {
    liste(3, VocabulaireFormules(), 0, 0, -1, -1);
  }
  return q;
}

std::string NettoieReponse(std::string answer, std::string_view com) {
  // A quoted answer keeps its blanks, as they may be part of a label.
  if (answer.find('\'') == std::string::npos) answer = RemplaceTexte(answer, " ", "");
  answer = Trim(answer);
  NettoieFinTexte(answer);
  if (!EstUn(com, kFormat, kPformat)) answer = RemplaceTexte(answer, "()", "");
  std::string out;
  for (char c : answer) {
    // Blanks go back around "=" after the removal above, and any ";" is dropped because
    // TexteCommande adds its own. A lone "=" becomes " = ", which ReponseVide counts as empty.
    if (c == '=') out += " = ";
    else if (c != ';') out += c;
  }
  return out;
}

bool ReponseVide(std::string_view answer) { return answer.empty() || answer == "''" || answer == " = "; }

std::string TitreEntreApostrophes(std::string answer) {
  answer = Trim(answer);
  NettoieFinTexte(answer);
  if (!answer.empty() && answer.front() == '\'') answer.erase(0, 1);
  if (!answer.empty() && answer.back() == '\'') answer.pop_back();
  // Pairs are reduced before all apostrophes are doubled, so l'age and l''age both end as 'l''age'
  // and none is doubled twice.
  answer = RemplaceTexte(answer, "''", "'");
  std::string out = "'";
  for (char c : answer) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

std::string TexteCommande(int16_t genre, std::string_view com, std::string answer, bool transformations) {
  answer = RemplaceTexte(answer, "\t", "");
  if (!transformations) {
    std::string suite;
    for (char c : answer) suite += c == '\n' ? std::string("\n       ") : std::string(1, c);
    answer = suite;
  }
  switch (genre) {
    case 1: return answer + ";";
    case 3: return std::string(com) + " = " + answer + ";";
    // The answer must carry its own " = ", as in "(3) = 12", because objects stand between the
    // name and the sign.
    case 4: return std::string(com) + answer + ";";
    default: return {};
  }
}

Insertion InsertionCommande(std::string_view text, int32_t caret, std::string_view para, bool creerParagraphe,
                            std::string_view command) {
  const QString t = Q(text);
  Insertion r{caret, std::string(command)};
  const QString avant = t.left(caret);
  // Without a line break, lastIndexOf gives -1 and the line starts at 0.
  const qsizetype debutLigne = avant.lastIndexOf(u'\n') + 1;
  if (!creerParagraphe) {
    qsizetype blancs = 0;
    while (blancs < avant.size() && avant[avant.size() - 1 - blancs] == u' ') ++blancs;
    // One blank before the caret gets three more; four or more are left alone.
    if (blancs < 4) r.texte = std::string(size_t(4 - blancs), ' ') + r.texte;
  } else {
    std::string tete = std::string(para) + SautLigne + "    ";
    // Paragraphs 6 and 7 are preceded by an end mark.
    if (para == M(6) || para == M(7)) tete = "$/" + SautLigne + tete;
    r.texte = tete + r.texte;
    const QString ligne = avant.mid(debutLigne);
    // Only the part of the line before the caret is tested, and an empty part counts as blank.
    if (std::all_of(ligne.begin(), ligne.end(), [](QChar c) { return c == u' '; })) r.position = int32_t(debutLigne);
  }
  QString reste = t.left(r.position);
  while (reste.endsWith(u' ')) reste.chop(1);
  // A line break is added unless only blanks separate the insertion point from the previous one;
  // an empty text also gets it.
  if (!reste.endsWith(u'\n')) r.texte = SautLigne + r.texte;
  return r;
}
