#pragma once

namespace platform {

// Qt's string hashing on x86 leaves the upper halves of the AVX registers in use. Until
// they are cleared, each SSE instruction of code built without AVX (the database engine,
// the cipher) waits on them: on many Intel cores a scan of the dictionary took 1.6 times
// as long. Called before the engine's long runs; costs a few cycles, does nothing elsewhere.
void clearVectorUpperHalves();

} // namespace platform
