/*
 * Turns the settings of an analysis window into the command text of a statistics run.
 * GenereCommandesExpress fills one ProgrammeExpress in two passes: the Lit functions read the
 * window's cells, boxes and lists into working strings, then the Ecrit functions append finished
 * lines paragraph by paragraph. The reading steps depend on their order, since object names must
 * be known before factors and ranks can refer to them. Lists are mostly gathered with a trailing
 * comma, which is dropped when the command line is formed. Writing also corrects a few window
 * fields, so the window shows the values that went into the text.
 */
#include "app/express/command_generator.h"

#include <cmath>
#include <vector>

#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// Paragraph names of the keyword record that have no name of their own there.
constexpr int kParagrapheProbleme = 1, kParagrapheObjets = 2, kParagrapheCategories = 3,
              kParagrapheTransformations = 4, kParagrapheSauvegarde = 5, kParagraphePlan = 6,
              kParagrapheComparaisons = 7, kParagrapheStop = 9;

const std::string& Mot(int number) { return MotsCles[size_t(number)]; }

// The number a text begins with, rounded to 16 bits; a text out of range
// counts as 0, since no value may stop the generation.
int16_t Nombre(const std::string& text) {
  // Both the reading and the rounding stay inside the try, so a text such as 40000, too large for
  // 16 bits, ends as 0 here and the error goes no further.
  try {
    return vb::CInt(vb::Val(text));
  } catch (const vb::RuntimeError&) {
    return 0;
  }
}

std::string SansBlancs(const std::string& text) { return RemplaceTexte(text, " ", ""); }

// A path between apostrophes: each of its apostrophes doubled, so that the
// engine reads the path back as it is and cannot take part of it for commands.
std::string CheminEntreApostrophes(const std::string& path) { return "'" + RemplaceTexte(path, "'", "''") + "'"; }

// Doubled apostrophes are first reduced to single ones and then all doubled, so l'essai and
// l''essai both give 'l''essai' and a title already quoted is not quoted twice. An empty title
// gives two bare apostrophes, which EcritDonneesExpress tests for.
std::string Titre(const std::string& typed) {
  std::string t = Trim(typed);
  EnleveDebut(t, "'");
  t = EnleveFin(t, "'");
  t = RemplaceTexte(t, "''", "'");
  t = RemplaceTexte(t, "'", "''");
  return "'" + t + "'";
}

// The default of an empty cell of a dictionary column.
std::string Defaut(bool freeChosen, const std::string& builtIn, const std::string& free) {
  // The free text counts only when its option is chosen and it holds more than blanks; otherwise
  // the built-in value stands.
  return freeChosen && !Trim(free).empty() ? free : builtIn;
}

// CODES becomes BORNES when the cell holds a bracket, the brackets removed.
void AppliqueBornes(std::string& keyword, std::string& cell) {
  // One bracket of any kind is enough to change the keyword, and every bracket found goes: [1,5]
  // becomes 1,5 under the BORNES word. A cell without brackets leaves both arguments as they were.
  for (const char* bracket : {"[", "]", "(", ")", "{", "}"}) {
    if (cell.find(bracket) == std::string::npos) continue;
    keyword = Mot(motcle::kBornes);
    cell = RemplaceTexte(cell, bracket, "");
  }
}

// The test compares exactly two characters, so it relies on SautLigne being two characters long.
// Only one break is removed, and a shorter text comes back unchanged.
std::string SansDernierSaut(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, SautLigne) == 0) text.resize(text.size() - 2);
  return text;
}

// Replaces object ranks by object names in a list such as 1,12>2. A rank is matched only together
// with the separators on both sides, so that rank 1 is not found inside 12. Ranks above the last
// name stay as numbers.
std::string RangsEnNoms(std::string q, const std::vector<std::string>& names) {
  const std::string m = "¤";
  // The marker at each end gives the first and last ranks a neighbour to match. With names A and B
  // for 1 and 2, 1,2 becomes ¤1,2¤, then A,2¤, then A,B.
  q = m + q + m;
  for (size_t i = 1; i < names.size(); ++i) {
    const std::string n = std::to_string(i), &N = names[i];
    const std::pair<std::string, std::string> rules[] = {
        {m + n + m, N},           {m + n + ",", N + ","},         {m + n + ">", N + ">"},
        {"," + n + m, "," + N},   {">" + n + m, ">" + N},         {"," + n + ",", "," + N + ","},
        {"," + n + ">", "," + N + ">"}, {"," + n + ":", "," + N + ":"}, {">" + n + ",", ">" + N + ","},
        {">" + n + ":", ">" + N + ":"}};
    for (const auto& [sought, replacement] : rules) q = RemplaceTexte(q, sought, replacement);
  }
  // A marker is still there when the rank beside it was not replaced, so both ends are cleared.
  EnleveDebut(q, m);
  return EnleveFin(q, m);
}

