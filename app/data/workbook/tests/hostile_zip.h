// Zip packages for tests of hostile workbooks, small on disk however large
// their parts inflate: a part is a head, a unit repeated any number of times
// and a tail, deflated by hand as one block of fixed codes whose matches copy
// the unit again and again (13 bits per 258 bytes). Other parts are stored.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tarvo::data::testing {

struct ZipPart {
  std::string name;
  std::string head{}, unit{}, tail{};  // the part: head, unit repeated `repeats` times, tail
  uint64_t repeats = 0;
  // The inflated size written in the headers; the true one when unset.
  int64_t claimedSize = -1;
};

class HostileZip {
 public:
  static void Write(const std::string& path, const std::vector<ZipPart>& parts) {
    std::string file, directory;
    for (const ZipPart& part : parts) {
      const bool deflated = part.repeats > 1;
      const std::string data = deflated ? Deflated(part) : part.head + Repeated(part) + part.tail;
      const uint64_t size = part.head.size() + part.unit.size() * part.repeats + part.tail.size();
      const uint32_t claimed = uint32_t(part.claimedSize >= 0 ? uint64_t(part.claimedSize) : size);
      const uint32_t crc = Crc(part);
      const uint32_t offset = uint32_t(file.size());
      Header(file, 0x04034b50, deflated, crc, uint32_t(data.size()), claimed, part.name, false, 0);
      file += data;
      Header(directory, 0x02014b50, deflated, crc, uint32_t(data.size()), claimed, part.name, true, offset);
    }
    const uint32_t at = uint32_t(file.size());
    file += directory;
    U32(file, 0x06054b50);
    U16(file, 0);
    U16(file, 0);
    U16(file, uint16_t(parts.size()));
    U16(file, uint16_t(parts.size()));
    U32(file, uint32_t(directory.size()));
    U32(file, at);
    U16(file, 0);
    std::ofstream(path, std::ios::binary) << file;
  }

 private:
  static void U16(std::string& b, uint16_t v) { b += char(v & 0xFF), b += char(v >> 8); }
  static void U32(std::string& b, uint32_t v) { U16(b, uint16_t(v & 0xFFFF)), U16(b, uint16_t(v >> 16)); }

  static void Header(std::string& b, uint32_t signature, bool deflated, uint32_t crc, uint32_t packed,
                     uint32_t size, const std::string& name, bool central, uint32_t offset) {
    U32(b, signature);
    if (central) U16(b, 20);
    U16(b, 20);
    U16(b, 0);
    U16(b, deflated ? 8 : 0);
    U16(b, 0);
    U16(b, 0x21);  // 1 January 1980
    U32(b, crc);
    U32(b, packed);
    U32(b, size);
    U16(b, uint16_t(name.size()));
    U16(b, 0);
    if (central) {
      U16(b, 0);
      U16(b, 0);
      U16(b, 0);
      U32(b, 0);
      U32(b, offset);
    }
    b += name;
  }

  static std::string Repeated(const ZipPart& part) {
    std::string body;
    for (uint64_t k = 0; k < part.repeats; ++k) body += part.unit;
    return body;
  }

  static uint32_t Crc(const ZipPart& part) {
    const auto crcOf = [](const std::string& s) {
      return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(s.data()), uInt(s.size())));
    };
    // The unit repeated n times, by doubling.
    uint32_t body = 0, power = crcOf(part.unit);
    uint64_t bodyLength = 0, powerLength = part.unit.size();
    for (uint64_t n = part.repeats; n; n >>= 1) {
      if (n & 1) body = uint32_t(crc32_combine64(body, power, z_off64_t(powerLength))), bodyLength += powerLength;
      power = uint32_t(crc32_combine64(power, power, z_off64_t(powerLength)));
      powerLength *= 2;
    }
    uint32_t crc = crcOf(part.head);
    crc = uint32_t(crc32_combine64(crc, body, z_off64_t(bodyLength)));
    return uint32_t(crc32_combine64(crc, crcOf(part.tail), z_off64_t(part.tail.size())));
  }

  class Bits {
   public:
    // A Huffman code goes first bit first; other fields lowest bit first.
    void Code(uint32_t code, int length) {
      for (int k = length - 1; k >= 0; --k) Bit((code >> k) & 1);
    }
    void Field(uint32_t value, int length) {
      for (int k = 0; k < length; ++k) Bit((value >> k) & 1);
    }
    void Literal(unsigned char c) {
      if (c < 144) Code(0x30 + c, 8);
      else Code(0x190 + (c - 144), 9);
    }
    std::string Done() {
      if (count_) out_ += char(byte_);
      return out_;
    }

   private:
    void Bit(uint32_t b) {
      byte_ |= b << count_;
      if (++count_ == 8) out_ += char(byte_), byte_ = 0, count_ = 0;
    }
    std::string out_;
    uint32_t byte_ = 0;
    int count_ = 0;
  };

  static std::string Deflated(const ZipPart& part) {
    const uint32_t distance = uint32_t(part.unit.size());  // at most 32768
    Bits bits;
    bits.Field(1, 1);  // the last block
    bits.Field(1, 2);  // fixed codes
    for (unsigned char c : part.head) bits.Literal(c);
    for (unsigned char c : part.unit) bits.Literal(c);
    const uint64_t rest = part.unit.size() * (part.repeats - 1);
    // Distance code and extra bits for the unit's length.
    uint32_t code = 0, extra = 0, base = 1;
    while (true) {
      const uint32_t e = code < 4 ? 0 : (code - 2) / 2;
      const uint32_t b = code < 4 ? code + 1 : ((2 + (code & 1)) << e) + 1;
      if (distance < b + (1u << e)) {
        extra = e, base = b;
        break;
      }
      ++code;
    }
    for (uint64_t k = 0; k < rest / 258; ++k) {
      bits.Code(0xC5, 8);  // length 258
      bits.Code(code, 5);
      bits.Field(distance - base, int(extra));
    }
    for (uint64_t k = rest - rest % 258; k < rest; ++k) bits.Literal(part.unit[k % part.unit.size()]);
    for (unsigned char c : part.tail) bits.Literal(c);
    bits.Code(0, 7);  // end of block
    return bits.Done();
  }
};

}  // namespace tarvo::data::testing
