#include "app/mainwindow/model_frame.h"

namespace {

CadreModele* cadre = nullptr;

}  // namespace

CadreModele* CadreDuModele() { return cadre; }

void DefinitCadreDuModele(CadreModele* c) { cadre = c; }