// Brings the typed formulas to one per line, each but the last closed by a question mark. Line
// breaks become question marks first, so a=1 and b=2 on two lines pass through a=1?b=2 before the
// break and indent are put in.
std::string Formules(std::string f) {
  NettoieFinTexte(f);
  f = RemplaceTexte(f, "\t", "");
  f = RemplaceTexte(f, " ", "");
  // The pair must be replaced before its single characters, or one line end would count as two.
  f = RemplaceTexte(f, "\r\n", "?");
  f = RemplaceTexte(f, "\n", "?");
  f = RemplaceTexte(f, "\r", "?");
  // A formula already typed with its question mark before the line end would otherwise have two.
  f = RemplaceTexte(f, "??", "?");
  EnleveDebut(f, "?");
  return RemplaceTexte(f, "?", "?" + SautLigne + "        ");
}

// Only a box value of exactly 1 gives -1, the flag FormeLigneOption writes without NO.
int16_t Drapeau(int value) { return value == 1 ? -1 : 0; }

// One generation's working values, from the window's pages to the lines.
struct ProgrammeExpress {
  // The counts come straight from Nombre and may be negative; loops running from 1 then do
  // nothing.
  int16_t nV = 0, nC = 0, nObj = 0, nAdd = 0;
  int total = 0;
  std::string occasions, titre, manquant, minimum, maximum;
  // Objects from 1: their names and category lines.
  std::vector<std::string> noms, categories;
  // The names and the three value lists grow by one entry per object in the same order, so an
  // entry's place ties it to its object.
  std::string listeNoms, listeAlpha, objetLabel, objetFrequence, manquants, minimums, maximums;
  int16_t nGFacteurs = 0;
  std::string lignesNoms, objetsGFacteurs, lettresG, labelsGroupes, lignesCategories;
  int16_t nOFacteurs = 0;
  std::string nomsO, lettresO, lignesStructure;
  // The used objects go first by group factor, then by the ranks of the occasions.
  std::string utiles, labelsOccasions, V, formules, description;
  std::vector<std::string> lignes;

  void Commande(int keyword, const std::string& value) { lignes.push_back(FormeLigneCommande(Mot(keyword), value)); }
  void Option(int keyword, int16_t flag) { lignes.push_back(FormeLigneOption(Mot(keyword), flag)); }
};

// The counts, the title, the occasions text and the three defaults.
void LitValeursExpress(ControlesExpress& w, ProgrammeExpress& g) {
  g.nV = Nombre(w.TxtVariables(1));
  g.nC = Nombre(w.TxtVariables(2));
  g.occasions = w.TxtOccasions();
  g.titre = Titre(w.TxtTitre());
  g.nObj = Nombre(w.TxtObjets(1));
  g.nAdd = Nombre(w.TxtObjets(2));
  g.manquant = Defaut(w.OptionManquant(1), w.TexteDefautManquant(0), w.TexteDefautManquant(1));
  g.minimum = Defaut(w.OptionMinimum(1), w.TexteDefautMinimum(0), w.TexteDefautMinimum(1));
  g.maximum = Defaut(w.OptionMaximum(1), w.TexteDefautMaximum(0), w.TexteDefautMaximum(1));
  // Negative counts add nothing, and the sum is made in int because two 16-bit counts can exceed
  // 16 bits.
  g.total = std::max(0, int(g.nObj)) + std::max(0, int(g.nAdd));
  // One more cell than there are objects, since cell 0 stays empty. This sizing must come before
  // LitObjetsExpress, which writes by index.
  g.noms.assign(size_t(g.total) + 1, "");
  g.categories.assign(size_t(g.total) + 1, "");
}

