/*
 * Tests the dialog that lists the curves of a file, reached through the plot window that opens it.
 * A test writes a curve file, arms a step with Ensuite, then makes the call that opens the dialog.
 * That call returns only once the dialog is closed, so the step has to be armed first and has to
 * close the dialog itself. What it saw comes back in captured locals, in the boxes of the plot
 * window and in shared state such as ChoixCourbeAnnule and CourbeAjoutee.
 */
#include <map>
#include <random>

#include "app/plotting/windows/tests/curve_window_fixture.h"
#include "app/support/number_display.h"

namespace tk = tarvo::tk;
namespace tkt = tarvo::tk::testing;

namespace {

class CurveList : public CurveWindowTest {
 protected:
  // Lists the file from the shown plot window, then runs act in the dialog.
  void Liste(Densite& f, const std::string& path, std::function<void(ListeDis&)> act) {
    // The menu entry's caption is the path that its click opens.
    f.M_Fichier.SetCaption(path);
    Ensuite([act] {
      ListeDis& d = FeuilleListeDis();
      if (d.Visible()) act(d);
      // Closes a dialog that act left open; without this the modal loop would go on and
      // M_Fichier_Click would not return.
      if (d.Loaded()) d.Fermer_Click();
    });
    f.M_Fichier_Click();
  }
};

TEST_F(CurveList, HostileCaptionsAreListedAndTheLastOneRedrawsWhole) {
  const std::string path = Chemin("hostile.dis");
  // Quotes, commas, line breaks, markup signs and a text of over 2000 characters: what could upset
  // a format of quoted fields on lines.
  const std::string legendes[] = {"1 - \"a\", b", "2 - deux\r\nlignes", "3 - ¤a}2{i@x{y\\#" + std::string(2000, 'z')};
  Ouvre([&](Densite& f) {
    for (const std::string& l : legendes) {
      f.SetCaption(l);
      f.etiq(1).SetTag("\"é\", ¤b\r\n");
      FeuilleEtiquettes().TxtValeur(6).SetText("\"s\",\r\n");
      // Each call appends one record, so the file ends up with the three captions in this order.
      f.EnregistreCourbe(path);
    }
    std::vector<std::string> vus;
    Liste(f, path, [&](ListeDis& d) {
      for (int i = 0; i < d.ListeD.ListCount(); ++i) vus.push_back(d.ListeD.List(i));
      d.ListeD.SetListIndex(2);
      d.OK_Click(1);
    });
    // The line break inside the second caption is listed as a single blank.
    EXPECT_EQ(vus, (std::vector<std::string>{legendes[0], "2 - deux lignes", legendes[2]}));
    // Only the leading number changes, from the record's 3 to 1; the long rest comes back uncut.
    EXPECT_EQ(f.Caption(), "1" + legendes[2].substr(1));
    EXPECT_EQ(f.etiq(1).Tag(), "\"é\", ¤b ");
    EXPECT_EQ(FeuilleEtiquettes().TxtValeur(6).Text(), "\"s\", ");
    EXPECT_EQ(f.etiq(3).Tag(), "titre");
  });
}

TEST_F(CurveList, UnreadableFilesGiveMessageTwoAndNoDialog) {
  std::mt19937 g(29);
  std::string hasard(1 << 16, '\0');
  // The generator's fixed seed gives the same bytes on every run, so a failure can be repeated.
  for (char& c : hasard) c = static_cast<char>(g());
  const std::string un = vb::ToWindows1252(TexteEnregistrement(Record("1 - N")));
  // Empty, a whole record followed by the first 300 bytes of another, random bytes, one line of a
  // megabyte without an end, and a file that does not exist: "-" means that nothing is written.
  // The second case shows that one good record does not save a file that breaks off later.
  const std::pair<const char*, std::string> cas[] = {
      {"vide.dis", ""}, {"coupe.dis", un + un.substr(0, 300)}, {"hasard.dis", hasard},
      {"ligne.dis", std::string(1 << 20, 'q')}, {"absent.dis", "-"}};
  Densite& f = FeuilleDensite();
  for (const auto& [nom, octets] : cas) {
    const std::string path = Chemin(nom);
    if (octets != "-") Ecrit(path, octets);
    tkt::Clear();
    ChoixCourbeAnnule = 0;
    // No step is armed here, because the dialog must not open; the message box is the one thing
    // shown.
    f.InitFichier(path);
    EXPECT_FALSE(FeuilleListeDis().Loaded()) << nom;
    EXPECT_EQ(ChoixCourbeAnnule, 0) << nom;
    ASSERT_EQ(tkt::Shown().size(), 1u) << nom;
    EXPECT_EQ(tkt::Shown()[0].text, "problème...") << nom;
    EXPECT_EQ(tkt::Shown()[0].title, path) << nom;
  }
}

TEST_F(CurveList, AtMostAThousandRecordsAreListed) {
  std::vector<EnregistrementCourbe> records;
  // One record more than the list takes. The surplus is left out and the file is still listed, so
  // the last entry is number 1000.
  for (int k = 1; k <= 1001; ++k) records.push_back(Record(std::to_string(k) + " - N"));
  const std::string path = Chemin("grand.dis");
  EcritCourbes(path, records);
  int n = 0;
  std::string dernier;
  Ensuite([&] {
    ListeDis& d = FeuilleListeDis();
    n = d.ListeD.ListCount();
    dernier = d.ListeD.List(n - 1);
    d.Fermer_Click();
  });
  FeuilleDensite().InitFichier(path);
  EXPECT_EQ(n, 1000);
  EXPECT_EQ(dernier, "1000 - N");
  // Leaving by the cancel button sets the mark to -1.
  EXPECT_EQ(ChoixCourbeAnnule, -1);
}

TEST_F(CurveList, RedrawTakesTheRecordAndKeepsWhatTheBoxesSay) {
  const std::string path = Chemin("r.dis");
  // The axis -2 to 2 differs from the first record's 0 to 10 and from the -3 to 3 typed later, so
  // the test can tell which one was used.
  EnregistrementCourbe avecAjout = Record("3 - Ajout", "-2", "2");
  avecAjout.Ajoutee = -1;
  avecAjout.CodeAjoutee = "bet";
  // 101 to 116, so that they cannot be mistaken for the main curve's values 1 to 16.
  for (int i = 1; i <= 16; ++i) avecAjout.ValeursAjoutee[size_t(i)] = 100 + i;
  EcritCourbes(path, {Record("7 - Normale"), avecAjout});
  Ouvre([&](Densite& f) {
    // Nothing is picked before OK_Click, so this also shows that the dialog opens with the first
    // record selected.
    Liste(f, path, [](ListeDis& d) { d.OK_Click(1); });
    EXPECT_EQ(f.Caption(), "1 - Normale");
    EXPECT_EQ(f.Dimension(1).Text(), "5.0");
    EXPECT_EQ(f.Dimension(2).Text(), "8.0");
    EXPECT_EQ(f.MinAbs.Text(), "0");
    EXPECT_EQ(f.MaxAbs.Text(), "10");
    EXPECT_EQ(f.etiq(3).Tag(), "Enregistrée");
    EXPECT_EQ(ValeursCourbe[16], 16);
    EXPECT_EQ(CourbeAjoutee, 0);
    EXPECT_EQ(MarqueLimites, 1);
    EXPECT_EQ(f.OptionRepartition(2).Caption(), "Pr(X<x)");
    // The shown curve went to the memory first.
    EXPECT_EQ(ListeCourbes(Memoire(), 1000).size(), 1u);

    // Both boxes ticked: size and axis stay, the rest comes from the record.
    f.MinAbs.SetText("-3");
    f.MaxAbs.SetText("3");
    f.Dessine_Click();
    const std::string h = f.Dimension(1).Text(), w = f.Dimension(2).Text();
    Liste(f, path, [](ListeDis& d) {
      d.Garde(1).SetValue(1);
      d.Garde(2).SetValue(1);
      d.ListeD.SetListIndex(1);
      d.OK_Click(1);
    });
    EXPECT_EQ(FeuilleListeDis().GardeDimensions, -1);
    EXPECT_EQ(FeuilleListeDis().GardeAxe, -1);
    EXPECT_EQ(f.Dimension(1).Text(), h);
    EXPECT_EQ(f.Dimension(2).Text(), w);
    EXPECT_EQ(f.MinAbs.Text(), "-3");
    EXPECT_EQ(f.MaxAbs.Text(), "3");
    EXPECT_EQ(f.Caption(), "1 - Ajout");
    EXPECT_EQ(CourbeAjoutee, -1);
    EXPECT_EQ(CodeCourbeAjoutee, "bet");
    EXPECT_EQ(ValeursCourbeAjoutee[1], 101);
    EXPECT_EQ(ValeursCourbeAjoutee[16], 116);
    EXPECT_TRUE(f.M_Supprime(1).Visible());
    // The boxes stay ticked at the next opening.
    bool coches = false;
    // The ticks are read back from GardeDimensions and GardeAxe, which outlive the dialog.
    Liste(f, path, [&](ListeDis& d) { coches = d.Garde(1).Value() == 1 && d.Garde(2).Value() == 1; });
    EXPECT_TRUE(coches);
  });
}

TEST_F(CurveList, AddingWidensTheAxisAndReplacesTheEnding) {
  const std::string path = Chemin("a.dis");
  // A record that already carries an added curve; it can be drawn but not added to another.
  EnregistrementCourbe dejaAjoute = Record("2 - Double");
  dejaAjoute.Ajoutee = -1;
  EnregistrementCourbe centreNul = Record("3 - Zéro");
  centreNul.Lignes[1].Valeur = "0";
  EcritCourbes(path, {Record("1 - Gamma"), dejaAjoute, centreNul});
  Ouvre([&](Densite& f) {
    f.MinAbs.SetText("-5");
    f.MaxAbs.SetText("5");
    f.CaseAutoMode.SetValue(tk::vbUnchecked);
    f.MaxiOrd.SetText("50");
    f.SetCaption("1 - Normale");
    size_t messages = 0;
    bool resteOuverte = false;
    Liste(f, path, [&](ListeDis& d) {
      EXPECT_TRUE(d.OK(2).Enabled());
      d.ListeD.SetListIndex(1);
      messages = tkt::Shown().size();
      d.OK_Click(2);
      // Read before the second OK_Click, which closes the dialog: a refused adding has to leave it
      // open for another choice.
      resteOuverte = d.Visible();
      d.ListeD.SetListIndex(0);
      d.OK_Click(2);
    });
    EXPECT_TRUE(resteOuverte);
    ASSERT_EQ(tkt::Shown().size(), messages + 1);
    EXPECT_EQ(tkt::Shown()[messages].text, "impossible d'ajouter deux distributions");
    // The axis becomes the union of both ranges. The window had -5 to 5 and the record has 0 to
    // 10: -5 stays as the smaller start and 10 replaces 5 as the larger end. The typed top of 50
    // gives way to the record's 20, written with a leading blank.
    EXPECT_EQ(f.MinAbs.Text(), "-5");
    EXPECT_EQ(f.MaxAbs.Text(), "10");
    EXPECT_EQ(f.MaxiOrd.Text(), " 20");
    EXPECT_EQ(f.Caption(), "1 - Normale \u2013 2 distributions");
    EXPECT_EQ(CourbeAjoutee, -1);
    // The added curve's labels go to places of their own: the record's label 0, "y", lands in 4
    // and its label 2, "b", in 5.
    EXPECT_EQ(f.etiq(4).Tag(), "y");
    EXPECT_EQ(f.etiq(5).Tag(), "b");
    EXPECT_EQ(ValeursCourbeAjoutee[5], 5);
    Liste(f, path, [](ListeDis& d) {
      d.ListeD.SetListIndex(2);
      d.OK_Click(2);
    });
    // The caption already ended in "2 distributions" from the first adding; the ending is
    // replaced, not repeated.
    EXPECT_EQ(f.Caption(), "1 - Normale \u2013 2 distributions");
  });
}

TEST_F(CurveList, DiscreteMarksDisableAddingAndSetTheCaptions) {
  const std::string path = Chemin("d.dis");
  EnregistrementCourbe discrete = Record("1 - Binomiale");
  discrete.Code = "1B";
  EcritCourbes(path, {Record("1 - Normale"), discrete});
  Ouvre([&](Densite& f) {
    bool ajoutContinu = true, ajoutDiscret = true;
    Liste(f, path, [&](ListeDis& d) {
      // Read before the choice changes, while the first record, a continuous law, is selected. The
      // button follows the selection, so picking the discrete one disables it.
      ajoutContinu = d.OK(2).Enabled();
      d.ListeD.SetListIndex(1);
      ajoutDiscret = d.OK(2).Enabled();
      d.OK_Click(1);
    });
    EXPECT_TRUE(ajoutContinu);
    EXPECT_FALSE(ajoutDiscret);
    EXPECT_EQ(f.OptionRepartition(2).Caption(), "Pr(X<=x)");
    EXPECT_EQ(f.OptionRepartition(3).Caption(), "Pr(X>=x)");
  });
  bool ajout = true;
  Ouvre([&](Densite& f) {
    // Here the window itself shows the discrete law, and adding is disabled even with the
    // continuous record selected.
    Liste(f, path, [&](ListeDis& d) { ajout = d.OK(2).Enabled(); });
  }, "1B");
  EXPECT_FALSE(ajout);
}

TEST_F(CurveList, CancelCloseBoxAndPreviewsLeaveTheirMarks) {
  const std::string path = Chemin("c.dis");
  EnregistrementCourbe a = Record("1 - a"), b = Record("2 - b");
  a.MarqueSupplementaires = 0;
  b.MarqueSupplementaires = 1;
  // The file holds b first, so index 1 is a, whose mark is 0. The mark left behind therefore tells
  // which record was previewed last: 0 after picking a, 1 when the dialog is closed with b still
  // selected.
  EcritCourbes(path, {b, a});
  std::string preview;
  Ensuite([&] {
    ListeDis& d = FeuilleListeDis();
    d.ListeD.SetListIndex(1);
    preview = d.MinAbs.Text() + "|" + d.Dimension(2).Text();
    d.Fermer_Click();
  });
  FeuilleDensite().InitFichier(path);
  EXPECT_EQ(ChoixCourbeAnnule, -1);
  EXPECT_EQ(MarqueLimitesSupplementaires, 0);
  EXPECT_EQ(preview, "0|8.0");
  // The close box, unlike the cancel button, leaves ChoixCourbeAnnule at 0.
  Ensuite([] { FeuilleListeDis().userClose(); });
  FeuilleDensite().InitFichier(path);
  EXPECT_EQ(ChoixCourbeAnnule, 0);
  EXPECT_EQ(MarqueLimitesSupplementaires, 1);
}

TEST_F(CurveList, CaptionsInBothLanguages) {
  const std::string path = Chemin("t.dis");
  EcritCourbes(path, {Record("1 - a")});
  std::map<std::string, std::string> vu;
  auto lit = [&](const std::string& langue) {
    Ensuite([&, langue] {
      ListeDis& d = FeuilleListeDis();
      vu[langue] = d.Caption() + "|" + d.CadreOptions(2).Caption() + "|" + d.Fermer.Caption() + "|" +
                   d.OK(2).Caption() + "|" + d.OK(1).Caption() + "|" + d.EtiMin.Caption() + "|" +
                   d.EtiMax.Caption() + "|" + d.EtiDim(1).Caption() + "|" + d.EtiDim(2).Caption() + "|" +
                   d.Garde(1).Caption() + "|" + d.Garde(2).Caption();
      d.Fermer_Click();
    });
    FeuilleDensite().InitFichier(path);
    // Unloaded so that the second language starts from a fresh window.
    FeuilleDensite().Unload();
  };
  lit("fr");
  Langue = 1;
  lit("en");
  EXPECT_EQ(vu["fr"], "Choisir une courbe|axe horizontal|&Annuler|a&Jouter|&Dessiner|d&E|&à|hauteur (cm)|"
                      "largeur (cm)|&Garder les dimensions actuelles|garder l'a&Xe horizontal actuel");
  EXPECT_EQ(vu["en"], "Choose a curve|horizontal axis|&Cancel|&Add|&Draw|&From|&To|height (cm)|width (cm)|"
                      "&Keep present dimensions|keep present horizontal a&Xis");
}

}  // namespace
