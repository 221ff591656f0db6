#include "app/express/command_generator.h"

#include <cmath>
#include <vector>

#include "app/platform/runtime/number_text.h"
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
  try {
    return vb::CInt(vb::Val(text));
  } catch (...) {
    return 0;
  }
}

std::string SansBlancs(const std::string& text) { return RemplaceTexte(text, " ", ""); }

// A path between apostrophes: each of its apostrophes doubled, so that the
// engine reads the path back as it is and cannot take part of it for commands.
std::string CheminEntreApostrophes(const std::string& path) { return "'" + RemplaceTexte(path, "'", "''") + "'"; }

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
  return freeChosen && !Trim(free).empty() ? free : builtIn;
}

// CODES becomes BORNES when the cell holds a bracket, the brackets removed.
void AppliqueBornes(std::string& keyword, std::string& cell) {
  for (const char* bracket : {"[", "]", "(", ")", "{", "}"}) {
    if (cell.find(bracket) == std::string::npos) continue;
    keyword = Mot(motcle::kBornes);
    cell = RemplaceTexte(cell, bracket, "");
  }
}

std::string SansDernierSaut(std::string text) {
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, SautLigne) == 0) text.resize(text.size() - 2);
  return text;
}

std::string RangsEnNoms(std::string q, const std::vector<std::string>& names) {
  const std::string m = "¤";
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
  EnleveDebut(q, m);
  return EnleveFin(q, m);
}

std::string Formules(std::string f) {
  NettoieFinTexte(f);
  f = RemplaceTexte(f, "\t", "");
  f = RemplaceTexte(f, " ", "");
  f = RemplaceTexte(f, "\r\n", "?");
  f = RemplaceTexte(f, "\n", "?");
  f = RemplaceTexte(f, "\r", "?");
  f = RemplaceTexte(f, "??", "?");
  EnleveDebut(f, "?");
  return RemplaceTexte(f, "?", "?" + SautLigne + "        ");
}

int16_t Drapeau(int value) { return value == 1 ? -1 : 0; }

}  // namespace

std::string FormeLigneOption(const std::string& keyword, int16_t flag) {
  return "    " + std::string(flag == -1 ? "" : "NO") + keyword + ";";
}

std::string FormeLigneCommande(const std::string& keyword, const std::string& value) {
  return "    " + keyword + " = " + Trim(EnleveFin(value, ",")) + ";";
}

