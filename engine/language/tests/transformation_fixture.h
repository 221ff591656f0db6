// A problem's object table for the transformation compiler, a program
// compiled into it, and the program run on value vectors; the log and the
// listing read back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/object_table.h"
#include "engine/language/tests/listing_fixture.h"
#include "engine/language/transformation_compiler.h"
#include "engine/language/transformation_operators.h"
#include "engine/language/transformation_program.h"

namespace tarvo::testing {

class TransformationFixture : public ListingFixture {
 protected:
  // Objects 1 .. n with these names, then the reserved and temporary slots.
  void Objects(std::initializer_list<std::string_view> names) {
    const auto n = static_cast<std::int32_t>(names.size());
    lastrs_ = n + 3;
    ntot_ = n + 23;
    lastob_ = lastrs_;
    names_.assign(static_cast<std::size_t>(ntot_) + 1, MakeName(""));
    std::int32_t i = 1;
    for (std::string_view name : names) names_[static_cast<std::size_t>(i++)] = MakeName(name);
    const auto reserved = ReservedObjectNames();
    for (std::int32_t j = 0; j < 3; ++j) names_[static_cast<std::size_t>(n + 1 + j)] = MakeName(reserved[j]);
    values_.assign(static_cast<std::size_t>(ntot_) + 1, 0.0);
  }

  // The program as the paragraph reader stores it: apostrophes mark quoted
  // runs and are dropped. err as GmpTrf's.
  std::int32_t Compile(std::string_view program) {
    text_.clear();
    marks_.clear();
    bool quoted = false;
    for (char c : program) {
      if (c == '\'') {
        quoted = !quoted;
        continue;
      }
      text_ += c;
      marks_.push_back(quoted ? 1 : 0);
    }
    lastob_ = lastrs_;
    EXPECT_TRUE(AllocateTransformationProgram(GmpTcn(text_, marks_)));
    std::int32_t err = 0;
    GmpTrf(text_, marks_, ';', ">", ":", names_, lastrs_, ntot_, lastob_, err);
    return err;
  }

  // Runs the compiled program for one subject on values_.
  void Run(std::int32_t subject = 1) { GmpTrx(values_, lastob_, subject, errors_); }

  // The value "Y=formula;" gives, with object values set before.
  double Value(std::string_view formula) {
    const std::int32_t err = Compile("Y=" + std::string(formula) + ";");
    EXPECT_EQ(err, 0) << formula;
    Run();
    return values_[static_cast<std::size_t>(Object("Y"))];
  }

  std::int32_t Object(std::string_view name) const {
    for (std::size_t i = 1; i < names_.size(); ++i)
      if (NameText(names_[i]) == NameText(MakeName(name))) return static_cast<std::int32_t>(i);
    return 0;
  }
  double& At(std::string_view name) { return values_[static_cast<std::size_t>(Object(name))]; }

  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  std::vector<ObjectName> names_;
  std::vector<double> values_;
  std::string text_;
  std::vector<std::int32_t> marks_;
  std::int32_t lastrs_ = 0, ntot_ = 0, lastob_ = 0, errors_ = 0;
};

}  // namespace tarvo::testing
