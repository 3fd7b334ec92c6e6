#pragma once
// What the MS-NRBF reader and writer share: the format's fixed rules (which records
// may stand for a value of which declared type, primitive sizes, array shapes, the
// strict UTF-8 of strings) and the failure both raise inside and turn into an Error
// at their entry points. Not for use outside engine/services/nrbf_*.cpp.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/nrbf.h"

namespace engine::nrbf::format {

// Rules of the format itself, not bounds of ours (those are Limits, in nrbf.h).
inline constexpr std::int32_t kMaxRank = 32;                 // of a rectangular array
inline constexpr std::size_t kMaxStringBytes = 0x7FFFFFFFu;  // a length prefix holds 31 bits

// Raised inside the reader and writer, caught where they return.
struct Failure {
    std::string message;
    std::size_t offset;  // Error::npos for the writer
};

// A record's name, or "unknown record type N" for a byte that names none.
std::string recordName(RecordType type);

bool validPrimitive(std::uint8_t v);
bool validBinaryType(std::uint8_t v);
bool validArrayShape(std::uint8_t v);
// Fixed size of a primitive's raw value; 0 for the variable ones (Char, Decimal).
std::size_t fixedSize(PrimitiveType t);

bool isRectangular(ArrayShape shape);
bool hasLowerBounds(ArrayShape shape);  // the Offset shapes

// The object records a member or item of declared kind `declared` may hold (a string,
// a class instance, an array written as `arrayRecord`), beside null and a reference.
bool stringFits(BinaryType declared);
bool classFits(BinaryType declared);
bool arrayFits(BinaryType declared, RecordType arrayRecord);
// The same for an object that a MemberReference names.
bool referenceFits(BinaryType declared, const Object& target);

// Length of the valid UTF-8 sequence starting at s[0], or 0 if it is not one; its code
// point in *cp. Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceLength(const unsigned char* s, std::size_t n, std::uint32_t* cp);
// Offset of the first byte of the first invalid sequence, or npos if all is valid.
std::size_t firstInvalidUtf8(std::string_view s);

}  // namespace engine::nrbf::format
