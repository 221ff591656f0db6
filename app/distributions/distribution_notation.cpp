/*
 * Builds the caption of a distribution, such as X# ~ 10+2N(0,1), from its code, parameters,
 * location and scale, and can reduce such markup to plain text. NotationEnrichie hands its
 * arguments to Construit, which formats the numbers into a Valeurs, looks up the code's rule in
 * the Notations table and sets scale, variable, transformation and truncation around the result.
 * TexteSimpleNotation is a separate later step on finished markup. In that markup { and } open a
 * subscript and a superscript, and ¤ with a letter stands for a symbol. The words follow the
 * global Langue.
 */
#include "app/distributions/distribution_notation.h"

#include <exception>
#include <functional>
#include <map>

#include "app/distributions/distribution_codes.h"
#include "app/platform/runtime/checked_math.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

// The words of the notations that depend on the language, French then English.
struct MotsNotation {
  // The markup keeps ¤b, ¤c and ¤Ö in both languages; beta, khi and racine are read only when
  // TexteSimpleNotation spells those symbols out.
  const char* beta;
  const char* khi;
  const char* racine;
  const char* demiNormale;
  const char* valeurExtreme;
  const char* binNeg;
  const char* betaBin;
  const char* fErreur;
  // Starts with its own space because Construit appends it directly to the caption.
  const char* tronquee;
  // The one-word form heads the negative binomial captions, while the spaced binNeg above appears
  // only inside the subscript of "BetMBN".
  const char* binNegCourt;
  const char* binNegMax;
  const char* binNegMin;
  const char* hypNeg;
  const char* logarithmique;
  const char* geo;
  const char* puissance;
  const char* lambdaGeneralisee;
};

// Words are matched to fields by position and share one type, so a field that is added or moved
// needs the same change in both rows; otherwise the later words shift without a compile error.
constexpr MotsNotation kMots[2] = {
    {"Bêta", "khi", "racine", "DN", "ValeurExtrême", "Bin Neg", "Bêta-Bin", "FErreur", " [tronquée]", "BinNeg",
     "BinNegMax", "BinNegMin", "HypNeg", "Logarithmique", "Géo", "FP", "Lambda généralisée"},
    {"Beta", "chi", "sqrt", "HN", "ExtremeValue", "Neg Bin", "Beta-Bin", "ErrorF", " [truncated]", "NegBin",
     "MaxNegBin", "MinNegBin", "NegHyp", "Logarithmic", "Geo", "PF", "Generalized Lambda"},
};

// The language is read at the call and not stored, so a change of Langue shows in the next
// caption. Any value other than 0 gives the English row.
const MotsNotation& Mots() { return kMots[Langue == 0 ? 0 : 1]; }

// The formatted values that the notations are made of.
struct Valeurs {
  // Element 0 is unused here and in s and f, so that index 1 is the first parameter.
  double a[6];
  // The same numbers as text: s is made with the negated decimal count, f with the count itself.
  // Construit may overwrite f[1] and f[2] with the s form.
  std::string s[6], f[6];
  double c, d;
  int16_t k;
  std::string C, D;
  // Set when Construit is entered with mode 3; it makes the "nor" rule write location and scale
  // inside the parentheses.
  bool varianteNormale;
  // court and fixe serve the values that a rule computes itself, in the same two forms as s and f.
  std::string court(double x) const { return FormateNombre(x, static_cast<int16_t>(-k)); }
  std::string fixe(double x) const { return FormateNombre(x, k); }
};

using Regle = std::function<std::string(const Valeurs&)>;

// The scale is written directly in front of n, so a sum must be enclosed or the factor would seem
// to belong to its first term: 2(A+B), not 2A+B. The # before the closing parenthesis ends the
// subscript that n finishes with.
std::string EnParentheses(const Valeurs& v, const std::string& n) { return v.d != 1.0 ? "(" + n + "#)" : n; }

