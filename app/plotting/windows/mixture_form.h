// What the mixture windows and the Poisson strata window share, kept beside
// the plot windows so that the windows of both subsystems derive from it: the
// decimals box with its scroll bar, the future observations with their
// spinner, the function options, the prior and reference check boxes, the
// compute button, the operation icons, the keys, and the curve panel
// (picture, exports with their tick, pointer read-out, enlarged results
// list). Each window derives from it, places the controls in its design and
// gives the routines that the handlers call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/mixtures/curve_panel_rules.h"
#include "app/platform/toolkit/control_array.h"
#include "app/platform/toolkit/controls.h"
#include "app/platform/toolkit/form.h"
#include "app/platform/toolkit/line.h"
#include "app/platform/toolkit/lists.h"
#include "app/platform/toolkit/picture_box.h"
#include "app/platform/toolkit/scroll_bars.h"
#include "app/platform/toolkit/shown_state.h"
#include "app/platform/toolkit/text_box.h"

struct ResultatsMelange;

class FenetreMelange : public tarvo::tk::Form {
 public:
  FenetreMelange(std::string name, tarvo::tk::FormKind kind);

  // Clears the results; computes and draws; enables the rows in use.
  virtual void VideResultats() = 0;
  virtual void dessinecourbe() = 0;
  virtual void CouleursTextes() = 0;

  // State read by the handlers and the curve panel.
  int16_t NombreDecimales = 0;
  int16_t TypeRepartition = 0;
  tarvo::tk::Control* BoiteActive = nullptr;
  ValeursTracees ValeursCourbes;
  double AbscisseMin = 0, AbscisseMax = 0;
  // -1 once a computation has shown its results, until a change clears them.
  int16_t ResultatsAffiches = 0;

  // Decimals, future observations, options.
  tarvo::tk::Label EtiDeci{this, "EtiDeci"};
  tarvo::tk::TextBox Decimales{this, "Decimales"};
  tarvo::tk::HScrollBar Ascens{this, "Ascens"};
  tarvo::tk::Frame CadrePrediction{this, "CadrePrediction"};
  tarvo::tk::TextBox NSupplement{this, "NSupplement"};
  tarvo::tk::HScrollBar Ascenseur{this, "Ascenseur"};
  tarvo::tk::ControlArray<tarvo::tk::ImageBox> operation{this, "operation"};
  // The function options in a group of their own.
  tarvo::tk::PictureBox CadreRepartition{this, "CadreRepartition"};
  tarvo::tk::ControlArray<tarvo::tk::OptionButton> OptionRepartition{this, "OptionRepartition"};
  tarvo::tk::CheckBox CaseInitiale{this, "CaseInitiale"};
  tarvo::tk::CheckBox CaseJeffreys{this, "CaseJeffreys"};
  tarvo::tk::CommandButton BoutonCalcule{this, "BoutonCalcule"};