// A row's missing, minimum and maximum cells, or their defaults.
void AjouteValeursObjet(ControlesExpress& w, ProgrammeExpress& g, int grid, int row) {
  // The order of these pairs must follow grid columns 4, 5 and 6, which the loop reads by
  // position.
  const std::pair<std::string*, const std::string*> columns[] = {
      {&g.manquants, &g.manquant}, {&g.minimums, &g.minimum}, {&g.maximums, &g.maximum}};
  for (int c = 0; c < 3; ++c) {
    std::string v = TrimLeft(w.Grille(grid, row, 4 + c));
    *columns[c].first += (v.empty() ? *columns[c].second : v) + ",";
  }
}

// The objects of the data file with their marks and category lines, then
// the added objects.
void LitObjetsExpress(ControlesExpress& w, ProgrammeExpress& g) {
  for (int i = 1; i <= g.nObj; ++i) {
    std::string& nom = g.noms[size_t(i)];
    nom = TrimLeft(w.Grille(1, i, 1));
    // An unnamed object is called by its rank, such as X3, so the list of names keeps its place.
    if (nom.empty()) nom = "X" + std::to_string(i);
    g.listeNoms += nom + ",";
    const std::string marque = w.Grille(1, i, 0);
    std::string motCle = Mot(motcle::kCodes);
    // The mark decides the keyword of the category line. L and $ both make the object alphabetic,
    // while F does not; if several rows carry L or F, the last one is kept as label or frequency.
    if (marque.starts_with("L")) {
      g.objetLabel = nom;
      g.listeAlpha += nom + ",";
      motCle = Mot(motcle::kTextes);
    } else if (marque.starts_with("F")) {
      g.objetFrequence = nom;
      motCle = Mot(motcle::kFrequence);
    } else if (marque.starts_with("$")) {
      g.listeAlpha += nom + ",";
      motCle = Mot(motcle::kTextes);
    }
    std::string codes = TrimLeft(w.Grille(1, i, 3));
    if (!codes.empty()) {
      // Only a coded object can turn to BORNES; text and frequency objects keep the brackets in
      // their cell.
      if (motCle == Mot(motcle::kCodes)) AppliqueBornes(motCle, codes);
      g.categories[size_t(i)] = motCle + "(" + nom + ")=" + codes + ";";
    }
    AjouteValeursObjet(w, g, 1, i);
  }
  for (int i = 1; i <= g.nAdd; ++i) {
    // Added objects are numbered after those of the data file: with 5 objects there, the first
    // added one is number 6 and by default X6. They get no category line here, only through a
    // group factor.
    std::string& nom = g.noms[size_t(g.nObj + i)];
    nom = TrimLeft(w.Grille(2, i, 1));
    if (nom.empty()) nom = "X" + std::to_string(g.nObj + i);
    g.listeNoms += nom + ",";
    AjouteValeursObjet(w, g, 2, i);
  }
}

// The group factors: their category and name lines, objects and letters;
// then every object's category line joined.
void LitFacteursGroupes(ControlesExpress& w, ProgrammeExpress& g) {
  for (int t = 1; t <= 8; ++t) {
    const std::string r = Trim(w.TxtRangG(t)), L = Trim(w.TxtLG(t));
    std::string C = SansBlancs(w.TxtCodesG(t));
    // A row needs its rank, its letter and its codes; otherwise it is passed over and not counted.
    if (r.empty() || L.empty() || C.empty()) continue;
    ++g.nGFacteurs;
    const int R = Nombre(r);
    std::string motCle = Mot(motcle::kCodes);
    if (R < w.GrilleRows(1) && w.Grille(1, R, 0).starts_with("$"))
      motCle = Mot(motcle::kTextes);
    else
      AppliqueBornes(motCle, C);
    // A rank outside the objects gives no name or category line, but the factor is still counted
    // and its letter kept.
    if (R >= 1 && R <= g.total) {
      const std::string& nom = g.noms[size_t(R)];
      // This replaces the line LitObjetsExpress made for the same object, so the codes typed for
      // the factor win. It is why the category lines are joined only after this loop.
      g.categories[size_t(R)] = motCle + "(" + nom + ")=" + C + ";";
      const std::string labels = RemplaceTexte(Trim(w.TxtLabelsG(t)), "  ", " ");
      if (!labels.empty())
        g.lignesNoms += "    " + Mot(motcle::kNoms) + "(" + nom + ")" + " = " + labels + ";" + SautLigne;
      g.objetsGFacteurs += nom + ",";
    }
    g.lettresG += L + ",";
  }
  g.lignesNoms = SansDernierSaut(g.lignesNoms);
  g.objetsGFacteurs = EnleveFin(g.objetsGFacteurs, ",");
  g.lettresG = EnleveFin(g.lettresG, ",");
  // Labels are kept only with their box ticked and at least one factor counted.
  g.labelsGroupes =
      w.CaseLabelsGroupes() == 1 && g.nGFacteurs > 0 ? NettoieListeVirgules(w.TxtLabelsGroupes()) : std::string();
  for (int i = 1; i <= g.total; ++i)
    if (!g.categories[size_t(i)].empty()) g.lignesCategories += "    " + g.categories[size_t(i)] + SautLigne;
  g.lignesCategories = SansDernierSaut(g.lignesCategories);
}

