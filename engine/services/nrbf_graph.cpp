// The record graph: the plain data a stream is read into and written from.
#include <algorithm>
#include <bit>

#include "engine/services/nrbf.h"

namespace engine::nrbf {

// ---------------------------------------------------------------------------------
// Names

std::string_view toString(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // The reader casts the raw type byte before judging it, so a RecordType can hold a value
    // without an enumerator. format::recordName adds the number for that case.
    return "unknown record";
}

std::string_view toString(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "unknown binary type";
}

std::string_view toString(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
    }
    return "unknown primitive type";
}

std::string Error::describe() const {
    // Failures with no place in a stream, such as running out of memory, carry npos and show the
    // bare message.
    if (offset == npos) return message;
    return message + " at byte offset " + std::to_string(offset);
}

Primitive Primitive::float64(double v) {
    // Stores the bit pattern, not a converted number, so a NaN payload or a negative zero
    // survives: 1.0 becomes 0x3FF0000000000000.
    return {PrimitiveType::Double, std::bit_cast<std::uint64_t>(v)};
}
Primitive Primitive::float32(float v) {
    // The 32-bit pattern sits in the low half with zeros above, the same layout the reader gets
    // from four raw bytes; 1.0f becomes 0x3F800000.
    return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)};
}
// Neither accessor looks at type, so the caller must check it first: the bits of a Single read as
// a double give an unrelated number.
double Primitive::asDouble() const { return std::bit_cast<double>(bits); }
float Primitive::asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

bool TypeInfo::operator==(const TypeInfo& o) const {
    if (kind != o.kind) return false;
    // Only the fields that the kind gives a meaning to are compared; they are the ones the reader
    // fills in readAdditionalInfo, and the rest are ignored.
    switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return primitive == o.primitive;
        case BinaryType::SystemClass:
            return className == o.className;
        case BinaryType::Class:
            return className == o.className && library == o.library;
        default:
            return true;
    }
}

std::int32_t objectId(const Object& object) {
    // Works for each kind of object because every alternative of the variant has an id member.
    return std::visit([](const auto& o) { return o.id; }, object);
}

const Object* Document::find(std::int32_t id) const {
    // index_ holds positions in objects_, so objects must keep their places once added.
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &objects_[it->second];
}

bool Document::add(Object object) {
    std::int32_t id = objectId(object);
    // The size before the push is the position the object is about to take, so this must come
    // before push_back. A duplicate id fails here, before anything has changed.
    if (!index_.emplace(id, objects_.size()).second) return false;
    objects_.push_back(std::move(object));
    // Keeps the highest id seen, whatever the order: after ids 5 and 2 it is still 5, and
    // addString hands out 6.
    maxId_ = std::max(maxId_, id);
    return true;
}

Ref Document::addString(std::string text) {
    std::int32_t id = maxId_ + 1;
    // Offset 0, because the object was not read from a stream. add raises maxId_, so the next call
    // gets the following id.
    add(StringObject{id, std::move(text), 0});
    return Ref{id};
}

Ref Document::addClass(std::shared_ptr<const ClassInfo> info, std::vector<Value> values) {
    std::int32_t id = maxId_ + 1;
    // The ClassInfo is shared rather than copied, so many instances can point to one description.
    // The values are stored as given, in the order of its members.
    add(ClassObject{id, std::move(info), std::move(values), 0});
    return Ref{id};
}

// ---------------------------------------------------------------------------------
// Graph equivalence

bool equivalent(const Document& a, const Document& b) {
    // Ids may differ between the documents, so equality means a one-to-one matching of ids, kept
    // in both directions. Objects that cannot be reached from the root play no part.
    std::unordered_map<std::int32_t, std::int32_t> ab, ba;
    std::vector<std::pair<std::int32_t, std::int32_t>> work{{a.rootId, b.rootId}};
    auto pair = [&](std::int32_t x, std::int32_t y) {
        auto ix = ab.find(x);
        auto iy = ba.find(y);
        // Once either id is matched, both must be matched to each other. If a refers to 5 twice
        // where b refers to 7 and then 8, the second pair fails, because 5 already belongs to 7: a
        // shared object differs from two equal ones.
        if (ix != ab.end() || iy != ba.end())
            return ix != ab.end() && iy != ba.end() && ix->second == y;
        // Recorded before the objects are compared, so a cycle finds its pair already matched and
        // is not queued again.
        ab.emplace(x, y);
        ba.emplace(y, x);
        work.emplace_back(x, y);
        return true;
    };
    auto sameValues = [&](const std::vector<Value>& x, const std::vector<Value>& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Null, a reference and a primitive are different alternatives; equal indexes also
            // make the std::get below valid.
            if (x[i].index() != y[i].index()) return false;
            if (const auto* r = std::get_if<Ref>(&x[i])) {
                // Ids are matched, not compared; the objects behind them wait in work, which keeps
                // deep graphs off the call stack.
                if (!pair(r->id, std::get<Ref>(y[i]).id)) return false;
            } else if (x[i] != y[i]) {
                return false;
            }
        }
        return true;
    };
    if (!a.find(a.rootId) || !b.find(b.rootId)) return false;
    // The roots were put into work directly, not through pair, so their match has to be entered by
    // hand.
    ab.emplace(a.rootId, b.rootId);
    ba.emplace(b.rootId, a.rootId);
    while (!work.empty()) {
        // A copy, since pop_back removes the element and sameValues may push new ones.
        auto [x, y] = work.back();
        work.pop_back();
        const Object* ox = a.find(x);
        const Object* oy = b.find(y);
        // A reference to an id without an object makes the documents unequal, even when it is
        // missing from both.
        if (!ox || !oy || ox->index() != oy->index()) return false;
        if (const auto* cx = std::get_if<ClassObject>(ox)) {
            const auto& cy = std::get<ClassObject>(*oy);
            // The descriptions are compared by content, because each document holds its own
            // ClassInfo objects. An instance without one equals nothing.
            if (!cx->info || !cy.info || !(*cx->info == *cy.info) ||
                !sameValues(cx->values, cy.values))
                return false;
        } else if (const auto* sx = std::get_if<StringObject>(ox)) {
            if (sx->value != std::get<StringObject>(*oy).value) return false;
        } else {
            const auto& ax = std::get<ArrayObject>(*ox);
            const auto& ay = std::get<ArrayObject>(*oy);
            // Items are stored flat, so a 2 by 3 and a 3 by 2 array both have six; only the
            // lengths tell them apart.
            if (ax.shape != ay.shape || !(ax.itemType == ay.itemType) || ax.lengths != ay.lengths ||
                ax.lowerBounds != ay.lowerBounds || !sameValues(ax.items, ay.items))
                return false;
        }
    }
    return true;
}

}  // namespace engine::nrbf
