#pragma once

namespace platform::sdl {

// Hands the pages that freed blocks left behind back to the system. The
// allocator keeps them for reuse otherwise, and a screen's decoded pictures
// and sprites, freed when it closes, would stay resident all session.
void giveFreedMemoryBack();

}  // namespace platform::sdl
