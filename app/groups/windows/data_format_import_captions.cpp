// The English captions of the data-format import; in French it keeps its design.
#include "app/groups/windows/data_format_import.h"

// A caption that cannot be set ends the routine; the dialog's load goes on.
void TextesFormatZEP(FormatZEP& F) {
  F.CadreNombreObjets.SetCaption(" &Number of objects");
  F.FaitListe.SetCaption("select &Objects");
  F.BoutonAbandon.SetCaption("&Cancel");
  F.CadreObjets(1).SetCaption("g&Factors");
}