// The occasion factors: their names, letters and structure lines.
void LitFacteursOccasions(ControlesExpress& w, ProgrammeExpress& g) {
  for (int v = 1; v <= 8; ++v) {
    const std::string L = Trim(w.TxtLO(v)), S = SansBlancs(w.TxtOStructure(v));
    if (L.empty() || S.empty()) continue;
    ++g.nOFacteurs;
    std::string nom = L;
    // Without the names box, or with an empty name, the letter serves as name: letter A with
    // structure 1,1,2,2 gives a line ending in (A) = 1,1,2,2;.
    if (w.CaseONoms() != 0) {
      nom = Trim(w.TxtNomsOccasions(v));
      if (nom.empty()) nom = L;
    }
    g.nomsO += nom + ",";
    g.lettresO += L + ",";
    g.lignesStructure += "    " + Mot(motcle::kOstructure) + "(" + nom + ")" + " = " + S + ";" + SautLigne;
  }
  g.lignesStructure = SansDernierSaut(g.lignesStructure);
}

// The occasion labels, the variable names, the formulas and the description.
void LitPlanExpress(ControlesExpress& w, ProgrammeExpress& g) {
  g.labelsOccasions = SansBlancs(Trim(w.TxtLabelsOccasions()));

  std::string& V = g.V;
  V = SansBlancs(Trim(w.TxtNomsVariables(1)));
  // Names are made up only when none were typed: one variable is called variable, three give
  // var1,var2,var3 and a trailing comma.
  if (V.empty()) {
    if (g.nV == 1)
      V = "variable";
    else
      for (int k = 1; k <= g.nV; ++k) V += "var" + std::to_string(k) + ",";
  }
  if (g.nC != 0) {
    std::string W = SansBlancs(Trim(w.TxtNomsVariables(2)));
    if (W.empty())
      for (int k = 1; k <= g.nC; ++k) W += ",covar" + std::to_string(k);
    V += "," + W;
  }

  g.formules = Formules(w.TxtFormules());

  std::string& description = g.description;
  description = w.ChoixCoeffTag(0) + "," + w.ChoixStatTag(0) + "," + w.ChoixCorrelTag(0) + "," +
                w.ChoixCovarTag(0) + "," + w.ChoixSCPTag(0);
  // An unset choice leaves two commas in a row. Empty, a, empty, b, empty gives ,a,,b, then ,a,b,
  // and finally a,b, whose last comma goes when the line is formed.
  description = RemplaceTexte(description, ",,", ",");
  EnleveDebut(description, ",");
  if (description.empty()) description = FormateLibelle(Mot(motcle::kRien), -1);
}

