#pragma once

#include "store/database.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: Qt set up once, the input as text, a store
// in memory, and a check that stops the run with its reason.
namespace fuzz {

// Qt's application object and a pinned locale; called from LLVMFuzzerInitialize.
void setUp();
// The bytes as UTF-8, as a CSV file or a typed field would be read.
QString text(const uint8_t* data, size_t size);
// The bytes as a file of that name, for readers that take a path; in memory
// where the machine allows, since writing a disk file for every input would
// cost a hundred times the reading.
QString scratchFile(const QString& name, const uint8_t* data, size_t size);
// A store in memory with the program's schema, opened once for the run.
store::Connection& memoryStore();
// A broken promise: says which and aborts, so libFuzzer keeps the input.
[[noreturn]] void fail(const char* what, const QString& detail = {});
inline void check(bool condition, const char* what, const QString& detail = {})
{
    if (!condition)
        fail(what, detail);
}

} // namespace fuzz
