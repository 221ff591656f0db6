/*
 * Turns the items of an I/O list into the bytes of one record and back. Writing walks the values
 * and appends each in little-endian order; reading walks the targets with a cursor that hands out
 * the next bytes and refuses to pass the record's end. Arrays of doubles are copied whole on
 * little-endian machines and go element by element on others, with the same bytes either way. The
 * length words around a record are not handled here but by the unit that stores it.
 */
#include "engine/runtime/unformatted.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/runtime/io_error.h"

namespace tarvo::fio {
namespace {

template <typename T>
void append(std::string& bytes, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  // The bytes are reversed on a big-endian machine so that files read the same everywhere.
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(raw[i], raw[sizeof(T) - 1 - i]);
  bytes.append(raw, sizeof(T));
}

void appendScalar(std::string& bytes, const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Integer: {
      const std::int64_t n = v.integer();
      // Values travel as 64 bits but are stored as 32. Refusing here keeps 2147483648 from being
      // written as -2147483648.
      if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        throw IoError(IoErrorKind::Format, "an integer beyond 32 bits in an unformatted record");
      append(bytes, static_cast<std::int32_t>(n));
      break;
    }
    case Value::Kind::Single: append(bytes, static_cast<float>(v.real())); break;
    case Value::Kind::Double: append(bytes, v.real()); break;
    case Value::Kind::Logical: append(bytes, static_cast<std::int32_t>(v.logical() ? 1 : 0)); break;
    case Value::Kind::Text: bytes.append(v.text()); break;
    default: break;
  }
}

// The fields of a record, taken in order.
class Fields {
 public:
  explicit Fields(std::string_view record) : record_(record) {}

  template <typename T>
  T take() {
    char raw[sizeof(T)];
    std::memcpy(raw, need(sizeof(T)), sizeof(T));
    if constexpr (std::endian::native == std::endian::big)
      for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(raw[i], raw[sizeof(T) - 1 - i]);
    T value;
    std::memcpy(&value, raw, sizeof(T));
    return value;
  }
  // The view points into the record and is valid only as long as the record's bytes are.
  std::string_view takeText(std::size_t n) { return {need(n), n}; }
  // All at once when the record holds them; else one by one, so that a
  // short record fills what it holds before it fails.
  void takeDoubles(std::span<double> out) {
    // With 16 bytes left and three doubles asked, two are stored and the third take throws, so
    // this branch ends in an exception. The raw copy below does not swap bytes; the caller
    // therefore comes here only on little-endian machines.
    if (record_.size() - at_ < out.size_bytes()) {
      for (double& x : out) x = take<double>();
      return;
    }
    // An empty span may have a null pointer, which memcpy must not be given.
    if (!out.empty()) std::memcpy(out.data(), need(out.size_bytes()), out.size_bytes());
  }

 private:
  const char* need(std::size_t n) {
    // at_ moves only after this test, so it never exceeds the record's size and the subtraction
    // cannot wrap.
    if (record_.size() - at_ < n)
      throw IoError(IoErrorKind::Data, "the record holds " + std::to_string(record_.size()) +
                                           " bytes, fewer than its read asks");
    const char* p = record_.data() + at_;
    at_ += n;
    return p;
  }

  std::string_view record_;
  std::size_t at_ = 0;
};

void takeScalar(Fields& fields, const Target& t) {
  switch (t.kind()) {
    case Target::Kind::Integer: t.setInteger(fields.take<std::int32_t>()); break;
    case Target::Kind::Single: t.setReal(fields.take<float>()); break;
    case Target::Kind::Double: t.setReal(fields.take<double>()); break;
    case Target::Kind::Logical: t.setLogical(fields.take<std::int32_t>() != 0); break;
    case Target::Kind::FixedText: t.setText(fields.takeText(t.fixedLength())); break;
    case Target::Kind::Text:
      throw IoError(IoErrorKind::Format, "a text of no fixed length cannot be read from an unformatted record");
    default: break;
  }
}

}  // namespace

// Adds to what bytes already holds, which lets the caller reserve room in front. If an item is
// refused, the items before it stay appended.
void AppendUnformatted(std::string& bytes, std::span<const Value> values) {
  for (const Value& v : values) {
    if (v.kind() == Value::Kind::DoubleArray && std::endian::native == std::endian::little) {
      const std::span<const double> reals = v.doubles();
      bytes.append(reinterpret_cast<const char*>(reals.data()), reals.size_bytes());
      continue;
    }
    for (std::size_t i = 0; i < v.count(); ++i) appendScalar(bytes, v.element(i));
  }
}

// Targets are filled in order, so those before a failure keep their new values. Bytes left after
// the last target are ignored.
void DecodeUnformatted(std::string_view record, std::span<const Target> targets) {
  Fields fields(record);
  for (const Target& t : targets) {
    if (t.kind() == Target::Kind::DoubleArray && std::endian::native == std::endian::little) {
      fields.takeDoubles(t.doubles());
      continue;
    }
    for (std::size_t i = 0; i < t.count(); ++i) takeScalar(fields, t.element(i));
  }
}

}  // namespace tarvo::fio