// Built by the lambda on the first call and then kept for the life of the program. The rules ask
// Mots() for their words when they run; a word captured during the build would freeze the language
// of that moment. Keys are case-sensitive: "LG", "lg" and "Lgt" are three different codes.
const std::map<std::string, Regle, std::less<>>& Notations() {
  static const std::map<std::string, Regle, std::less<>> table = [] {
    std::map<std::string, Regle, std::less<>> t;
    // Parameter 5 is a mixing weight: 0.3 writes the coefficients 0.7 and 0.3. At 0 or 1 one term
    // is left, written without a coefficient.
    t["Bess1"] = [](const Valeurs& v) {
      const double w = v.a[5];
      if (w == 0.0 || w == 1.0) return "¤c#@2{" + v.s[2];
      return EnParentheses(v, v.fixe(1 - w) + "¤c#@2{" + v.s[2] + "#+" + v.f[5] + "¤c#@2{" + v.s[2]);
    };
    // Here the coefficients are 1+w and w with a minus sign between them, so 0.3 writes 1.3 and
    // 0.3, whose difference stays 1.
    t["Bess2"] = [](const Valeurs& v) {
      const double w = v.a[5];
      if (w == 0.0) return "¤c#@2{" + v.s[2];
      if (w == 1.0) return v.f[5] + "¤c#@2{" + v.s[2];
      return EnParentheses(v, v.fixe(1 + w) + "¤c#@2{" + v.s[2] + "#-" + v.f[5] + "¤c#@2{" + v.s[2]);
    };
    t["Bet"] = [](const Valeurs& v) { return "¤b#(" + v.f[1] + "," + v.f[2] + ")"; };
    t["BetC"] = [](const Valeurs& v) { return "¤b{C #(" + v.f[1] + "," + v.f[2] + ")"; };
    t["BetMB"] = [](const Valeurs& v) { return "¤b{M-Bin #(" + v.f[1] + "," + v.f[2] + ";" + v.s[3] + ")"; };
    t["BetMBN"] = [](const Valeurs& v) {
      return std::string("¤b{M-") + Mots().binNeg + "#(" + v.f[1] + "," + v.f[2] + ";" + v.s[3] + ")";
    };
    t["BetII"] = [](const Valeurs& v) { return "¤b{II #(" + v.f[1] + "," + v.f[2] + ")"; };
    t["BetInv"] = [](const Valeurs& v) { return "¤b}-1#(" + v.f[1] + "," + v.f[2] + ")"; };
    t["BetP"] = [](const Valeurs& v) { return "¤b}" + v.s[5] + "#(" + v.f[1] + "," + v.f[2] + ")"; };
    t["Bnc"] = [](const Valeurs& v) { return "¤b'#(" + v.f[1] + "," + v.f[2] + ";" + v.f[5] + ")"; };
    t["Bdnc"] = [](const Valeurs& v) {
      return "¤b\"#(" + v.f[1] + "," + v.f[2] + ";" + v.f[5] + "," + v.s[4] + ")";
    };
    t["BetJ"] = [](const Valeurs& v) {
      return "J-¤b#(" + v.f[1] + "," + v.f[2] + "," + v.f[3] + "," + v.f[4] + "," + v.f[5] + ")";
    };
    t["BetS$"] = [](const Valeurs&) { return std::string("S-¤b (V&K)"); };
    t["BetS1$"] = [](const Valeurs&) { return std::string("S-¤b1 (| ¤n)"); };
    t["BetS2$"] = [](const Valeurs&) { return std::string("S-¤b2 (simulation)"); };
    // Parameters 1 and 2 belong to the left Beta, 3 and 4 to the right one. The sign is captured
    // as a bare pointer, so it has to be a string literal or something else that outlives the
    // table.
    auto deuxBetas = [](const char* signe) {
      return [signe](const Valeurs& v) {
        return "¤b#(" + v.s[1] + "," + v.s[2] + ")" + signe + "¤b#(" + v.s[3] + "," + v.s[4] + ")";
      };
    };
    t["bbd"] = deuxBetas(" - ");
    t["bbr"] = deuxBetas(" / ");
    t["bbp"] = deuxBetas(" × ");
    // Relies on the odds of a Beta(a,b) being a/b times an F with 2a and 2b degrees of freedom.
    // Parameters 2, 4, 3 and 5 thus give 0.5 F with 4 and 8 degrees over 0.6 F with 6 and 10.
    t["bbo"] = [](const Valeurs& v) {
      return v.fixe(vb::Divide(v.a[1], v.a[2])) + "F{" + v.court(2 * v.a[1]) + "," + v.court(2 * v.a[2]) + "# / " +
             v.fixe(vb::Divide(v.a[3], v.a[4])) + "F{" + v.court(2 * v.a[3]) + "," + v.court(2 * v.a[4]);
    };
    t["imp"] = [](const Valeurs& v) {
      return "Dirichlet(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + "," + v.s[4] + ")";
    };
    const std::pair<const char*, const char*> dirichlet[] = {
        {"Dr", "Dirichlet Rapport 1/2 & #("},          {"DrS", "Dirichlet Rapport 1/(1+2) & #("},
        {"Dp", "Dirichlet Produit 1×2 & #("},           {"Ddr1", "Dirichlet Rapport (1-2)/1 & #("},
        {"Ddr2", "Dirichlet Rapport (1-2)/2 & #("},     {"Ddr12", "Dirichlet Rapport (1-2)/½(1+2) & #("}};
    // Before C++20 a lambda cannot capture a structured binding, so the head goes through the
    // local debut, of which the rule keeps its own copy.
    for (const auto& [code, tete] : dirichlet) {
      std::string debut = tete;
      t[code] = [debut](const Valeurs& v) { return debut + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")"; };
    }
    t["Dd"] = [](const Valeurs&) { return std::string("Dirichlet Différence 1-2"); };
    t["BinC"] = [](const Valeurs& v) { return "Bin-C#(" + v.f[1] + ";" + v.s[2] + ")"; };
    t["BinCF"] = [](const Valeurs& v) { return "Bin-F#(" + v.s[1] + "," + v.s[2] + ";" + v.f[3] + ")"; };
    t["BinNegC"] = [](const Valeurs& v) {
      return std::string(Mots().binNegCourt) + "C#(" + v.f[1] + ";" + v.s[2] + ")";
    };
    t["BinNegF"] = [](const Valeurs& v) {
      return std::string(Mots().binNegCourt) + "F#(" + v.s[1] + "," + v.s[2] + ";" + v.f[3] + ")";
    };
    t["PoiC"] = [](const Valeurs& v) { return "Poi-C#(" + v.s[1] + ")"; };
    t["PoiCF"] = [](const Valeurs& v) { return "Poi-CF#(" + v.s[1] + "," + v.f[2] + ")"; };
    // Parameter 3 is written ahead of parameter 2: the values 10, 4 and 30 read (10,30;4). "HGF"
    // below keeps the order 1, 2, 3.
    t["HGC"] = [](const Valeurs& v) { return "Hyp-C#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + ")"; };
    t["HGF"] = [](const Valeurs& v) { return "Hyp-F#(" + v.s[1] + "," + v.s[2] + ";" + v.f[3] + ")"; };
    t["HGncC"] = [](const Valeurs& v) {
      return "Hyp-nc-C#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + " | " + v.f[5] + ")";
    };
    t["HGncF"] = [](const Valeurs& v) {
      return "Hyp-nc-F#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + "," + v.s[4] + " | " + v.s[5] + ")";
    };
    t["BS"] = [](const Valeurs& v) { return "BS(" + v.f[5] + ")"; };
    t["Bu1"] = [](const Valeurs&) { return std::string("Burr{I"); };
    const std::pair<const char*, const char*> burrUn[] = {
        {"Bu2", "Burr{II #("}, {"Bu7", "Burr{VII #("}, {"Bu8", "Burr{VIII #("}, {"Bu10", "Burr{X #("},
        {"Bu11", "Burr{XI #("}};
    for (const auto& [code, tete] : burrUn) {
      std::string debut = tete;
      t[code] = [debut](const Valeurs& v) { return debut + v.f[2] + ")"; };
    }
    const std::pair<const char*, const char*> burrDeux[] = {
        {"Bu3", "Burr{III #("}, {"Bu4", "Burr{IV #("}, {"Bu5", "Burr{V #("}, {"Bu6", "Burr{VI #("},
        {"Bu12", "Burr{XII #("}, {"Bu9", "Burr{IX#("}};
    for (const auto& [code, tete] : burrDeux) {
      std::string debut = tete;
      t[code] = [debut](const Valeurs& v) { return debut + v.f[1] + ";" + v.f[2] + ")"; };
    }
    t["DGP"] = [](const Valeurs& v) { return "Double-Gamma#}" + v.s[5] + "#(" + v.s[2] + ")"; };
    t["R"] = [](const Valeurs& v) { return "r-K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")"; };
    // The subscripts are derived from the first two parameters: 3 and 20 give 2;19,17, that is
    // a1-1, a2-1 and a2-a1.
    auto correlationMultiple = [](const char* tete) {
      return [tete](const Valeurs& v) {
        return tete + v.court(v.a[1] - 1) + ";" + v.court(v.a[2] - 1) + "," + v.court(v.a[2] - v.a[1]) + "#(" +
               v.f[5] + ")";
      };
    };
    t["RM"] = correlationMultiple("R-K#{");
    t["R2M"] = correlationMultiple("R}2-K#@2{");
    t["Exp"] = [](const Valeurs& v) { return "Expon#(" + v.f[1] + ")"; };
    t["F"] = [](const Valeurs& v) { return "F#{" + v.s[1] + "," + v.s[2]; };
    t["Fnc"] = [](const Valeurs& v) { return "F@'#{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; };
    t["Fdnc"] = [](const Valeurs& v) {
      return "F@\"#{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + "," + v.s[4] + ")";
    };
    t["FE"] = [](const Valeurs& v) { return std::string(Mots().fErreur) + "#(" + v.f[5] + ")"; };
    t["FP"] = [](const Valeurs& v) { return std::string(Mots().puissance) + "#(" + v.f[5] + ")"; };
    t["Gamma"] = [](const Valeurs& v) { return "Gamma#(" + v.f[2] + ")"; };
    t["Erl"] = [](const Valeurs& v) { return "Erlang#(" + v.s[2] + ")"; };
    t["Pg"] = [](const Valeurs& v) { return "#Gamma#}" + v.s[5] + "#(" + v.f[2] + ")"; };
    t["kap"] = [](const Valeurs& v) { return "#Kappa#(" + v.f[1] + ";" + v.f[2] + ")"; };
    t["LG"] = [](const Valeurs& v) {
      return std::string(Mots().lambdaGeneralisee) + "#(" + v.s[1] + "," + v.s[2] + ")";
    };
    t["lg"] = [](const Valeurs& v) { return "Log-Gamma#(" + v.s[2] + "," + v.f[5] + ")"; };
    t["Gom"] = [](const Valeurs& v) { return "Gompertz#(" + v.s[1] + ")"; };
    t["IG"] = [](const Valeurs& v) { return "InvGauss#(" + v.f[5] + ")"; };
    t["Kp"] = [](const Valeurs& v) { return "K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")"; };
    t["K2"] = [](const Valeurs& v) {
      return "K#@2{" + v.s[1] + "," + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")";
    };
    t["kh2"] = [](const Valeurs& v) { return "¤c#@2{" + v.s[2]; };
    t["kh2Inv"] = [](const Valeurs& v) { return "¤c#@-2{" + v.s[2]; };
    t["khi"] = [](const Valeurs& v) { return "¤c#{" + v.s[2]; };
    t["khinv"] = [](const Valeurs& v) { return "¤c#@-1{" + v.s[2]; };
    // No parameter is read here or for Maxwell: they are the chi laws with 2 and 3 degrees of
    // freedom, as "cau" further down is the t with 1.
    t["Ray"] = [](const Valeurs&) { return std::string("Rayleigh (¤c#{2#)"); };
    t["Max"] = [](const Valeurs&) { return std::string("Maxwell (¤c#{3#)"); };
    t["ki2nc"] = [](const Valeurs& v) { return "¤c#@2{" + v.s[1] + "#(" + v.f[5] + ")"; };
    t["L2"] = [](const Valeurs& v) { return "¤L#@2{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; };
    t["Lp"] = [](const Valeurs& v) { return "¤L#@'{" + v.s[2] + "#(" + v.f[5] + ")"; };
    t["Ph2"] = [](const Valeurs& v) { return "¤j#@2{" + v.s[2]; };
    t["ph2Inv"] = [](const Valeurs& v) { return "¤j#@-2{" + v.s[2]; };
    t["phi"] = [](const Valeurs& v) { return "¤j#{" + v.s[2]; };
    t["phinv"] = [](const Valeurs& v) { return "¤j#@-1{" + v.s[2]; };
    t["ph2nc"] = [](const Valeurs& v) { return "¤j#@2{" + v.s[1] + "#(" + v.f[5] + ")"; };
    t["ps2"] = [](const Valeurs& v) { return "¤Y#@2{" + v.s[1] + "," + v.s[2] + "#(" + v.f[5] + ")"; };
    t["La"] = [](const Valeurs&) { return std::string("Laplace"); };
    t["LQ"] = [](const Valeurs&) { return std::string(Mots().logarithmique) + "#[0,1]"; };
    t["lo"] = [](const Valeurs&) { return std::string("Logist#"); };
    t["lo1"] = [](const Valeurs& v) { return "Logist{ I #(" + v.s[2] + ")"; };
    t["lo2"] = [](const Valeurs& v) { return "Logist{ II #(" + v.s[1] + ")"; };
    t["lo3"] = [](const Valeurs& v) { return "Logist{ III #(" + v.s[1] + ")"; };
    t["lo4"] = [](const Valeurs& v) { return "Logist{ IV #(" + v.s[1] + "," + v.s[2] + ")"; };
    t["Lgt"] = [](const Valeurs&) { return std::string("Logit#"); };
    t["Lno"] = [](const Valeurs& v) { return "LogN#(" + v.f[5] + ")"; };
    t["LnoM"] = [](const Valeurs& v) { return "LogN-Moy#(" + v.f[5] + ")"; };
    t["dnor"] = [](const Valeurs&) { return std::string(Mots().demiNormale); };
    // With c 10 and d 2, the variant writes 10 and 2 squared inside N( ), and shows a location of
    // 0 as well. Otherwise the standard N(0,1) is returned and Construit puts 10+2 in front of it.
    t["nor"] = [](const Valeurs& v) {
      if (v.varianteNormale) return "N(" + v.C + "," + v.fixe(v.d) + "}2#)";
      return std::string("N(0,1)");
    };
    // Parameters 2 and 4 are followed by a superscript 2, so they are standard deviations and not
    // variances.
    auto rapportNormales = [](const Valeurs& v) {
      return "N(" + v.s[1] + "," + v.s[2] + "}2#) / N(" + v.s[3] + "," + v.s[4] + "}2#) ¤r=" + v.s[5];
    };
    t["norR"] = rapportNormales;
    t["norRdll"] = rapportNormales;
    t["par1"] = [](const Valeurs& v) { return "Par#{I#(" + v.f[1] + ")"; };
    t["par2"] = [](const Valeurs& v) { return "Par#{II#(" + v.f[1] + ")"; };
    t["tri"] = [](const Valeurs& v) { return "Triang#(" + v.f[5] + ")"; };
    t["U"] = [](const Valeurs& v) { return "U#(" + v.s[1] + "," + v.s[2] + "," + v.s[3] + ")"; };
    t["Uni"] = [](const Valeurs&) { return std::string("Uni#[0,1]"); };
    t["Val1"] = [](const Valeurs&) { return std::string(Mots().valeurExtreme) + "{I"; };
    t["Val2"] = [](const Valeurs& v) { return std::string(Mots().valeurExtreme) + "{II #(" + v.s[2] + ")"; };
    t["Val3"] = [](const Valeurs& v) { return std::string(Mots().valeurExtreme) + "{III #(" + v.s[2] + ")"; };
    t["Gum"] = [](const Valeurs&) { return std::string("Gumbel"); };
    t["Wei"] = [](const Valeurs& v) { return "Weibull#(" + v.f[5] + ")"; };
    t["tg"] = [](const Valeurs& v) { return "t#{" + v.s[2]; };
    t["tnc"] = [](const Valeurs& v) { return "t#@'{" + v.s[2] + "#(" + v.f[5] + ")"; };
    t["tdnc"] = [](const Valeurs& v) { return "t#@\"{" + v.s[2] + "#(" + v.f[5] + "," + v.s[4] + ")"; };
    t["cau"] = [](const Valeurs&) { return std::string("Cauchy (t#{1#)"); };
    t["pt"] = [](const Valeurs& v) { return "p-t[" + v.s[4] + "t#@'{" + v.s[3] + "#(" + v.f[5] + ")]"; };
    t["ptK"] = [](const Valeurs& v) {
      return "p-t[" + v.s[4] + "K#@'{" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")]";
    };
    t["pF"] = [](const Valeurs& v) {
      return "p-F[" + v.s[4] + "F#@'{" + v.s[1] + "," + v.s[3] + "#(" + v.f[5] + ")]";
    };
    t["pFK"] = [](const Valeurs& v) {
      return "p-F[" + v.s[4] + "K@2{" + v.s[1] + ";" + v.s[2] + "," + v.s[3] + "#(" + v.f[5] + ")]";
    };
    t["S"] = [](const Valeurs&) { return std::string("S"); };
    // Adds the keys "F1" to "F5", with the same digit in the key and in the caption; "F" alone
    // remains the F law above.
    for (int i = 1; i <= 5; ++i) {
      const std::string tete = "Fid-Bin" + std::to_string(i) + "(";
      t["F" + std::to_string(i)] = [tete](const Valeurs& v) { return tete + v.s[1] + "," + v.s[2] + ")"; };
    }
    t["b"] = [](const Valeurs& v) { return "Berger_Hsu#{" + v.s[2]; };
    t["1EL"] = [](const Valeurs&) { return std::string("Distribution empirique"); };
    t["EL"] = [](const Valeurs&) { return std::string("Distribution empirique lissée"); };
    t["1Ber"] = [](const Valeurs& v) { return "Bern#(" + v.f[1] + ")"; };
    t["1B"] = [](const Valeurs& v) { return "Bin#(" + v.f[1] + ";" + v.s[2] + ")"; };
    // The first parameter takes the s form and the second the f form, the reverse of the Max and
    // Min rules below.
    auto binNeg = [](const Valeurs& v) { return std::string(Mots().binNegCourt) + "#(" + v.s[1] + ";" + v.f[2] + ")"; };
    t["1BN1"] = binNeg;
    t["1BN2"] = binNeg;
    auto binNegMax = [](const Valeurs& v) { return std::string(Mots().binNegMax) + "(" + v.f[1] + ";" + v.s[2] + ")"; };
    t["1BNMax1"] = binNegMax;
    t["1BNMax2"] = binNegMax;
    t["1BNMin"] = [](const Valeurs& v) { return std::string(Mots().binNegMin) + "(" + v.f[1] + ";" + v.s[2] + ")"; };
    t["1BB"] = [](const Valeurs& v) {
      return std::string(Mots().betaBin) + "#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + ")";
    };
    // Adds "1BB1" to "1BB3" beside the plain "1BB": the digit becomes a subscript of G, and
    // parameter 5 closes the list. Only that digit is fixed in tete, as the family word depends on
    // the language.
    for (int i = 1; i <= 3; ++i) {
      const std::string tete = "G{" + std::to_string(i) + "#";
      t["1BB" + std::to_string(i)] = [tete](const Valeurs& v) {
        return tete + Mots().betaBin + "#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + ";" + v.f[5] + ")";
      };
    }
    // The negative beta-binomial laws have no family name: their captions open
    // with the parenthesis.
    auto betaBinNeg = [](const Valeurs& v) { return "#(" + v.s[1] + "," + v.s[2] + ";" + v.s[3] + ")"; };
    t["1BBN1"] = betaBinNeg;
    t["1BBN2"] = betaBinNeg;
    t["1G"] = [](const Valeurs& v) { return std::string(Mots().geo) + "#(" + v.s[1] + ")"; };
    t["1HG"] = [](const Valeurs& v) { return "Hyp#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + ")"; };
    t["1HGNC"] = [](const Valeurs& v) {
      return "Hyp-nc#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + "|" + v.f[5] + ")";
    };
    t["1HGNa"] = [](const Valeurs& v) {
      return std::string(Mots().hypNeg) + "#(" + v.s[1] + ";" + v.s[2] + "," + v.s[3] + ")";
    };
    // Same family word as "1HGNa" but another order: the parameters 5, 2 and 9 read (5,9;2) here
    // and (5;2,9) there.
    auto hypNeg = [](const Valeurs& v) {
      return std::string(Mots().hypNeg) + "#(" + v.s[1] + "," + v.s[3] + ";" + v.s[2] + ")";
    };
    t["1HGN1"] = hypNeg;
    t["1HGN2"] = hypNeg;
    t["1L"] = [](const Valeurs& v) { return std::string(Mots().logarithmique) + "#(" + v.s[1] + ")"; };
    t["1Pt"] = [](const Valeurs& v) { return "Ponctuelle#(" + v.f[1] + ")"; };
    t["1P"] = [](const Valeurs& v) { return "Poi#(" + v.s[1] + ")"; };
    t["1Zi"] = [](const Valeurs& v) { return "Zipf#(" + v.f[1] + ";" + v.s[2] + ")"; };
    t["1PTWC"] = [](const Valeurs& v) {
      return "PTWC(" + v.f[1] + ";" + v.s[2] + "|" + v.s[3] + "," + v.s[4] + ")";
    };
    return t;
  }();
  return table;
}

