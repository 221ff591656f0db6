/*
 * Runs DessineTexteEnrichi first for the title's width, then again from a start that centres it,
 * and gives the picture its own text colour back.
 */
#include "app/means/windows/curve_title.h"

#include "app/support/text_helpers.h"
#include "app/support/windows/typeset_label.h"

void AfficheIntituleDis(tarvo::tk::PictureBox& C, std::string& Q) {
  constexpr float kIndice = 6;
  float taille = 8.25f;
  bool reduit = false;
  float largeur;
  for (;;) {
    C.SetCurrentX(0);
    largeur = -1;
    DessineTexteEnrichi(0, 0, largeur, taille, kIndice, Q, C);
    // reduit ends the loop after the second pass, however wide the title still is.
    if (largeur < 1.01 * C.ScaleWidth() || reduit) break;
    taille = 6;
    Q = RemplaceTexte(Q, " ", "");
    reduit = true;
  }
  C.SetCurrentX((1 - largeur) / 2);
  // The height is signed in the picture's scale (negative when y grows upwards).
  C.SetCurrentY(1.02 - C.TextHeight("P"));
  const tarvo::tk::Colour couleur = C.ForeColor();
  C.SetForeColor(0x800000);
  float place = 1000000;
  DessineTexteEnrichi(0, 0, place, taille, kIndice, Q, C);
  C.SetForeColor(couleur);
}
