// The items of an input or output list: values written and variables read.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::fio {

// One item of an output list. A span stands for all its elements in order, as an
// array name does in a Fortran list. Texts are viewed, not copied: an item lives
// for the one statement that writes it.
class Value {
 public:
  enum class Kind { Integer, Single, Double, Logical, Text, IntegerArray, SingleArray, DoubleArray, TextArray };

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  Value(T v) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(v)) {}
  Value(float v) : kind_(Kind::Single), real_(v) {}
  Value(double v) : kind_(Kind::Double), real_(v) {}
  Value(bool v) : kind_(Kind::Logical), logical_(v) {}
  Value(const char* v) : Value(std::string_view(v)) {}
  Value(std::string_view v) : kind_(Kind::Text), data_(v.data()), size_(v.size()) {}
  Value(const std::string& v) : Value(std::string_view(v)) {}
  Value(std::span<const int> v) : kind_(Kind::IntegerArray), data_(v.data()), size_(v.size()) {}
  Value(std::span<const float> v) : kind_(Kind::SingleArray), data_(v.data()), size_(v.size()) {}
  Value(std::span<const double> v) : kind_(Kind::DoubleArray), data_(v.data()), size_(v.size()) {}
  Value(std::span<const std::string> v) : kind_(Kind::TextArray), data_(v.data()), size_(v.size()) {}

  Kind kind() const { return kind_; }
  bool isArray() const { return kind_ >= Kind::IntegerArray; }
  // Number of scalar items: the element count of an array, else 1.
  std::size_t count() const { return isArray() ? size_ : 1; }
  // Scalar item i (0 for a scalar).
  Value element(std::size_t i) const;

  std::int64_t integer() const { return integer_; }
  double real() const { return real_; }
  bool logical() const { return logical_; }
  std::string_view text() const { return {static_cast<const char*>(data_), size_}; }
  // The elements of a DoubleArray.
  std::span<const double> doubles() const { return {static_cast<const double*>(data_), size_}; }

 private:
  Kind kind_;
  union {
    std::int64_t integer_ = 0;
    double real_;
    bool logical_;
  };
  const void* data_ = nullptr;
  std::size_t size_ = 0;
};

// One item of an input list: a variable the read stores into. A std::string takes
// the text read at its length; a span of char is a fixed-length Fortran character
// variable (blank-padded, cut to its length). Spans of numbers are arrays read
// element by element.
class Target {
 public:
  enum class Kind { Integer, Single, Double, Logical, Text, FixedText, IntegerArray, SingleArray, DoubleArray };

  Target(int& v) : kind_(Kind::Integer), data_(&v) {}
  Target(float& v) : kind_(Kind::Single), data_(&v) {}
  Target(double& v) : kind_(Kind::Double), data_(&v) {}
  Target(bool& v) : kind_(Kind::Logical), data_(&v) {}
  Target(std::string& v) : kind_(Kind::Text), data_(&v) {}
  Target(std::span<char> v) : kind_(Kind::FixedText), data_(v.data()), size_(v.size()) {}
  Target(std::span<int> v) : kind_(Kind::IntegerArray), data_(v.data()), size_(v.size()) {}
  Target(std::span<float> v) : kind_(Kind::SingleArray), data_(v.data()), size_(v.size()) {}
  Target(std::span<double> v) : kind_(Kind::DoubleArray), data_(v.data()), size_(v.size()) {}

  Kind kind() const { return kind_; }
  bool isArray() const { return kind_ >= Kind::IntegerArray; }
  std::size_t count() const { return isArray() ? size_ : 1; }
  Target element(std::size_t i) const;
  // The elements of a DoubleArray.
  std::span<double> doubles() const { return {static_cast<double*>(data_), size_}; }

  // Stores into the variable (a scalar target).
  void setInteger(std::int64_t v) const;
  void setReal(double v) const;
  void setLogical(bool v) const;
  void setText(std::string_view v) const;
  // Length of a fixed-length text, 0 for a std::string.
  std::size_t fixedLength() const { return kind_ == Kind::FixedText ? size_ : 0; }

 private:
  Target(Kind kind, void* data, std::size_t size) : kind_(kind), data_(data), size_(size) {}

  Kind kind_;
  void* data_;
  std::size_t size_ = 0;
};

}  // namespace tarvo::fio
