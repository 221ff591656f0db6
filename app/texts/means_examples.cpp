#include "app/texts/means_examples.h"

std::string ListeExemplesAnglais() {
  const std::string milieu = "Environment and pedagogy";
  return "Student,Drug/Placebo,Additive model,Skull measurements," + milieu + " - Combinatory," + milieu +
         " - Probabilities," + milieu + " - Logic of Propositions," + milieu + " - Mathematics," + milieu +
         " - data from 33 pupils,Example more significant \"without equality of variances\","
         "S<G2>×A3×B2 Design,S<G3>×A3×B2 Design,Reaction time,Cross Over two treatments and three periods,"
         "A bioequivalence study,Incidental perceptive learning,Specific inference: S<G3>*A2*B2 design,"
         "Polynomial Regression";
}