std::string GenereCommandesExpress(ControlesExpress& w, int16_t Verifie) {
  if (Verifie != 0 && Trim(w.TxtFichier()).empty()) {
    w.AfficheMessageFichier(900, 22, FormateLibelle(w.CadreFichier(), 0), w.Caption());
    w.InitGeneralites(1);
    return {};
  }

  const int16_t nV = Nombre(w.TxtVariables(1)), nC = Nombre(w.TxtVariables(2));
  const std::string occasions = w.TxtOccasions();
  const std::string titre = Titre(w.TxtTitre());
  const int16_t nObj = Nombre(w.TxtObjets(1)), nAdd = Nombre(w.TxtObjets(2));
  const std::string manquant = Defaut(w.OptionManquant(1), w.TexteDefautManquant(0), w.TexteDefautManquant(1));
  const std::string minimum = Defaut(w.OptionMinimum(1), w.TexteDefautMinimum(0), w.TexteDefautMinimum(1));
  const std::string maximum = Defaut(w.OptionMaximum(1), w.TexteDefautMaximum(0), w.TexteDefautMaximum(1));

  const int total = std::max(0, int(nObj)) + std::max(0, int(nAdd));
  std::vector<std::string> noms(size_t(total) + 1), categories(size_t(total) + 1);
  std::string listeNoms, listeAlpha, objetLabel, objetFrequence, manquants, minimums, maximums;
  auto ajouteValeurs = [&](int grid, int row) {
    const std::pair<std::string*, const std::string*> columns[] = {
        {&manquants, &manquant}, {&minimums, &minimum}, {&maximums, &maximum}};
    for (int c = 0; c < 3; ++c) {
      std::string v = TrimLeft(w.Grille(grid, row, 4 + c));
      *columns[c].first += (v.empty() ? *columns[c].second : v) + ",";
    }
  };

  for (int i = 1; i <= nObj; ++i) {
    std::string& nom = noms[size_t(i)];
    nom = TrimLeft(w.Grille(1, i, 1));
    if (nom.empty()) nom = "X" + std::to_string(i);
    listeNoms += nom + ",";
    const std::string marque = w.Grille(1, i, 0);
    std::string motCle = Mot(motcle::kCodes);
    if (marque.starts_with("L")) {
      objetLabel = nom;
      listeAlpha += nom + ",";
      motCle = Mot(motcle::kTextes);
    } else if (marque.starts_with("F")) {
      objetFrequence = nom;
      motCle = Mot(motcle::kFrequence);
    } else if (marque.starts_with("$")) {
      listeAlpha += nom + ",";
      motCle = Mot(motcle::kTextes);
    }
    std::string codes = TrimLeft(w.Grille(1, i, 3));
    if (!codes.empty()) {
      if (motCle == Mot(motcle::kCodes)) AppliqueBornes(motCle, codes);
      categories[size_t(i)] = motCle + "(" + nom + ")=" + codes + ";";
    }
    ajouteValeurs(1, i);
  }
  for (int i = 1; i <= nAdd; ++i) {
    std::string& nom = noms[size_t(nObj + i)];
    nom = TrimLeft(w.Grille(2, i, 1));
    if (nom.empty()) nom = "X" + std::to_string(nObj + i);
    listeNoms += nom + ",";
    ajouteValeurs(2, i);
  }

  int16_t nGFacteurs = 0;
  std::string lignesNoms, objetsGFacteurs, lettresG;
  for (int t = 1; t <= 8; ++t) {
    const std::string r = Trim(w.TxtRangG(t)), L = Trim(w.TxtLG(t));
    std::string C = SansBlancs(w.TxtCodesG(t));
    if (r.empty() || L.empty() || C.empty()) continue;
    ++nGFacteurs;
    const int R = Nombre(r);
    std::string motCle = Mot(motcle::kCodes);
    if (R < w.GrilleRows(1) && w.Grille(1, R, 0).starts_with("$"))
      motCle = Mot(motcle::kTextes);
    else
      AppliqueBornes(motCle, C);
    if (R >= 1 && R <= total) {
      const std::string& nom = noms[size_t(R)];
      categories[size_t(R)] = motCle + "(" + nom + ")=" + C + ";";
      const std::string labels = RemplaceTexte(Trim(w.TxtLabelsG(t)), "  ", " ");
      if (!labels.empty()) lignesNoms += "    " + Mot(motcle::kNoms) + "(" + nom + ")" + " = " + labels + ";" + SautLigne;
      objetsGFacteurs += nom + ",";
    }
    lettresG += L + ",";
  }
  lignesNoms = SansDernierSaut(lignesNoms);
  objetsGFacteurs = EnleveFin(objetsGFacteurs, ",");
  lettresG = EnleveFin(lettresG, ",");
  const std::string labelsGroupes =
      w.CaseLabelsGroupes() == 1 && nGFacteurs > 0 ? NettoieListeVirgules(w.TxtLabelsGroupes()) : std::string();
  std::string lignesCategories;
  for (int i = 1; i <= total; ++i)
    if (!categories[size_t(i)].empty()) lignesCategories += "    " + categories[size_t(i)] + SautLigne;
  lignesCategories = SansDernierSaut(lignesCategories);

  int16_t nOFacteurs = 0;
  std::string nomsO, lettresO, lignesStructure;
  for (int v = 1; v <= 8; ++v) {
    const std::string L = Trim(w.TxtLO(v)), S = SansBlancs(w.TxtOStructure(v));
    if (L.empty() || S.empty()) continue;
    ++nOFacteurs;
    std::string nom = L;
    if (w.CaseONoms() != 0) {
      nom = Trim(w.TxtNomsOccasions(v));
      if (nom.empty()) nom = L;
    }
    nomsO += nom + ",";
    lettresO += L + ",";
    lignesStructure += "    " + Mot(motcle::kOstructure) + "(" + nom + ")" + " = " + S + ";" + SautLigne;
  }
  lignesStructure = SansDernierSaut(lignesStructure);

  const std::string Q = EnleveFin(SansBlancs(w.TxtRangsOccasions()), ",");
  if (Verifie != 0 && Q.empty()) {
    w.AfficheMessageFichier(202, 22, "", "");
    w.InitVoirOccasions();
    return {};
  }
  std::string utiles = objetsGFacteurs + "," + RangsEnNoms(Q, noms);
  EnleveDebut(utiles, ",");

  const std::string labelsOccasions = SansBlancs(Trim(w.TxtLabelsOccasions()));

  std::string V = SansBlancs(Trim(w.TxtNomsVariables(1)));
  if (V.empty()) {
    if (nV == 1)
      V = "variable";
    else
      for (int k = 1; k <= nV; ++k) V += "var" + std::to_string(k) + ",";
  }
  if (nC != 0) {
    std::string W = SansBlancs(Trim(w.TxtNomsVariables(2)));
    if (W.empty())
      for (int k = 1; k <= nC; ++k) W += ",covar" + std::to_string(k);
    V += "," + W;
  }

  const std::string formules = Formules(w.TxtFormules());

  std::string description = w.ChoixCoeffTag(0) + "," + w.ChoixStatTag(0) + "," + w.ChoixCorrelTag(0) + "," +
                            w.ChoixCovarTag(0) + "," + w.ChoixSCPTag(0);
  description = RemplaceTexte(description, ",,", ",");
  EnleveDebut(description, ",");
  if (description.empty()) description = FormateLibelle(Mot(motcle::kRien), -1);

  std::vector<std::string> lignes;
  auto commande = [&](int keyword, const std::string& value) {
    lignes.push_back(FormeLigneCommande(Mot(keyword), value));
  };
  auto option = [&](int keyword, int16_t flag) { lignes.push_back(FormeLigneOption(Mot(keyword), flag)); };

  lignes.push_back(Mot(kParagrapheProbleme));
  lignes.push_back((titre == "''" ? "    #" : "") + FormeLigneCommande(Mot(motcle::kTitre), titre));
  commande(motcle::kFichier, CheminEntreApostrophes(w.TxtFichier()));
  commande(motcle::kObjets, std::to_string(nObj));
  commande(motcle::kAdd, std::to_string(nAdd));
  option(motcle::kDonnees, Drapeau(w.CaseDonnees()));
  option(motcle::kBref, w.CaseBref() == 0 ? -1 : 0);
  lignes.push_back(Mot(kParagrapheObjets));
  commande(motcle::kNoms, listeNoms);
  if (!listeAlpha.empty()) commande(motcle::kAlpha, listeAlpha);
  if (!objetLabel.empty()) commande(motcle::kLabel, objetLabel);
  if (!objetFrequence.empty()) commande(motcle::kFrequence, objetFrequence);
  commande(motcle::kManquant, manquants);
  commande(motcle::kMinimum, minimums);
  commande(motcle::kMaximum, maximums);
  option(motcle::kComplets, w.CaseComplets() == 0 ? -1 : 0);
  lignes.push_back(Mot(kParagrapheCategories));
  if (!lignesNoms.empty()) lignes.push_back(lignesNoms);
  if (!lignesCategories.empty()) lignes.push_back(lignesCategories);
  if (w.CaseSauvegarde(1) == 1 && !Trim(w.TexteFichierSauvegarde(1)).empty() &&
      !Trim(w.TexteObjetsSauvegarde()).empty()) {
    lignes.push_back(Mot(kParagrapheSauvegarde));
    commande(motcle::kFichier, CheminEntreApostrophes(Trim(w.TexteFichierSauvegarde(1))));
    commande(motcle::kObjets, Trim(w.TexteObjetsSauvegarde()));
  }
  if (w.CaseTransformations(1) == 1 && !Trim(w.TexteTransformations()).empty()) {
    lignes.push_back(Mot(kParagrapheTransformations));
    lignes.push_back(RemplaceTexte(Trim(w.TexteTransformations()), "\t", "    "));
  }
  lignes.push_back("$/");
  lignes.push_back(Mot(kParagraphePlan));
  commande(motcle::kUtiles, utiles);
  commande(motcle::kOccasions, occasions);
  if (!labelsOccasions.empty()) commande(motcle::kOlabels, labelsOccasions);
  if (!Trim(w.TxtOPoids()).empty() && w.CasePoidsOccasions() == 1) commande(motcle::kOpoids, w.TxtOPoids());
  commande(motcle::kGfacteurs, std::to_string(nGFacteurs));
  if (!labelsGroupes.empty()) commande(motcle::kGlabels, labelsGroupes);
  if (!lettresG.empty()) commande(motcle::kGsymboles, lettresG);
  if (nOFacteurs > 0) {
    commande(motcle::kOfacteurs, std::to_string(nOFacteurs));
    commande(motcle::kOnoms, nomsO);
    commande(motcle::kOsymboles, lettresO);
    lignes.push_back(lignesStructure);
  }
  if (Nombre(w.TxtVariables(1)) == 0) w.SetTxtVariables(1, "1");
  commande(motcle::kDependantes, w.TxtVariables(1));
  commande(motcle::kCovariables, w.TxtVariables(2));
  commande(motcle::kVnoms, V);
  option(motcle::kStatistiques, Drapeau(w.CaseStatistiques()));
  if (vb::Val(w.TxtGMaximum()) < 500) w.SetTxtGMaximum("500");
  commande(motcle::kGmaximum, w.TxtGMaximum());
  if (!formules.empty()) {
    lignes.push_back("$/");
    lignes.push_back(Mot(kParagrapheComparaisons));
    commande(motcle::kFormules, formules);
    if (!Trim(w.TxtRAbscisses()).empty()) commande(motcle::kRabscisses, w.TxtRAbscisses());
    option(motcle::kPartition, Drapeau(w.CasePartition()));
    option(motcle::kTable, Drapeau(w.CaseTable()));
    commande(motcle::kDescription, description);
    option(motcle::kProtocole, Drapeau(w.CaseProtocole()));
    option(motcle::kDiscriminante, Drapeau(w.CaseDiscriminante()));
    option(motcle::kUnivarie, Drapeau(w.CaseUnivarie()));
    option(motcle::kMultivarie, Drapeau(w.CaseMultivarie()));
    option(motcle::kSpecifique, Drapeau(w.CaseSpecifique()));
    option(motcle::kAnova, Drapeau(w.CaseAnova()));
    if (Trim(w.TxtGarantie()).empty()) w.SetTxtGarantie("0");
    commande(motcle::kGarantie, w.TxtGarantie());
    if (!Trim(w.TxtHypotheses()).empty() && w.CaseHypotheses() == 1) commande(motcle::kHypotheses, w.TxtHypotheses());
    option(motcle::kFrequentiste, Drapeau(w.CaseFrequentiste()));
    if (!Trim(w.TxtLimites()).empty() && w.CaseLimites() == 1) commande(motcle::kLimites, w.TxtLimites());
    if (w.CaseSauvegarde(1) == 1 && !Trim(w.TexteFichierSauvegarde(2)).empty())
      commande(motcle::kPfichier, CheminEntreApostrophes(Trim(w.TexteFichierSauvegarde(2))));
  }
  lignes.push_back("$/");
  lignes.push_back(Mot(kParagrapheStop) + "$/");

  std::string texte;
  for (size_t i = 0; i < lignes.size(); ++i) texte += (i ? SautLigne : "") + lignes[i];
  return CoupeLignesLongues(texte);
}
