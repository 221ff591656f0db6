// Both builds of the engine loaded in one process, called through their
// exported routines as the program calls them.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/temporary_folder.h"

namespace {

using Entry = int (*)(const char*, const char*, const char*, std::int32_t*, std::int32_t, std::int32_t,
                      std::int32_t);

Entry Load(const char* library, const char* routine) {
  void* handle = dlopen((std::string(TARVO_BIN_DIR) + "/" + library).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  return reinterpret_cast<Entry>(dlsym(handle, routine));
}

int OpenDescriptors() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir)) ++count;
    closedir(dir);
  }
  return count;
}

class Exports : public ::testing::Test {
 protected:
  struct Run {
    int result;
    std::int32_t status;
    std::string listing, log;
  };
  // Paths as the program passes them: blank-padded buffers with their lengths.
  Run Call(Entry entry, const std::string& commands) {
    const std::string program = (folder_ / "prog.zep").string();
    std::ofstream(program, std::ios::binary) << commands;
    const std::string listing = (folder_ / "prog.lst").string() + "   ";
    const std::string log = (folder_ / "prog.log").string() + " ";
    Run run{-1, -1, "", ""};
    const std::string dayBefore = Today();
    run.result = entry(program.data(), listing.data(), log.data(), &run.status,
                       static_cast<std::int32_t>(program.size()), static_cast<std::int32_t>(listing.size()),
                       static_cast<std::int32_t>(log.size()));
    run.listing = Read(folder_ / "prog.lst");
    run.log = Read(folder_ / "prog.log");
    // The run is dated on the day it started or, across midnight, the next one.
    for (const std::string& day : {dayBefore, Today()})
      for (std::string* text : {&run.listing, &run.log}) Replace(*text, day, kTitle);
    return run;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
  static std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char title[32];
    std::snprintf(title, sizeof title, "ZEP    %02d/%02d/%02d", local.tm_mday, local.tm_mon + 1, local.tm_year % 100);
    return title;
  }

  // The page title with its date, as Call leaves it in the texts it read.
  static constexpr const char* kTitle = "ZEP    dd/mm/yy";

  TemporaryFolder temporary_{"tarvo-exports"};
  const std::filesystem::path folder_ = temporary_.path();
};

