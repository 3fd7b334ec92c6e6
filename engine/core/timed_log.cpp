/*
 * Logs one line after a wait held in a routine, so a pause delays it and hiding the object first
 * cancels it for good.
 */
#include "engine/core/timed_log.h"

#include "engine/core/log.h"
#include "engine/core/register_core.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

void TimedLog::onStart() { startRoutine(writeLater()); }

Routine TimedLog::writeLater() {
    co_await waitSeconds(seconds);
    Log::info(text);
}

void registerCoreTypes(TypeRegistry& r) {
    r.add<TimedLog>("TimedLog").field("seconds", &TimedLog::seconds).field("text", &TimedLog::text);
}

}  // namespace engine
