// Own data files written byte by byte, and the object table as the data
// stage leaves it for the data pass.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/language/object_table.h"
#include "engine/language/problem_paragraph.h"

namespace tarvo::testing {

// The fields of one record in the file's byte order (little-endian).
class Fields {
 public:
  Fields& i(std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values)
      for (int b = 0; b < 4; ++b) bytes_ += static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * b) & 0xFF);
    return *this;
  }
  Fields& d(std::initializer_list<double> values) {
    for (double v : values) {
      const auto bits = std::bit_cast<std::uint64_t>(v);
      for (int b = 0; b < 8; ++b) bytes_ += static_cast<char>(bits >> (8 * b) & 0xFF);
    }
    return *this;
  }
  Fields& f(std::initializer_list<float> values) {
    for (float v : values) {
      const auto bits = std::bit_cast<std::uint32_t>(v);
      for (int b = 0; b < 4; ++b) bytes_ += static_cast<char>(bits >> (8 * b) & 0xFF);
    }
    return *this;
  }
  Fields& t(std::string_view text, std::size_t length) {
    std::string padded(text);
    padded.resize(length, ' ');
    bytes_ += padded;
    return *this;
  }
  // The record with its length before and after.
  std::string record() const {
    return Fields().i({static_cast<std::int32_t>(bytes_.size())}).bytes_ + bytes_ +
           Fields().i({static_cast<std::int32_t>(bytes_.size())}).bytes_;
  }

 private:
  std::string bytes_;
};

// The table and its counts.
struct TableSeen {
  std::int32_t nobj, nobjin, ntot, ncat, labobj, frqobj, nused;
  std::vector<std::string> vnom;
  std::vector<double> xmis, xmin, xmax, vals;
  std::vector<std::int32_t> vuse, vsav, lval, lnom;
  std::vector<std::string> noms;
};

inline TableSeen SeeTable() {
  TableSeen t{datcnt.nobj, datcnt.nobjin, datcnt.ntot, ncat, datcnt.labobj, datcnt.frqobj, datcnt.nused,
              {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  for (std::int32_t i = 0; i <= datcnt.ntot; ++i) t.vnom.emplace_back(NameText(vnom[static_cast<std::size_t>(i)]));
  for (std::int32_t i = 1; i <= datcnt.nobj; ++i) {
    const auto s = static_cast<std::size_t>(i);
    t.xmis.push_back(xmis[s]);
    t.xmin.push_back(xmin[s]);
    t.xmax.push_back(xmax[s]);
    t.vuse.push_back(vuse[s]);
    t.vsav.push_back(vsav[s]);
    t.lval.push_back(lval[s]);
    t.lnom.push_back(lnom[s]);
  }
  for (std::int32_t p = 1; p <= ncat; ++p) {
    t.vals.push_back(vals[static_cast<std::size_t>(p)]);
    t.noms.emplace_back(NameText(noms[static_cast<std::size_t>(p)]));
  }
  return t;
}

}  // namespace tarvo::testing
