// Writes the example data sets as data files of the GUIDE folders: each set
// under its French short name in plain letters (accents dropped, blanks as
// "-"), with extension ".don", the same files in every folder given.
//   write_example_files <folder>...
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/data/example_data.h"

namespace {

std::string NomFichier(int k) {
  std::string nom = NomExemple(k, 0);
  for (const char* e : {"\xc3\xa9", "\xc3\xa8"}) {  // é, è
    for (size_t p = nom.find(e); p != std::string::npos; p = nom.find(e)) nom.replace(p, 2, "e");
  }
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  for (char& c : nom) c = c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
  return nom + ".don";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: write_example_files <folder>...\n");
    return 2;
  }
  for (int a = 1; a < argc; ++a) {
    std::filesystem::create_directories(argv[a]);
    for (int k = 1; k <= NombreExemples; ++k) {
      const std::filesystem::path file = std::filesystem::path(argv[a]) / NomFichier(k);
      std::ofstream out(file, std::ios::binary);
      out << TexteExemple(k);
      if (!out) {
        std::fprintf(stderr, "write_example_files: cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return 0;
}
