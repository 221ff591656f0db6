// A small writer of BIFF8 workbooks (".xls") for test fixtures: sheets of
// numbers, shared strings, dates and logical values in a compound file of
// one stream, the "Workbook".
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::data::testing {

struct Biff8Date {
  double serial;  // days since 1899-12-30
};
struct Biff8Bool {
  bool value;
};
using Biff8Value = std::variant<double, std::string, Biff8Date, Biff8Bool>;
struct Biff8Cell {
  uint16_t row, col;
  Biff8Value value;
};
struct Biff8Sheet {
  std::string name;  // ASCII
  std::vector<Biff8Cell> cells;
};

class Biff8Writer {
 public:
  static void Write(const std::string& path, const std::vector<Biff8Sheet>& sheets) {
    std::ofstream(path, std::ios::binary) << CompoundFile(Stream(sheets));
  }

 private:
  using Bytes = std::string;

  static void U8(Bytes& b, unsigned v) { b += char(v & 0xFF); }
  static void U16(Bytes& b, unsigned v) {
    U8(b, v);
    U8(b, v >> 8);
  }
  static void U32(Bytes& b, uint32_t v) {
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
  }
  static void F64(Bytes& b, double x) {
    uint64_t u;
    static_assert(sizeof u == sizeof x);
    __builtin_memcpy(&u, &x, sizeof u);
    U32(b, uint32_t(u));
    U32(b, uint32_t(u >> 32));
  }
  static void Record(Bytes& out, unsigned type, const Bytes& body) {
    U16(out, type);
    U16(out, unsigned(body.size()));
    out += body;
  }
  static Bytes Bof(unsigned kind) {
    Bytes b;
    U16(b, 0x0600);
    U16(b, kind);
    U16(b, 0x0DBB);
    U16(b, 0x07CC);
    U32(b, 0);
    U32(b, 0x06);
    return b;
  }
  // UTF-8 text as UTF-16 code units (the fixtures stay in the first plane).
  static std::vector<uint16_t> Utf16(const std::string& s) {
    std::vector<uint16_t> out;
    for (size_t i = 0; i < s.size();) {
      unsigned char c = s[i];
      unsigned cp = c, n = 0;
      if (c >= 0xE0) cp = c & 0x0F, n = 2;
      else if (c >= 0xC0) cp = c & 0x1F, n = 1;
      ++i;
      for (; n && i < s.size(); --n, ++i) cp = (cp << 6) | (s[i] & 0x3F);
      out.push_back(uint16_t(cp));
    }
    return out;
  }

  static Bytes Stream(const std::vector<Biff8Sheet>& sheets) {
    std::vector<std::string> strings;
    for (const Biff8Sheet& s : sheets)
      for (const Biff8Cell& c : s.cells)
        if (auto* t = std::get_if<std::string>(&c.value)) strings.push_back(*t);

    Bytes globals;
    Record(globals, 0x0809, Bof(0x0005));
    Bytes cp;
    U16(cp, 1200);
    Record(globals, 0x0042, cp);
    // Sixteen style formats, then the cell formats: 16 general, 17 a date (built-in 14).
    for (int i = 0; i < 18; ++i) {
      Bytes xf;
      U16(xf, 0);
      U16(xf, i == 17 ? 14 : 0);
      U16(xf, i < 16 ? 0xFFF5 : 0x0001);
      U16(xf, 0x20);
      for (int k = 0; k < 12; ++k) U8(xf, 0);
      Record(globals, 0x00E0, xf);
    }
    std::vector<size_t> offsetFields;
    for (const Biff8Sheet& s : sheets) {
      Bytes bs;
      offsetFields.push_back(globals.size() + 4);
      U32(bs, 0);
      U16(bs, 0);
      U8(bs, unsigned(s.name.size()));
      U8(bs, 0);
      bs += s.name;
      Record(globals, 0x0085, bs);
    }
    Bytes sst;
    U32(sst, uint32_t(strings.size()));
    U32(sst, uint32_t(strings.size()));
    for (const std::string& t : strings) {
      const std::vector<uint16_t> units = Utf16(t);
      U16(sst, unsigned(units.size()));
      U8(sst, 1);
      for (uint16_t u : units) U16(sst, u);
    }
    Record(globals, 0x00FC, sst);
    // Filler in an unused record type: the stream must reach the size of a
    // standard stream, so that the compound file needs no mini stream.
    while (globals.size() < 4200) Record(globals, 0x00EF, Bytes(200, '\0'));
    Record(globals, 0x000A, {});

    Bytes out = globals;
    size_t sst_index = 0;
    for (size_t k = 0; k < sheets.size(); ++k) {
      const uint32_t at = uint32_t(out.size());
      for (int i = 0; i < 4; ++i) out[offsetFields[k] + size_t(i)] = char((at >> (8 * i)) & 0xFF);
      Record(out, 0x0809, Bof(0x0010));
      unsigned rows = 0, cols = 0;
      for (const Biff8Cell& c : sheets[k].cells) {
        rows = std::max(rows, unsigned(c.row) + 1);
        cols = std::max(cols, unsigned(c.col) + 1);
      }
      Bytes dim;
      U32(dim, 0);
      U32(dim, rows);
      U16(dim, 0);
      U16(dim, cols);
      U16(dim, 0);
      Record(out, 0x0200, dim);
      for (const Biff8Cell& c : sheets[k].cells) {
        Bytes b;
        U16(b, c.row);
        U16(b, c.col);
        if (auto* x = std::get_if<double>(&c.value)) {
          U16(b, 16);
          F64(b, *x);
          Record(out, 0x0203, b);
        } else if (std::holds_alternative<std::string>(c.value)) {
          U16(b, 16);
          U32(b, uint32_t(sst_index++));
          Record(out, 0x00FD, b);
        } else if (auto* d = std::get_if<Biff8Date>(&c.value)) {
          U16(b, 17);
          F64(b, d->serial);
          Record(out, 0x0203, b);
        } else {
          U16(b, 16);
          U8(b, std::get<Biff8Bool>(c.value).value ? 1 : 0);
          U8(b, 0);
          Record(out, 0x0205, b);
        }
      }
      Record(out, 0x000A, {});
    }
    return out;
  }

  // Header, one sector of allocation table, one of directory, then the stream.
  static Bytes CompoundFile(const Bytes& stream) {
    constexpr uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFat = 0xFFFFFFFD, kNone = 0xFFFFFFFF;
    const uint32_t sectors = uint32_t((stream.size() + 511) / 512);
    Bytes h;
    h += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    h += Bytes(16, '\0');
    U16(h, 0x003E);
    U16(h, 0x0003);
    U16(h, 0xFFFE);
    U16(h, 9);
    U16(h, 6);
    h += Bytes(6, '\0');
    U32(h, 0);     // directory sectors (none counted in version 3)
    U32(h, 1);     // allocation-table sectors
    U32(h, 1);     // first directory sector
    U32(h, 0);     // transaction
    U32(h, 4096);  // mini stream cutoff
    U32(h, kEnd);  // no mini allocation table
    U32(h, 0);
    U32(h, kEnd);  // no further allocation-table list
    U32(h, 0);
    U32(h, 0);  // the allocation table is sector 0
    for (int i = 1; i < 109; ++i) U32(h, kFree);

    Bytes fat;
    U32(fat, kFat);
    U32(fat, kEnd);
    for (uint32_t s = 0; s < sectors; ++s) U32(fat, s + 1 == sectors ? kEnd : s + 3);
    while (fat.size() < 512) U32(fat, kFree);

    auto entry = [&](const std::string& name, unsigned type, uint32_t child, uint32_t start, uint32_t size) {
      Bytes e;
      for (char c : name) U16(e, unsigned(c));
      if (!name.empty()) U16(e, 0);
      e.resize(64, '\0');
      U16(e, name.empty() ? 0 : unsigned(name.size() + 1) * 2);
      U8(e, type);
      U8(e, 1);
      U32(e, kNone);
      U32(e, kNone);
      U32(e, child);
      e += Bytes(16 + 4 + 16, '\0');
      U32(e, start);
      U32(e, size);
      U32(e, 0);
      return e;
    };
    Bytes dir = entry("Root Entry", 5, 1, kEnd, 0) + entry("Workbook", 2, kNone, 2, uint32_t(stream.size())) +
                entry("", 0, kNone, 0, 0) + entry("", 0, kNone, 0, 0);
    Bytes data = stream;
    data.resize(size_t(sectors) * 512, '\0');
    return h + fat + dir + data;
  }
};

}  // namespace tarvo::data::testing
