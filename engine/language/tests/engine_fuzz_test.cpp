// Mutated command programs through the engine's entry, built with the
// address and undefined-behaviour sanitizers. Each input is saved before it
// runs, so a crash or a hang (the test's timeout) leaves it behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/language/engine_run.h"

namespace {

namespace fs = std::filesystem;

const char* const kSeeds[] = {
    "$COMM COLONNES=256; PCOLONNES=132;$/\r\n$PROBLEME OBJETS=2; FICHIER=data.don; TITRE='Essai  n''1';$/\r\n"
    "$PROB UNITE=11; FICHIER=data.don; FORMAT=SBIN; REMBOBINE; NOBREF;$/\r\n$STOP$/\r\n",
    "$COMM FICHIER=second.zep; UNITE=12; REMBOBINE;$/\r\n",
    "$PROB OBJETS=1; ADD=2; SUJETS=10; FICHIER=data.don; FORMAT='(F4.0)'; CONTENU=DONNEES; DONNEES;\r\n"
    "$XYZ A=1; $OBJETS NOMS=A,B; $TRAN A:=:'x';$/\r\n$STOP$/\r\n",
    "$COMM PLIGNES=12; COFICHIER=x; INTER;$/\r\n$PROB OBJETS=1; FICHIER=absent.don;$/\r\n",
    "# comment\r\n$prob objets=1; fichier=data.don; format=pgm;$ /\r\n$STOP $/\r\n",
    "$COMM COLONNES=20;$/\r\n$PROB OBJETS=3;\r\n FICHIER=data.don;$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=5; FICHIER=data.don; $OBJETS NOMS=AGE,SEXE,(X1>X3); LABEL=AGE; UTILES=2*(X1>X2),SEXE,1>5:2;\r\n"
    " MANQUANT(SEXE)=9; MINIMUM=5*0; MAXIMUM(AGE,X3)=1>2:0.25; NOCOMPLETS; ALPHA='A,B',X3; FREQUENCE=5;$/\r\n$STOP$/\r\n",
    "$COMM COLONNES=256;$/\r\n$PROB OBJETS=4; FICHIER=data.don;\r\n$OBJETS NOMS=AGE,SEXE,REP,X1;\r\n"
    "$CATEG CODES(SEXE,AGE)=1>3; TEXTES(REP)=OUI,NON,'A,B',R1>R3; BORNES(AGE)=20,40,60; NOMS(AGE)=A,B,C,D;\r\n"
    " NOMS(SEXE)=H,F,X; NO&PRECEDENT; CODES(X1)=2*(1>2:0.5);$/\r\n$STOP$/\r\n",
    "$PROB OBJETS=2; FICHIER=data.don;\r\n$CATEG CODES(1)=1,2; CODES(2)=1,2; NOMS(2)=X,Y,Z;$/\r\n$STOP$/\r\n",
};

// Characters the command language gives a meaning to; braces are left out
// because the log echoes command lines as they stand.
const std::string kAlphabet = "$/;='#()>:,+-.*E0123456789 \r\n\tAZaz\xe9\x80\xff\"PROBCMFIHUNTLSG";

std::string Mutate(std::string text, std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 5);
  const int edits = 1 + static_cast<int>(random() % 6);
  for (int e = 0; e < edits; ++e) {
    const std::size_t n = text.size();
    const std::size_t at = n ? random() % (n + 1) : 0;
    const char c = kAlphabet[random() % kAlphabet.size()];
    switch (kind(random)) {
      case 0: if (at < n) text[at] = c; break;
      case 1: text.insert(at, 1, c); break;
      case 2: if (at < n) text.erase(at, 1 + random() % 8); break;
      case 3: text.insert(at, text.substr(random() % (n + 1), random() % 40)); break;
      case 4: text.insert(at, std::string(1 + random() % 300, c)); break;
      case 5: text.resize(at); break;
    }
  }
  return text;
}

// Every error and warning of the log is closed, and none overlaps another.
bool BracesBalance(const std::string& log) {
  std::vector<std::string> open;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "{" || line == "{{") {
      if (!open.empty()) return false;
      open.push_back(line);
    } else if (line == "}" || line == "}}") {
      if (open.empty() || open.back().size() != line.size()) return false;
      open.pop_back();
    }
  }
  return open.empty();
}

TEST(EngineFuzz, MutatedProgramsEndWithAStatusAndClosedMessages) {
  const fs::path folder = fs::temp_directory_path() / ("tarvo-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  std::ofstream("data.don", std::ios::binary) << "1 2\r\n3 4\r\n";
  std::ofstream("second.zep", std::ios::binary) << "$STOP$/\r\n";
  const fs::path kept = fs::path(TARVO_BIN_DIR).parent_path() / "tests" / "engine_fuzz_input.zep";

  std::mt19937 random(20261215);
  for (int i = 0; i < 4000; ++i) {
    const std::string program = Mutate(kSeeds[i % std::size(kSeeds)], random);
    std::ofstream(kept, std::ios::binary) << program;
    std::ofstream("prog.zep", std::ios::binary) << program;
    std::int32_t status = -1;
    tarvo::RunEngine(i % 2 ? tarvo::EngineLanguage::English : tarvo::EngineLanguage::French, "prog.zep",
                     "prog.lst", "prog.log", status, nullptr);
    ASSERT_TRUE(status == 0 || status == 1) << "input kept in " << kept;
    std::ifstream in("prog.log", std::ios::binary);
    std::ostringstream log;
    log << in.rdbuf();
    ASSERT_TRUE(BracesBalance(log.str())) << "input kept in " << kept << "\n" << log.str();
  }
  fs::remove(kept);
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