bool EstPValeur(std::string_view code) {
  return code == Codept || code == CodeptK || code == CodepF || code == CodepFK;
}

// c followed by "+" when d > 0, c alone otherwise, nothing when c is 0.
std::string Prefixe(double c, double d, const std::string& C) {
  if (c == 0.0) return {};
  // A negative d brings its own minus sign, so no plus is added: 10 and -2 join as 10-2.
  return d > 0 ? C + "+" : C;
}

// A factor of 1 is left unwritten, and so is 0; a factor of -1 is written like any other number.
std::string EchelleEcrite(double d, int16_t k) { return d == 1.0 || d == 0.0 ? std::string() : FormateNombre(d, k); }

// Two of the caller's variables change: mode 3 comes back as 2, and Transfo comes back with the
// name of the underlying variable in it, even in mode 2, whose caption leaves the transformation
// out. variable is taken by value because it is replaced along the way.
std::string Construit(int16_t& mode, int16_t indent, std::string variable, const std::string& underlying,
                      const std::string& Tdis, std::string& Transfo, double r, int16_t CTronc, const double (&a)[6],
                      double c, double d, double cTrans, double dTrans, int16_t k) {
  Valeurs v{};
  v.varianteNormale = mode == 3;
  // From here on mode 3 behaves as mode 2; the difference survives only in varianteNormale, which
  // must therefore be set first.
  if (mode == 3) mode = 2;
  v.k = k;
  v.c = c;
  v.d = d;
  for (int i = 1; i <= 5; ++i) {
    v.a[i] = a[i];
    v.s[i] = FormateNombre(a[i], static_cast<int16_t>(-k));
    v.f[i] = FormateNombre(a[i], k);
  }
  // When the s form has no decimal point, f takes it over: with "3" and "3.00" the caption shows
  // 3. Parameters 3 to 5 keep their fixed decimals.
  for (int i = 1; i <= 2; ++i)
    if (v.s[i].find('.') == std::string::npos) v.f[i] = v.s[i];
  v.C = FormateNombre(c, k);
  v.D = EchelleEcrite(d, k);
  const std::string R = FormateNombre(r, static_cast<int16_t>(-k));
  const std::string prefixeTrans = Prefixe(cTrans, dTrans, FormateNombre(cTrans, k));
  const std::string DTrans = EchelleEcrite(dTrans, k);
  // For these codes the name passed by the caller gives way to p; a transformation further down
  // may still replace it.
  if (EstPValeur(Tdis)) variable = "p";

  std::string n;
  std::string prefixe = Prefixe(c, d, v.C);
  // Writes the Gamma divided by its own parameter and multiplies the scale by that parameter,
  // which leaves the law unchanged: d 0.5 and a[2] 4 give 2[Gamma(4)/4]. The brackets show that
  // the factor applies to the whole quotient. The table's rule is bypassed.
  if (Tdis == CodeGamma && variable == "¤l") {
    v.D = d == 1.0 || d == 0.0 ? std::string() : v.fixe(d * a[2]);
    n = "Gamma#(" + v.s[2] + ")/" + v.s[2];
    if (d != 1.0) n = "[" + n + "]";
  } else if (auto regle = Notations().find(Tdis); regle != Notations().end()) {
    // A code without a rule skips this and leaves n empty, the case that the caption step below
    // catches.
    n = regle->second(v);
  }
  const bool entier = !Tdis.empty() && Tdis[0] == '1';
  // Codes that begin with 1 take neither location nor scale, whatever c and d hold. The normal
  // variant already contains both, so adding them would show them twice. Codepar1 drops the
  // location but keeps the scale.
  if (!entier && !(Tdis == Codenor && v.varianteNormale)) n = (Tdis == Codepar1 ? "" : prefixe) + v.D + n;

  std::string transformation;
  if (!Transfo.empty()) {
    std::string variableSous = "V";
    if (!underlying.empty()) {
      // Done before the text is cut up below, so that both ways of building the transformation
      // carry the underlying name.
      Transfo = RemplaceTexte(Transfo, "V", underlying);
      variableSous = underlying;
    }
    // The first two characters of Transfo give way to a new left side: "x=V^2" with variable Z and
    // underlying Y becomes "Z=Y^2" when cTrans is 0 and dTrans is 1. A Transfo of a single
    // character makes substr throw, and NotationEnrichie then returns an empty caption.
    transformation = (variable.empty() ? "x" : variable) + "=" + prefixeTrans + DTrans + Transfo.substr(2);
    // When Transfo contains " [", the text before the bracket is used as it stands, and the left
    // side, location and scale just assembled are discarded: "x=V [0,1]" leaves "x=V ".
    if (const size_t domaine = Transfo.find(" ["); domaine != std::string::npos)
      transformation = Transfo.substr(0, domaine + 1);
    transformation += "   /  ";
    transformation = RemplaceTexte(transformation, "^2", "}2#");
    // The letter r is replaced by the formatted power, so r 0.5 becomes a superscript 0.5.
    transformation = RemplaceTexte(transformation, "^r", "}" + R + "#");
    transformation = RemplaceTexte(transformation, "sqr(|V|)", "¤Ö{ #|V|");
    // The law that follows is that of the untransformed variable, so the example above continues
    // with Y: Z=Y}2#   /   Y# ~ N(0,1).
    variable = variableSous;
  }

  std::string caption;
  if (!n.empty()) {
    // Mode 2 wants the notation alone; the other modes name the variable, X when none is given.
    caption = mode == 2 ? n : (variable.empty() ? "X" : variable) + "# ~ " + n;
  } else if (Tdis != CodeSpe) {
    // With no notation at all the code itself is the caption; for CodeSpe it stays empty.
    caption = Tdis;
  }
  if (mode == 2) {
    // A negative indent counts as 0, since its conversion to size_t would ask for an enormous
    // string.
    caption += std::string(static_cast<size_t>(indent > 0 ? indent : 0), ' ');
  } else {
    caption = Trim(caption);
  }
  if (mode != 2 && !transformation.empty()) caption = transformation + " " + caption;
  // Comes last, so in mode 2 the word stands after the indent spaces.
  if (CTronc != 0) caption += Mots().tronquee;
  return caption;
}

}  // namespace

