// The Zadovud files of the GUIDE folders open in the Zadovud window, which
// runs their program to a normal end in the engine build of its language; a
// figure of each listing is checked against a value worked out here from the
// data: the F ratio of the group effect (one-way sums of squares of the
// subjects' occasion means), the difference of two group means.
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "app/express/windows/tests/run_fixture.h"
#include "app/mainwindow/options.h"
#include "app/output/output_window.h"
#include "app/platform/runtime/paths.h"
#include "app/shared/windows/engine_bridge.h"
#include "app/support/file_kinds.h"
#include "app/support/remembered_files.h"

namespace tk = tarvo::tk;
namespace fs = std::filesystem;

namespace {

std::vector<std::vector<double>> Lignes(const std::string& texte) {
  std::vector<std::vector<double>> lignes;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) {
    std::istringstream champs(l);
    std::vector<double> ligne;
    for (double v; champs >> v;) ligne.push_back(v);
    if (!ligne.empty()) lignes.push_back(ligne);
  }
  return lignes;
}

double Capture(const std::string& texte, const std::string& motif) {
  std::smatch m;
  if (!std::regex_search(texte, m, std::regex(motif)) || m.size() < 2) return std::nan("");
  return std::stod(m[1].str());
}

class FichiersGuide : public ExpressRunTest {
 protected:
  // The file opened from a copy of its GUIDE folder, as the guide menu opens
  // it (the folder of Zadovud files is the file's), and its program run.
  std::string Execute(int16_t langue, const std::string& fichier) {
    Langue = LangueMotsCles = langue;
    InitialiseMotsDefaut();
    InitialiseMotsCles();
    const fs::path copie = fs::path(work_.path().toStdString()) / (langue == 0 ? "GUIDE" : "GUIDE English");
    fs::remove_all(copie);
    fs::copy(fs::path(TARVO_BIN_DIR) / (langue == 0 ? "GUIDE" : "GUIDE English"), copie);
    const std::string dossier = copie.string() + "/", chemin = dossier + fichier;
    DossierGenre[6] = dossier;
    tk::testing::Clear();
    FExpress& w = Nouvelle();
    w.OuvrirFichier(0, dossier, chemin, "", "");
    EXPECT_EQ(w.FichierExpress, chemin);
    EXPECT_TRUE(Boites().empty()) << fichier << ": " << (Boites().empty() ? "" : Boites()[0]);
    w.ExecuterExpress();
    const int16_t s = NumeroSortieExpress(int16_t(std::stoi(w.Tag())));
    EXPECT_TRUE(FenetresSorties.Cree(s) && FenetresSorties(s).Loaded()) << fichier;
    const std::string sortie = vb::WorkingFile("!SORTIES_X" + w.Tag() + ".out");
    const std::string listing = LitFichier(sortie);
    EXPECT_NE(listing.find(langue == 0 ? "Fin du probl\xe8me." : "End of problem."), std::string::npos)
        << fichier << listing;
    EXPECT_EQ(listing.find(langue == 0 ? "ERREUR" : "ERROR"), std::string::npos) << fichier << listing;
    // The next run finds neither this output window nor its listing.
    if (FenetresSorties.Cree(s) && FenetresSorties(s).Loaded()) {
      tk::testing::QueueMessageAnswer(tk::vbNo);
      FenetresSorties(s).Unload();
    }
    fs::remove(sortie);
    w.ExpressModifie = false;
    w.Unload();
    return listing;
  }
  static std::vector<std::vector<double>> Donnees(const char* nom) {
    return Lignes(LitFichier(std::string(TARVO_BIN_DIR) + "/GUIDE/" + nom));
  }
};

TEST_F(FichiersGuide, GroupsAndOccasionsOfThePedagogyData) {
  // The group factor (second field) on the mean of the two occasions (the
  // last two fields): one-way F on 1 and 31 degrees of freedom.
  std::map<int, std::vector<double>> groupes;
  double total = 0, n = 0;
  for (const auto& l : Donnees("pedagogie.don")) {
    const double m = (l[6] + l[7]) / 2;
    groupes[int(l[1])].push_back(m);
    total += m;
    n += 1;
  }
  double entre = 0, intra = 0;
  for (const auto& [g, vs] : groupes) {
    double s = 0;
    for (double v : vs) s += v;
    const double moyenne = s / double(vs.size());
    entre += double(vs.size()) * (moyenne - total / n) * (moyenne - total / n);
    for (double v : vs) intra += (v - moyenne) * (v - moyenne);
  }
  const double f = entre / (intra / (n - 2));
  for (int16_t langue : {0, 1}) {
    const std::string listing =
        Execute(langue, langue == 0 ? "pedagogie-groupes-occasions.xpw" : "pedagogy-groups-occasions.xpw");
    EXPECT_NEAR(Capture(listing, R"((?:Comparaison|Comparison)\s*:\s+\S+\s+1\s+\S+\s+(\d+\.\d{2})\s)"), f, 5e-3)
        << listing;
  }
}

TEST_F(FichiersGuide, TwoGroupsOfTheStudentData) {
  double somme[3] = {0, 0, 0}, effectif[3] = {0, 0, 0};
  for (const auto& l : Donnees("student.don")) {
    somme[int(l[1])] += l[2];
    effectif[int(l[1])] += 1;
  }
  const double effet = somme[1] / effectif[1] - somme[2] / effectif[2];
  for (int16_t langue : {0, 1}) {
    const std::string listing = Execute(langue, langue == 0 ? "student-deux-groupes.xpw" : "student-two-groups.xpw");
    EXPECT_NEAR(Capture(listing, R"(\n\s+(-?\d+\.\d{4})\s+-?\d+\.\d+\s+\d+\.\d+\s+-?\d+\.\d+\s+8\.00\s)"), effet, 5e-5)
        << listing;
  }
}

}  // namespace
