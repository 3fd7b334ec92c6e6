/*
 * Answers the questions decoding asks about raw bytes and kinds, in free functions that keep no
 * state between calls. The valid... checks judge a byte before it is cast to its enum, so that
 * later switches meet named values. The ...Fits functions decide which object may stand where a
 * kind was declared; referenceFits reuses two of them, so a referenced string or class meets the
 * same rule as an inline one. The UTF-8 scan is built on a decoder that handles one sequence at a
 * time.
 */
#include "engine/services/nrbf_format.h"

#include <variant>

namespace engine::nrbf::format {

std::string recordName(RecordType type) {
    auto v = std::uint8_t(type);
    // The named codes run unbroken from 0 to ArraySingleString (17), with the two method records
    // beyond them, so byte 18 gives "unknown record type 18".
    bool known = v <= std::uint8_t(RecordType::ArraySingleString) ||
                 type == RecordType::MethodCall || type == RecordType::MethodReturn;
    return known ? std::string(toString(type)) : "unknown record type " + std::to_string(v);
}

// Codes 1 to 16 with a hole at 4 leave 15, one for each enumerator that fixedSize lists.
bool validPrimitive(std::uint8_t v) { return v >= 1 && v <= 16 && v != 4; }
bool validBinaryType(std::uint8_t v) { return v <= std::uint8_t(BinaryType::PrimitiveArray); }
bool validArrayShape(std::uint8_t v) { return v <= std::uint8_t(ArrayShape::RectangularOffset); }

std::size_t fixedSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            // A Char takes 1 to 3 bytes and a Decimal is length-prefixed text, so a caller that
            // divides by this size must replace the 0 first.
            return 0;
    }
    return 0;
}

bool isRectangular(ArrayShape shape) {
    return shape == ArrayShape::Rectangular || shape == ArrayShape::RectangularOffset;
}

bool hasLowerBounds(ArrayShape shape) {
    return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
           shape == ArrayShape::RectangularOffset;
}

bool stringFits(BinaryType declared) {
    return declared == BinaryType::String || declared == BinaryType::Object;
}

bool classFits(BinaryType declared) {
    return declared == BinaryType::Object || declared == BinaryType::SystemClass ||
           declared == BinaryType::Class;
}

bool arrayFits(BinaryType declared, RecordType arrayRecord) {
    // A BinaryArray states its own item type, so it may stand for each of the array kinds; the
    // ArraySingle records fit just their own.
    bool general = arrayRecord == RecordType::BinaryArray;
    switch (declared) {
        case BinaryType::Object:
        case BinaryType::SystemClass:
            return true;
        case BinaryType::ObjectArray:
            return general || arrayRecord == RecordType::ArraySingleObject;
        case BinaryType::StringArray:
            return general || arrayRecord == RecordType::ArraySingleString;
        case BinaryType::PrimitiveArray:
            return general || arrayRecord == RecordType::ArraySinglePrimitive;
        default:
            return false;
    }
}

bool referenceFits(BinaryType declared, const Object& target) {
    if (std::holds_alternative<StringObject>(target)) return stringFits(declared);
    if (std::holds_alternative<ClassObject>(target)) return classFits(declared);
    // What remains is an array, judged by the declared kind alone, without its item type.
    return declared == BinaryType::Object || declared == BinaryType::SystemClass ||
           declared == BinaryType::ObjectArray || declared == BinaryType::StringArray ||
           declared == BinaryType::PrimitiveArray;
}

std::size_t utf8SequenceLength(const unsigned char* s, std::size_t n, std::uint32_t* cp) {
    if (n == 0) return 0;
    unsigned char c = s[0];
    if (c < 0x80) {
        *cp = c;
        return 1;
    }
    std::size_t len;
    std::uint32_t v;
    // C0 and C1 could only start overlong forms of ASCII, and leads above F4 would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        v = c & 0x07;
    } else {
        return 0;
    }
    if (n < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
        v = (v << 6) | (s[i] & 0x3F);
    }
    // Two-byte forms need no check here, since a lead of C2 already gives at least 0x80.
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF))) return 0;
    if (v >= 0xD800 && v <= 0xDFFF) return 0;
    *cp = v;
    return len;
}

std::size_t firstInvalidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i < s.size()) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t cp;
        std::size_t len = utf8SequenceLength(p + i, s.size() - i, &cp);
        if (len == 0) return i;
        // Moving by whole sequences keeps i on a lead byte, so "A" followed by a cut-off E2 82
        // reports 1.
        i += len;
    }
    return std::string_view::npos;
}

}  // namespace engine::nrbf::format
