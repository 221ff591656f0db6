#include "app/texts/english_messages.h"

#include "app/texts/interface_words.h"

namespace {

// Texts built from the shared words at the moment of the call.
std::string Impossible(const char* rest) { return MotImpossible + rest; }
std::string Define(const char* rest) { return std::string("define ") + rest; }

std::string MessageText(int code) {
  switch (code) {
    case 1: return "OK";
    case 2: return "problem...";
    case 3: return CalculImpossible;
    case 4: return TraceImpossible;
    case 5: return Impossible("to save");
    case 6: return "unobtainable or unusable";
    case 7: return Impossible("to add results in memory, delete results");
    case 8:
    case 40: return "insufficient memory?";
    case 9: return "this transformation needs Y >= 0";
    case 10: return "this transformation needs -1 <= Y <= +1";
    case 11: return "non available";
    case 13: return "non available for truncated distribution";
    case 14: return "close the window";
    case 20: return "the number of variables is null";
    case 21: return Define("the degrees of freedom");
    case 22: return Define("the constant b");
    case 23: return Define("the scale");
    case 24:
    case 312: return "the standard deviation is zero";
    case 25: return Define("the constant a");
    case 26: return Define("the effect");
    case 31: return "improper degrees of freedom";
    case 32: return "the effect cannot be zero with this input mode";
    case 33: return "only the absolute value is determined with this input mode";
    case 49: return "improper value";
    case 50: return "null value";
    case 51: return "the limite is not positive";
    case 101: return "the curve must be redrawn";
    case 105: return Impossible("to add two distributions");
    case 201: return "maximum: 8 occasions";
    case 202: return "no occasion selected";
    case 203: return "no group selected";
    case 309: return "the weight is zero";
    case 310: return "the count is zero";
    case 311: return "all the coefficients are zero";
    case 313: return "degrees of freedom q=0";
    case 320: return "solution without equality of variances: insufficient counts";
    case 401: return "non defined residual";
    case 402: return "the X-axis must be different";
    case 403: return "select a comparison";
    case 501: return "the number of data is not a multiple of the number of occasions";
    case 901: return "use the option \"negligible effect - frequentist\"";
    case 1001:
      return "Buffer is full" + SautLigne + "Results will not be kept in the future" + SautLigne +
             "Save and delete";
    case 3001: return Impossible("to display the help");
    case 9001: return "horizontal axis";
    case 9999: return "all values must be positive";
    case 10001: return "parameters of the distribution";
    case 10002: return "the degrees of freedom must be at least 2";
    case 10003: return "the parameter must be at least 1";
    case 10004: return "the sample size must be at least 3";
    case 10005: return "the distribution is not available";
    case 10040: return Impossible("to convert");
    case 12000: return Impossible("to execute");
    case 15001: return "\"Symbol\" font unavailable";
    case 20001: return "no selected file";
    case 20010: return Impossible("to display the output file");
    case 30000: return "application already in use";
    default: return {};
  }
}

std::string MessageTitle(int code) {
  switch (code) {
    case 1: return "invalid input";
    case 2: return CalculImpossible;
    case 3: return "Bayesian procedures";
    case 5: return "disk or file?";
    case 6: return Impossible("to state the limit");
    case 10: return "the variable X has negative values";
    case 13: return "Beta version";
    case 22: return "problem";
    case 33: return "the file has been created";
    case 101: return "modifications";
    case 201: return "structure S<G>xO";
    // Asked for by the support routines though missing from the English title list.
    case 900: return "negligible effect  - frequentist";
    case 901: return "unavailable in this version";
    case 1000: return "distribution";
    case 1001: return "level";
    case 15001: return "printing";
    default: return {};
  }
}

std::string QuestionText(int code) {
  switch (code) {
    case 1: return "replace existing file";
    case 2: return "delete";
    case 3: return "save";
    case 4: return "delete and close";
    case 5: return "continue";
    case 13: return "exit";
    case 14: return "close the window";
    // 44 and 999 exist in French only; without these the English box would be blank.
    case 44: return "delete and close";
    case 101: return "restore the default values";
    case 102: return "delete all information (dictionnary, groups...)";
    case 201: return "update data";
    case 999: return "use the dll";
    default: return {};
  }
}

std::string QuestionTitle(int code) {
  switch (code) {
    case 1: return "data";
    case 11: return "standard deviation is zero";
    case 12: return "all covariances are zero";
    case 22: return "All windows will be closed";
    case 101: return "maximum number of iterations reached";
    case 102: return "new data";
    case 201: return "data have been changed";
    case 302: return "number of groups found: ";
    case 400: return "very long computations... ";
    case 999: return "harmonic function computation";
    default: return {};
  }
}

}  // namespace

std::string MessageAnglais(const int16_t& table, const int16_t& code) {
  switch (table) {
    case 1: return MessageText(code);
    case 2: return MessageTitle(code);
    case 3: return QuestionText(code);
    case 4: return QuestionTitle(code);
    default: return {};
  }
}
