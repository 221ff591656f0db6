// Reading back what an export wrote, for tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The whole file as bytes.
inline std::string LitFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The lines of a text whose every line ends CR LF (checked).
inline std::vector<std::string> LignesCRLF(const std::string& texte) {
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(texte.substr(debut, fin - debut));
  EXPECT_EQ(debut, texte.size()) << "every line ends CR LF";
  return lignes;
}
