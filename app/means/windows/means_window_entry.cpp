// The means window's one entry for the windows it opens: the writes of a
// hand-over applied in the caller's order, and the controls they read.
#include "app/means/windows/means_window.h"

#include "app/platform/runtime/runtime_error.h"

namespace tk = tarvo::tk;

namespace {

tk::TextBox& BoiteTexte(Quilvar& Q, ChampQuilvar champ, int index) {
  switch (champ) {
    case ChampQuilvar::Don: return Q.Don(index);
    case ChampQuilvar::Dl1: return Q.Dl1(index);
    case ChampQuilvar::Variables: return Q.Variables(index);
    case ChampQuilvar::Decimales: return Q.Decimales;
    default: vb::Raise(5);
  }
}

tk::OptionButton& Option(Quilvar& Q, ChampQuilvar champ, int index) {
  switch (champ) {
    case ChampQuilvar::OptionCircularite: return Q.OptionCircularite(index);
    case ChampQuilvar::OptionEgalite: return Q.OptionEgalite(index);
    case ChampQuilvar::OptionAfficheEty: return Q.OptionAfficheEty(index);
    case ChampQuilvar::OptionAfficheb: return Q.OptionAfficheb(index);
    case ChampQuilvar::OptionAfficheEchelle: return Q.OptionAfficheEchelle(index);
    default: vb::Raise(5);
  }
}

tk::Control& Controle(Quilvar& Q, ChampQuilvar champ, int index) {
  switch (champ) {
    case ChampQuilvar::Don:
    case ChampQuilvar::Dl1:
    case ChampQuilvar::Variables:
    case ChampQuilvar::Decimales: return BoiteTexte(Q, champ, index);
    case ChampQuilvar::OptionCircularite:
    case ChampQuilvar::OptionEgalite:
    case ChampQuilvar::OptionAfficheEty:
    case ChampQuilvar::OptionAfficheb:
    case ChampQuilvar::OptionAfficheEchelle: return Option(Q, champ, index);
    case ChampQuilvar::BoutonExemples: return Q.BoutonExemples;
    case ChampQuilvar::BoutonCalcule: return Q.BoutonCalcule;
    case ChampQuilvar::Entree: return Q.Entree(index);
    case ChampQuilvar::EtiDeci: return Q.EtiDeci;
    case ChampQuilvar::EtiFinale: return Q.EtiFinale;
    case ChampQuilvar::CadreConditions: return Q.CadreConditions(index);
    case ChampQuilvar::CadreCourbe: return Q.CadreCourbe(index);
    case ChampQuilvar::Courbe: return Q.Courbe(index);
    case ChampQuilvar::Message: return Q.Message(index);
    case ChampQuilvar::Feuille: break;
  }
  vb::Raise(5);
}

}  // namespace

// Reading changes nothing; the controls are reached through the same table
// as the writes.
const tk::Control& Quilvar::Lit(ChampQuilvar champ, int index) const {
  return Controle(const_cast<Quilvar&>(*this), champ, index);
}

std::string Quilvar::Legende(ChampQuilvar champ, int index) const {
  switch (champ) {
    case ChampQuilvar::OptionCircularite:
    case ChampQuilvar::OptionEgalite:
    case ChampQuilvar::OptionAfficheEty:
    case ChampQuilvar::OptionAfficheb:
    case ChampQuilvar::OptionAfficheEchelle: return Option(const_cast<Quilvar&>(*this), champ, index).Caption();
    case ChampQuilvar::BoutonExemples: return BoutonExemples.Caption();
    case ChampQuilvar::BoutonCalcule: return BoutonCalcule.Caption();
    case ChampQuilvar::Entree: return Entree(index).Caption();
    case ChampQuilvar::EtiDeci: return EtiDeci.Caption();
    case ChampQuilvar::EtiFinale: return EtiFinale.Caption();
    case ChampQuilvar::CadreConditions: return CadreConditions(index).Caption();
    default: vb::Raise(5);
  }
}

void Quilvar::Recoit(const std::vector<EcritureQuilvar>& ecritures) {
  for (const EcritureQuilvar& e : ecritures) {
    switch (e.genre) {
      case EcritureQuilvar::Texte: BoiteTexte(*this, e.champ, e.index).SetText(e.texte); break;
      case EcritureQuilvar::Choix: Option(*this, e.champ, e.index).SetValue(e.choisi); break;
      case EcritureQuilvar::Titre: SetCaption(e.texte); break;
      case EcritureQuilvar::Etiquette: Controle(*this, e.champ, e.index).SetTag(e.texte); break;
      case EcritureQuilvar::EtiquetteDuTexte: {
        tk::TextBox& boite = BoiteTexte(*this, e.champ, e.index);
        boite.SetTag(boite.Text());
        break;
      }
    }
  }
}
