/*
 * Writes a simulation's settings as the lines the simulator library reads by position.
 * NombreTiragesCorrige repairs the number of samples beforehand, TexteParametresTirage builds the
 * text and EcritParametresTirage puts it on disk. Since nothing labels a line, their order and the
 * conditions for leaving one out are the format.
 */
#include "app/sampling/parameter_file.h"

#include <filesystem>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/platform/runtime/text_encoding.h"
#include "app/support/number_display.h"
#include "app/texts/interface_words.h"

namespace {

// A family number of the library and its values, already as text in the order it reads them.
struct Famille {
  int numero;
  std::string premiere, seconde;
};

// The chi-square with Param1 degrees of freedom times Param2 is the gamma of
// shape Param1 / 2 and scale 2 x Param2; the library gets no chi-square.
Famille FamilleBibliotheque(const ParentTirage& p) {
  using vb::CStr;
  if (p.code == "Uni") return {1, CStr(p.Param1), CStr(p.Param2)};
  if (p.code == "Exp") return {2, CStr(p.Param2), ""};
  if (p.code == "Gamma") return {4, CStr(p.Param2), CStr(p.Param1)};
  // Scale first, then shape: a chi-square with Param1 = 6 and Param2 = 1 is written "2 3".
  if (p.code == "kh2") return {4, CStr(2 * p.Param2), CStr(p.Param1 * 0.5)};
  return {3, CStr(p.Param1), CStr(p.Param2)};
}

}  // namespace

int16_t NumeroStatistique(int16_t option) {
  switch (option) {
    case 1: return 1;
    case 2: return 2;
    case 3:
    // Option 0, the m/s one, shares number 3 with Student's t; any option beyond those listed, -1
    // included, falls to 5.
    case 0: return 3;
    case 4: return 4;
    default: return 5;
  }
}

std::string NombreTiragesCorrige(const std::string& texte) {
  if (LitNombre(texte) < 100) return "100";
  if (LitNombre(texte) > 10000000) return "10000000";
  // Within the range the text goes back as typed, not rewritten from the number read.
  return texte;
}

std::string TexteParametresTirage(const DescriptionTirage& d) {
  const bool deux = d.parents[0] && d.parents[1];
  std::string t = vb::CStr(d.graine) + SautLigne + (deux ? "2" : "1") + SautLigne;
  for (const auto& p : d.parents) {
    if (!p) continue;
    const Famille f = FamilleBibliotheque(*p);
    t += std::to_string(f.numero) + SautLigne + f.premiere + " " + f.seconde + SautLigne;
  }
  t += std::to_string(NumeroStatistique(d.option)) + SautLigne;
  // Student's t has a hypothesis line and m/s a fixed one, the limits have their level, and the
  // mean and standard deviation have no line at all.
  if (d.option == 3) t += (d.hypotheseParente ? std::string("F 0") : "T " + vb::CStr(d.hypothese)) + SautLigne;
  else if (d.option == 0) t += "T 0" + SautLigne;
  else if (d.option != 1 && d.option != 2) t += vb::CStr(d.niveau) + SautLigne;
  // An unused parent leaves its place empty, but the blank stays and tells which side the size
  // belongs to.
  t += (d.parents[0] ? d.parents[0]->taille : "") + " " + (d.parents[1] ? d.parents[1]->taille : "") + SautLigne;
  return t + d.tirages + SautLigne;
}

bool EcritParametresTirage(const std::string& path, const std::string& texte) {
  std::error_code ec;
  // A file that does not exist is no error here, so a first run passes.
  std::filesystem::remove(path, ec);
  if (ec) return false;
  try {
    vb::WriteFileBytes(path, vb::ToWindows1252(texte));
  } catch (const vb::RuntimeError&) {
    return false;
  }
  return true;
}