  // The curve panel and the results.
  tarvo::tk::PictureBox CadreCourbe{this, "CadreCourbe"};
  tarvo::tk::PictureBox Courbe{this, "Courbe"};
  tarvo::tk::ImageBox BoutonTexte{this, "BoutonTexte"};
  tarvo::tk::ImageBox BoutonBitmap{this, "BoutonBitmap"};
  tarvo::tk::ImageBox BoutonPressePapier{this, "BoutonPressePapier"};
  tarvo::tk::ImageBox BoutonOK{this, "BoutonOK"};
  tarvo::tk::Timer Chrono{this, "Chrono"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Message{this, "Message"};
  tarvo::tk::Label MessageCourbe{this, "MessageCourbe"};
  tarvo::tk::Frame CadreListe{this, "CadreListe"};
  tarvo::tk::ListBox ListeResultats{this, "ListeResultats"};
  tarvo::tk::CommandButton AgranditListeResultats{this, "AgranditListeResultats"};
  tarvo::tk::PictureBox ImageCadreMoments{this, "ImageCadreMoments"};
  tarvo::tk::ControlArray<tarvo::tk::Label> Etiqmoments{this, "Etiqmoments"};
  tarvo::tk::Label Moy{this, "Moy"};
  tarvo::tk::Label Ety{this, "Ety"};
  tarvo::tk::PictureBox ImageDistri{this, "ImageDistri"};
  tarvo::tk::TextBox bof{this, "bof"};

  // The handlers, public for the tests that fire them.
  void Decimales_Change();
  void Decimales_LostFocus();
  void Ascens_Change();
  void Ascenseur_Change();
  void NSupplement_Change();
  // The leaving check: at least "1", then a drawing.
  void NSupplement_LostFocus();
  void OptionRepartition_Click(int Index);
  void BoutonBitmap_Click();
  void BoutonPressePapier_Click();
  void BoutonTexte_Click();
  void Chrono_Timer();
  // X in the picture's scale, as the drawing left it.
  void Courbe_MouseMove(double X);
  void AgranditListeResultats_Click();
  void Touche(int& keyCode, int shift);
  // The operation icons of the windows that bind them (LieOperations).
  void operation_Click(int Index);
  void operation_DragDrop(int Index, tarvo::tk::Control& Source);

 protected:
  // The designed properties of the shared controls; their places are the window's.
  void ProprietesCommunes();
  // The help context that F1 gives the window, 0 for none (F1 then goes on
  // as any other key).
  virtual int16_t ContexteAide() const = 0;
  // After an accepted change of the decimals: clears and draws again unless
  // the window only reformats what it shows.
  virtual void DecimalesChangees();
  // The moments panel written again with NombreDecimales from the tags of Moy
  // (the mean) and Ety (the variance), without computing.
  void ReformateMoments();
  // A click on an icon chooses the operation and drags the icon; the
  // calculator dropped on itself runs in its drag-and-drop mode, anchored on ancre.
  void LieOperations(tarvo::tk::Control& ancre);
  // The moments panel, the curves of the drawing r with D decimals, the
  // plotted values and the axis texts.
  void Dessine(const ResultatsMelange& r, int16_t D);
  // What the window shows and what its read-out and exports read, kept
  // before a drawing and put back whole when the drawing fails.
  struct AvantDessin {
    tarvo::tk::ShownState ecran;
    ValeursTracees valeurs;
    double abscisseMin, abscisseMax;
  };
  AvantDessin GardeDessin();
  // A drawing that failed (a run-time error, curves without ordinates): the
  // window as it was, then "courbe non disponible" / "non available curve".
  void EchecDessin(const AvantDessin& avant);
  // What follows a computation: the list of r, then the curves with D
  // decimals and the end step; a fault or a curve that could not be drawn
  // puts back what avant kept.
  void MontreResultats(const ResultatsMelange& r, int16_t D, const AvantDessin& avant);
  // The boxes the drawing reads, and the name of a box's field in messages.
  virtual std::vector<tarvo::tk::TextBox*> BoitesLues() = 0;
  virtual std::string NomChamp(const tarvo::tk::TextBox& box) = 0;
  // The first box read that holds a text that is no number ("1E309",
  // letters, a zero divisor), nullptr when all read; an empty box reads 0.
  tarvo::tk::TextBox* BoiteIllisible();
  // Refuses box, or else the first box read that is no number, naming its
  // field, the focus back to it: true when one was refused.
  bool RefuseIllisible(tarvo::tk::TextBox* box = nullptr);
  // The curve or its message, the list in front and the focus back to the
  // active box where RendFocus allows it.
  void EtapeFinale(bool dessine);
  virtual bool RendFocus(const tarvo::tk::Control&) const { return true; }
  // The handlers of the component rows, on the window's own arrays: option
  // Index chosen (the focus then goes to its box in boites), box Index
  // ticked (the focus to its box in boites), and the ticked weights of the
  // Nd rows brought to a sum of 1.
  void ComposanteChoisie(tarvo::tk::ControlArray<tarvo::tk::OptionButton>& options,
                         tarvo::tk::ControlArray<tarvo::tk::TextBox>& boites, int Index);
  void ComposanteCochee(tarvo::tk::ControlArray<tarvo::tk::CheckBox>& cases,
                        tarvo::tk::ControlArray<tarvo::tk::TextBox>& boites, int Index);
  void NormalisePoids(int Nd, tarvo::tk::ControlArray<tarvo::tk::CheckBox>& cases,
                      tarvo::tk::ControlArray<tarvo::tk::TextBox>& poids);
  // The mixture (Index 1) or the single law (Index 0) chosen for the n rows:
  // a mixture shows the weights with their button and label and the rows'
  // check boxes, a single law the rows' options; the results are then cleared
  // and the curve drawn again.
  void MelangeOuLoiSimple(int Index, int n, tarvo::tk::CommandButton& bouton, tarvo::tk::Label& etiquette,
                          tarvo::tk::ControlArray<tarvo::tk::TextBox>& poids,
                          tarvo::tk::ControlArray<tarvo::tk::CheckBox>& cases,
                          tarvo::tk::ControlArray<tarvo::tk::OptionButton>& options);
  // A box that holds nothing but blanks.
  static bool Blanc(const tarvo::tk::TextBox& box);
  // A number box's GotFocus: it becomes the active box; its text is selected
  // when selection is true.
  void BoiteActivee(tarvo::tk::TextBox& box, bool selection);
  // The shared controls that the caption texts name, nullptr for another name.
  tarvo::tk::Control* ControleCommun(const std::string& nom, int index);

 private:
  void LieEvenementsCommuns();
  void MontreCoche(tarvo::tk::ImageBox& icone, bool devant);
  tarvo::tk::Control* ancreOperations_ = nullptr;
};
