// libFuzzer target for the MS-NRBF reader (scripts/fuzz builds and runs it).
// Besides "never crash, hang or allocate without bound", it checks a round trip: a
// stream the reader accepts must be written back by the writer, and that stream must
// read as the same graph and write back to the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/services/nrbf.h"
#include "game/state/playerData.h"

namespace nrbf = engine::nrbf;

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail) {
    std::fprintf(stderr, "round trip broken: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);
    (void)game::decodePlayerData(input);

    auto doc = nrbf::decode(input);
    if (!doc) {
        if (doc.error().offset != nrbf::Error::npos && doc.error().offset > size)
            broken("error offset outside the input", doc.error().describe());
        return 0;
    }
    auto bytes = nrbf::encode(*doc);
    if (!bytes) broken("writer refused a document the reader built", bytes.error().describe());
    // The writer spells null runs among members one ObjectNull each, so the copy may
    // hold more records than the input did.
    nrbf::Limits relaxed;
    relaxed.maxInputBytes = SIZE_MAX;
    relaxed.maxRecords = SIZE_MAX;
    auto again = nrbf::decode(*bytes, relaxed);
    if (!again) broken("reader refused the writer's stream", again.error().describe());
    if (!nrbf::equivalent(*doc, *again)) broken("graphs differ", "");
    auto bytes2 = nrbf::encode(*again);
    if (!bytes2 || *bytes2 != *bytes) broken("second write differs", "");
    return 0;
}
