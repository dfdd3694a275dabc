#pragma once

namespace platform {

// Puts the real desktop behind every seam; called once by main().
void installDesktopServices();

} // namespace platform
