#include "app/plotting/curve_records.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/plotting/plot_window_rules.h"

namespace {

// A line break inside a text would split the record's line in two.
std::string Texte(const std::string& texte) {
  std::string t;
  t.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      t += ' ';
    } else {
      t += c;
    }
  }
  return t;
}

std::string Ligne(std::initializer_list<vb::OutputItem> champs) { return vb::WriteText(champs) + "\r\n"; }

bool Chiffres(const std::string& t, size_t& p) {
  const size_t debut = p;
  while (p < t.size() && t[p] >= '0' && t[p] <= '9') ++p;
  return p > debut;
}

// The plain form of a number: sign, digits with or without a point, exponent.
bool FormeNombre(const std::string& t) {
  size_t p = 0;
  if (p < t.size() && (t[p] == '-' || t[p] == '+')) ++p;
  bool entier = Chiffres(t, p), decimales = false;
  if (p < t.size() && t[p] == '.') {
    ++p;
    decimales = Chiffres(t, p);
  }
  if (!entier && !decimales) return false;
  if (p < t.size() && (t[p] == 'E' || t[p] == 'e' || t[p] == 'D' || t[p] == 'd')) {
    ++p;
    if (p < t.size() && (t[p] == '-' || t[p] == '+')) ++p;
    if (!Chiffres(t, p)) return false;
  }
  return p == t.size();
}

// A number field of the record as the write style gives it, an empty field
// only where the record leaves one.
double Nombre(int fichier, bool videAdmis = false) {
  const std::string t = vb::InputNumberText(fichier);
  if (t.empty() && videAdmis) return 0;
  if (!FormeNombre(t)) vb::Raise(vb::err::TypeMismatch, t.substr(0, 40));
  return vb::Val(t);
}

int16_t Entier(int fichier, bool videAdmis = false) { return vb::CInt(Nombre(fichier, videAdmis)); }

std::string Champ(int fichier) {
  std::string t;
  vb::InputField(fichier, t);
  return t;
}

}  // namespace

std::string TexteEnregistrement(const EnregistrementCourbe& e) {
  std::string s = Ligne({e.Numero, Texte(e.Legende)});
  s += Ligne({Texte(e.Code), Texte(e.Code2)});
  s += Ligne({Texte(e.CodeAjoutee), Texte(e.CodeAjoutee2)});
  s += Ligne({Texte(e.De), Texte(e.A), Texte(e.MaxiOrd)});
  s += Ligne({Texte(e.Hauteur), Texte(e.Largeur)});
  for (const std::string& t : e.Etiquettes) s += Ligne({Texte(t)});
  s += Ligne({e.Zero});
  for (int i = 1; i <= 6; ++i) {
    const LigneCourbe& l = e.Lignes[static_cast<size_t>(i)];
    s += Ligne({l.Coche, Texte(l.Texte), Texte(l.Valeur)});
  }
  for (int i = 1; i <= 16; ++i) s += Ligne({vb::Str(e.Valeurs[static_cast<size_t>(i)])});
  // Its first field is left empty, which the write style has no item for.
  s += "," + vb::WriteText({0, e.MarqueLimites}) + "\r\n";
  s += Ligne({e.Ajoutee, 0, e.MarqueSupplementaires});
  for (int i = 1; i <= 16; ++i) s += Ligne({vb::Str(e.ValeursAjoutee[static_cast<size_t>(i)])});
  return s;
}

// Reads the record that starts at the position of file number `fichier`;
// a record cut short or a field that is not what its line holds raises the
// run-time error of the read.
static EnregistrementCourbe LitEnregistrement(int f) {
  EnregistrementCourbe e;
  e.Numero = Entier(f);
  e.Legende = Champ(f);
  e.Code = Champ(f);
  e.Code2 = Champ(f);
  e.CodeAjoutee = Champ(f);
  e.CodeAjoutee2 = Champ(f);
  e.De = Champ(f);
  e.A = Champ(f);
  e.MaxiOrd = Champ(f);
  e.Hauteur = Champ(f);
  e.Largeur = Champ(f);
  for (std::string& t : e.Etiquettes) t = Champ(f);
  e.Zero = Entier(f);
  for (int i = 1; i <= 6; ++i) {
    LigneCourbe& l = e.Lignes[static_cast<size_t>(i)];
    l.Coche = Entier(f);
    l.Texte = Champ(f);
    l.Valeur = Champ(f);
  }
  for (int i = 1; i <= 16; ++i) e.Valeurs[static_cast<size_t>(i)] = vb::Val(Champ(f));
  Nombre(f, true);
  Nombre(f);
  e.MarqueLimites = Entier(f);
  e.Ajoutee = Entier(f);
  Nombre(f);
  e.MarqueSupplementaires = Entier(f);
  for (int i = 1; i <= 16; ++i) e.ValeursAjoutee[static_cast<size_t>(i)] = vb::Val(Champ(f));
  return e;
}

bool EcritFichierCourbes(const std::string& chemin, const std::string& source, const EnregistrementCourbe* e) {
  std::string octets;
  std::error_code ec;
  if (!source.empty() && std::filesystem::exists(source, ec)) {
    try {
      octets = vb::ReadFileBytes(source);
    } catch (const vb::RuntimeError&) {
      return false;  // the caller says the file cannot be written
    }
  }
  if (e) octets += vb::ToWindows1252(TexteEnregistrement(*e));
  return EcritFichierEntier(chemin, octets);
}

std::vector<CourbeListee> ListeCourbes(const std::string& chemin, size_t maximum) {
  vb::FichierLu f(chemin);
  std::vector<CourbeListee> liste;
  while (liste.size() < maximum && !vb::Eof(f.Numero())) {
    const int64_t position = vb::Seek(f.Numero());
    liste.push_back({position, LitEnregistrement(f.Numero()).Legende});
  }
  return liste;
}

EnregistrementCourbe LitCourbe(const std::string& chemin, int64_t position) {
  vb::FichierLu f(chemin);
  vb::Seek(f.Numero(), position);
  return LitEnregistrement(f.Numero());
}

const std::string TiretAjout = "\u2013";

std::string LegendeSansAjout(const std::string& legende) {
  const size_t tiret = legende.find(TiretAjout);
  if (tiret == std::string::npos || vb::CharacterCount(legende.substr(0, tiret)) < 2) return legende;
  size_t k = tiret - 1;
  while (k > 0 && (static_cast<unsigned char>(legende[k]) & 0xC0) == 0x80) --k;
  return legende.substr(0, k);
}

std::string LegendeNumerotee(int numero, const std::string& legende) {
  const size_t p = legende.find(" -");
  return std::to_string(numero) + (p == std::string::npos ? legende : legende.substr(p));
}
