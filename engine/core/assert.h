#pragma once
// ENGINE_ASSERT(condition, message): an engine invariant, one the code relies on and
// that no input can break, only a mistake in the code around it. Checked in debug
// builds (NDEBUG unset, such as the sanitizer build): a failure prints the condition,
// the message and where it is to stderr and aborts. Compiled out otherwise. Never use
// it for anything a file, a scene or a player can cause: that gets an error message.
#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(0)
#else
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0)   \
                 : ::engine::assertionFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {

[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file,
                                  int line);

}  // namespace engine
