// The set-up of a chosen distribution without the window: the menu item split
// into family, variant and code, the per-family table as data (first matching
// row applies), and what the window is to show for the code.
#pragma once

#include <array>
#include <string>

#include "app/explorer/parameter_rules.h"

// A Distributions-menu item taken apart.
struct ElementChoisi {
  std::string famille;  // caption of BoutonDis
  std::string variante; // caption of BoutonType
  std::string code;     // tag of BoutonDis
  int numero = 0;       // family number k, the tag of BoutonType
};
ElementChoisi DecoupeElement(const std::string& caption, const std::string& tag);

// The code that the family and variant buttons stand for.
std::string CodeDistribution(const std::string& tagFamille, const std::string& captionVariante);

// The texts of the boxes that the set-up reads and may fill.
struct TextesReglage {
  std::array<std::string, 8> Param;  // 1 to 7
  std::array<std::string, 3> NonCentre;  // 1 and 2
  std::string Position, Echelle;
};

// What the window shows for a code.
struct Reglage {
  ReglesParametres regles;
  bool NonCentreVisible = false;
  bool PositionEchelleVisible = true;
  bool PositionModifiable = true;
  bool EchelleModifiable = true;
  bool DistributionDiscrete = false;
  bool EmpiriqueDiscrete = false;

  std::array<bool, 8> grec{};
  std::array<std::string, 8> etiquettes;  // EtiParam(1..6)
  bool secondNonCentre = false;
  bool transformationPermise = true;
  bool tirageOffert = true;
  bool secondCadre = false;
  bool cadreEchelle = false;
  bool empirique = false;
  bool boutonSimuler = false;
  std::string legende1, legende2, legendeNonCentre, legendeEchelle;
  std::string motPosition;  // EtiqPosition(0)
  std::string motEchelle;   // EtiqEchelle(0) and (1)
  std::string motPositionTransformation;  // EtiqPosition(1)
  std::string legendePositionEchelle;     // CasePositionEchelle
  bool cadre1 = false;
  int hauteurCadre1 = 625, hauteurCadre2 = 625, hauteurNonCentre = 600;
  // Standardise and 0/1 are offered.
  bool standardiser = false;
  std::string courbe1;  // caption and tag of VoirCourbe(1)
};

// Decides the set-up of `code` in language `langue`; the texts of the boxes are
// filled where the family or an empty box asks for it.
Reglage PrepareDistribution(const std::string& code, int langue, TextesReglage& textes);