TEST_F(Exports, BothBuildsInOneProcess) {
  const Entry fr = Load("libZEPFR.so", "ZEPfr");
  const Entry en = Load("libZEPEN.so", "ZEPus");
  ASSERT_TRUE(fr);
  ASSERT_TRUE(en);
  const int descriptors = OpenDescriptors();
  std::string header = "\fPage   1 - " + std::string(kTitle);
  header.resize(80, ' ');
  // Each listing opens with the banner of the build's analysis stage.
  const auto afterBanner = [](const std::string& listing) {
    const std::size_t end = listing.find("Tarvo team.\r\n");
    return end == std::string::npos ? listing : listing.substr(end + 13);
  };

  for (int round = 0; round < 2; ++round) {
    const Run french = Call(fr, "$STOP$/\r\n");
    EXPECT_EQ(french.result, 0);
    EXPECT_EQ(french.status, 0);
    EXPECT_EQ(afterBanner(french.listing), header + "\r\n \r\nFIN DES DEMANDES. ARRET NORMAL.\r\n");
    EXPECT_EQ(french.log, std::string(kTitle) + "\r\n \r\nCOMMANDES LUES:\r\n \r\n$STOP$/\r\n");
    const Run english = Call(en, "$STOP$/\r\n");
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(afterBanner(english.listing), header + "\r\n \r\nEND OF REQUESTS. NORMAL END OF EXECUTION.\r\n");
    EXPECT_EQ(english.log, std::string(kTitle) + "\r\n \r\nCOMMANDS READ:\r\n \r\n$STOP$/\r\n");
  }
  // A run that changed the widths and read a second command file leaves
  // nothing behind for the next one.
  std::ofstream(folder_ / "second.zep", std::ios::binary) << "$COMM PCOLONNES=132;$/\r\n";
  const Run before = Call(fr, "$STOP$/\r\n");
  std::string second = (folder_ / "second.zep").string();
  for (size_t at = second.find('\''); at != std::string::npos; at = second.find('\'', at + 2)) second.insert(at, "'");
  Call(fr, "$COMM COLONNES=256; PLIGNES=12;$/\r\n$COMM FICHIER='" + second + "'; UNITE=20;$/\r\n");
  const Run after = Call(fr, "$STOP$/\r\n");
  EXPECT_EQ(after.listing, before.listing);
  EXPECT_EQ(after.log, before.log);
  EXPECT_EQ(OpenDescriptors(), descriptors);

  // The caller learns of a run that could not start from the status only.
  const std::string missing = (folder_ / "absent.zep").string();
  const std::string listing = (folder_ / "a.lst").string(), log = (folder_ / "a.log").string();
  std::int32_t status = 0;
  EXPECT_EQ(fr(missing.data(), listing.data(), log.data(), &status, static_cast<std::int32_t>(missing.size()),
               static_cast<std::int32_t>(listing.size()), static_cast<std::int32_t>(log.size())),
            0);
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(std::filesystem::exists(listing));
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

// A comparison analysed by each build: the Student test of groups 1 and 2
// (R t.test(var.equal = TRUE): t -3.4472 on 7 df, p 0.0054 one-sided).
TEST_F(Exports, BothBuildsAnalyseAComparison) {
  const Entry fr = Load("libZEPFR.so", "ZEPfr");
  const Entry en = Load("libZEPEN.so", "ZEPus");
  ASSERT_TRUE(fr);
  ASSERT_TRUE(en);
  // Quoted, each apostrophe doubled: the folder's path holds blanks and
  // apostrophes. It goes on over lines of 80 columns, never parting a doubled
  // apostrophe, as a path of any length must: a line is read to its 256th
  // column only.
  std::string data = "'";
  for (char c : (folder_ / "data.don").string()) data += c == '\'' ? std::string("''") : std::string(1, c);
  data += "'";
  for (size_t cut = 80; cut < data.size(); cut += 80 + 2) {
    if (data[cut - 1] == '\'' && data[cut] == '\'') --cut;
    data.insert(cut, "\r\n");
  }
  std::ofstream(folder_ / "data.don", std::ios::binary) << "1 4.1\r\n1 5.3\r\n1 6.0\r\n1 4.8\r\n2 6.2\r\n2 7.1\r\n2 5.9\r\n2 6.8\r\n2 7.4\r\n"
                                           "3 5.0\r\n3 4.2\r\n3 4.9\r\n3 5.5\r\n3 3.8\r\n3 4.6\r\n";
  const std::string line = "      -1.6300      -2.3124      0.47285      -3.4472    7.00  0.0054  \r\n";
  const Run french = Call(fr, "$COMM COLONNES=256;$/\r\n$PROB OBJETS=2; FICHIER=" + data + ";\r\n$OBJETS NOMS=GRP,Y;$/\r\n"
                              "$PLAN GFAC=1; DEP=1; GSYM=A;$/\r\n$COMP FORMULES = A1,A2;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(french.status, 0);
  EXPECT_NE(french.listing.find("PROBLEME No.  1  COMPARAISON No.  1 "), std::string::npos) << french.listing;
  EXPECT_NE(french.listing.find(line), std::string::npos);
  const Run english = Call(en, "$COMM COLUMNS=256;$/\r\n$PROB OBJECTS=2; FILE=" + data + ";\r\n$OBJECTS NAMES=GRP,Y;$/\r\n"
                               "$DESIGN GFAC=1; DEP=1; GSYM=A;$/\r\n$COMP FORMULAS = A1,A2;$/\r\n$STOP$/\r\n");
  EXPECT_EQ(english.status, 0);
  EXPECT_NE(english.listing.find("PROBLEM No.  1  COMPARISON No.  1 "), std::string::npos) << english.listing;
  EXPECT_NE(english.listing.find(line), std::string::npos);
}

}  // namespace