// $PROBLEME, $OBJETS, $CATEGORIES, and the optional $SAUVEGARDE and
// $TRANSFORMATIONS.
void EcritDonneesExpress(ControlesExpress& w, ProgrammeExpress& g) {
  g.lignes.push_back(Mot(kParagrapheProbleme));
  // A title left empty still has its line, but with a # in front.
  g.lignes.push_back((g.titre == "''" ? "    #" : "") + FormeLigneCommande(Mot(motcle::kTitre), g.titre));
  g.Commande(motcle::kFichier, CheminEntreApostrophes(w.TxtFichier()));
  g.Commande(motcle::kObjets, std::to_string(g.nObj));
  g.Commande(motcle::kAdd, std::to_string(g.nAdd));
  g.Option(motcle::kDonnees, Drapeau(w.CaseDonnees()));
  // This box works the other way round from the one above: unticked writes the plain keyword,
  // ticked the NO form. The box for complete data below does the same.
  g.Option(motcle::kBref, w.CaseBref() == 0 ? -1 : 0);
  g.lignes.push_back(Mot(kParagrapheObjets));
  g.Commande(motcle::kNoms, g.listeNoms);
  if (!g.listeAlpha.empty()) g.Commande(motcle::kAlpha, g.listeAlpha);
  if (!g.objetLabel.empty()) g.Commande(motcle::kLabel, g.objetLabel);
  if (!g.objetFrequence.empty()) g.Commande(motcle::kFrequence, g.objetFrequence);
  g.Commande(motcle::kManquant, g.manquants);
  g.Commande(motcle::kMinimum, g.minimums);
  g.Commande(motcle::kMaximum, g.maximums);
  g.Option(motcle::kComplets, w.CaseComplets() == 0 ? -1 : 0);
  g.lignes.push_back(Mot(kParagrapheCategories));
  if (!g.lignesNoms.empty()) g.lignes.push_back(g.lignesNoms);
  if (!g.lignesCategories.empty()) g.lignes.push_back(g.lignesCategories);
  // The paragraph needs all three: the box, a file and a list of objects.
  if (w.CaseSauvegarde(1) == 1 && !Trim(w.TexteFichierSauvegarde(1)).empty() &&
      !Trim(w.TexteObjetsSauvegarde()).empty()) {
    g.lignes.push_back(Mot(kParagrapheSauvegarde));
    g.Commande(motcle::kFichier, CheminEntreApostrophes(Trim(w.TexteFichierSauvegarde(1))));
    g.Commande(motcle::kObjets, Trim(w.TexteObjetsSauvegarde()));
  }
  if (w.CaseTransformations(1) == 1 && !Trim(w.TexteTransformations()).empty()) {
    g.lignes.push_back(Mot(kParagrapheTransformations));
    g.lignes.push_back(RemplaceTexte(Trim(w.TexteTransformations()), "\t", "    "));
  }
}

// $PLAN, with the counts it writes back into the window.
void EcritPlanExpress(ControlesExpress& w, ProgrammeExpress& g) {
  g.lignes.push_back("$/");
  g.lignes.push_back(Mot(kParagraphePlan));
  g.Commande(motcle::kUtiles, g.utiles);
  g.Commande(motcle::kOccasions, g.occasions);
  if (!g.labelsOccasions.empty()) g.Commande(motcle::kOlabels, g.labelsOccasions);
  if (!Trim(w.TxtOPoids()).empty() && w.CasePoidsOccasions() == 1) g.Commande(motcle::kOpoids, w.TxtOPoids());
  // The number of group factors is written even when 0, whereas the occasion factors have no lines
  // at all without one.
  g.Commande(motcle::kGfacteurs, std::to_string(g.nGFacteurs));
  if (!g.labelsGroupes.empty()) g.Commande(motcle::kGlabels, g.labelsGroupes);
  if (!g.lettresG.empty()) g.Commande(motcle::kGsymboles, g.lettresG);
  if (g.nOFacteurs > 0) {
    g.Commande(motcle::kOfacteurs, std::to_string(g.nOFacteurs));
    g.Commande(motcle::kOnoms, g.nomsO);
    g.Commande(motcle::kOsymboles, g.lettresO);
    g.lignes.push_back(g.lignesStructure);
  }
  // The count is corrected in the window and then read back, so both agree. Since Nombre gives 0
  // for a text out of range, 40000 is also replaced by 1.
  if (Nombre(w.TxtVariables(1)) == 0) w.SetTxtVariables(1, "1");
  g.Commande(motcle::kDependantes, w.TxtVariables(1));
  g.Commande(motcle::kCovariables, w.TxtVariables(2));
  g.Commande(motcle::kVnoms, g.V);
  g.Option(motcle::kStatistiques, Drapeau(w.CaseStatistiques()));
  // An empty field or 200 becomes 500 in the window before it is read for the command.
  if (vb::Val(w.TxtGMaximum()) < 500) w.SetTxtGMaximum("500");
  g.Commande(motcle::kGmaximum, w.TxtGMaximum());
}

