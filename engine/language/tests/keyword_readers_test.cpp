#include "engine/language/keyword_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/language/paragraph_text.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/tests/paragraph_fixture.h"

namespace {

using std::int32_t;
using tarvo::KeywordEntry;
using tarvo::testing::Paragraph;
using tarvo::testing::SetParagraph;

const KeywordEntry kFile{";FICHIER  ", 8, 3};
const KeywordEntry kUnit{";UNITE    ", 6, 5};
const KeywordEntry kRewind{"REMBOBINE ", 9, 4};

class KeywordReaders : public tarvo::testing::ListingFixture {
 protected:
  // The log written since the last call.
  std::string takeLog() {
    const std::string text = this->text("log.log");
    tarvo::fio::units().open(97, folder_ / "log.log", tarvo::fio::OpenStatus::Replace,
                             tarvo::fio::Carriage::Fortran);
    return text;
  }
};

enum class Reader { Text, Integer, Logical };

struct Case {
  Reader reader;
  const char* text;
  const char* quoted;
  const char* value;   // the value read, "" for the default
  const char* logged;  // a detail record of the diagnostic, "" for none
  const char* after;   // the text afterwards: "" unchanged, "*" the one command blanked
};

TEST_F(KeywordReaders, ReadValuesAndReportMalformedCommands) {
  const Case cases[] = {
      {Reader::Text, ";FICH=A.DAT;", "", "A.DAT", "", "*"},
      {Reader::Text, ";FI=A.DAT;", "", "A.DAT", "", "*"},
      {Reader::Text, ";F=A.DAT;", "", "", "", ""},
      {Reader::Text, ";FICX=A;", "", "", ";FICX non admis comme abr\xe9viation de ;FICHIER", ""},
      {Reader::Text, ";FICHIERS=A;", "", "", ";FICHIER non suivi de = ni (", ""},
      {Reader::Text, ";FICHIER=A", "", "", "; manquant en fin de phrase\r\npour le mot cl\xe9 ;FICHIER  \r\n", ""},
      {Reader::Text, ";FICHIER(A);", "", "", "Pas de = apr\xe8s \r\n;FICHIER\r\npour le mot cl\xe9 ;FICHIER\r\n", ""},
      {Reader::Text, ";FICHIER=A;FICHIER=B;", "", "B", "", ";         ;         ;"},
      {Reader::Text, ";FICHIER=;", "", " ", "", "*"},
      {Reader::Text, ";T=;FICHIER=Q;", "....^^^^^^^^^^", "", "", ""},
      {Reader::Integer, ";UNITE=12;", "", "12", "", "*"},
      {Reader::Integer, ";UNITE=-3;", "", "-3", "", "*"},
      {Reader::Integer, ";UNITE=+5;", "", "5", "", "*"},
      {Reader::Integer, ";UNITE=2147483647;", "", "2147483647", "", "*"},
      {Reader::Integer, ";UNITE=;", "", "", "Pas de nombre apr\xe8s  = ou Trop de chiffres.", ""},
      {Reader::Integer, ";UNITE=12345678901;", "", "", "Pas de nombre apr\xe8s  = ou Trop de chiffres.", ""},
      // Ten digits beyond a 32-bit integer are no number either.
      {Reader::Integer, ";UNITE=2147483648;", "", "", "Pas de nombre apr\xe8s  = ou Trop de chiffres.", ""},
      {Reader::Integer, ";UNITE=12A;", "", "", "Texte ill\xe9gal trouv\xe9: A au lieu de ; ou ;", ""},
      {Reader::Integer, ";UNITE=12;X;", ".........^..", "",
       "le s\xe9parateur apr\xe8s la valeur de ;UNITE     est en \"commentaire\".", ""},
      {Reader::Logical, ";REMBOBINE;", "", "1", "", "*"},
      {Reader::Logical, ";NOREMBOBINE;", "", "0", "", "*"},
      {Reader::Logical, ";REMB;", "", "1", "", "*"},
      {Reader::Logical, ";REM;", "", "", "", ""},
      {Reader::Logical, ";NOREMB;", "", "0", "", "*"},
      {Reader::Logical, ";REMBOBINE=1;", "", "", "; apr\xe8s\r\nREMBOBINE\r\npour le mot cl\xe9 REMBOBINE\r\n", ""},
      {Reader::Logical, ";REMBOX;", "", "", "REMBOX non admis comme abr\xe9viation de REMBOBINE", ""},
  };
  for (const Case& c : cases) {
    SetParagraph(c.text, c.quoted);
    const std::string before = Paragraph();
    int32_t kpos = 0, epos = 0, err = -1;
    std::string value;
    if (c.reader == Reader::Text) {
      std::string text = "DEFAULT     ";
      tarvo::CSCALX(kFile, 1, tarvo::parlen, text, kpos, epos, err);
      value = text == "DEFAULT     " ? "" : text.substr(0, std::max<std::size_t>(text.find_last_not_of(' ') + 1, 1));
    } else {
      const auto& keyword = c.reader == Reader::Integer ? kUnit : kRewind;
      const int32_t v = c.reader == Reader::Integer ? tarvo::ISCALX(keyword, 1, tarvo::parlen, 95, kpos, epos, err)
                                                    : tarvo::LSCALX(keyword, 1, tarvo::parlen, 7, kpos, epos, err);
      value = (c.reader == Reader::Integer ? v == 95 : v == 7) || err != 0 ? "" : std::to_string(v);
    }
    const std::string log = takeLog();
    EXPECT_EQ(err, *c.logged ? 1 : 0) << c.text;
    if (err == 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    if (*c.logged) {
      EXPECT_NE(log.find(c.logged), std::string::npos) << c.text << "\n" << log;
    } else {
      EXPECT_EQ(log, "") << c.text;
    }
    const std::string consumed = before.front() + std::string(before.size() - 2, ' ') + before.back();
    const std::string after = std::string(c.after) == "*" ? consumed : *c.after ? c.after : before;
    EXPECT_EQ(Paragraph(), after) << c.text;
  }
}

TEST_F(KeywordReaders, DiagnosticBlockPointsAtTheError) {
  SetParagraph(";UNITE=12A;");
  int32_t kpos = 0, epos = 0, err = 0;
  tarvo::ISCALX(kUnit, 1, tarvo::parlen, 95, kpos, epos, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(takeLog(),
            "{\r\n\r\n*** ERREUR dans une analyse de nombre (INUM):\r\n;UNITE=12A;\r\n+++++++++\r\n"
            "Texte ill\xe9gal trouv\xe9: A au lieu de ; ou ;\r\n}\r\n");
  tarvo::engineLanguage = tarvo::EngineLanguage::English;
  const KeywordEntry unit{";UNIT     ", 5, 5};
  SetParagraph(";UNIT=12A;");
  tarvo::ISCALX(unit, 1, tarvo::parlen, 95, kpos, epos, err);
  EXPECT_EQ(takeLog(),
            "{\r\n\r\n*** ERROR when analyzing number (INUM):\r\n;UNIT=12A;\r\n++++++++\r\n"
            "Illegal text found: A instead of ; or ;\r\n}\r\n");
}

TEST_F(KeywordReaders, ItemReaders) {
  int32_t epos = 0, which = -1, err = -1, n = 0;
  // Backwards from the last digit: the sign ends the number.
  SetParagraph("X-12)");
  tarvo::INUM(4, 1, -1, ")", ")", 0, epos, which, n, err);
  EXPECT_EQ(n, -12);
  EXPECT_EQ(epos, 1);
  SetParagraph("12)");
  tarvo::INUM(1, 3, 1, ")", ";", 1, epos, which, n, err);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(epos, 3);
  EXPECT_EQ(which, 1);
  tarvo::INUM(3, 1, 1, ")", ";", 1, epos, which, n, err);
  EXPECT_EQ(err, 1);
  EXPECT_NE(takeLog().find("Incr\xe9ment et limite incoh\xe9rents."), std::string::npos);

  struct RealCase {
    const char* text;
    double value;  // the literal's own conversion
    int32_t stop;
  };
  for (const RealCase& c : {RealCase{"1.5E-3;", 1.5E-3, 7}, RealCase{"2;", 2.0, 2}, RealCase{"1d3;", 1000.0, 4},
                            RealCase{"-.5e+1;", -5.0, 7}, RealCase{"1.2.3;", 1.2, 4}}) {
    SetParagraph(c.text);
    double x = 0;
    tarvo::DNUM(1, tarvo::parlen, 1, ";", ";", 0, epos, which, x, err);
    EXPECT_EQ(err, 0) << c.text;
    EXPECT_EQ(x, c.value) << c.text;
    EXPECT_EQ(epos, c.stop) << c.text;
  }
  // Backwards, as the vector readers read a bound before its delimiter.
  SetParagraph("A=-2.5E-1;");
  double x = 0;
  tarvo::DNUM(9, 1, -1, "=", "=", 1, epos, which, x, err);
  EXPECT_EQ(x, -0.25);
  EXPECT_EQ(epos, 2);
  EXPECT_EQ(which, 1);
  takeLog();
  // Scanned but not a number: as no digit.
  for (const char* text : {"1E;", "E5;", "1E+;"}) {
    SetParagraph(text);
    x = 7;
    tarvo::DNUM(1, tarvo::parlen, 1, ";", ";", 0, epos, which, x, err);
    EXPECT_EQ(err, 1) << text;
    EXPECT_EQ(x, 7) << text;
    EXPECT_NE(takeLog().find("Pas de nombre apr\xe8s "), std::string::npos) << text;
  }
  SetParagraph(std::string(76, '1') + ";");
  tarvo::DNUM(1, tarvo::parlen, 1, ";", ";", 0, epos, which, x, err);
  EXPECT_EQ(err, 1);
  EXPECT_NE(takeLog().find("\r\nTrop de chiffres.\r\n"), std::string::npos);
  SetParagraph(std::string(75, '1') + ";");
  tarvo::DNUM(1, tarvo::parlen, 1, ";", ";", 0, epos, which, x, err);
  EXPECT_EQ(err, 0);

  std::string name(8, '?');
  SetParagraph("AGE,SEXE;");
  tarvo::CNUM(1, tarvo::parlen, 1, ",", ";", 1, epos, which, name, err);
  EXPECT_EQ(name, "AGE     ");
  EXPECT_EQ(epos, 4);
  EXPECT_EQ(which, 1);
  SetParagraph("A,B;", "^^^.");
  tarvo::CNUM(1, tarvo::parlen, 1, ",", ";", 1, epos, which, name, err);
  EXPECT_EQ(name, "A,B     ");
  EXPECT_EQ(which, 0);
  SetParagraph("X>Y;");
  tarvo::CNUM(1, tarvo::parlen, 1, ">", ";", 1, epos, which, name, err);
  EXPECT_EQ(name, "X       ");
  SetParagraph(",X;");
  tarvo::CNUM(1, tarvo::parlen, 1, ",", ";", 1, epos, which, name, err);
  EXPECT_EQ(err, 1);
  EXPECT_NE(takeLog().find("NOM manquant avant ,"), std::string::npos);
  SetParagraph("ABC");
  tarvo::CNUM(1, 3, 1, ",", ";", 1, epos, which, name, err);
  EXPECT_EQ(err, 1);
  EXPECT_NE(takeLog().find("DELIMITEUR manquant apr\xe8s ABC"), std::string::npos);
}

}  // namespace
