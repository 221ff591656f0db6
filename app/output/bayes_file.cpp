/*
 * Reads the Bayes-results file in two ways. A tolerant scan walks through it once, notes where
 * each record starts and describes those that begin with "@"; a strict read goes back to one such
 * position and returns all the values, letting a failure through to the caller. Both use the same
 * free-format readers, which advance the open file's current position, so values must be read in
 * the order they are stored. Both also step four characters past the position, over the "@" and
 * the record number.
 */
#include "app/output/bayes_file.h"

#include <algorithm>

#include "app/platform/runtime/file_numbers.h"
#include "app/platform/runtime/number_text.h"
#include "app/platform/runtime/runtime_error.h"
#include "app/support/number_display.h"
#include "app/support/text_helpers.h"
#include "app/texts/interface_words.h"

namespace {

bool Commence(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string Etiquette(const std::string& line) { return Trim(line.size() > 4 ? line.substr(4) : std::string()); }

bool EstSupplement(const std::string& line) {
  const std::string code = line.substr(0, 3);
  return code == "%an" || code == "%gg" || code == "%hf" || code == "%#s" || code == "%#g" || code == "%#h";
}

// Runs one group of reads and drops a vb::RuntimeError; variables assigned before the failure keep
// their values, and other exceptions still pass through.
template <class F>
void SansErreur(F&& read) {
  try {
    read();
  } catch (const vb::RuntimeError&) {
  }
}

}  // namespace

double LitReelLibre(int fileNumber) {
  const std::string text = vb::InputNumberText(fileNumber);
  if (!EstNumerique(text)) vb::Raise(vb::err::TypeMismatch, text);
  return vb::Val(text);
}

int16_t LitEntierLibre(int fileNumber) { return vb::CInt(LitReelLibre(fileNumber)); }

std::string LitTexteLibre(int fileNumber) {
  std::string text;
  vb::InputField(fileNumber, text);
  return text;
}

std::string ComposeLibelle(const std::string& variables, int16_t kind, int16_t equality, int16_t circularity,
                           int16_t degrees) {
  const bool fr = Langue == 0;
  std::string v = variables;
  if (Commence(v, "&")) {
    std::string set = fr ? "ensemble des " : "whole set of ";
    if (Commence(v, "&c")) set += "co";
    set += std::string("variable") + "s";
    if (Commence(v, "&d")) set += " only";
    v = set;
  }
  if (kind == -1) {
    v = std::string("coefficients ") + (fr ? "de r\u00e9" : "of re") + "gression: " + v;
  } else if (kind == 1) {
    v += std::string(fr ? " ajust\u00e9e par les co" : " adjusted for co") + "variables";
  }
  v = " [" + v + "] ";
  if (equality == 0) v += std::string(fr ? "sans \u00e9galit\u00e9 des" : "without egality of") + " variances ";
  // Circularity is mentioned only above one degree of freedom. For example, variables "x", kind 1,
  // equality 0 and degrees 1 give " [x adjusted for covariables] without egality of variances " in
  // English.
  if (degrees > 1) {
    v += circularity != 0 ? (fr ? "avec " : "with ") : (fr ? "sans " : "without ");
    v += std::string("circularit") + (fr ? "\u00e9" : "y");
  }
  return v;
}

// Each group of reads is guarded on its own, so that a failure in one does not stop the later ones
// from being tried.
std::string DecritEnregistrement(int fileNumber, int32_t position) {
  EnregistrementBayes r;
  SansErreur([&] {
    vb::Seek(fileNumber, position + 4);
    r.I1 = LitEntierLibre(fileNumber);
    r.I2 = LitEntierLibre(fileNumber);
    r.I3 = LitEntierLibre(fileNumber);
    r.I4 = LitEntierLibre(fileNumber);
    r.I5 = LitEntierLibre(fileNumber);
    r.T = LitTexteLibre(fileNumber);
  });
  // Drops what is left of the line holding T; the numbers that follow are taken from the next
  // line.
  SansErreur([&] {
    std::string rest;
    vb::LineInput(fileNumber, rest);
  });
  // Read only to step over them and reach I6.
  SansErreur([&] {
    LitReelLibre(fileNumber);
    LitReelLibre(fileNumber);
  });
  SansErreur([&] { r.I6 = LitEntierLibre(fileNumber); });
  SansErreur([&] { r.I7 = LitEntierLibre(fileNumber); });
  return ComposeLibelle(r.T, r.I3, r.I4, r.I5, r.I7);
}

ParcoursBayes ParcourtFichierBayes(const std::string& path) {
  ParcoursBayes out;
  out.positions.assign(kMaxEnregistrementsBayes, 0);
  int32_t i = 1;
  try {
    vb::FichierLu file(path);
    const int f = file.Numero();
    // Declared outside the loop, so a record without a heading of its own keeps the previous
    // label.
    std::string label;
    while (!vb::Eof(f) && i <= kMaxEnregistrementsBayes) {
      int32_t p = 0;
      std::string line, data;
      for (;;) {
        p = int32_t(vb::Seek(f));
        vb::LineInput(f, line);
        bool header = true;
        if (Commence(line, "P")) {
          std::string labelLine;
          vb::LineInput(f, labelLine);
          label = Etiquette(labelLine);
        } else if (Commence(line, "&")) {
          label = Etiquette(line);
        } else {
          header = false;
          data = line;
        }
        if (!header) break;
        p = int32_t(vb::Seek(f));
        vb::LineInput(f, data);
        const std::string trimmed = Trim(data);
        // Only a line read after a header line starts the header again: going
        // back to a data line that merely looks like one would read it forever.
        if (!Commence(trimmed, "&") && !Commence(trimmed, "P")) break;
        vb::Seek(f, p);
      }
      out.positions[size_t(i - 1)] = p;
      // A position is stored for each record but an entry only for "@" records, so the two lists
      // can differ in length.
      if (Commence(data, "@")) out.entrees.push_back(data.substr(0, 4) + " " + label + DecritEnregistrement(f, p));
      while (!vb::Eof(f)) {
        const int64_t q = vb::Seek(f);
        vb::LineInput(f, line);
        // A supplement takes two lines, its code and its values. The first line that is not one is
        // given back for the next record.
        if (!EstSupplement(line)) {
          vb::Seek(f, q);
          break;
        }
        vb::LineInput(f, line);
      }
      ++i;
    }
  } catch (const vb::RuntimeError&) {
  }
  // After two complete records i is 3, so three elements remain and the last is 0.
  out.positions.resize(size_t(std::max(i, int32_t(1))));
  return out;
}

EnregistrementBayes LitEnregistrementBayes(const std::string& path, int32_t position) {
  vb::FichierLu file(path);
  const int f = file.Numero();
  EnregistrementBayes r;
  vb::Seek(f, position + 4);
  r.I1 = LitEntierLibre(f);
  r.I2 = LitEntierLibre(f);
  r.I3 = LitEntierLibre(f);
  r.I4 = LitEntierLibre(f);
  r.I5 = LitEntierLibre(f);
  r.T = LitTexteLibre(f);
  r.X1 = LitReelLibre(f);
  r.X2 = LitReelLibre(f);
  r.X3 = LitReelLibre(f);
  r.X4 = LitReelLibre(f);
  r.X5 = LitReelLibre(f);
  r.I6 = LitEntierLibre(f);
  r.I7 = LitEntierLibre(f);
  return r;
}