// $COMPARAISONS, written when there are formulas.
void EcritComparaisonsExpress(ControlesExpress& w, ProgrammeExpress& g) {
  if (g.formules.empty()) return;
  g.lignes.push_back("$/");
  g.lignes.push_back(Mot(kParagrapheComparaisons));
  g.Commande(motcle::kFormules, g.formules);
  if (!Trim(w.TxtRAbscisses()).empty()) g.Commande(motcle::kRabscisses, w.TxtRAbscisses());
  g.Option(motcle::kPartition, Drapeau(w.CasePartition()));
  g.Option(motcle::kTable, Drapeau(w.CaseTable()));
  g.Commande(motcle::kDescription, g.description);
  g.Option(motcle::kProtocole, Drapeau(w.CaseProtocole()));
  g.Option(motcle::kDiscriminante, Drapeau(w.CaseDiscriminante()));
  g.Option(motcle::kUnivarie, Drapeau(w.CaseUnivarie()));
  g.Option(motcle::kMultivarie, Drapeau(w.CaseMultivarie()));
  g.Option(motcle::kSpecifique, Drapeau(w.CaseSpecifique()));
  g.Option(motcle::kAnova, Drapeau(w.CaseAnova()));
  // An empty field is set to 0 in the window, so the command below has a value.
  if (Trim(w.TxtGarantie()).empty()) w.SetTxtGarantie("0");
  g.Commande(motcle::kGarantie, w.TxtGarantie());
  if (!Trim(w.TxtHypotheses()).empty() && w.CaseHypotheses() == 1) g.Commande(motcle::kHypotheses, w.TxtHypotheses());
  g.Option(motcle::kFrequentiste, Drapeau(w.CaseFrequentiste()));
  if (!Trim(w.TxtLimites()).empty() && w.CaseLimites() == 1) g.Commande(motcle::kLimites, w.TxtLimites());
  if (w.CaseSauvegarde(1) == 1 && !Trim(w.TexteFichierSauvegarde(2)).empty())
    g.Commande(motcle::kPfichier, CheminEntreApostrophes(Trim(w.TexteFichierSauvegarde(2))));
}

}  // namespace

// Only -1 gives the plain keyword; another flag value puts NO in front of it.
std::string FormeLigneOption(const std::string& keyword, int16_t flag) {
  return "    " + std::string(flag == -1 ? "" : "NO") + keyword + ";";
}

// Drops the comma that the gathered lists end with: A,B, is written as A,B before the semicolon.
std::string FormeLigneCommande(const std::string& keyword, const std::string& value) {
  return "    " + keyword + " = " + Trim(EnleveFin(value, ",")) + ";";
}

// A nonzero Verifie turns on two checks, the file path and the occasion ranks. When one fails,
// refus is filled and the text returned is empty; with 0 the text is made even if these are
// missing.
std::string GenereCommandesExpress(ControlesExpress& w, int16_t Verifie, std::optional<RefusExpress>& refus) {
  // Cleared first, so that a refusal left by an earlier call is not taken for this one's.
  refus.reset();
  if (Verifie != 0 && Trim(w.TxtFichier()).empty()) {
    refus = RefusExpress{900, 22, FormateLibelle(w.CadreFichier(), 0), w.Caption(), false};
    return {};
  }
  ProgrammeExpress g;
  // This call sizes the object tables, the next fills the names, and the group factors then look
  // names up by rank.
  LitValeursExpress(w, g);
  LitObjetsExpress(w, g);
  LitFacteursGroupes(w, g);
  LitFacteursOccasions(w, g);

  const std::string Q = EnleveFin(SansBlancs(w.TxtRangsOccasions()), ",");
  // This refusal comes before the Ecrit functions, so their corrections to the window's fields
  // have not been made yet.
  if (Verifie != 0 && Q.empty()) {
    refus = RefusExpress{202, 22, "", "", true};
    return {};
  }
  // Factor object GR and ranks 2,3 with default names give GR,X2,X3. Without group factors the
  // text starts with the joining comma, which the next line removes.
  g.utiles = g.objetsGFacteurs + "," + RangsEnNoms(Q, g.noms);
  EnleveDebut(g.utiles, ",");
  LitPlanExpress(w, g);

  // The calls append to the same list of lines, so their order is the order of the paragraphs in
  // the text.
  EcritDonneesExpress(w, g);
  EcritPlanExpress(w, g);
  EcritComparaisonsExpress(w, g);
  g.lignes.push_back("$/");
  g.lignes.push_back(Mot(kParagrapheStop) + "$/");

  std::string texte;
  // The break goes before each line but the first, so the text does not end with one. Long lines
  // are cut last, once the whole text is joined.
  for (size_t i = 0; i < g.lignes.size(); ++i) texte += (i ? SautLigne : "") + g.lignes[i];
  return CoupeLignesLongues(texte);
}