// Packs the parameters so that a1 lands at index 1, as the rules expect, and keeps exceptions
// derived from std::exception from reaching the caller.
std::string NotationEnrichie(int16_t& mode, int16_t indent, const std::string& variable,
                             const std::string& underlying, const std::string& Tdis, std::string& Transfo,
                             double ValTransPuissance, int16_t CTronc, double a1, double a2, double a3, double a4,
                             double a5, double c, double d, double cTrans, double dTrans, int16_t decimals) {
  try {
    const double a[6] = {0, a1, a2, a3, a4, a5};
    return Construit(mode, indent, variable, underlying, Tdis, Transfo, ValTransPuissance, CTronc, a, c, d, cTrans,
                     dTrans, decimals);
  } catch (const std::exception&) {
    // The caption is empty after a failure, but mode and Transfo keep the changes that Construit
    // made before it stopped.
    return {};
  }
}

// Works by successive replacement: "¤c#@2{5" becomes "chi^2_5" in English, and "t#@'{5" becomes
// "t'_5".
std::string TexteSimpleNotation(std::string_view markup) {
  const MotsNotation& mots = Mots();
  std::string t = RemplaceTexte(markup, "\\", "");
  // The order matters: the pair for "^'" has to come after the one that turns @ into ^, because it
  // removes the caret which that step leaves before a prime.
  const std::pair<const char*, const char*> remplacements[] = {
      {"¤'", "-prime"}, {"¤b", mots.beta}, {"¤c", mots.khi}, {"¤j", "Phi"}, {"¤Y", "Psi"}, {"¤L", "Lambda"},
      {"¤Ö", mots.racine}, {"#", ""}, {"{", "_"}, {"}", "^"}, {"@", "^"}, {"^'", "'"}};
  for (const auto& [cherche, mis] : remplacements) t = RemplaceTexte(t, cherche, mis);
  return t;
}
